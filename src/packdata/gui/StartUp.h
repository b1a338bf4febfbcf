#pragma once
// The one start-up of the program: fixes the locale and the data folder, then
// binds, reads and loads everything the pages need.

#include <QStringView>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/AppSettings.h"
#include "model/GameFonts.h"

#include "settings/SettingsLoad.h"

class QWidget;

namespace NS_KVX {

inline constexpr QStringView InitializationErrorPrefix = u"Initialization error.\n\n";

// Resets the record and loads the stored settings of the data folder into it.
using TSettingsLoader = std::function<bool(TAppSettings& settings, const std::filesystem::path& dataFolder)>;

// Runs once, on the user-interface thread, before any page exists. In order:
// the process locale (LC_NUMERIC always "C"), the data folder (the current
// directory with "/"), the zlib binding, the image pack, the template parts,
// the settings and the private fonts; it stops at the first step that fails.
// True when everything is ready. Only a current directory that cannot be read
// shows a message of its own (owned by `ownerWindow`); for every other
// failure, an exception included, it just answers false and the caller
// reports it. Nothing done before a failure is undone.
bool InitApplicationResources(QWidget* ownerWindow, const TSettingsLoader& loadSettings = LoadSettings);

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
