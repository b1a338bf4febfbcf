/*
 * Checks WriteLocalisationFiles, which writes the game's valve_ and hl2mp_ localisation files with
 * KVX tokens merged in. Also checks OwnTokenLabels, which provides literal label text where those
 * tokens cannot reach the game. Written files are read back with ProbeKeyValues, so checks use key
 * paths such as lang/Tokens/<token> rather than raw text. The fake game's files supply stock
 * tokens that must survive the merge, plus clashing tokens whose value ours must replace.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "GeneratorTestSupport.h"
#include "KeyValuesProbe.h"
#include "generators/ChatScoreboardSpectator.h"
#include "generators/LocalisationFiles.h"
#include "gamefiles/FakeGame.h"

using namespace NS_KVX;
using namespace KvxTest;
namespace fs = std::filesystem;

namespace {

class LocalisationFilesTest : public GeneratorTest {
protected:
    TFakeGameFiles Game;

    // Builds the file names one run should leave: a valve_ file for every entry of
    // LocalisationLanguages, and hl2mp_ files when asked.
    std::vector<std::string> Expected(bool withHl2mp)
    {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < LocalisationLanguages.size(); ++i) {
            names.push_back("valve_" + std::string(LocalisationLanguages[i]) + ".txt");
            // Only the first Hl2mpLocalisationCount languages get an hl2mp_ file.
            if (withHl2mp && i < Hl2mpLocalisationCount)
                names.push_back("hl2mp_" + std::string(LocalisationLanguages[i]) + ".txt");
        }
        // Sorted so it can be compared with the list from FileNamesIn.
        std::sort(names.begin(), names.end());
        return names;
    }
};

} // namespace

TEST_F(LocalisationFilesTest, ValveFilesAlwaysAndHl2mpFilesForTheRezedIdoHud)
{
    // For four styles and two install languages, the set of files depends only on the style. Only
    // RezedIdo adds hl2mp_ files, and the install language never narrows the set.
    for (THudStyle style : {HudStyles::HudBuilder, HudStyles::RezedIdo, HudStyles::Energy, HudStyles::DavizovIriro}) {
        for (TLanguage language : {Languages::English, Languages::Russian}) {
            SCOPED_TRACE(std::to_string(style) + "/" + std::to_string(language));
            Settings().HudBuilder.HudStyle = style;
            Settings().Installation.Language = language;
            // Each case gets its own folder, so files from an earlier case are not counted.
            const fs::path folder = Output / (std::to_string(style) + "_" + std::to_string(language));
            fs::create_directories(folder);
            ASSERT_TRUE(WriteLocalisationFiles(Packs(), Settings().HudBuilder.HudStyle, folder, Game, Files));
            EXPECT_EQ(FileNamesIn(folder), Expected(style == HudStyles::RezedIdo));
        }
    }
}

TEST_F(LocalisationFilesTest, FilesAreTheGamesWithOurTokensInItsLayout)
{
    Settings().HudBuilder.HudStyle = HudStyles::RezedIdo;
    ASSERT_TRUE(WriteLocalisationFiles(Packs(), Settings().HudBuilder.HudStyle, Output, Game, Files));

    // The tokens our chat, scoreboard and spectator files show.
    const fs::path ui = Output / "ui";
    // The .res files go in a subfolder so they stay apart from the .txt files written to Output.
    fs::create_directory(ui);
    ASSERT_TRUE(WriteChatScoreboardSpectatorRes(Packs(), Settings(), ui, Files));
    std::vector<fs::path> files;
    for (const auto& file : fs::directory_iterator(Output))
        if (file.is_regular_file())
            files.push_back(file.path());
    for (const auto& file : fs::directory_iterator(ui))
        files.push_back(file.path());
    // One reader run parses every file. The result is keyed by the full path string.
    const auto parsed = ProbeKeyValues(files, Output);
    std::set<std::string> usedTokens;
    for (const auto& file : fs::directory_iterator(ui)) {
        for (const TKeyValue& kv : parsed.at(file.path().string()).Values) {
            // Values refer to tokens as "#KVX_...". The '#' is dropped so the names match the keys
            // under lang/Tokens.
            if (kv.Value.starts_with("#KVX_"))
                usedTokens.insert(kv.Value.substr(1));
        }
    }
    // Guards against the check below passing on an empty set.
    EXPECT_FALSE(usedTokens.empty());

    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        // Only the localisation files are checked here; the .res files were probed only to collect
        // tokens.
        if (!name.ends_with(".txt"))
            continue;
        SCOPED_TRACE(name);
        const std::string bytes = ReadText(file);
        ASSERT_GE(bytes.size(), 2u);
        // The files must start with the UTF-16 little-endian byte order mark and have an even byte
        // count, as whole UTF-16 units.
        EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
        EXPECT_EQ(bytes.size() % 2, 0u);
        const TParsedFile& text = parsed.at(file.string());
        ASSERT_EQ(text.Error, "");
        // The language is the text between the first '_' and ".txt", with a capital first letter.
        // For "valve_russian.txt" (17 bytes, '_' at 5), this takes 7 bytes from position 6, giving
        // "russian", then "Russian".
        std::string language = name.substr(name.find('_') + 1, name.size() - name.find('_') - 5);
        language[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(language[0])));
        EXPECT_EQ(text.ValuesAt("lang/Language"), std::vector<std::string>{language});
        if (name.starts_with("valve_")) {
            // Every token the .res files use must appear exactly once in each valve_ file. The
            // hl2mp_ files are not checked for these tokens.
            for (const std::string& token : usedTokens)
                EXPECT_EQ(text.ValuesAt("lang/Tokens/" + token).size(), 1u) << token;
        }
        // The game's tokens stay as the game wrote them; ours win where both have one.
        EXPECT_EQ(text.ValuesAt("lang/Tokens/Stock_Token"),
                  std::vector<std::string>{"Stock text \\\"quoted\\\" \xc3\xa9"});
        EXPECT_EQ(text.ValuesAt("lang/Tokens/[english]Stock_Token"), std::vector<std::string>{"Stock text"});
        EXPECT_EQ(text.ValuesAt("lang/Tokens/Stock_Console"), std::vector<std::string>{"Console"});
        // Each file kind has one token that the game's file also defines. Exactly one value must
        // remain, and it must not be the game's "Stock clash".
        const std::string clash = name.starts_with("valve_") ? "KVX_Chat_Filters" : "KVX_Hud_Health";
        ASSERT_EQ(text.ValuesAt("lang/Tokens/" + clash).size(), 1u);
        EXPECT_NE(text.ValuesAt("lang/Tokens/" + clash).front(), "Stock clash") << clash;
    }
    // The Russian file's token value is compared as UTF-8 bytes. These are the same bytes the
    // label test expects for Languages::Russian.
    const TParsedFile& russian = parsed.at((Output / "valve_russian.txt").string());
    EXPECT_EQ(russian.ValuesAt("lang/Tokens/KVX_Chat_Filters"),
              std::vector<std::string>{"\xd0\xa4\xd0\xb8\xd0\xbb\xd1\x8c\xd1\x82\xd1\x80\xd1\x8b"});
}

TEST_F(LocalisationFilesTest, TheFirstFileThatFailsEndsTheCopy)
{
    Settings().HudBuilder.HudStyle = HudStyles::HudBuilder;
    // A directory at the path of the third file in writing order makes that write fail.
    fs::create_directory(Output / "valve_czech.txt");
    EXPECT_FALSE(WriteLocalisationFiles(Packs(), Settings().HudBuilder.HudStyle, Output, Game, Files));
    // The two files before it remain and nothing after it is written. The blocking directory is
    // listed with them.
    EXPECT_EQ(FileNamesIn(Output),
              (std::vector<std::string>{"valve_brazilian.txt", "valve_bulgarian.txt", "valve_czech.txt"}));

    // With the data folder pointing nowhere, the call fails before it writes any file.
    Data.Folder = Output / "no-data/";
    Settings().HudBuilder.HudStyle = HudStyles::RezedIdo;
    const fs::path other = Output / "other";
    fs::create_directory(other);
    EXPECT_FALSE(WriteLocalisationFiles(Packs(), Settings().HudBuilder.HudStyle, other, Game, Files));
    EXPECT_TRUE(FileNamesIn(other).empty());
}

TEST_F(LocalisationFilesTest, OnlyLanguagesTheGameCanReadGetAFile)
{
    Settings().HudBuilder.HudStyle = HudStyles::RezedIdo;
    TFakeGameFiles game(StockGameFiles({"english", "german", "russian"}));
    // A valve_ file cut off mid-token cannot be parsed, so german gets only its hl2mp_ file.
    // Russian, whose hl2mp_ file is gone, gets only valve_.
    game.Files["resource/valve_german.txt"] = Utf16Le(u"\"lang\" { \"Tokens\" { \"cut\" "); // damaged
    game.Files.erase("resource/hl2mp_russian.txt");
    ASSERT_TRUE(WriteLocalisationFiles(Packs(), Settings().HudBuilder.HudStyle, Output, game, Files));
    EXPECT_EQ(FileNamesIn(Output), (std::vector<std::string>{"hl2mp_english.txt", "hl2mp_german.txt",
                                                             "valve_english.txt", "valve_russian.txt"}));

    // No game at all: no file, since ours alone would hide every text of the game.
    const fs::path none = Output / "none";
    fs::create_directory(none);
    // Having no game still counts as success, but writes no file.
    ASSERT_TRUE(WriteLocalisationFiles(Packs(), Settings().HudBuilder.HudStyle, none, TNoGameFiles(), Files));
    EXPECT_TRUE(FileNamesIn(none).empty());
}

TEST_F(LocalisationFilesTest, LabelsCarryTheirTextWhereOurTokensDoNotReachTheGame)
{
    // The fake game has its localisation files, so no labels are needed and the result is empty.
    EXPECT_TRUE(OwnTokenLabels(Packs(), Game, Languages::English).empty());
    struct TCase {
        TLanguage Language;
        const char* Filters;
    };
    for (const TCase& c : {TCase{Languages::English, "Filters"},
                           TCase{Languages::Russian, "\xd0\xa4\xd0\xb8\xd0\xbb\xd1\x8c\xd1\x82\xd1\x80\xd1\x8b"}}) {
        SCOPED_TRACE(c.Filters);
        const fs::path ui = Output / std::to_string(c.Language);
        fs::create_directories(ui);
        // With no game, the labels go into the .res files in place of the token references.
        ASSERT_TRUE(WriteChatScoreboardSpectatorRes(Packs(), Settings(), ui, Files,
                                                    OwnTokenLabels(Packs(), TNoGameFiles(), c.Language)));
        std::vector<fs::path> files;
        for (const auto& file : fs::directory_iterator(ui))
            files.push_back(file.path());
        for (const auto& [path, parsed] : ProbeKeyValues(files, Output)) {
            EXPECT_EQ(parsed.Error, "") << path;
            for (const TKeyValue& kv : parsed.Values)
                EXPECT_FALSE(kv.Value.starts_with("#KVX_")) << path << ": " << kv.Path;
        }
        // The chat file holds the label text itself, quoted.
        EXPECT_NE(ReadText(ui / "basechat.res").find(std::string("\"") + c.Filters + "\""), std::string::npos);
    }
}
