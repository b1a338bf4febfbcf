/*
 * Shows the save and open dialogs for HUD builder configurations stored as .ini files. It passes
 * the chosen path to the settings writer or reader and shows a warning when either fails.
 */
#include "hudbuilder/HudFileDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/Dialogs.h"
#include "settings/ExportFiles.h"
#include "settings/HudBuildRead.h"

using namespace NS_KVX;

namespace {

constexpr QStringView ExportCaption = u"Save current HUD configuration as file";
constexpr QStringView ImportCaption = u"Load HUD configuration from file";
constexpr QStringView ExportFailed = u"Error during data export.";
constexpr QStringView ImportFailed = u"Error during data import, check that the imported file is correct.";

// Starts on the desktop, or in the home folder when no desktop folder exists. A suggested name is
// joined onto that folder so the dialog opens with the name filled in.
Dialogs::TFileDialogOptions HudFileOptions(const QString& suggestedName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    if (!suggestedName.isEmpty())
        folder = QDir(folder).filePath(suggestedName);
    return {folder, QStringLiteral("KVX Custom HUD Config (*.ini)"), QStringLiteral("ini")};
}

std::filesystem::path ToPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

} // namespace

// "hud" becomes "hud.ini" while "hud.cfg" is kept. An empty path stays empty, so the callers still
// see a cancelled dialog as an empty path.
QString WithIniSuffix(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QStringLiteral(".ini");
}

void ExportHudBuild(QWidget* parent, const THudBuilderSettings& hud, const QString& suggestedName)
{
    const QString path = WithIniSuffix(Dialogs::GetSaveFileName(parent, ExportCaption, HudFileOptions(suggestedName)));
    if (path.isEmpty())
        return;
    if (!SaveHudToFile(hud, ToPath(path), HudBuildSection))
        Dialogs::ShowWarning(parent, Dialogs::ErrorCaption, ExportFailed);
}

// Returns false only when no path was chosen.
bool ImportHudBuild(QWidget* parent, THudBuilderSettings& hud)
{
    const QString path = WithIniSuffix(Dialogs::GetOpenFileName(parent, ImportCaption, HudFileOptions({})));
    if (path.isEmpty())
        return false;
    if (!LoadHudFromFile(hud, ToPath(path), HudBuildSection))
        Dialogs::ShowWarning(parent, Dialogs::ErrorCaption, ImportFailed);
    return true;
}
