#pragma once
// File times for tests of what notices a change by them: a tree made a
// moment ago is made to look as a game left long before.

#include <chrono>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace KvxTest {

// Moves the modification time of `path` (a link itself, not where it leads) by `by`.
inline void MoveModifiedTime(const std::filesystem::path& path, std::chrono::seconds by)
{
    struct stat status {};
    ASSERT_EQ(::lstat(path.c_str(), &status), 0) << path;
    timespec times[2] = {status.st_atim, status.st_mtim};
    times[1].tv_sec += by.count();
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// Every file and folder of the tree as last modified `ago` earlier.
inline void AgeTree(const std::filesystem::path& root, std::chrono::seconds ago = std::chrono::seconds(60))
{
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
        ASSERT_NO_FATAL_FAILURE(MoveModifiedTime(entry.path(), -ago));
    ASSERT_NO_FATAL_FAILURE(MoveModifiedTime(root, -ago));
}

} // namespace KvxTest
