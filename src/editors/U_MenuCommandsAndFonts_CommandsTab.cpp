// The Commands tab of the main menu page: the command builder, its grid,
// and saving and loading the command list.
#include "editors/U_MenuCommandsAndFonts.h"

#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "editors/EditorPageParts.h"
#include "editors/MenuCommandFiles.h"
#include "editors/U_MenuCommandsAndFonts_Parts.h"
#include "model/MenuCommandLibrary.h"
#include "platform/ComboFiller.h"
#include "platform/Dialogs.h"
#include "platform/QtText.h"
#include "platform/widgets/ToggleSwitch.h"
#include "preview/MenuFontPreview.h"
#include "preview/PreviewFonts.h"
#include "settings/SettingsSectionReads.h"
#include "ui/ControlHelpers.h"
#include "ui/PaintedGrid.h"
#include "ui/ShellResources.h"

using namespace NS_KVX;
using namespace MenuPageParts;

namespace {

// Shown as an overlay in the middle of the grid's viewport while the command table has no rows.
constexpr QStringView NoDataText = u"No data to display, the default preset will be used";
constexpr QStringView RejectedCaption = u"Rejected";
constexpr QStringView TooManyRows = u"Rejected: too many rows.";
// Shown when an import stops at the row limit; the rows read up to that point are still kept.
constexpr QStringView TooManyRowsImported = u"Rejected: too many rows. Only the first 50 rows were imported.";
constexpr QStringView ImportTooBig = u"Error during data import, very big file.";
constexpr QStringView ImportDamaged = u"The file could not be read.";
constexpr QStringView ExportCaption = u"Save current menu as file";
constexpr QStringView ImportCaption = u"Load menu from file";
// The file suffix without its dot; the save handler adds the dot itself when the chosen path has
// no suffix.
constexpr QStringView CommandsFileSuffix = u"kvx_commands";

// The characters a custom command's label may hold.
constexpr std::u16string_view CommandTextCharacters =
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
    u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя"
    u"0123456789()[]{}|\\_.,:;!?`~^+-*/=<>&@#$%№ ";
// The three runs hold 52 Latin letters, 66 Cyrillic letters and 42 other characters; pinning the
// total makes any added or dropped character fail the build until the count is updated.
static_assert(CommandTextCharacters.size() == 160);

// The full-preset and group items, matched to the library by position: the
// English items first, then the Russian ones.
constexpr std::array<const char16_t*, 2 * MenuFullPresetCount> FullPresetItems{
    u"[EN] Default",     u"[EN] Popular",    u"[EN] Many: Variant 1",  u"[EN] Many: Variant 2",
    u"[RU] Стандартные", u"[RU] Популярные", u"[RU] Много: Вариант 1", u"[RU] Много: Вариант 2",
};
// Index into FullPresetItems, so the preset combo opens on "[EN] Many: Variant 1".
constexpr int FullPresetDefaultItem = 2;
// Items follow the library's group order, as FullPresetItems does; LibraryChoice maps a combo
// position back to a group and a language.
constexpr std::array<const char16_t*, 2 * MenuCommandGroupCount> GroupItems{
    u"[EN] Sound",           u"[EN] Match servers commands",
    u"[EN] Switch Team",     u"[EN] Mute and SteamId",
    u"[EN] Demo ReadWrite",  u"[EN] Main (Find game, Quit...)",
    u"[RU] Громкость звука", u"[RU] Управление матч-серверами",
    u"[RU] Смена команды",   u"[RU] Заглушить и SteamId",
    u"[RU] Записи игры",     u"[RU] Основа (Найти игру, Выйти...)",
};

// One grid column: its header caption and its design width in pixels.
struct TColumnRow {
    const char16_t* Caption;
    int Width;
};
// Indexed by TColumn, so the order here must match the enum. The design widths add up to 710, and
// the Command column's width is replaced by the stretch set in BuildCommandTable.
constexpr std::array<TColumnRow, TF_MenuCommandsAndFonts::ColumnCount> Columns{{
    {u"Icon", 60},
    {u"Text", 225},
    {u"InGame", 100},
    {u"Command", 235},
    {u"Delete", 90},
}};
// Row height in pixels, used as both the default and the minimum section size, so rows stay tall
// enough for the 32-pixel trash icon.
constexpr int GridRowHeight = 50;
// Shared by the InGame header tooltip and each row's switch tooltip.
constexpr QStringView OnlyInGameHint = u"Visible only when player is connected to the server";

// The preset and group lists hold every entry twice, in English and then
// in Russian: item k is entry k modulo the count, in the language of its half.
struct TLibraryChoice {
    // Points into the library entry rather than copying it; the caller copies the commands into
    // the settings.
    const TMenuCommandList* Commands;
    // 1 when the item lies in the Russian half of the combo, 0 for the English half.
    std::uint8_t IsRussian;
};

// Maps a combo position to a library entry and a language. With n entries, item k picks entry k %
// n and is Russian when k >= n; for n = 4, item 6 gives entry 2 in Russian. A negative item (empty
// combo) or one past 2n gives nullopt.
std::optional<TLibraryChoice> LibraryChoice(const std::vector<TMenuCommandGroup>& entries, int item)
{
    // With an empty library n is 0, so the range test below rejects every item before the modulo
    // can run.
    const int n = int(entries.size());
    if (item < 0 || item >= 2 * n)
        return std::nullopt;
    return TLibraryChoice{&entries[std::size_t(item % n)].Commands, std::uint8_t(item >= n ? 1 : 0)};
}

// The command edit takes any character but the two quotes, which would end
// the game file's value early.
class TQuoteFilter final : public QValidator {
public:
    using QValidator::QValidator;
    // Strips every double and single quote instead of rejecting the input, so pasted text keeps
    // all its other characters.
    State validate(QString& input, int& pos) const override
    {
        // Walks backwards so that removing a character never shifts the positions still to be
        // checked.
        for (qsizetype i = input.size() - 1; i >= 0; --i)
            if (input.at(i) == u'"' || input.at(i) == u'\'') {
                // The cursor moves left once for each removed character before it: input a"b with
                // the cursor at 3 becomes ab with the cursor at 2.
                input.remove(i, 1);
                if (i < pos)
                    --pos;
            }
        // Always Acceptable, because no quote is left in the input after the loop.
        return Acceptable;
    }
};

// Builds the page's icon-only buttons: a standard style glyph at 24 pixels in a fixed 40-by-40
// button, with the hint as its tooltip.
QToolButton* MakeGlyphButton(QWidget* parent, const char* name, QStyle::StandardPixmap glyph, QStringView hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(parent->style()->standardIcon(glyph));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(40, 40);
    button->setToolTip(hint.toString());
    return button;
}

// Hands the painting of each grid cell to the page, so the text, icons and row colours come from
// PaintCommandCell.
class TCommandCellDelegate final : public QStyledItemDelegate {
public:
    TCommandCellDelegate(const TF_MenuCommandsAndFonts& page, QObject* parent) : QStyledItemDelegate(parent), Page(page)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Saving, clipping and restoring keep one cell's pen, brush, font and clip from leaking
        // into the next cell, or outside the cell's rectangle.
        painter->save();
        painter->setClipRect(option.rect);
        Page.PaintCommandCell(*painter, option.rect, index.row(), index.column(),
                              option.state.testFlag(QStyle::State_Selected), option.palette);
        painter->restore();
    }

private:
    // Refers to the page that owns the grid; the page outlives the delegate because the grid, a
    // child of the page, is the delegate's parent.
    const TF_MenuCommandsAndFonts& Page;
};

} // namespace

