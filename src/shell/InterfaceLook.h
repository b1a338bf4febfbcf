#pragma once
// The look the start-up gives the whole application: the interface face at
// its size, and the shipped skin. The GUI tests apply it the same way.

#include <filesystem>

inline constexpr char SkinFileName[] = "KVX_GuiSkin.bin";
inline constexpr int InterfaceFontPixelSize = 16;

// Makes the interface face (installed from dataFolder when its files are
// there) the application's font at the interface size. Without the face Qt's
// default family stays; the size is set either way.
void ApplyInterfaceFont(const std::filesystem::path& dataFolder);

enum class TSkinLoad { Applied, NotFound, Unreadable };

// Applies the skin file of dataFolder to the application. A skin that is not
// a regular file, or cannot be read, leaves the application unskinned.
TSkinLoad ApplySkinFile(const std::filesystem::path& dataFolder);
