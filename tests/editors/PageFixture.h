#pragma once
// One page on a state of the test's own, as the start-up makes it, with a
// clean settings record, fake dialogs and a scratch folder for the files it
// writes and reads; the editor page fixtures build on it.

#include <gtest/gtest.h>

#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "common/AppState.h"
#include "common/FakeDialogs.h"
#include "model/AppSettings.h"
#include "common/QtPrinters.h"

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

    void ResetAppData()
    {
        Data.ResetSettings();
        Data.Busy.Set(NS_KVX::TBusyWith::Nothing);
    }

    // Creates and shows the page for the stored game, as the main window does.
    TPage& Open(QSize size = QSize(1280, 720))
    {
        Page.reset();
        Page = NS_KVX::MakePageOn<TPage>(nullptr, Data);
        Page->resize(size);
        Page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Page.get()));
        return *Page;
    }

    QString PathOf(const QString& name) const { return Folder.filePath(name); }

    KvxTest::TStartedAppData Data;
    QTemporaryDir Folder;
    Dialogs::TFakeDialogsScope dialogs;
    std::unique_ptr<TPage> Page;
};
