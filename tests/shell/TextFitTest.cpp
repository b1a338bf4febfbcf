// Every page, tab and dialog as the player sees it (the shipped skin and
// font, the default window size, and the least size on the screens laptops
// have): each label, button, check box and combo shows its whole text, no
// control lies outside the window or outside a parent that shows it, and
// the rows of a form line up.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFileDialog>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QMap>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "ShellTestSupport.h"
#include "editors/U_CrosshairSettings.h"
#include "platform/Dialogs.h"
#include "platform/widgets/ColorPicker.h"
#include "ui/StartUp.h"
#include "ui/U_Tip.h"

using namespace NS_KVX;

namespace {

QString NameOf(const QWidget* widget)
{
    const QString name = widget->objectName();
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(widget->metaObject()->className()),
                                       name.isEmpty() ? QStringLiteral("(unnamed)") : name);
}

QString Describe(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Why a label's text does not show whole, or an empty text.
QString LabelCut(const QLabel* label)
{
    if (label->text().trimmed().isEmpty())
        return {};
    const QSize hint = label->sizeHint();
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            return QStringLiteral("wrapped text needs height %1, has %2").arg(needed).arg(label->height());
        return {};
    }
    if (hint.width() > label->width() || hint.height() > label->height())
        return QStringLiteral("needs %1, has %2").arg(Describe(hint), Describe(label->size()));
    return {};
}

// What a button needs: its size hint, or its least size in a direction its
// policy lets it shrink, where it draws what it shows to the size it has.
QSize ButtonNeeds(const QAbstractButton* button)
{
    const QSizePolicy policy = button->sizePolicy();
    const QSize hint = button->sizeHint(), least = button->minimumSizeHint();
    return {policy.horizontalPolicy() & QSizePolicy::ShrinkFlag ? least.width() : hint.width(),
            policy.verticalPolicy() & QSizePolicy::ShrinkFlag ? least.height() : hint.height()};
}

QString ButtonCut(const QAbstractButton* button)
{
    if (button->text().trimmed().isEmpty())
        return {};
    const QSize hint = ButtonNeeds(button);
    if (hint.width() > button->width() || hint.height() > button->height())
        return QStringLiteral("needs %1, has %2").arg(Describe(hint), Describe(button->size()));
    return {};
}

// A combo must show its arrow and the widest of its texts (a font box: the
// font it shows, in its edit field).
QString ComboCut(const QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.iconSize = combo->iconSize();
    const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
    if (!combo->rect().contains(arrow) || arrow.width() <= 0)
        return QStringLiteral("arrow hidden");
    if (qobject_cast<const QFontComboBox*>(combo) == nullptr) {
        if (combo->sizeHint().width() > combo->width())
            return QStringLiteral("needs width %1, has %2").arg(combo->sizeHint().width()).arg(combo->width());
        return {};
    }
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const int needed = combo->fontMetrics().horizontalAdvance(combo->currentText());
    if (needed > field.width())
        return QStringLiteral("\"%1\" needs %2 px, the field has %3").arg(combo->currentText()).arg(needed).arg(field.width());
    return {};
}

// Where the control leaves a parent that shows it, up to its window. A
// scrolled area may hold more than it shows, but only downwards, or
// sideways when its horizontal bar is there.
QString OutsideParent(const QWidget* control)
{
    QRect rect = control->rect();
    const QWidget* child = control;
    for (const QWidget* parent = control->parentWidget(); parent && !child->isWindow();
         child = parent, parent = parent->parentWidget()) {
        rect.translate(child->pos());
        const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        const bool viewport = area && area->viewport() == parent;
        if (viewport) {
            const bool sideways = area->horizontalScrollBar()->isVisible();
            if (!sideways && (rect.left() < 0 || rect.right() > parent->width() - 1))
                return QStringLiteral("leaves the scrolled area %1 sideways").arg(NameOf(area));
            rect = rect.intersected(parent->rect());
            if (rect.isEmpty())
                return {};
            continue;
        }
        if (!parent->rect().contains(rect))
            return QStringLiteral("leaves %1 (%2,%3 %4 in %5)")
                .arg(NameOf(parent))
                .arg(rect.x())
                .arg(rect.y())
                .arg(Describe(rect.size()), Describe(parent->size()));
    }
    return {};
}

