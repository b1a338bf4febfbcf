// Every question and result of the install page true for the case at hand:
// no weapon script removed that no box named, an addon gone not told as one
// that changed, gameplay values called so, one question for one decision,
// and names shown as written, on one line, in a box that fits the screen.

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>

#include "common/ShippedLook.h"
#include "install/InstallMarker.h"
#include "installpage/InstallPageTestSupport.h"
#include "steam/SteamTestSupport.h"
#include "installpage/InstallPageTexts.h"
#include "model/Sha256.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

const QString Success = QStringLiteral("All files successfully unpacked.");
const QString AllWeapons = QStringLiteral("the weapons' icons and crosshairs");
const QString GameplayValues =
    QStringLiteral("the weapon scripts, which hold the weapons' gameplay values (clip sizes, damage)");

class TrueQuestions : public InstallPageTest {
public:
    fs::path Custom;

    fs::path Game() const { return Custom.parent_path(); }
    // The engine's own folder beside the game's: Half-Life 2's files, read on the game paths only.
    fs::path Engine() const { return Game().parent_path() / "hl2"; }

    void ChooseDeathmatch(const std::string& flags = {})
    {
        Custom = ChooseGame(Games::Hl2Deathmatch, flags);
    }

protected:
    // Every question of the page answered Yes.
    void AnswerEveryQuestionYes()
    {
        Dialogs->WhileAsking = [this] { Dialogs->QueueYes(); };
    }

    void InstallOnce()
    {
        Dialogs->Clear();
        AnswerEveryQuestionYes();
        Install();
        // The result may name an addon the game shows instead of ours.
        ASSERT_TRUE(LastMessage().startsWith(Success)) << LastMessage().toStdString();
        Page.reset();
        Dialogs->Clear();
        Dialogs->WhileAsking = nullptr;
    }

    std::vector<std::string> WeaponScriptsIn(const fs::path& scripts)
    {
        std::vector<std::string> names;
        for (const std::string& name : TreeBelow(scripts))
            if (name.starts_with("weapon_"))
                names.push_back(name);
        return names;
    }
};

std::string PlainPistol(const std::string& clip)
{
    return "WeaponData\n{\n\t\"printname\"\t\"#HL2_Pistol\"\n\t\"clip_size\"\t\"" + clip + "\"\n}\n";
}

