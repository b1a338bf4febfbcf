// The command builder tab: the table built from the library and custom
// commands, reordered and deleted, exported and imported back.

#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>

#include "MenuPageTestSupport.h"
#include "generators/KeyValuesProbe.h"
#include "model/GameMenuWriter.h"
#include "model/Language.h"
#include "model/MenuCommandLibrary.h"
#include "model/MenuCommandRecord.h"
#include "model/TextUtf8.h"
#include "platform/widgets/ToggleSwitch.h"

namespace {

using namespace NS_KVX;
using MenuCommandsPage = MenuPageFixture;

// The single command whose display text is text; -1 when there is none.
int SingleCommandItem(const TF_MenuCommandsAndFonts& page, const QString& text)
{
    // QComboBox::findText returns -1 when no item has this text.
    return page.CB_SingleCommand->findText(text);
}

TMenuCommandList CommandsOfLength(std::size_t count)
{
    // Each row gets icon i % 32, a distinct English label and command, and a switch of i % 2, so
    // odd rows are in-game only and no two rows compare equal.
    TMenuCommandList commands;
    for (std::size_t i = 0; i < count; ++i)
        commands.emplace_back(TMainMenuSymbolType(i % 32), 0, u"ROW " + QString::number(i).toStdU16String(), u"СТРОКА",
                              std::uint8_t(i % 2), u"engine echo " + QString::number(i).toStdU16String());
    return commands;
}

QByteArray PackedRecords(const TMenuCommandList& commands)
{
    // The same bytes the command export writes, for comparing files and building bad inputs.
    std::vector<std::uint8_t> bytes;
    AppendMenuCommandRecords(commands, bytes);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

TEST_F(MenuCommandsPage, OpensOnTheCommandsWithThePopularMenuInEnglish)
{
    TF_MenuCommandsAndFonts& page = Open();
    EXPECT_EQ(page.PC_MainMenu->currentWidget(), page.Tab_CmdBuilder);
    EXPECT_EQ(page.PC_MainMenu->tabText(0), "Commands ");
    EXPECT_EQ(page.PC_MainMenu->tabText(1), "Fonts ");
    EXPECT_EQ(page.PC_MainMenu->tabText(2), "Console Filters ");
    EXPECT_EQ(Commands(), DefaultMenuCommands());
    EXPECT_EQ(page.GTV_CmdBuilder->model()->rowCount(), int(Commands().size()));
    EXPECT_EQ(page.FocusedRow(), 0);
    EXPECT_EQ(page.CB_CmdBuilder_FullPreset->currentText(), "[EN] Many: Variant 1");
    EXPECT_EQ(page.CB_CommandGroup->currentIndex(), 0);
    // The single command list holds every library single command, and the icon list has 32
    // entries: "EMPTY" first, then each icon's glyph character.
    EXPECT_EQ(page.CB_SingleCommand->count(), int(MenuCommandLibrary().SingleCommands.size()));
    EXPECT_EQ(page.CB_CmdBuilder_CustomCmd_Icon->count(), 32);
    EXPECT_EQ(page.CB_CmdBuilder_CustomCmd_Icon->itemText(0), "EMPTY");
    EXPECT_EQ(page.CB_CmdBuilder_CustomCmd_Icon->itemText(3), QString(QChar(MainMenuSymbolChar(3))));
    // The custom add button stays disabled while both custom edits are empty.
    EXPECT_FALSE(page.Btn_CmdBuilder_AddCustomCmd->isEnabled());
    EXPECT_TRUE(page.Pnl_CmdBuilder_Table->isVisible());
    EXPECT_FALSE(page.Lbl_CmdBuilder_NotUsed->isVisible());
    EXPECT_EQ(page.GTV_CmdBuilder->model()->headerData(2, Qt::Horizontal).toString(), "InGame");
    EXPECT_EQ(page.GTV_CmdBuilder->model()->data(page.GTV_CmdBuilder->model()->index(0, 1)).toString(),
              QString::fromStdU16String(Commands()[0].LabelEn));
}

TEST_F(MenuCommandsPage, OtherGamesOpenOnTheFontsAndShowOnlyTheNote)
{
    // Any game other than the default shows the fonts tab first and only the note on the command
    // tab.
    Data.Settings.Installation.Game = Games::Portal;
    TF_MenuCommandsAndFonts& page = Open();
    EXPECT_EQ(page.PC_MainMenu->currentWidget(), page.Tab_Font);
    page.PC_MainMenu->setCurrentWidget(page.Tab_CmdBuilder);
    EXPECT_FALSE(page.Pnl_CmdBuilder->isEnabled());
    EXPECT_TRUE(page.Lbl_CmdBuilder_NotUsed->isVisible());
    EXPECT_EQ(page.Lbl_CmdBuilder_NotUsed->text(), "Used only for the HL2DM");
    EXPECT_FALSE(page.Pnl_CmdBuilder_Settings->isVisible());
    EXPECT_FALSE(page.Pnl_CmdBuilder_Table->isVisible());
}

TEST_F(MenuCommandsPage, PresetThenGroupSetTheLanguageOfEveryRow)
{
    TF_MenuCommandsAndFonts& page = Open();
    // A Russian preset marks every row Russian, and the table shows the Russian labels.
    page.CB_CmdBuilder_FullPreset->setCurrentIndex(page.CB_CmdBuilder_FullPreset->findText("[RU] Популярные"));
    QTest::mouseClick(page.Btn_CmdBuilder_UseFullPreset, Qt::LeftButton);
    const TMenuCommandList& popular = MenuCommandLibrary().FullPresets[1].Commands;
    ASSERT_EQ(Commands().size(), popular.size());
    for (const TMenuCommand& command : Commands())
        EXPECT_EQ(command.IsRussian, 1);
    EXPECT_EQ(page.FocusedRow(), 0);
    EXPECT_EQ(page.GTV_CmdBuilder->model()->data(page.GTV_CmdBuilder->model()->index(0, 1)).toString(),
              QString::fromStdU16String(popular[0].LabelRu));

    // Adding an English group sets every row, the preset's included, to English, and the focus
    // moves to the last added row.
    page.CB_CommandGroup->setCurrentIndex(page.CB_CommandGroup->findText("[EN] Sound"));
    QTest::mouseClick(page.Btn_AddCommandsGroup, Qt::LeftButton);
    const TMenuCommandList& sound = MenuCommandLibrary().Groups[0].Commands;
    ASSERT_EQ(Commands().size(), popular.size() + sound.size());
    EXPECT_EQ(Commands().back().Command, sound.back().Command);
    for (const TMenuCommand& command : Commands())
        EXPECT_EQ(command.IsRussian, 0);
    EXPECT_EQ(page.FocusedRow(), int(Commands().size()) - 1);
    EXPECT_EQ(page.GTV_CmdBuilder->model()->rowCount(), int(Commands().size()));
}

TEST_F(MenuCommandsPage, TheEmptyRowCommandAddsARowWithoutLabels)
{
    TF_MenuCommandsAndFonts& page = Open();
    for (const QString& item : {QStringLiteral("[EN] Empty Row"), QStringLiteral("[RU] Пустая строка")}) {
        const int index = SingleCommandItem(page, item);
        ASSERT_GE(index, 0) << item.toStdString();
        page.CB_SingleCommand->setCurrentIndex(index);
        const std::size_t before = Commands().size();
        // Both empty-row items add a row with no label in either language.
        QTest::mouseClick(page.Btn_AddSingleCommand, Qt::LeftButton);
        ASSERT_EQ(Commands().size(), before + 1);
        EXPECT_TRUE(Commands().back().LabelEn.empty());
        EXPECT_TRUE(Commands().back().LabelRu.empty());
    }
    // Unlike a group, a single command changes the language of no other row.
    EXPECT_EQ(Commands().back().IsRussian, 1) << "a single command keeps its own language";
    EXPECT_EQ(Commands().front().IsRussian, 0) << "the other rows keep theirs";
    // The menu line of an empty row is empty, glyph included.
    const std::string text = WriteGameMenuFile(Menu());
    // The written menu line has an empty label, without the icon glyph the other labels get.
    EXPECT_NE(text.find("\t\t\"label\" \"\"\n"), std::string::npos);
}

TEST_F(MenuCommandsPage, ACustomCommandTakesItsTextsAndIconAndFiltersQuotes)
{
    TF_MenuCommandsAndFonts& page = Open();
    // Double and single quotes are dropped as typed; the command edit keeps other punctuation such
    // as angle brackets and the tilde.
    QTest::keyClicks(page.TE_CmdBuilder_CustomCmd_Text, "My \"Quit\" 'now'");
    EXPECT_EQ(page.TE_CmdBuilder_CustomCmd_Text->text(), "My Quit now");
    EXPECT_FALSE(page.Btn_CmdBuilder_AddCustomCmd->isEnabled()) << "no command yet";
    QTest::keyClicks(page.TE_CmdBuilder_CustomCmd_Cmd, "engine say \"hi\"; it's <ok> ~");
    EXPECT_EQ(page.TE_CmdBuilder_CustomCmd_Cmd->text(), "engine say hi; its <ok> ~");
    EXPECT_TRUE(page.Btn_CmdBuilder_AddCustomCmd->isEnabled());
    // Pasted text is filtered too: only characters a label may hold stay.
    page.TE_CmdBuilder_CustomCmd_Text->clear();
    // The paste drops the tab and the trademark sign along with the quotes.
    QApplication::clipboard()->setText(QStringLiteral("Ab\"c'\td™Я"));
    page.TE_CmdBuilder_CustomCmd_Text->paste();
    EXPECT_EQ(page.TE_CmdBuilder_CustomCmd_Text->text(), "AbcdЯ");

    page.CB_CmdBuilder_CustomCmd_Icon->setCurrentIndex(0);
    // A custom command stores the same text as both its English and Russian labels, with the
    // chosen icon as its Id.
    QTest::mouseClick(page.Btn_CmdBuilder_AddCustomCmd, Qt::LeftButton);
    EXPECT_EQ(Commands().back(), TMenuCommand(0, 0, u"AbcdЯ", u"AbcdЯ", 0, u"engine say hi; its <ok> ~"));
    page.CB_CmdBuilder_CustomCmd_Icon->setCurrentIndex(7);
    QTest::mouseClick(page.Btn_CmdBuilder_AddCustomCmd, Qt::LeftButton);
    EXPECT_EQ(Commands().back().Id, 7);
    EXPECT_EQ(page.FocusedRow(), int(Commands().size()) - 1);
    EXPECT_EQ(page.TE_CmdBuilder_CustomCmd_Text->text(), "AbcdЯ") << "the edits keep their texts";
}

TEST_F(MenuCommandsPage, TheTableNeverGrowsPastFiftyRows)
{
    // 49 rows leave room for exactly one more: the fiftieth is added without any message.
    Commands() = CommandsOfLength(49);
    TF_MenuCommandsAndFonts& page = Open();
    page.CB_SingleCommand->setCurrentIndex(5);
    QTest::mouseClick(page.Btn_AddSingleCommand, Qt::LeftButton);
    ASSERT_EQ(Commands().size(), 50u);
    EXPECT_EQ(page.FocusedRow(), 49);
    EXPECT_TRUE(dialogs->Calls().empty());

    const TMenuCommandList full = Commands();
    // Both custom edits get text so that the custom add button is enabled and its refusal is
    // tested, not its disabled state.
    QTest::keyClicks(page.TE_CmdBuilder_CustomCmd_Text, "X");
    QTest::keyClicks(page.TE_CmdBuilder_CustomCmd_Cmd, "y");
    // At 50 rows each add button shows one information box and changes nothing.
    for (QToolButton* add : {page.Btn_AddSingleCommand, page.Btn_CmdBuilder_AddCustomCmd, page.Btn_AddCommandsGroup}) {
        dialogs->Clear();
        QTest::mouseClick(add, Qt::LeftButton);
        EXPECT_EQ(Commands(), full) << add->objectName().toStdString();
        ASSERT_EQ(dialogs->Calls().size(), 1u);
        EXPECT_EQ(dialogs->LastCall().Kind, Dialogs::TDialogKind::Information);
        EXPECT_EQ(dialogs->LastCall().Caption, "Rejected");
        EXPECT_EQ(dialogs->LastCall().Text, "Rejected: too many rows.");
    }
    EXPECT_EQ(page.GTV_CmdBuilder->model()->rowCount(), 50);

    // A group that would carry the table past 50 is refused whole.
    Commands() = CommandsOfLength(47);
    page.RefreshCommandGrid();
    // 47 rows plus this group's four would make 51, so no part of the group is added.
    page.CB_CommandGroup->setCurrentIndex(0); // four commands
    dialogs->Clear();
    QTest::mouseClick(page.Btn_AddCommandsGroup, Qt::LeftButton);
    EXPECT_EQ(Commands().size(), 47u);
    EXPECT_EQ(dialogs->Calls().size(), 1u);

    // A full preset replaces the table, however long it was.
    Commands() = CommandsOfLength(50);
    page.RefreshCommandGrid();
    page.CB_CmdBuilder_FullPreset->setCurrentIndex(0);
    QTest::mouseClick(page.Btn_CmdBuilder_UseFullPreset, Qt::LeftButton);
    EXPECT_EQ(Commands().size(), MenuCommandLibrary().FullPresets[0].Commands.size());
}

TEST_F(MenuCommandsPage, RowsMoveWithTheirSwitchAndIconAndAreDeleted)
{
    Commands() = CommandsOfLength(4); // rows 1 and 3 only in game
    TF_MenuCommandsAndFonts& page = Open();
    const TMenuCommandList original = Commands();

    // Up on the first row and Down on the last change nothing.
    QTest::mouseClick(page.Btn_CmdBuilderTable_Up, Qt::LeftButton); // row 0: nothing
    EXPECT_EQ(Commands(), original);
    page.GTV_CmdBuilder->setCurrentIndex(page.GTV_CmdBuilder->model()->index(3, 1));
    QTest::mouseClick(page.Btn_CmdBuilderTable_Down, Qt::LeftButton); // last row: nothing
    EXPECT_EQ(Commands(), original);

    page.GTV_CmdBuilder->setCurrentIndex(page.GTV_CmdBuilder->model()->index(1, 1));
    // Moving row 1 down swaps it with row 2; its switch and icon move with the record, and the
    // focus follows it.
    QTest::mouseClick(page.Btn_CmdBuilderTable_Down, Qt::LeftButton);
    EXPECT_EQ(Commands()[2], original[1]);
    EXPECT_EQ(Commands()[1], original[2]);
    EXPECT_EQ(page.FocusedRow(), 2);
    ASSERT_NE(page.OnlyInGameSwitch(2), nullptr);
    EXPECT_TRUE(page.OnlyInGameSwitch(2)->isChecked());
    EXPECT_FALSE(page.OnlyInGameSwitch(1)->isChecked());
    EXPECT_EQ(page.GTV_CmdBuilder->model()->data(page.GTV_CmdBuilder->model()->index(2, 0)).toInt(), original[1].Id);
    QTest::mouseClick(page.Btn_CmdBuilderTable_Up, Qt::LeftButton);
    EXPECT_EQ(Commands(), original);
    EXPECT_EQ(page.FocusedRow(), 1);

    // The InGame switch of a row flips that record only.
    QTest::mouseClick(page.OnlyInGameSwitch(0), Qt::LeftButton);
    EXPECT_EQ(Commands()[0].OnlyInGame, 1);
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_EQ(Commands()[i].OnlyInGame, original[i].OnlyInGame);
    const std::string text = WriteGameMenuFile(Menu());
    // The first "OnlyInGame" in the text is row 0's, and 13 is the length of the quoted key plus
    // its space, so the next three characters are the quoted value.
    EXPECT_EQ(text.substr(text.find("\"OnlyInGame\" ") + 13, 3), "\"1\"");

    // Deleting row 1 moves row 2 up; after that rows 0 to 2 remain, so row 3 has no button.
    QTest::mouseClick(page.DeleteButton(1), Qt::LeftButton);
    ASSERT_EQ(Commands().size(), 3u);
    EXPECT_EQ(Commands()[1], original[2]);
    EXPECT_EQ(page.GTV_CmdBuilder->model()->rowCount(), 3);
    EXPECT_EQ(page.DeleteButton(3), nullptr);
    // Direct calls for a row past the end or for -1 delete nothing.
    page.GTV_CmdBuilder_Col_DeletePropertiesButtonClick(3);
    page.GTV_CmdBuilder_Col_DeletePropertiesButtonClick(-1);
    EXPECT_EQ(Commands().size(), 3u) << "a row past the table is no row";
}

// The table is one Tab stop; the arrows reach a row's switch, which Space
// flips, and its Delete button, which Return presses; the Delete key and
// the row menu delete the current row as the button does.
TEST_F(MenuCommandsPage, TheKeyboardFlipsAndDeletesOneRowAndTabLeavesTheTable)
{
    Commands() = CommandsOfLength(6);
    const TMenuCommandList original = Commands();
    TF_MenuCommandsAndFonts& page = Open();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    QTableView* grid = page.GTV_CmdBuilder;
    // Tab and Shift+Tab each take the focus out of the table and all its cell widgets.
    for (const Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ShiftModifier}) {
        grid->setFocus(Qt::TabFocusReason);
        QTest::keyClick(grid, Qt::Key_Tab, modifier);
        EXPECT_FALSE(grid->hasFocus() || grid->isAncestorOf(QApplication::focusWidget())) << modifier;
    }
    grid->setFocus(Qt::TabFocusReason);

    // Down moves to row 1, Right to its switch column, which the assert checks before Space flips
    // row 1 alone.
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Right);
    ASSERT_EQ(grid->currentIndex().column(), int(TF_MenuCommandsAndFonts::ColOnlyInGame));
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(Commands()[1].OnlyInGame, original[1].OnlyInGame ? 0 : 1);
    EXPECT_EQ(Commands()[0].OnlyInGame, original[0].OnlyInGame);

