// Every folder choice that the install takes somewhere else is said in one
// line under the path, as the game's own folder is: "custom/kvx", a link,
// and a Proton game's "Custom" beside a real "custom". The plan's questions
// name the folder they looked in and every entry they found there.

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <functional>
#include <string_view>

#include "install/InstallMarker.h"
#include "installpage/InstallPageFixtures.h"
#include "platform/QtText.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

QString Text(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

class FolderRedirectLine : public InstallPageTest {
protected:
    fs::path LinkInHome(const fs::path& custom)
    {
        fs::create_directory_symlink(custom, Home / "my-hud-folder");
        return Home / "my-hud-folder";
    }
};

TEST_F(FolderRedirectLine, EachFolderTakenElsewhereIsSaidUnderThePath)
{
    struct TCase {
        const char* What;
        TGame Game;
        const char* Flags;
        // The folder chosen in the dialog, from the game's custom folder (made by the fake game).
        std::function<fs::path(const fs::path& custom)> Chosen;
        // The folder the page then shows, which the install goes into, and its line.
        std::function<fs::path(const fs::path& custom)> Shown;
        std::function<QString(const fs::path& custom)> Line;
    };
    const TCase cases[] = {
        {"the game's own folder", Games::Portal, "", [](const fs::path& custom) { return custom.parent_path(); },
         [](const fs::path& custom) { return custom; },
         [](const fs::path&) {
             return QStringLiteral("You chose the game's own folder: the install goes into its \"custom\" folder, "
                                   "which it makes if it is missing.");
         }},
        {"custom/kvx, the install of ours there", Games::Hl2Update, "",
         [this](const fs::path& custom) {
             Settings().Installation.UnpackPath = custom.u16string();
             Install();
             EXPECT_EQ(LastMessage(), Success);
             return custom / "kvx";
         },
         [](const fs::path& custom) { return custom; },
         [](const fs::path&) {
             return QStringLiteral("You chose the folder \"kvx\" itself: the install goes into the \"custom\" folder "
                                   "that holds it, and writes its \"kvx\" there.");
         }},
        {"a link to custom", Games::Hl2Deathmatch, "", [this](const fs::path& custom) { return LinkInHome(custom); },
         [this](const fs::path&) { return Home / "my-hud-folder"; },
         [](const fs::path& custom) {
             return QStringLiteral("The folder you chose is a link to \"%1\": the install goes there, through the "
                                   "link.")
                 .arg(Text(fs::canonical(custom)));
         }},
        {"Custom beside custom under Proton", Games::Hl2Rtx, "--custom=Custom",
         [](const fs::path& custom) {
             fs::create_directories(custom.parent_path() / "custom");
             return custom;
         },
         [](const fs::path& custom) { return custom.parent_path() / "custom"; },
         [](const fs::path&) {
             return QStringLiteral("You chose \"Custom\", but the game runs through Proton, whose Wine opens "
                                   "\"custom\" beside it: the install goes into \"custom\".");
         }},
        {"custom itself", Games::Hl2Deathmatch, "", [](const fs::path& custom) { return custom; },
         [](const fs::path& custom) { return custom; }, [](const fs::path&) { return QString(); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const fs::path custom = MakeFakeGame(Steam, c.Game, "intact", {}, c.Flags);
        Settings().Installation.Game = c.Game;
        Settings().Installation.UnpackPath.clear();
        const fs::path chosen = c.Chosen(custom);
        Dialogs->Clear();
        OpenPage();
        const QString tip = Page->Lbl_MainTip1->text();
        Dialogs->QueueFolder(Text(chosen));
        Page->Btn_ChoosePath->click();
        const fs::path shown = c.Shown(custom);
        EXPECT_EQ(Page->TE_Path->text(), Text(shown));
        EXPECT_EQ(fs::path(Settings().Installation.UnpackPath), shown);
        const QString line = c.Line(custom);
        if (line.isEmpty()) {
            // Nothing to say: the tip stays, dim.
            EXPECT_EQ(Page->Lbl_MainTip1->text(), tip);
            EXPECT_FALSE(Page->Lbl_MainTip1->isEnabled());
        } else {
            EXPECT_EQ(Page->Lbl_MainTip1->text(), line);
            EXPECT_TRUE(Page->Lbl_MainTip1->isEnabled());
        }
        // The install goes where the line says.
        Dialogs->Clear();
        Install();
        EXPECT_EQ(LastMessage(), Success);
        const fs::path written = fs::canonical(shown);
        EXPECT_TRUE(HasInstallMarker(written / "kvx")) << written;
        EXPECT_FALSE(fs::exists(written / "kvx/kvx"));

        // Opened again, the page shows the folder saved; a link keeps its line.
        OpenPage();
        EXPECT_EQ(Page->TE_Path->text(), Text(shown));
        if (std::string_view(c.What) == "a link to custom") {
            EXPECT_EQ(Page->Lbl_MainTip1->text(), line);
        }
        Page.reset();
        fs::remove_all(Steam);
        fs::remove(Home / "my-hud-folder");
    }
}

// A saved "custom/kvx", from before the page said where the install goes:
// the page shows the custom folder it goes into, and says why.
TEST_F(FolderRedirectLine, ASavedFolderTakenElsewhereIsSaidOnOpening)
{
    const fs::path custom = MakeFakeGame(Steam, Games::Hl2Deathmatch);
    Choose(Games::Hl2Deathmatch, custom / "kvx");
    OpenPage();
    EXPECT_EQ(Page->TE_Path->text(), Text(custom));
    EXPECT_EQ(Page->Lbl_MainTip1->text(),
              QStringLiteral("You chose the folder \"kvx\" itself: the install goes into the \"custom\" folder that "
                             "holds it, and writes its \"kvx\" there."));
}

// With "custom/kvx" chosen and six addons beside it, the question names the
// "custom" folder it looked in, not the folder chosen, and every addon: the
// first five, then how many more.
TEST_F(FolderRedirectLine, TheQuestionNamesTheFolderItLookedInAndTheEntriesFound)
{
    const fs::path custom = MakeFakeGame(Steam, Games::Hl2Deathmatch, "intact", {}, "--addons");
    for (const char* addon : {"bbb_hud", "ccc_hud", "ddd_hud", "eee_hud"}) {
        fs::create_directories(custom / addon / "resource");
        WriteFile(custom / addon / "resource/notes.txt", "an addon's file");
    }
    Choose(Games::Hl2Deathmatch, custom / "kvx");
    Dialogs->QueueNo();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_TRUE(LastMessage().startsWith(
        QStringLiteral("The program has detected \"aaa_addon\", \"bbb_hud\", \"ccc_hud\", \"ddd_hud\", \"eee_hud\" and "
                       "1 more inside the folder \"%1\". The game loads them beside the KVX-HUD: make sure they don't "
                       "contain any other non-KVX VEZe, otherwise the new KVX-HUD won't work correctly.\n\nBy "
                       "pressing \"Yes\" the program installs into the folder \"kvx\" and leaves them as they "
                       "are.\n\n")
            .arg(Text(custom))))
        << LastMessage().toStdString();
}

} // namespace
