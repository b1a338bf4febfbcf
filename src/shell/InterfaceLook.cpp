/*
 * Sets up the application's look. PrepareApplication makes the interface face the application font
 * and then installs the application-wide filters. ApplySkinFile loads the skin file as the
 * application's style sheet and clears the sheet on any failure.
 */
#include "shell/InterfaceLook.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <system_error>

#include "platform/PrivateFonts.h"
#include "shell/ButtonClickFocus.h"
#include "shell/DialogScreenFit.h"
#include "shell/EnterPressFilter.h"
#include "shell/FocusInView.h"
#include "shell/WheelFocusFilter.h"

void ApplyInterfaceFont(const std::filesystem::path& dataFolder)
{
    NS_KVX::LoadInterfaceFont(dataFolder);
    QFont font = QApplication::font();
    const QString family = NS_KVX::ResolveFontFamily(NS_KVX::InterfaceFaceName);
    // If the face was not loaded, the family check fails and the current family stays; only the
    // pixel size changes.
    if (QFontDatabase::hasFamily(family))
        font.setFamily(family);
    font.setPixelSize(InterfaceFontPixelSize);
    QApplication::setFont(font);
}

void PrepareApplication(QApplication& app, const std::filesystem::path& dataFolder)
{
    ApplyInterfaceFont(dataFolder);
    InstallWheelFocusFilter(app);
    InstallEnterPressFilter(app);
    InstallButtonClickFocus(app);
    InstallDialogScreenFit(app);
    InstallFocusInView(app);
}

TSkinLoad ApplySkinFile(const std::filesystem::path& dataFolder)
{
    const std::filesystem::path path = dataFolder / SkinFileName;
    std::error_code error;
    // The error_code overload returns false for a missing or inaccessible path instead of
    // throwing, so both cases give NotFound.
    if (!std::filesystem::is_regular_file(path, error)) {
        qApp->setStyleSheet(QString());
        return TSkinLoad::NotFound;
    }
    QFile file(path);
    QByteArray skin;
    if (file.open(QIODevice::ReadOnly))
        skin = file.readAll();
    // A failed open leaves the file closed; a read that fails after a good open is caught by
    // error().
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        qApp->setStyleSheet(QString());
        return TSkinLoad::Unreadable;
    }
    // The same skin again restyles nothing: every widget would be styled anew.
    if (const QString sheet = QString::fromUtf8(skin); sheet != qApp->styleSheet())
        qApp->setStyleSheet(sheet);
    return TSkinLoad::Applied;
}
