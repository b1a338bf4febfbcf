#pragma once
// One page on a clean settings record, with fake dialogs and a scratch folder
// for the files it writes and reads; the editor page fixtures build on it.

#include <gtest/gtest.h>

#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "model/AppSettings.h"
#include "common/FakeDialogs.h"
#include "ui/AppData.h"

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

template <typename TPage> class PageFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        ResetAppData();
    }

    void TearDown() override
    {
        Page.reset();
        EXPECT_EQ(dialogs->Unexpected(), "") << "dialogs the test did not expect";
        ResetAppData();
    }

    static void ResetAppData()
    {
        NS_KVX::AppData.Settings = NS_KVX::TAppSettings();
        NS_KVX::AppData.PreviewOptions = NS_KVX::TPreviewOptions();
        NS_KVX::AppData.Busy.Set(NS_KVX::TBusyWith::Nothing);
    }

    // Creates and shows the page for the stored game, as the main window does.
    TPage& Open(QSize size = QSize(1280, 720))
    {
        Page.reset();
        Page = std::make_unique<TPage>(nullptr);
        Page->resize(size);
        Page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Page.get()));
        return *Page;
    }

    QString PathOf(const QString& name) const { return Folder.filePath(name); }

    QTemporaryDir Folder;
    Dialogs::TFakeDialogsScope dialogs;
    std::unique_ptr<TPage> Page;
};