bool IsControl(const QWidget* widget)
{
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSlider*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QProgressBar*>(widget) || qobject_cast<const ColorPicker*>(widget);
}

QString TextCut(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return LabelCut(label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return ButtonCut(button);
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return ComboCut(combo);
    return {};
}

// What a control draws: a label on its transparent ground only its text,
// placed as its alignment puts it; any other control its whole rectangle.
QRect DrawnRect(const QWidget* control)
{
    const auto* label = qobject_cast<const QLabel*>(control);
    if (!label || label->text().isEmpty())
        return control->rect();
    const QRect room = label->contentsRect();
    QSize text = label->sizeHint().boundedTo(room.size());
    if (label->wordWrap())
        text = QSize(room.width(), std::min(label->heightForWidth(room.width()), room.height()));
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, room);
}

// The part of a control its window shows: what it draws in the window's
// coordinates, cut by every parent's rectangle.
QRect ShownRect(const QWidget* control, const QWidget* window)
{
    QRect rect = DrawnRect(control).translated(control->mapTo(window, QPoint(0, 0)));
    for (const QWidget* up = control->parentWidget(); up && up != window; up = up->parentWidget())
        rect &= QRect(up->mapTo(window, QPoint(0, 0)), up->size());
    return rect;
}

// A control that another visible control covers in part, wherever in the
// window either lies.
QString Overlap(const QWidget* control, const QList<const QWidget*>& controls)
{
    const QWidget* window = control->window();
    const QRect shown = ShownRect(control, window);
    for (const QWidget* other : controls)
        if (other != control && !other->isAncestorOf(control) && !control->isAncestorOf(other) &&
            shown.intersects(ShownRect(other, window)))
            return QStringLiteral("overlaps %1").arg(NameOf(other));
    return {};
}

// The widgets a horizontal layout shows, left to right.
QList<QWidget*> ShownInRow(const QHBoxLayout* row)
{
    QList<QWidget*> shown;
    for (int i = 0; i < row->count(); ++i)
        if (QWidget* widget = row->itemAt(i)->widget(); widget && !widget->isHidden())
            shown << widget;
    return shown;
}

// A row of a form: a label, then the controls it names, side by side in
// one widget.
struct TFormRow {
    const QLabel* Label;
    const QWidget* Control; // the first control after the label
};

// The rows a container stacks form one column.
QMap<const QWidget*, QList<TFormRow>> FormColumns(const QWidget* window)
{
    QMap<const QWidget*, QList<TFormRow>> columns;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QWidget* row = label->parentWidget();
        if (!label->isVisibleTo(window) || label->window() != window || !row || !row->parentWidget())
            continue;
        const auto* line = qobject_cast<const QHBoxLayout*>(row->layout());
        const auto* stack = qobject_cast<const QBoxLayout*>(row->parentWidget()->layout());
        if (!line || !stack || stack->direction() != QBoxLayout::TopToBottom || stack->indexOf(row) < 0)
            continue;
        const QList<QWidget*> shown = ShownInRow(line);
        if (shown.size() >= 2 && shown.front() == label)
            columns[row->parentWidget()] << TFormRow{label, shown[1]};
    }
    return columns;
}

// The widgets of a column that must start at one x, or why they do not.
QString Misaligned(const QWidget* window, const QList<const QWidget*>& widgets)
{
    QStringList starts;
    QSet<int> lefts;
    for (const QWidget* widget : widgets) {
        const int left = widget->mapTo(window, QPoint(0, 0)).x();
        lefts << left;
        starts << QStringLiteral("%1 at %2").arg(widget->objectName()).arg(left);
    }
    return lefts.size() > 1 ? starts.join(QStringLiteral(", ")) : QString();
}

// In each column the labels start at one x, and so do the controls that
// fill the rest of their row (sliders, text fields): a control right after
// its label would start wherever its label ends.
QStringList MisalignedColumns(const QWidget* window, const QString& where)
{
    QStringList misaligned;
    const auto columns = FormColumns(window);
    for (auto column = columns.cbegin(); column != columns.cend(); ++column) {
        QList<const QWidget*> labels;
        QList<const QWidget*> filling;
        for (const TFormRow& row : column.value()) {
            labels << row.Label;
            if (row.Control->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag)
                filling << row.Control;
        }
        if (const QString why = Misaligned(window, labels); !why.isEmpty())
            misaligned << QStringLiteral("%1: labels of %2 start at different x: %3")
                              .arg(where, NameOf(column.key()), why);
        if (const QString why = Misaligned(window, filling); !why.isEmpty())
            misaligned << QStringLiteral("%1: controls of %2 start at different x: %3")
                              .arg(where, NameOf(column.key()), why);
    }
    return misaligned;
}

