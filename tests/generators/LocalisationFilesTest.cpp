#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "GeneratorTestSupport.h"
#include "KeyValuesProbe.h"
#include "generators/ChatScoreboardSpectator.h"
#include "generators/LocalisationFiles.h"

using namespace NS_KVX;
using namespace KvxTest;
namespace fs = std::filesystem;

namespace {

class LocalisationFilesTest : public GeneratorTest {
protected:
    std::vector<std::string> Expected(bool withHl2mp)
    {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < LocalisationLanguages.size(); ++i) {
            names.push_back("valve_" + std::string(LocalisationLanguages[i]) + ".txt");
            if (withHl2mp && i < Hl2mpLocalisationCount)
                names.push_back("hl2mp_" + std::string(LocalisationLanguages[i]) + ".txt");
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

} // namespace

TEST_F(LocalisationFilesTest, ValveFilesAlwaysAndHl2mpFilesForTheRezedIdoHud)
{
    for (THudStyle style : {HudStyles::HudBuilder, HudStyles::RezedIdo, HudStyles::Energy, HudStyles::DavizovIriro}) {
        for (TLanguage language : {Languages::English, Languages::Russian}) {
            SCOPED_TRACE(std::to_string(style) + "/" + std::to_string(language));
            Settings().HudBuilder.HudStyle = style;
            Settings().Installation.Language = language;
            const fs::path folder = Output / (std::to_string(style) + "_" + std::to_string(language));
            fs::create_directories(folder);
            ASSERT_TRUE(WriteLocalisationFiles(folder));
            EXPECT_EQ(FileNamesIn(folder), Expected(style == HudStyles::RezedIdo));
        }
    }
}

TEST_F(LocalisationFilesTest, FilesAreThePackEntriesInTheGamesLayout)
{
    Settings().HudBuilder.HudStyle = HudStyles::RezedIdo;
    ASSERT_TRUE(WriteLocalisationFiles(Output));
    EXPECT_EQ(ReadText(Output / "hl2mp_brazilian.txt"),
              ReadPackedEntryWithReplacements(0, "HudResource.kelmsdata", {}));
    EXPECT_EQ(ReadText(Output / "valve_vietnamese.txt"),
              ReadPackedEntryWithReplacements(56, "HudResource.kelmsdata", {}));

    // The tokens our chat, scoreboard and spectator files show.
    const fs::path ui = Output / "ui";
    fs::create_directory(ui);
    ASSERT_TRUE(WriteChatScoreboardSpectatorRes(ui));
    std::vector<fs::path> files;
    for (const auto& file : fs::directory_iterator(Output))
        if (file.is_regular_file())
            files.push_back(file.path());
    for (const auto& file : fs::directory_iterator(ui))
        files.push_back(file.path());
    const auto parsed = ProbeKeyValues(files, Output);
    std::set<std::string> usedTokens;
    for (const auto& file : fs::directory_iterator(ui)) {
        for (const TKeyValue& kv : parsed.at(file.path().string()).Values) {
            if (kv.Value.starts_with("#KVX_"))
                usedTokens.insert(kv.Value.substr(1));
        }
    }
    EXPECT_FALSE(usedTokens.empty());

    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        if (!name.ends_with(".txt"))
            continue;
        SCOPED_TRACE(name);
        const std::string bytes = ReadText(file);
        ASSERT_GE(bytes.size(), 2u);
        EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
        EXPECT_EQ(bytes.size() % 2, 0u);
        const TParsedFile& text = parsed.at(file.string());
        ASSERT_EQ(text.Error, "");
        std::string language = name.substr(name.find('_') + 1, name.size() - name.find('_') - 5);
        language[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(language[0])));
        EXPECT_EQ(text.ValuesAt("lang/Language"), std::vector<std::string>{language});
        if (name.starts_with("valve_")) {
            for (const std::string& token : usedTokens)
                EXPECT_EQ(text.ValuesAt("lang/Tokens/" + token).size(), 1u) << token;
        }
    }
    const TParsedFile& russian = parsed.at((Output / "valve_russian.txt").string());
    EXPECT_EQ(russian.ValuesAt("lang/Tokens/KVX_Chat_Filters"),
              std::vector<std::string>{"\xd0\xa4\xd0\xb8\xd0\xbb\xd1\x8c\xd1\x82\xd1\x80\xd1\x8b"});
}

TEST_F(LocalisationFilesTest, TheFirstFileThatFailsEndsTheCopy)
{
    Settings().HudBuilder.HudStyle = HudStyles::HudBuilder;
    fs::create_directory(Output / "valve_czech.txt");
    EXPECT_FALSE(WriteLocalisationFiles(Output));
    EXPECT_EQ(FileNamesIn(Output),
              (std::vector<std::string>{"valve_brazilian.txt", "valve_bulgarian.txt", "valve_czech.txt"}));

    NS_KVX::AppData.DataFolder = Output / "no-data/";
    Settings().HudBuilder.HudStyle = HudStyles::RezedIdo;
    const fs::path other = Output / "other";
    fs::create_directory(other);
    EXPECT_FALSE(WriteLocalisationFiles(other));
    EXPECT_TRUE(FileNamesIn(other).empty());
}
