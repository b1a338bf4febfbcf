/*
 * Runs the file dialogs for exporting and importing one GUI theme and shows a warning when the
 * file step fails. Saving chooses between the scheme-colour text and the .ini export by the chosen
 * name's extension. Loading accepts only .ini. The same section name is used for both the .ini
 * writer and the .ini reader, which lets an exported file be imported again. It also supplies the
 * list icon and the default slot names of custom themes.
 */
#include "editors/GuiThemeFiles.h"

#include <QDir>

#include "files/AtomicFile.h"
#include "generators/SchemeColors.h"
#include "generators/ThemeIcon.h"
#include "platform/Dialogs.h"
#include "platform/QtText.h"
#include "settings/ExportFiles.h"
#include "ui/ControlHelpers.h"
#include "ui/HudFileDialogs.h"

using namespace NS_KVX;

namespace {

constexpr QStringView SaveCaption = u"Save current colors configuration as file";
constexpr QStringView LoadCaption = u"Load colors configuration from file";

} // namespace

bool SaveGuiThemeAs(const TGuiThemeColors& theme, const std::filesystem::path& path)
{
    // path::extension includes the dot and is compared exactly, so ".TXT" or ".text" go to the
    // .ini export.
    if (path.extension() == ".txt")
        return WriteFileAtomically(path, WriteClientSchemeColors(theme, SchemeColorsKinds::SourceScheme));
    return SaveGuiThemeToFile(theme, path, GuiThemeSection);
}

void ExportGuiTheme(QWidget* parent, const TGuiThemeColors& theme)
{
    // The suggested file is on the desktop. The filter offers both formats, and "ini" is the
    // default suffix.
    const Dialogs::TFileDialogOptions options{QDir(Dialogs::DesktopFolder()).filePath(QStringLiteral("KVX_GuiThemeConfig")),
                                              QStringLiteral("KVX GUI Theme Config (*.ini);;Color constants (*.txt)"),
                                              QStringLiteral("ini")};
    const QString path = WithIniSuffix(Dialogs::GetSaveFileName(parent, SaveCaption, options));
    // An empty path means the dialog was cancelled; nothing is written and no message is shown.
    if (path.isEmpty())
        return;
    if (!SaveGuiThemeAs(theme, ToFilePath(path)))
        Dialogs::ShowWarning(parent, Dialogs::ErrorCaption, Dialogs::ExportFailedText);
}

bool ImportGuiTheme(QWidget* parent, TGuiThemeColors& theme)
{
    // Only .ini files are offered here, because the .txt colour block is not read back.
    const Dialogs::TFileDialogOptions options{Dialogs::DesktopFolder(), QStringLiteral("KVX GUI Theme Config (*.ini)"),
                                              QStringLiteral("ini")};
    const QString path = WithIniSuffix(Dialogs::GetOpenFileName(parent, LoadCaption, options));
    if (path.isEmpty())
        return false;
    // The theme is passed straight to the loader; per the header, it changes only when the file
    // holds a theme.
    if (LoadGuiThemeFromFile(theme, ToFilePath(path), GuiThemeSection))
        return true;
    Dialogs::ShowWarning(parent, Dialogs::ErrorCaption, Dialogs::ImportFailedText);
    return false;
}

QIcon GuiThemeIcon(const TGuiThemeColors& theme)
{
    return ThemeIconFromSvg(MakeThemeIconSvg(theme));
}

QString CustomGuiThemeName(int slot)
{
    // Slots count from 0, while names count from 1: slot 0 gives "Custom GUI Theme 1".
    return QStringLiteral("Custom GUI Theme %1").arg(slot + 1);
}
