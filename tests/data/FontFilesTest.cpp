// Checks the faces the build made for FontResources.kelmsdata and Fonts.kelmsdata:
// each pack lists its faces in the entry order the program and the installer
// rely on, every file is a TrueType font whose family is exactly the name it is
// asked for by, and every character of its glyph lists has an outline.
// The fonts are read with a small reader of the 'name', 'cmap', 'head', 'loca'
// and 'glyf' tables, so the check needs no font library.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Faces files and glyph lists are read from the source tree, while built fonts and manifests come
// from "gen/fonts" beside the build's data folder, with one subfolder per pack.
const fs::path FacesDir = fs::path(KVX_SOURCE_DIR) / "data" / "fonts";
const fs::path FontsDir = fs::path(KVX_DATA_DIR) / ".." / "gen" / "fonts";

// One usable line of a faces file holds the file, family and style from the first three fields and
// the comma-separated glyph list names from the fifth; the fourth field is never read.
struct TFaceLine
{
    std::string File;
    std::string Family;
    std::string Style;
    std::vector<std::string> Required;
};

// Cuts the line at its first '#' and splits the rest on whitespace, so "a.ttf Fam Regular x l1,l2
// # note" gives five fields, and a blank or comment-only line gives none.
std::vector<std::string> SplitFields(std::string line)
{
    line = line.substr(0, line.find('#'));
    std::istringstream stream(line);
    return {std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>()};
}

// Splits on commas without trimming: "l1,l2" gives {"l1","l2"}, and "l1,,l2" keeps an empty name
// between them, whose list file then reads as empty.
std::vector<std::string> SplitList(const std::string& text)
{
    std::vector<std::string> items;
    std::istringstream stream(text);
    for (std::string item; std::getline(stream, item, ',');)
        items.push_back(item);
    return items;
}

// Lines with fewer than five fields are dropped, so comments and blanks never become faces. A
// missing file gives an empty list, which the callers assert against.
std::vector<TFaceLine> ReadFaces(const std::string& facesFile)
{
    std::ifstream in(FacesDir / facesFile);
    std::vector<TFaceLine> faces;
    for (std::string line; std::getline(in, line);)
    {
        const auto fields = SplitFields(line);
        if (fields.size() >= 5)
            faces.push_back({fields[0], fields[1], fields[2], SplitList(fields[4])});
    }
    return faces;
}

// Keeps each non-empty line not starting with '#' exactly as written, trailing spaces included, so
// the comparison with the faces file is byte for byte.
std::vector<std::string> ReadManifest(const std::string& pack)
{
    std::ifstream in(FontsDir / (pack + ".manifest"));
    std::vector<std::string> files;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            files.push_back(line);
    return files;
}

// The first field of each line is read as hexadecimal, so "0041 A" gives 0x41. A first field that
// is not hex makes stoul throw, and GoogleTest reports that as a test error.
std::vector<char32_t> ReadGlyphList(const std::string& name)
{
    std::ifstream in(FacesDir / "glyphs" / (name + ".txt"));
    std::vector<char32_t> codes;
    for (std::string line; std::getline(in, line);)
    {
        const auto fields = SplitFields(line);
        if (!fields.empty())
            codes.push_back(static_cast<char32_t>(std::stoul(fields[0], nullptr, 16)));
    }
    return codes;
}

// A file that cannot be opened gives no bytes, so the reader finds no tables and the first outline
// assertion fails.
std::vector<std::uint8_t> ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads what the checks need from a TrueType file; every read is bounds-checked
// and a read past the end gives 0, so a damaged file fails the checks instead
// of crashing them.
class TTrueTypeFile
{
public:
    explicit TTrueTypeFile(std::vector<std::uint8_t> bytes) : Bytes(std::move(bytes)) {}

    // The 0x00010000 version marks TrueType outlines. The glyf, loca and head tables are the ones
    // HasOutline reads.
    bool HasTrueTypeOutlines() const
    {
        return U32(0) == 0x00010000u && Table("glyf") != 0 && Table("loca") != 0 && Table("head") != 0;
    }

