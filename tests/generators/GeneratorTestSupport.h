#pragma once
// The generators run here against the data folder the build made: its packs,
// its template parts, and the settings record of AppData, which each test
// changes and the fixture puts back.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/FolderWriter.h"
#include "packdata/AppData.h"
#include "packdata/HudConfigParts.h"

namespace KvxTest {

inline std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A text's lines without their line feeds.
inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// The names of the files in a folder, sorted.
inline std::vector<std::string> FileNamesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        names.push_back(file.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class GeneratorTest : public ::testing::Test {
protected:
    std::filesystem::path Output;
    KvxTest::TFolderWriter Files;

    static void SetUpTestSuite()
    {
        ASSERT_TRUE(NS_KVX::AppData.Reader.LoadZlib());
        ASSERT_TRUE(NS_KVX::LoadHudConfigParts(KVX_DATA_DIR));
    }

    void SetUp() override
    {
        static std::atomic<int> counter{0};
        Output = std::filesystem::temp_directory_path() /
                 ("kvx_generators_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(Output);
        std::filesystem::create_directories(Output);
        SavedDataFolder = NS_KVX::AppData.DataFolder;
        NS_KVX::AppData.DataFolder = KVX_DATA_DIR;
        SavedSettings = NS_KVX::AppData.Settings;
    }

    void TearDown() override
    {
        NS_KVX::AppData.Settings = SavedSettings;
        NS_KVX::AppData.DataFolder = SavedDataFolder;
        std::error_code ignored;
        std::filesystem::remove_all(Output, ignored);
    }

    NS_KVX::TAppSettings& Settings() { return NS_KVX::AppData.Settings; }

private:
    std::filesystem::path SavedDataFolder;
    NS_KVX::TAppSettings SavedSettings;
};

} // namespace KvxTest
