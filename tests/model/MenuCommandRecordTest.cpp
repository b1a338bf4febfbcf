/*
 * Checks the binary record of a menu command and of sequences of records. A record holds Id as 2
 * little-endian bytes and IsRussian as 1 byte, then the English label, the Russian label, an
 * OnlyInGame byte and the command text. Each text follows a 4-byte little-endian count of UTF-16
 * units, and each unit is stored low byte first. Tests build records by hand with AppendU32 and
 * compare them with MenuCommand_Serialize. They check that MenuCommand_Deserialize reports the
 * bytes consumed and refuses short, oversize or overlong input without touching its target.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/MenuCommandLibrary.h"
#include "model/MenuCommandRecord.h"

using namespace NS_KVX;

namespace {

using TBytes = std::vector<std::uint8_t>;

// Copies the packed form into a vector so tests can index, compare and edit single bytes.
TBytes Pack(const TMenuCommand& command)
{
    const TPackedMenuCommand packed = MenuCommand_Serialize(command);
    return TBytes(packed.begin(), packed.end());
}

// Little-endian: 0x11 becomes 11 00 00 00, the order the reader expects for every count.
void AppendU32(TBytes& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(std::uint8_t(value >> shift));
}

TMenuCommand VolumeCommand()
{
    return TMenuCommand(1, 0, u"VOLUME 0.5", u"", 1, u"engine volume 0.5");
}

// Sentinel that shows whether a refused read touched its target.
const TMenuCommand Untouched(7, 1, u"old", u"старый", 1, u"keep");

} // namespace

// 70 = 2 (Id) + 1 (IsRussian) + 4 + 20 (ten label units) + 4 (empty Russian label) + 1
// (OnlyInGame) + 4 + 34 (seventeen command units).
TEST(MenuCommandRecord, VolumeCommandPacksToSeventyBytes)
{
    TBytes expected = {0x01, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00};
    for (char c : std::string("VOLUME 0.5"))
        expected.insert(expected.end(), {std::uint8_t(c), 0x00});
    // Russian count 0, OnlyInGame 1, then a command count of 17 (0x11).
    expected.insert(expected.end(), {0x00, 0x00, 0x00, 0x00, 0x01, 0x11, 0x00, 0x00, 0x00});
    for (char c : std::string("engine volume 0.5"))
        expected.insert(expected.end(), {std::uint8_t(c), 0x00});
    ASSERT_EQ(expected.size(), 70u);

    const TBytes packed = Pack(VolumeCommand());
    EXPECT_EQ(packed, expected);

    TMenuCommand read;
    std::size_t consumed = 0;
    ASSERT_TRUE(MenuCommand_Deserialize(read, packed.data(), packed.size(), consumed));
    EXPECT_EQ(consumed, 70u);
    EXPECT_EQ(read, VolumeCommand());
}

// Every count is zero, so only the 16 bytes of fixed fields remain; no record can be shorter.
TEST(MenuCommandRecord, EmptyCommandPacksToSixteenBytes)
{
    const TBytes expected = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Pack(TMenuCommand()), expected);
}

TEST(MenuCommandRecord, CyrillicAndSurrogatePairsRoundTrip)
{
    const TMenuCommand command(31, 1, u"TOGGLE MOTD", u"ПЕРЕКЛЮЧИТЬ MOTD \U0001F600", 1,
                               u"engine say \"привет\"\t\\");
    const TBytes packed = Pack(command);
    // Offset 33 = 2 + 1 + 4 + 22 (eleven units of TOGGLE MOTD) + 4, which is the first Russian
    // unit.
    EXPECT_EQ(packed[2 + 1 + 4 + 22 + 4], 0x1F); // 'П' U+041F, low byte first
    EXPECT_EQ(packed[2 + 1 + 4 + 22 + 4 + 1], 0x04);

    TMenuCommand read;
    std::size_t consumed = 0;
    ASSERT_TRUE(MenuCommand_Deserialize(read, packed.data(), packed.size(), consumed));
    EXPECT_EQ(read, command);
    EXPECT_EQ(consumed, packed.size());
}

// Id 40 reads back as 0 while 31 is kept. IsRussian and OnlyInGame values of 2 are stored as
// given, not narrowed to 0 or 1.
TEST(MenuCommandRecord, StoredFlagsAreKeptAndLargeIconsBecomeNone)
{
    TBytes packed = Pack(VolumeCommand());
    packed[0] = 40;  // Id
    packed[2] = 2;   // IsRussian
    packed[31] = 2;  // OnlyInGame: 11 + 2 * 10 label bytes
    TMenuCommand read;
    std::size_t consumed = 0;
    ASSERT_TRUE(MenuCommand_Deserialize(read, packed.data(), packed.size(), consumed));
    EXPECT_EQ(read.Id, 0);
    EXPECT_EQ(read.IsRussian, 2);
    EXPECT_EQ(read.OnlyInGame, 2);

    packed[0] = 31;
    ASSERT_TRUE(MenuCommand_Deserialize(read, packed.data(), packed.size(), consumed));
    EXPECT_EQ(read.Id, 31);
}

// The limits are 50 units per label and 500 for the command, and one unit more is refused. Texts
// are filled with a repeated ASCII byte, so only the counts matter, not the content.
TEST(MenuCommandRecord, TextLimits)
{
    struct TCase {
        std::size_t LabelEn, LabelRu, Command;
        bool Accepted;
    };
    const TCase cases[] = {
        {50, 0, 0, true},  {51, 0, 0, false}, {0, 50, 0, true},
        {0, 51, 0, false}, {0, 0, 500, true}, {0, 0, 501, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.LabelEn << "/" << c.LabelRu << "/" << c.Command);
        TBytes bytes = {0x05, 0x00, 0x00};
        AppendU32(bytes, std::uint32_t(c.LabelEn));
        bytes.insert(bytes.end(), 2 * c.LabelEn, 'e');
        AppendU32(bytes, std::uint32_t(c.LabelRu));
        bytes.insert(bytes.end(), 2 * c.LabelRu, 'r');
        bytes.push_back(1);
        AppendU32(bytes, std::uint32_t(c.Command));
        bytes.insert(bytes.end(), 2 * c.Command, 'c');

        // A refused read must leave consumed at 0 and the target equal to the sentinel.
        TMenuCommand read = Untouched;
        std::size_t consumed = 99;
        EXPECT_EQ(MenuCommand_Deserialize(read, bytes.data(), bytes.size(), consumed), c.Accepted);
        if (c.Accepted) {
            EXPECT_EQ(consumed, bytes.size());
            EXPECT_EQ(read.LabelEn.size() + read.LabelRu.size() + read.Command.size(),
                      c.LabelEn + c.LabelRu + c.Command);
        } else {
            EXPECT_EQ(consumed, 0u);
            EXPECT_EQ(read, Untouched);
        }
    }
}

TEST(MenuCommandRecord, TruncatedRecordsAreRefusedWithoutReadingPastTheirEnd)
{
    // Holds three nonempty texts, so the cut points fall inside every count field and every text.
    const TBytes packed = Pack(TMenuCommand(3, 1, u"VOLUME 0.1", u"ГРОМКОСТЬ 0.1", 1, u"engine volume 0.1"));
    // The whole record stays in memory behind each shorter length, so a reader
    // that went past the bytes it was given would find a valid record there.
    for (std::size_t length = 0; length < packed.size(); ++length) {
        TMenuCommand read = Untouched;
        std::size_t consumed = 99;
        EXPECT_FALSE(MenuCommand_Deserialize(read, packed.data(), length, consumed)) << length;
        EXPECT_EQ(consumed, 0u);
        EXPECT_EQ(read, Untouched);
    }
}

TEST(MenuCommandRecord, CraftedLengthsBeyondTheBytesAreRefused)
{
    // Fifty units announced in a 16-byte record: the label would need 100
    // bytes where 9 remain.
    TBytes bytes = {0x01, 0x00, 0x00};
    AppendU32(bytes, 50);
    bytes.resize(16, 0);
    TMenuCommand read = Untouched;
    std::size_t consumed = 0;
    EXPECT_FALSE(MenuCommand_Deserialize(read, bytes.data(), bytes.size(), consumed));
    EXPECT_EQ(read, Untouched);

    bytes.assign({0x01, 0x00, 0x00});
    // The largest possible count must be refused as well, which needs far more bytes than the 9
    // present.
    AppendU32(bytes, 0xFFFFFFFFu);
    bytes.resize(16, 0);
    EXPECT_FALSE(MenuCommand_Deserialize(read, bytes.data(), bytes.size(), consumed));
    // A null pointer with a nonzero length is refused.
    EXPECT_FALSE(MenuCommand_Deserialize(read, nullptr, 100, consumed));
}

TEST(MenuCommandRecord, WriterCutsOverLongTextsToWhatTheReaderAccepts)
{
    TMenuCommand longCommand(2, 0, std::u16string(60, u'E'), std::u16string(70, u'Ж'), 1,
                             std::u16string(40000, u'c'));
    const TBytes packed = Pack(longCommand);
    // 16 fixed bytes plus 600 units at the limits gives 1216 bytes, the largest record possible.
    EXPECT_EQ(packed.size(), 16u + 2 * (50 + 50 + 500));

    TMenuCommand read;
    std::size_t consumed = 0;
    ASSERT_TRUE(MenuCommand_Deserialize(read, packed.data(), packed.size(), consumed));
    EXPECT_EQ(consumed, packed.size());
    EXPECT_EQ(read.LabelEn, std::u16string(50, u'E'));
    EXPECT_EQ(read.LabelRu, std::u16string(50, u'Ж'));
    EXPECT_EQ(read.Command, std::u16string(500, u'c'));
}

TEST(MenuCommandRecord, WriterNeverCutsThroughASurrogatePair)
{
    // The 50th unit is the first half of a pair: the whole pair goes.
    const std::u16string label = std::u16string(49, u'a') + u"\U0001F600";
    TMenuCommand read;
    std::size_t consumed = 0;
    const TBytes packed = Pack(TMenuCommand(0, 0, label, u"", 0, u""));
    ASSERT_TRUE(MenuCommand_Deserialize(read, packed.data(), packed.size(), consumed));
    // 49 units remain, one below the limit.
    EXPECT_EQ(read.LabelEn, std::u16string(49, u'a'));
}

TEST(MenuCommandRecord, SequenceStopsAtTheFirstRefusedRecordAndKeepsTheOthers)
{
    const TMenuCommandList commands = {VolumeCommand(), TMenuCommand(), TMenuCommand(5, 1, u"", u"Б", 0, u"x")};
    TBytes bytes;
    AppendMenuCommandRecords(commands, bytes);
    EXPECT_EQ(ReadMenuCommandRecords(bytes.data(), bytes.size()), commands);

    // Up to 15 stray bytes after the last record are ignored.
    TBytes withTail = bytes;
    // 15 bytes are one short of the smallest record, so they cannot form another record.
    withTail.insert(withTail.end(), 15, 0);
    EXPECT_EQ(ReadMenuCommandRecords(withTail.data(), withTail.size()), commands);

    // A second record whose English label is too long ends the reading.
    TBytes refused = Pack(VolumeCommand());
    // Id 0, IsRussian 0 and English count 51, then 102 bytes for the label and 9 for the remaining
    // count, flag and count. The record is long enough that only the 50-unit limit refuses it.
    TBytes bad = {0x00, 0x00, 0x00};
    AppendU32(bad, 51);
    bad.insert(bad.end(), 102 + 9, 0);
    refused.insert(refused.end(), bad.begin(), bad.end());
    // The valid records appended after the bad one are never reached.
    AppendMenuCommandRecords(commands, refused);
    EXPECT_EQ(ReadMenuCommandRecords(refused.data(), refused.size()), TMenuCommandList{VolumeCommand()});

    // A null pointer with zero length yields an empty list.
    EXPECT_TRUE(ReadMenuCommandRecords(nullptr, 0).empty());
}

TEST(MenuCommandRecord, SequencesBeyondSixtyFourKilobytesAreReadWhole)
{
    const TMenuCommand largest(9, 1, std::u16string(50, u'Ы'), std::u16string(50, u'Ф'), 1,
                               std::u16string(500, u'z'));
    // 80 records of 1216 bytes make 97280 bytes, past 65536, so the total read must not be limited
    // to 16 bits.
    const TMenuCommandList commands(80, largest);
    TBytes bytes;
    AppendMenuCommandRecords(commands, bytes);
    ASSERT_EQ(bytes.size(), 80u * 1216u);
    EXPECT_EQ(ReadMenuCommandRecords(bytes.data(), bytes.size()), commands);
}

TEST(MenuCommandRecord, WholeLibraryRoundTrips)
{
    TBytes bytes;
    // Every built-in command, in both languages, must come back unchanged after a write and a
    // read.
    const TMenuCommandList& single = MenuCommandLibrary().SingleCommands;
    AppendMenuCommandRecords(single, bytes);
    EXPECT_EQ(ReadMenuCommandRecords(bytes.data(), bytes.size()), single);
}
