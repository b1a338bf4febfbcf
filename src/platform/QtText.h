#pragma once
// Conversions between the model's UTF-16 text and Qt's.

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

inline QString ToQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

inline std::u16string ToU16String(const QString& text)
{
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
}

// A path as the player reads it. Names on Linux are bytes: one that is not
// UTF-8 shows U+FFFD where its bytes do not decode, and never fails.
inline QString PathText(const std::filesystem::path& path)
{
    return QString::fromUtf8(path.native().data(), qsizetype(path.native().size()));
}

inline std::filesystem::path ToFilePath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}
