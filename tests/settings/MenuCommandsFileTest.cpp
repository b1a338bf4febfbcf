/*
 * Checks the bytes WriteMenuCommandsFile writes: a 32-bit little-endian count, then each command's
 * record in list order. Each text in a record is a 32-bit unit count followed by UTF-16
 * little-endian units. An empty list is written as a count of zero, and a path whose parent is a
 * regular file fails.
 */
#include <gtest/gtest.h>

#include "settings/SettingsSectionReads.h"
#include "settings/SettingsSections.h"
#include "SettingsTestSupport.h"

using namespace NS_KVX;
using namespace std::string_literals;
using namespace NS_KVX::testing;

namespace {

class MenuCommandsFileTest : public SettingsFolderTest {
protected:
    std::filesystem::path Path() const { return File("Config_MainMenuCommands.bin"); }
};

TEST_F(MenuCommandsFileTest, OneCommandGivesCountAndItsRecordBytes)
{
    // English label 4 units, Russian 13, command 4: a record of 16 + 2 * 21 bytes.
    const TMenuCommand command(5, 1, u"QUIT", u"ВЫЙТИ ИЗ ИГРЫ", 1, u"quit");
    ASSERT_TRUE(WriteMenuCommandsFile(Path(), {command}));
    const std::string bytes = Bytes(Path());
    // 62 bytes is the 4-byte count plus the 58-byte record.
    ASSERT_EQ(bytes.size(), 62u);

    std::string expected("\x01\x00\x00\x00", 4);
    expected += "\x05\x00\x01"s;
    const auto appendText = [&expected](std::u16string_view text) {
        // Only the low byte of the length is filled in, which is enough for the short texts used
        // here.
        expected += std::string{char(text.size()), 0, 0, 0};
        for (const char16_t unit : text)
            expected += std::string{char(unit & 0xFF), char(unit >> 8)};
    };
    appendText(u"QUIT");
    appendText(u"ВЫЙТИ ИЗ ИГРЫ");
    expected += '\x01';
    appendText(u"quit");
    EXPECT_EQ(bytes, expected);
}

TEST_F(MenuCommandsFileTest, LongListIsWrittenWholeInOrder)
{
    TMenuCommandList commands;
    for (int i = 0; i < 55; ++i)
        commands.emplace_back(std::uint16_t(i % 32), 0, u"C" + U16(std::to_string(i)), u"", 0, u"");
    ASSERT_TRUE(WriteMenuCommandsFile(Path(), commands));
    const std::string bytes = Bytes(Path());
    EXPECT_EQ(bytes.substr(0, 4), "\x37\x00\x00\x00"s);
    // Records follow each other in list order: the last one is command 54.
    EXPECT_EQ(bytes.substr(bytes.size() - 16 - 6, 3), "\x16\x00\x00"s);
    // The last record holds id 22 (54 % 32); seven bytes in, past the id, the flag byte and the
    // length, come the units of "C54".
    EXPECT_EQ(bytes.substr(bytes.size() - 16 - 6 + 7, 6), std::string("C\x00"
                                                                      "5\x00"
                                                                      "4\x00",
                                                                      6));
}

// A list the user emptied stays empty at the next start, where a file of no
// bytes would bring back the default list.
TEST_F(MenuCommandsFileTest, EmptyListIsACountOfZeroAndReadsBackEmpty)
{
    // The earlier content must be replaced by exactly four zero bytes.
    Put(Path(), "earlier commands");
    ASSERT_TRUE(WriteMenuCommandsFile(Path(), {}));
    EXPECT_EQ(Bytes(Path()), std::string(4, '\0'));
    TMenuCommandList loaded;
    ASSERT_TRUE(LoadMenuCommandsFile(Path(), loaded));
    EXPECT_EQ(loaded, TMenuCommandList{});
}

TEST_F(MenuCommandsFileTest, UnwritableFolderFailsAndTouchesNothing)
{
    Put(File("blocker"), "a file");
    // The parent path is a regular file, so no file can be created below it.
    EXPECT_FALSE(WriteMenuCommandsFile(File("blocker") / "Config_MainMenuCommands.bin",
                                       {TMenuCommand(1, 0, u"A", u"", 0, u"a")}));
    EXPECT_EQ(Bytes(File("blocker")), "a file");
}

} // namespace