// The game's pack gone, as while Steam verifies the game, with a pistol
// script left where the weapon loader reads it or where it does not: every
// weapon script the install takes out of "kvx" was named by the question
// and by the result, and the one the game still has stays, merged.
TEST_F(TrueQuestions, NoWeaponScriptIsRemovedThatNoBoxNamed)
{
    struct TCase {
        const char* Name;
        std::function<void(TrueQuestions&)> Leave;
        // The pistol stays, merged with the script left.
        bool PistolStays;
    };
    const TCase cases[] = {
        {"an addon after ours ships a pistol",
         [](TrueQuestions& t) {
             fs::create_directories(t.Custom / "zzz_crosshair/scripts");
             WriteFile(t.Custom / "zzz_crosshair/scripts/weapon_pistol.txt", PlainPistol("40"));
         },
         true},
        {"Half-Life 2's scripts on the game path",
         [](TrueQuestions& t) {
             for (const char* weapon : {"weapon_pistol.txt", "weapon_357.txt", "weapon_smg1.txt"})
                 WriteFile(t.Engine() / "scripts" / weapon, PlainPistol("18"));
         },
         false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ChooseDeathmatch();
        InstallOnce();
        const std::vector<std::string> before = WeaponScriptsIn(Custom / "kvx/scripts");
        ASSERT_GE(before.size(), 12u);
        fs::remove(Game() / "hl2mp_pak_dir.vpk");
        c.Leave(*this);
        Dialogs->QueueNo();
        OpenPageAndLetItCheck();
        Page.reset();

        Dialogs->Clear();
        AnswerEveryQuestionYes();
        Install();
        const std::vector<Dialogs::TDialogCall> calls = Dialogs->Calls();
        ASSERT_GE(calls.size(), 2u);
        const QString asked = calls.front().Text;
        const QString result = calls.back().Text;
        EXPECT_TRUE(asked.contains(QStringLiteral("Do you want to continue unpacking without them?")))
            << asked.toStdString();
        // Parts were left out: installed, with a warning.
        EXPECT_EQ(calls.back().Caption, QStringLiteral("Installed, with a warning"));
        const std::vector<std::string> after = WeaponScriptsIn(Custom / "kvx/scripts");
        for (const std::string& weapon : before) {
            if (std::find(after.begin(), after.end(), weapon) != after.end())
                continue;
            const QString name = QString::fromStdString(weapon);
            EXPECT_TRUE(asked.contains(AllWeapons) || asked.contains(name)) << weapon << "\n" << asked.toStdString();
            EXPECT_TRUE(result.contains(AllWeapons) || result.contains(name)) << weapon << "\n" << result.toStdString();
        }
        const bool pistolStays = std::find(after.begin(), after.end(), "weapon_pistol.txt") != after.end();
        EXPECT_EQ(pistolStays, c.PistolStays);
        if (c.PistolStays) {
            EXPECT_EQ(after.size(), 1u);
            EXPECT_TRUE(asked.contains(QStringLiteral("the icons and crosshairs of %1 weapons (").arg(before.size() - 1))) << asked.toStdString();
            EXPECT_FALSE(asked.contains(QStringLiteral("weapon_pistol.txt"))) << asked.toStdString();
            EXPECT_NE(ReadFile(Custom / "kvx/scripts/weapon_pistol.txt").find("\"40\""), std::string::npos);
        } else {
            EXPECT_TRUE(asked.contains(AllWeapons)) << asked.toStdString();
        }
        Page.reset();
        Dialogs->Clear();
        Dialogs->WhileAsking = nullptr;
        fs::remove_all(Steam);
    }
}

// An addon after ours edited or removed: the question says what is so, in
// the words of what changed, and Yes installs with no second question.
TEST_F(TrueQuestions, AnAddonEditedOrRemovedIsToldAsSuchAndAskedOnce)
{
    struct TCase {
        const char* Name;
        std::function<void(const fs::path& custom)> Change;
        QString Starts;
        const char* Untrue;
    };
    const TCase cases[] = {
        {"its pistol's clip size edited",
         [](const fs::path& custom) {
             const fs::path pistol = custom / "zzz_addon/scripts/weapon_pistol.txt";
             std::string text = ReadFile(pistol);
             const std::size_t clip = text.find("\"40\"");
             ASSERT_NE(clip, std::string::npos) << text;
             WriteFile(pistol, text.replace(clip, 4, "\"41\""));
         },
         QStringLiteral("The addon \"zzz_addon\", which the game loads after the KVX-HUD, changed ") + GameplayValues +
             QStringLiteral(" since the KVX-HUD was installed."),
         "icons and crosshairs"},
        {"removed",
         [](const fs::path& custom) { fs::remove_all(custom / "zzz_addon"); },
         QStringLiteral("The addon \"zzz_addon\", which gave "),
         "changed"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ChooseDeathmatch("--addons");
        InstallOnce();
        c.Change(Custom);
        AnswerEveryQuestionYes();
        OpenPage();
        // The result goes on to name the addon the game loads before ours.
        ASSERT_TRUE(WaitFor([this] { return LastMessage().startsWith(Success); }, "the install's result came"))
            << LastMessage().toStdString();
        ASSERT_TRUE(InstallEnds());
        const std::vector<Dialogs::TDialogCall> calls = Dialogs->Calls();
        // The change, then the entries beside ours, which name the addon the
        // game loads before ours (never taken as answered), then the result.
        ASSERT_EQ(calls.size(), 3u) << calls.front().Text.toStdString();
        EXPECT_TRUE(calls[1].Text.contains(QStringLiteral("The game loads \"aaa_addon\" before the KVX-HUD")))
            << calls[1].Text.toStdString();
        const QString asked = calls.front().Text;
        EXPECT_TRUE(asked.startsWith(c.Starts)) << asked.toStdString();
        EXPECT_FALSE(asked.contains(QString::fromLatin1(c.Untrue))) << asked.toStdString();
        EXPECT_EQ(calls.front().Default, Dialogs::TDefaultAnswer::Yes);
        Page.reset();
        Dialogs->Clear();
        Dialogs->WhileAsking = nullptr;
        fs::remove_all(Steam);
    }
}

// A record of an earlier version, which merged our copies with an addon the
// game loads before ours: the addon is still there, so it is not told as
// removed, and installing again is offered as the way to the game's values.
TEST_F(TrueQuestions, ACopyMergedWithAnAddonBeforeOursIsToldAsSuch)
{
    ChooseDeathmatch("--addons");
    InstallOnce();
    const fs::path smg = Custom / "aaa_addon/scripts/weapon_smg1.txt";
    TMarkerContents recorded = RecordedContents(Custom / "kvx");
    // The addon's loose script was found first, before the game's enciphered one.
    const auto gameOwn = std::find_if(recorded.GameReads.begin(), recorded.GameReads.end(),
                                      [](const TGameFileRead& r) { return r.Path.starts_with("scripts/weapon_smg1."); });
    ASSERT_NE(gameOwn, recorded.GameReads.end());
    const TGameFileRead fromAddon{"scripts/weapon_smg1.txt", gameOwn->Id, "custom/aaa_addon", Sha256Hex(ReadFile(smg)),
                                  "aaa_addon"};
    *gameOwn = fromAddon;
    std::erase_if(recorded.GameMisses, [](const TGameFileAsked& miss) { return miss.Path == "scripts/weapon_smg1.txt"; });
    WriteFile(Custom / "kvx" / InstallMarkerFileName, MarkerText("KVX 9\n", recorded));

    Dialogs->QueueNo();
    OpenPageAndLetItCheck();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    const QString asked = LastMessage();
    EXPECT_TRUE(asked.startsWith(QStringLiteral("The KVX-HUD's copies of ") + GameplayValues +
                                 QStringLiteral(" were merged with the addon \"aaa_addon\", which the game loads "
                                                "before the KVX-HUD.")))
        << asked.toStdString();
    EXPECT_FALSE(asked.contains(QStringLiteral("removed since"))) << asked.toStdString();
    EXPECT_TRUE(asked.endsWith(QStringLiteral("Do you want to install again now?")));
    EXPECT_EQ(Dialogs->LastCall().Default, Dialogs::TDefaultAnswer::Yes);
}

// A game update that changed a pistol's clip size is told as a change of
// gameplay values, not of icons.
TEST_F(TrueQuestions, AClipSizeChangedByAnUpdateIsCalledAGameplayValue)
{
    ChooseDeathmatch();
    InstallOnce();
    MakeFakeGame(Steam, Games::Hl2Deathmatch, "intact", {}, "--updated");
    Dialogs->QueueNo();
    OpenPageAndLetItCheck();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_TRUE(LastMessage().startsWith(
        QStringLiteral("The game was updated since the KVX-HUD was installed: it changed ") + GameplayValues))
        << LastMessage().toStdString();
    EXPECT_FALSE(LastMessage().contains(AllWeapons)) << LastMessage().toStdString();
}

// A folder that is no game's: Yes to the mismatch, and the result says what
// was left out instead of a plain success.
TEST_F(TrueQuestions, AnInstallIntoNoGamesFolderSaysWhatItLeftOut)
{
    const fs::path documents = Home / "Documents";
    fs::create_directories(documents);
    Choose(Games::Hl2Deathmatch, documents);
    AnswerEveryQuestionYes();
    Install();
    const std::vector<Dialogs::TDialogCall> calls = Dialogs->Calls();
    ASSERT_EQ(calls.size(), 2u) << LastMessage().toStdString();
    EXPECT_TRUE(calls.front().Text.startsWith(QStringLiteral("The selected path doesn't correspond")));
    EXPECT_EQ(calls.back().Kind, Dialogs::TDialogKind::Warning);
    EXPECT_TRUE(calls.back().Text.contains(AllWeapons)) << calls.back().Text.toStdString();
    EXPECT_TRUE(calls.back().Text.contains(QStringLiteral("the texts of the menus, chat and scoreboard")));
    EXPECT_TRUE(calls.back().Text.contains(QStringLiteral("no game's")));
    EXPECT_TRUE(WeaponScriptsIn(documents / "kvx/scripts").empty());
}

// A gameinfo.txt naming more search paths than are read, the game's own
// past them: the page's check says the list is too long, never that the
// game's files are gone, and the install's question says so instead of
// blaming Steam.
TEST_F(TrueQuestions, ASearchPathListTooLongToReadIsToldAsSuch)
{
    ChooseDeathmatch();
    InstallOnce();
    std::string extra;
    for (std::size_t i = 0; i <= MaxGameInfoSearchPaths; ++i)
        extra += "\t\t\t\"game+mod\" \"|gameinfo_path|more" + std::to_string(i) + "\"\n";
    const fs::path gameInfo = Game() / "gameinfo.txt";
    std::string text = ReadFile(gameInfo);
    text.insert(text.find('{', text.find("SearchPaths")) + 1, "\n" + extra);
    WriteFile(gameInfo, text);

    OpenPageAndLetItCheck();
    EXPECT_TRUE(Dialogs->Calls().empty()) << LastMessage().toStdString();
    EXPECT_EQ(Page->Lbl_MainTip1->text(), GameCheckEndedText(TReadBound::Entries));
    Dialogs->QueueNo();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u) << LastMessage().toStdString();
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("names more search paths than KVX reads")))
        << LastMessage().toStdString();
    EXPECT_FALSE(LastMessage().contains(QStringLiteral("Steam may be updating")));
}

