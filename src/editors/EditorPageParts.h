#pragma once
// Small parts the editor pages share beyond the HUD builder's page controls:
// section headings, glyph buttons, resizable painted previews, named labels
// and switches, the silent write of a control, and the clamp that keeps a
// stored index inside the table it picks from.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <initializer_list>

#include "ui/HudPageControls.h"

class QBoxLayout;
class QIcon;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class ToggleSwitch;

// Sets a control's value from code: disabled meanwhile, so its handler takes
// nothing for the user's choice, then enabled as asked.
template <typename TControl, typename TWrite> void SetSilently(TControl* control, bool enabledAfter, TWrite write)
{
    control->setEnabled(false);
    write(*control);
    control->setEnabled(enabledAfter);
}

// A bold label also wraps its words.
QLabel* MakeNamedLabel(QWidget* parent, const char* name, QStringView text, bool bold = false);
ToggleSwitch* MakeNamedSwitch(QWidget* parent, const char* name, bool checked);

// The caption at the left of a settings row, width pixels wide.
QLabel* MakeRowLabel(QWidget* parent, const char* name, const char16_t* caption, int width);

// One row of a settings form: the label at the column's left edge, then
// the controls, left-aligned; a control that grows (a track bar) takes the
// rest of the row, else the rest stays free at the right.
QWidget* AddFormRow(QBoxLayout* column, QLabel* label, std::initializer_list<QWidget*> controls, int height);
// Gives the labels of the form rows under column one width, the widest of
// their texts or width, so the controls of every row start at one x.
void AlignFormLabels(QWidget* column, int width);

// A settings row of a track bar and the spin edit that mirrors it, with
// tick marks every tick; the controls are made in the column's widget.
struct TTrackRow {
    QLabel* Label = nullptr;
    QSlider* Bar = nullptr;
    QSpinBox* Edit = nullptr;
};
TTrackRow AddTrackPairRow(QBoxLayout* column, const char* labelName, const char16_t* caption, int labelWidth,
                          const char* barName, const char* editName, int tick, bool allowMinus = false);

// A bold, word-wrapped heading of a settings section.
QLabel* AddSectionHeading(QBoxLayout* column, const char* name, const QString& caption, int height);
// A 4-pixel horizontal line that closes a section.
void AddSectionLine(QBoxLayout* column, const char* name);

// A 40 x 40 button that shows only its glyph.
QPushButton* MakeGlyphButton(QWidget* parent, const char* name, const QString& hint, int standardIcon);
QPushButton* MakeGlyphButton(QWidget* parent, const char* name, const QString& hint, const QIcon& glyph);

// A painted preview that its page sizes and places itself.
TPaintedButton* MakePreviewButton(QWidget* parent, const char* name, TPaintedButton::TPaint paint);
