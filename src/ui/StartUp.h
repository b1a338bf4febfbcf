#pragma once
// The one start-up of the program: fixes the locale and the data folder, then
// binds, reads and loads everything the pages need.

#include <QString>
#include <QStringView>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/AppSettings.h"
#include "model/GameFonts.h"

#include "settings/SettingsLoad.h"

class QWidget;

namespace NS_KVX {

class TAppData;

inline constexpr QStringView InitializationErrorPrefix = u"Initialization error.\n\n";

// "Initialization error.\n\n\"<file>\" could not be read.": a data file of the
// start-up that is missing, damaged, or no regular file.
QString StartUpFileUnreadableText(std::string_view fileName);

// Resets the record and loads the stored settings of the data folder into it.
using TSettingsLoader = std::function<bool(TAppSettings& settings, const std::filesystem::path& dataFolder)>;
// The program's loader: LoadSettings as it is, with no test's hooks.
inline const TSettingsLoader StoredSettingsLoader =
    [](TAppSettings& settings, const std::filesystem::path& dataFolder) { return LoadSettings(settings, dataFolder); };

// Fills `data`, which the caller owns. Runs once, on the user-interface
// thread, before any page exists. In order:
// the process locale (LC_NUMERIC always "C"), the data folder (the current
// directory with "/"), the zlib binding, the image pack, the template parts,
// the settings and the private fonts; it stops at the first step that fails.
// True when everything is ready. A current directory that cannot be read, and
// a pack or settings file that cannot be read, show a message of their own
// (owned by `ownerWindow`; the file is named, so the user knows what to move
// away); for every other failure, an exception included, it just answers
// false and the caller reports it. Nothing done before a failure is undone.
bool InitApplicationResources(QWidget* ownerWindow, TAppData& data,
                              const TSettingsLoader& loadSettings = StoredSettingsLoader);

// The same start-up in two halves, so that the first page can be painted
// before the private fonts (which no first page needs) are installed:
// everything up to the settings, then the fonts.
bool InitResourcesBeforeFonts(QWidget* ownerWindow, TAppData& data,
                              const TSettingsLoader& loadSettings = StoredSettingsLoader);
bool InitPrivateFonts(QWidget* ownerWindow, TAppData& data);

// One private font the start-up installs, and the settings field that
// receives its family, if any.
struct TStartUpFont {
    std::u16string Name;
    TFontFamilyHandle* Family = nullptr;
    // The start-up fails without it.
    bool Required = true;
};

// The fonts the start-up installs, in its order, with their fields in `settings`.
std::vector<TStartUpFont> StartUpFonts(TAppSettings& settings);

} // namespace NS_KVX