// The grid holds no data: every cell reads the command table in the settings.
class TMenuCommandTableModel final : public QAbstractTableModel {
public:
    // Holds a reference to the settings' command list, so the list must outlive the model; rows
    // are read live on every data call.
    TMenuCommandTableModel(QObject* parent, const TMenuCommandList& commands)
        : QAbstractTableModel(parent), Commands(commands)
    {
    }

    // Only the page sets the row count. The model reset makes the view drop all cell widgets and
    // the current index, so callers rebuild the row widgets afterwards.
    void SetRecordCount(int count)
    {
        beginResetModel();
        Count = count;
        endResetModel();
    }

    // A flat table: an item under a valid parent has no children.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Count; }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : TF_MenuCommandsAndFonts::ColumnCount;
    }

    // The command list is edited before SetRecordCount catches up, so each row is checked against
    // the list's own size and a row past the end gives an empty value.
    QVariant data(const QModelIndex& index, int role) const override
    {
        const TMenuCommandList& commands = Commands;
        if (!index.isValid() || std::size_t(index.row()) >= commands.size())
            return {};
        const TMenuCommand& command = commands[std::size_t(index.row())];
        // The Text and Command columns return their string for both display and tooltip, so the
        // hover shows the full text even where the cell is elided.
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
            return {};
        switch (index.column()) {
        // The icon column gives the command's Id as an int, which PaintCommandCell draws as a
        // glyph.
        case TF_MenuCommandsAndFonts::ColIcon: return role == Qt::DisplayRole ? QVariant(int(command.Id)) : QVariant();
        case TF_MenuCommandsAndFonts::ColText: return ToQString(command.Label());
        case TF_MenuCommandsAndFonts::ColOnlyInGame:
            // Delete has no data; its cell is only a button widget.
            return role == Qt::DisplayRole ? QVariant(command.OnlyInGame != 0) : QVariant();
        case TF_MenuCommandsAndFonts::ColCmd: return ToQString(command.Command);
        default: return {};
        }
    }

    // Vertical headers keep Qt's default row numbering; horizontal ones use the Columns table, and
    // only the InGame caption has a tooltip.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal)
            return QAbstractTableModel::headerData(section, orientation, role);
        if (section < 0 || section >= TF_MenuCommandsAndFonts::ColumnCount)
            return {};
        if (role == Qt::DisplayRole)
            return ToQString(Columns[std::size_t(section)].Caption);
        if (role == Qt::ToolTipRole && section == TF_MenuCommandsAndFonts::ColOnlyInGame)
            return OnlyInGameHint.toString();
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }

private:
    const TMenuCommandList& Commands;
    int Count = 0;
};


// --- building ------------------------------------------------------------------------------

void TF_MenuCommandsAndFonts::BuildCommandsTab()
{
    // The tab is built inside the page's tab widget, which must already exist when this runs.
    Tab_CmdBuilder = new QWidget(PC_MainMenu);
    Tab_CmdBuilder->setObjectName("Tab_CmdBuilder");
    PC_MainMenu->addTab(Tab_CmdBuilder, QStringLiteral("Commands "));
    // MakeGamePanel returns the panel and also fills Lbl_CmdBuilder_NotUsed through its last
    // argument.
    Pnl_CmdBuilder = MakeGamePanel(Tab_CmdBuilder, "Pnl_CmdBuilder", "Lbl_CmdBuilder_NotUsed", Lbl_CmdBuilder_NotUsed);
    auto* layout = new QHBoxLayout(Pnl_CmdBuilder);
    layout->setContentsMargins(4, 4, 4, 4);
    Pnl_CmdBuilder_Settings = new QWidget(Pnl_CmdBuilder);
    Pnl_CmdBuilder_Settings->setObjectName("Pnl_CmdBuilder_Settings");
    // The settings column keeps at least 500 pixels, while the stretch factor of 1 below gives all
    // remaining width to the table.
    SetWidthAtLeast(Pnl_CmdBuilder_Settings, 500);
    Pnl_CmdBuilder_Table = new QWidget(Pnl_CmdBuilder);
    Pnl_CmdBuilder_Table->setObjectName("Pnl_CmdBuilder_Table");
    layout->addWidget(Pnl_CmdBuilder_Settings);
    layout->addWidget(Pnl_CmdBuilder_Table, 1);
    BuildCommandSettings(Pnl_CmdBuilder_Settings);
    BuildCommandTable(Pnl_CmdBuilder_Table);
}

