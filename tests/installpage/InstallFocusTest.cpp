// Where the keyboard focus is after an install: the page disables itself
// while it checks and installs, and the focus comes back to the install
// button, so Space installs again and Tab goes on from there.

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include "installpage/InstallPageTestSupport.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

class InstallFocus : public InstallPageTest {};

TEST_F(InstallFocus, TheInstallButtonHasTheFocusAgainAfterAnInstallOrANo)
{
    struct Case {
        const char* name;
        // A folder of the game's own, or one the page asks about first.
        bool gameFolder;
        QString lastText;
    };
    const Case cases[] = {
        {"installed into the game's folder", true, QStringLiteral("All files successfully unpacked.")},
        {"No to the wrong folder's question", false, QString()},
    };
    Settings().Installation.Game = Games::Hl2Deathmatch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialogs->Clear();
        fs::path folder = Steam / "common/Half-Life 2 Deathmatch/hl2mp";
        if (c.gameFolder) {
            folder = MakeFakeGame(Steam, Games::Hl2Deathmatch);
        } else {
            fs::create_directories(folder);
            Dialogs->QueueNo();
        }
        Settings().Installation.UnpackPath = folder.u16string();
        OpenPage();
        Page->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Page.get()));
        Page->Btn_InstallToGame->setFocus(Qt::TabFocusReason);
        Install();
        ASSERT_FALSE(Dialogs->Calls().empty());
        if (c.gameFolder)
            EXPECT_EQ(LastMessage(), c.lastText);
        else
            EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Confirmation"));
        EXPECT_TRUE(Page->Btn_InstallToGame->hasFocus())
            << "focus on " << (QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName())
                                                            : "nothing");
        Page.reset();
        fs::remove_all(Steam);
    }
}

} // namespace
