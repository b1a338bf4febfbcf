/*
 * Checks the template parts two ways: as loaded from the shipped pack folder, and as raw `.txt`
 * sources under the source tree's `data/parts`. The helpers in the anonymous namespace do the
 * checking: placeholders in order, brace and quote balance, and CRLF line ends. `ReadSource` loads
 * a file byte for byte so its CRs survive. The first test compares each listed part's placeholders
 * and shape against a fixed table. The second scans every source file's begin-marker lines and
 * requires each part name to be defined only once across all files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "common/PackFolder.h"

using namespace NS_KVX;
namespace fs = std::filesystem;

namespace {

// Every placeholder of a text, in order of first appearance.
std::vector<std::string> Placeholders(const std::string& text)
{
    // Holds each distinct match once, so a placeholder used twice in a part appears once, at the
    // position of its first use.
    std::vector<std::string> found;
    // A placeholder is three hashes, one or more upper-case letters, digits or underscores, then
    // three hashes, e.g. `###LABEL_PING_TEXT###`; lower-case names do not match.
    const std::regex placeholder("###[A-Z0-9_]+###");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        if (std::find(found.begin(), found.end(), it->str()) == found.end())
            found.push_back(it->str());
    return found;
}

// Braces balance and never close more than is open; quotes pair up on each line.
bool IsWellFormedKeyValues(const std::string& text)
{
    int depth = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // An odd count of double quotes on any single line fails at once, so a quoted value may
        // not span lines.
        if (std::count(line.begin(), line.end(), '"') % 2 != 0)
            return false;
        for (const char c : line) {
            // Depth is carried across lines, so an opening brace on one line may close on a later
            // one.
            depth += c == '{' ? 1 : c == '}' ? -1 : 0;
            // Fails as soon as a close brace has nothing open, so `}{` is rejected even though its
            // counts balance.
            if (depth < 0)
                return false;
        }
    }
    // Any brace left open at the end fails; text without braces or quotes passes.
    return depth == 0;
}

// Fails on any LF that is not directly after a CR, including an LF as the first byte; a lone CR is
// not checked, and empty text passes.
bool EveryLineEndIsCrLf(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            return false;
    return true;
}

std::string ReadSource(const fs::path& path)
{
    // Binary mode keeps CR bytes as they are, which the CRLF checks on the sources rely on.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace

TEST(TemplatePartsData, EveryPartTheInstallerLooksUpIsShipped)
{
    // Asserted non-empty first, so an unloaded pack fails here rather than on every part in the
    // table.
    const THudConfigParts& parts = KvxTest::ShippedPackFolder().Parts;
    ASSERT_GT(parts.Size(), 0u);

    // Each part with the placeholders its writer fills, in the order it fills them.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"MAIN_MENU_TEXTURES__INTRO_VMT", {}},
        {"MAIN_MENU_TEXTURES__INTRO_WIDESCREEN_VMT", {}},
        {"MAIN_MENU_TEXTURES__BACKGROUND_ANIMATION", {}},
        {"MAIN_MENU_TEXTURES__BACKGROUND_VMT", {"###BG_VMT_BG_NUMBER###", "###BG_VMT_BG_ANIM###"}},
        {"MAIN_MENU_TEXTURES__BACKGROUND_WIDESCREEN_VMT", {"###BG_VMT_BG_NUMBER###", "###BG_VMT_BG_ANIM###"}},
        // Only its name placeholder is filled before it is inserted.
        {"SOURCE_SCHEME__CUSTOM_UI_FONT", {"###DEFAULT_UI_FONT_NAME###"}},
        {"CLIENT_SCHEME__FACE_ICONS_FONT", {"###FACE_ICONS_FONT_TALL###"}},
        {"CLIENT_SCHEME__AMMO_ICONS_FONT", {"###AMMO_ICONS_FONT_NAME###"}},
        {"CLIENT_SCHEME__DEATH_LOG_FONTS", {}},
        {"CLIENT_SCHEME__SCOREBOARD_TEXT_FONT_OVERRIDE", {}},
        {"CLIENT_SCHEME__SCOREBOARD_TEXT_FONT", {"###SCOREBOARD_FONT_TALL###", "###SCOREBOARD_FONT_WEIGHT###"}},
        {"CLIENT_SCHEME__SCOREBOARD_LABELS_FONT", {}},
        {"CLIENT_SCHEME__SPEC_FONTS",
         {"###SPEC_PLAYER_NAME_FONT_NAME###", "###SPEC_PLAYER_NAME_FONT_TALL###", "###SPEC_PLAYER_NAME_FONT_WEIGHT###",
          "###SPEC_PLAYER_NAME_FONT_ANTIALIAS###", "###SPEC_PLAYER_NAME_FONT_OUTLINE###",
          "###SPEC_PLAYER_NAME_FONT_DROPSHADOW###", "###SPEC_MAP_NAME_FONT_NAME###", "###SPEC_MAP_NAME_FONT_TALL###",
          "###SPEC_MAP_NAME_FONT_WEIGHT###", "###SPEC_MAP_NAME_FONT_ANTIALIAS###", "###SPEC_MAP_NAME_FONT_OUTLINE###",
          "###SPEC_MAP_NAME_FONT_DROPSHADOW###"}},
        {"CLIENT_SCHEME__CROSSHAIR_FONT",
         {"###CROSSHAIR_FONT_SECTION_NAME###", "###CROSSHAIR_FONT_NAME###", "###CROSSHAIR_FONT_TALL###",
          "###CROSSHAIR_FONT_ANTIALIAS###", "###CROSSHAIR_FONT_ADDITIVE###", "###CROSSHAIR_FONT_OUTLINE###",
          "###CROSSHAIR_FONT_SCANLINES###"}},
        {"CLIENT_SCHEME__CROSSHAIR_OUTLINE_FONT",
         {"###CROSSHAIR_OUTLINE_FONT_SECTION_NAME###", "###CROSSHAIR_OUTLINE_FONT_NAME###",
          "###CROSSHAIR_OUTLINE_FONT_TALL###", "###CROSSHAIR_OUTLINE_FONT_BLUR###"}},
        // The server name's row is filled by the scoreboard's own list after the header is inserted.
        {"SCOREBOARD__TEXT_LABELS",
         {"###SERVER_NAME_YPOS###", "###LABEL_FRAGS_TEXT###", "###LABEL_FRAGS_COLOR###", "###LABEL_DEATHS_TEXT###",
          "###LABEL_DEATHS_COLOR###", "###LABEL_PING_TEXT###", "###LABEL_PING_COLOR###"}},
        {"SCOREBOARD__COMBINE_ELITE_HEADER_GLASS", {}},
        {"SCOREBOARD__COMMON_TEXTURED_HEADER", {"###SCOREBOARD_HEADER_TEXTURE_NAME###"}},
    };
    for (const auto& [name, placeholders] : expected) {
        // A part that is not found shows up as an empty text, which the next check reports by
        // name.
        const std::string& text = parts[name];
        EXPECT_FALSE(text.empty()) << name;
        // Order matters: the vectors are compared element by element, so a part listing the right
        // placeholders in another first-use order fails.
        EXPECT_EQ(Placeholders(text), placeholders) << name;
        EXPECT_TRUE(IsWellFormedKeyValues(text)) << name;
        EXPECT_TRUE(EveryLineEndIsCrLf(text)) << name;
    }
    // The materials stay well formed with the animation inserted.
    std::string animated = parts["MAIN_MENU_TEXTURES__BACKGROUND_VMT"];
    // 20 is the length of `###BG_VMT_BG_ANIM###` (3 + 14 + 3). If the placeholder is absent,
    // `find` yields `npos` and `replace` throws `std::out_of_range`, which fails the test.
    animated.replace(animated.find("###BG_VMT_BG_ANIM###"), 20, parts["MAIN_MENU_TEXTURES__BACKGROUND_ANIMATION"]);
    EXPECT_TRUE(IsWellFormedKeyValues(animated));
}

TEST(TemplatePartsData, PartsSourcesKeepCrLfAndUniqueNames)
{
    // Maps each part name to the file that first defined it, for the duplicate message.
    std::map<std::string, std::string> definedIn;
    // Directory order is unspecified, so which file counts as the "first" definition of a
    // duplicate can vary between runs.
    for (const auto& item : fs::directory_iterator(fs::path(KVX_SOURCE_DIR) / "data" / "parts")) {
        if (item.path().extension() != ".txt")
            continue;
        const std::string text = ReadSource(item.path());
        const std::string file = item.path().filename().string();
        ASSERT_FALSE(text.empty()) << file;
        // Requires the last line to be terminated too; the next check alone would pass text that
        // ends without any line break.
        EXPECT_TRUE(text.ends_with("\r\n")) << file;
        EXPECT_TRUE(EveryLineEndIsCrLf(text)) << file;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (!line.starts_with(PartBeginMarker))
                continue;
            // `getline` strips the LF but leaves the CR, so without this the name would end in a
            // CR and would not equal the names the pack is looked up by.
            line.pop_back(); // the CR
            const std::string name = line.substr(PartBeginMarker.size());
            // A second definition would be dropped without a word.
            EXPECT_TRUE(definedIn.emplace(name, file).second) << name << " in " << file << " and " << definedIn[name];
        }
    }
    // A lower bound on distinct part names across all sources, so an empty or misread parts folder
    // fails.
    EXPECT_GE(definedIn.size(), 6u);
}