// Every visible control of window whose text is cut, that lies outside, or
// that runs into another control.
QStringList CutControls(const QWidget* window, const QString& where)
{
    QList<const QWidget*> controls;
    for (const QWidget* widget : window->findChildren<QWidget*>())
        if (widget->isVisibleTo(window) && widget->window() == window && IsControl(widget) &&
            !IsControl(widget->parentWidget()))
            controls << widget;
    QStringList cuts;
    // A grid that scrolls sideways hides whole columns.
    for (const QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
        if (view->isVisibleTo(window) && view->window() == window && view->horizontalScrollBar()->isVisible())
            cuts << QStringLiteral("%1: %2 scrolls sideways").arg(where, NameOf(view));
    for (const QWidget* control : controls) {
        QString why = TextCut(control);
        if (why.isEmpty())
            why = OutsideParent(control);
        if (why.isEmpty())
            why = Overlap(control, controls);
        if (!why.isEmpty())
            cuts << QStringLiteral("%1: %2 %3").arg(where, NameOf(control), why);
    }
    return cuts + MisalignedColumns(window, where);
}

// The tab widgets of root that show now and are not inside another one of them.
QList<QTabWidget*> OuterTabWidgets(QWidget* root)
{
    QList<QTabWidget*> outer;
    for (QTabWidget* tabs : root->findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(root->window()))
            continue;
        bool nested = false;
        for (QWidget* up = tabs->parentWidget(); up && up != root; up = up->parentWidget())
            if (qobject_cast<QTabWidget*>(up))
                nested = true;
        if (!nested)
            outer << tabs;
    }
    return outer;
}

// Checks root as it shows, then every tab of every tab widget in it.
// A page lays itself out over a few turns of the event loop (more on a busy
// machine); a cut that lasts is one the player sees.
QStringList CutsOnceSettled(const QWidget* window, const QString& where)
{
    QStringList cuts;
    for (int turn = 0; turn < 10; ++turn) {
        QTest::qWait(50);
        cuts = CutControls(window, where);
        if (cuts.isEmpty())
            break;
    }
    return cuts;
}

// Visits root as it shows, then every tab of every tab widget in it, each
// named by where it is.
void ForEveryTab(QWidget* root, const QString& where, const std::function<void(QWidget*, const QString&)>& visit)
{
    visit(root, where);
    for (QTabWidget* tabs : OuterTabWidgets(root)) {
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == shown || !tabs->isTabEnabled(i))
                continue;
            tabs->setCurrentIndex(i);
            ForEveryTab(tabs->widget(i), where + QStringLiteral(" / ") + tabs->tabText(i).trimmed(), visit);
        }
        tabs->setCurrentIndex(shown);
    }
}

void CheckEveryTab(QWidget* root, const QString& where, QStringList& cuts)
{
    ForEveryTab(root, where, [&cuts](QWidget* shown, const QString& at) { cuts << CutsOnceSettled(shown->window(), at); });
}

// A dialog at the size it opens with.
QStringList CutControlsOfDialog(QWidget* dialog, const QString& where)
{
    dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
    QStringList cuts;
    CheckEveryTab(dialog, where, cuts);
    return cuts;
}

// The crosshair element dialog, shown, on an element of its own.
std::unique_ptr<TF_CrosshairSettings> OpenCrosshairDialog(bool single, bool multi)
{
    static TCrosshairPreviewBackgrounds backgrounds;
    static TCrosshairElement element{12, TRgbColor{10, 20, 30}, 48, true, true, false, false, false};
    auto dialog = std::make_unique<TF_CrosshairSettings>(nullptr, &backgrounds, 1, &element, single, multi);
    dialog->show();
    return dialog;
}

using TextFit = ShellFixture;