void TF_MenuCommandsAndFonts::BuildCommandSettings(QWidget* parent)
{
    auto* column = new QVBoxLayout(parent);
    Lbl_CmdBuilder_Presets =
        MakeNamedLabel(parent, "Lbl_CmdBuilder_Presets", u"You can use the built-in presets and commands:", true);
    column->addWidget(Lbl_CmdBuilder_Presets);

    auto* library = new QGridLayout();
    library->setColumnMinimumWidth(0, 150);
    // Builds one library row: a caption, a combo and an arrow button in the columns 0, 1 and 2 of
    // the grid. The out-parameters store each widget in its member field.
    const auto addLibraryRow = [&](int row, QLabel*& label, const char* labelName, QStringView caption,
                                   QComboBox*& combo, const char* comboName, int visibleRows, QToolButton*& button,
                                   const char* buttonName, QStringView hint) {
        label = MakeNamedLabel(parent, labelName, caption);
        combo = MakeCombo(parent, comboName, visibleRows);
        button = MakeGlyphButton(parent, buttonName, QStyle::SP_ArrowRight, hint);
        library->addWidget(label, row, 0);
        library->addWidget(combo, row, 1);
        library->addWidget(button, row, 2);
    };
    addLibraryRow(0, Lbl_CmdBuilder_FullPreset, "Lbl_CmdBuilder_FullPreset", u"Full preset:", CB_CmdBuilder_FullPreset,
                  "CB_CmdBuilder_FullPreset", 20, Btn_CmdBuilder_UseFullPreset, "Btn_CmdBuilder_UseFullPreset",
                  u"Use the selected preset");
    addLibraryRow(1, Lbl_CommandsGroup, "Lbl_CommandsGroup", u"Group of commands:", CB_CommandGroup, "CB_CommandGroup",
                  20, Btn_AddCommandsGroup, "Btn_AddCommandsGroup", u"Add a group of commands to the table");
    addLibraryRow(2, Lbl_SingleCommand, "Lbl_SingleCommand", u"Single command:", CB_SingleCommand, "CB_SingleCommand",
                  20, Btn_AddSingleCommand, "Btn_AddSingleCommand", u"Add a single command to the table");
    column->addLayout(library);
    // Each item's data is its own index, but the handlers read currentIndex, so item order alone
    // selects the library entry.
    for (std::size_t i = 0; i < FullPresetItems.size(); ++i)
        CB_CmdBuilder_FullPreset->addItem(ToQString(FullPresetItems[i]), int(i));
    CB_CmdBuilder_FullPreset->setCurrentIndex(FullPresetDefaultItem);
    for (std::size_t i = 0; i < GroupItems.size(); ++i)
        CB_CommandGroup->addItem(ToQString(GroupItems[i]), int(i));
    CB_CommandGroup->setCurrentIndex(0);

    Lbl_CmdBuilder_Custom = MakeNamedLabel(parent, "Lbl_CmdBuilder_Custom", u"You can create a custom command:", true);
    column->addWidget(Lbl_CmdBuilder_Custom);
    auto* custom = new QGridLayout();
    custom->setColumnMinimumWidth(0, 150);
    Lbl_CmdBuilder_CustomCmd_Icon = MakeNamedLabel(parent, "Lbl_CmdBuilder_CustomCmd_Icon", u"Icon:");
    CB_CmdBuilder_CustomCmd_Icon = MakeCombo(parent, "CB_CmdBuilder_CustomCmd_Icon", 10);
    Lbl_CmdBuilder_CustomCmd_Text = MakeNamedLabel(parent, "Lbl_CmdBuilder_CustomCmd_Text", u"Text (EN, RU only):");
    TE_CmdBuilder_CustomCmd_Text = new QLineEdit(parent);
    TE_CmdBuilder_CustomCmd_Text->setObjectName("TE_CmdBuilder_CustomCmd_Text");
    // The label edit accepts only the 160 characters listed above.
    RestrictToCharacters(TE_CmdBuilder_CustomCmd_Text, CommandTextCharacters);
    Lbl_CmdBuilder_CustomCmd_Cmd = MakeNamedLabel(parent, "Lbl_CmdBuilder_CustomCmd_Cmd", u"Command (EN only):");
    TE_CmdBuilder_CustomCmd_Cmd = new QLineEdit(parent);
    TE_CmdBuilder_CustomCmd_Cmd->setObjectName("TE_CmdBuilder_CustomCmd_Cmd");
    // The validator is parented to the edit and is deleted with it.
    TE_CmdBuilder_CustomCmd_Cmd->setValidator(new TQuoteFilter(TE_CmdBuilder_CustomCmd_Cmd));
    Btn_CmdBuilder_AddCustomCmd = MakeGlyphButton(parent, "Btn_CmdBuilder_AddCustomCmd", QStyle::SP_ArrowRight,
                                                  u"Add a custom command to the table");
    // Taller than the other glyph buttons, since it spans all three rows of the custom grid.
    Btn_CmdBuilder_AddCustomCmd->setFixedSize(40, 150);
    // Disabled until both the label and the command hold text; TE_CustomCmdTextPropertiesChange
    // re-enables it.
    Btn_CmdBuilder_AddCustomCmd->setEnabled(false);
    custom->addWidget(Lbl_CmdBuilder_CustomCmd_Icon, 0, 0);
    custom->addWidget(CB_CmdBuilder_CustomCmd_Icon, 0, 1);
    custom->addWidget(Lbl_CmdBuilder_CustomCmd_Text, 1, 0);
    custom->addWidget(TE_CmdBuilder_CustomCmd_Text, 1, 1);
    custom->addWidget(Lbl_CmdBuilder_CustomCmd_Cmd, 2, 0);
    custom->addWidget(TE_CmdBuilder_CustomCmd_Cmd, 2, 1);
    custom->addWidget(Btn_CmdBuilder_AddCustomCmd, 0, 2, 3, 1);
    column->addLayout(custom);

    auto* icons = new QHBoxLayout();
    Lbl_CmdBuilder_Icons = MakeNamedLabel(parent, "Lbl_CmdBuilder_Icons", u"Use KVX icons:");
    TS_UseKvxIcons = MakeNamedSwitch(parent, "TS_UseKvxIcons", true);
    icons->addWidget(Lbl_CmdBuilder_Icons);
    icons->addWidget(TS_UseKvxIcons);
    icons->addStretch(1);
    column->addLayout(icons);
    column->addStretch(1);

    connect(Btn_CmdBuilder_UseFullPreset, &QToolButton::clicked, this,
            &TF_MenuCommandsAndFonts::Btn_CmdBuilder_UseFullPresetClick);
    connect(Btn_AddCommandsGroup, &QToolButton::clicked, this, &TF_MenuCommandsAndFonts::Btn_AddCommandsGroupClick);
    connect(Btn_AddSingleCommand, &QToolButton::clicked, this, &TF_MenuCommandsAndFonts::Btn_AddSingleCommandClick);
    connect(Btn_CmdBuilder_AddCustomCmd, &QToolButton::clicked, this,
            &TF_MenuCommandsAndFonts::Btn_CmdBuilder_AddCustomCmdClick);
    // Both edits share one handler, since the button depends on both texts.
    for (QLineEdit* edit : {TE_CmdBuilder_CustomCmd_Text, TE_CmdBuilder_CustomCmd_Cmd})
        connect(edit, &QLineEdit::textChanged, this, &TF_MenuCommandsAndFonts::TE_CustomCmdTextPropertiesChange);
    connect(TS_UseKvxIcons, &ToggleSwitch::toggled, this, &TF_MenuCommandsAndFonts::TS_UseKvxIconsPropertiesChange);
}

