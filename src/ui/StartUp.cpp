/*
 * Runs the start-up as steps joined by &&, so the first step that answers false stops all later
 * ones: locale, data folder, zlib, image pack, template parts, stored settings, and then, as a
 * second half, the private fonts. ReadOrNameTheFile turns a failed read into a warning that names
 * the file. FailedOnException turns any exception into a plain false. The two halves can run at
 * different times, but the fonts need the packs and settings that the first half put into data.
 */
#include "ui/StartUp.h"

#include <QString>

#include <clocale>
#include <string>
#include <system_error>

#include "model/HudEnums.h"
#include "model/MenuSettings.h"
#include "packdata/HudConfigParts.h"
#include "platform/Dialogs.h"
#include "platform/PrivateFonts.h"
#include "ui/AppData.h"

namespace NS_KVX {
namespace {

// The first one the system has is taken: the run time then reads and writes
// text as UTF-8.
constexpr const char* ProcessLocales[] = {"en_US.UTF-8", "C.UTF-8"};

void SetProcessLocale()
{
    // setlocale returns null for a locale the system lacks and leaves the current one in place, so
    // the next name is tried; if none exists, the locale stays as it was.
    for (const char* locale : ProcessLocales)
        if (std::setlocale(LC_ALL, locale) != nullptr)
            break;
    // Numbers in files and texts never take the user's decimal separator.
    std::setlocale(LC_NUMERIC, "C");
}

std::filesystem::path WithTrailingSlash(const std::filesystem::path& folder)
{
    // For example, "/home/u/kvx" becomes "/home/u/kvx/", while "/" is left as "/".
    std::string text = folder.native();
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

// The data folder is the current directory, whatever folder the program lives in.
bool SetDataFolder(QWidget* ownerWindow, TAppData& data)
{
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    // On an error, current_path returns an empty path. An empty path without an error code is
    // still a failure, so it is given a no-such-file code, which gives the warning a message to
    // show.
    if (error || current.empty()) {
        if (!error)
            error = std::make_error_code(std::errc::no_such_file_or_directory);
        Dialogs::ShowWarning(ownerWindow, Dialogs::ErrorCaption,
                             InitializationErrorPrefix.toString() + QString::fromLocal8Bit(error.message()));
        return false;
    }
    data.DataFolder = WithTrailingSlash(current);
    return true;
}

bool LoadPrivateFonts(TAppData& data)
{
    const TFontResourceNames names = MakeFontResourceNames();
    // Families are written into the settings fields that StartUpFonts pointed at. An optional font
    // that fails is skipped. A required one stops the loop, so the fonts after it are never
    // loaded.
    for (TStartUpFont& font : StartUpFonts(data.Settings))
        if (!LoadPrivateFont(data.Packs(), names, font.Name, font.Family) && font.Required)
            return false;
    return true;
}

// The user is told which file to move away or restore.
bool ReadOrNameTheFile(QWidget* ownerWindow, bool read, std::string_view fileName)
{
    // A successful read passes through silently. An empty name fails without any message.
    if (!read && !fileName.empty())
        Dialogs::ShowWarning(ownerWindow, Dialogs::ErrorCaption, StartUpFileUnreadableText(fileName));
    return read;
}

bool LoadStoredSettings(QWidget* ownerWindow, TAppData& data, const TSettingsLoader& loadSettings)
{
    if (loadSettings(data.Settings, data.DataFolder))
        return true;
    // Settings that cannot be loaded always make the start-up fail; the warning appears only when
    // UnreadableSettingsFile names a file.
    return ReadOrNameTheFile(ownerWindow, false, UnreadableSettingsFile(data.DataFolder));
}

bool RunStartUp(QWidget* ownerWindow, TAppData& data, const TSettingsLoader& loadSettings)
{
    SetProcessLocale();
    // LoadZlib runs before the two packs, which are read through the same data.Reader. Its own
    // failure shows no message here, and neither does a failed data folder beyond the warning
    // SetDataFolder gives.
    return SetDataFolder(ownerWindow, data) && data.Reader.LoadZlib() &&
           ReadOrNameTheFile(ownerWindow, data.LoadImageResources(), ImgResourcesPackName) &&
           ReadOrNameTheFile(ownerWindow, LoadHudConfigParts(data.Reader, data.DataFolder, data.Parts),
                             HudConfigPartsPackName) &&
           LoadStoredSettings(ownerWindow, data, loadSettings);
}

// An exception is a failed start-up like any other: the caller reports it
// and closes, instead of the exception leaving the window busy.
template <typename TStep> bool FailedOnException(TStep step)
{
    try {
        return step();
    } catch (...) {
        return false;
    }
}

} // namespace

QString StartUpFileUnreadableText(std::string_view fileName)
{
    // For example, "a.bin" gives "Initialization error.\n\n\"a.bin\" could not be read.".
    return InitializationErrorPrefix.toString() +
           QStringLiteral("\"%1\" could not be read.")
               .arg(QString::fromUtf8(fileName.data(), qsizetype(fileName.size())));
}

std::vector<TStartUpFont> StartUpFonts(TAppSettings& settings)
{
    std::vector<TStartUpFont> fonts;
    // Only a capacity hint: the list built below may hold a different number of entries.
    fonts.reserve(FontResourceCount);
    // With no family field, the font is still installed but no setting records its family.
    auto add = [&fonts](std::u16string_view name, TFontFamilyHandle* family = nullptr, bool required = true) {
        fonts.push_back({std::u16string(name), family, required});
    };
    add(MainIconsFontResource);
    add(FaceIconsFontResource);
    add(Ep2FontResource);
    add(WeaponIconsFontResource, &settings.HudBuilder.WeaponIconsFontFamily);
    for (TKvxNumbersFont font = 0; font < KvxNumbersFontCount; ++font)
        add(KvxNumbersFontResource(font));
    add(MenuIconsFontResource, &settings.MainMenu.MenuIconsFontFamily);
    for (TKvxMenuFont font = 0; font < KvxMenuFontCount; ++font)
        add(KvxMenuFontResource(font));
    add(CrosshairsFontResource, &settings.Crosshair.CrosshairFontFamily);
    for (std::uint16_t index = 0; index < AmmoIconsFontCount; ++index)
        add(AmmoIconsFontResource(index));
    // The interface painters' face; without it they fall back to another face.
    add(GuiFontResource, nullptr, false);
    return fonts;
}

bool InitResourcesBeforeFonts(QWidget* ownerWindow, TAppData& data, const TSettingsLoader& loadSettings)
{
    return FailedOnException([&] { return RunStartUp(ownerWindow, data, loadSettings); });
}

bool InitPrivateFonts(QWidget* ownerWindow, TAppData& data)
{
    return FailedOnException(
        [&] { return ReadOrNameTheFile(ownerWindow, LoadPrivateFonts(data), FontResourcesPackName); });
}

bool InitApplicationResources(QWidget* ownerWindow, TAppData& data, const TSettingsLoader& loadSettings)
{
    // The && means the fonts load only after the first half has succeeded.
    return InitResourcesBeforeFonts(ownerWindow, data, loadSettings) && InitPrivateFonts(ownerWindow, data);
}

} // namespace NS_KVX
