#pragma once
// Reads generated game files with python3-vdf (keyvalues_probe.py), a
// KeyValues reader that is not ours, and hands back every value by its key path.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace KvxTest {

struct TKeyValue {
    std::string Path; // keys from the top, joined by "/"
    std::string Value;
};

struct TParsedFile {
    std::string Error; // empty when the file parsed
    std::vector<TKeyValue> Values;

    std::vector<std::string> ValuesAt(const std::string& path) const
    {
        std::vector<std::string> found;
        for (const TKeyValue& kv : Values)
            if (kv.Path == path)
                found.push_back(kv.Value);
        return found;
    }
};

// Every file parsed in one run of the reader; `scratch` holds its output.
inline std::map<std::string, TParsedFile> ProbeKeyValues(const std::vector<std::filesystem::path>& files,
                                                         const std::filesystem::path& scratch)
{
    std::map<std::string, TParsedFile> parsed;
    if (files.empty())
        return parsed;
    const std::filesystem::path output = scratch / "keyvalues_probe.txt";
    std::string command = "/usr/bin/python3 -B '" KVX_SOURCE_DIR "tests/generators/keyvalues_probe.py'";
    for (const auto& file : files)
        command += " '" + file.string() + "'";
    command += " > '" + output.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;

    std::ifstream lines(output);
    std::string line;
    TParsedFile* current = nullptr;
    while (std::getline(lines, line)) {
        const auto tab = line.find('\t');
        const std::string kind = line.substr(0, tab);
        const std::string rest = tab == std::string::npos ? "" : line.substr(tab + 1);
        if (kind == "file") {
            current = &parsed[rest];
        } else if (current && kind == "error") {
            current->Error = rest;
        } else if (current && kind == "kv") {
            const auto split = rest.find('\t');
            current->Values.push_back(
                {rest.substr(0, split), split == std::string::npos ? "" : rest.substr(split + 1)});
        }
    }
    EXPECT_EQ(parsed.size(), files.size()) << "the reader left files out";
    return parsed;
}

} // namespace KvxTest