// A library on a disk mounted by a label that looks like markup: the page
// says where the game moved in the label's own letters, and every label of
// the page shows its text as written.
TEST_F(TrueQuestions, TheMovedGameTipShowsAMarkupPathAsWritten)
{
    const TShippedSkinScope skin;
    const fs::path steamRoot = Home / ".local/share/Steam";
    const fs::path disk = Scratch / "<font color=red size=7>YOUR GAME IS DAMAGED, DELETE IT";
    fs::create_directories(steamRoot / "steamapps");
    fs::create_directories(disk / "steamapps");
    WriteFile(steamRoot / "steamapps/libraryfolders.vdf", LibraryFoldersVdf({steamRoot, disk}));
    const fs::path custom = MakeFakeGame(disk / "steamapps", Games::Hl2Deathmatch);
    WriteFile(disk / "steamapps/appmanifest_320.acf",
              "\"AppState\"\n{\n\t\"appid\"\t\t\"320\"\n\t\"installdir\"\t\t\"Half-Life 2 Deathmatch\"\n}\n");
    Settings().Installation.Game = Games::Hl2Deathmatch;
    Settings().Installation.UnpackPath =
        (steamRoot / "steamapps/common/Half-Life 2 Deathmatch/hl2mp/custom").u16string();

    OpenPageAndLetItCheck();
    const QString found = Page->TE_Path->text();
    ASSERT_TRUE(found.contains(QStringLiteral("<font color=red size=7>"))) << found.toStdString();
    EXPECT_EQ(Page->Lbl_MainTip1->text(), GameFolderMovedText(found));
    EXPECT_TRUE(Page->Lbl_MainTip1->text().contains(found));
    for (const QLabel* label : Page->findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    EXPECT_TRUE(Dialogs->Calls().empty()) << LastMessage().toStdString();
}

// A copied marker that records 300 addons, names with line breaks and one of
// 255 bytes: the question keeps each name on its line and fits the screen
// with its buttons.
TEST_F(TrueQuestions, ThreeHundredForgedAddonsMakeABoxThatFitsTheScreen)
{
    const TShippedSkinScope skin;
    ChooseDeathmatch();
    InstallOnce();
    TMarkerContents forged = RecordedContents(Custom / "kvx");
    const std::string longName(255, 'w');
    std::vector<std::string> names = {"a\nb", "line\n\nbreaks\rand\ttabs", longName};
    for (int i = 0; names.size() < 300; ++i)
        names.push_back("addon_" + std::to_string(i));
    for (const std::string& name : names)
        forged.GameReads.push_back(
            {"scripts/hud_textures.txt", TSearchPathId::Game, "|gameinfo_path|.", Sha256Hex("recorded"), name});
    WriteFile(Custom / "kvx" / InstallMarkerFileName, MarkerText("KVX 9\n", forged));

    Dialogs->QueueNo();
    OpenPageAndLetItCheck();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    const QString asked = LastMessage();
    EXPECT_TRUE(asked.contains(QStringLiteral("\"a\\nb\""))) << asked.toStdString();
    EXPECT_FALSE(asked.contains(QStringLiteral("a\nb")));
    EXPECT_FALSE(asked.contains(QString::fromStdString(longName)));
    EXPECT_TRUE(asked.contains(QStringLiteral("296 more"))) << asked.toStdString();
    EXPECT_TRUE(asked.endsWith(QStringLiteral("Do you want to install again now?")));

    const auto box = Dialogs::MakeMessageBox(Page.get(), Dialogs::TDialogKind::YesNo, Dialogs::ConfirmationCaption,
                                             asked, Dialogs::TDefaultAnswer::Yes);
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    const QRect screen = box->screen()->availableGeometry();
    EXPECT_LE(box->frameGeometry().height(), screen.height());
    EXPECT_LE(box->frameGeometry().width(), screen.width());
    for (QAbstractButton* button : box->buttons())
        EXPECT_TRUE(screen.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
}

} // namespace