    // The Delete key removes the current row; the focus stays on row 1 of the grid.
    QTest::keyClick(grid, Qt::Key_Delete);
    ASSERT_EQ(Commands().size(), 5u);
    EXPECT_EQ(Commands()[1], original[2]);
    EXPECT_EQ(page.FocusedRow(), 1);
    EXPECT_TRUE(grid->hasFocus());

    // Three steps right reach the delete column, where Return presses that row's button.
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Right);
    ASSERT_EQ(grid->currentIndex().column(), int(TF_MenuCommandsAndFonts::ColDelete));
    QTest::keyClick(grid, Qt::Key_Return);
    ASSERT_EQ(Commands().size(), 4u);
    EXPECT_EQ(Commands()[1], original[3]);

    const QPoint at = grid->viewport()->rect().center();
    // A keyboard context-menu event opens the row menu, and its D shortcut deletes the current
    // row.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, grid->mapToGlobal(at));
    QApplication::sendEvent(grid, &menuKey);
    ASSERT_TRUE(page.PM_CmdBuilder->isVisible());
    QTest::keyClick(page.PM_CmdBuilder, Qt::Key_D);
    ASSERT_EQ(Commands().size(), 3u);
    EXPECT_EQ(Commands(), (TMenuCommandList{original[0], original[4], original[5]}));
    EXPECT_TRUE(dialogs->Calls().empty()) << "the button asks nothing, nor do the keys";
}

