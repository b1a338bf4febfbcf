#pragma once
// A clean settings record, fake dialogs, replaceable shell services and a
// scratch folder for the tests of the two GUI theme pages.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "model/AppSettings.h"
#include "packdata/AppData.h"
#include "platform/FakeDialogs.h"
#include "settings/ExportFiles.h"
#include "shell/ShellServices.h"

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

class GuiThemeFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        ResetAppData();
    }
    void TearDown() override { ResetAppData(); }

    static void ResetAppData()
    {
        NS_KVX::AppData.Settings = NS_KVX::TAppSettings();
        NS_KVX::AppData.PreviewOptions = NS_KVX::TPreviewOptions();
        NS_KVX::AppData.Busy = false;
        NS_KVX::AppData.PageSwitchRequest = NS_KVX::PageSwitchRequests::None;
    }

    static NS_KVX::TGuiSettings& Gui() { return NS_KVX::AppData.Settings.GUI; }

    QString PathOf(const QString& name) const { return Folder.filePath(name); }
    std::filesystem::path DataFolder() const { return Folder.path().toStdU16String() + u"/"; }

    static QByteArray ReadBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A theme whose every colour differs from every built-in theme's.
    static NS_KVX::TGuiThemeColors OddTheme(std::uint8_t seed)
    {
        NS_KVX::TGuiThemeColors theme;
        std::uint8_t n = seed;
        for (const auto& field : NS_KVX::GuiThemeColorFields) {
            theme.*field.Member = {std::uint8_t(n + 1), std::uint8_t(n + 3), std::uint8_t(n + 7), std::uint8_t(200 + n % 50)};
            n = std::uint8_t(n + 11);
        }
        return theme;
    }

    QTemporaryDir Folder;
    Dialogs::TFakeDialogsScope dialogs;
    TShellServicesScope services;
};
