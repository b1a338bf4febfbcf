// The font boxes show exactly the stored font name: nothing when none is
// stored, the installed family of that name, and a name this computer does
// not have as itself, marked as missing.

#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QTabWidget>

#include "EditorPageTestSupport.h"
#include "MenuPageTestSupport.h"
#include "editors/U_SpectatorModeEditor.h"
#include "model/Spectator.h"
#include "ui/FontNameBox.h"

namespace {

using namespace NS_KVX;

const QString NotInstalled = QStringLiteral("Kvx Test Face Nobody Has");

// An installed family that is not the first of the box's list.
QString SomeInstalledFamily(const QFontComboBox& box)
{
    return box.count() > 2 ? box.itemText(box.count() / 2) : QString();
}

struct TShownCase {
    const char* Name;
    bool Stored;    // a name is stored
    bool Installed; // it is installed
};
const TShownCase ShownCases[] = {{"nothing stored", false, false},
                                 {"an installed family", true, true},
                                 {"a name not installed", true, false}};

void ExpectShows(const QFontComboBox& box, const TShownCase& test, const QString& name)
{
    EXPECT_EQ(box.currentText(), test.Stored ? name : QString()) << test.Name;
    EXPECT_EQ(ShowsMissingFont(box), test.Stored && !test.Installed) << test.Name;
    if (test.Stored) {
        EXPECT_EQ(box.currentFont().family(), name) << test.Name << ": what the box reports";
    }
    if (test.Stored && !test.Installed) {
        EXPECT_TRUE(box.toolTip().contains(name)) << test.Name;
    }
}

using SpectatorFontBox = EditorPageFixture<TF_SpectatorModeEditor>;

// The map name label with the player name label's font stored: the box shows
// the map name's own (stored) font, never the other label's.
TEST_F(SpectatorFontBox, ShowsTheEditedLabelsOwnStoredName)
{
    for (const TShownCase& test : ShownCases) {
        TSpectatorSettings& spectator = Settings().SpectatorMode;
        spectator = TSpectatorSettings();
        TF_SpectatorModeEditor& page = Open();
        const QString installed = SomeInstalledFamily(*page.CB_CustomFonts);
        ASSERT_FALSE(installed.isEmpty());
        const QString name = test.Installed ? installed : NotInstalled;
        spectator.PlayerName.CustomFont_Use = 1;
        const QString playerFont = page.CB_CustomFonts->itemText(1);
        spectator.PlayerName.CustomFont_Name = playerFont.toStdU16String();
        spectator.MapName.CustomFont_Use = 1;
        spectator.MapName.CustomFont_Name = test.Stored ? name.toStdU16String() : std::u16string();
        TF_SpectatorModeEditor& again = Open();
        Choose(again.CB_TextLabel, TF_SpectatorModeEditor::MapNameLabel);
        ExpectShows(*again.CB_CustomFonts, test, name);
        EXPECT_EQ(QString::fromStdU16String(spectator.MapName.CustomFont_Name), test.Stored ? name : QString())
            << "showing changes nothing stored";
        Choose(again.CB_TextLabel, TF_SpectatorModeEditor::PlayerNameLabel);
        EXPECT_EQ(again.CB_CustomFonts->currentText(), playerFont) << test.Name;
        EXPECT_FALSE(ShowsMissingFont(*again.CB_CustomFonts));
    }
}

using MenuFontBox = MenuPageFixture;

TEST_F(MenuFontBox, TheFontsTabShowsTheStoredNames)
{
    for (const TShownCase& test : ShownCases) {
        ResetAppData();
        TF_MenuCommandsAndFonts& probe = Open();
        const QString name = test.Installed ? SomeInstalledFamily(*probe.CB_GuiCustomFont) : NotInstalled;
        Menu().DefaultFontsGroup.CustomFont_Use = 1;
        Menu().DefaultFontsGroup.CustomFont_Name = test.Stored ? name.toStdU16String() : std::u16string();
        TF_MenuCommandsAndFonts& page = Open();
        page.PC_MainMenu->setCurrentWidget(page.Tab_Font);
        ExpectShows(*page.CB_GuiCustomFont, test, name);
        // The other box has nothing stored.
        EXPECT_EQ(page.CB_CmdCustomFont->currentText(), QString()) << test.Name;
    }
}

} // namespace
