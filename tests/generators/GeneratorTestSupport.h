#pragma once
// The generators run here against the data folder the build made, handed to
// them as a pack source each test may change (its folder, its parts), and a
// settings record of the test's own.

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
#include "common/PackFolder.h"
#include "model/AppSettings.h"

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

    // What the generators of a test read; the shipped data folder unless the test changes it.
    KvxTest::TPackFolder Data = ShippedPackFolder();

    static void SetUpTestSuite() { ASSERT_GT(ShippedPackFolder().Parts.Size(), 0u); }

    NS_KVX::TPackSource Packs() const { return Data.Packs(); }

    void SetUp() override
    {
        static std::atomic<int> counter{0};
        Output = std::filesystem::temp_directory_path() /
                 ("kvx_generators_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(Output);
        std::filesystem::create_directories(Output);
    }

    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(Output, ignored);
    }

    NS_KVX::TAppSettings& Settings() { return OwnSettings; }

private:
    NS_KVX::TAppSettings OwnSettings;
};

} // namespace KvxTest
