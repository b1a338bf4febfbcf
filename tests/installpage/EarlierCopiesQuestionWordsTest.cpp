// The question whether to keep earlier installs aside speaks of one copy or
// of several, of folders or of archive sets, edited or not: every pronoun
// and verb of the whole text agrees with how many copies it names.

#include <gtest/gtest.h>

#include <QStringList>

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
        plan.KeptAside.push_back({.From = path,
                                  .To = Custom / (".kvx-old-" + std::to_string(++number)),
                                  .EarlierCopyBeforeOurs = true,
                                  .MadeByUs = true,
                                  .DataFiles = copy.DataFiles});
    }
    return plan;
}

// Words that speak of one copy, and of several; the game's "reads it" and
// "as it does" speak of a file and of the game, and are not among them.
const QStringList OneCopyWords = {QStringLiteral("in it"),     QStringLiteral("load it"),
                                  QStringLiteral("it has"),    QStringLiteral("it is"),
                                  QStringLiteral("it was"),    QStringLiteral(" its weapon"),
                                  QStringLiteral("bring it"),  QStringLiteral("keeps it"),
                                  QStringLiteral("showing it"), QStringLiteral("keep it aside")};
const QStringList SeveralCopiesWords = {QStringLiteral("in them"),      QStringLiteral("load them"),
                                        QStringLiteral("they have"),    QStringLiteral("they are"),
                                        QStringLiteral("they were installed"), QStringLiteral("their "),
                                        QStringLiteral("bring them"),   QStringLiteral("keeps them"),
                                        QStringLiteral("showing them"), QStringLiteral("keep them aside")};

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
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const bool one = c.Copies.size() == 1;
        const QString text = QuestionText(TInstallQuestion::EarlierCopiesBeforeOurs, PlanWith(c.Copies));
        ASSERT_FALSE(text.isEmpty());
        for (const QString& word : one ? SeveralCopiesWords : OneCopyWords)
            EXPECT_FALSE(text.contains(word)) << "\"" << word.toStdString() << "\" in: " << text.toStdString();
        for (const QString& word : one ? OneCopyWords : SeveralCopiesWords)
            if (word != QStringLiteral(" its weapon") && word != QStringLiteral("their ") &&
                word != QStringLiteral("it was") && word != QStringLiteral("they were installed")) {
                EXPECT_TRUE(text.contains(word)) << "no \"" << word.toStdString() << "\" in: " << text.toStdString();
            }
    }
}

} // namespace
