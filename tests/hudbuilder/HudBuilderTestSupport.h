#pragma once
// The program's state of the test's own on a clean settings record, fake
// dialogs and a scratch folder for the HUD builder's and the HUD selection
// page's tests.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "common/AppState.h"
#include "common/FakeDialogs.h"
#include "model/AppSettings.h"
#include "settings/ExportFiles.h"
#include "ui/ShellServices.h"
#include "common/QtPrinters.h"
#include "common/WaitFor.h"

class HudSettingsFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        ResetAppData();
    }
    void TearDown() override
    {
        EXPECT_EQ(dialogs->Unexpected(), "") << "dialogs the test did not expect";
        ResetAppData();
    }

    void ResetAppData()
    {
        Data.ResetSettings();
        Data.Busy.Set(NS_KVX::TBusyWith::Nothing);
    }

    NS_KVX::TAppSettings& Settings() { return Data.Settings; }
    NS_KVX::THudSettings& Hud() { return Data.Settings.HudBuilder; }

    QString PathOf(const QString& name) const { return Folder.filePath(name); }

    static QByteArray ReadBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The whole build as its export file holds it: two builds are the same
    // exactly when these texts are.
    QByteArray BuildText(const NS_KVX::THudBuilderSettings& hud)
    {
        const QString path = PathOf(QStringLiteral("compare_%1.ini").arg(++Compared));
        EXPECT_TRUE(NS_KVX::SaveHudToFile(hud, path.toStdU16String(), u"HudBuilder_CustomHud"));
        return ReadBytes(path);
    }

    KvxTest::TStartedAppData Data;
    QTemporaryDir Folder;
    Dialogs::TFakeDialogsScope dialogs;
    TShellServicesScope services;
    int Compared = 0;
};
