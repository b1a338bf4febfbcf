#include "editors/MenuCommandFiles.h"

#include <string>
#include <string_view>
#include <vector>

#include "files/AtomicFile.h"
#include "files/RegularFile.h"
#include "model/GameMenuWriter.h"
#include "model/MenuCommandRecord.h"

namespace NS_KVX {

bool IsGameMenuFileName(const std::filesystem::path& path)
{
    const std::u16string name = path.filename().u16string();
    const std::size_t dot = name.rfind(u'.');
    return dot != std::u16string::npos && std::u16string_view(name).substr(dot) == u".res";
}

bool ExportMenuCommands(const TMenuSettings& menu, const std::filesystem::path& path) noexcept
{
    try {
        if (IsGameMenuFileName(path))
            return WriteFileAtomically(path, WriteGameMenuFile(menu));
        std::vector<std::uint8_t> bytes;
        AppendMenuCommandRecords(menu.Commands, bytes);
        return WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (...) {
        return false;
    }
}

namespace {

// Checks every record from the first byte to the last and keeps the first
// maxRows of them; the rest are decoded only to check them, so a large file
// costs no more memory than a full table. The number of records, or 0 when
// one does not decode.
std::size_t DecodeWholeFile(const std::string& bytes, TMenuCommandList& commands, std::size_t maxRows)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::size_t position = 0;
    std::size_t count = 0;
    TMenuCommand command;
    while (position < bytes.size()) {
        std::size_t consumed = 0;
        if (!MenuCommand_Deserialize(command, data + position, bytes.size() - position, consumed) || consumed == 0)
            return 0;
        if (commands.size() < maxRows)
            commands.push_back(command);
        position += consumed;
        ++count;
    }
    return count;
}

} // namespace

TMenuImportResult ImportMenuCommands(const std::filesystem::path& path, TMenuCommandList& commands,
                                     std::size_t maxRows) noexcept
{
    try {
        const TRegularFile file(path);
        if (!file.IsOpen())
            return TMenuImportResult::Unreadable;
        if (file.Size() > MenuCommandsImportMaxBytes)
            return TMenuImportResult::TooBig;
        std::string bytes;
        if (!file.ReadAll(bytes, MenuCommandsImportMaxBytes))
            return TMenuImportResult::Unreadable;
        // The file may have grown since it was opened.
        if (bytes.size() > MenuCommandsImportMaxBytes)
            return TMenuImportResult::TooBig;
        TMenuCommandList read;
        const std::size_t count = DecodeWholeFile(bytes, read, maxRows);
        if (count == 0)
            return TMenuImportResult::Damaged;
        commands = std::move(read);
        return count > maxRows ? TMenuImportResult::Truncated : TMenuImportResult::Read;
    } catch (...) {
        return TMenuImportResult::Unreadable;
    }
}

} // namespace NS_KVX
