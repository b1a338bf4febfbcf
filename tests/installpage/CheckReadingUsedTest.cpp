// The page's check of the game's files and the install that follows share
// one reading of the game: the install reads no archive directory the check
// read, and installs what it would have installed reading afresh.

#include "common/FileTimes.h"
#include "install/InstallMarker.h"
#include "installpage/InstallPageFixtures.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

TEST_F(ReInstall, TheInstallUsesThePagesCheckOfTheGame)
{
    // Without a record of the game the check reads nothing: this install reads for itself.
    Install();
    ASSERT_EQ(LastMessage(), Success);
    const std::map<std::string, std::string> readAfresh = TreeContents(Custom / "kvx");
    ASSERT_FALSE(RecordedContents(Custom / "kvx").GameReads.empty());
    Dialogs->Clear();
    Page.reset();
    // As the game and the install were left a while ago: what was written a
    // moment ago is never taken as unchanged.
    ASSERT_NO_FATAL_FAILURE(AgeTree(Scratch.Path));

    TReadTally tally;
    TGameCheckBounds bounds;
    bounds.Testing.Tally = &tally;
    OpenWith(bounds);
    ASSERT_TRUE(CheckEnds());
    const std::uint64_t checked = tally.Of(TReadCost::ArchiveDirectories);
    ASSERT_GT(checked, 0u) << "the check read the game's archives";
    EXPECT_TRUE(Dialogs->Calls().empty()) << "nothing changed since the install";

    Hooks.Testing.GameReading.Tally = &tally;
    Install();
    ASSERT_EQ(LastMessage(), Success);
    EXPECT_EQ(tally.Of(TReadCost::ArchiveDirectories), checked) << "neither the plan nor the install read one again";
    EXPECT_EQ(TreeContents(Custom / "kvx"), readAfresh);
}

} // namespace
