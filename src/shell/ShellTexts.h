#pragma once
// Messages of the main window's start-up and close.

#include <QStringView>

namespace ShellTexts {

// Every start-up failure message begins with this.
inline constexpr QStringView InitErrorPrefix = u"Initialization error.\n\n";
inline constexpr QStringView NotReadyForWork = u"Initialization error.\n\nThe program is not ready for work.";
inline constexpr QStringView SkinNotFound = u"Initialization error.\n\n\"KVX_GuiSkin.bin\" not found.";
inline constexpr QStringView SkinUnreadable = u"Initialization error.\n\n\"KVX_GuiSkin.bin\" could not be read.";
inline constexpr QStringView QuitQuestion = u"Quit the program?";
// Asked on a quit while the install writes: Yes quits once it has ended.
inline constexpr QStringView QuitAfterWriting =
    u"The files are being written into the game's folder: the program cannot close before the install has "
    u"finished.\n\nQuit the program once the install has finished and its result has been shown?";
inline constexpr QStringView SettingsNotSaved = u"Settings could not be saved.";
inline constexpr QStringView Loading = u"Loading...";
// Shown for an error that carries no text of its own.
inline constexpr QStringView UnknownError = u"Unknown error.";

} // namespace ShellTexts