TEST_F(TextFit, EveryPageAndTabShowsItsWholeTextAtTheDefaultSize)
{
    TF_Main& window = StartBuilt();
    ASSERT_TRUE(dialogs->Calls().empty());
    const QSize size = window.size();
    QStringList cuts;
    for (QAction* button : window.PageButtons()) {
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        window.BarBtn_Click(button);
        ASSERT_NE(window.Page(), nullptr);
        ASSERT_EQ(window.PageButtonShown(), button);
        EXPECT_EQ(window.size(), size);
        CheckEveryTab(window.Page(), button->text().trimmed(), cuts);
        // At the size it was made for, a page fits without scrolling.
        EXPECT_FALSE(window.Scr_Page->verticalScrollBar()->isVisible()) << button->text().toStdString();
        EXPECT_FALSE(window.Scr_Page->horizontalScrollBar()->isVisible()) << button->text().toStdString();
    }
    EXPECT_TRUE(cuts.isEmpty()) << cuts.join(QLatin1Char('\n')).toStdString();
}

// The window sizes the player's screens give it most often.
TEST_F(TextFit, EveryPageAndTabLaysOutItsRowsAtTheCommonWindowSizes)
{
    TF_Main& window = StartBuilt();
    QStringList cuts;
    for (const QSize size : {QSize(1280, 720), QSize(1600, 900)}) {
        window.resize(size);
        QTest::qWait(50);
        ASSERT_EQ(window.size(), size);
        const QString at = QStringLiteral("%1x%2 ").arg(size.width()).arg(size.height());
        for (QAction* button : window.PageButtons()) {
            window.BarBtn_Click(button);
            ASSERT_EQ(window.PageButtonShown(), button);
            CheckEveryTab(window.Page(), at + button->text().trimmed(), cuts);
        }
    }
    EXPECT_TRUE(cuts.isEmpty()) << cuts.join(QLatin1Char('\n')).toStdString();
}

// The texts the player reads in root: captions, tool tips, menu items, tabs,
// lists and fields.
QStringList ReadableTexts(const QWidget* root)
{
    QStringList texts;
    QList<const QWidget*> widgets{root};
    for (const QWidget* widget : root->findChildren<QWidget*>())
        widgets << widget;
    for (const QWidget* widget : widgets) {
        texts << widget->toolTip() << widget->windowTitle();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        if (const auto* field = qobject_cast<const QLineEdit*>(widget))
            texts << field->placeholderText();
        if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        if (const auto* tabs = qobject_cast<const QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i) << tabs->tabToolTip(i);
        for (const QAction* action : widget->actions())
            texts << action->text() << action->toolTip();
    }
    texts.removeAll(QString());
    return texts;
}

// Every page and tab of the program as the player opens them.
void ForEveryPageAndTab(TF_Main& window, const std::function<void(QWidget*, const QString&)>& visit)
{
    for (QAction* button : window.PageButtons()) {
        window.BarBtn_Click(button);
        QTest::qWait(20);
        ForEveryTab(window.Page(), button->text().trimmed(), visit);
    }
}

