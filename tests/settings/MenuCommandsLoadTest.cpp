// The command-list file at start-up: whole, empty, missing and damaged files.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/MenuCommandLibrary.h"
#include "model/MenuCommandRecord.h"
#include "settings/SettingsSectionReads.h"
#include "SettingsTestSupport.h"

namespace NS_KVX::testing {
namespace {

using namespace std::string_literals;

class MenuCommandsLoadTest : public SettingsFolderTest {
protected:
    // The list as it stood before the load; "unchanged" outcomes must keep it.
    const TMenuCommandList before_{TMenuCommand(3, 0, u"BEFORE", u"", 0, u"quit")};

    TMenuCommandList Load(const std::string& bytes)
    {
        Put(File("Config_MainMenuCommands.bin"), bytes);
        TMenuCommandList commands = before_;
        LoadMenuCommandsFile(File("Config_MainMenuCommands.bin"), commands);
        return commands;
    }
};

std::string U32(std::uint32_t value)
{
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(char(value >> shift));
    return bytes;
}

std::string Record(const TMenuCommand& command)
{
    const TPackedMenuCommand packed = MenuCommand_Serialize(command);
    return std::string(packed.begin(), packed.end());
}

TMenuCommand Numbered(int n)
{
    return TMenuCommand(std::uint16_t(n % 32), 0, u"ENTRY " + U16(std::to_string(n)), u"", 1,
                        u"engine echo " + U16(std::to_string(n)));
}

// count, then the records of commands first..last-1.
std::string CommandFile(std::uint32_t count, int records)
{
    std::string bytes = U32(count);
    for (int n = 0; n < records; ++n)
        bytes += Record(Numbered(n));
    return bytes;
}

TMenuCommandList NumberedList(int records)
{
    TMenuCommandList list;
    for (int n = 0; n < records; ++n)
        list.push_back(Numbered(n));
    return list;
}

TEST_F(MenuCommandsLoadTest, NoFileOrNoBytesGiveTheDefaultCommands)
{
    TMenuCommandList commands = before_;
    LoadMenuCommandsFile(File("Config_MainMenuCommands.bin"), commands);
    EXPECT_EQ(commands, DefaultMenuCommands());
    EXPECT_EQ(commands.size(), 18u);
    EXPECT_EQ(Load(""), DefaultMenuCommands());
}

// A list longer than its count would be saved with a count the next start refuses.
TEST_F(MenuCommandsLoadTest, CountBoundsTheRecordsRead)
{
    EXPECT_EQ(Load(CommandFile(3, 5)), NumberedList(3)) << "more records than counted";
    EXPECT_EQ(Load(CommandFile(3, 60)), NumberedList(3)) << "more than 50 records";
    EXPECT_EQ(Load(CommandFile(50, 60)), NumberedList(50));
    EXPECT_EQ(Load(CommandFile(5, 3)), NumberedList(3)) << "fewer records than counted";
    EXPECT_EQ(Load(CommandFile(1, 60)), NumberedList(1));
    EXPECT_EQ(Load(CommandFile(50, 2)), NumberedList(2));
    EXPECT_EQ(Load(U32(1)), TMenuCommandList{}) << "a count alone gives an empty list";
    EXPECT_EQ(Load(CommandFile(0, 2)), before_);
    EXPECT_EQ(Load(CommandFile(51, 51)), before_);
    EXPECT_EQ(Load(CommandFile(0xFFFFFFFF, 1)), before_);
}

TEST_F(MenuCommandsLoadTest, FilesTooShortForTheirCountChangeNothing)
{
    for (const std::string& bytes : {"\x01"s, "\x01\x00"s, "\x01\x00\x00"s}) {
        SCOPED_TRACE(bytes.size());
        EXPECT_EQ(Load(bytes), before_);
    }
}

TEST_F(MenuCommandsLoadTest, DamagedRecordEndsTheListWithTheCommandsBeforeIt)
{
    // Second record's English label declared 51 units long.
    std::string overLimit = CommandFile(2, 1);
    std::string second = Record(Numbered(1));
    second[3] = 51;
    second[4] = second[5] = second[6] = 0;
    EXPECT_EQ(Load(overLimit + second), NumberedList(1));

    // Third record's command text said to run past the end of the file.
    std::string pastEnd = CommandFile(3, 2);
    const TMenuCommand last(1, 0, u"A", u"B", 0, u"cmd");
    std::string third = Record(last);
    const std::size_t commandLength = third.size() - 6 - 4; // u32 before the 3 units of "cmd"
    third[commandLength] = 100;
    EXPECT_EQ(Load(pastEnd + third), NumberedList(2));

    // A length so large that its bytes would wrap a 32-bit position.
    std::string huge = Record(last);
    huge[3] = huge[4] = huge[5] = huge[6] = char(0xFF);
    EXPECT_EQ(Load(CommandFile(1, 1) + huge), NumberedList(1));

    EXPECT_EQ(Load(CommandFile(2, 2) + std::string(15, '\x07')), NumberedList(2)) << "trailing bytes are ignored";
}

TEST_F(MenuCommandsLoadTest, RecordFieldsAreTakenAsStored)
{
    TMenuCommand russian(7, 2, u"EN", u"ВЫХОД", 1, u"engine quit");
    std::string glyph40 = Record(TMenuCommand(5, 0, u"", u"", 0, u""));
    glyph40[0] = 40;
    const TMenuCommandList loaded = Load(U32(2) + Record(russian) + glyph40);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0], russian);
    EXPECT_EQ(loaded[0].Label(), u"ВЫХОД");
    EXPECT_EQ(loaded[1], TMenuCommand()) << "an Id past the glyphs reads as none; empty texts make 16 bytes";
}

// Fifty records of the longest texts stay below 64 KiB; a file past it (more
// records than counted) still loads its counted ones.
TEST_F(MenuCommandsLoadTest, FilesPastSixtyFourKilobytesLoadTheirCountedRecords)
{
    const std::u16string longCommand(500, u'x');
    TMenuCommandList list;
    std::string bytes = U32(50);
    for (int n = 0; n < 60; ++n) {
        list.push_back(TMenuCommand(1, 0, std::u16string(50, u'E'), std::u16string(50, u'R'), 0, longCommand));
        bytes += Record(list.back());
    }
    ASSERT_GT(bytes.size(), 65536u);
    list.resize(50);
    EXPECT_EQ(Load(bytes), list);
}

} // namespace
} // namespace NS_KVX::testing
