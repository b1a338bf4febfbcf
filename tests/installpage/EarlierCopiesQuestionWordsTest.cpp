// The question whether to keep earlier installs aside speaks of one copy or
// of several, of folders or of archive sets, edited or not: every pronoun
// and verb of the whole text agrees with how many copies it names.

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>

#include "install/InstallPlan.h"
#include "installpage/InstallPageTexts.h"

namespace {

using namespace NS_KVX;
namespace fs = std::filesystem;

const fs::path Custom = "/games/hl2mp/custom";

struct TCopy {
    const char* Name;
    std::vector<std::string> DataFiles;
    bool Edited;
    // Left out beside a set among the copies, loaded once it is aside.
    bool LeftOut = false;
};

TInstallPlan PlanWith(const std::vector<TCopy>& copies)
{
    TInstallPlan plan;
    plan.Game = Games::Hl2Deathmatch;
    plan.Folder.Workspace = Custom;
    plan.Folder.Target = Custom / "kvx";
    int number = 0;
    for (const TCopy& copy : copies) {
        const fs::path path = Custom / copy.Name;
        plan.EarlierCopiesBeforeOurs.push_back(path);
        if (!copy.DataFiles.empty())
            plan.DataFiles.emplace_back(path, copy.DataFiles);
        if (copy.Edited)
            plan.EditedCopies.push_back(path);
        if (copy.LeftOut)
            plan.MountedOnceCopiesKeptAside.push_back(path);
        plan.KeptAside.push_back({.From = path,
                                  .To = Custom / (".kvx-old-" + std::to_string(++number)),
                                  .EarlierCopyBeforeOurs = true,
                                  .MadeByUs = true,
                                  .DataFiles = copy.DataFiles});
    }
    return plan;
}

// Words that speak of one copy, and of several: of the copies the game
// loads (what they show), and of those the question keeps aside (what Yes
// and No do with them). The game's "reads it" and "as it does" speak of a
// file and of the game, and are not among them.
struct TWords {
    QStringList One;
    QStringList Several;
};
const TWords LoadedWords = {{QStringLiteral("it has"), QStringLiteral(" its weapon"), QStringLiteral("it was")},
                            {QStringLiteral("they have"), QStringLiteral("their weapon"),
                             QStringLiteral("they were installed")}};
const TWords KeptWords = {{QStringLiteral("in it"), QStringLiteral("load it"), QStringLiteral("it is"),
                           QStringLiteral("bring it"), QStringLiteral("keeps it"), QStringLiteral("keep it aside")},
                          {QStringLiteral("in them"), QStringLiteral("load them"), QStringLiteral("they are"),
                           QStringLiteral("bring them"), QStringLiteral("keeps them"),
                           QStringLiteral("keep them aside")}};

// The words of that text agree with the number of copies they speak of.
void ExpectAgreement(const QString& text, const TWords& words, bool one)
{
    for (const QString& word : one ? words.Several : words.One)
        EXPECT_FALSE(text.contains(word)) << "\"" << word.toStdString() << "\" in: " << text.toStdString();
    const QStringList& own = one ? words.One : words.Several;
    EXPECT_TRUE(std::any_of(own.begin(), own.end(), [&text](const QString& word) { return text.contains(word); }))
        << text.toStdString();
}

// What the copies show speaks of those the game loads now; what Yes and No
// do, of every copy the question keeps aside.
TEST(EarlierCopiesQuestionWords, EveryWordAgreesWithHowManyCopiesItNames)
{
    const std::vector<std::string> setData = {"aaa_kvx_000.vpk", "aaa_kvx_001.vpk"};
    struct TCase {
        const char* What;
        std::vector<TCopy> Copies;
    };
    const TCase cases[] = {
        {"one folder", {{"aaa_kvx", {}, false}}},
        {"one folder, edited", {{"aaa_kvx", {}, true}}},
        {"one set", {{"aaa_kvx_dir.vpk", setData, false}}},
        {"two folders", {{"aaa_kvx", {}, false}, {"kvx_backup", {}, false}}},
        {"two folders, one edited", {{"aaa_kvx", {}, true}, {"kvx_backup", {}, false}}},
        {"a set and a folder", {{"aaa_kvx_dir.vpk", setData, false}, {"kvx_backup", {}, false}}},
        {"a set and a folder, edited", {{"aaa_kvx_dir.vpk", setData, false}, {"kvx_backup", {}, true}}},
        {"a set and the folder it leaves out", {{"aaa_kvx_dir.vpk", setData, false}, {"aaa_kvx", {}, true, true}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const auto loaded = std::count_if(c.Copies.begin(), c.Copies.end(), [](const TCopy& copy) {
            return !copy.LeftOut;
        });
        const QString text = QuestionText(TInstallQuestion::EarlierCopiesBeforeOurs, PlanWith(c.Copies));
        const qsizetype opening = text.indexOf(QStringLiteral("\n\n"));
        ASSERT_GT(opening, 0) << text.toStdString();
        ExpectAgreement(text, LoadedWords, loaded == 1);
        ExpectAgreement(text.mid(opening), KeptWords, c.Copies.size() == 1);
    }
}

// A copy the game leaves out beside a set is never said to be loaded.
TEST(EarlierCopiesQuestionWords, ACopyLeftOutBesideASetIsNotSaidToBeLoaded)
{
    const QString text = QuestionText(
        TInstallQuestion::EarlierCopiesBeforeOurs,
        PlanWith({{"aaa_kvx_dir.vpk", {"aaa_kvx_000.vpk"}, false}, {"aaa_kvx", {}, false, true}}));
    EXPECT_TRUE(text.startsWith(QStringLiteral(
        "The program has detected \"aaa_kvx_dir.vpk\" inside the folder \"/games/hl2mp/custom\": an earlier KVX-HUD "
        "install kept under another name, which the game loads before the new KVX-HUD")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\"aaa_kvx\" is also an earlier KVX-HUD install kept under another name. "
                                             "The game leaves \"aaa_kvx\" out for now")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("the game keeps showing \"aaa_kvx_dir.vpk\" wherever it has a file")))
        << text.toStdString();
}

} // namespace