// The texts of this program run on Linux: a folder is written with "/".
TEST_F(TextFit, NoTextNamesAPathWithBackslashes)
{
    TF_Main& window = StartBuilt();
    static const QRegularExpression backslashPath(QStringLiteral("[\\w.%~-]\\\\[\\w.%-]"));
    QStringList found;
    ForEveryPageAndTab(window, [&found](QWidget* shown, const QString& where) {
        for (const QString& text : ReadableTexts(shown))
            if (text.contains(backslashPath))
                found << QStringLiteral("%1: %2").arg(where, text);
    });
    found.removeDuplicates();
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// Why a menu's items do not each underline a letter of their own, or nothing.
QString MenuLettersFault(const QMenu* menu)
{
    QString taken;
    for (const QAction* item : menu->actions()) {
        if (item->isSeparator() || item->text().isEmpty())
            continue;
        const QString text = QString(item->text()).replace(QStringLiteral("&&"), QString());
        const qsizetype at = text.indexOf(u'&');
        if (at < 0 || at + 1 >= text.size() || !text.at(at + 1).isLetterOrNumber())
            return QStringLiteral("\"%1\" underlines no letter").arg(item->text());
        if (text.indexOf(u'&', at + 1) >= 0)
            return QStringLiteral("\"%1\" underlines two letters").arg(item->text());
        const QChar letter = text.at(at + 1).toLower();
        if (taken.contains(letter))
            return QStringLiteral("\"%1\" underlines \"%2\", which another item has").arg(item->text(), letter);
        taken += letter;
    }
    return {};
}

// Every popup menu of every page: each item's letter picks it, as in the
// program's other menus.
TEST_F(TextFit, EveryMenuItemUnderlinesALetterOfItsOwn)
{
    TF_Main& window = StartBuilt();
    QStringList faults;
    int menus = 0;
    ForEveryPageAndTab(window, [&](QWidget* shown, const QString& where) {
        for (const QMenu* menu : shown->findChildren<QMenu*>()) {
            ++menus;
            if (const QString fault = MenuLettersFault(menu); !fault.isEmpty())
                faults << QStringLiteral("%1: %2 %3").arg(where, menu->objectName(), fault);
        }
    });
    EXPECT_GT(menus, 0);
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The controls Tab stops on in root as it shows now, whose focus the skin
// must draw.
QList<QWidget*> TabStops(QWidget* root)
{
    QList<QWidget*> stops;
    for (QWidget* widget : root->findChildren<QWidget*>())
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(root->window()) && widget->isEnabled() &&
            !widget->focusProxy() && widget->width() > 0 && widget->height() > 0)
            stops << widget;
    return stops;
}

// Whether after differs from before by at least one pixel a player sees
// change: a shade of grey a few steps lighter is no focus mark.
bool VisiblyDiffers(const QImage& before, const QImage& after)
{
    constexpr int SeenStep = 64;
    if (before.size() != after.size())
        return true;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            const QColor a = before.pixelColor(x, y);
            const QColor b = after.pixelColor(x, y);
            if (std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())}) >=
                SeenStep)
                return true;
        }
    return false;
}

// The tab stops of root whose focus mark a player cannot see.
QStringList FocusNotShown(QWidget* root, const QString& where)
{
    QStringList unseen;
    for (QWidget* stop : TabStops(root)) {
        root->window()->setFocus(Qt::OtherFocusReason);
        QTest::qWait(0);
        const QImage before = stop->grab().toImage();
        stop->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        if (!stop->hasFocus())
            continue;
        if (!VisiblyDiffers(before, stop->grab().toImage()))
            unseen << QStringLiteral("%1: %2").arg(where, NameOf(stop));
    }
    return unseen;
}

// The tab stops of a page and of every tab of its tab widgets whose focus
// mark a player cannot see.
QStringList FocusNotShownOnEveryTab(QWidget* page, const QString& where)
{
    QStringList unseen = FocusNotShown(page, where);
    for (QTabWidget* tabs : OuterTabWidgets(page))
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == tabs->currentIndex() || !tabs->isTabEnabled(i))
                continue;
            const int shown = tabs->currentIndex();
            tabs->setCurrentIndex(i);
            QTest::qWait(50);
            unseen << FocusNotShown(tabs->widget(i), where + QStringLiteral(" / ") + tabs->tabText(i).trimmed());
            tabs->setCurrentIndex(shown);
        }
    return unseen;
}

// Every control Tab reaches, on every page and tab, draws its focus, tool
// buttons included.
TEST_F(TextFit, EveryControlTabReachesShowsItsFocus)
{
    TF_Main& window = StartBuilt();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QStringList unseen;
    for (QAction* button : window.PageButtons()) {
        window.BarBtn_Click(button);
        QTest::qWait(50);
        unseen << FocusNotShownOnEveryTab(window.Page(), button->text().trimmed());
    }
    unseen.removeDuplicates();
    EXPECT_TRUE(unseen.isEmpty()) << unseen.join(QLatin1Char('\n')).toStdString();
}

// The main window on the screen the test runs on; ctest runs these on the
// screens and scalings laptops have, each less a panel.
class ScreenFit : public TextFit {
protected:
    static constexpr QSize DesignedSize{1268, 682};
    // A desktop's title bar and borders, and the least any window manager draws.
    static constexpr QMargins CommonFrame{6, 32, 6, 6};
    static constexpr QMargins LeastFrame{1, 24, 1, 1};

    static bool Holds(const QSize& room, const QSize& size)
    {
        return size.width() <= room.width() && size.height() <= room.height();
    }

    static std::string ScreenOf(const QWidget& window)
    {
        return QStringLiteral("on %1 at scale %2")
            .arg(Describe(window.screen()->availableGeometry().size()))
            .arg(window.devicePixelRatioF())
            .toStdString();
    }
};

