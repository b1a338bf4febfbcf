/*
 * Builds a fixed-size modal tip window with a word-wrapped plain-text label above a right-aligned
 * Close button that rejects the dialog. ShowTip creates one on the stack, runs it modally and
 * destroys it when exec returns.
 */
#include "ui/U_Tip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/QtText.h"

TF_Tip::TF_Tip(QWidget* owner, const std::u16string& caption, const std::u16string& text, std::uint16_t width,
               std::uint16_t height)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("F_Tip");
    setWindowTitle(ToQString(caption));

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(10, 20, 10, 10);

    Lbl_About = new QLabel(ToQString(text), this);
    Lbl_About->setObjectName("Lbl_About");
    Lbl_About->setWordWrap(true);
    Lbl_About->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Plain text, so any markup in the tip is shown literally.
    Lbl_About->setTextFormat(Qt::PlainText);
    main->addWidget(Lbl_About, 1);

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 4, 0, 4);
    // The stretch pushes the Close button to the right edge.
    bottom->addStretch(1);
    Btn_Close = new QPushButton(QStringLiteral("Close"), this);
    Btn_Close->setObjectName("Btn_Close");
    Btn_Close->setFixedSize(140, 40);
    Btn_Close->setFocusPolicy(Qt::NoFocus);
    bottom->addWidget(Btn_Close);
    main->addLayout(bottom);

    connect(Btn_Close, &QPushButton::clicked, this, &TF_Tip::Btn_CloseClick);

    // The window manager owns the frame, so the given size is taken for the window itself.
    setFixedSize(width, height);
}

// Rejecting ends exec, which is how ShowTip's modal loop returns.
void TF_Tip::Btn_CloseClick() { reject(); }

void ShowTip(QWidget* page, const std::u16string& caption, const std::u16string& text, std::uint16_t width,
             std::uint16_t height)
{
    // The window lives only until ShowTip returns, after exec ends.
    TF_Tip tip(page, caption, text, width, height);
    tip.exec();
}
