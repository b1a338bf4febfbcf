#pragma once
// The install steps and page run here against the data folder the build
// made, into a scratch folder; packs the build does not ship yet, or damaged
// ones, come from a fake data folder of the test's own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "install/InstallTask.h"
#include "packdata/AppData.h"
#include "packdata/HudConfigParts.h"
#include "packdata/PackTestSupport.h"

namespace KvxTest {

namespace fs = std::filesystem;

// Every file and folder below the root, as paths relative to it with "/".
inline std::set<std::string> TreeBelow(const fs::path& root)
{
    std::set<std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
        entries.insert(fs::relative(entry.path(), root).generic_string() + (entry.is_directory() ? "/" : ""));
    return entries;
}

// Runs the tree checker (every .res parses with python3-vdf, every font,
// texture and material a file names exists); its complaints, or "" when none.
inline std::string CheckInstalledTree(const fs::path& root)
{
    const fs::path report = root.parent_path() / (root.filename().string() + ".report");
    const std::string command = "/usr/bin/python3 -B " KVX_SOURCE_DIR "tests/install/check_installed_tree.py \"" +
                                root.string() + "\" > \"" + report.string() + "\" 2>&1";
    const int status = std::system(command.c_str());
    std::string text = ReadFile(report);
    fs::remove(report);
    return status == 0 ? std::string() : (text.empty() ? "checker failed to run" : text);
}

class InstallTest : public ::testing::Test {
protected:
    TScratchFolder Scratch;
    fs::path Target;

    static void SetUpTestSuite()
    {
        ASSERT_TRUE(NS_KVX::AppData.Reader.LoadZlib());
        ASSERT_TRUE(NS_KVX::LoadHudConfigParts(KVX_DATA_DIR));
    }

    void SetUp() override
    {
        Target = Scratch / "target";
        fs::create_directories(Target);
        SavedSettings = NS_KVX::AppData.Settings;
        SavedDataFolder = NS_KVX::AppData.DataFolder;
        NS_KVX::AppData.DataFolder = KVX_DATA_DIR;
        NS_KVX::InstallOptions().Pauses = false;
        NS_KVX::InstallOptions().ProgressWritten = [this](float value) {
            std::lock_guard lock(ProgressMutex);
            Written.push_back(value);
        };
    }

    void TearDown() override
    {
        NS_KVX::InstallOptions() = {};
        NS_KVX::AppData.Settings = SavedSettings;
        NS_KVX::AppData.DataFolder = SavedDataFolder;
        NS_KVX::AppData.Busy = false;
    }

    NS_KVX::TAppSettings& Settings() { return NS_KVX::AppData.Settings; }

    // The progress values written so far, in order.
    std::vector<float> ProgressWritten()
    {
        std::lock_guard lock(ProgressMutex);
        return Written;
    }

    // Makes the data folder a fake one holding only the given packs, each
    // entry the text given for it.
    void UseFakePacks(const std::vector<std::pair<std::string, std::vector<std::string>>>& packs)
    {
        const fs::path folder = Scratch / "data";
        fs::create_directories(folder);
        for (const auto& [name, texts] : packs)
            WriteFile(folder / name, PackOfTexts(texts));
        NS_KVX::AppData.DataFolder = folder.string() + "/";
    }

    // Makes the data folder one holding every shipped pack (linked, not
    // copied) but the given ones, which are fakes as in UseFakePacks.
    void UseShippedPacksExcept(const std::vector<std::pair<std::string, std::vector<std::string>>>& fakes)
    {
        const fs::path folder = Scratch / "data";
        fs::create_directories(folder);
        for (const fs::directory_entry& entry : fs::directory_iterator(KVX_DATA_DIR))
            if (entry.path().extension() == ".kelmsdata")
                fs::create_symlink(entry.path(), folder / entry.path().filename());
        for (const auto& [name, texts] : fakes) {
            fs::remove(folder / name);
            WriteFile(folder / name, PackOfTexts(texts));
        }
        NS_KVX::AppData.DataFolder = folder.string() + "/";
    }

    // Entry texts "<prefix>0", "<prefix>1", ...: a file's text tells its entry.
    static std::vector<std::string> NumberedEntries(const std::string& prefix, int count)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < count; ++i)
            texts.push_back(prefix + std::to_string(i));
        return texts;
    }

    NS_KVX::TInstallProgressValue Progress{-1};

private:
    NS_KVX::TAppSettings SavedSettings;
    fs::path SavedDataFolder;
    std::mutex ProgressMutex;
    std::vector<float> Written;
};

} // namespace KvxTest