void TF_MenuCommandsAndFonts::BuildCommandTable(QWidget* parent)
{
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout();
    Btn_CmdBuilderTable_Up = MakeGlyphButton(parent, "Btn_CmdBuilderTable_Up", QStyle::SP_ArrowUp, u"Move Up");
    Btn_CmdBuilderTable_Down = MakeGlyphButton(parent, "Btn_CmdBuilderTable_Down", QStyle::SP_ArrowDown, u"Move Down");
    Btn_CmdBuilderTable_Clear =
        MakeGlyphButton(parent, "Btn_CmdBuilderTable_Clear", QStyle::SP_DialogResetButton, u"Clear table");
    Btn_CmdBuilderTable_Clear->setIcon(ShellIcon(QStringLiteral(":/shell/clear.svg")));
    Btn_CmdBuilderTable_Save =
        MakeGlyphButton(parent, "Btn_CmdBuilderTable_Save", QStyle::SP_DialogSaveButton, u"Save current menu as file");
    Btn_CmdBuilderTable_Load =
        MakeGlyphButton(parent, "Btn_CmdBuilderTable_Load", QStyle::SP_DialogOpenButton, u"Load menu from file");
    for (QToolButton* button : {Btn_CmdBuilderTable_Up, Btn_CmdBuilderTable_Down, Btn_CmdBuilderTable_Clear,
                                Btn_CmdBuilderTable_Save, Btn_CmdBuilderTable_Load})
        buttons->addWidget(button);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    // Kept as a typed pointer for the painted-grid calls below, which the QTableView member does
    // not offer.
    auto* grid = new TPaintedGridView(parent);
    GTV_CmdBuilder = grid;
    GTV_CmdBuilder->setObjectName("GTV_CmdBuilder");
    // The model is parented to the grid, and its reference to the settings' list is taken once,
    // here.
    CommandModel = new TMenuCommandTableModel(GTV_CmdBuilder, Commands(Settings));
    grid->SetModelAndDelegate(CommandModel, new TCommandCellDelegate(*this, GTV_CmdBuilder));
    GTV_CmdBuilder->setSelectionMode(QAbstractItemView::SingleSelection);
    GTV_CmdBuilder->setSelectionBehavior(QAbstractItemView::SelectRows);
    GTV_CmdBuilder->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GTV_CmdBuilder->setSortingEnabled(false);
    GTV_CmdBuilder->setTextElideMode(Qt::ElideRight);
    GTV_CmdBuilder->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    GTV_CmdBuilder->horizontalHeader()->setSectionsMovable(false);
    GTV_CmdBuilder->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The command column gives way, so every column, Delete included, shows
    // without scrolling sideways.
    GTV_CmdBuilder->horizontalHeader()->setSectionResizeMode(ColCmd, QHeaderView::Stretch);
    layout->addWidget(GTV_CmdBuilder, 1);

    // A layout on the viewport centres the empty-table label over the cells.
    auto* overlay = new QVBoxLayout(GTV_CmdBuilder->viewport());
    Lbl_CmdBuilder_NoData = MakeNamedLabel(GTV_CmdBuilder->viewport(), "Lbl_CmdBuilder_NoData", NoDataText);
    overlay->addWidget(Lbl_CmdBuilder_NoData, 0, Qt::AlignCenter);

    // The row menu mirrors the row's switch and Delete button so both can be reached from the
    // keyboard.
    PM_CmdBuilder = new QMenu(this);
    PM_CmdBuilder->setObjectName("PM_CmdBuilder");
    PBtn_CopyCommandToClipboard = PM_CmdBuilder->addAction(QStringLiteral("&Copy the command to the Clipboard"));
    PBtn_CopyCommandToClipboard->setObjectName("PBtn_CopyCommandToClipboard");
    // The row's own switch and button, for the keyboard.
    PBtn_OnlyInGame = PM_CmdBuilder->addAction(QStringLiteral("Visible only &in game"));
    PBtn_OnlyInGame->setObjectName("PBtn_OnlyInGame");
    PBtn_OnlyInGame->setCheckable(true);
    PBtn_DeleteCommand = PM_CmdBuilder->addAction(QStringLiteral("&Delete\tDel"));
    PBtn_DeleteCommand->setObjectName("PBtn_DeleteCommand");
    grid->SetRowMenu(PM_CmdBuilder, false);

    connect(Btn_CmdBuilderTable_Up, &QToolButton::clicked, this, &TF_MenuCommandsAndFonts::Btn_CmdBuilderTable_UpClick);
    connect(Btn_CmdBuilderTable_Down, &QToolButton::clicked, this,
            &TF_MenuCommandsAndFonts::Btn_CmdBuilderTable_DownClick);
    connect(Btn_CmdBuilderTable_Clear, &QToolButton::clicked, this,
            &TF_MenuCommandsAndFonts::Btn_CmdBuilderTable_ClearClick);
    connect(Btn_CmdBuilderTable_Save, &QToolButton::clicked, this,
            &TF_MenuCommandsAndFonts::Btn_CmdBuilderTable_SaveClick);
    connect(Btn_CmdBuilderTable_Load, &QToolButton::clicked, this,
            &TF_MenuCommandsAndFonts::Btn_CmdBuilderTable_LoadClick);
    connect(PBtn_CopyCommandToClipboard, &QAction::triggered, this,
            &TF_MenuCommandsAndFonts::PBtn_CopyCommandToClipboardClick);
    // Before the menu opens, its check mark is synced with the focused row's switch; with no row
    // it shows unchecked.
    connect(PM_CmdBuilder, &QMenu::aboutToShow, this, [this] {
        const ToggleSwitch* toggle = OnlyInGameSwitch(FocusedRow());
        PBtn_OnlyInGame->setChecked(toggle && toggle->isChecked());
    });
    // Clicking the switch itself sends its toggled signal, so the record is stored by the same
    // handler as a mouse click.
    connect(PBtn_OnlyInGame, &QAction::triggered, this, [this] {
        if (ToggleSwitch* toggle = OnlyInGameSwitch(FocusedRow()))
            toggle->click();
    });
    connect(PBtn_DeleteCommand, &QAction::triggered, this, &TF_MenuCommandsAndFonts::DeleteFocusedCommand);
    connect(grid, &TPaintedGridView::RowDeletePressed, this, &TF_MenuCommandsAndFonts::DeleteFocusedCommand);
}

