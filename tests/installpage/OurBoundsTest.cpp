// Limits of ours met on the player's disk are told as ours: a gameinfo.txt
// larger than KVX reads is never the game's damage nor Steam at work, and a
// "custom" folder swapped for a link to another folder while the install
// asks is never followed.

#include <QLabel>
#include <string>

#include "installpage/InstallPageTestSupport.h"
#include "installpage/InstallPageTexts.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

const QString Success = QStringLiteral("All files successfully unpacked.");

class OurBounds : public InstallPageTest {
protected:
    fs::path Custom;

    void SetUp() override
    {
        InstallPageTest::SetUp();
        Custom = ChooseGame(Games::Hl2Deathmatch);
    }

    // The game's own gameinfo.txt with 100,000 more search paths ahead of its
    // own, as an addon's installer gone wrong may write it: about 5 MB.
    void GrowGameInfo()
    {
        const fs::path gameInfo = Custom.parent_path() / "gameinfo.txt";
        std::string text = ReadFile(gameInfo);
        const std::size_t block = text.find('{', text.find("SearchPaths"));
        ASSERT_NE(block, std::string::npos);
        std::string extra;
        for (int i = 0; i < 100000; ++i)
            extra += "\n\t\t\tgame+mod\t\t\t|gameinfo_path|addons/extra_" + std::to_string(i);
        text.insert(block + 1, extra);
        WriteFile(gameInfo, text);
        ASSERT_GT(fs::file_size(gameInfo), MaxGameInfoSize);
    }
};

// The check since the last install says its own bound ended it, and the
// install's question says why it cannot merge, with nothing for Steam to finish.
TEST_F(OurBounds, AGameInfoLargerThanWeReadIsToldAsOurs)
{
    Install();
    ASSERT_EQ(LastMessage(), Success) << LastMessage().toStdString();
    Page.reset();
    Dialogs->Clear();
    ASSERT_NO_FATAL_FAILURE(GrowGameInfo());

    OpenPageAndLetItCheck();
    EXPECT_TRUE(Dialogs->Calls().empty()) << LastMessage().toStdString();
    EXPECT_EQ(Page->Lbl_MainTip1->text(), GameCheckEndedText(TReadBound::Bytes));

    Dialogs->QueueNo();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    const QString question = LastMessage();
    EXPECT_TRUE(question.startsWith(QStringLiteral("The game's files were not searched: the gameinfo.txt in ")))
        << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral(" is larger than the 1 MiB KVX reads"))) << question.toStdString();
    for (const char* notSaid : {"holds no gameinfo.txt", "Steam may", "Wait until Steam", "Verify"})
        EXPECT_FALSE(question.contains(QLatin1String(notSaid))) << notSaid << ": " << question.toStdString();
}

// The real "custom" swapped for a link to the home folder while the
// question is open: nothing is made there, and the player is told why.
TEST_F(OurBounds, ACustomFolderSwappedWhileAskingIsNotFollowed)
{
    // Without the game's pack the install asks before it leaves its parts out.
    fs::remove(Custom.parent_path() / "hl2mp_pak_dir.vpk");
    const fs::path real = Custom.parent_path() / "custom.real";
    Dialogs->WhileAsking = [&] {
        fs::rename(Custom, real);
        fs::create_directory_symlink(Home, Custom);
    };
    Dialogs->QueueYes();
    Install();
    Dialogs->WhileAsking = nullptr;
    ASSERT_EQ(Dialogs->Calls().size(), 2u);
    EXPECT_EQ(Dialogs->LastCall().Caption, Dialogs::ErrorCaption);
    EXPECT_TRUE(LastMessage().contains(QStringLiteral(" is no longer the folder the install checked")))
        << LastMessage().toStdString();
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("custom\" now"))) << LastMessage().toStdString();
    for (const fs::directory_entry& entry : fs::directory_iterator(Home))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".kvx") || entry.path().filename() == "kvx")
            << entry.path();
    EXPECT_FALSE(fs::exists(real / "kvx"));
}

} // namespace
