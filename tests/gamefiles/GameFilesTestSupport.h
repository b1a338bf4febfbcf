#pragma once
// A scratch folder per test for the archives and game folders the tests write.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace KvxTest {

class GameFilesTest : public ::testing::Test {
protected:
    std::filesystem::path Scratch;

    void SetUp() override
    {
        static std::atomic<int> counter{0};
        Scratch = std::filesystem::temp_directory_path() /
                  ("kvx_gamefiles_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(Scratch);
        std::filesystem::create_directories(Scratch);
    }

    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(Scratch, ignored);
    }
};

} // namespace KvxTest
