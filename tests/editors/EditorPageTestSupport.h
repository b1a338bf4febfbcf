#pragma once
// One editor page on a clean settings record, shown as the main window shows
// it, with a scratch folder for a restart through the real save and load.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>

#include "PageFixture.h"
#include "platform/widgets/ToggleSwitch.h"
#include "settings/SettingsLoad.h"
#include "settings/SettingsSave.h"

template <typename TPage> class EditorPageFixture : public PageFixture<TPage> {
    using Base = PageFixture<TPage>;

public:
    using Base::ResetAppData;

    NS_KVX::TAppSettings& Settings() { return this->Data.Settings; }

    // A fresh page, created and shown as the main window does, with its
    // pending events handled.
    TPage& Open(QSize size = QSize(1280, 720))
    {
        TPage& page = Base::Open(size);
        QApplication::processEvents();
        return page;
    }

    // Quits and starts again: the settings go through Config.ini and back
    // into a record reset to its defaults, then the page opens anew.
    TPage& Restart()
    {
        this->Page.reset();
        const std::filesystem::path folder = this->Folder.path().toStdString() + "/";
        EXPECT_TRUE(NS_KVX::SaveSettings(Settings(), folder));
        this->ResetAppData();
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
};