// With a frame round it the window fits the screen's free area: at the size
// its pages were made for where that fits, else as large as the area allows.
TEST_F(ScreenFit, TheWindowOpensInsideTheScreenAndItsLeastSizeFits)
{
    TF_Main& window = StartBuilt();
    const QRect available = window.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(window.frameGeometry())) << ScreenOf(window);
    const QSize least = window.minimumSize();
    EXPECT_TRUE(Holds(available.size(), least.grownBy(LeastFrame))) << Describe(least).toStdString() << ScreenOf(window);
    if (Holds(available.size(), DesignedSize.grownBy(CommonFrame))) {
        EXPECT_EQ(least, DesignedSize) << ScreenOf(window);
    }
    EXPECT_EQ(window.size(), least) << ScreenOf(window);
}

// At its least size every page button shows on the bar, and every page and
// tab shows its whole text, its rows and its focus marks, scrolling where the
// screen is smaller than the page was made for.
TEST_F(ScreenFit, EveryPageAndTabHoldsAtTheLeastSize)
{
    TF_Main& window = StartBuilt();
    window.resize(window.minimumSize());
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QStringList faults;
    for (QAction* item : window.BarManager_MainBar->actions()) {
        const QWidget* shown = window.BarManager_MainBar->widgetForAction(item);
        if (!item->isSeparator() && (!shown || !shown->isVisible()))
            faults << QStringLiteral("bar: %1 is not shown").arg(item->text());
    }
    for (QAction* button : window.PageButtons()) {
        window.BarBtn_Click(button);
        ASSERT_EQ(window.PageButtonShown(), button);
        const QString page = button->text().trimmed();
        CheckEveryTab(window.Page(), page, faults);
        faults << FocusNotShownOnEveryTab(window.Page(), page);
        // A window as wide as the pages were made for scrolls them up and
        // down only, unless a page cannot give up a scroll bar's width.
        const bool narrows = window.Page()->minimumSizeHint().width() <= window.Scr_Page->viewport()->width();
        if (window.width() >= DesignedSize.width() && narrows && window.Scr_Page->horizontalScrollBar()->isVisible())
            faults << QStringLiteral("%1 scrolls sideways").arg(page);
    }
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << ScreenOf(window) << "\n" << faults.join(QLatin1Char('\n')).toStdString();
}

// Why a "Preview:" bar in a tab strip's corner covers the frame line of the
// page under the tabs or runs to the page's edge (the window's, unless the
// page scrolls), or nothing.
QString PreviewBarFault(const QWidget* bar, const QWidget* page)
{
    constexpr int EdgeMargin = 8;
    const auto* tabs = qobject_cast<const QTabWidget*>(bar->parentWidget());
    if (!tabs)
        return QStringLiteral("is not in a tab strip's corner");
    // The page's frame draws its top line along the tab row's last pixel row.
    if (bar->geometry().bottom() >= tabs->tabBar()->geometry().bottom())
        return QStringLiteral("reaches y %1, over the frame line at %2")
            .arg(bar->geometry().bottom())
            .arg(tabs->tabBar()->geometry().bottom());
    for (const QWidget* part : bar->findChildren<QWidget*>()) {
        const int right = part->mapTo(page, QPoint(part->width() - 1, 0)).x();
        if (part->isVisible() && right > page->width() - 1 - EdgeMargin)
            return QStringLiteral("%1 ends %2 px from the edge").arg(part->objectName()).arg(page->width() - 1 - right);
    }
    return {};
}

// The "Preview:" bars of the pages sit in their tab row, above the frame of
// the page under the tabs, and end short of the window's edge: at the least
// size and at the size the pages were made for.
TEST_F(ScreenFit, PreviewBarsKeepTheFrameLineAndAMarginAtTheEdge)
{
    TF_Main& window = StartBuilt();
    QStringList faults;
    int bars = 0;
    for (const QSize size : {window.minimumSize(), DesignedSize}) {
        window.resize(size);
        QTest::qWait(50);
        ForEveryPageAndTab(window, [&](QWidget* shown, const QString& where) {
            for (const QWidget* bar : shown->findChildren<QWidget*>(QStringLiteral("Pnl_PreviewBg"))) {
                if (!bar->isVisible())
                    continue;
                ++bars;
                if (const QString fault = PreviewBarFault(bar, window.Page()); !fault.isEmpty())
                    faults << QStringLiteral("%1 at %2: %3").arg(where, Describe(window.size()), fault);
            }
        });
    }
    EXPECT_GT(bars, 0);
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << ScreenOf(window) << "\n" << faults.join(QLatin1Char('\n')).toStdString();
}

