#pragma once
// A scratch folder per test for the archives and game folders the tests write.

#include <gtest/gtest.h>

#include <filesystem>

#include "packdata/PackTestSupport.h"

namespace KvxTest {

class GameFilesTest : public ::testing::Test {
protected:
    TScratchFolder Folder;
    const std::filesystem::path Scratch = Folder.Path;
};

} // namespace KvxTest
