/*
 * Builds the About page. At the top sits a band of fixed height, with four centred title lines on
 * the left and, on the right, the logo above the contact line and the build line. Below the band,
 * a tab widget holds one read-only memo per text. The constructor creates every control and stores
 * it in the public members, starting with the band and then the tabs.
 */
#include "shell/U_About.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QVBoxLayout>

#include "model/Colors.h"
#include "platform/QtText.h"
#include "shell/AboutTexts.h"
#include "ui/ControlHelpers.h"
#include "ui/ShellResources.h"

namespace {

// The about lines are disabled labels that still show in the highlight colour.
constexpr NS_KVX::TRgbaColor AboutLineColor{255, 168, 0, 255};

// The logo picture with a one-pixel bevel: dark top-left, grey bottom-right.
class TLogo : public QWidget {
public:
    // 640 wide, plus 10-pixel side margins in the logo panel, gives that panel's 660-pixel least
    // width.
    explicit TLogo(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(640, 180);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QSvgRenderer(QStringLiteral(":/shell/logo.svg")).render(&painter, QRectF(rect()));
        // The lines are drawn on the edges of the rectangle pulled in by one pixel at the right
        // and bottom: black on the top and left, grey on the bottom and right.
        const QRect r = rect().adjusted(0, 0, -1, -1);
        painter.setPen(Qt::black);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(QColor(64, 64, 64));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
};

// The disabled-palette colour serves when no style sheet applies. The label's own :disabled rule
// outranks the skin, so the lines show in the highlight colour either way.
QLabel* AboutLine(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setEnabled(false);
    QPalette palette = label->palette();
    // The alpha of AboutLineColor is dropped; color.name() gives the #rrggbb form the style rule
    // needs.
    const QColor color(AboutLineColor.R, AboutLineColor.G, AboutLineColor.B);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, color);
    label->setPalette(palette);
    label->setStyleSheet(QStringLiteral("QLabel:disabled { color: %1; }").arg(color.name()));
    return label;
}

} // namespace

TF_About::TF_About(QWidget* owner) : QWidget(owner)
{
    // The logo is drawn from ":/shell/logo.svg", so the resources must be registered first.
    EnsureShellResources();
    setObjectName("F_About");
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(BuildAboutPanel());

    PC_Main = new QTabWidget(this);
    PC_Main->setObjectName("PC_Main");
    // The tabs appear in the order they are added, so index 0, set below, is the changelog.
    Memo_Changelog = AddMemoTab("Memo_Changelog", QStringLiteral("  Changelog  "), ChangelogText());
    Memo_KnownIssues = AddMemoTab("Memo_KnownIssues", QStringLiteral("  Known issues  "), KnownIssuesText());
    Memo_Thanks = AddMemoTab("Memo_Thanks", QStringLiteral("  Thanks  "), ThanksText());
    PC_Main->setCurrentIndex(0);
    auto* tabs = new QVBoxLayout;
    tabs->setContentsMargins(4, 0, 4, 4);
    tabs->addWidget(PC_Main);
    // Stretch 1 gives the tabs all the height left below the 244-pixel band.
    main->addLayout(tabs, 1);
}

QWidget* TF_About::BuildAboutPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName("Pnl_About");
    panel->setFixedHeight(244);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    // The text panel takes whatever width the logo panel leaves.
    row->addWidget(BuildTextPanel(), 1);
    row->addWidget(BuildLogoPanel());
    return panel;
}

QWidget* TF_About::BuildTextPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName("Pnl_About_Text");
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 76, 0, 76);
    Lbl_About_Line1 = AboutLine("Lbl_About_Line1", QStringLiteral("Kelm's HUD Creator"), panel);
    Lbl_About_Line2 = AboutLine("Lbl_About_Line2", QStringLiteral("for HL2 games"), panel);
    Lbl_About_Line3 = AboutLine("Lbl_About_Line3", QStringLiteral("made by players"), panel);
    Lbl_About_Line4 = AboutLine("Lbl_About_Line4", QStringLiteral("for the HL2 Community"), panel);
    column->addWidget(Lbl_About_Line1);
    column->addWidget(Lbl_About_Line2);
    column->addStretch(1);
    column->addWidget(Lbl_About_Line3);
    column->addWidget(Lbl_About_Line4);
    return panel;
}

QWidget* TF_About::BuildLogoPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName("Pnl_About_Logo");
    // Wider when the community line and the build date need it.
    SetWidthAtLeast(panel, 660);
    auto* column = new QVBoxLayout(panel);
    // 10 + 640 + 10 = 660, the width the logo alone needs.
    column->setContentsMargins(10, 32, 10, 0);
    Btn_Logo = new TLogo(panel);
    Btn_Logo->setObjectName("Btn_Logo");
    column->addWidget(Btn_Logo);
    column->addStretch(1);

    auto* line = new QHBoxLayout;
    Lbl_Mail = new QLabel(QStringLiteral("Ideas and bug reports are welcome in the community forums."), panel);
    Lbl_Mail->setObjectName("Lbl_Mail");
    Lbl_Mail->setEnabled(false);
    Lbl_BuildDate = new QLabel(ToQString(BuildAboutText()), panel);
    Lbl_BuildDate->setObjectName("Lbl_BuildDate");
    Lbl_BuildDate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Lbl_BuildDate->setEnabled(false);
    line->addWidget(Lbl_Mail);
    line->addStretch(1);
    line->addWidget(Lbl_BuildDate);
    column->addLayout(line);
    return panel;
}

// The memo sits in a page widget with 10-pixel margins, and that page becomes the tab. No wrapping
// and a fixed-width font keep the text's columns in line. The memo itself is returned, not the
// page.
QPlainTextEdit* TF_About::AddMemoTab(const QString& objectName, const QString& caption, const std::u16string& text)
{
    auto* memo = new QPlainTextEdit(PC_Main);
    memo->setObjectName(objectName);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setContextMenuPolicy(Qt::NoContextMenu);
    memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    memo->setPlainText(ToQString(text));
    auto* page = new QWidget(PC_Main);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(memo);
    PC_Main->addTab(page, caption);
    return memo;
}
