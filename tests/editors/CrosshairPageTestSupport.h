#pragma once
// The crosshair page on a clean settings record, with the program's fonts,
// plain-coloured preview backgrounds, fake dialogs and a scratch folder; and
// a way to drive the modal element dialog that an Edit button opens.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "editors/U_Crosshair.h"
#include "editors/U_CrosshairSettings.h"
#include "model/AppSettings.h"
#include "packdata/AppData.h"
#include "platform/FakeDialogs.h"
#include "preview/PreviewTestSupport.h"
#include "shell/ShellServices.h"

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// Background slot n (1..14) of the page is filled with this colour.
inline QColor BackgroundColor(int slot)
{
    return QColor(10 * slot, 200 - 10 * slot, 120);
}

class CrosshairPageFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        KvxTest::LoadBuiltPrivateFonts();
        ASSERT_TRUE(Folder.isValid());
        ResetAppData();
        services->LoadImage = [](std::uint16_t index) {
            QPixmap picture(480, 320);
            picture.fill(BackgroundColor(index - 16));
            return picture;
        };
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

    static NS_KVX::TCrosshairSettings& Crosshair() { return NS_KVX::AppData.Settings.Crosshair; }

    // Creates and shows the page for the stored game, as the main window does.
    TF_Crosshair& Open()
    {
        Page.reset();
        Page = std::make_unique<TF_Crosshair>(nullptr);
        Page->resize(1280, 720);
        Page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Page.get()));
        return *Page;
    }

    // Paints one cell as the grid does, on a canvas of the cell's size.
    QImage PaintedCell(TF_Crosshair::TGrid grid, int column, int row, QSize size = QSize(326, 218)) const
    {
        QImage image = KvxTest::Canvas(size.width(), size.height(), Qt::magenta);
        KvxTest::PaintOn(image, [&](QPainter& painter) {
            Page->PaintCell(grid, column, row, painter, image.rect(), Page->palette());
        });
        return image;
    }

    // Clicks the Edit button of a row; act runs on the dialog once it is shown
    // and must close it. False when no dialog came.
    bool EditRow(TF_Crosshair::TGrid grid, int row, const std::function<void(TF_CrosshairSettings&)>& act)
    {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TF_CrosshairSettings*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen = true;
            act(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        if (QToolButton* button = Page->EditButton(grid, row))
            button->click();
        return seen;
    }

    QString PathOf(const QString& name) const { return Folder.filePath(name); }

    QTemporaryDir Folder;
    TShellServicesScope services;
    Dialogs::TFakeDialogsScope dialogs;
    std::unique_ptr<TF_Crosshair> Page;
};
