/*
 * Turns an errno value into a fixed English phrase, the same in every locale, for the failure
 * texts.
 */
#include "install/InstallFailure.h"

#include <cerrno>
#include <string_view>
#include <utility>

namespace NS_KVX {

namespace {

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

} // namespace

// Searches the table in order. A code it does not list, such as 0, gives "system error 0".
std::string SystemReasonText(int error)
{
    for (const auto& [code, text] : Reasons)
        if (code == error)
            return std::string(text);
    return "system error " + std::to_string(error);
}

} // namespace NS_KVX
