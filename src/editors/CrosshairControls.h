#pragma once
// What the crosshair page and its element dialog share: the preview
// backgrounds the page owns and lends to the dialog, and the surface their
// pictures are painted on.

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include "editors/EditorPageParts.h"
#include "platform/widgets/ToggleSwitch.h"

// Slot 0 stays empty: the previews draw a plain box for it.
using TCrosshairPreviewBackgrounds = std::array<QPixmap, 15>;

// The picture of a background index, or null for an empty slot or an index
// out of range.
inline const QPixmap* CrosshairPreviewBackground(const TCrosshairPreviewBackgrounds* backgrounds, int index)
{
    if (!backgrounds || index < 0 || index >= int(backgrounds->size()))
        return nullptr;
    const QPixmap& picture = (*backgrounds)[std::size_t(index)];
    return picture.isNull() ? nullptr : &picture;
}

// A surface that only paints, through its owner.
class TCrosshairPaintBox final : public QWidget {
public:
    TCrosshairPaintBox(const char* name, std::function<void(QPainter&, const QRect&)> paint, QWidget* parent)
        : QWidget(parent), Paint(std::move(paint))
    {
        setObjectName(QLatin1String(name));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        Paint(painter, rect());
    }

private:
    std::function<void(QPainter&, const QRect&)> Paint;
};