// A combo box's text takes the focus colour with the focus only, as on
// every other page.
TEST_F(MenuCommandsPage, AComboBoxsTextIsInTheFocusColourOnlyWithTheFocus)
{
    TF_MenuCommandsAndFonts& page = Open();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    // Counts the pixels of the combo box's text whose colour falls in the orange range tested
    // below; the crop leaves out the frame and the arrow.
    const auto orangeText = [](QComboBox* box) {
        // Inside the frame and left of the arrow: the text only.
        const QImage shot = box->grab(box->rect().adjusted(5, 5, -30, -5)).toImage();
        int orange = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                orange += c.red() > 180 && c.green() > 100 && c.green() < 200 && c.blue() < 80 ? 1 : 0;
            }
        return orange;
    };
    // Each box shows no orange text while another widget has focus and more than 10 orange pixels
    // once it has focus.
    for (QComboBox* box : {page.CB_CmdBuilder_FullPreset, page.CB_CommandGroup, page.CB_SingleCommand}) {
        page.TE_CmdBuilder_CustomCmd_Cmd->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(orangeText(box), 0) << box->objectName().toStdString();
        box->setFocus(Qt::TabFocusReason);
        EXPECT_GT(orangeText(box), 10) << box->objectName().toStdString();
    }
}

TEST_F(MenuCommandsPage, ClearingLeavesAnEmptyTableThatTheNextVisitFills)
{
    TF_MenuCommandsAndFonts& page = Open();
    QTest::mouseClick(page.Btn_CmdBuilderTable_Clear, Qt::LeftButton);
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(page.GTV_CmdBuilder->model()->rowCount(), 0);
    EXPECT_TRUE(page.Lbl_CmdBuilder_NoData->isVisible());
    EXPECT_EQ(page.Lbl_CmdBuilder_NoData->text(), "No data to display, the default preset will be used");
    // With an empty table Up does nothing and Save opens no dialog.
    QTest::mouseClick(page.Btn_CmdBuilderTable_Up, Qt::LeftButton);
    QTest::mouseClick(page.Btn_CmdBuilderTable_Save, Qt::LeftButton);
    EXPECT_TRUE(dialogs->Calls().empty()) << "an empty table is not exported";

    // Reopening the page fills the empty table with the default commands.
    Open();
    EXPECT_EQ(Commands(), DefaultMenuCommands());
}

