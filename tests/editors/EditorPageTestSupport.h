#pragma once
// One editor page on a clean settings record, shown as the main window shows
// it, with a scratch data folder for a restart through the real save and load.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "model/AppSettings.h"
#include "packdata/AppData.h"
#include "platform/FakeDialogs.h"
#include "platform/widgets/ToggleSwitch.h"
#include "settings/SettingsLoad.h"
#include "settings/SettingsSave.h"

template <typename TPage>
class EditorPageFixture : public ::testing::Test {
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

    static NS_KVX::TAppSettings& Settings() { return NS_KVX::AppData.Settings; }

    // A fresh page, created and shown as the main window does.
    TPage& Open(QSize size = QSize(1280, 720))
    {
        Page.reset();
        Page = std::make_unique<TPage>(nullptr);
        Page->resize(size);
        Page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Page.get()));
        QApplication::processEvents();
        return *Page;
    }

    // Quits and starts again: the settings go through Config.ini and back
    // into a record reset to its defaults, then the page opens anew.
    TPage& Restart()
    {
        Page.reset();
        const std::filesystem::path folder = Folder.path().toStdString() + "/";
        EXPECT_TRUE(NS_KVX::SaveSettings(Settings(), folder));
        ResetAppData();
        EXPECT_TRUE(NS_KVX::LoadSettings(Settings(), folder));
        return Open();
    }

    // The user's choice of item index in a combo box.
    static void Choose(QComboBox* box, int index)
    {
        ASSERT_TRUE(box->isEnabled());
        box->setCurrentIndex(index);
    }

    static void Click(ToggleSwitch* toggle)
    {
        ASSERT_TRUE(toggle->isEnabled());
        toggle->click();
    }

    static QImage Grab(QWidget* widget) { return widget->grab().toImage(); }

    QTemporaryDir Folder;
    Dialogs::TFakeDialogsScope dialogs;
    std::unique_ptr<TPage> Page;
};

inline void PrintTo(const QColor& color, std::ostream* os)
{
    *os << color.name(QColor::HexArgb).toStdString();
}