// --- filling at construction ----------------------------------------------------------------

void TF_MenuCommandsAndFonts::FillSingleCommands()
{
    // Disabled while it is refilled, so handlers that ignore a disabled sender do not store
    // anything during filling.
    QComboBox& box = *CB_SingleCommand;
    box.setEnabled(false);
    // The selection is dropped before clearing, so clear does not go through a sequence of
    // intermediate current items.
    box.setCurrentIndex(-1);
    box.clear();
    const TMenuCommandList& singles = MenuCommandLibrary().SingleCommands;
    for (std::size_t i = 0; i < singles.size(); ++i)
        box.addItem(ToQString(MenuCommandDisplayText(singles[i])), int(i));
    if (box.count() > 0)
        box.setCurrentIndex(0);
    box.setEnabled(true);
}

void TF_MenuCommandsAndFonts::FillCustomIcons()
{
    QComboBox& box = *CB_CmdBuilder_CustomCmd_Icon;
    std::u16string glyph;
    // The lambda returns a pointer into glyph, which the next call overwrites, so each string is
    // valid only until the next item is made.
    FillImageComboBox(box, MainMenuSymbolTypeCount, [&glyph](std::uint16_t value) {
        glyph.assign(1, MainMenuSymbolChar(value));
        return glyph.c_str();
    });
    // Item 0 shows EMPTY instead of its glyph.
    if (box.count() > 0)
        box.setItemText(0, QStringLiteral("EMPTY"));
    // The combo shows the glyphs in the menu icon font at 30 pixels, so they show as icons rather
    // than as plain characters.
    QFont font(PreviewFontFamily(MenuIconsFontResource));
    font.setPixelSize(30);
    box.setFont(font);
}

// --- showing -------------------------------------------------------------------------------