TEST_F(MenuCommandsPage, TheIconSwitchStoresAndHidesTheIconColumn)
{
    TF_MenuCommandsAndFonts& page = Open();
    EXPECT_FALSE(page.GTV_CmdBuilder->isColumnHidden(TF_MenuCommandsAndFonts::ColIcon));
    // Turning the icon switch off stores 0 and hides the icon column, and a reopened page keeps
    // both.
    QTest::mouseClick(page.TS_UseKvxIcons, Qt::LeftButton);
    EXPECT_EQ(Menu().UseIcons, 0);
    EXPECT_TRUE(page.GTV_CmdBuilder->isColumnHidden(TF_MenuCommandsAndFonts::ColIcon));
    Open();
    EXPECT_FALSE(Page->TS_UseKvxIcons->isChecked());
    EXPECT_TRUE(Page->GTV_CmdBuilder->isColumnHidden(TF_MenuCommandsAndFonts::ColIcon));
}

TEST_F(MenuCommandsPage, TheCopyItemPutsTheSelectedCommandOnTheClipboard)
{
    TF_MenuCommandsAndFonts& page = Open();
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // Column 3 is current, yet the whole row's command is what gets copied.
    page.GTV_CmdBuilder->setCurrentIndex(page.GTV_CmdBuilder->model()->index(2, 3));
    page.PBtn_CopyCommandToClipboard->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromStdU16String(Commands()[2].Command));
}

