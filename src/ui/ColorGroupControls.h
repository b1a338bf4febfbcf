#pragma once
// The controls of one editable colour, shared by every page that edits
// colours: a row panel with a swatch, a caption and R, G, B, A spin edits,
// named Pnl_Color_<X>, Img_Color_<X>, Lbl_Color_<X>, Pnl_ColorValues_<X>
// (with _Left and _Right) and SE_ColorR_<X> .. SE_ColorA_<X>.

#include <QFrame>
#include <QString>

#include "model/Colors.h"

class QLabel;
class QObject;
class QSpinBox;

// A colour swatch: the colour without its alpha inside a thin frame; the
// highlight (a style-sheet border) is drawn over the frame.
class TColorSwatch : public QFrame {
    Q_OBJECT
public:
    explicit TColorSwatch(QWidget* parent = nullptr);
    QColor Color() const { return SwatchColor; }
    void SetColor(const NS_KVX::TRgbaColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor SwatchColor{Qt::black};
};

struct TColorGroupControls {
    QFrame* Pnl_Color = nullptr;
    TColorSwatch* Img_Color = nullptr;
    QLabel* Lbl_Color = nullptr;
    QWidget* Pnl_ColorValues = nullptr;
    QWidget* Pnl_ColorValues_Left = nullptr;
    QWidget* Pnl_ColorValues_Right = nullptr;
    QSpinBox* SE_ColorR = nullptr;
    QSpinBox* SE_ColorG = nullptr;
    QSpinBox* SE_ColorB = nullptr;
    QSpinBox* SE_ColorA = nullptr;
};

// The ten controls of colour <name> inside a new row panel of parent; the
// spin edits range over 0..255. The caller places the row panel.
TColorGroupControls MakeColorGroupControls(QWidget* parent, const QString& name, const QString& caption);

// Lets filter see mouse presses on every control of the group, the spin
// edits' text fields included; ColorGroupControlOf names the control pressed.
void WatchColorGroupClicks(const TColorGroupControls& group, QObject* filter);
QWidget* ColorGroupControlOf(QObject* watched);

// Set tests of the colour groups: null entries never match a control.
bool IsControlOneOf4(const QWidget* control, const QWidget* a, const QWidget* b, const QWidget* c, const QWidget* d);
// The ten controls in the order group panel, swatch, label, values panel,
// its left and right halves, R, G, B, A.
bool IsControlInColorGroup(const QWidget* control, const QWidget* panel, const QWidget* swatch, const QWidget* label,
                           const QWidget* values, const QWidget* valuesLeft, const QWidget* valuesRight,
                           const QWidget* r, const QWidget* g, const QWidget* b, const QWidget* a);
bool IsControlInColorGroup(const QWidget* control, const TColorGroupControls& group);
// Whether control is one of the group's R, G, B and A spin edits.
bool IsColorGroupSpinEdit(const QWidget* control, const TColorGroupControls& group);