TEST_F(TextFit, EveryDialogShowsItsWholeText)
{
    StartBuilt();
    struct Case {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> open;
    };
    auto crosshairDialog = [](bool single, bool multi) {
        return [single, multi]() -> std::unique_ptr<QWidget> { return OpenCrosshairDialog(single, multi); };
    };
    auto messageBox = [](QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                         QString text = QStringLiteral("Settings could not be saved.")) {
        return [icon, buttons, text]() -> std::unique_ptr<QWidget> {
            return std::make_unique<QMessageBox>(icon, QStringLiteral("Error!"), text, buttons);
        };
    };
    // A long text wraps inside the box.
    const QString longText = QStringLiteral(
        "The selected path doesn't correspond to the selected game correctly. The path must end with the "
        "string:\n\n\"common/Half-Life 2 Deathmatch/hl2mp/custom\"\n\nDo you want to continue unpacking?");
    const Case cases[] = {
        {"crosshair layer", crosshairDialog(true, false)},
        {"weapon crosshair", crosshairDialog(false, true)},
        {"hit marker", crosshairDialog(false, false)},
        {"warning", messageBox(QMessageBox::Warning, QMessageBox::Ok)},
        {"question", messageBox(QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)},
        {"long question", messageBox(QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, longText)},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QWidget> dialog = c.open();
        const QStringList cuts = CutControlsOfDialog(dialog.get(), QString::fromLatin1(c.name));
        EXPECT_TRUE(cuts.isEmpty()) << cuts.join(QLatin1Char('\n')).toStdString();
    }
}

// The tips the pages open over themselves, each at the size its page gives it.
TEST_F(TextFit, EveryTipShowsItsWholeText)
{
    TF_Main& window = StartBuilt();
    struct Case {
        QAction* TF_Main::*page;
        const char* tab; // a tab of the page's tab strip, or null
        const char* opener;
    };
    const Case cases[] = {
        {&TF_Main::BarBtn_HudBuilder, "Aux Power", "Btn_Color_Flashlight_Info"},
        {&TF_Main::BarBtn_HudBuilder, "Ammo", "Btn_AboutAmmoIconsColor"},
        {&TF_Main::BarBtn_SpectatorModeEditor, nullptr, "Btn_AboutCustomFontForPlayer"},
    };
    for (const Case& c : cases) {
        window.BarBtn_Click(window.*c.page);
        if (c.tab) {
            auto* tabs = window.Page()->findChild<QTabWidget*>();
            ASSERT_NE(tabs, nullptr);
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i).trimmed() == QLatin1String(c.tab))
                    tabs->setCurrentIndex(i);
        }
        QTest::qWait(20);
        auto* opener = window.Page()->findChild<QAbstractButton*>(QLatin1String(c.opener));
        ASSERT_NE(opener, nullptr) << c.opener;
        ASSERT_TRUE(opener->isEnabled()) << c.opener;
        QStringList cuts;
        bool shown = false;
        QTimer::singleShot(0, [&] {
            QWidget* tip = QApplication::activeModalWidget();
            if (!tip)
                return;
            shown = true;
            cuts = CutsOnceSettled(tip, QString::fromLatin1(c.opener));
            tip->close();
        });
        opener->click();
        EXPECT_TRUE(shown) << c.opener;
        EXPECT_TRUE(cuts.isEmpty()) << cuts.join(QLatin1Char('\n')).toStdString();
    }
}