void TF_MenuCommandsAndFonts::ScaleForCurrentDPI(bool)
{
    // The pending layout is applied first, so the grid already has its final size when the column
    // widths are set.
    if (layout())
        layout()->activate();
    GTV_CmdBuilder->verticalHeader()->setDefaultSectionSize(GridRowHeight);
    GTV_CmdBuilder->verticalHeader()->setMinimumSectionSize(GridRowHeight);
    // The Command column keeps its Stretch mode, so its set width is overridden by the space left
    // by the others.
    for (int column = 0; column < ColumnCount; ++column)
        GTV_CmdBuilder->setColumnWidth(column, Columns[std::size_t(column)].Width);
}

// --- the command grid ------------------------------------------------------------------------

void TF_MenuCommandsAndFonts::RefreshCommandGrid(int focusRow)
{
    // The model is reset to the list's new size, which also drops every row widget; the order here
    // rebuilds them before the empty text and focus are updated.
    const int count = int(Commands(Settings).size());
    CommandModel->SetRecordCount(count);
    RebuildRowWidgets();
    ShowColumnsAndEmptyText();
    if (count > 0) {
        // The focus row is clamped into the table: with 5 rows, a focus of 7 goes to row 4 and a
        // focus of -1 goes to row 0.
        const QModelIndex focused = CommandModel->index(std::clamp(focusRow, 0, count - 1), ColText);
        GTV_CmdBuilder->setCurrentIndex(focused);
        // The view learns its new height only once the events run; the
        // focused row (a row just added) is scrolled into view after that.
        QTimer::singleShot(0, GTV_CmdBuilder, [view = GTV_CmdBuilder, focused = QPersistentModelIndex(focused)] {
            // The persistent index becomes invalid if the model is reset again before the timer
            // runs, so a stale row is never scrolled to.
            if (focused.isValid())
                view->scrollTo(focused);
        });
    }
    // Runs on an empty table too, so the preview always matches the current list.
    RepaintPreview();
}

void TF_MenuCommandsAndFonts::ClearCommandGrid()
{
    // With no rows there are no row widgets to rebuild, so only the empty text needs updating.
    CommandModel->SetRecordCount(0);
    ShowColumnsAndEmptyText();
}

int TF_MenuCommandsAndFonts::FocusedRow() const
{
    // -1 when the grid has no current index, which every caller treats as no row.
    return GTV_CmdBuilder->currentIndex().row();
}

ToggleSwitch* TF_MenuCommandsAndFonts::OnlyInGameSwitch(int row) const
{
    // A row past the table gives an invalid index and so no widget; findChild searches only the
    // cell widget's descendants, so the control must be held inside that widget.
    QWidget* cell = GTV_CmdBuilder->indexWidget(CommandModel->index(row, ColOnlyInGame));
    return cell ? cell->findChild<ToggleSwitch*>() : nullptr;
}

QToolButton* TF_MenuCommandsAndFonts::DeleteButton(int row) const
{
    QWidget* cell = GTV_CmdBuilder->indexWidget(CommandModel->index(row, ColDelete));
    return cell ? cell->findChild<QToolButton*>() : nullptr;
}

// The InGame switch and the Delete button of each row are widgets of their
// own; a model reset drops them, so every rebuild makes them again.
void TF_MenuCommandsAndFonts::RebuildRowWidgets()
{
    // Builds one switch and one Delete button per row. Each lambda captures its row number, which
    // stays right because every change to the list leads to a full rebuild.
    const TMenuCommandList& commands = Commands(Settings);
    for (int row = 0; row < int(commands.size()); ++row) {
        auto* toggle = new ToggleSwitch();
        toggle->setObjectName("TS_OnlyInGame");
        // Set before the connect, so this initial state does not reach the handler.
        toggle->setChecked(commands[std::size_t(row)].OnlyInGame != 0);
        toggle->setToolTip(OnlyInGameHint.toString());
        connect(toggle, &ToggleSwitch::toggled, this,
                [this, row] { GTV_CmdBuilder_Col_OnlyInGamePropertiesChange(row); });
        SetPaintedGridCellControl(GTV_CmdBuilder, row, ColOnlyInGame, toggle);

        auto* button = new QToolButton();
        button->setObjectName("Btn_Delete");
        button->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
        button->setIconSize(QSize(32, 32));
        button->setToolTip(QStringLiteral("Delete the command (Delete)"));
        connect(button, &QToolButton::clicked, this,
                [this, row] { GTV_CmdBuilder_Col_DeletePropertiesButtonClick(row); });
        SetPaintedGridCellControl(GTV_CmdBuilder, row, ColDelete, button);
    }
}

// Hides the icon column while the icons switch is off, and shows the empty-table text only when
// the model has no rows.
void TF_MenuCommandsAndFonts::ShowColumnsAndEmptyText()
{
    GTV_CmdBuilder->setColumnHidden(ColIcon, !TS_UseKvxIcons->isChecked());
    Lbl_CmdBuilder_NoData->setVisible(CommandModel->rowCount({}) == 0);
}

// The brush is set to the row colour for the icon drawer; other columns are filled with that
// colour directly. InGame and Delete get only the background, because their widgets sit on top.
void TF_MenuCommandsAndFonts::PaintCommandCell(QPainter& painter, const QRect& bounds, int row, int column,
                                               bool selected, const QPalette& palette) const
{
    TPreviewCell cell;
    cell.ClientBounds = bounds;
    cell.EditBounds = bounds;
    cell.RecordIndex = row;
    cell.Palette = palette;
    painter.setBrush(cell.RowColor());
    const QVariant value = CommandModel->data(CommandModel->index(row, column), Qt::DisplayRole);
    // The icon cell takes the command Id from the model and returns before the text steps.
    if (column == ColIcon) {
        cell.Value = value.toInt();
        DrawMenuCommandIconCell(painter, cell, 1.0f);
        return;
    }
    painter.fillRect(bounds, cell.RowColor());
    if (column != ColText && column != ColCmd)
        return;
    QFont font = painter.font();
    // A selected row is drawn in bold with the highlight colour; other rows use the palette's text
    // colour.
    if (selected) {
        font.setBold(true);
        painter.setPen(HighlightQColor());
    } else {
        painter.setPen(palette.color(QPalette::Text));
    }
    painter.setFont(font);
    // Text is inset 4 pixels on each side and elided on the right to fit in one centred line.
    const QRect text = bounds.adjusted(4, 0, -4, 0);
    painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine,
                     QFontMetrics(font).elidedText(value.toString(), Qt::ElideRight, text.width()));
}