// --- export and import -------------------------------------------------------------------------

class MenuCommandsFiles : public MenuCommandsPage {
public:
    // Builds a table from a preset, a group and a custom command, reordered and with one row deleted.
    void BuildTable(TF_MenuCommandsAndFonts& page)
    {
        // Preset 0 is replaced, a group and a custom command are added, the last row is moved up,
        // row 0 deleted and row 1's switch flipped, so the table mixes every source.
        page.CB_CmdBuilder_FullPreset->setCurrentIndex(0);
        QTest::mouseClick(page.Btn_CmdBuilder_UseFullPreset, Qt::LeftButton);
        page.CB_CommandGroup->setCurrentIndex(9); // "[RU] Заглушить и SteamId"
        QTest::mouseClick(page.Btn_AddCommandsGroup, Qt::LeftButton);
        // The apostrophes are filtered as typed, so the label is stored as "Say Hi".
        QTest::keyClicks(page.TE_CmdBuilder_CustomCmd_Text, "Say 'Hi'");
        QTest::keyClicks(page.TE_CmdBuilder_CustomCmd_Cmd, "engine say Hi");
        page.CB_CmdBuilder_CustomCmd_Icon->setCurrentIndex(3);
        QTest::mouseClick(page.Btn_CmdBuilder_AddCustomCmd, Qt::LeftButton);
        QTest::mouseClick(page.Btn_CmdBuilderTable_Up, Qt::LeftButton);
        QTest::mouseClick(page.DeleteButton(0), Qt::LeftButton);
        QTest::mouseClick(page.OnlyInGameSwitch(1), Qt::LeftButton);
        // Written straight into the record, bypassing the input filter, to test that the export
        // drops the quote.
        Commands().front().LabelEn = u"Quote\"d";
    }

