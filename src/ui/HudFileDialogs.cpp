/*
 * Wraps the platform file dialogs around the HUD file reader and writer, using one section name
 * for both. Both dialogs start in DesktopFolder with the INI filter, and the chosen path gets
 * ".ini" when it has no suffix. A failed read or write shows the shared warning. A cancelled
 * dialog yields an empty path, which ends either call without touching a file.
 */
#include "ui/HudFileDialogs.h"

#include <QDir>
#include <QFileInfo>

#include "platform/Dialogs.h"
#include "platform/QtText.h"
#include "settings/ExportFiles.h"
#include "settings/HudBuildRead.h"

using namespace NS_KVX;

namespace {

constexpr QStringView ExportCaption = u"Save current HUD configuration as file";
constexpr QStringView ImportCaption = u"Load HUD configuration from file";

Dialogs::TFileDialogOptions HudFileOptions(const QString& suggestedName)
{
    QString folder = Dialogs::DesktopFolder();
    // Joined to the folder, a name such as "Race" is offered as the file Race inside the desktop
    // folder.
    if (!suggestedName.isEmpty())
        folder = QDir(folder).filePath(suggestedName);
    return {folder, QStringLiteral("KVX Custom HUD Config (*.ini)"), QStringLiteral("ini")};
}

} // namespace

QString WithIniSuffix(const QString& path)
{
    // "C:/x/build" gains ".ini", while "build.txt" keeps its own suffix.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QStringLiteral(".ini");
}

void ExportHudBuild(QWidget* parent, const THudBuilderSettings& hud, const QString& suggestedName)
{
    const QString path = WithIniSuffix(Dialogs::GetSaveFileName(parent, ExportCaption, HudFileOptions(suggestedName)));
    if (path.isEmpty())
        return;
    if (!SaveHudToFile(hud, ToFilePath(path), HudBuildSection))
        Dialogs::ShowWarning(parent, Dialogs::ErrorCaption, Dialogs::ExportFailedText);
}

bool ImportHudBuild(QWidget* parent, THudBuilderSettings& hud)
{
    const QString path = WithIniSuffix(Dialogs::GetOpenFileName(parent, ImportCaption, HudFileOptions({})));
    if (path.isEmpty())
        return false;
    if (!LoadHudFromFile(hud, ToFilePath(path), HudBuildSection))
        Dialogs::ShowWarning(parent, Dialogs::ErrorCaption, Dialogs::ImportFailedText);
    return true;
}
