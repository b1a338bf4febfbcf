#include "install/InstallFailure.h"

#include <cerrno>
#include <string_view>
#include <utility>

#include <sys/stat.h>

namespace NS_KVX {

namespace {

thread_local std::optional<TInstallFailure>* ThreadRecord = nullptr;

constexpr std::pair<int, std::string_view> Reasons[] = {
    {EACCES, "Permission denied"},
    {EPERM, "Operation not permitted"},
    {ENOSPC, "No space left on device"},
    {EDQUOT, "Disk quota exceeded"},
    {EROFS, "Read-only file system"},
    {ENOTDIR, "Not a directory"},
    {EISDIR, "Is a directory"},
    {EEXIST, "File exists"},
    {ENOENT, "No such file or directory"},
    {ENOTEMPTY, "Directory not empty"},
    {EBUSY, "Device or resource busy"},
    {EIO, "Input/output error"},
    {ENAMETOOLONG, "File name too long"},
    {ELOOP, "Too many levels of symbolic links"},
    {EXDEV, "Invalid cross-device link"},
    {EMLINK, "Too many links"},
    {ENOLCK, "No locks available"},
    {EINVAL, "Invalid argument"},
};

// The nearest entry at or above path that exists and is not a folder.
std::filesystem::path EntryInTheWay(std::filesystem::path path)
{
    for (; !path.empty() && path != path.root_path(); path = path.parent_path()) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) == 0)
            return S_ISDIR(info.st_mode) ? std::filesystem::path() : path;
    }
    return {};
}

} // namespace

TFailureRecord::TFailureRecord(std::optional<TInstallFailure>& into) : Previous(ThreadRecord)
{
    ThreadRecord = &into;
}

TFailureRecord::~TFailureRecord()
{
    ThreadRecord = Previous;
}

void NoteFailure(TFileAction action, const std::filesystem::path& path, int error)
{
    if (ThreadRecord == nullptr || ThreadRecord->has_value())
        return;
    if (action == TFileAction::MakeFolder && (error == EEXIST || error == ENOTDIR))
        if (const std::filesystem::path inTheWay = EntryInTheWay(path); !inTheWay.empty()) {
            *ThreadRecord = TInstallFailure{action, inTheWay, ENOTDIR};
            return;
        }
    *ThreadRecord = TInstallFailure{action, path, error};
}

std::string SystemReasonText(int error)
{
    for (const auto& [code, text] : Reasons)
        if (code == error)
            return std::string(text);
    return "system error " + std::to_string(error);
}

} // namespace NS_KVX
