/*
 * Paints a read-only path field: without the focus, a path wider than its text room is drawn by
 * hand, cut in the middle; otherwise QLineEdit paints it, and every text change updates the tool
 * tip and the cursor.
 */
#include "ui/PathField.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// The room QLineEdit keeps between its contents and its text.
constexpr QMargins LineEditTextMargins{2, 1, 2, 1};

} // namespace

TPathField::TPathField(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        setToolTip(text);
        // With the focus the end shows: the folders the player looks for.
        setCursorPosition(int(text.size()));
    });
}

QString TPathField::ShownText() const
{
    if (hasFocus())
        return text();
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, TextRoom().width());
}

QRect TPathField::TextRoom() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    // Taking off the field's own margins and then QLineEdit's inner ones puts the elided text
    // where QLineEdit would draw its text.
    return contents.marginsRemoved(textMargins()).marginsRemoved(LineEditTextMargins);
}

void TPathField::paintEvent(QPaintEvent* event)
{
    const QString shown = ShownText();
    // Text that was not cut keeps QLineEdit's own painting, cursor and selection included.
    if (shown == text()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(TextRoom(), Qt::AlignLeft | Qt::AlignVCenter, shown);
}
