#pragma once
// The look the start-up gives the whole application: the interface face at
// its size, the wheel rule, and the shipped skin. The program, the GUI tests
// and the screenshot tool apply it the same way.

#include <filesystem>

class QApplication;

inline constexpr char SkinFileName[] = "KVX_GuiSkin.bin";
inline constexpr int InterfaceFontPixelSize = 16;

// Makes the interface face (installed from dataFolder when its files are
// there) the application's font at the interface size. Without the face Qt's
// default family stays; the size is set either way.
void ApplyInterfaceFont(const std::filesystem::path& dataFolder);

// What the start-up sets on the application before any window exists: the
// interface font, the rule that the mouse wheel changes only a focused
// control, the rule that Enter presses the focused button, the rule that
// every dialog opens over its window and inside its screen, and the rule
// that the keyboard's place stays in sight.
void PrepareApplication(QApplication& app, const std::filesystem::path& dataFolder);

enum class TSkinLoad { Applied, NotFound, Unreadable };

// Applies the skin file of dataFolder to the application, unless it holds
// that skin already. A skin that is not a regular file, or cannot be read,
// leaves the application unskinned.
TSkinLoad ApplySkinFile(const std::filesystem::path& dataFolder);