    // Returns the path of the typed name, which may differ from the file written when a suffix is
    // added.
    QString Export(TF_MenuCommandsAndFonts& page, const QString& name)
    {
        dialogs->QueueFileName(PathOf(name));
        QTest::mouseClick(page.Btn_CmdBuilderTable_Save, Qt::LeftButton);
        return PathOf(name);
    }

    void Import(TF_MenuCommandsAndFonts& page, const QString& path)
    {
        dialogs->QueueFileName(path);
        QTest::mouseClick(page.Btn_CmdBuilderTable_Load, Qt::LeftButton);
    }
};

TEST_F(MenuCommandsFiles, TheGameMenuTextListsTheTableInOrder)
{
    TF_MenuCommandsAndFonts& page = Open();
    BuildTable(page);
    const QString path = Export(page, "GameMenu.res");
    // One save dialog with no answer left over: no error box followed.
    EXPECT_TRUE(dialogs->Calls().size() == 1 && dialogs->Unanswered() == 0);
    EXPECT_EQ(dialogs->LastCall().Kind, Dialogs::TDialogKind::SaveFile);
    EXPECT_TRUE(dialogs->LastCall().Options.Filter.contains("GameMenu.res file (*.res)"));

    const QByteArray bytes = ReadBytes(path);
    EXPECT_EQ(bytes, QByteArray::fromStdString(WriteGameMenuFile(Menu())));
    // The menu text has no UTF-8 byte order mark and no carriage returns.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(bytes.contains('\r'));
    EXPECT_FALSE(bytes.contains("Quote\"d")) << "quotes are dropped from labels";

    const auto parsed = KvxTest::ProbeKeyValues({path.toStdString()}, Folder.path().toStdString());
    const KvxTest::TParsedFile& file = parsed.at(path.toStdString());
    ASSERT_EQ(file.Error, "");
    for (std::size_t i = 0; i < Commands().size(); ++i) {
        // Menu items are numbered from 1 in table order.
        const std::string item = "GameMenu/" + std::to_string(i + 1) + "/";
        const TMenuCommand& command = Commands()[i];
        std::u16string label = command.Label();
        std::erase(label, u'"');
        std::erase(label, u'\'');
        // A non-empty label is prefixed with its icon glyph and two spaces; an empty one stays
        // empty.
        if (!label.empty())
            label = std::u16string{MainMenuSymbolChar(command.Id), u' ', u' '} + label;
        EXPECT_EQ(file.ValuesAt(item + "label"), std::vector<std::string>{Utf16ToUtf8(label)}) << item;
        EXPECT_EQ(file.ValuesAt(item + "command"), std::vector<std::string>{Utf16ToUtf8(command.Command)}) << item;
        EXPECT_EQ(file.ValuesAt(item + "OnlyInGame"), std::vector<std::string>{command.OnlyInGame ? "1" : "0"}) << item;
    }
    // No item follows the last row.
    EXPECT_TRUE(file.ValuesAt("GameMenu/" + std::to_string(Commands().size() + 1) + "/label").empty());
}