// The skin draws controls but never resizes them: the sizes the forms give
// hold, the install button's above all.
TEST_F(TextFit, TheSkinKeepsTheSizesTheFormsGive)
{
    TF_Main& window = StartBuilt();
    struct Case {
        QAction* TF_Main::*page;
        const char* control;
        QSize size;
    };
    const Case cases[] = {
        {&TF_Main::BarBtn_InstallToGame, "Btn_InstallToGame", {640, 300}},
        {&TF_Main::BarBtn_InstallToGame, "Btn_ChoosePath", {40, 40}},
        {&TF_Main::BarBtn_MainCommandsAndFonts, "Btn_CmdBuilder_AddCustomCmd", {40, 150}},
        {&TF_Main::BarBtn_GuiThemeEditor, "Btn_GuiTheme_Save", {40, 40}},
    };
    for (const Case& c : cases) {
        window.BarBtn_Click(window.*c.page);
        QTest::qWait(20);
        const auto* control = window.Page()->findChild<QWidget*>(QLatin1String(c.control));
        ASSERT_NE(control, nullptr) << c.control;
        EXPECT_EQ(control->size(), c.size) << c.control;
    }
    const std::unique_ptr<TF_CrosshairSettings> dialog = OpenCrosshairDialog(true, false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    EXPECT_EQ(dialog->Btn_ChangePalette->size(), QSize(40, 40));
    EXPECT_EQ(dialog->Btn_Ok->size(), QSize(140, 40));
}

// The icon of a message box keeps its own width: the text starts beside it,
// not in the box's right half.
TEST_F(TextFit, MessageBoxTextStartsBesideItsIcon)
{
    for (QMessageBox::Icon icon : {QMessageBox::Warning, QMessageBox::Information, QMessageBox::Question}) {
        QMessageBox box(icon, QStringLiteral("Error!"), QStringLiteral("Settings could not be saved."),
                        QMessageBox::Ok);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        const auto* iconLabel = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
        const auto* textLabel = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(iconLabel, nullptr);
        ASSERT_NE(textLabel, nullptr);
        const int iconWidth = iconLabel->pixmap().deviceIndependentSize().toSize().width();
        EXPECT_LE(iconLabel->width(), iconWidth + 16) << icon;
        EXPECT_LT(textLabel->x(), box.width() / 3) << icon;
    }
}

} // namespace

// Every dialog opens wholly inside the screen's free area, with a frame round
// it, and shows every button whole: on a laptop screen the crosshair dialog
// gives up width in its layout rather than running off the screen.
TEST_F(ScreenFit, EveryDialogOpensInsideTheScreenWithItsButtons)
{
    StartBuilt();
    QTemporaryDir home;
    struct Case {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> open;
    };
    auto crosshairDialog = [](bool single, bool multi) {
        return [single, multi]() -> std::unique_ptr<QWidget> { return OpenCrosshairDialog(single, multi); };
    };
    const Dialogs::TFileDialogOptions options{home.path(), QStringLiteral("KVX Crosshairs Config (*.ini)"),
                                              QStringLiteral("ini")};
    const Case cases[] = {
        {"crosshair layer", crosshairDialog(true, false)},
        {"weapon crosshair", crosshairDialog(false, true)},
        {"hit marker", crosshairDialog(false, false)},
        {"question",
         [] {
             return Dialogs::MakeMessageBox(nullptr, Dialogs::TDialogKind::YesNo, u"Confirmation",
                                            u"Do you want to continue unpacking?");
         }},
        {"folder", [&] { return Dialogs::MakeFolderDialog(nullptr, u"Choose path", home.path()); }},
        {"open file",
         [&] { return Dialogs::MakeFileDialog(nullptr, Dialogs::TDialogKind::OpenFile, u"Load from file", options); }},
    };
    QStringList faults;
    for (const Case& c : cases) {
        std::unique_ptr<QWidget> dialog = c.open();
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        QTest::qWait(20);
        const QRect available = dialog->screen()->availableGeometry();
        const QRect framed = dialog->geometry().marginsAdded(CommonFrame);
        if (!available.contains(framed))
            faults << QStringLiteral("%1: %2 at %3,%4 with its frame, outside %5")
                          .arg(QString::fromLatin1(c.name), Describe(framed.size()))
                          .arg(framed.left())
                          .arg(framed.top())
                          .arg(Describe(available.size()));
        for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            const QRect at(button->mapTo(dialog.get(), QPoint(0, 0)), button->size());
            if (button->isVisible() && !dialog->rect().contains(at))
                faults << QStringLiteral("%1: %2 is cut").arg(QString::fromLatin1(c.name), NameOf(button));
        }
        faults << CutControlsOfDialog(dialog.get(), QString::fromLatin1(c.name));
    }
    EXPECT_TRUE(faults.isEmpty()) << ScreenOf(*Window) << "\n" << faults.join(QLatin1Char('\n')).toStdString();
}
