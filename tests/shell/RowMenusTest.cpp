// The row menus of the grids look alike on every page: an item wears the
// program's own edit picture (Edit) or no picture at all, never a stock
// picture that means something else (a desktop for a preview, a blank page
// for a copy, an arrow for a paste).

#include <QMenu>

#include "ShellTestSupport.h"
#include "ui/ShellResources.h"

namespace {

using RowMenus = ShellFixture;

QImage Picture(const QIcon& icon)
{
    return icon.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST_F(RowMenus, EveryItemWearsTheEditPictureOrNone)
{
    TF_Main& window = StartBuilt();
    const QImage edit = Picture(ShellIcon(QStringLiteral(":/shell/bar/editors.svg")));
    QStringList faults;
    int menus = 0;
    for (QAction* button : window.PageButtons()) {
        window.BarBtn_Click(button);
        for (const QMenu* menu : window.Page()->findChildren<QMenu*>()) {
            ++menus;
            for (const QAction* item : menu->actions())
                if (!item->icon().isNull() && Picture(item->icon()) != edit)
                    faults << QStringLiteral("%1: %2 \"%3\"").arg(button->text().trimmed(), menu->objectName(),
                                                                 item->text());
        }
    }
    EXPECT_GE(menus, 4);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