    // The English Windows name record with this id, if there is one.
    std::optional<std::u16string> Name(std::uint16_t nameId) const
    {
        // The name table header holds the record count at +2 and the string storage offset at +4.
        // Records follow from +6, twelve bytes each.
        const std::size_t name = Table("name");
        if (name == 0)
            return std::nullopt;
        const std::size_t count = U16(name + 2);
        const std::size_t strings = name + U16(name + 4);
        for (std::size_t i = 0; i < count; ++i)
        {
            const std::size_t record = name + 6 + i * 12;
            // The record must match platform 3, encoding 1, language 0x409 and the asked name id.
            // The first record that matches is returned.
            if (U16(record) == 3 && U16(record + 2) == 1 && U16(record + 4) == 0x409 && U16(record + 6) == nameId)
            {
                const std::size_t length = U16(record + 8);
                const std::size_t start = strings + U16(record + 10);
                std::u16string text;
                // Strings are big-endian UTF-16. Stepping two bytes while k + 1 < length drops an
                // odd trailing byte, so a length of 7 reads three units.
                for (std::size_t k = 0; k + 1 < length; k += 2)
                    text.push_back(static_cast<char16_t>(U16(start + k)));
                return text;
            }
        }
        return std::nullopt;
    }

    // The glyph a character maps to through the Unicode character map, 0 for none.
    std::uint32_t GlyphIndex(char32_t code) const
    {
        const std::size_t cmap = Table("cmap");
        if (cmap == 0)
            return 0;
        // Encoding records follow the four-byte cmap header, eight bytes each: platform, encoding,
        // and the subtable's offset from the cmap start.
        const std::size_t count = U16(cmap + 2);
        std::size_t format4 = 0;
        std::size_t format12 = 0;
        for (std::size_t i = 0; i < count; ++i)
        {
            const std::size_t record = cmap + 4 + i * 8;
            const std::uint16_t platform = U16(record);
            const std::uint16_t encoding = U16(record + 2);
            const std::size_t subtable = cmap + U32(record + 4);
            // Platform 0, or Windows with encoding 1 or 10, counts as Unicode. When several
            // subtables of one format qualify, the last one listed is kept.
            const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
            if (unicode && U16(subtable) == 12)
                format12 = subtable;
            else if (unicode && U16(subtable) == 4)
                format4 = subtable;
        }
        // Format 12 covers all planes, so it is preferred. Format 4 holds only codes up to 0xFFFF,
        // so a higher code in a font with only format 4 gives 0.
        if (format12 != 0)
            return LookUpFormat12(format12, code);
        if (format4 != 0 && code <= 0xFFFF)
            return LookUpFormat4(format4, static_cast<std::uint16_t>(code));
        return 0;
    }

    bool HasOutline(std::uint32_t glyph) const
    {
        const std::size_t head = Table("head");
        const std::size_t loca = Table("loca");
        // The head table's index-to-loc format sits at offset 50. Nonzero means 32-bit offsets;
        // zero means 16-bit offsets stored halved, hence the doubling.
        const bool longOffsets = U16(head + 50) != 0;
        const auto offset = [&](std::uint32_t index) -> std::uint32_t {
            return longOffsets ? U32(loca + index * 4) : 2u * U16(loca + index * 2);
        };
        // A glyph's outline runs from its loca offset to the next one, so equal offsets mean an
        // empty glyph. Glyph 0 also counts as having no outline, so an unmapped character fails
        // here as well.
        return glyph != 0 && offset(glyph + 1) > offset(glyph);
    }

private:
    std::uint16_t U16(std::size_t at) const
    {
        // Reads big-endian. A read that would pass the end gives 0.
        return at + 2 <= Bytes.size() ? static_cast<std::uint16_t>(Bytes[at] << 8 | Bytes[at + 1]) : 0;
    }

    std::uint32_t U32(std::size_t at) const
    {
        // Checks its own four-byte bound before the two U16 reads, so a partial value at the very
        // end also gives 0.
        return at + 4 <= Bytes.size() ? static_cast<std::uint32_t>(U16(at)) << 16 | U16(at + 2) : 0;
    }

    std::size_t Table(const char* tag) const
    {
        // The table count sits at offset 4, and records start at 12, sixteen bytes each: tag,
        // checksum, offset, length. The returned offset doubles as "absent" when 0, since the
        // header occupies offset 0.
        const std::size_t count = U16(4);
        for (std::size_t i = 0; i < count; ++i)
        {
            const std::size_t record = 12 + i * 16;
            // A record is compared only when all sixteen of its bytes lie within the file, and all
            // four tag bytes must match.
            if (record + 16 <= Bytes.size() && std::equal(tag, tag + 4, Bytes.begin() + record))
                return U32(record + 8);
        }
        return 0;
    }

