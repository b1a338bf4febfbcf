/*
 * Shows a stored font family in a font combo box even when it is not installed, by inserting that
 * name as item 0 and tinting the box. The added name and the box's style sheet from before the
 * tint are kept as dynamic properties on the box. ForgetMissingName undoes exactly what
 * AddMissingName did, and ShowsMissingFont reads the same property.
 */
#include "ui/FontNameBox.h"

#include <QFontComboBox>
#include <QSignalBlocker>
#include <QVariant>

namespace {

// The box remembers the name it added and its own style sheet.
constexpr char MissingProperty[] = "kvxMissingFont";
constexpr char SheetProperty[] = "kvxOwnStyleSheet";
const QString MissingLook = QStringLiteral("QFontComboBox { color: #ff5050; font-style: italic; }");

void ForgetMissingName(QFontComboBox& box)
{
    const QString added = box.property(MissingProperty).toString();
    if (added.isEmpty())
        return;
    // Exact, case-sensitive match, so an installed family that differs only in case is not
    // removed.
    const int row = box.findText(added, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row >= 0)
        box.removeItem(row);
    box.setProperty(MissingProperty, QString());
    box.setStyleSheet(box.property(SheetProperty).toString());
    box.setToolTip(QString());
}

void AddMissingName(QFontComboBox& box, const QString& name)
{
    box.setProperty(SheetProperty, box.styleSheet());
    box.setProperty(MissingProperty, name);
    box.insertItem(0, name);
    box.setCurrentIndex(0);
    box.setStyleSheet(box.styleSheet() + MissingLook);
    box.setToolTip(QStringLiteral("\"%1\" is not installed on this computer.").arg(name));
    // The player's own choice of another font drops the mark.
    QObject::connect(
        &box, &QComboBox::currentIndexChanged, &box,
        [&box] {
            box.setStyleSheet(box.property(SheetProperty).toString());
            box.setToolTip(QString());
        },
        Qt::SingleShotConnection);
}

} // namespace

void ShowStoredFontName(QFontComboBox& box, const QString& name)
{
    // The blocker covers the removal of a previously added name as well as the new selection, so
    // neither page handlers nor the earlier single-shot handler see these index changes.
    const QSignalBlocker blocker(&box);
    ForgetMissingName(box);
    if (name.isEmpty()) {
        box.setCurrentIndex(-1);
        return;
    }
    // The box's own font follows, so that what it reports is what it shows.
    const int installed = box.findText(name, Qt::MatchFixedString);
    // MatchFixedString without MatchCaseSensitive compares case-insensitively, so a stored "arial"
    // selects the installed item, and the font takes that item's spelling.
    if (installed >= 0) {
        box.setCurrentFont(QFont(box.itemText(installed)));
        box.setCurrentIndex(installed);
        return;
    }
    box.setCurrentFont(QFont(name));
    AddMissingName(box, name);
}

bool ShowsMissingFont(const QFontComboBox& box)
{
    const QString added = box.property(MissingProperty).toString();
    // After the player picks another font, the added name stays in the list but is no longer
    // current, so this turns false.
    return !added.isEmpty() && box.currentText() == added;
}
