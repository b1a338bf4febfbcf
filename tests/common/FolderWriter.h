#pragma once
// A file writer for tests of the writers below the install: each file goes
// where it is named, as a plain program would write it.

#include <filesystem>
#include <fstream>
#include <string_view>

#include "files/FileWriter.h"

namespace KvxTest {

class TFolderWriter final : public NS_KVX::TFileWriter {
public:
    bool WriteFile(const std::filesystem::path& path, std::string_view bytes) override
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        if (!file.is_open())
            return false;
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        file.close();
        return !file.fail();
    }
};

} // namespace KvxTest
