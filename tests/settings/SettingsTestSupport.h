/*
 * Gives each test its own empty folder under the system temp directory and removes it afterwards.
 * Static helpers write raw bytes to a file and read them back, as whole bytes, CRLF lines, one
 * section's lines, or the section headers in order. Tests save into folder_ first, then inspect
 * the result with these helpers.
 */
#pragma once
// A fresh folder per test and small helpers to read what a settings writer left.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "files/FailingIni.h"
#include "files/IniFile.h"

namespace NS_KVX::testing {

class SettingsFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the suite and test names make the folder unique to one run of one
        // test.
        folder_ = std::filesystem::temp_directory_path() /
                  ("kvx_settings_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        // Clears anything left by an earlier run with the same name.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override
    {
        std::error_code ec;
        // Restores permissions first so that removal works after a test has narrowed them; the
        // error_code overloads keep cleanup from throwing.
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(folder_, ec);
    }

    std::filesystem::path File(std::string_view name) const { return folder_ / name; }

    static void Put(const std::filesystem::path& path, std::string_view bytes)
    {
        // Truncates any existing file; a failed open is not reported.
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    static std::string Bytes(const std::filesystem::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        // A file that cannot be opened reads as an empty string.
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    // The file's lines without their CR LF.
    static std::vector<std::string> Lines(const std::filesystem::path& path)
    {
        std::vector<std::string> lines;
        const std::string bytes = Bytes(path);
        std::size_t start = 0;
        while (start < bytes.size()) {
            const std::size_t end = bytes.find("\r\n", start);
            lines.push_back(bytes.substr(start, end - start));
            // A last line without CRLF is still kept; a file ending in CRLF gives no empty final
            // line, while blank lines in the middle stay as "".
            start = end == std::string::npos ? bytes.size() : end + 2;
        }
        return lines;
    }
    // The lines of one section (after its header, up to the next header).
    static std::vector<std::string> SectionLines(const std::filesystem::path& path, std::string_view section)
    {
        std::vector<std::string> result;
        bool inside = false;
        for (const std::string& line : Lines(path)) {
            // Any line starting with '[' ends the current section; lines before the first header
            // belong to none.
            if (!line.empty() && line.front() == '[') {
                inside = line == "[" + std::string(section) + "]";
                continue;
            }
            if (inside)
                result.push_back(line);
        }
        return result;
    }
    // The section headers in file order.
    static std::vector<std::string> Headers(const std::filesystem::path& path)
    {
        std::vector<std::string> headers;
        for (const std::string& line : Lines(path))
            if (!line.empty() && line.front() == '[')
                headers.push_back(line.substr(1, line.size() - 2));
        return headers;
    }

    std::filesystem::path folder_;
};

using KvxTest::FailAt;

inline std::u16string U16(std::string_view ascii)
{
    // Widens each byte on its own, so only ASCII input gives the matching text.
    return std::u16string(ascii.begin(), ascii.end());
}

} // namespace NS_KVX::testing
