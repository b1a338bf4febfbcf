#include "editors/EditorPageParts.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

int ClampedIndex(int stored, int count)
{
    return std::clamp(stored, 0, std::max(count - 1, 0));
}

QLabel* AddSectionHeading(QBoxLayout* column, const char* name, const QString& caption, int height)
{
    QLabel* label = MakePageLabel(column->parentWidget(), name, caption, true);
    label->setWordWrap(true);
    label->setMinimumHeight(height);
    column->addWidget(label);
    return label;
}

void AddSectionLine(QBoxLayout* column, const char* name)
{
    auto* line = new QFrame(column->parentWidget());
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(4);
    column->addWidget(line);
}

QPushButton* MakeGlyphButton(QWidget* parent, const char* name, const QString& hint, int standardIcon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(40, 40);
    button->setIcon(QApplication::style()->standardIcon(QStyle::StandardPixmap(standardIcon)));
    button->setIconSize(QSize(28, 28));
    button->setToolTip(hint);
    return button;
}

TPaintedButton* MakePreviewButton(QWidget* parent, const char* name, TPaintedButton::TPaint paint)
{
    auto* button = new TPaintedButton(parent, name, QSize(1, 1), std::move(paint));
    button->setMinimumSize(0, 0);
    button->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
