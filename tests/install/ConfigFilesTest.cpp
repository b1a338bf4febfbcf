/*
 * Tests how the console config files are written. valve.rc takes the three console filter choices,
 * a missing pack writes nothing and sets no progress, and startupvids.txt is emptied or created.
 * Each test runs on the InstallTest fixture's packs, target folder and context, and checks the
 * progress value it reports.
 */
#include "install/InstallSteps.h"
#include "install/InstallTestSupport.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

class ConfigFiles : public InstallTest {};

TEST_F(ConfigFiles, ValveRcTakesTheConsoleFilterChoices)
{
    // Each case holds the three filter flags and the four values valve.rc must then hold, in the
    // order the checks below look for them.
    struct Case {
        bool enable, playingSequence, async;
        const char* values[4];
    };
    const char* on1 = "2 // enable console text filtering and highlights visible messages";
    const char* on2 = "\"playing sequence\" // hide messages with this text";
    const char* on3 = "0 // disable some I/O errors";
    const char* on4 = "1 // disable errors \"Async I/O Force...\"";
    const char* off1 = "0 // default value";
    const char* off2 = "\"\"";
    const char* off3 = "1 // default value";
    const char* off4 = "0 // default value";
    // With filtering off, every value is the default whatever the other two flags say; with it on,
    // each flag picks its own value.
    const Case cases[] = {
        {true, true, true, {on1, on2, on3, on4}},
        {false, true, true, {off1, off2, off3, off4}},
        {true, false, false, {on1, off2, off3, off4}},
        {true, false, true, {on1, off2, on3, on4}},
    };
    for (const Case& c : cases) {
        Settings().ConsoleFilters = {c.enable, c.playingSequence, c.async};
        ASSERT_TRUE(WriteConsoleConfigFiles(Packs(), Settings().ConsoleFilters, Target, Out(), Context()));
        const std::string valve = ReadFile(Target / "valve.rc");
        EXPECT_NE(valve.find(std::string("con_filter_enable ") + c.values[0] + "\n"), std::string::npos) << valve;
        EXPECT_NE(valve.find(std::string("con_filter_text_out ") + c.values[1] + "\n"), std::string::npos);
        // The third and fourth values are matched after any space, because their setting names are
        // not checked.
        EXPECT_NE(valve.find(std::string(" ") + c.values[2] + "\n"), std::string::npos);
        EXPECT_NE(valve.find(std::string(" ") + c.values[3] + "\n"), std::string::npos);
        EXPECT_EQ(valve.find("###"), std::string::npos);
        // Progress is 3 after every pass, not a running sum over the four cases.
        EXPECT_EQ(Progress, 3);
    }
    // An rfind at position 0 checks that user_default.scr starts with "VERSION 1.0".
    EXPECT_EQ(ReadFile(Target / "user_default.scr").rfind("VERSION 1.0", 0), 0u);
}

TEST_F(ConfigFiles, MissingPackWritesNothingAndSetsNoProgress)
{
    UseFakePacks({});
    EXPECT_FALSE(WriteConsoleConfigFiles(Packs(), Settings().ConsoleFilters, Target, Out(), Context()));
    EXPECT_TRUE(fs::is_empty(Target));
    EXPECT_TRUE(ProgressWritten().empty());
}

TEST_F(ConfigFiles, StartupVidsIsEmptiedOrCreated)
{
    WriteFile(Target / "startupvids.txt", "valve.bik\n");
    EXPECT_TRUE(WriteStartupVidsFile(Target, Out(), Context()));
    EXPECT_EQ(fs::file_size(Target / "startupvids.txt"), 0u);
    EXPECT_EQ(Progress, 30);
    // A write into a folder that does not exist fails and leaves the progress at 30.
    EXPECT_FALSE(WriteStartupVidsFile(Target / "no such folder", Out(), Context()));
    EXPECT_EQ(Progress, 30);
}

} // namespace
