#pragma once
// A main window started on a data folder and a program state of the test's
// own, with fake dialogs and shell services that record what the window asks
// of them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/ShippedLook.h"
#include "model/AppSettings.h"
#include "common/FakeDialogs.h"
#include "model/Games.h"
#include "shell/U_Main.h"
#include "ui/AppData.h"
#include "ui/ShellServices.h"
#include "ui/StartUp.h"
#include "common/QtPrinters.h"
#include "common/WaitFor.h"

// The screen the window is on, for a failure's message: a fault of fit
// shows on some of the screens and scalings ctest runs these tests on.
inline std::string ScreenOf(const QWidget& window)
{
    const QSize free = window.screen()->availableGeometry().size();
    return QStringLiteral("on %1x%2 at scale %3")
        .arg(free.width())
        .arg(free.height())
        .arg(window.devicePixelRatioF())
        .toStdString();
}

class ShellFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        QApplication::setQuitOnLastWindowClosed(false);
        Data.Settings.Installation.Game = NS_KVX::Games::Hl2Deathmatch;
        Data.Settings.Installation.Language = NS_KVX::Languages::English;
        WriteSkin(KvxTest::ShippedSkin());
        services->InitApplicationResources = [this](QWidget*, NS_KVX::TAppData& data) {
            data.DataFolder = DataFolder();
            return true;
        };
        services->InitPrivateFonts = {};
        services->SaveSettings = [this](const NS_KVX::TAppSettings& settings, const std::filesystem::path& folder) {
            SavedGames.push_back(settings.Installation.Game);
            SavedFolders.push_back(folder);
            return SaveResult;
        };
    }

    void TearDown() override
    {
        Window.reset();
        EXPECT_EQ(dialogs->Unexpected(), "") << "dialogs the test did not expect";
        KvxTest::ApplyShippedLook();
    }

    std::filesystem::path DataFolder() const { return std::filesystem::path(Folder.path().toStdString()) / ""; }

    void WriteSkin(const QByteArray& text)
    {
        QDir(Folder.path()).rmdir("KVX_GuiSkin.bin");
        QFile skin(Folder.filePath("KVX_GuiSkin.bin"));
        ASSERT_TRUE(skin.open(QIODevice::WriteOnly));
        skin.write(text);
    }

    // Shows a new main window and waits until its start-up has run.
    TF_Main& Start()
    {
        Window = std::make_unique<TF_Main>(Data);
        Window->show();
        EXPECT_TRUE(KvxTest::WaitFor([this] { return Window->StartUpDone(); }, "the window's start-up ended"));
        return *Window;
    }

    // The program as it ships: the real start-up in the built data folder,
    // on a clean settings record for a game that offers every page.
    TF_Main& StartBuilt()
    {
        services->InitApplicationResources = [](QWidget* owner, NS_KVX::TAppData& data) {
            const std::filesystem::path previous = std::filesystem::current_path();
            std::filesystem::current_path(KVX_DATA_DIR);
            const bool ready = NS_KVX::InitApplicationResources(
                owner, data, [](NS_KVX::TAppSettings& settings, const std::filesystem::path&) {
                    settings = NS_KVX::TAppSettings();
                    settings.Installation.Game = NS_KVX::Games::Hl2Deathmatch;
                    return true;
                });
            std::filesystem::current_path(previous);
            return ready;
        };
        WriteSkin(KvxTest::ShippedSkin());
        return Start();
    }

    QTemporaryDir Folder;
    Dialogs::TFakeDialogsScope dialogs;
    TShellServicesScope services;
    // The program's state, which the window is handed and outlives it.
    NS_KVX::TAppData Data;
    std::unique_ptr<TF_Main> Window;
    std::vector<NS_KVX::TGame> SavedGames;
    std::vector<std::filesystem::path> SavedFolders;
    bool SaveResult = true;
};
