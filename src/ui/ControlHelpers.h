#pragma once
// Helpers the editor pages share for their common controls: colour groups
// (a label, a swatch and R, G, B, A spin edits), track bars paired with spin
// edits, numeric and command edits that take only the characters they allow,
// and previews that keep an aspect ratio inside their panel.
//
// Pages ignore change events of a disabled control, so every helper that
// writes a value disables the control around the write (and blocks its
// signals): values written by code never reach a page's handlers.

#include <cstdint>
#include <string_view>

#include <QColor>
#include <QIcon>
#include <QString>
#include <QStyle>

#include "model/Colors.h"
#include "model/Games.h"

class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;
class QTabWidget;
class QWidget;

// The highlight colour of the whole interface.
inline constexpr NS_KVX::TRgbaColor HighlightColor{255, 168, 0, 255};
QColor HighlightQColor();

// The caption with an ampersand before the first (case-sensitive) letter:
// Alt or the letter alone in a menu picks what it names.
QString WithAccessKey(const QString& caption, QChar letter);

// One glyph and one hint for the colour pickers' "Change palette" buttons:
// a painter's palette with dabs of colour, a drawing of our own.
QIcon ChangePaletteIcon();
inline constexpr char ChangePaletteHint[] = "Change palette";

// Bold label text and swatch border in the highlight colour; repeated calls
// change nothing. UnhighlightLabelAndEdit puts both back to normal.
void HighlightLabelAndEdit(QLabel* label, QWidget* edit);
void UnhighlightLabelAndEdit(QLabel* label, QWidget* edit);

// The form's width for a control that shows text, as a least width: the
// layout widens the control when its text (a label's, a combo's widest
// item) needs more, so no text is cut in a wider face.
void SetWidthAtLeast(QWidget* control, int width);

// The least width, from narrow up to wide, at which the widget's wrapped
// texts still fit in height; wide where they need more even there.
int LeastWidthForHeight(const QWidget& widget, int height, int narrow, int wide);

void EnableControlGroup(bool enabled, QWidget* r, QWidget* g, QWidget* b, QWidget* a);
// Gives the four colour spin edits the range 0..255.
void SetupSpinEdits(QSpinBox* r, QSpinBox* g, QSpinBox* b, QSpinBox* a);
// Writes the colour's bytes without raising change events; Enabled is kept.
void SetColorSpinEdits(const NS_KVX::TRgbaColor& color, QSpinBox* r, QSpinBox* g, QSpinBox* b, QSpinBox* a);
// The spin edit's value as a colour component: above 255 or negative gives 255.
std::uint8_t ReadByteFromEdit(const QSpinBox* edit);
// Puts the spin edit to its minimum when its text is not a whole number of at
// most four characters (a leading minus allowed); an empty text stays.
void ValidateSpinEditText(QSpinBox* edit);

// Both controls get the range min..max and the value min.
void LinkTrackBarAndSpinEdit(QSlider* trackBar, QSpinBox* spinEdit, std::int64_t min, std::int64_t max,
                             bool enabled);
void SetTrackBarAndSpinEditValue(QSlider* trackBar, QSpinBox* spinEdit, std::int64_t value, bool enabled);

// Key rules of the numeric and command edits: key is set to 0 when it is
// swallowed. Ctrl+C, Ctrl+X, Ctrl+V and Backspace always pass (pasted text
// is filtered by the restrictions below).
bool IsNumericCharacter(char16_t c, bool allowMinus);
void FilterNumericKey(char16_t& key, bool allowMinus);
void FilterKeyAgainstList(char16_t& key, std::u16string_view list);

// Make an edit take only these characters, whether typed, pasted or dropped:
// the rest of the incoming text is dropped, what remains is kept.
void RestrictToNumericInput(QSpinBox* edit, bool allowMinus);
void RestrictToCharacters(QLineEdit* edit, std::u16string_view list);

// The "Preview:" bar in the right corner of a page's tab strip: a label and
// a slider from 0 to last at 1 that choose the picture behind the previews.
// It stays inside the tab row, above the frame of the page under the tabs,
// and keeps a margin at the window's edge.
struct TPreviewBackgroundBar {
    QWidget* Panel;
    QLabel* Label;
    QSlider* Slider;
};
TPreviewBackgroundBar AddPreviewBackgroundBar(QTabWidget* tabs, int last);

// Makes the preview the largest rectangle of the ratio that fits the parent
// less its left and right padding, centred in the parent.
void FitPreviewToControl(QWidget* parent, QWidget* preview, NS_KVX::TAspectRatio ratio);

// Where a page opens for the keyboard: its first grid that shows, else its
// first Tab stop (visible and enabled) that is not a scroll panel (the
// controls inside it are); null when it has neither.
QWidget* FirstControlOf(QWidget* page);
// Gives that control the focus, drawn as the keyboard's; a grid lands on its
// current row (the first when it has none). False when there is none or it
// cannot take the focus now (the window disabled).
bool FocusFirstControl(QWidget* page);

// The icon of a GUI colour theme drawn from its SVG text, crisp at every list
// size; a null icon when the text is not a picture.
QIcon ThemeIconFromSvg(std::string_view svg);
