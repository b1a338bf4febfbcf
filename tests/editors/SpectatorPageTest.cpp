// The spectator labels page: one set of controls for either label, each
// control reaching the settings and the preview, defaults and a restart.

#include <QAction>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <functional>

#include "EditorPageTestSupport.h"
#include "editors/U_SpectatorModeEditor.h"
#include "model/Spectator.h"
#include "ui/HudPageControls.h"
#include "ui/U_Tip.h"

namespace {

using namespace NS_KVX;
using SpectatorPage = EditorPageFixture<TF_SpectatorModeEditor>;

// Shorthand for the spectator record inside the settings.
TSpectatorSettings& Spectator(TAppSettings& settings)
{
    return settings.SpectatorMode;
}

// The right column's controls end on one line: the weight box as the rows above it.
TEST_F(SpectatorPage, TheRightColumnsControlsEndOnOneLine)
{
    TF_SpectatorModeEditor& page = Open();
    // Each control's top-right corner is mapped into page coordinates, so controls with different
    // parents can be compared.
    const auto rightEdge = [&page](const QWidget* control) {
        return control->mapTo(&page, QPoint(control->width(), 0)).x();
    };
    EXPECT_EQ(rightEdge(page.CB_Weight), rightEdge(page.CB_CustomFonts));
    EXPECT_EQ(rightEdge(page.CB_Weight), rightEdge(page.SE_TextOffset));
}

TEST_F(SpectatorPage, OpensOnThePlayerNameWithItsDefaults)
{
    // The page opens on the player-name label and loads its defaults into the shared controls.
    TF_SpectatorModeEditor& page = Open();
    EXPECT_EQ(page.CB_TextLabel->currentText(), "Player name");
    EXPECT_EQ(page.SE_FontTall->value(), 18);
    EXPECT_EQ(page.SE_TextOffset->value(), 12);
    EXPECT_EQ(page.CB_Weight->currentText(), "Bold (700)");
    EXPECT_TRUE(page.TS_Antialias->isChecked());
    EXPECT_EQ(page.CB_HorzAlignment->currentText(), "Left");
    EXPECT_EQ(page.CB_OutlineType->currentText(), "None");
    EXPECT_FALSE(page.TS_Hide->isChecked());
    EXPECT_FALSE(page.TS_UseCustomFont->isChecked());
    EXPECT_FALSE(page.CB_CustomFonts->isEnabled());
    EXPECT_FALSE(page.Lbl_CustomFont->isEnabled());
    // The offset slider stops at 80.
    EXPECT_EQ(page.TB_TextOffset->maximum(), 80);
    EXPECT_EQ(Spectator(Settings()).PlayerName.Tall, 18);
}

TEST_F(SpectatorPage, EachControlChangesTheEditedLabelAndThePreview)
{
    TF_SpectatorModeEditor& page = Open();
    // Switching to the map-name label reloads the same controls with that label's values, 8 tall
    // with a drop shadow.
    Choose(page.CB_TextLabel, TF_SpectatorModeEditor::MapNameLabel);
    EXPECT_EQ(page.SE_FontTall->value(), 8);
    EXPECT_EQ(page.CB_OutlineType->currentText(), "Dropshadow");
    const TSpectatorSettings before = Spectator(Settings());
    struct TCase {
        const char* Name;
        std::function<void()> Act;
        std::function<bool()> Stored;
    };
    // The cases run in order, and each must both store its value and repaint the preview; "offset"
    // is typed into the spin edit, and the slider is checked after the loop.
    const TCase cases[] = {
        {"height", [&] { page.TB_FontTall->setValue(40); },
         [this] { return Spectator(Settings()).MapName.Tall == 40; }},
        {"offset",
         [&] {
             page.SE_TextOffset->selectAll();
             QTest::keyClicks(page.SE_TextOffset, "30");
         },
         [this] { return Spectator(Settings()).MapName_Offset == 30; }},
        {"alignment", [&] { Choose(page.CB_HorzAlignment, 2); },
         [this] { return Spectator(Settings()).MapName.HorzAlignment == 2; }},
        {"weight", [&] { Choose(page.CB_Weight, 1); }, [this] { return Spectator(Settings()).MapName.Weight == 1; }},
        {"outline", [&] { Choose(page.CB_OutlineType, 1); },
         [this] { return Spectator(Settings()).MapName.OutlineType == 1; }},
        {"antialias", [&] { Click(page.TS_Antialias); },
         [this] { return Spectator(Settings()).MapName.Antialias == 0; }},
        {"render info", [&] { page.PBtn_ShowRenderInfo->trigger(); },
         [this] { return Data.PreviewOptions.ShowRenderInfo; }},
        {"hide", [&] { Click(page.TS_Hide); }, [this] { return Spectator(Settings()).MapName_Hide; }},
    };
    for (const TCase& c : cases) {
        const QImage shown = Grab(page.Btn_Preview);
        c.Act();
        EXPECT_TRUE(c.Stored()) << c.Name;
        EXPECT_NE(Grab(page.Btn_Preview), shown) << c.Name;
    }
    EXPECT_EQ(page.TB_TextOffset->value(), 30);
    EXPECT_EQ(page.SE_FontTall->value(), 40);
    EXPECT_TRUE(page.PBtn_ShowRenderInfo->isChecked());
    // Editing the map name leaves the player-name record untouched.
    EXPECT_EQ(Spectator(Settings()).PlayerName.Tall, before.PlayerName.Tall) << "the other label stays";

    // Switching back reloads the player name's own values: 18 tall and not hidden.
    Choose(page.CB_TextLabel, TF_SpectatorModeEditor::PlayerNameLabel);
    EXPECT_EQ(page.SE_FontTall->value(), 18);
    EXPECT_FALSE(page.TS_Hide->isChecked());
}

TEST_F(SpectatorPage, TheDefaultsButtonResetsOnlyTheEditedLabelAndKeepsItsFont)
{
    Spectator(Settings()).MapName.CustomFont_Use = 1;
    Spectator(Settings()).MapName.CustomFont_Name = u"DejaVu Sans";
    Spectator(Settings()).MapName.Tall = 50;
    Spectator(Settings()).MapName_Offset = 70;
    Spectator(Settings()).PlayerName.Tall = 33;
    TF_SpectatorModeEditor& page = Open();
    Choose(page.CB_TextLabel, TF_SpectatorModeEditor::MapNameLabel);
    // The custom-font chooser is enabled at load because the map name's CustomFont_Use is 1.
    EXPECT_TRUE(page.CB_CustomFonts->isEnabled());
    // The defaults button resets only the map name, to 8 tall with offset 0, and keeps its
    // custom-font switch and name; the player name keeps 33.
    page.Btn_SetDefaults->click();
    EXPECT_EQ(Spectator(Settings()).MapName.Tall, 8);
    EXPECT_EQ(Spectator(Settings()).MapName_Offset, 0);
    EXPECT_EQ(Spectator(Settings()).MapName.CustomFont_Use, 1);
    EXPECT_EQ(Spectator(Settings()).MapName.CustomFont_Name, u"DejaVu Sans");
    EXPECT_EQ(Spectator(Settings()).PlayerName.Tall, 33);
    EXPECT_EQ(page.SE_TextOffset->value(), 0);
}

TEST_F(SpectatorPage, ACustomFontIsChosenFromTheInstalledFonts)
{
    const QStringList families = QFontDatabase::families();
    // The last installed family is chosen below, so an empty list would leave no index to pick.
    ASSERT_FALSE(families.isEmpty());
    TF_SpectatorModeEditor& page = Open();
    Click(page.TS_UseCustomFont);
    EXPECT_EQ(Spectator(Settings()).PlayerName.CustomFont_Use, 1);
    EXPECT_TRUE(page.CB_CustomFonts->isEnabled());
    EXPECT_TRUE(page.Lbl_CustomFont->isEnabled());
    page.CB_CustomFonts->setCurrentIndex(page.CB_CustomFonts->count() - 1);
    EXPECT_EQ(QString::fromStdU16String(Spectator(Settings()).PlayerName.CustomFont_Name),
              page.CB_CustomFonts->currentFont().family());
    EXPECT_FALSE(Spectator(Settings()).PlayerName.CustomFont_Name.empty());
    Click(page.TS_UseCustomFont);
    EXPECT_FALSE(page.CB_CustomFonts->isEnabled());
    // Turning the custom font off disables the chooser but keeps the stored name.
    EXPECT_FALSE(Spectator(Settings()).PlayerName.CustomFont_Name.empty()) << "the name is kept";
}

TEST_F(SpectatorPage, TheFontTipOpensOverThePage)
{
    TF_SpectatorModeEditor& page = Open();
    QString caption;
    QSize size;
    // The tip is modal, so click() does not return until it closes; the zero-delay timer runs
    // inside the tip's event loop, reads its caption and size, and closes it. ASSERT_NE there
    // leaves only the lambda.
    QTimer::singleShot(0, [&] {
        auto* tip = qobject_cast<TF_Tip*>(QApplication::activeModalWidget());
        ASSERT_NE(tip, nullptr);
        caption = tip->windowTitle();
        size = tip->size();
        tip->Btn_CloseClick();
    });
    page.Btn_AboutCustomFontForPlayer->click();
    EXPECT_EQ(caption, "About a custom font for the player's name");
    EXPECT_EQ(size, QSize(740, 240));
}

TEST_F(SpectatorPage, TheLabelsSurviveARestartAndTheRenderInfoDoesNot)
{
    TF_SpectatorModeEditor& page = Open();
    page.TB_FontTall->setValue(26);
    Click(page.TS_Hide);
    page.PBtn_ShowRenderInfo->trigger();
    Choose(page.CB_TextLabel, TF_SpectatorModeEditor::MapNameLabel);
    page.TB_TextOffset->setValue(44);
    // After the restart the page opens on the player name again, so its height 26 and its hide
    // switch show; the map name's offset 44 is kept, while render info starts off.
    TF_SpectatorModeEditor& again = Restart();
    EXPECT_EQ(again.SE_FontTall->value(), 26);
    EXPECT_TRUE(again.TS_Hide->isChecked());
    EXPECT_FALSE(again.PBtn_ShowRenderInfo->isChecked());
    EXPECT_EQ(Spectator(Settings()).MapName_Offset, 44);
}

} // namespace
