// How the install page looks and answers the keyboard: the button's glyph,
// the bar's texts under the shipped skin, Enter, and the texts of its boxes.

#include <QApplication>
#include <QFocusEvent>
#include <QProgressBar>
#include <QTest>

#include "common/ShippedLook.h"
#include "installpage/InstallPageFixtures.h"
#include "installpage/InstallPageTexts.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

TEST_F(InstallPage, HoverAndFocusSwapTheGlyph)
{
    ChooseGame(Games::Portal);
    OpenPage();
    Page->HotGlyph = QPixmap(8, 8);
    Page->HotGlyph.fill(Qt::red);
    Page->NormalGlyph = QPixmap(8, 8);
    Page->NormalGlyph.fill(Qt::blue);
    Page->Btn_InstallToGameMouseEnter();
    EXPECT_EQ(Page->Btn_InstallToGame->Glyph.toImage().pixelColor(0, 0), QColor(Qt::red));
    Page->Btn_InstallToGameMouseLeave();
    EXPECT_EQ(Page->Btn_InstallToGame->Glyph.toImage().pixelColor(0, 0), QColor(Qt::blue));
    Page->Btn_InstallToGame->setFocus();
    QFocusEvent focusIn(QEvent::FocusIn);
    QCoreApplication::sendEvent(Page->Btn_InstallToGame, &focusIn);
    EXPECT_EQ(Page->Btn_InstallToGame->Glyph.toImage().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(Page->Btn_InstallToGame->GlyphExtent(), 256);
    Page->Btn_InstallToGame->setDown(true);
    EXPECT_EQ(Page->Btn_InstallToGame->GlyphExtent(), 240);
    EXPECT_EQ(Page->Btn_InstallToGame->CaptionColor(), QColor(255, 168, 0));
}

// While the folder is checked the bar moves without a percentage: it says
// what is being checked, and the result follows as usual.
TEST_F(InstallPage, TheMovingBarSaysWhatItChecks)
{
    const TShippedSkinScope skin;
    ASSERT_TRUE(skin.Loaded);
    ChooseGame(Games::Portal);
    OpenPage();
    Page->resize(1280, 720);
    Page->Btn_InstallToGame->click();
    ASSERT_TRUE(Page->PB_Install->isVisible());
    ASSERT_EQ(Page->PB_Install->maximum(), 0);
    EXPECT_EQ(Page->PB_Install->format(), CheckingFolderText());
    // The text reads light on dark wherever the moving part is: none of the
    // bar's green behind its middle, and letters there.
    const QImage bar = Page->PB_Install->grab().toImage();
    const QRect middle(bar.width() / 2 - 60, bar.height() / 3, 120, bar.height() / 3);
    int light = 0;
    int green = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x) {
            const QColor pixel = bar.pixelColor(x, y);
            light += qGray(pixel.rgb()) > 150 ? 1 : 0;
            green += pixel.green() > 150 && pixel.red() < 100 ? 1 : 0;
        }
    EXPECT_GT(light, 20);
    EXPECT_EQ(green, 0);
    ASSERT_TRUE(InstallEnds());
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_EQ(Page->PB_Install->format(), QStringLiteral("%p%"));
}

// Under the shipped skin the percentage on the green bar is dark, so it reads.
TEST_F(InstallPage, TheProgressTextReadsOnTheBar)
{
    const TShippedSkinScope skin;
    ASSERT_TRUE(skin.Loaded);
    OpenPage();
    Page->resize(1280, 720);
    Page->PB_Install->setValue(80);
    Page->PB_Install->show();
    QApplication::processEvents();
    const QImage bar = Page->PB_Install->grab().toImage();
    const QRect text(bar.width() / 2 - 30, 2, 60, bar.height() - 4);
    int dark = 0;
    for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = text.left(); x <= text.right(); ++x)
            if (qGray(bar.pixel(x, y)) < 70)
                ++dark;
    EXPECT_GT(dark, 20) << "the percentage is drawn dark over the filled part";
}

// Enter on the focused install button (either Enter key) does what a click does.
TEST_F(InstallPage, EnterPressesTheFocusedInstallButton)
{
    Settings().Installation.Game = Games::Portal;
    Settings().Installation.UnpackPath.clear();
    OpenPage();
    Page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Page.get()));
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                         std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
        Dialogs->Clear();
        Page->Btn_InstallToGame->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        ASSERT_EQ(Dialogs->Calls().size(), 1u) << key;
        EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("No folder is selected yet."))) << key;
    }
}

// The box after an install that left parts out names each unreadable file
// and, in the player's words, the part it carries.
TEST(InstallPageTexts, UnreadableGameFilesNameEachFileAndItsPart)
{
    const std::pair<std::string, const char*> cases[] = {
        {"scripts/hud_textures.txt", "the HUD's icons"},
        {"scripts/mod_textures.txt", "the icons of the kill feed"},
        {"resource/valve_english.txt", "the texts of the menus, chat and scoreboard"},
        {"scripts/weapon_pistol.ctx", "the weapons' icons and crosshairs"},
    };
    for (const auto& [path, part] : cases) {
        const QString text = UnreadableGameFilesText({{path}});
        EXPECT_TRUE(text.contains(QStringLiteral("\"%1\": %2").arg(QString::fromStdString(path), QLatin1String(part))))
            << text.toStdString();
    }
}

// Held back by a bound of ours, the parts are told as left out by our
// bound, with the archive that passes it: verifying in Steam mends nothing.
TEST(InstallPageTexts, ABoundOfOursIsNamedAsOurs)
{
    const QString text = UnreadableGameFilesText({{"scripts/hud_textures.txt"}}, {"/game/hl2mp/custom/zzz_big.vpk"});
    EXPECT_TRUE(text.startsWith(QStringLiteral("KVX reads at most 400000 entries of one archive"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\"zzz_big.vpk\" passes it"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\"scripts/hud_textures.txt\": the HUD's icons"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Steam"))) << text.toStdString();

    // What passed the bound is named as it is, never as a size the game has.
    const std::pair<TReadCost, const char*> passed[] = {
        {TReadCost::Files, "the files it reads of the game in \"/game/hl2mp\" pass it"},
        {TReadCost::ArchiveDirectories, "the directories of the archives the game in \"/game/hl2mp\" names pass it"},
        {TReadCost::Memory,
         "the game in \"/game/hl2mp\" names more folders, entries and archive entries than fit in it"},
    };
    for (const auto& [cost, sentence] : passed) {
        const QString ended = FailureText(Games::Hl2Deathmatch, "/game/hl2mp/custom/kvx",
                                          TInstallFailure{.Action = TFileAction::ReadGameFiles,
                                                          .Path = "/game/hl2mp",
                                                          .Bound = TReadBound::Bytes,
                                                          .PassedBy = cost});
        EXPECT_TRUE(ended.contains(QStringLiteral("KVX reads at most 192 MB of the game's files for an install")))
            << ended.toStdString();
        EXPECT_TRUE(ended.contains(QLatin1String(sentence))) << ended.toStdString();
        EXPECT_FALSE(ended.contains(QStringLiteral("passes it"))) << ended.toStdString();
        EXPECT_FALSE(ended.contains(QStringLiteral("Steam"))) << ended.toStdString();
    }
}

} // namespace
