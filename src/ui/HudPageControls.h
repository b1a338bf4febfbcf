#pragma once
// The controls the element pages are made of (labels, switches, combo boxes,
// track bars with their spin edits, custom-drawn preview buttons) and the
// guards of their handlers: a handler takes a value only from an enabled
// control, and only a value inside the field's range.

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

class QBoxLayout;
class QVBoxLayout;
class QMenu;
class ToggleSwitch;

QLabel* MakePageLabel(QWidget* parent, const char* name, const QString& caption, bool bold = false);
ToggleSwitch* MakePageSwitch(QWidget* parent, const char* name);
QComboBox* MakePageCombo(QWidget* parent, const char* name, int width = 248);
// An icon combo box: each item's text is one glyph of the icon font.
QComboBox* MakeIconCombo(QWidget* parent, const char* name, const QString& fontFamily);
// Fills an icon combo box: item v shows glyph(v) in the icon font.
void FillGlyphComboBox(QComboBox& box, std::uint16_t count, char16_t (*glyph)(std::uint16_t));

// A track bar beside the spin edit that mirrors it; the spin edit takes only
// digits (and a leading minus when allowed).
struct TTrackPair {
    QSlider* Bar = nullptr;
    QSpinBox* Edit = nullptr;
};
TTrackPair MakeTrackPair(QWidget* parent, const char* barName, const char* editName, bool allowMinus = false);

// The two columns of a page with a vertical line between them.
struct THudPageColumns {
    explicit THudPageColumns(QWidget* page);
    QWidget* Pnl_First = nullptr;
    QWidget* Pnl_Second = nullptr;
    QVBoxLayout* First = nullptr;
    QVBoxLayout* Second = nullptr;
    // Keeps the rows of both columns at the top.
    void Finish() const;
};

// One settings row: the label, then the editors at the right.
QWidget* AddPageRow(QBoxLayout* column, QWidget* label, std::initializer_list<QWidget*> editors, int height = 44);

// Code-driven writes: the control is disabled and silent meanwhile and ends
// as enabled says.
void SetSwitchSilently(ToggleSwitch* toggle, bool on, bool enabled = false);
void SetComboSilently(QComboBox* box, int index, bool enabled = false);

// The item the user chose, when the box is enabled and the item is one of
// the count values; nothing otherwise (no item selected included).
std::optional<std::uint16_t> ChosenItem(const QComboBox& box, std::uint16_t count);

// The value of an enabled track bar, clamped to low..high.
std::optional<int> TrackBarValue(const QSlider& bar, int low, int high);
// A typed spin-edit value for its track bar: nothing for a disabled or empty
// edit; an invalid text becomes the edit's minimum. The bar is moved without
// running its handler; the result is clamped to low..high.
std::optional<int> TakeSpinEditValue(QSlider* bar, QSpinBox* edit, int low, int high);
// The track bar's value shown in its spin edit without running its handler.
void MirrorIntoSpinEdit(QSpinBox* edit, int value);

// A button the page paints itself; a right click opens its menu.
class TPaintedButton : public QAbstractButton {
    Q_OBJECT
public:
    using TPaint = std::function<void(QPainter&, const QRect&)>;
    TPaintedButton(QWidget* parent, const char* name, QSize size, TPaint paint);
    void SetMenu(QMenu* menu);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TPaint Paint;
    QMenu* Menu = nullptr;
};
