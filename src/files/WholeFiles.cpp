#include "files/WholeFiles.h"

#include <fstream>
#include <limits>

#include "files/RegularFile.h"

namespace NS_KVX {

namespace {

thread_local const TFileWriteRedirect::TWrite* ThreadWriteRedirect = nullptr;

} // namespace

TFileWriteRedirect::TFileWriteRedirect(TWrite write) : Write(std::move(write)), Previous(ThreadWriteRedirect)
{
    ThreadWriteRedirect = &Write;
}

TFileWriteRedirect::~TFileWriteRedirect()
{
    ThreadWriteRedirect = Previous;
}

bool CanCreateFile(const std::filesystem::path& path) noexcept
{
    try {
        if (ThreadWriteRedirect != nullptr)
            return (*ThreadWriteRedirect)(path, {});
        std::ofstream file(path, std::ios::out | std::ios::trunc);
        return file.is_open();
    } catch (...) {
        return false;
    }
}

bool WriteBytesToFile(const std::filesystem::path& path, const std::uint8_t* bytes, std::uint32_t count) noexcept
{
    if (bytes == nullptr || count == 0)
        return false;
    try {
        if (ThreadWriteRedirect != nullptr)
            return (*ThreadWriteRedirect)(path, std::string_view(reinterpret_cast<const char*>(bytes), count));
        std::ofstream file(path, std::ios::out | std::ios::binary | std::ios::trunc);
        if (!file.is_open())
            return false;
        file.write(reinterpret_cast<const char*>(bytes), std::streamsize(count));
        file.close();
        return !file.fail();
    } catch (...) {
        return false;
    }
}

bool WriteBytesToFile(const std::filesystem::path& path, const char* text, std::uint32_t count) noexcept
{
    return WriteBytesToFile(path, reinterpret_cast<const std::uint8_t*>(text), count);
}

TByteBuffer ReadFileBytes(const std::filesystem::path& path)
{
    try {
        const TRegularFile file(path);
        const std::uint64_t size = file.Size();
        if (!file.IsOpen() || size == 0 || size > std::numeric_limits<std::uint32_t>::max())
            return {};
        TByteBuffer buffer(static_cast<std::uint32_t>(size));
        if (!file.ReadAt(0, buffer.Size, buffer.Data.get()))
            return {};
        return buffer;
    } catch (...) {
        return {};
    }
}

} // namespace NS_KVX