TEST_F(MenuCommandsFiles, TheCommandFileImportsBackIntoAnEqualTable)
{
    TF_MenuCommandsAndFonts& page = Open();
    BuildTable(page);
    const TMenuCommandList built = Commands();
    // Only ".res" exactly is the menu text; any other name gets the records.
    for (const QString& name :
         {QStringLiteral("menu.kvx_commands"), QStringLiteral("menu.RES"), QStringLiteral("menu.txt")}) {
        const QString path = Export(page, name);
        EXPECT_EQ(ReadBytes(path), PackedRecords(built)) << name.toStdString();
    }
    // A name without a suffix gets ".kvx_commands" added.
    EXPECT_EQ(Export(page, "noname"), PathOf("noname"));
    EXPECT_EQ(ReadBytes(PathOf("noname.kvx_commands")), PackedRecords(built)) << "the suffix is added";

    // Loading another preset first shows that the import replaces the whole table.
    page.CB_CmdBuilder_FullPreset->setCurrentIndex(5);
    QTest::mouseClick(page.Btn_CmdBuilder_UseFullPreset, Qt::LeftButton);
    ASSERT_NE(Commands(), built);
    dialogs->Clear();
    Import(page, PathOf("menu.kvx_commands"));
    EXPECT_EQ(Commands(), built);
    EXPECT_EQ(page.GTV_CmdBuilder->model()->rowCount(), int(built.size()));
    EXPECT_EQ(page.FocusedRow(), 0);
    // The only dialog is the open dialog, with the command file filter.
    ASSERT_EQ(dialogs->Calls().size(), 1u) << "no message after a good import";
    EXPECT_EQ(dialogs->LastCall().Options.Filter, "KVX Menu Commands Backaup (*.kvx_commands)");
}

