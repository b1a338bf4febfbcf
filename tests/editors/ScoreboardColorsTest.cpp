// The scoreboard page's seven colour items: selection, the picker and the
// spin edits, the resets and the imports from GUI themes.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "ScoreboardTestSupport.h"
#include "model/GuiTheme.h"
#include "model/Scoreboard.h"
#include "platform/widgets/ColorPicker.h"

namespace {

using namespace NS_KVX;

// Adds two helpers to the scoreboard fixture; every test here opens the page through
// OpenOverridden, so the customisation tab with the colour items is enabled and shown.
class ScoreboardColors : public ScoreboardFixture {
public:
    // Selecting first makes the typed keys replace the whole value the way a user's typing would,
    // so typing "255" leaves 255 rather than the old digits followed by 255.
    static void TypeInto(QSpinBox* edit, const char* text)
    {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // The page marks the selected colour item by making its label bold, so the tests read the
    // selection from the label's font.
    static bool IsHighlighted(const QLabel* label) { return label->font().bold(); }
};

// Item 0 is the preview background: it is selected when the page opens, and the picker shows the
// default grey 128, 128, 128.
TEST_F(ScoreboardColors, ThePreviewBackgroundIsSelectedFirstAndKeepsNoAlpha)
{
    TF_Scoreboard& page = OpenOverridden();
    EXPECT_EQ(page.SelectedColorItem, 0);
    EXPECT_TRUE(IsHighlighted(page.Lbl_Color_PreviewBg));
    EXPECT_EQ(page.Picker->color(), QColor(128, 128, 128));
    Click(page.TS_PreviewType); // "Color": the plain background shows
    // The custom-style preview is grabbed before and after the change, so the test proves a
    // repaint happened; pixel 3,3 near the corner shows the plain background.
    const QImage before = Grab(page.Btn_StyleCustom);
    page.Picker->setColor(QColor(10, 200, 30, 90));
    // The picker's alpha 90 is stored as 255, because the preview background keeps no alpha.
    EXPECT_EQ(Settings().Scoreboard.Color_PreviewBg, (TRgbaColor{10, 200, 30, 255}));
    EXPECT_EQ(page.Img_Color_PreviewBg->Color(), QColor(10, 200, 30));
    const QImage after = Grab(page.Btn_StyleCustom);
    EXPECT_NE(after, before);
    EXPECT_EQ(after.pixelColor(3, 3), QColor(10, 200, 30));
    EXPECT_EQ(Restart().Picker->color(), QColor(128, 128, 128)) << "never saved";
}

TEST_F(ScoreboardColors, ThePickerAndTheSpinEditsEditTheSelectedItem)
{
    TF_Scoreboard& page = OpenOverridden();
    // Clicking an item's swatch selects it, moves the bold mark to its label and loads its stored
    // colour into the picker.
    QTest::mouseClick(page.ColorGroupOfItem(1).Img_Color, Qt::LeftButton);
    EXPECT_EQ(page.SelectedColorItem, 1);
    EXPECT_TRUE(IsHighlighted(page.ColorGroupOfItem(1).Lbl_Color));
    EXPECT_FALSE(IsHighlighted(page.Lbl_Color_PreviewBg));
    // Item 1 is Color_Outline, and its default here is 180, 0, 0 with alpha 64.
    EXPECT_EQ(page.Picker->color(), QColor(180, 0, 0, 64));

    page.Picker->setColor(QColor(1, 2, 3, 4));
    // A picker change is written to the selected item only, and that item's alpha edit follows it.
    EXPECT_EQ(Colors().Color_Outline, (TRgbaColor{1, 2, 3, 4}));
    EXPECT_EQ(page.ColorGroupOfItem(1).SE_ColorA->value(), 4);

    // Typing into another item's edit selects that item first.
    TypeInto(page.ColorGroupOfItem(4).SE_ColorG, "255");
    EXPECT_EQ(page.SelectedColorItem, 4);
    EXPECT_TRUE(IsHighlighted(page.ColorGroupOfItem(4).Lbl_Color));
    // Item 4 is Color_Frags; only its G becomes 255, while R 213, B 42 and A 255 keep their stored
    // values and the outline stays as set above.
    EXPECT_EQ(Colors().Color_Frags, (TRgbaColor{213, 255, 42, 255}));
    EXPECT_EQ(page.Picker->color(), QColor(213, 255, 42));
    EXPECT_EQ(Colors().Color_Outline, (TRgbaColor{1, 2, 3, 4}));

    // An emptied edit stores nothing; a letter is dropped.
    page.ColorGroupOfItem(4).SE_ColorR->selectAll();
    // Backspace over the selected text empties the edit, and "x" is not a digit, so neither
    // keystroke stores a value and R stays 213.
    QTest::keyClick(page.ColorGroupOfItem(4).SE_ColorR, Qt::Key_Backspace);
    QTest::keyClicks(page.ColorGroupOfItem(4).SE_ColorR, "x");
    EXPECT_EQ(Colors().Color_Frags.R, 213);
}

TEST_F(ScoreboardColors, ResetsRestoreTheirOwnGroupAndThePickerShowsTheResult)
{
    TF_Scoreboard& page = OpenOverridden();
    // Clicking an item's label also selects it, so the picker now edits item 2,
    // Color_PlayerLineBg.
    QTest::mouseClick(page.ColorGroupOfItem(2).Lbl_Color, Qt::LeftButton);
    page.Picker->setColor(QColor(9, 9, 9, 9));
    // These two are set straight in the settings, not through the page, so they show which fields
    // each reset leaves alone.
    Colors().Color_Outline = {1, 1, 1, 1};
    Colors().Color_Ping = {2, 2, 2, 2};

    // The background reset restores PlayerLineBg and GeneralBg only; the outline keeps 1, 1, 1, 1.
    page.Btn_SetDefaultBgColors->click();
    EXPECT_EQ(Colors().Color_PlayerLineBg, (TRgbaColor{144, 32, 16, 128}));
    EXPECT_EQ(Colors().Color_GeneralBg, (TRgbaColor{0, 0, 0, 192}));
    EXPECT_EQ(Colors().Color_Outline, (TRgbaColor{1, 1, 1, 1}));
    EXPECT_EQ(page.ColorGroupOfItem(2).SE_ColorR->value(), 144);
    EXPECT_EQ(page.Picker->color(), QColor(144, 32, 16, 128)) << "not the colour from before the reset";
    EXPECT_EQ(Colors().Color_PlayerLineBg, (TRgbaColor{144, 32, 16, 128})) << "showing it stores nothing else";

    // The column-name reset restores the ping colour, and the outline still keeps its value.
    page.Btn_SetDefaultColNameColors->click();
    EXPECT_EQ(Colors().Color_Ping, DefaultScoreboardColors.Color_Ping);
    EXPECT_EQ(Colors().Color_Outline, (TRgbaColor{1, 1, 1, 1}));

    // A non-default preview background shows that resetting all colours leaves it out.
    Settings().Scoreboard.Color_PreviewBg = {5, 5, 5, 255};
    page.PBtn_SetAllColorsToDefault->trigger();
    EXPECT_EQ(Colors(), DefaultScoreboardColors);
    EXPECT_EQ(Settings().Scoreboard.Color_PreviewBg, (TRgbaColor{5, 5, 5, 255}));
    // The edits are reloaded as well: item 1's alpha edit shows the default 64.
    EXPECT_EQ(page.ColorGroupOfItem(1).SE_ColorA->value(), 64);
}

// Importing is on by default, so choosing a preset copies its colours at once and the button is
// disabled; with importing off, choosing only selects and the button copies.
TEST_F(ScoreboardColors, GuiThemePresetsImportOnSelectOrByButton)
{
    TF_Scoreboard& page = OpenOverridden();
    EXPECT_EQ(page.CB_GuiThemePreset->count(), int(GuiThemePresetCount));
    EXPECT_FALSE(page.CB_GuiThemePreset->itemIcon(5).isNull());
    EXPECT_TRUE(page.TS_ImportColorsFromGuiThemeType->isChecked());
    EXPECT_FALSE(page.Btn_ImportColorsFromGuiTheme->isEnabled());

    const TGuiThemeColors& theme = GuiThemePresets[7];
    Choose(page.CB_GuiThemePreset, 7);
    EXPECT_EQ(Colors().Color_Outline, theme.Color_TextMainMenu);
    EXPECT_EQ(Colors().Color_Frags, theme.Color_TextFocused);
    // After the import the two background alphas are 128 and 192.
    EXPECT_EQ(Colors().Color_PlayerLineBg.A, 128);
    EXPECT_EQ(Colors().Color_GeneralBg.A, 192);
    EXPECT_EQ(page.Picker->color(), QColor(128, 128, 128)) << "the preview background is never imported";

    Click(page.TS_ImportColorsFromGuiThemeType);
    // The import mode is kept in the preview options, not in the saved settings.
    EXPECT_FALSE(Data.PreviewOptions.ImportColorsFromGuiThemeType);
    EXPECT_TRUE(page.Btn_ImportColorsFromGuiTheme->isEnabled());
    Choose(page.CB_GuiThemePreset, 12);
    EXPECT_EQ(Colors().Color_Frags, theme.Color_TextFocused) << "by button: choosing imports nothing";
    page.Btn_ImportColorsFromGuiTheme->click();
    EXPECT_EQ(Colors().Color_Frags, GuiThemePresets[12].Color_TextFocused);
    EXPECT_EQ(page.ColorGroupOfItem(5).SE_ColorB->value(), GuiThemePresets[12].Color_Text.B);
    EXPECT_FALSE(Open().TS_ImportColorsFromGuiThemeType->isChecked()) << "the mode lasts for the run";
}

// Custom slot index 2 is labelled "Custom GUI Theme 3", so the label counts from one.
TEST_F(ScoreboardColors, TheCurrentGuiThemeIsTheCustomSlotInUseOrTheChosenPreset)
{
    Settings().GUI.UseCustomGuiTheme = true;
    Settings().GUI.CustomGuiThemeIndex = 2;
    Settings().GUI.CustomGuiThemes[2].Color_Text = {11, 22, 33, 44};
    TF_Scoreboard& page = OpenOverridden();
    EXPECT_EQ(page.Lbl_CurrentGuiThemeName->text(), "Custom GUI Theme 3");
    // Clicking item 5's panel selects Color_Deaths; the import then writes the theme's Color_Text
    // to it, alpha 44 included, and the picker shows it.
    QTest::mouseClick(page.ColorGroupOfItem(5).Pnl_Color, Qt::LeftButton);
    page.PBtn_ImportColorsFromCurrentGuiTheme->trigger();
    EXPECT_EQ(Colors().Color_Deaths, (TRgbaColor{11, 22, 33, 44}));
    EXPECT_EQ(page.Picker->color(), QColor(11, 22, 33, 44));

    Settings().GUI.UseCustomGuiTheme = false;
    Settings().GUI.PredefinedGuiThemeIndex = 4;
    TF_Scoreboard& again = Open(); // still overridden
    EXPECT_EQ(again.Lbl_CurrentGuiThemeName->text(), QString::fromUtf16(GuiThemePresetName(4)));
    again.Btn_ImportColorsFromCurrentGuiTheme->click();
    EXPECT_EQ(Colors().Color_Deaths, GuiThemePresets[4].Color_Text);
}

// The palette button flips between two picker styles; two clicks come back to the first, and
// neither the colour nor the selected item changes.
TEST_F(ScoreboardColors, ThePaletteButtonSwitchesThePickerAndKeepsTheColour)
{
    TF_Scoreboard& page = OpenOverridden();
    const QColor shown = page.Picker->color();
    page.Btn_ChangePalette->click();
    EXPECT_EQ(page.Picker->style(), ColorPicker::Style::GamutAndLightnessSlider);
    page.Btn_ChangePalette->click();
    EXPECT_EQ(page.Picker->style(), ColorPicker::Style::GamutAndHueSlider);
    EXPECT_EQ(page.Picker->color(), shown);
    EXPECT_EQ(page.SelectedColorItem, 0);
}

// Items 1 to 6 are the six colours; the preview background, item 0, is not saved.
TEST_F(ScoreboardColors, TheSixColoursSurviveARestart)
{
    TF_Scoreboard& page = OpenOverridden();
    TypeInto(page.ColorGroupOfItem(3).SE_ColorA, "77");
    TypeInto(page.ColorGroupOfItem(6).SE_ColorR, "5");
    const TScoreboardColors chosen = Colors();
    TF_Scoreboard& again = Restart();
    EXPECT_EQ(Colors(), chosen);
    EXPECT_EQ(again.ColorGroupOfItem(3).SE_ColorA->value(), 77);
    // Only R was typed on item 6, so its swatch is 5 with G and B keeping 221.
    EXPECT_EQ(again.ColorGroupOfItem(6).Img_Color->Color(), QColor(5, 221, 221));
}

} // namespace
