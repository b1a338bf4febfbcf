// The scoreboard page: the style and its picture, the enabling rules, the
// position and size, every customisation reaching the preview, and a restart.

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <functional>

#include "ScoreboardTestSupport.h"
#include "model/HudEnums.h"
#include "model/Scoreboard.h"
#include "platform/widgets/ColorPicker.h"

namespace {

using namespace NS_KVX;

// The scoreboard fixture with a check of which image-pack picture the style preview shows.
class ScoreboardPage : public ScoreboardFixture {
public:
    // Whether the style picture shows image-pack entry.
    static bool ShowsPicture(TF_Scoreboard& page, int entry)
    {
        // Image-pack entries start at 32, so entry 32 is StyleImages index 0. The sizes must
        // match, and two pixels must agree: one a third across and half-way down, and one at half
        // those coordinates. A null expected picture never matches.
        const QImage shown = Grab(page.Btn_StylePreview);
        const QImage expected = page.StyleImages[entry - 32].toImage();
        const QPoint probe(shown.width() / 3, shown.height() / 2);
        return !expected.isNull() && shown.size() == expected.size() && shown.pixel(probe) == expected.pixel(probe) &&
               shown.pixel(probe / 2) == expected.pixel(probe / 2);
    }
};

// Item 1 is the outline colour, so the outline counts as usable only while both the outline switch
// and item 1's red edit are enabled.
bool IsOutlineUsable(const TF_Scoreboard& page)
{
    return page.TS_UseOutline->isEnabled() && page.ColorGroupOfItem(1).SE_ColorR->isEnabled();
}

// On fresh settings the style follows the HUD builder's Classic HUD: the override is off, the
// style chooser and the customisation tab are disabled, and the picture is entry 32.
TEST_F(ScoreboardPage, FreshDefaultsFollowTheHudBuildersHud)
{
    TF_Scoreboard& page = Open();
    EXPECT_EQ(page.PC_Main->currentWidget(), page.Tab_Style);
    // The tab texts end in a space, as the page sets them.
    EXPECT_EQ(page.PC_Main->tabText(0), "Scoreboard Style ");
    EXPECT_EQ(page.PC_Main->tabText(1), "Style Customization ");
    EXPECT_EQ(page.Lbl_StyleFromHud_Name->text(), "Classic (HUD Builder)");
    EXPECT_FALSE(page.TS_StyleOverride->isChecked());
    EXPECT_FALSE(page.CB_ScoreboardStyle->isEnabled());
    EXPECT_EQ(page.CB_ScoreboardStyle->currentText(), "Customizable style \"HudBuilder\"");
    EXPECT_FALSE(page.Tab_StyleCustomization->isEnabled());
    EXPECT_EQ(page.Btn_StylePreview->size(), QSize(1242, 304));
    EXPECT_TRUE(ShowsPicture(page, 32));

    // The picture depends on the language as well as the style: Russian shows entry 33 instead of
    // 32.
    Choose(page.CB_KvxLanguage, Languages::Russian);
    EXPECT_EQ(Settings().Installation.Language, Languages::Russian);
    EXPECT_TRUE(ShowsPicture(page, 33));
}

// With the Energy HUD the picture is entry 36; the override shows the chosen custom style (entry
// 32, then 38 for DavizovIriro), and turning it off goes back to 36.
TEST_F(ScoreboardPage, TheOverrideSwitchesBetweenTheHudsStyleAndTheChosenOne)
{
    Settings().HudBuilder.HudStyle = HudStyles::Energy;
    TF_Scoreboard& page = Open();
    EXPECT_EQ(page.Lbl_StyleFromHud_Name->text(), "Energy (Textured)");
    EXPECT_TRUE(ShowsPicture(page, 36));
    Click(page.TS_StyleOverride);
    EXPECT_TRUE(Board().OverrideStyleFromHud);
    EXPECT_TRUE(page.Tab_StyleCustomization->isEnabled());
    EXPECT_TRUE(ShowsPicture(page, 32));
    Choose(page.CB_ScoreboardStyle, ScoreboardStyles::DavizovIriro);
    EXPECT_EQ(Board().CustomStyle, ScoreboardStyles::DavizovIriro);
    EXPECT_TRUE(ShowsPicture(page, 38));
    Click(page.TS_StyleOverride);
    EXPECT_TRUE(ShowsPicture(page, 36));
    EXPECT_FALSE(page.Tab_StyleCustomization->isEnabled());
    EXPECT_EQ(page.Lbl_StyleFromHud_Name->text(), "Energy (Textured)");
}

TEST_F(ScoreboardPage, OutlineAndColumnColoursNeedTheClassicStyleAndACentredOrFullSize)
{
    TF_Scoreboard& page = OpenOverridden();
    EXPECT_TRUE(IsOutlineUsable(page)) << "Centered-Medium";
    EXPECT_TRUE(page.ColorGroupOfItem(4).SE_ColorG->isEnabled());

    // RezedIdo disables the outline, item 6 and the column-name reset, but keeps the font size and
    // item 2 editable.
    Choose(page.CB_ScoreboardStyle, ScoreboardStyles::RezedIdo);
    EXPECT_FALSE(IsOutlineUsable(page));
    EXPECT_FALSE(page.ColorGroupOfItem(6).SE_ColorA->isEnabled());
    EXPECT_FALSE(page.Btn_SetDefaultColNameColors->isEnabled());
    EXPECT_TRUE(page.CB_FontSize->isEnabled());
    EXPECT_TRUE(page.ColorGroupOfItem(2).SE_ColorR->isEnabled());
    Choose(page.CB_ScoreboardStyle, ScoreboardStyles::Classic);

    struct TCase {
        TScoreboardPositionPreset Preset;
        bool Outline;
        bool Centered;
        int Tall;
    };
    // TopMedium (not centred, 380 tall) leaves the outline unusable; Maxed (not centred, 480) and
    // CenteredSmall (centred, 280) allow it, so either centring or full height is needed.
    for (const TCase& c :
         {TCase{ScoreboardPositions::TopMedium, false, false, 380}, TCase{ScoreboardPositions::Maxed, true, false, 480},
          TCase{ScoreboardPositions::CenteredSmall, true, true, 280}}) {
        Choose(page.CB_PosAndSizePreset, c.Preset);
        EXPECT_EQ(IsOutlineUsable(page), c.Outline) << c.Preset;
        EXPECT_EQ(page.TS_Centered->isChecked(), c.Centered) << c.Preset;
        EXPECT_EQ(page.SE_Height->value(), c.Tall) << c.Preset;
        // The height slider stays disabled while a preset gives the size.
        EXPECT_FALSE(page.TB_Height->isEnabled());
    }
}

TEST_F(ScoreboardPage, CustomSizesAreCopiedFromThePresetAndEditedByThePair)
{
    TF_Scoreboard& page = OpenOverridden();
    Choose(page.CB_PosAndSizePreset, ScoreboardPositions::Maxed);
    Click(page.TS_UseCustomPosAndSize);
    // Turning the custom size on shows the custom record (centred, 380), not the preset's values.
    EXPECT_TRUE(page.TS_Centered->isChecked()) << "the custom size keeps its own row";
    EXPECT_EQ(page.SE_Height->value(), 380);
    // Copying takes Maxed's size, not centred and 480 tall, so the outline becomes usable through
    // full height.
    page.Btn_PosAndSize_CopyValuesFromPreset->click();
    EXPECT_EQ(Board().CustomPosition, (TScoreboardSize{false, 480}));
    EXPECT_TRUE(IsOutlineUsable(page));

    // At 479 the size is neither full height nor centred, so the outline is unusable; the slider
    // and the spin edit follow each other in both directions.
    page.TB_Height->setValue(479);
    EXPECT_EQ(Board().CustomPosition.Tall, 479);
    EXPECT_EQ(page.SE_Height->value(), 479);
    EXPECT_FALSE(IsOutlineUsable(page));
    page.SE_Height->selectAll();
    QTest::keyClicks(page.SE_Height, "250");
    EXPECT_EQ(page.TB_Height->value(), 250);
    EXPECT_EQ(Board().CustomPosition.Tall, 250);
    Click(page.TS_Centered);
    EXPECT_TRUE(Board().CustomPosition.Centered);
    EXPECT_TRUE(IsOutlineUsable(page));
    // The custom height ranges from 200 to 480.
    EXPECT_EQ(page.TB_Height->minimum(), 200);
    EXPECT_EQ(page.TB_Height->maximum(), 480);
}

// A custom size stored while the override is off starts with its controls disabled; turning the
// override on enables them, and they are still enabled after switching it off and on again.
TEST_F(ScoreboardPage, SwitchingTheOverrideOnAlsoFreesTheCustomSizeControls)
{
    Board().UseCustomPosition = true;
    TF_Scoreboard& page = Open();
    Click(page.TS_StyleOverride);
    EXPECT_TRUE(page.Btn_PosAndSize_CopyValuesFromPreset->isEnabled());
    EXPECT_TRUE(page.TB_Height->isEnabled());
    Click(page.TS_StyleOverride);
    Click(page.TS_StyleOverride);
    EXPECT_TRUE(page.TS_Centered->isEnabled());
}

// The cases run in order on one page, so each starts from the state the earlier ones left behind:
// "height" needs the custom size turned on by the case before it. Bold and outline start on, so
// one click stores false.
TEST_F(ScoreboardPage, EveryCustomisationReachesTheSettingsAndThePreview)
{
    TF_Scoreboard& page = OpenOverridden();
    Click(page.TS_PreviewType); // a plain colour shows the scoreboard's own changes best
    // False means the plain colour preview; the last case switches back to the picture.
    EXPECT_FALSE(Data.PreviewOptions.ScoreboardPreviewType);
    struct TCase {
        const char* Name;
        std::function<void()> Act;
        std::function<bool()> Stored;
    };
    const TCase cases[] = {
        {"font size", [&] { Choose(page.CB_FontSize, ScoreboardSizes::Large); },
         [this] { return Board().FontSize == ScoreboardSizes::Large; }},
        {"line height", [&] { Choose(page.CB_LineHeight, ScoreboardSizes::Small); },
         [this] { return Board().LineHeight == ScoreboardSizes::Small; }},
        {"bold", [&] { Click(page.TS_FontBold); }, [this] { return !Board().FontBold; }},
        {"preset", [&] { Choose(page.CB_PosAndSizePreset, ScoreboardPositions::TopSmall); },
         [this] { return Board().PositionPreset == ScoreboardPositions::TopSmall; }},
        {"custom size", [&] { Click(page.TS_UseCustomPosAndSize); }, [this] { return Board().UseCustomPosition; }},
        {"height", [&] { page.TB_Height->setValue(300); }, [this] { return Board().CustomPosition.Tall == 300; }},
        {"outline", [&] { Click(page.TS_UseOutline); }, [this] { return !Board().UseOutline; }},
        {"style", [&] { Choose(page.CB_ScoreboardStyle, ScoreboardStyles::Energy); },
         [this] { return Board().CustomStyle == ScoreboardStyles::Energy; }},
        {"picture", [&] { Click(page.TS_PreviewType); }, [this] { return Data.PreviewOptions.ScoreboardPreviewType; }},
    };
    for (const TCase& c : cases) {
        const QImage before = Grab(page.Btn_StyleCustom);
        c.Act();
        EXPECT_TRUE(c.Stored()) << c.Name;
        EXPECT_NE(Grab(page.Btn_StyleCustom), before) << c.Name;
    }
    // The preview switch's on-state is the picture, labelled "Image".
    EXPECT_EQ(page.TS_PreviewType->onText(), "Image");
}

TEST_F(ScoreboardPage, TheSettingsSurviveARestartAndThePreviewTypeDoesNot)
{
    TF_Scoreboard& page = OpenOverridden();
    Choose(page.CB_ScoreboardStyle, ScoreboardStyles::RezedIdo);
    Choose(page.CB_FontSize, ScoreboardSizes::Small);
    Choose(page.CB_PosAndSizePreset, ScoreboardPositions::TopBig);
    Click(page.TS_UseCustomPosAndSize);
    page.TB_Height->setValue(420);
    Click(page.TS_PreviewType);
    const TScoreboardSettings chosen = Board();

    TF_Scoreboard& again = Restart();
    EXPECT_TRUE(again.TS_StyleOverride->isChecked());
    EXPECT_EQ(again.CB_ScoreboardStyle->currentIndex(), ScoreboardStyles::RezedIdo);
    EXPECT_EQ(again.CB_FontSize->currentIndex(), ScoreboardSizes::Small);
    EXPECT_EQ(again.CB_PosAndSizePreset->currentIndex(), ScoreboardPositions::TopBig);
    EXPECT_EQ(again.SE_Height->value(), 420);
    EXPECT_EQ(Board().CustomPosition, chosen.CustomPosition);
    EXPECT_TRUE(again.TS_PreviewType->isChecked()) << "the picture again after a restart";
}

// Stored indexes past their tables are clamped: style 9 shows DavizovIriro, preset 40 shows
// CenteredSmall with its 280 height, and language 5 gives picture entry 39.
TEST_F(ScoreboardPage, StoredIndexesPastTheirTablesAreClamped)
{
    Board().OverrideStyleFromHud = true;
    Board().CustomStyle = 9;
    Board().PositionPreset = 40;
    Settings().Installation.Language = 5;
    TF_Scoreboard& page = Open();
    EXPECT_EQ(page.CB_ScoreboardStyle->currentIndex(), ScoreboardStyles::DavizovIriro);
    EXPECT_EQ(page.CB_PosAndSizePreset->currentIndex(), ScoreboardPositions::CenteredSmall);
    EXPECT_EQ(page.SE_Height->value(), 280);
    EXPECT_TRUE(ShowsPicture(page, 39));
}

} // namespace
