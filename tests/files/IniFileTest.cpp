/*
 * Tests TIniFile, which reads and writes profile files in the Windows style. It covers lookup
 * rules, number parsing, encodings, edits in place, refused texts, failures injected through
 * hooks, and the atomic replacement of the file on disk. Each test gets its own folder, writes raw
 * bytes with Put and checks the exact bytes on disk with Bytes, so spacing and line ends are
 * checked byte for byte. Writes stay in memory until UpdateFile or the destructor flushes them,
 * and the hooks from FailAt let a test fail a chosen read, write or flush. The round-trip table at
 * the end drives one test that loads, saves and reloads damaged and foreign files.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include <sys/resource.h>
#include <sys/stat.h>
#include <time.h>

#include "files/FailingIni.h"
#include "files/IniFile.h"

using namespace NS_KVX;
using KvxTest::FailAt;
using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

// A fresh folder per test with "Config.ini" in it.
class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name keeps each test's folder apart, and the process id keeps separate runs
        // apart.
        folder_ = fs::temp_directory_path() / ("kvx_ini_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        path_ = folder_ / "Config.ini";
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    static void Put(const fs::path& path, std::string_view bytes)
    {
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    static std::string Bytes(const fs::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    std::vector<std::string> FolderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        // Not sorted; the tests only compare it with lists of one entry.
        return names;
    }

    fs::path folder_;
    fs::path path_;
};

// A hand-edited file with everything the reader has to cope with.
constexpr std::string_view HandMadeFile =
    "; kept comment\r\n"
    "[Chat]\r\n"
    "PositionPreset = 3\r\n"
    "positionpreset=4\r\n"
    "; Hidden=1\r\n"
    "Quoted=\"  spaced  \"\r\n"
    "Single='x'\r\n"
    "Unbalanced=\"abc\r\n"
    "Empty=\r\n"
    "NoEquals\r\n"
    "\r\n"
    "[chat]\r\n"
    "Other=1\r\n"
    "[\xD0\xA1onfigFiles] ; Cyrillic first letter\r\n"
    "EnableConsoleFilter=1\r\n"
    "\xD0\x9F\xD1\x83\xD1\x82\xD1\x8C=\xD0\x9C\xD0\xBE\xD0\xB9 \xD0\xBF\xD1\x83\xD1\x82\xD1\x8C\r\n";

TEST_F(IniFileTest, ReadsLikeAWindowsProfile)
{
    Put(path_, HandMadeFile);
    const TIniFile ini(path_);
    struct Case {
        std::u16string_view section, key, expected;
    };
    const Case cases[] = {
        {u"CHAT", u"POSITIONPRESET", u"3"},  // any letter case, first key wins
        {u"Chat", u"Other", u"default"},     // only the first "Chat" section counts
        {u"Chat", u"Quoted", u"  spaced  "}, // one pair of quotes removed, inside kept
        {u"Chat", u"Single", u"x"},
        {u"Chat", u"Unbalanced", u"\"abc"},
        {u"Chat", u"Empty", u""},         // present but empty is not the default
        {u"Chat", u"Hidden", u"default"}, // a comment is not a key
        {u"Chat", u"NoEquals", u"default"},
        {u"Missing", u"PositionPreset", u"default"},
        {u"сonfigfiles", u"EnableConsoleFilter", u"1"},       // Cyrillic letters fold too
        {u"ConfigFiles", u"EnableConsoleFilter", u"default"}, // Latin C is another section
        {u"СonfigFiles", u"ПУТЬ", u"Мой путь"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key.begin(), c.key.end()));
        EXPECT_EQ(ini.ReadString(c.section, c.key, u"default"), c.expected);
    }
    // Lists the keys of the first matching section in file order, skipping the second
    // positionpreset, the comment and NoEquals, and leaving out the later [chat].
    EXPECT_EQ(ini.ReadSection(u"chat"),
              (std::vector<std::u16string>{u"PositionPreset", u"Quoted", u"Single", u"Unbalanced", u"Empty"}));
    EXPECT_TRUE(ini.SectionExists(u"СONFIGFILES"));
    EXPECT_FALSE(ini.SectionExists(u"Missing"));
    EXPECT_TRUE(ini.ValueExists(u"Chat", u"Empty"));
    // Other exists only in the second [chat], which lookups never reach.
    EXPECT_FALSE(ini.ValueExists(u"Chat", u"Other"));
}

TEST_F(IniFileTest, IntegersAndBooleansFollowStrToIntDef)
{
    struct Case {
        const char* text;
        std::int32_t expected; // with the default 77
    };
    // Worked examples: "0xFFFFFFFF" wraps to -1 and "$80000000" gives INT32_MIN, while the decimal
    // "2147483648" is out of range and gives the default. No case that parses yields 77, so 77
    // marks a text that failed.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"-17", -17},
        {"+5", 5},
        {"007", 7},
        {" 9 ", 9},     // values are trimmed
        {"\"12\"", 12}, // and unquoted
        {"0x1F", 31},
        {"0X1f", 31},
        {"$1F", 31},
        {"$ff", 255},
        {"-$10", -16},
        {"-0x10", -16},
        {"0xFFFFFFFF", -1}, // hexadecimal is a 32-bit pattern
        {"$80000000", INT32_MIN},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", 77},
        {"-2147483649", 77},
        {"$100000000", 77},
        {"0x", 77},
        {"$", 77},
        {"-", 77},
        {"", 77},
        {"yes", 77},
        {"true", 77},
        {"1.5", 77},
        {"12abc", 77},
        {"1e3", 77},
        {"0x1G", 77},
        {"x1F", 77},
        {"--1", 77},
        {"1 2", 77},
    };
    // All the texts go in one section as k0, k1 and so on, so each one is read back under its own
    // key.
    std::string file = "[N]\r\n";
    for (std::size_t i = 0; i < std::size(cases); ++i)
        file += "k" + std::to_string(i) + "=" + cases[i].text + "\r\n";
    Put(path_, file);

    const TIniFile ini(path_);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].text);
        const std::string key = "k" + std::to_string(i);
        // The keys are ASCII, so widening each char gives the UTF-16 key.
        const std::u16string key16(key.begin(), key.end());
        EXPECT_EQ(ini.ReadInteger(u"N", key16, 77), cases[i].expected);
        // A boolean is an integer: 0 false, any other number true, the default otherwise.
        const bool number = cases[i].expected != 77;
        // Checking with both defaults proves that a text which fails must return whichever default
        // was given.
        EXPECT_EQ(ini.ReadBool(u"N", key16, true), number ? cases[i].expected != 0 : true);
        EXPECT_EQ(ini.ReadBool(u"N", key16, false), number ? cases[i].expected != 0 : false);
    }
    EXPECT_EQ(ini.ReadInteger(u"N", u"missing", -3), -3);
    EXPECT_TRUE(ini.ReadBool(u"N", u"missing", true));
    EXPECT_FALSE(ini.ReadBool(u"Missing", u"k0", false));
}

TEST_F(IniFileTest, FreshFileIsUtf8WithCrLf)
{
    {
        TIniFile ini(path_);
        // Only UpdateFile writes; constructing the object creates nothing.
        EXPECT_FALSE(fs::exists(path_)) << "creating the object touches no file";
        ini.WriteInteger(u"Installation", u"Game", 3);
        ini.WriteInteger(u"Installation", u"Offset", -175);
        ini.WriteBool(u"СonfigFiles", u"EnableConsoleFilter", true);
        ini.WriteBool(u"СonfigFiles", u"FilterAsyncInputOutputErrors", false);
        ini.WriteString(u"Installation", u"UnpackPath", u"/home/игрок/my hud");
        ini.WriteString(u"Installation", u"Empty", u"");
        ini.UpdateFile();
    }
    // Sections come in the order first written and keys in the order written, with no spaces
    // around "=", booleans as 1 and 0, CRLF line ends and no byte order mark.
    EXPECT_EQ(Bytes(path_), "[Installation]\r\n"
                            "Game=3\r\n"
                            "Offset=-175\r\n"
                            "UnpackPath=/home/\xD0\xB8\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA/my hud\r\n"
                            "Empty=\r\n"
                            "[\xD0\xA1onfigFiles]\r\n"
                            "EnableConsoleFilter=1\r\n"
                            "FilterAsyncInputOutputErrors=0\r\n");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Config.ini"}) << "no temporary file left behind";
}

TEST_F(IniFileTest, TextsComeBackAsWritten)
{
    // These texts have leading or trailing blanks, quotes, separators and a character beyond the
    // basic plane; the trimming and unquoting that reading does must not change any of them.
    const std::u16string texts[] = {
        u"plain", u"",          u" leading",  u"trailing\t",       u"\"quoted\"",      u"'single'",
        u"\"",    u"a = b ; c", u"Кириллица", u"emoji \U0001F600", u"[not a section]",
    };
    {
        TIniFile ini(path_);
        for (std::size_t i = 0; i < std::size(texts); ++i)
            ini.WriteString(u"T", u"k" + std::u16string(1, char16_t(u'a' + i)), texts[i]);
        ini.UpdateFile();
    }
    const TIniFile ini(path_);
    for (std::size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(ini.ReadString(u"T", u"k" + std::u16string(1, char16_t(u'a' + i)), u"default"), texts[i]);
}

TEST_F(IniFileTest, SavingKeepsTheUsersLinesAndAddsInPlace)
{
    Put(path_, HandMadeFile);
    {
        TIniFile ini(path_);
        ini.WriteInteger(u"chat", u"POSITIONPRESET", 3);    // unchanged: the line keeps its spacing
        ini.WriteString(u"Chat", u"Single", u"y");          // changed in place, key as spelt in the file
        ini.WriteBool(u"Chat", u"UseCustomPosition", true); // new key: end of its section, before the blank line
        ini.WriteInteger(u"СONFIGFILES", u"New", 1);
        ini.WriteString(u"Scoreboard", u"Color", u"FF0000FF"); // new section: end of the file
        ini.UpdateFile();
    }
    // Every line the writes did not touch, including comments, the duplicate key and the second
    // [chat], is kept byte for byte.
    const std::string expected =
        "; kept comment\r\n"
        "[Chat]\r\n"
        "PositionPreset = 3\r\n"
        "positionpreset=4\r\n"
        "; Hidden=1\r\n"
        "Quoted=\"  spaced  \"\r\n"
        "Single=y\r\n"
        "Unbalanced=\"abc\r\n"
        "Empty=\r\n"
        "NoEquals\r\n"
        "UseCustomPosition=1\r\n"
        "\r\n"
        "[chat]\r\n"
        "Other=1\r\n"
        "[\xD0\xA1onfigFiles] ; Cyrillic first letter\r\n"
        "EnableConsoleFilter=1\r\n"
        "\xD0\x9F\xD1\x83\xD1\x82\xD1\x8C=\xD0\x9C\xD0\xBE\xD0\xB9 \xD0\xBF\xD1\x83\xD1\x82\xD1\x8C\r\n"
        "New=1\r\n"
        "[Scoreboard]\r\n"
        "Color=FF0000FF\r\n";
    EXPECT_EQ(Bytes(path_), expected);

    // The same save again leaves the file byte for byte as it was.
    {
        TIniFile ini(path_);
        ini.WriteString(u"Chat", u"Single", u"y");
        ini.WriteBool(u"Chat", u"UseCustomPosition", true);
        // The section name is spelt here in a different case from the first save, yet it must
        // still match the existing section.
        ini.WriteInteger(u"СonfigFiles", u"New", 1);
        ini.WriteString(u"Scoreboard", u"Color", u"FF0000FF");
        ini.UpdateFile();
    }
    EXPECT_EQ(Bytes(path_), expected);
}

TEST_F(IniFileTest, UnchangedFileIsNotRewritten)
{
    Put(path_, HandMadeFile);
    TIniFile ini(path_);
    ini.WriteInteger(u"Chat", u"PositionPreset", 3);
    ini.WriteString(u"Chat", u"Quoted", u"  spaced  ");
    // The file is deleted before the flush; every write equalled the loaded value, so the file
    // staying absent shows that nothing was rewritten.
    fs::remove(path_);
    ini.UpdateFile();
    EXPECT_FALSE(fs::exists(path_));
}

TEST_F(IniFileTest, ReadsBomAndUtf16AndWritesPlainUtf8)
{
    struct Case {
        const char* name;
        std::string bytes;
    };
    // "[СonfigFiles]\nKey=Мир\n" with LF line ends.
    const std::u16string text = u"[СonfigFiles]\nKey=Мир\n";
    std::string utf16 = "\xFF\xFE";
    for (const char16_t c : text) {
        // Builds UTF-16LE by hand: after the FF FE mark, each unit goes out low byte first.
        utf16 += char(c & 0xFF);
        utf16 += char(c >> 8);
    }
    const Case cases[] = {
        {"UTF-8", "[\xD0\xA1onfigFiles]\nKey=\xD0\x9C\xD0\xB8\xD1\x80\n"},
        {"UTF-8 with BOM", "\xEF\xBB\xBF[\xD0\xA1onfigFiles]\nKey=\xD0\x9C\xD0\xB8\xD1\x80\n"},
        {"UTF-16LE with BOM", utf16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put(path_, c.bytes);
        {
            TIniFile ini(path_);
            EXPECT_EQ(ini.ReadString(u"СonfigFiles", u"Key", u""), u"Мир");
            ini.WriteBool(u"СonfigFiles", u"Added", false);
            ini.UpdateFile();
        }
        // Every input encoding is saved as plain UTF-8 with CRLF and no mark, even though the
        // input used LF.
        EXPECT_EQ(Bytes(path_), "[\xD0\xA1onfigFiles]\r\nKey=\xD0\x9C\xD0\xB8\xD1\x80\r\nAdded=0\r\n");
    }
}

TEST_F(IniFileTest, BytesThatAreNotUtf8SurviveASave)
{
    // A comment in Windows-1251 and a stray byte in an unknown value.
    const std::string foreign = "; \xCF\xF0\xE8\xE2\xE5\xF2\r\n[Other]\r\nName=ab\xFF"
                                "c\r\n";
    Put(path_, foreign);
    {
        TIniFile ini(path_);
        ini.WriteInteger(u"Chat", u"PositionPreset", 1);
        ini.UpdateFile();
    }
    // Bytes that are not UTF-8 survive unchanged in the lines the save does not touch, and the new
    // section is added at the end.
    EXPECT_EQ(Bytes(path_), foreign + "[Chat]\r\nPositionPreset=1\r\n");
}

// A hand-damaged file never holds a value that the next save would refuse to write back.
TEST_F(IniFileTest, LoneCarriageReturnsEndLinesAndNulsAreDropped)
{
    // The s suffix keeps the NUL in the string, and the lone CR after "Ar" ends that line, so name
    // reads "Ar".
    Put(path_, "[S]\r\nname=Ar\rial\r\nnul=a\0b\r\n"s);
    TIniFile ini(path_);
    EXPECT_EQ(ini.ReadString(u"S", u"name", u"-"), u"Ar");
    EXPECT_EQ(ini.ReadString(u"S", u"nul", u"-"), u"ab");
    // Writing each value back must not throw, so nothing that was read carries a character the
    // writer refuses.
    for (const std::u16string& key : ini.ReadSection(u"S"))
        EXPECT_NO_THROW(ini.WriteString(u"S", key, ini.ReadString(u"S", key, u""))) << std::string(key.begin(), key.end());
    EXPECT_NO_THROW(ini.UpdateFile());
}

TEST_F(IniFileTest, RefusesTextsThatWouldNotReadBack)
{
    Put(path_, "[S]\r\nk=old\r\n");
    TIniFile ini(path_);
    struct Case {
        std::u16string_view section, key, value;
    };
    // The refused texts are values with line breaks or a NUL, and section names that are empty,
    // contain a bracket or a line break, or start with a space. Key names that are empty, contain
    // "=", or start with a space, ";" or "[" are refused too.
    const Case cases[] = {
        {u"S", u"k", u"new\r\nInjected=1"},
        {u"S", u"k", u"line\nbreak"},
        {u"S", u"k", u"car\rriage"},
        {u"S", u"k", std::u16string_view(u"n\0ul", 4)},
        {u"", u"k", u"v"},
        {u"a]b", u"k", u"v"},
        {u"S\n[X]", u"k", u"v"},
        {u" S", u"k", u"v"},
        {u"S", u"", u"v"},
        {u"S", u"a=b", u"v"},
        {u"S", u" k", u"v"},
        {u"S", u";k", u"v"},
        {u"S", u"[k", u"v"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value.begin(), c.value.end()));
        EXPECT_THROW(ini.WriteString(c.section, c.key, c.value), EIniFileException);
    }
    // After all the refusals the flush leaves the file as it was, so a refused write stores
    // nothing.
    ini.UpdateFile();
    EXPECT_EQ(Bytes(path_), "[S]\r\nk=old\r\n");
}

TEST_F(IniFileTest, DeleteKeyAndEraseSection)
{
    Put(path_, "[A]\r\nx=1\r\ny=2\r\nX=3\r\n[B]\r\n; about B\r\nz=1\r\n[a]\r\nx=9\r\n[C]\r\nw=1\r\n");
    {
        TIniFile ini(path_);
        // Case is folded, so both x and X go from the first [A], but the later [a] keeps x=9;
        // EraseSection also takes [B]'s comment line.
        ini.DeleteKey(u"a", u"x");
        EXPECT_FALSE(ini.ValueExists(u"A", u"x"));
        ini.EraseSection(u"b");
        EXPECT_FALSE(ini.SectionExists(u"B"));
        ini.UpdateFile();
    }
    EXPECT_EQ(Bytes(path_), "[A]\r\ny=2\r\n[a]\r\nx=9\r\n[C]\r\nw=1\r\n");
    {
        TIniFile ini(path_);
        ini.EraseSection(u"A"); // every section of the name goes
        EXPECT_FALSE(ini.SectionExists(u"a"));
        ini.UpdateFile();
    }
    EXPECT_EQ(Bytes(path_), "[C]\r\nw=1\r\n");
}

// Reads go through an index of the file; every change must keep it right.
TEST_F(IniFileTest, ReadsFollowEveryChange)
{
    Put(path_, "[A]\r\nx=1\r\nX=2\r\n\r\n[B]\r\nz=1\r\n[a]\r\nx=9\r\n");
    TIniFile ini(path_);
    EXPECT_EQ(ini.ReadString(u"a", u"x", u"-"), u"1");
    ini.WriteString(u"A", u"new", u"n");
    ini.WriteString(u"A", u"X", u"3");
    EXPECT_EQ(ini.ReadString(u"A", u"new", u"-"), u"n");
    EXPECT_EQ(ini.ReadString(u"A", u"x", u"-"), u"3");
    ini.DeleteKey(u"A", u"x");
    // The delete took both x=1 (set to 3 just before) and X=2 from the first [A]; lookups stop at
    // that first section.
    EXPECT_EQ(ini.ReadString(u"A", u"x", u"-"), u"-") << "the second \"a\" section stays hidden";
    EXPECT_EQ(ini.ReadString(u"A", u"new", u"-"), u"n");
    ini.EraseSection(u"b");
    EXPECT_FALSE(ini.SectionExists(u"B"));
    EXPECT_EQ(ini.ReadString(u"A", u"new", u"-"), u"n");
    ini.WriteString(u"B", u"z", u"2");
    ini.WriteString(u"C", u"w", u"1");
    EXPECT_EQ(ini.ReadString(u"b", u"Z", u"-"), u"2");
    EXPECT_EQ(ini.ReadString(u"c", u"W", u"-"), u"1");
    // [B] was erased, so writing to it again adds a fresh [B] at the end after [a]; new sits
    // before the blank line of [A].
    EXPECT_EQ(ini.FileBytes(), "[A]\r\nnew=n\r\n\r\n[a]\r\nx=9\r\n[B]\r\nz=2\r\n[C]\r\nw=1\r\n");
}

// The processor time of this thread, which other work on the machine does not stretch.
static std::chrono::nanoseconds ThreadTime()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Joins the seconds and the nanoseconds into one duration.
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// A section test or key lookup never walks the whole file again: a file four
// times as large costs about four times as much, where a reader that walks
// the file at each line costs sixteen.
TEST_F(IniFileTest, ReadingALargeFileIsLinear)
{
    const auto costOf = [this](std::size_t bytes) {
        std::string text = "[Big]\r\n";
        std::size_t bigKeys = 0;
        // The first half of the file is one [Big] section of numbered keys, and the rest is many
        // two-line sections; bigKeys counts the keys so ReadSection can be checked.
        for (; text.size() < bytes / 2; ++bigKeys)
            text += "Key" + std::to_string(bigKeys) + "=255 255 255 255\r\n";
        for (int n = 0; text.size() < bytes; ++n)
            text += "[Section" + std::to_string(n) + "]\r\nKey=1\r\n";
        Put(path_, text);
        std::chrono::nanoseconds least = std::chrono::hours(1);
        // Taking the least of three runs drops the runs that other load on the machine slowed
        // down.
        for (int run = 0; run < 3; ++run) {
            const auto start = ThreadTime();
            const TIniFile ini(path_);
            EXPECT_TRUE(ini.SectionExists(u"big"));
            EXPECT_EQ(ini.ReadSection(u"Big").size(), bigKeys);
            // A thousand lookups of a key in a later section and of an absent key in the big
            // section; a reader that walked the file at each lookup would make these cost far more
            // as the file grows.
            for (int n = 0; n < 1000; ++n) {
                EXPECT_EQ(ini.ReadInteger(u"Section10", u"key", 0), 1);
                EXPECT_FALSE(ini.ValueExists(u"Big", u"Missing"));
            }
            least = std::min(least, ThreadTime() - start);
        }
        return least;
    };
    // Eight times the bytes: linear costs about 8 times as much, quadratic
    // 64. The bound sits far from both, as a processor shared with other
    // tests slows one run more than another.
    const auto small = costOf(1024 * 1024);
    const auto large = costOf(8 * 1024 * 1024);
    // If the 1 MiB file costs 10 ms, the 8 MiB one must stay under 240 ms.
    EXPECT_LT(large, 24 * small) << "1 MiB: " << small.count() << " ns, 8 MiB: " << large.count() << " ns";
}

TEST_F(IniFileTest, EmptySectionDoesNotExist)
{
    Put(path_, "[Empty]\r\n; nothing\r\n[Full]\r\nk=\r\n");
    const TIniFile ini(path_);
    // A section holding only a comment counts as absent, while a single key with an empty value
    // makes it exist.
    EXPECT_FALSE(ini.SectionExists(u"Empty"));
    EXPECT_TRUE(ini.SectionExists(u"full"));
}

TEST_F(IniFileTest, ReadingNeverCreatesTheFile)
{
    {
        TIniFile ini(path_);
        EXPECT_EQ(ini.ReadInteger(u"Chat", u"PositionPreset", 2), 2);
        ini.UpdateFile();
    }
    EXPECT_FALSE(fs::exists(path_));
}

TEST_F(IniFileTest, DestructionWritesPendingChanges)
{
    {
        TIniFile ini(path_);
        // No UpdateFile is called; the write reaches the disk when the object is destroyed.
        ini.WriteInteger(u"S", u"k", 5);
    }
    EXPECT_EQ(Bytes(path_), "[S]\r\nk=5\r\n");
}

TEST_F(IniFileTest, UnreachableFolderThrowsOnFlush)
{
    // The folder is a regular file, so nothing can be created in it (even as root).
    const fs::path blocker = folder_ / "blocker";
    Put(blocker, "not a folder");
    TIniFile ini(blocker / "Config.ini");
    // FileName returns the path as given, even though that path can never exist.
    EXPECT_EQ(ini.FileName(), blocker / "Config.ini");
    EXPECT_EQ(ini.ReadString(u"S", u"k", u"none"), u"none");
    ini.WriteInteger(u"S", u"k", 1);
    EXPECT_THROW(ini.UpdateFile(), EIniFileException);
    // The failed flush leaves the blocking file as it was.
    EXPECT_EQ(Bytes(blocker), "not a folder");
}

TEST_F(IniFileTest, UnreadableFileRefusesToOpen)
{
    fs::create_directory(path_);
    // A directory at the file's path makes the constructor itself throw.
    EXPECT_THROW(TIniFile{path_}, EIniFileException);
}

TEST_F(IniFileTest, FullDiskLeavesTheOldFileWhole)
{
    const std::string old = "[S]\r\nk=old\r\n; the user's note\r\n";
    Put(path_, old);
    TIniFile ini(path_);
    // The old value "old" has 3 characters, so once the save succeeds the file is old.size() +
    // 200000 - 3 bytes long.
    ini.WriteString(u"S", u"k", std::u16string(200000, u'x'));

    // A file size limit makes the write fail part way, as a full disk would.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, going past the limit makes the write fail with an error and does not
    // kill the process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // 64 KiB is well below the 200000-byte value, so the write stops part way through.
    limited.rlim_cur = 65536;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    bool threw = false;
    try {
        ini.UpdateFile();
    } catch (const EIniFileException&) {
        threw = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_TRUE(threw);
    EXPECT_EQ(Bytes(path_), old);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Config.ini"}) << "the partial file is removed";
    ini.UpdateFile(); // once there is room, the pending changes go out
    EXPECT_EQ(Bytes(path_).size(), old.size() + 200000 - 3);
}

TEST_F(IniFileTest, ReplaceKeepsPermissionsAndLinks)
{
    const fs::path real = folder_ / "real.ini";
    Put(real, "[S]\r\nk=1\r\n");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The link target is relative, so it resolves from the link's own folder.
    fs::create_symlink("real.ini", path_);
    {
        TIniFile ini(path_);
        ini.WriteInteger(u"S", u"k", 2);
        ini.UpdateFile();
    }
    EXPECT_TRUE(fs::is_symlink(path_));
    EXPECT_EQ(Bytes(real), "[S]\r\nk=2\r\n");
    // The save went through the link and kept the real file's mode: owner read and write, group
    // read, nothing else.
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(IniFileTest, HooksFailTheChosenAccess)
{
    Put(path_, "[Chat]\r\nPositionPreset=3\r\nUseCustomPosition=1\r\n");
    {
        // The hook fails reads of PositionPreset only; ReadInteger and ReadString both pass
        // through it, and another key reads normally.
        const TIniFile ini(path_, FailAt(TIniAccess::Read, u"PositionPreset"));
        EXPECT_THROW(ini.ReadInteger(u"Chat", u"PositionPreset", 0), EIniFileException);
        EXPECT_THROW(ini.ReadString(u"Chat", u"PositionPreset", u""), EIniFileException);
        EXPECT_TRUE(ini.ReadBool(u"Chat", u"UseCustomPosition", false));
    }
    EXPECT_EQ(TIniFile(path_).ReadInteger(u"Chat", u"PositionPreset", 0), 3) << "hooks belong to their file";

    {
        TIniFile ini(path_, FailAt(TIniAccess::Write, u"UseCustomPosition"));
        EXPECT_THROW(ini.WriteBool(u"Chat", u"UseCustomPosition", false), EIniFileException);
        ini.WriteInteger(u"Chat", u"PositionPreset", 4);
        // The failed write of false leaves the stored 1 in place.
        EXPECT_TRUE(ini.ReadBool(u"Chat", u"UseCustomPosition", false)) << "a failed write stores nothing";
        ini.UpdateFile();
    }
    EXPECT_EQ(Bytes(path_), "[Chat]\r\nPositionPreset=4\r\nUseCustomPosition=1\r\n");

    int flushes = 0;
    const TIniHooks firstFlushFails{[&flushes](TIniAccess access, std::u16string_view, std::u16string_view) {
        // Counts the flushes, so only the first one throws and the second writes the pending
        // change.
        if (access == TIniAccess::Flush && ++flushes == 1)
            throw EIniFileException("injected");
    }};
    TIniFile ini(path_, firstFlushFails);
    ini.WriteInteger(u"Chat", u"PositionPreset", 5);
    EXPECT_THROW(ini.UpdateFile(), EIniFileException);
    EXPECT_EQ(Bytes(path_), "[Chat]\r\nPositionPreset=4\r\nUseCustomPosition=1\r\n");
    ini.UpdateFile();
    EXPECT_EQ(Bytes(path_), "[Chat]\r\nPositionPreset=5\r\nUseCustomPosition=1\r\n")
        << "a failed flush keeps the changes for the next";
}

TEST_F(IniFileTest, FailingFlushHookAlsoStopsTheFlushOnDestruction)
{
    {
        TIniFile ini(path_, FailAt(TIniAccess::Flush));
        ini.WriteInteger(u"S", u"k", 1);
    }
    // No file appears, and the block ends normally, so the flush failure does not escape the
    // destructor.
    EXPECT_FALSE(fs::exists(path_));
}

} // namespace

namespace {

// A file as a user's damaged or foreign file may hold it, the key the user
// changes in it and what that key must read in every step.
struct TRoundTripCase {
    // Shown by SCOPED_TRACE, so a failure names its case.
    const char* name;
    std::string bytes;
    std::u16string section;
    std::u16string key;
    std::u16string value; // as read from the file; empty when the key is not there
};

// Used so a case can put a second mark or lone surrogates into the UTF-16 text.
std::string Utf16Le(std::u16string_view text)
{
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes += char(unit & 0xFF);
        bytes += char(unit >> 8);
    }
    return bytes;
}

// The value column is what the key reads as. A lone high surrogate in UTF-16 reads as U+FFFD, and
// each byte that is not UTF-8 reads as one unit of DC00 plus the byte, so 0xCF reads as U+DCCF.
const TRoundTripCase RoundTripCases[] = {
    {"two UTF-8 marks", "\xEF\xBB\xBF\xEF\xBB\xBF[Chat]\r\nPositionPreset=3\r\n", u"Chat", u"PositionPreset", u"3"},
    {"UTF-8 mark then UTF-16 mark", "\xEF\xBB\xBF\xFF\xFE[Chat]\r\nPositionPreset=3\r\n", u"Chat", u"PositionPreset",
     u"3"},
    {"NULs before a UTF-16 mark", "\0\0\xFF\xFE[Chat]\r\nPositionPreset=3\r\n"s, u"Chat", u"PositionPreset", u"3"},
    {"UTF-16 text after a UTF-8 mark", "\xEF\xBB\xBF" + Utf16Le(u"[Chat]\r\nPositionPreset=3\r\n"), u"Chat",
     u"PositionPreset", u"3"},
    {"invalid bytes around a NUL", "[S]\r\nk\xD2\0\x90=v\r\n"s, u"S", u"k\u0490", u"v"},
    {"a NUL inside a value", "[S]\r\nk=a\0b\r\n"s, u"S", u"k", u"ab"},
    {"a lone surrogate in UTF-16", Utf16Le(u"[S]\r\nk=a\xD800z\r\nm=\xDCFF\xDCFE\r\n"), u"S", u"k", u"a\uFFFDz"},
    {"UTF-16 with a second mark", Utf16Le(u"\uFEFF[S]\r\nk=v\r\n"), u"S", u"k", u"v"},
    {"Windows-1251 bytes", "[S]\r\nk=\xCF\xF0\xE8\r\n", u"S", u"k", u"\xDCCF\xDCF0\xDCE8"},
};

} // namespace

// Load, save, load gives the settings of the first load, a change survives the
// next start, and a second save writes the bytes of the first.
TEST_F(IniFileTest, EveryFileReadsBackAfterASave)
{
    for (const TRoundTripCase& c : RoundTripCases) {
        SCOPED_TRACE(c.name);
        Put(path_, c.bytes);
        {
            TIniFile ini(path_);
            EXPECT_EQ(ini.ReadString(c.section, c.key, u""), c.value);
            // A key added in another section forces a real save of the whole file.
            ini.WriteString(u"Added", u"k", u"1");
            ini.UpdateFile();
        }
        const std::string firstSave = Bytes(path_);
        {
            TIniFile ini(path_);
            EXPECT_EQ(ini.ReadString(c.section, c.key, u""), c.value);
            // Writing back the exact value that was read must leave the bytes of the first save
            // unchanged.
            ini.WriteString(c.section, c.key, c.value);
            ini.UpdateFile();
        }
        EXPECT_EQ(Bytes(path_), firstSave) << "a second save changes nothing";
        {
            TIniFile ini(path_);
            ini.WriteString(c.section, c.key, u"changed");
            ini.UpdateFile();
        }
        EXPECT_EQ(TIniFile(path_).ReadString(c.section, c.key, u""), u"changed") << "the change is not undone";
        // Compared with a file object given the original bytes, so the saves neither lose nor
        // invent a key in that section.
        EXPECT_EQ(TIniFile(path_).ReadSection(c.section).size(), TIniFile(path_, c.bytes).ReadSection(c.section).size());
    }
}

TEST_F(IniFileTest, RefusesLoneSurrogatesAndBytesThatWouldJoin)
{
    TIniFile ini(path_);
    // Refused: a lone high surrogate, a low surrogate outside the escaped-byte range, and two
    // escaped bytes that together form a valid UTF-8 pair and so would read back as one character.
    const std::u16string_view refused[] = {u"a\xD800", u"\xDFFFz", u"\xDCC3\xDCA9"};
    for (const std::u16string_view value : refused)
        EXPECT_THROW(ini.WriteString(u"S", u"k", value), EIniFileException);
    // Bytes that stay invalid read back as themselves, and so may be written.
    ini.WriteString(u"S", u"k", u"\xDCFF\xDCC3");
    ini.UpdateFile();
    EXPECT_EQ(TIniFile(path_).ReadString(u"S", u"k", u""), u"\xDCFF\xDCC3");
}

TEST_F(IniFileTest, AFlushWithNothingToWriteStillClearsWhatKilledWritesLeft)
{
    Put(path_, "[S]\r\nk=1\r\n");
    // A leftover that follows the temporary name pattern; k is already 1, so the flush has nothing
    // to write, yet the leftover must still go.
    Put(folder_ / "Config.ini.kvx-new-4242-0", "[S]\r\nk=");
    TIniFile ini(path_);
    ini.WriteInteger(u"S", u"k", 1);
    ini.UpdateFile();
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Config.ini"});
}