    std::uint32_t LookUpFormat4(std::size_t table, std::uint16_t code) const
    {
        // The segment count is stored doubled at +6. End codes start at +14; start codes follow
        // after a two-byte pad, then deltas and range offsets in parallel arrays of the same
        // length.
        const std::size_t segments = U16(table + 6) / 2;
        const std::size_t ends = table + 14;
        const std::size_t starts = ends + segments * 2 + 2;
        const std::size_t deltas = starts + segments * 2;
        const std::size_t rangeOffsets = deltas + segments * 2;
        for (std::size_t i = 0; i < segments; ++i)
        {
            // Segments are sorted by end code, so the first segment ending at or after the code is
            // the only one that can hold it. If that segment starts past the code, the code is
            // unmapped.
            if (U16(ends + i * 2) < code)
                continue;
            const std::uint16_t start = U16(starts + i * 2);
            if (start > code)
                return 0;
            const std::uint16_t delta = U16(deltas + i * 2);
            const std::uint16_t rangeOffset = U16(rangeOffsets + i * 2);
            if (rangeOffset == 0)
                return static_cast<std::uint16_t>(code + delta);
            // The range offset counts bytes from its own array entry. The glyph id is read that
            // far past the entry, plus two bytes per code after the segment start. A 0 read there
            // stays 0 and gets no delta.
            const std::uint16_t glyph = U16(rangeOffsets + i * 2 + rangeOffset + (code - start) * 2u);
            return glyph == 0 ? 0 : static_cast<std::uint16_t>(glyph + delta);
        }
        return 0;
    }

    std::uint32_t LookUpFormat12(std::size_t table, char32_t code) const
    {
        // The group count sits at +12, and groups start at +16, twelve bytes each: first code,
        // last code, first glyph. A group 0x20 to 0x7E starting at glyph 3 maps 0x41 to 3 + 0x21 =
        // 36.
        const std::size_t groups = U32(table + 12);
        for (std::size_t i = 0; i < groups; ++i)
        {
            const std::size_t group = table + 16 + i * 12;
            const std::uint32_t first = U32(group);
            if (code >= first && code <= U32(group + 4))
                return U32(group + 8) + (code - first);
        }
        return 0;
    }

    std::vector<std::uint8_t> Bytes;
};

// Turns each byte into one UTF-16 unit, which matches a font's name record only for ASCII names.
std::u16string Widen(const std::string& ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

// The numbers fonts and menu fonts in value order; their faces carry these
// identifiers behind the prefixes of the program and of the game.
constexpr std::array<const char*, 24> NumbersFonts = {
    "Hl2Original", "Hl2OriginalBold", "AndroidInsomnia", "BloodyCre", "BudmoJigglish", "Circuit",
    "CyberwayRiders", "Digital", "Edo", "Eurocorp", "Frak", "Freshman", "JD", "KairosSansW1G",
    "LedDisplaySt", "LikeDoomEternal", "MotorBlock", "Punk", "Reflected", "Squartiqa4FLight",
    "Stoneyard", "TexasTroupe", "Topers", "Topersify"};
constexpr std::array<const char*, 5> MenuFonts = {"BlenderProHeavy", "BloggerSansBold", "Furore",
                                                  "KairosSansW1G", "Simpler"};
// Only the first five ammo faces belong to the resource pack; all eight are game faces.
constexpr std::array<const char*, 8> AmmoFonts = {
    "AmmoIcons1", "AmmoIcons1_Mirrored", "AmmoIcons2", "AmmoIcons3", "AmmoIcons_BorealAlyph",
    "AmmoIcons_RezedIdo", "AmmoIcons_Energy", "AmmoIcons_DavizovIriro"};

// Passes each char to tolower as an unsigned char, because a negative value other than EOF is
// undefined for it.
std::string Lower(std::string text)
{
    for (char& ch : text)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

// Follows the resource pack's entry order: five ammo faces, five HUD icon names, three menu fonts,
// the menu icons, the other two menu fonts, one interface face, then the 24 numbers fonts. That is
// 5+5+3+1+2+1+24 = 41 names.
std::vector<std::string> ExpectedResourceNames()
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < 5; ++i)
        names.push_back(std::string("KVX_HUD_R_") + AmmoFonts[i]);
    for (const char* name : {"KVX_HUD_R_Crosshairs", "KVX_HUD_R_EP2", "KVX_HUD_R_MainIcons",
                             "KVX_HUD_R_FaceIcons", "KVX_HUD_R_WeaponIcons"})
        names.push_back(name);
    for (const char* menu : {MenuFonts[0], MenuFonts[1], MenuFonts[2]})
        names.push_back(std::string("KVX_Menu_R_") + menu);
    names.push_back("KVX_Menu_R_Icons");
    for (const char* menu : {MenuFonts[3], MenuFonts[4]})
        names.push_back(std::string("KVX_Menu_R_") + menu);
    names.push_back("KVX_Gui_R_GorDIN-SemiBold");
    for (const char* numbers : NumbersFonts)
        names.push_back(std::string("KVX_Nmb_R_") + numbers);
    return names;
}