// --- the Commands tab's handlers -----------------------------------------------------------------

bool TF_MenuCommandsAndFonts::AcceptRowCount(std::size_t newSize)
{
    // A size equal to the limit is still accepted; only a larger size is refused, with a message.
    if (newSize <= MenuCommandsFileMaxCount)
        return true;
    Dialogs::ShowInformation(window(), RejectedCaption, TooManyRows);
    return false;
}

void TF_MenuCommandsAndFonts::Btn_CmdBuilder_UseFullPresetClick()
{
    // The preset replaces the whole table, so only its own size is checked against the limit. With
    // no valid choice, the grid is still refreshed.
    if (const auto choice = LibraryChoice(MenuCommandLibrary().FullPresets, CB_CmdBuilder_FullPreset->currentIndex())) {
        if (!AcceptRowCount(choice->Commands->size()))
            return;
        Commands(Settings) = *choice->Commands;
        // The language is set on the whole list after the copy.
        SetMenuCommandsLanguage(Commands(Settings), choice->IsRussian);
    }
    RefreshCommandGrid(0);
}

void TF_MenuCommandsAndFonts::Btn_AddCommandsGroupClick()
{
    if (const auto choice = LibraryChoice(MenuCommandLibrary().Groups, CB_CommandGroup->currentIndex())) {
        // A group is appended, so its size is added to the current row count before the check.
        if (!AcceptRowCount(Commands(Settings).size() + choice->Commands->size()))
            return;
        Commands(Settings).insert(Commands(Settings).end(), choice->Commands->begin(), choice->Commands->end());
        // The language is set on every row of the list, including the rows that were already
        // there, not just the new group.
        SetMenuCommandsLanguage(Commands(Settings), choice->IsRussian);
    }
    // Focus goes to the last row, which is the end of the new group.
    RefreshCommandGrid(int(Commands(Settings).size()) - 1);
}

void TF_MenuCommandsAndFonts::Btn_AddSingleCommandClick()
{
    // The limit is checked before the combo position is checked, so a full table refuses even an
    // invalid choice.
    if (!AcceptRowCount(Commands(Settings).size() + 1))
        return;
    const TMenuCommandList& singles = MenuCommandLibrary().SingleCommands;
    const int k = CB_SingleCommand->currentIndex();
    if (k < 0 || std::size_t(k) >= singles.size())
        return;
    TMenuCommand command = singles[std::size_t(k)];
    // A library entry whose label holds the empty-row text in either language is added with both
    // labels cleared.
    if (command.LabelEn.find(EmptyRowLabel) != std::u16string::npos ||
        command.LabelRu.find(EmptyRowLabelRu) != std::u16string::npos) {
        command.LabelEn.clear();
        command.LabelRu.clear();
    }
    Commands(Settings).push_back(std::move(command));
    RefreshCommandGrid(int(Commands(Settings).size()) - 1);
}

void TF_MenuCommandsAndFonts::Btn_CmdBuilder_AddCustomCmdClick()
{
    if (!AcceptRowCount(Commands(Settings).size() + 1))
        return;
    const int icon = CB_CmdBuilder_CustomCmd_Icon->currentIndex();
    const std::u16string text = ToU16String(TE_CmdBuilder_CustomCmd_Text->text());
    // An icon index outside the symbol range falls back to 0, which the icon combo shows as EMPTY.
    // The same text is used for the English and the Russian label.
    Commands(Settings).emplace_back(TMainMenuSymbolType(icon >= 0 && icon < MainMenuSymbolTypeCount ? icon : 0), 0,
                                    text, text, 0, ToU16String(TE_CmdBuilder_CustomCmd_Cmd->text()));
    RefreshCommandGrid(int(Commands(Settings).size()) - 1);
}

void TF_MenuCommandsAndFonts::TE_CustomCmdTextPropertiesChange()
{
    Btn_CmdBuilder_AddCustomCmd->setEnabled(!TE_CmdBuilder_CustomCmd_Text->text().isEmpty() &&
                                            !TE_CmdBuilder_CustomCmd_Cmd->text().isEmpty());
}

void TF_MenuCommandsAndFonts::TS_UseKvxIconsPropertiesChange()
{
    // Only a change made by the user, while the switch is enabled, is stored and repainted; the
    // column visibility follows in every case.
    if (TS_UseKvxIcons->isEnabled()) {
        Menu(Settings).UseIcons = TS_UseKvxIcons->isChecked() ? 1 : 0;
        RepaintPreview();
    }
    ShowColumnsAndEmptyText();
}

void TF_MenuCommandsAndFonts::Btn_CmdBuilderTable_UpClick()
{
    TMenuCommandList& commands = Commands(Settings);
    const int f = FocusedRow();
    // Row 0 cannot move up, and f < 1 also rejects -1 when no row is focused. For f = 3, rows 2
    // and 3 swap and the focus follows to row 2.
    if (f < 1 || f >= int(commands.size()))
        return;
    std::swap(commands[std::size_t(f) - 1], commands[std::size_t(f)]);
    RefreshCommandGrid(f - 1);
}

