#pragma once
// The crosshair page on a clean settings record, with the program's fonts,
// plain-coloured preview backgrounds, fake dialogs and a scratch folder; and
// a way to drive the modal element dialog that an Edit button opens.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "PageFixture.h"
#include "editors/U_Crosshair.h"
#include "editors/U_CrosshairSettings.h"
#include "preview/PreviewTestSupport.h"
#include "ui/ShellServices.h"

// Background slot n (1..14) of the page is filled with this colour.
inline QColor BackgroundColor(int slot)
{
    return QColor(10 * slot, 200 - 10 * slot, 120);
}

class CrosshairPageFixture : public PageFixture<TF_Crosshair> {
public:
    void SetUp() override
    {
        KvxTest::LoadBuiltPrivateFonts();
        PageFixture::SetUp();
        if (HasFatalFailure())
            return;
        services->LoadImage = [](const NS_KVX::TAppData&, std::uint16_t index) {
            QPixmap picture(480, 320);
            picture.fill(BackgroundColor(index - 16));
            return picture;
        };
    }

    NS_KVX::TCrosshairSettings& Crosshair() { return this->Data.Settings.Crosshair; }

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

    TShellServicesScope services;
};
