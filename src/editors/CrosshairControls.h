#pragma once
// What the crosshair page and its element dialog share: the preview
// backgrounds the page owns and lends to the dialog, the silent write of a
// control, and the few control builders both use.

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <array>
#include <functional>
#include <utility>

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

// Sets a control's value from code: disabled meanwhile, so its handler takes
// nothing for the user's choice, then enabled as asked.
template <typename TControl, typename TWrite>
void SetSilently(TControl* control, bool enabledAfter, TWrite write)
{
    control->setEnabled(false);
    write(*control);
    control->setEnabled(enabledAfter);
}

inline QLabel* MakeNamedLabel(QWidget* parent, const char* name, const QString& text, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        label->setWordWrap(true);
    }
    return label;
}

inline ToggleSwitch* MakeNamedSwitch(QWidget* parent, const char* name, bool checked)
{
    auto* toggle = new ToggleSwitch(parent);
    toggle->setObjectName(QLatin1String(name));
    toggle->setChecked(checked);
    return toggle;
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