TEST_F(MenuCommandsFiles, ABadFileLeavesTheTableAsItWas)
{
    TF_MenuCommandsAndFonts& page = Open();
    const TMenuCommandList before = Commands();
    const QByteArray good = PackedRecords(CommandsOfLength(3));
    // A record whose English label declares 51 units (the writer never makes one).
    QByteArray labelTooLong = PackedRecords({TMenuCommand(1, 0, std::u16string(50, u'a'), u"", 0, u"x")});
    // Byte 3 is set to declare 51 units, and the two inserted bytes add one more unit, so the
    // record has the data its count claims and is refused for its length rather than for running
    // short.
    labelTooLong[3] = char(51);
    labelTooLong.insert(7, "a\0", 2);
    struct TCase {
        const char* Name;
        QByteArray Bytes;
        const char* Message;
    };
    // Every case takes the open dialog plus one warning, and the table stays as it was.
    const TCase cases[] = {
        {"third record refused", good + labelTooLong, "The file could not be read."},
        {"truncated", good.left(good.size() - 3), "The file could not be read."},
        {"empty", QByteArray(), "The file could not be read."},
        // The largest file that is read: records are even in length, so one byte is left over.
        {"largest read", QByteArray(26214399, '\0'), "The file could not be read."},
        {"too big", QByteArray(26214400, '\0'), "Error during data import, very big file."},
    };
    for (const TCase& bad : cases) {
        const QString path = PathOf(QString::fromLatin1(bad.Name).replace(' ', '_') + ".kvx_commands");
        WriteBytes(path, bad.Bytes);
        dialogs->Clear();
        Import(page, path);
        EXPECT_EQ(Commands(), before) << bad.Name;
        ASSERT_EQ(dialogs->Calls().size(), 2u) << bad.Name;
        EXPECT_EQ(dialogs->LastCall().Caption, "Error!") << bad.Name;
        EXPECT_EQ(dialogs->LastCall().Kind, Dialogs::TDialogKind::Warning) << bad.Name;
        EXPECT_EQ(dialogs->LastCall().Text, bad.Message) << bad.Name;
    }
    dialogs->Clear();
    // A missing file gets the general import error.
    Import(page, PathOf("missing.kvx_commands"));
    EXPECT_EQ(dialogs->LastCall().Text, "Error during data import, check that the imported file is correct.");
    dialogs->Clear();
    // A cancelled open makes only the dialog call and changes nothing.
    dialogs->QueueCancel();
    QTest::mouseClick(page.Btn_CmdBuilderTable_Load, Qt::LeftButton);
    EXPECT_EQ(dialogs->Calls().size(), 1u);
    EXPECT_EQ(Commands(), before);
}

TEST_F(MenuCommandsFiles, ALargeFileIsReadAndItsFirstFiftyRowsKept)
{
    TF_MenuCommandsAndFonts& page = Open();
    // 26,214,398 bytes: one record of 18 bytes, then 1,310,719 of 20.
    const TMenuCommand first(2, 1, u"", u"", 1, u"z");
    const TMenuCommand other(0, 0, u"ab", u"", 0, u"");
    // 18 + 1,310,719 × 20 = 26,214,398 bytes, under the read limit the bad-file test shows.
    const QByteArray bytes = PackedRecords({first}) + PackedRecords({other}).repeated(1310719);
    ASSERT_EQ(bytes.size(), 26214398);
    WriteBytes(PathOf("large.kvx_commands"), bytes);
    Import(page, PathOf("large.kvx_commands"));
    // Only the first 50 records are kept, the first one included, and an information box says so.
    ASSERT_EQ(Commands().size(), 50u);
    EXPECT_EQ(Commands()[0], first);
    EXPECT_EQ(Commands()[49], other);
    EXPECT_EQ(page.GTV_CmdBuilder->model()->rowCount(), 50);
    EXPECT_EQ(dialogs->LastCall().Kind, Dialogs::TDialogKind::Information);
    EXPECT_EQ(dialogs->LastCall().Text, "Rejected: too many rows. Only the first 50 rows were imported.");
}

TEST_F(MenuCommandsFiles, AnExportThatCannotBeWrittenSaysSo)
{
    TF_MenuCommandsAndFonts& page = Open();
    // The export into a folder that does not exist shows the export error and creates no file.
    Export(page, "no_such_folder/menu.res");
    ASSERT_EQ(dialogs->Calls().size(), 2u);
    EXPECT_EQ(dialogs->LastCall().Caption, "Error!");
    EXPECT_EQ(dialogs->LastCall().Text, "Error during data export.");
    EXPECT_FALSE(QFile::exists(PathOf("no_such_folder/menu.res")));
}

} // namespace

namespace {

TEST_F(MenuCommandsPage, AnAddedRowIsScrolledIntoView)
{
    TF_MenuCommandsAndFonts& page = Open();
    QTableView* grid = page.GTV_CmdBuilder;
    // Each of 12 rows is added one at a time; processing events lets the scroll take effect before
    // the last row's rect is checked against the viewport.
    for (int added = 0; added < 12; ++added) {
        QTest::mouseClick(page.Btn_AddSingleCommand, Qt::LeftButton);
        QApplication::processEvents();
        const QModelIndex last = grid->model()->index(grid->model()->rowCount() - 1, 1);
        EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(last))) << "after adding row " << added + 1;
    }
    // The grid has scrolled down from its top.
    EXPECT_GT(grid->verticalScrollBar()->value(), 0);
}

} // namespace