void TF_MenuCommandsAndFonts::Btn_CmdBuilderTable_DownClick()
{
    TMenuCommandList& commands = Commands(Settings);
    const int f = FocusedRow();
    // The last row cannot move down, and a missing focus of -1 is rejected too; the focus follows
    // the moved row.
    if (f < 0 || f + 1 >= int(commands.size()))
        return;
    std::swap(commands[std::size_t(f)], commands[std::size_t(f) + 1]);
    RefreshCommandGrid(f + 1);
}

void TF_MenuCommandsAndFonts::Btn_CmdBuilderTable_ClearClick()
{
    // The table is emptied in the settings, the grid is cleared, and the preview is repainted to
    // match.
    Commands(Settings).clear();
    ClearCommandGrid();
    RepaintPreview();
}

void TF_MenuCommandsAndFonts::GTV_CmdBuilder_Col_OnlyInGamePropertiesChange(int row)
{
    TMenuCommandList& commands = Commands(Settings);
    // Looks up the row's switch to read the state it already shows; a stale row or a missing
    // switch leaves the record unchanged.
    ToggleSwitch* toggle = OnlyInGameSwitch(row);
    if (row < 0 || row >= int(commands.size()) || !toggle)
        return;
    // The switch shows the new state already; the record follows it.
    commands[std::size_t(row)].OnlyInGame = toggle->isChecked() ? 1 : 0;
}

void TF_MenuCommandsAndFonts::GTV_CmdBuilder_Col_DeletePropertiesButtonClick(int row)
{
    TMenuCommandList& commands = Commands(Settings);
    if (row < 0 || row >= int(commands.size()))
        return;
    // Focus stays at the same index: deleting row 4 of 5 leaves 4 rows, and the clamp moves the
    // focus to row 3.
    commands.erase(commands.begin() + row);
    RefreshCommandGrid(row);
}

void TF_MenuCommandsAndFonts::DeleteFocusedCommand()
{
    // With no focused row, -1 is passed and the range check ignores it.
    GTV_CmdBuilder_Col_DeletePropertiesButtonClick(FocusedRow());
}

void TF_MenuCommandsAndFonts::PBtn_CopyCommandToClipboardClick()
{
    // selectedRows(ColCmd) gives indices in the Command column; the lowest row is taken, which is
    // the only one under single selection.
    const QModelIndexList rows = GTV_CmdBuilder->selectionModel()->selectedRows(ColCmd);
    if (rows.isEmpty())
        return;
    const QModelIndex first = *std::min_element(
        rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    const QString command = CommandModel->data(first, Qt::DisplayRole).toString();
    // An empty command leaves the clipboard as it was.
    if (!command.isEmpty())
        QApplication::clipboard()->setText(command);
}

// --- export and import -------------------------------------------------------------------------

void TF_MenuCommandsAndFonts::Btn_CmdBuilderTable_SaveClick()
{
    // An empty table is not saved.
    if (Commands(Settings).empty())
        return;
    const Dialogs::TFileDialogOptions options{
        QDir(Dialogs::DesktopFolder()).filePath(QStringLiteral("KVX_MainMenuConfig")),
        QStringLiteral("KVX MainMenu Config (*.kvx_commands);;GameMenu.res file (*.res)"),
        CommandsFileSuffix.toString()};
    QString path = Dialogs::GetSaveFileName(window(), ExportCaption, options);
    if (!path.isEmpty()) {
        // A path with no suffix gets .kvx_commands; a path that already has a suffix, such as
        // .res, is kept as typed.
        if (QFileInfo(path).suffix().isEmpty())
            path += u'.' + CommandsFileSuffix.toString();
        // The whole menu settings record is handed to the exporter, not just the command list.
        if (!ExportMenuCommands(Menu(Settings), ToFilePath(path)))
            Dialogs::ShowWarning(window(), Dialogs::ErrorCaption, Dialogs::ExportFailedText);
    }
}

void TF_MenuCommandsAndFonts::Btn_CmdBuilderTable_LoadClick()
{
    const Dialogs::TFileDialogOptions options{
        Dialogs::DesktopFolder(), QStringLiteral("KVX Menu Commands Backaup (*.kvx_commands)"), CommandsFileSuffix.toString()};
    const QString path = Dialogs::GetOpenFileName(window(), ImportCaption, options);
    if (!path.isEmpty()) {
        // Rows are read into a local list, so a failed import leaves the current table unchanged.
        TMenuCommandList imported;
        switch (ImportMenuCommands(ToFilePath(path), imported, MenuCommandsFileMaxCount)) {
        case TMenuImportResult::Truncated:
            Dialogs::ShowInformation(window(), RejectedCaption, TooManyRowsImported);
            // A truncated import shows the notice and then stores the rows read, exactly like a
            // full read.
            [[fallthrough]];
        case TMenuImportResult::Read:
            Commands(Settings) = std::move(imported);
            RefreshCommandGrid(0);
            break;
        // TooBig, Unreadable and Damaged each show their own warning and keep the existing table.
        case TMenuImportResult::TooBig: Dialogs::ShowWarning(window(), Dialogs::ErrorCaption, ImportTooBig); break;
        case TMenuImportResult::Unreadable: Dialogs::ShowWarning(window(), Dialogs::ErrorCaption, Dialogs::ImportFailedText); break;
        case TMenuImportResult::Damaged: Dialogs::ShowWarning(window(), Dialogs::ErrorCaption, ImportDamaged); break;
        }
    }
}