struct TGameFace
{
    std::string File;
    std::string Family;
    std::string Style;
};

// Builds 8 ammo + 8 icon faces + 5 weights of one family + 5 menu + 1 titles + 24 numbers = 51
// entries. Each file name is the family lower-cased plus ".ttf", so "KVX_HUD_AmmoIcons1" gives
// "kvx_hud_ammoicons1.ttf".
std::vector<TGameFace> ExpectedGameFaces()
{
    std::vector<TGameFace> faces;
    for (const char* ammo : AmmoFonts)
        faces.push_back({Lower(std::string("KVX_HUD_") + ammo) + ".ttf", std::string("KVX_HUD_") + ammo, "Regular"});
    for (const char* icons : {"Crosshairs_Part1", "Crosshairs_Part2", "DeathIcons", "MainIcons", "FaceIcons",
                              "Scoreboard", "SquadIcons", "WeaponIcons"})
        faces.push_back({Lower(std::string("KVX_HUD_") + icons) + ".ttf", std::string("KVX_HUD_") + icons, "Regular"});
    for (const char* weight : {"Black", "Bold", "Light", "Regular", "SemiBold"})
        faces.push_back({"kvx_gordin-" + Lower(weight) + ".ttf", "KVX_GorDIN", weight});
    for (const char* menu : MenuFonts)
        faces.push_back({Lower(std::string("KVX_Menu_") + menu) + ".ttf", std::string("KVX_Menu_") + menu, "Regular"});
    faces.push_back({"kvx_menu_titles.ttf", "KVX_Menu_Titles", "Regular"});
    for (const char* numbers : NumbersFonts)
        faces.push_back({Lower(std::string("KVX_Nmb_") + numbers) + ".ttf", std::string("KVX_Nmb_") + numbers, "Regular"});
    return faces;
}

// Every face of a faces file: the family and style names the font carries and
// an outline for every character of its glyph lists.
void ExpectFacesBuilt(const std::string& pack, const std::vector<TFaceLine>& faces)
{
    // An ASSERT inside the loop returns from this whole function. A font that is not TrueType, or
    // a face with no lists, therefore stops the check of every later face in the pack.
    ASSERT_FALSE(faces.empty());
    for (const TFaceLine& face : faces)
    {
        SCOPED_TRACE(pack + "/" + face.File);
        const TTrueTypeFile font(ReadBytes(FontsDir / pack / face.File));
        ASSERT_TRUE(font.HasTrueTypeOutlines());
        // Name ids 1 and 16 are the family and typographic family; 2 and 17 are the subfamily and
        // typographic subfamily. Both pairs must equal the faces file's entries.
        EXPECT_EQ(font.Name(1), Widen(face.Family));
        EXPECT_EQ(font.Name(16), Widen(face.Family));
        EXPECT_EQ(font.Name(2), Widen(face.Style));
        EXPECT_EQ(font.Name(17), Widen(face.Style));
        ASSERT_FALSE(face.Required.empty());
        for (const std::string& list : face.Required)
        {
            const auto codes = ReadGlyphList(list);
            ASSERT_FALSE(codes.empty()) << list;
            for (char32_t code : codes)
            {
                // The two checks stay separate, so a failure tells a character missing from the
                // map apart from one mapped to an empty glyph.
                const std::uint32_t glyph = font.GlyphIndex(code);
                EXPECT_NE(glyph, 0u) << list << ": U+" << std::hex << static_cast<std::uint32_t>(code);
                // A space only has to be mapped, since its glyph normally has no outline.
                if (code != U' ')
                {
                    EXPECT_TRUE(font.HasOutline(glyph))
                        << list << ": U+" << std::hex << static_cast<std::uint32_t>(code);
                }
            }
        }
    }
}

