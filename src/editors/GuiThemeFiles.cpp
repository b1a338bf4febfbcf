#include "editors/GuiThemeFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "generators/SchemeColors.h"
#include "generators/ThemeIcon.h"
#include "hudbuilder/HudFileDialogs.h"
#include "platform/AtomicFile.h"
#include "platform/Dialogs.h"
#include "settings/ExportFiles.h"
#include "shell/ControlHelpers.h"

using namespace NS_KVX;

namespace {

constexpr QStringView SaveCaption = u"Save current colors configuration as file";
constexpr QStringView LoadCaption = u"Load colors configuration from file";
constexpr QStringView ExportFailed = u"Error during data export.";
constexpr QStringView ImportFailed = u"Error during data import, check that the imported file is correct.";

QString DesktopFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

std::filesystem::path ToPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

} // namespace

bool SaveGuiThemeAs(const TGuiThemeColors& theme, const std::filesystem::path& path)
{
    if (path.extension() == ".txt")
        return WriteFileAtomically(path, WriteClientSchemeColors(theme, SchemeColorsKinds::SourceScheme));
    return SaveGuiThemeToFile(theme, path, GuiThemeSection);
}

void ExportGuiTheme(QWidget* parent, const TGuiThemeColors& theme)
{
    const Dialogs::TFileDialogOptions options{QDir(DesktopFolder()).filePath(QStringLiteral("KVX_GuiThemeConfig")),
                                              QStringLiteral("KVX GUI Theme Config (*.ini);;Color constants (*.txt)"),
                                              QStringLiteral("ini")};
    const QString path = WithIniSuffix(Dialogs::GetSaveFileName(parent, SaveCaption, options));
    if (path.isEmpty())
        return;
    if (!SaveGuiThemeAs(theme, ToPath(path)))
        Dialogs::ShowWarning(parent, Dialogs::ErrorCaption, ExportFailed);
}

bool ImportGuiTheme(QWidget* parent, TGuiThemeColors& theme)
{
    const Dialogs::TFileDialogOptions options{DesktopFolder(), QStringLiteral("KVX GUI Theme Config (*.ini)"),
                                              QStringLiteral("ini")};
    const QString path = WithIniSuffix(Dialogs::GetOpenFileName(parent, LoadCaption, options));
    if (path.isEmpty())
        return false;
    if (LoadGuiThemeFromFile(theme, ToPath(path), GuiThemeSection))
        return true;
    Dialogs::ShowWarning(parent, Dialogs::ErrorCaption, ImportFailed);
    return false;
}

QIcon GuiThemeIcon(const TGuiThemeColors& theme)
{
    return ThemeIconFromSvg(MakeThemeIconSvg(theme));
}

QString CustomGuiThemeName(int slot)
{
    return QStringLiteral("Custom GUI Theme %1").arg(slot + 1);
}
