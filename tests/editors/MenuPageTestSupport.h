#pragma once
// The menu commands and fonts page on a clean settings record, with fake
// dialogs and a scratch folder for the files it writes and reads.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "editors/U_MenuCommandsAndFonts.h"
#include "model/AppSettings.h"
#include "packdata/AppData.h"
#include "platform/FakeDialogs.h"

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

class MenuPageFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        ResetAppData();
    }

    void TearDown() override
    {
        Page.reset();
        ResetAppData();
    }

    static void ResetAppData()
    {
        NS_KVX::AppData.Settings = NS_KVX::TAppSettings();
        NS_KVX::AppData.PreviewOptions = NS_KVX::TPreviewOptions();
        NS_KVX::AppData.Busy = false;
    }

    static NS_KVX::TMenuSettings& Menu() { return NS_KVX::AppData.Settings.MainMenu; }
    static NS_KVX::TMenuCommandList& Commands() { return Menu().Commands; }

    // Creates and shows the page for the stored game, as the main window does.
    TF_MenuCommandsAndFonts& Open()
    {
        Page.reset();
        Page = std::make_unique<TF_MenuCommandsAndFonts>(nullptr);
        Page->resize(1280, 720);
        Page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Page.get()));
        return *Page;
    }

    QString PathOf(const QString& name) const { return Folder.filePath(name); }

    static QByteArray ReadBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void WriteBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir Folder;
    Dialogs::TFakeDialogsScope dialogs;
    std::unique_ptr<TF_MenuCommandsAndFonts> Page;
};