TEST(FontPacks, ResourceFacesAreTheFortyOneNamesInEntryOrderAllRegular)
{
    const auto faces = ReadFaces("resource-faces.txt");
    const auto expected = ExpectedResourceNames();
    // The size is asserted first so the indexed loop below stays within both lists.
    ASSERT_EQ(faces.size(), expected.size());
    for (std::size_t i = 0; i < faces.size(); ++i)
    {
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_EQ(faces[i].Family, expected[i]);
        EXPECT_EQ(faces[i].Style, "Regular");
    }
}

TEST(FontPacks, GameFacesAreTheFiftyOneFilesInEntryOrder)
{
    const auto faces = ReadFaces("game-faces.txt");
    const auto expected = ExpectedGameFaces();
    // The count is pinned on its own, so the faces file and the expected list cannot grow together
    // unnoticed.
    ASSERT_EQ(faces.size(), 51u);
    ASSERT_EQ(faces.size(), expected.size());
    for (std::size_t i = 0; i < faces.size(); ++i)
    {
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_EQ(faces[i].File, expected[i].File);
        EXPECT_EQ(faces[i].Family, expected[i].Family);
        EXPECT_EQ(faces[i].Style, expected[i].Style);
    }
}

TEST(FontPacks, ManifestsFollowTheFacesFiles)
{
    // Each pack's manifest must list the faces file's file column in the same order.
    for (const auto& [pack, facesFile] : {std::pair{"FontResources", "resource-faces.txt"},
                                          std::pair{"Fonts", "game-faces.txt"}})
    {
        SCOPED_TRACE(pack);
        std::vector<std::string> files;
        for (const TFaceLine& face : ReadFaces(facesFile))
            files.push_back(face.File);
        EXPECT_EQ(ReadManifest(pack), files);
    }
}

TEST(FontPacks, EveryResourceFaceCarriesItsNameAndItsGlyphs)
{
    // The fonts are read from the FontResources subfolder of the built fonts.
    ExpectFacesBuilt("FontResources", ReadFaces("resource-faces.txt"));
}

TEST(FontPacks, EveryGameFaceCarriesItsNameAndItsGlyphs)
{
    ExpectFacesBuilt("Fonts", ReadFaces("game-faces.txt"));
}

// The glyph lists are the tables the program and the generators draw from;
// these spot checks tie them to those tables.
TEST(FontPacks, GlyphListsHoldTheCharactersTheTablesName)
{
    // Checks membership only, so the order of the wanted text and any repeated characters in it do
    // not matter.
    const auto contains = [](const std::vector<char32_t>& codes, std::u32string_view wanted) {
        for (char32_t code : wanted)
            if (std::find(codes.begin(), codes.end(), code) == codes.end())
                return false;
        return true;
    };
    EXPECT_TRUE(contains(ReadGlyphList("hud-main-icons"), U"02468ACEFIKLOQSUWYacefijm13579BDGHJMNPRTVXZbdghklmno"));
    EXPECT_TRUE(contains(ReadGlyphList("hud-face-icons"), U"0123456789ABCDEFGHIJKLMNOPQRSTUV"));
    EXPECT_TRUE(contains(ReadGlyphList("hud-weapon-icons"), U"ABCDFGEHIJKMLZabEGIJDKHFZbaOUVNWTcedRP"));
    EXPECT_TRUE(contains(ReadGlyphList("hud-ammo-icons"), U"EGMIBJADKHLFCNPO"));
    EXPECT_TRUE(contains(ReadGlyphList("hud-flashlight"), U"0"));
    EXPECT_TRUE(contains(ReadGlyphList("menu-icons"), U"±«»¬¯°ÆÅÃ¢£¥©®¶æ¡¿ÍÏÉËØøÜÚúüáãå"));
    // Pins each list's length; the two crosshair parts, 91 + 39, add up to the 130 of the full
    // list.
    EXPECT_EQ(ReadGlyphList("menu-icons").size(), 31u);
    EXPECT_EQ(ReadGlyphList("crosshairs-all").size(), 130u);
    EXPECT_EQ(ReadGlyphList("crosshairs-part1").size(), 91u);
    EXPECT_EQ(ReadGlyphList("crosshairs-part2").size(), 39u);
    EXPECT_TRUE(contains(ReadGlyphList("crosshairs-part1"), U"AZaz09()[]{}|\\_.,:;!?`~^+-*/=<>@#$%"));
    EXPECT_TRUE(contains(ReadGlyphList("crosshairs-part2"), U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklm"));
    EXPECT_TRUE(contains(ReadGlyphList("crosshairs-all"), U"AZaz09%±«»ûùü"));
}

} // namespace
