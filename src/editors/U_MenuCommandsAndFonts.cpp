#include "editors/U_MenuCommandsAndFonts.h"

#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QShowEvent>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "editors/EditorPageParts.h"
#include "editors/MenuCommandFiles.h"
#include "hudbuilder/U_HudBuilderPageBase.h"
#include "model/AppSettings.h"
#include "model/Language.h"
#include "model/MenuCommandLibrary.h"
#include "model/SharedConstants.h"
#include "packdata/AppData.h"
#include "platform/ComboFiller.h"
#include "platform/Dialogs.h"
#include "platform/QtText.h"
#include "platform/widgets/ToggleSwitch.h"
#include "preview/MenuFontPreview.h"
#include "preview/PreviewCell.h"
#include "preview/PreviewFonts.h"
#include "settings/SettingsSectionReads.h"
#include "ui/ControlHelpers.h"
#include "ui/FontNameBox.h"

using namespace NS_KVX;

namespace {

constexpr QStringView NotUsedCaption = u"Used only for the HL2DM";
constexpr QStringView NoDataText = u"No data to display, the default preset will be used";
constexpr QStringView RejectedCaption = u"Rejected";
constexpr QStringView TooManyRows = u"Rejected: too many rows.";
constexpr QStringView TooManyRowsImported = u"Rejected: too many rows. Only the first 50 rows were imported.";
constexpr QStringView ImportTooBig = u"Error during data import, very big file.";
constexpr QStringView ImportDamaged = u"The file could not be read.";
constexpr QStringView ExportCaption = u"Save current menu as file";
constexpr QStringView ImportCaption = u"Load menu from file";
constexpr QStringView CommandsFileSuffix = u"kvx_commands";

// The characters a custom command's label may hold.
constexpr std::u16string_view CommandTextCharacters =
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
    u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя"
    u"0123456789()[]{}|\\_.,:;!?`~^+-*/=<>&@#$%№ ";
static_assert(CommandTextCharacters.size() == 160);

// The full-preset and group items, matched to the library by position: the
// English items first, then the Russian ones.
constexpr std::array<const char16_t*, 2 * MenuFullPresetCount> FullPresetItems{
    u"[EN] Default",     u"[EN] Popular",    u"[EN] Many: Variant 1",  u"[EN] Many: Variant 2",
    u"[RU] Стандартные", u"[RU] Популярные", u"[RU] Много: Вариант 1", u"[RU] Много: Вариант 2",
};
constexpr int FullPresetDefaultItem = 2;
constexpr std::array<const char16_t*, 2 * MenuCommandGroupCount> GroupItems{
    u"[EN] Sound",           u"[EN] Match servers commands",
    u"[EN] Switch Team",     u"[EN] Mute and SteamId",
    u"[EN] Demo ReadWrite",  u"[EN] Main (Find game, Quit...)",
    u"[RU] Громкость звука", u"[RU] Управление матч-серверами",
    u"[RU] Смена команды",   u"[RU] Заглушить и SteamId",
    u"[RU] Записи игры",     u"[RU] Основа (Найти игру, Выйти...)",
};

struct TColumnRow {
    const char16_t* Caption;
    int Width;
};
constexpr std::array<TColumnRow, TF_MenuCommandsAndFonts::ColumnCount> Columns{{
    {u"Icon", 60},
    {u"Text", 225},
    {u"InGame", 100},
    {u"Command", 235},
    {u"Delete", 90},
}};
constexpr int GridRowHeight = 50;
constexpr QStringView OnlyInGameHint = u"Visible only when player is connected to the server";

struct TPreviewTypeRow {
    const char16_t* Caption;
    TFontPreviewMode Mode;
    bool Hl2DeathmatchOnly;
};
constexpr std::array<TPreviewTypeRow, 4> PreviewTypes{{
    {u"Menu font symbols", TFontPreviewMode::MenuFont, false},
    {u"Menu commands", TFontPreviewMode::MenuCommands, true},
    {u"Game GUI text", TFontPreviewMode::GuiText, false},
    {u"Game console text", TFontPreviewMode::ConsoleText, false},
}};
constexpr int PreviewModeRole = Qt::UserRole + 1;

constexpr int MenuFontTallMin = 8;
constexpr int ConsoleFontTallMin = 16;
constexpr int FontTallMax = 72;
constexpr int LabelColumnWidth = 180;

TMenuSettings& Menu()
{
    return AppData.Settings.MainMenu;
}

TMenuCommandList& Commands()
{
    return Menu().Commands;
}

bool IsHl2Deathmatch()
{
    return AppData.Settings.Installation.Game == Games::Hl2Deathmatch;
}

// The preset and group lists hold every entry twice, in English and then
// in Russian: item k is entry k modulo the count, in the language of its half.
struct TLibraryChoice {
    const TMenuCommandList* Commands;
    std::uint8_t IsRussian;
};

std::optional<TLibraryChoice> LibraryChoice(const std::vector<TMenuCommandGroup>& entries, int item)
{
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
    State validate(QString& input, int& pos) const override
    {
        for (qsizetype i = input.size() - 1; i >= 0; --i)
            if (input.at(i) == u'"' || input.at(i) == u'\'') {
                input.remove(i, 1);
                if (i < pos)
                    --pos;
            }
        return Acceptable;
    }
};

// A widget that only paints, through the page.
class TPaintBox final : public QWidget {
public:
    TPaintBox(std::function<void(QPainter&)> paint, QWidget* parent) : QWidget(parent), Paint(std::move(paint))
    {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        Paint(painter);
    }

private:
    std::function<void(QPainter&)> Paint;
};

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

QComboBox* MakeCombo(QWidget* parent, const char* name, int visibleRows)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setMaxVisibleItems(visibleRows);
    combo->setStyleSheet(QStringLiteral("QComboBox { color: %1; }").arg(HighlightQColor().name()));
    return combo;
}

QFontComboBox* MakeFontCombo(QWidget* parent, const char* name)
{
    auto* combo = new QFontComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setFontFilters(QFontComboBox::ScalableFonts);
    combo->setMaxVisibleItems(12);
    combo->view()->setMinimumWidth(800);
    combo->setSampleTextForSystem(QFontDatabase::Any, QStringLiteral("012 ABC #$% АБС"));
    combo->setStyleSheet(QStringLiteral("QFontComboBox { color: %1; }").arg(HighlightQColor().name()));
    combo->setEnabled(false);
    return combo;
}

// A panel that shows only its caption while it is disabled: the tabs that
// serve one game.
QWidget* MakeGamePanel(QWidget* tab, const char* name, const char* captionName, QLabel*& caption)
{
    auto* tabLayout = new QVBoxLayout(tab);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QWidget(tab);
    panel->setObjectName(QLatin1String(name));
    tabLayout->addWidget(panel);
    caption = MakeNamedLabel(tab, captionName, NotUsedCaption);
    caption->setAlignment(Qt::AlignCenter);
    tabLayout->addWidget(caption);
    return panel;
}

class TCommandCellDelegate final : public QStyledItemDelegate {
public:
    TCommandCellDelegate(const TF_MenuCommandsAndFonts& page, QObject* parent) : QStyledItemDelegate(parent), Page(page)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        painter->setClipRect(option.rect);
        Page.PaintCommandCell(*painter, option.rect, index.row(), index.column(),
                              option.state.testFlag(QStyle::State_Selected), option.palette);
        painter->restore();
    }

private:
    const TF_MenuCommandsAndFonts& Page;
};

} // namespace

// The grid holds no data: every cell reads the command table in the settings.
class TMenuCommandTableModel final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetRecordCount(int count)
    {
        beginResetModel();
        Count = count;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Count; }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : TF_MenuCommandsAndFonts::ColumnCount;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const TMenuCommandList& commands = Commands();
        if (!index.isValid() || std::size_t(index.row()) >= commands.size())
            return {};
        const TMenuCommand& command = commands[std::size_t(index.row())];
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
            return {};
        switch (index.column()) {
        case TF_MenuCommandsAndFonts::ColIcon: return role == Qt::DisplayRole ? QVariant(int(command.Id)) : QVariant();
        case TF_MenuCommandsAndFonts::ColText: return ToQString(command.Label());
        case TF_MenuCommandsAndFonts::ColOnlyInGame:
            return role == Qt::DisplayRole ? QVariant(command.OnlyInGame != 0) : QVariant();
        case TF_MenuCommandsAndFonts::ColCmd: return ToQString(command.Command);
        default: return {};
        }
    }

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
    int Count = 0;
};

TF_MenuCommandsAndFonts::TF_MenuCommandsAndFonts(QWidget* owner) : QWidget(owner)
{
    setObjectName("F_MenuCommandsAndFonts");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PC_MainMenu = new QTabWidget(this);
    PC_MainMenu->setObjectName("PC_MainMenu");
    layout->addWidget(PC_MainMenu);
    BuildCommandsTab();
    BuildFontsTab();
    BuildConsoleFiltersTab();

    FillSingleCommands();
    FillCustomIcons();
    TE_CmdBuilder_CustomCmd_Text->setMaxLength(int(MenuCommandLabelMaxLength));
    TE_CmdBuilder_CustomCmd_Cmd->setMaxLength(int(MenuCommandTextMaxLength));
    FillFontPreviewTypes();
    FillFontCombos();
    Menu().MenuFont.LoadFontFamily(true);
    Menu().DefaultFontsGroup.LoadFontFamily(true);
    LinkTrackBarAndSpinEdit(TB_CmdFontSettings_Tall, SE_CmdFontSettings_Tall, MenuFontTallMin, FontTallMax, false);
    LinkTrackBarAndSpinEdit(TB_ConsoleFontSettings_Tall, SE_ConsoleFontSettings_Tall, ConsoleFontTallMin, FontTallMax,
                            false);
    EnablePanelsForGame();
    PC_MainMenu->setCurrentWidget(IsHl2Deathmatch() ? Tab_CmdBuilder : Tab_Font);
}

TF_MenuCommandsAndFonts::~TF_MenuCommandsAndFonts() = default;

// --- building ------------------------------------------------------------------------------

void TF_MenuCommandsAndFonts::BuildCommandsTab()
{
    Tab_CmdBuilder = new QWidget(PC_MainMenu);
    Tab_CmdBuilder->setObjectName("Tab_CmdBuilder");
    PC_MainMenu->addTab(Tab_CmdBuilder, QStringLiteral("Commands "));
    Pnl_CmdBuilder = MakeGamePanel(Tab_CmdBuilder, "Pnl_CmdBuilder", "Lbl_CmdBuilder_NotUsed", Lbl_CmdBuilder_NotUsed);
    auto* layout = new QHBoxLayout(Pnl_CmdBuilder);
    layout->setContentsMargins(4, 4, 4, 4);
    Pnl_CmdBuilder_Settings = new QWidget(Pnl_CmdBuilder);
    Pnl_CmdBuilder_Settings->setObjectName("Pnl_CmdBuilder_Settings");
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
    RestrictToCharacters(TE_CmdBuilder_CustomCmd_Text, CommandTextCharacters);
    Lbl_CmdBuilder_CustomCmd_Cmd = MakeNamedLabel(parent, "Lbl_CmdBuilder_CustomCmd_Cmd", u"Command (EN only):");
    TE_CmdBuilder_CustomCmd_Cmd = new QLineEdit(parent);
    TE_CmdBuilder_CustomCmd_Cmd->setObjectName("TE_CmdBuilder_CustomCmd_Cmd");
    TE_CmdBuilder_CustomCmd_Cmd->setValidator(new TQuoteFilter(TE_CmdBuilder_CustomCmd_Cmd));
    Btn_CmdBuilder_AddCustomCmd = MakeGlyphButton(parent, "Btn_CmdBuilder_AddCustomCmd", QStyle::SP_ArrowRight,
                                                  u"Add a custom command to the table");
    Btn_CmdBuilder_AddCustomCmd->setFixedSize(40, 150);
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
    Btn_CmdBuilderTable_Save =
        MakeGlyphButton(parent, "Btn_CmdBuilderTable_Save", QStyle::SP_DialogSaveButton, u"Save current menu as file");
    Btn_CmdBuilderTable_Load =
        MakeGlyphButton(parent, "Btn_CmdBuilderTable_Load", QStyle::SP_DialogOpenButton, u"Load menu from file");
    for (QToolButton* button : {Btn_CmdBuilderTable_Up, Btn_CmdBuilderTable_Down, Btn_CmdBuilderTable_Clear,
                                Btn_CmdBuilderTable_Save, Btn_CmdBuilderTable_Load})
        buttons->addWidget(button);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    GTV_CmdBuilder = new QTableView(parent);
    GTV_CmdBuilder->setObjectName("GTV_CmdBuilder");
    CommandModel = new TMenuCommandTableModel(GTV_CmdBuilder);
    GTV_CmdBuilder->setModel(CommandModel);
    GTV_CmdBuilder->setItemDelegate(new TCommandCellDelegate(*this, GTV_CmdBuilder));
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
    GTV_CmdBuilder->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(GTV_CmdBuilder, 1);

    auto* overlay = new QVBoxLayout(GTV_CmdBuilder->viewport());
    Lbl_CmdBuilder_NoData = MakeNamedLabel(GTV_CmdBuilder->viewport(), "Lbl_CmdBuilder_NoData", NoDataText);
    overlay->addWidget(Lbl_CmdBuilder_NoData, 0, Qt::AlignCenter);

    PM_CmdBuilder = new QMenu(this);
    PM_CmdBuilder->setObjectName("PM_CmdBuilder");
    PBtn_CopyCommandToClipboard = PM_CmdBuilder->addAction(QStringLiteral("Copy the command to the Clipboard"));
    PBtn_CopyCommandToClipboard->setObjectName("PBtn_CopyCommandToClipboard");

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
    connect(GTV_CmdBuilder, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex index = GTV_CmdBuilder->indexAt(pos);
        if (!index.isValid())
            return;
        GTV_CmdBuilder->setCurrentIndex(index);
        PM_CmdBuilder->popup(GTV_CmdBuilder->viewport()->mapToGlobal(pos));
    });
}

void TF_MenuCommandsAndFonts::BuildFontsTab()
{
    Tab_Font = new QWidget(PC_MainMenu);
    Tab_Font->setObjectName("Tab_Font");
    PC_MainMenu->addTab(Tab_Font, QStringLiteral("Fonts "));
    auto* layout = new QHBoxLayout(Tab_Font);
    Pnl_FontsSettings = new QWidget(Tab_Font);
    Pnl_FontsSettings->setObjectName("Pnl_FontsSettings");
    Pnl_FontsSettings->setFixedWidth(526);
    auto* settingsLayout = new QVBoxLayout(Pnl_FontsSettings);
    settingsLayout->setContentsMargins(0, 0, 0, 0);
    SB_FontsSettings = new QScrollArea(Pnl_FontsSettings);
    SB_FontsSettings->setObjectName("SB_FontsSettings");
    SB_FontsSettings->setFrameShape(QFrame::NoFrame);
    SB_FontsSettings->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SB_FontsSettings->setWidgetResizable(true);
    auto* content = new QWidget(SB_FontsSettings);
    content->setObjectName("Pnl_FontsSettings_Content");
    BuildFontSettings(content);
    SB_FontsSettings->setWidget(content);
    settingsLayout->addWidget(SB_FontsSettings);
    layout->addWidget(Pnl_FontsSettings);

    Pnl_Font_Preview = new QWidget(Tab_Font);
    Pnl_Font_Preview->setObjectName("Pnl_Font_Preview");
    auto* previewLayout = new QVBoxLayout(Pnl_Font_Preview);
    auto* typeRow = new QHBoxLayout();
    typeRow->addStretch(1);
    Lbl_FontPreviewType = MakeNamedLabel(Pnl_Font_Preview, "Lbl_FontPreviewType", u"Preview type:");
    CB_FontPreviewType = MakeCombo(Pnl_Font_Preview, "CB_FontPreviewType", 16);
    CB_FontPreviewType->setMinimumWidth(240);
    typeRow->addWidget(Lbl_FontPreviewType);
    typeRow->addWidget(CB_FontPreviewType);
    previewLayout->addLayout(typeRow);
    Btn_FontPreview =
        new TPaintBox([this](QPainter& painter) { Btn_FontPreviewCustomDraw(painter); }, Pnl_Font_Preview);
    Btn_FontPreview->setObjectName("Btn_FontPreview");
    Btn_FontPreview->setMinimumSize(363, 304);
    previewLayout->addWidget(Btn_FontPreview, 1);
    layout->addWidget(Pnl_Font_Preview, 1);
    connect(CB_FontPreviewType, &QComboBox::currentIndexChanged, this,
            &TF_MenuCommandsAndFonts::CB_FontPreviewTypePropertiesChange);
}

void TF_MenuCommandsAndFonts::BuildFontSettings(QWidget* content)
{
    auto* grid = new QGridLayout(content);
    grid->setColumnMinimumWidth(0, LabelColumnWidth);
    grid->setColumnStretch(1, 1);
    int row = 0;
    const auto addText = [&](QLabel*& label, const char* name, QStringView text) {
        label = MakeNamedLabel(content, name, text, true);
        grid->addWidget(label, row++, 0, 1, 2);
    };
    const auto addRow = [&](QLabel* label, QWidget* control, QWidget* extra = nullptr) {
        grid->addWidget(label, row, 0);
        if (!extra) {
            grid->addWidget(control, row++, 1);
            return;
        }
        auto* pair = new QHBoxLayout();
        pair->addWidget(control, 1);
        pair->addWidget(extra);
        grid->addLayout(pair, row++, 1);
    };
    const auto caption = [&](const char* name, QStringView text) { return MakeNamedLabel(content, name, text); };
    const auto noPreview = [&](QLabel*& label, const char* name) {
        label = MakeNamedLabel(content, name, u"no preview");
        label->setEnabled(false);
        return label;
    };
    const auto tallPair = [&](QSlider*& bar, const char* barName, QSpinBox*& spin, const char* spinName) {
        bar = new QSlider(Qt::Horizontal, content);
        bar->setObjectName(QLatin1String(barName));
        bar->setTickInterval(10);
        bar->setTickPosition(QSlider::TicksAbove);
        spin = new QSpinBox(content);
        spin->setObjectName(QLatin1String(spinName));
        spin->setFixedWidth(59);
        spin->setAlignment(Qt::AlignCenter);
        spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
        RestrictToNumericInput(spin, false);
    };

    addText(Lbl_CmdBuiltInFonts, "Lbl_CmdBuiltInFonts",
            u"You can choose one of the KVX built-in fonts for the main menu commands. All of them support EN and RU "
            u"Unicode characters and KVX Icons:");
    Lbl_CmdBuiltInFont = caption("Lbl_CmdBuiltInFont", u"KVX menu font:");
    CB_CmdBuiltInFont = MakeCombo(content, "CB_CmdBuiltInFont", 16);
    addRow(Lbl_CmdBuiltInFont, CB_CmdBuiltInFont);

    addText(Lbl_CmdCustomFonts, "Lbl_CmdCustomFonts",
            u"You can choose your custom installed \"*.ttf\" font, but you need to be sure that it supports the "
            u"characters you need. KVX icons will be disabled:");
    Lbl_CmdCustomFont_Use = caption("Lbl_CmdCustomFont_Use", u"Use custom menu font:");
    TS_CmdCustomFont_Use = MakeNamedSwitch(content, "TS_CmdCustomFont_Use", false);
    addRow(Lbl_CmdCustomFont_Use, TS_CmdCustomFont_Use);
    Lbl_CmdCustomFont = caption("Lbl_CmdCustomFont", u"Custom menu font:");
    Lbl_CmdCustomFont->setEnabled(false);
    CB_CmdCustomFont = MakeFontCombo(content, "CB_CmdCustomFont");
    addRow(Lbl_CmdCustomFont, CB_CmdCustomFont);
    TS_CmdFontSettings_Antialias = MakeNamedSwitch(content, "TS_CmdFontSettings_Antialias", true);
    addRow(caption("Lbl_CmdFontSettings_Antialias", u"Antialiased text:"), TS_CmdFontSettings_Antialias);
    TS_CmdFontSettings_Scanlines = MakeNamedSwitch(content, "TS_CmdFontSettings_Scanlines", false);
    addRow(caption("Lbl_CmdFontSettings_Scanlines", u"Use Scanlines effect:"), TS_CmdFontSettings_Scanlines,
           noPreview(Lbl_CmdFontSettings_Scanlines_NoPreview, "Lbl_CmdFontSettings_Scanlines_NoPreview"));
    CB_CmdFontSettings_OutlineType = MakeCombo(content, "CB_CmdFontSettings_OutlineType", 25);
    addRow(caption("Lbl_CmdFontSettings_OutlineType", u"Outline type:"), CB_CmdFontSettings_OutlineType);
    tallPair(TB_CmdFontSettings_Tall, "TB_CmdFontSettings_Tall", SE_CmdFontSettings_Tall, "SE_CmdFontSettings_Tall");
    addRow(caption("Lbl_CmdFontSettings_Tall", u"Font height (def. 16):"), TB_CmdFontSettings_Tall,
           SE_CmdFontSettings_Tall);
    CB_CmdFontSettings_Weight = MakeCombo(content, "CB_CmdFontSettings_Weight", 25);
    addRow(caption("Lbl_CmdFontSettings_Weight", u"Font weight (def. 0):"), CB_CmdFontSettings_Weight);

    addText(Lbl_GuiFontName, "Lbl_GuiFontName",
            u"You can choose your custom installed \"*.ttf\" font for the various default GUI fonts:");
    Lbl_GuiCustomFont_Use = caption("Lbl_GuiCustomFont_Use", u"Use custom GUI font:");
    TS_GuiCustomFont_Use = MakeNamedSwitch(content, "TS_GuiCustomFont_Use", false);
    Lbl_GuiFont_Default = MakeNamedLabel(content, "Lbl_GuiFont_Default", u"default is \"GorDIN\" (built-in)");
    Lbl_GuiFont_Default->setEnabled(false);
    addRow(Lbl_GuiCustomFont_Use, TS_GuiCustomFont_Use, Lbl_GuiFont_Default);
    Lbl_GuiCustomFont = caption("Lbl_GuiCustomFont", u"Custom GUI font:");
    Lbl_GuiCustomFont->setEnabled(false);
    CB_GuiCustomFont = MakeFontCombo(content, "CB_GuiCustomFont");
    addRow(Lbl_GuiCustomFont, CB_GuiCustomFont);
    TS_GuiFontSettings_Antialias = MakeNamedSwitch(content, "TS_GuiFontSettings_Antialias", true);
    addRow(caption("Lbl_GuiFontSettings_Antialias", u"Antialiased text:"), TS_GuiFontSettings_Antialias);
    TS_GuiFontSettings_Scanlines = MakeNamedSwitch(content, "TS_GuiFontSettings_Scanlines", false);
    addRow(caption("Lbl_GuiFontSettings_Scanlines", u"Use Scanlines effect:"), TS_GuiFontSettings_Scanlines,
           noPreview(Lbl_GuiFontSettings_Scanlines_NoPreview, "Lbl_GuiFontSettings_Scanlines_NoPreview"));
    CB_GuiFontSettings_OutlineType = MakeCombo(content, "CB_GuiFontSettings_OutlineType", 25);
    addRow(caption("Lbl_GuiFontSettings_OutlineType", u"Outline type:"), CB_GuiFontSettings_OutlineType);

    addText(Lbl_ConsoleFontSettings, "Lbl_ConsoleFontSettings", u"You can customize the font for the game console:");
    TS_ConsoleFontSettings_Antialias = MakeNamedSwitch(content, "TS_ConsoleFontSettings_Antialias", true);
    addRow(caption("Lbl_ConsoleFontSettings_Antialias", u"Antialiased text:"), TS_ConsoleFontSettings_Antialias);
    TS_ConsoleFontSettings_Scanlines = MakeNamedSwitch(content, "TS_ConsoleFontSettings_Scanlines", false);
    addRow(caption("Lbl_ConsoleFontSettings_Scanlines", u"Use Scanlines effect:"), TS_ConsoleFontSettings_Scanlines,
           noPreview(Lbl_ConsoleFontSettings_Scanlines_NoPreview, "Lbl_ConsoleFontSettings_Scanlines_NoPreview"));
    CB_ConsoleFontSettings_OutlineType = MakeCombo(content, "CB_ConsoleFontSettings_OutlineType", 25);
    addRow(caption("Lbl_ConsoleFontSettings_OutlineType", u"Outline type:"), CB_ConsoleFontSettings_OutlineType);
    tallPair(TB_ConsoleFontSettings_Tall, "TB_ConsoleFontSettings_Tall", SE_ConsoleFontSettings_Tall,
             "SE_ConsoleFontSettings_Tall");
    addRow(caption("Lbl_ConsoleFontSettings_Tall", u"Font height (def. 24):"), TB_ConsoleFontSettings_Tall,
           SE_ConsoleFontSettings_Tall);
    CB_ConsoleFontSettings_Weight = MakeCombo(content, "CB_ConsoleFontSettings_Weight", 25);
    addRow(caption("Lbl_ConsoleFontSettings_Weight", u"Font weight (def. 500):"), CB_ConsoleFontSettings_Weight);
    grid->setRowStretch(row, 1);

    using T = TF_MenuCommandsAndFonts;
    const std::pair<ToggleSwitch*, void (T::*)()> toggles[] = {
        {TS_CmdCustomFont_Use, &T::TS_CmdCustomFont_UsePropertiesChange},
        {TS_CmdFontSettings_Antialias, &T::TS_CmdFontSettings_AntialiasPropertiesChange},
        {TS_CmdFontSettings_Scanlines, &T::TS_CmdFontSettings_ScanlinesPropertiesChange},
        {TS_GuiCustomFont_Use, &T::TS_GuiCustomFont_UsePropertiesChange},
        {TS_GuiFontSettings_Antialias, &T::TS_GuiFontSettings_AntialiasPropertiesChange},
        {TS_GuiFontSettings_Scanlines, &T::TS_GuiFontSettings_ScanlinesPropertiesChange},
        {TS_ConsoleFontSettings_Antialias, &T::TS_ConsoleFontSettings_AntialiasPropertiesChange},
        {TS_ConsoleFontSettings_Scanlines, &T::TS_ConsoleFontSettings_ScanlinesPropertiesChange},
    };
    for (const auto& [toggle, handler] : toggles)
        connect(toggle, &ToggleSwitch::toggled, this, handler);
    const std::pair<QComboBox*, void (T::*)()> combos[] = {
        {CB_CmdBuiltInFont, &T::CB_CmdBuiltInFontPropertiesChange},
        {CB_CmdFontSettings_OutlineType, &T::CB_CmdFontSettings_OutlineTypePropertiesChange},
        {CB_CmdFontSettings_Weight, &T::CB_CmdFontSettings_WeightPropertiesChange},
        {CB_GuiFontSettings_OutlineType, &T::CB_GuiFontSettings_OutlineTypePropertiesChange},
        {CB_ConsoleFontSettings_OutlineType, &T::CB_ConsoleFontSettings_OutlineTypePropertiesChange},
        {CB_ConsoleFontSettings_Weight, &T::CB_ConsoleFontSettings_WeightPropertiesChange},
    };
    for (const auto& [combo, handler] : combos)
        connect(combo, &QComboBox::currentIndexChanged, this, handler);
    connect(CB_CmdCustomFont, &QFontComboBox::currentFontChanged, this, &T::CB_CmdCustomFontPropertiesChange);
    connect(CB_GuiCustomFont, &QFontComboBox::currentFontChanged, this, &T::CB_GuiCustomFontPropertiesChange);
    connect(TB_CmdFontSettings_Tall, &QSlider::valueChanged, this, &T::TB_CmdFontSettings_TallPropertiesChange);
    connect(SE_CmdFontSettings_Tall, &QSpinBox::valueChanged, this, &T::SE_CmdFontSettings_TallPropertiesChange);
    connect(TB_ConsoleFontSettings_Tall, &QSlider::valueChanged, this, &T::TB_ConsoleFontSettings_TallPropertiesChange);
    connect(SE_ConsoleFontSettings_Tall, &QSpinBox::valueChanged, this,
            &T::SE_ConsoleFontSettings_TallPropertiesChange);
}

void TF_MenuCommandsAndFonts::BuildConsoleFiltersTab()
{
    Tab_ConsoleFilters = new QWidget(PC_MainMenu);
    Tab_ConsoleFilters->setObjectName("Tab_ConsoleFilters");
    PC_MainMenu->addTab(Tab_ConsoleFilters, QStringLiteral("Console Filters "));
    Pnl_ConsoleFilters = MakeGamePanel(Tab_ConsoleFilters, "Pnl_ConsoleFilters", "Lbl_ConsoleFilters_NotUsed",
                                       Lbl_ConsoleFilters_NotUsed);
    auto* layout = new QHBoxLayout(Pnl_ConsoleFilters);
    Pnl_ConsoleFilters_Settings = new QWidget(Pnl_ConsoleFilters);
    Pnl_ConsoleFilters_Settings->setObjectName("Pnl_ConsoleFilters_Settings");
    Pnl_ConsoleFilters_Settings->setFixedWidth(616);
    Pnl_ConsoleFilters_Client = new QWidget(Pnl_ConsoleFilters);
    Pnl_ConsoleFilters_Client->setObjectName("Pnl_ConsoleFilters_Client");
    layout->addWidget(Pnl_ConsoleFilters_Settings);
    layout->addWidget(Pnl_ConsoleFilters_Client, 1);

    QWidget* parent = Pnl_ConsoleFilters_Settings;
    auto* grid = new QGridLayout(parent);
    grid->setColumnMinimumWidth(0, 350);
    const auto info = [&](QLabel*& label, const char* name, QStringView text, int row) {
        label = MakeNamedLabel(parent, name, text);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        grid->addWidget(label, row, 0, 1, 2);
    };
    info(Lbl_ConsoleFilters_Info1, "Lbl_ConsoleFilters_Info1",
         u"File \"cfg\\valve.rc\" with some preliminary settings will be unpacked for HL2DM. Several filters for the "
         u"game console can be added to it.",
         0);
    info(Lbl_ConsoleFilters_Info2, "Lbl_ConsoleFilters_Info2",
         u"Also remember that all settings from your custom file \"autoexec.cfg\" will override same settings from "
         u"the file \"cfg\\valve.rc\".",
         1);
    const auto toggleRow = [&](QLabel*& label, const char* labelName, QStringView text, ToggleSwitch*& toggle,
                               const char* toggleName, int row) {
        label = MakeNamedLabel(parent, labelName, text);
        toggle = MakeNamedSwitch(parent, toggleName, true);
        grid->addWidget(label, row, 0);
        grid->addWidget(toggle, row, 1, Qt::AlignLeft);
    };
    toggleRow(Lbl_ConsoleFilter, "Lbl_ConsoleFilter", u"Enable console text filtering:", TS_ConsoleFilter,
              "TS_ConsoleFilter", 2);
    toggleRow(Lbl_FilterPlayingSequenceErrors, "Lbl_FilterPlayingSequenceErrors",
              u"Hide the spam of \"playing sequence\" errors:", TS_FilterPlayingSequenceErrors,
              "TS_FilterPlayingSequenceErrors", 3);
    toggleRow(Lbl_FilterInputOutputErrors, "Lbl_FilterInputOutputErrors", u"Hide the spam of \"I/O\" errors:",
              TS_FilterInputOutputErrors, "TS_FilterInputOutputErrors", 4);
    grid->setRowStretch(5, 1);

    connect(TS_ConsoleFilter, &ToggleSwitch::toggled, this, &TF_MenuCommandsAndFonts::TS_ConsoleFilterPropertiesChange);
    connect(TS_FilterPlayingSequenceErrors, &ToggleSwitch::toggled, this,
            &TF_MenuCommandsAndFonts::TS_FilterPlayingSequenceErrorsPropertiesChange);
    connect(TS_FilterInputOutputErrors, &ToggleSwitch::toggled, this,
            &TF_MenuCommandsAndFonts::TS_FilterInputOutputErrorsPropertiesChange);
}

// --- filling at construction ----------------------------------------------------------------

void TF_MenuCommandsAndFonts::FillSingleCommands()
{
    QComboBox& box = *CB_SingleCommand;
    box.setEnabled(false);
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
    FillImageComboBox(box, MainMenuSymbolTypeCount, [&glyph](std::uint16_t value) {
        glyph.assign(1, MainMenuSymbolChar(value));
        return glyph.c_str();
    });
    if (box.count() > 0)
        box.setItemText(0, QStringLiteral("EMPTY"));
    QFont font(PreviewFontFamily(MenuIconsFontResource));
    font.setPixelSize(30);
    box.setFont(font);
}

void TF_MenuCommandsAndFonts::FillFontPreviewTypes()
{
    QComboBox& box = *CB_FontPreviewType;
    box.setEnabled(false);
    box.setCurrentIndex(-1);
    box.clear();
    for (const TPreviewTypeRow& row : PreviewTypes) {
        if (row.Hl2DeathmatchOnly && !IsHl2Deathmatch())
            continue;
        box.addItem(ToQString(row.Caption), box.count());
        box.setItemData(box.count() - 1, int(row.Mode), PreviewModeRole);
    }
    if (box.count() > 0)
        box.setCurrentIndex(0);
    box.setEnabled(true);
}

void TF_MenuCommandsAndFonts::FillFontCombos()
{
    FillImageComboBox(*CB_CmdBuiltInFont, KvxMenuFontCount, &KvxMenuFontName);
    for (QComboBox* box :
         {CB_CmdFontSettings_OutlineType, CB_GuiFontSettings_OutlineType, CB_ConsoleFontSettings_OutlineType})
        FillImageComboBox(*box, FontOutlineTypeCount, &FontOutlineTypeName);
    for (QComboBox* box : {CB_CmdFontSettings_Weight, CB_ConsoleFontSettings_Weight})
        FillImageComboBox(*box, FontWeightCount, &FontWeightName);
}

void TF_MenuCommandsAndFonts::EnablePanelsForGame()
{
    const bool used = IsHl2Deathmatch();
    const std::array<std::array<QWidget*, 4>, 2> panels{{
        {Pnl_CmdBuilder, Lbl_CmdBuilder_NotUsed, Pnl_CmdBuilder_Settings, Pnl_CmdBuilder_Table},
        {Pnl_ConsoleFilters, Lbl_ConsoleFilters_NotUsed, Pnl_ConsoleFilters_Settings, Pnl_ConsoleFilters_Client},
    }};
    for (const auto& [panel, caption, settings, client] : panels) {
        panel->setEnabled(used);
        caption->setVisible(!used);
        settings->setVisible(used);
        client->setVisible(used);
    }
}

// --- showing -------------------------------------------------------------------------------

void TF_MenuCommandsAndFonts::ScaleForCurrentDPI(bool)
{
    if (layout())
        layout()->activate();
    GTV_CmdBuilder->verticalHeader()->setDefaultSectionSize(GridRowHeight);
    GTV_CmdBuilder->verticalHeader()->setMinimumSectionSize(GridRowHeight);
    for (int column = 0; column < ColumnCount; ++column)
        GTV_CmdBuilder->setColumnWidth(column, Columns[std::size_t(column)].Width);
}

void TF_MenuCommandsAndFonts::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TF_MenuCommandsAndFonts::FormShow()
{
    ScaleForCurrentDPI(false);
    TE_CustomCmdTextPropertiesChange();
    SetSilently(TS_UseKvxIcons, true, [](ToggleSwitch& t) { t.setChecked(Menu().UseIcons != 0); });
    if (Commands().empty())
        Commands() = DefaultMenuCommands();
    RefreshCommandGrid(0);
    FontsFormShow();
    ConsoleFiltersFormShow();
}

void TF_MenuCommandsAndFonts::FontsFormShow()
{
    const TMenuSettings& menu = Menu();
    SetSilently(CB_CmdBuiltInFont, true, [&](QComboBox& c) { c.setCurrentIndex(int(menu.KvxMenuFont)); });
    const auto showCustomFont = [](const THl2FontExt& font, ToggleSwitch* use, QLabel* label, QFontComboBox* combo) {
        const bool used = font.CustomFont_Use != 0;
        SetSilently(use, true, [&](ToggleSwitch& t) { t.setChecked(used); });
        label->setEnabled(used);
        SetSilently(combo, used, [&](QFontComboBox& c) { ShowStoredFontName(c, ToQString(font.CustomFont_Name)); });
    };
    const auto showFlags = [](const THl2Font& font, ToggleSwitch* antialias, ToggleSwitch* scanlines,
                              QComboBox* outline) {
        SetSilently(antialias, true, [&](ToggleSwitch& t) { t.setChecked(font.Antialias != 0); });
        SetSilently(scanlines, true, [&](ToggleSwitch& t) { t.setChecked(font.Scanlines != 0); });
        SetSilently(outline, true, [&](QComboBox& c) { c.setCurrentIndex(int(font.OutlineType)); });
    };
    const auto showWeight = [](const THl2Font& font, QComboBox* weight) {
        SetSilently(weight, true, [&](QComboBox& c) { c.setCurrentIndex(int(font.Weight)); });
    };
    showCustomFont(menu.MenuFont, TS_CmdCustomFont_Use, Lbl_CmdCustomFont, CB_CmdCustomFont);
    showFlags(menu.MenuFont, TS_CmdFontSettings_Antialias, TS_CmdFontSettings_Scanlines,
              CB_CmdFontSettings_OutlineType);
    showWeight(menu.MenuFont, CB_CmdFontSettings_Weight);
    showCustomFont(menu.DefaultFontsGroup, TS_GuiCustomFont_Use, Lbl_GuiCustomFont, CB_GuiCustomFont);
    showFlags(menu.DefaultFontsGroup, TS_GuiFontSettings_Antialias, TS_GuiFontSettings_Scanlines,
              CB_GuiFontSettings_OutlineType);
    showFlags(menu.ConsoleFont, TS_ConsoleFontSettings_Antialias, TS_ConsoleFontSettings_Scanlines,
              CB_ConsoleFontSettings_OutlineType);
    showWeight(menu.ConsoleFont, CB_ConsoleFontSettings_Weight);
    SetTrackBarAndSpinEditValue(TB_CmdFontSettings_Tall, SE_CmdFontSettings_Tall, menu.MenuFont.Tall, true);
    SetTrackBarAndSpinEditValue(TB_ConsoleFontSettings_Tall, SE_ConsoleFontSettings_Tall, menu.ConsoleFont.Tall, true);
}

void TF_MenuCommandsAndFonts::ConsoleFiltersFormShow()
{
    const bool enabled = AppData.Settings.ConsoleFilters.EnableConsoleFilter;
    SetSilently(TS_ConsoleFilter, true, [&](ToggleSwitch& t) { t.setChecked(enabled); });
    ShowConsoleSubFilters();
}

void TF_MenuCommandsAndFonts::ShowConsoleSubFilters()
{
    const TConsoleFilterSettings& filters = AppData.Settings.ConsoleFilters;
    const bool enabled = filters.EnableConsoleFilter;
    SetSilently(TS_FilterPlayingSequenceErrors, enabled,
                [&](ToggleSwitch& t) { t.setChecked(enabled && filters.FilterPlayingSequenceErrors); });
    SetSilently(TS_FilterInputOutputErrors, enabled,
                [&](ToggleSwitch& t) { t.setChecked(enabled && filters.FilterAsyncInputOutputErrors); });
}

// --- the command grid ------------------------------------------------------------------------

void TF_MenuCommandsAndFonts::RefreshCommandGrid(int focusRow)
{
    const int count = int(Commands().size());
    CommandModel->SetRecordCount(count);
    RebuildRowWidgets();
    ShowColumnsAndEmptyText();
    if (count > 0) {
        const QModelIndex focused = CommandModel->index(std::clamp(focusRow, 0, count - 1), ColText);
        GTV_CmdBuilder->setCurrentIndex(focused);
        // The view learns its new height only once the events run; the
        // focused row (a row just added) is scrolled into view after that.
        QTimer::singleShot(0, GTV_CmdBuilder, [view = GTV_CmdBuilder, focused = QPersistentModelIndex(focused)] {
            if (focused.isValid())
                view->scrollTo(focused);
        });
    }
    RepaintPreview();
}

void TF_MenuCommandsAndFonts::ClearCommandGrid()
{
    CommandModel->SetRecordCount(0);
    ShowColumnsAndEmptyText();
}

int TF_MenuCommandsAndFonts::FocusedRow() const
{
    return GTV_CmdBuilder->currentIndex().row();
}

ToggleSwitch* TF_MenuCommandsAndFonts::OnlyInGameSwitch(int row) const
{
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
    const auto centred = [this](QWidget* control) {
        auto* cell = new QWidget(GTV_CmdBuilder);
        auto* layout = new QHBoxLayout(cell);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(control, 0, Qt::AlignCenter);
        return cell;
    };
    const TMenuCommandList& commands = Commands();
    for (int row = 0; row < int(commands.size()); ++row) {
        auto* toggle = new ToggleSwitch();
        toggle->setObjectName("TS_OnlyInGame");
        toggle->setChecked(commands[std::size_t(row)].OnlyInGame != 0);
        toggle->setToolTip(OnlyInGameHint.toString());
        connect(toggle, &ToggleSwitch::toggled, this,
                [this, row] { GTV_CmdBuilder_Col_OnlyInGamePropertiesChange(row); });
        GTV_CmdBuilder->setIndexWidget(CommandModel->index(row, ColOnlyInGame), centred(toggle));

        auto* button = new QToolButton();
        button->setObjectName("Btn_Delete");
        button->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
        button->setIconSize(QSize(32, 32));
        connect(button, &QToolButton::clicked, this,
                [this, row] { GTV_CmdBuilder_Col_DeletePropertiesButtonClick(row); });
        GTV_CmdBuilder->setIndexWidget(CommandModel->index(row, ColDelete), centred(button));
    }
}

void TF_MenuCommandsAndFonts::ShowColumnsAndEmptyText()
{
    GTV_CmdBuilder->setColumnHidden(ColIcon, !TS_UseKvxIcons->isChecked());
    Lbl_CmdBuilder_NoData->setVisible(CommandModel->rowCount({}) == 0);
}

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
    if (column == ColIcon) {
        cell.Value = value.toInt();
        DrawMenuCommandIconCell(painter, cell, 1.0f);
        return;
    }
    painter.fillRect(bounds, cell.RowColor());
    if (column != ColText && column != ColCmd)
        return;
    QFont font = painter.font();
    if (selected) {
        font.setBold(true);
        painter.setPen(HighlightQColor());
    } else {
        painter.setPen(palette.color(QPalette::Text));
    }
    painter.setFont(font);
    const QRect text = bounds.adjusted(4, 0, -4, 0);
    painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine,
                     QFontMetrics(font).elidedText(value.toString(), Qt::ElideRight, text.width()));
}

// --- the Commands tab's handlers -----------------------------------------------------------------

bool TF_MenuCommandsAndFonts::AcceptRowCount(std::size_t newSize)
{
    if (newSize <= MenuCommandsFileMaxCount)
        return true;
    Dialogs::ShowInformation(window(), RejectedCaption, TooManyRows);
    return false;
}

void TF_MenuCommandsAndFonts::Btn_CmdBuilder_UseFullPresetClick()
{
    if (const auto choice = LibraryChoice(MenuCommandLibrary().FullPresets, CB_CmdBuilder_FullPreset->currentIndex())) {
        if (!AcceptRowCount(choice->Commands->size()))
            return;
        Commands() = *choice->Commands;
        SetMenuCommandsLanguage(Commands(), choice->IsRussian);
    }
    RefreshCommandGrid(0);
}

void TF_MenuCommandsAndFonts::Btn_AddCommandsGroupClick()
{
    if (const auto choice = LibraryChoice(MenuCommandLibrary().Groups, CB_CommandGroup->currentIndex())) {
        if (!AcceptRowCount(Commands().size() + choice->Commands->size()))
            return;
        Commands().insert(Commands().end(), choice->Commands->begin(), choice->Commands->end());
        SetMenuCommandsLanguage(Commands(), choice->IsRussian);
    }
    RefreshCommandGrid(int(Commands().size()) - 1);
}

void TF_MenuCommandsAndFonts::Btn_AddSingleCommandClick()
{
    if (!AcceptRowCount(Commands().size() + 1))
        return;
    const TMenuCommandList& singles = MenuCommandLibrary().SingleCommands;
    const int k = CB_SingleCommand->currentIndex();
    if (k < 0 || std::size_t(k) >= singles.size())
        return;
    TMenuCommand command = singles[std::size_t(k)];
    if (command.LabelEn.find(EmptyRowLabel) != std::u16string::npos ||
        command.LabelRu.find(EmptyRowLabelRu) != std::u16string::npos) {
        command.LabelEn.clear();
        command.LabelRu.clear();
    }
    Commands().push_back(std::move(command));
    RefreshCommandGrid(int(Commands().size()) - 1);
}

void TF_MenuCommandsAndFonts::Btn_CmdBuilder_AddCustomCmdClick()
{
    if (!AcceptRowCount(Commands().size() + 1))
        return;
    const int icon = CB_CmdBuilder_CustomCmd_Icon->currentIndex();
    const std::u16string text = ToU16String(TE_CmdBuilder_CustomCmd_Text->text());
    Commands().emplace_back(TMainMenuSymbolType(icon >= 0 && icon < MainMenuSymbolTypeCount ? icon : 0), 0, text, text,
                            0, ToU16String(TE_CmdBuilder_CustomCmd_Cmd->text()));
    RefreshCommandGrid(int(Commands().size()) - 1);
}

void TF_MenuCommandsAndFonts::TE_CustomCmdTextPropertiesChange()
{
    Btn_CmdBuilder_AddCustomCmd->setEnabled(!TE_CmdBuilder_CustomCmd_Text->text().isEmpty() &&
                                            !TE_CmdBuilder_CustomCmd_Cmd->text().isEmpty());
}

void TF_MenuCommandsAndFonts::TS_UseKvxIconsPropertiesChange()
{
    if (TS_UseKvxIcons->isEnabled()) {
        Menu().UseIcons = TS_UseKvxIcons->isChecked() ? 1 : 0;
        RepaintPreview();
    }
    ShowColumnsAndEmptyText();
}

void TF_MenuCommandsAndFonts::Btn_CmdBuilderTable_UpClick()
{
    TMenuCommandList& commands = Commands();
    const int f = FocusedRow();
    if (f < 1 || f >= int(commands.size()))
        return;
    std::swap(commands[std::size_t(f) - 1], commands[std::size_t(f)]);
    RefreshCommandGrid(f - 1);
}

void TF_MenuCommandsAndFonts::Btn_CmdBuilderTable_DownClick()
{
    TMenuCommandList& commands = Commands();
    const int f = FocusedRow();
    if (f < 0 || f + 1 >= int(commands.size()))
        return;
    std::swap(commands[std::size_t(f)], commands[std::size_t(f) + 1]);
    RefreshCommandGrid(f + 1);
}

void TF_MenuCommandsAndFonts::Btn_CmdBuilderTable_ClearClick()
{
    Commands().clear();
    ClearCommandGrid();
    RepaintPreview();
}

void TF_MenuCommandsAndFonts::GTV_CmdBuilder_Col_OnlyInGamePropertiesChange(int row)
{
    TMenuCommandList& commands = Commands();
    ToggleSwitch* toggle = OnlyInGameSwitch(row);
    if (row < 0 || row >= int(commands.size()) || !toggle)
        return;
    // The switch shows the new state already; the record follows it.
    commands[std::size_t(row)].OnlyInGame = toggle->isChecked() ? 1 : 0;
}

void TF_MenuCommandsAndFonts::GTV_CmdBuilder_Col_DeletePropertiesButtonClick(int row)
{
    TMenuCommandList& commands = Commands();
    if (row < 0 || row >= int(commands.size()))
        return;
    commands.erase(commands.begin() + row);
    RefreshCommandGrid(row);
}

void TF_MenuCommandsAndFonts::PBtn_CopyCommandToClipboardClick()
{
    const QModelIndexList rows = GTV_CmdBuilder->selectionModel()->selectedRows(ColCmd);
    if (rows.isEmpty())
        return;
    const QModelIndex first = *std::min_element(
        rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    const QString command = CommandModel->data(first, Qt::DisplayRole).toString();
    if (!command.isEmpty())
        QApplication::clipboard()->setText(command);
}

// --- export and import -------------------------------------------------------------------------

namespace {

} // namespace

void TF_MenuCommandsAndFonts::Btn_CmdBuilderTable_SaveClick()
{
    if (Commands().empty())
        return;
    const Dialogs::TFileDialogOptions options{
        QDir(Dialogs::DesktopFolder()).filePath(QStringLiteral("KVX_MainMenuConfig")),
        QStringLiteral("KVX MainMenu Config (*.kvx_commands);;GameMenu.res file (*.res)"),
        CommandsFileSuffix.toString()};
    QString path = Dialogs::GetSaveFileName(window(), ExportCaption, options);
    if (!path.isEmpty()) {
        if (QFileInfo(path).suffix().isEmpty())
            path += u'.' + CommandsFileSuffix.toString();
        if (!ExportMenuCommands(Menu(), ToFilePath(path)))
            Dialogs::ShowWarning(window(), Dialogs::ErrorCaption, Dialogs::ExportFailedText);
    }
    setFocus();
}

void TF_MenuCommandsAndFonts::Btn_CmdBuilderTable_LoadClick()
{
    const Dialogs::TFileDialogOptions options{
        Dialogs::DesktopFolder(), QStringLiteral("KVX Menu Commands Backaup (*.kvx_commands)"), CommandsFileSuffix.toString()};
    const QString path = Dialogs::GetOpenFileName(window(), ImportCaption, options);
    if (!path.isEmpty()) {
        TMenuCommandList imported;
        switch (ImportMenuCommands(ToFilePath(path), imported, MenuCommandsFileMaxCount)) {
        case TMenuImportResult::Truncated:
            Dialogs::ShowInformation(window(), RejectedCaption, TooManyRowsImported);
            [[fallthrough]];
        case TMenuImportResult::Read:
            Commands() = std::move(imported);
            RefreshCommandGrid(0);
            break;
        case TMenuImportResult::TooBig: Dialogs::ShowWarning(window(), Dialogs::ErrorCaption, ImportTooBig); break;
        case TMenuImportResult::Unreadable: Dialogs::ShowWarning(window(), Dialogs::ErrorCaption, Dialogs::ImportFailedText); break;
        case TMenuImportResult::Damaged: Dialogs::ShowWarning(window(), Dialogs::ErrorCaption, ImportDamaged); break;
        }
    }
    setFocus();
}

// --- the Fonts tab's handlers --------------------------------------------------------------------

void TF_MenuCommandsAndFonts::RepaintPreview()
{
    Btn_FontPreview->update();
}

void TF_MenuCommandsAndFonts::StoreFlag(const ToggleSwitch* control, std::uint8_t& field, bool repaint)
{
    if (!control->isEnabled())
        return;
    field = control->isChecked() ? 1 : 0;
    if (repaint)
        RepaintPreview();
}

void TF_MenuCommandsAndFonts::StoreComboIndex(const QComboBox* control, std::uint16_t& field, std::uint16_t count)
{
    const int index = control->currentIndex();
    if (!control->isEnabled() || index < 0 || index >= count)
        return;
    field = std::uint16_t(index);
    RepaintPreview();
}

void TF_MenuCommandsAndFonts::StoreTrackBar(QSlider* trackBar, QSpinBox* spinEdit, std::uint16_t& field)
{
    if (!trackBar->isEnabled())
        return;
    field = std::uint16_t(std::max(trackBar->value(), 0));
    SetSilently(spinEdit, true, [&](QSpinBox& spin) { spin.setValue(trackBar->value()); });
    RepaintPreview();
}

void TF_MenuCommandsAndFonts::StoreSpinEdit(QSlider* trackBar, QSpinBox* spinEdit, std::uint16_t& field)
{
    if (!spinEdit->isEnabled())
        return;
    SyncTrackBarFromSpinEdit(trackBar, spinEdit, &field);
    RepaintPreview();
}

void TF_MenuCommandsAndFonts::StoreCustomFontUse(const ToggleSwitch* control, QLabel* label, QFontComboBox* combo,
                                                 THl2FontExt& font)
{
    if (!control->isEnabled())
        return;
    const bool used = control->isChecked();
    font.CustomFont_Use = used ? 1 : 0;
    label->setEnabled(used);
    combo->setEnabled(used);
    font.LoadFontFamily(true);
    RepaintPreview();
}

void TF_MenuCommandsAndFonts::StoreCustomFontName(const QFontComboBox* combo, THl2FontExt& font)
{
    if (!combo->isEnabled())
        return;
    font.CustomFont_Name = ToU16String(combo->currentFont().family());
    font.LoadFontFamily(false);
    RepaintPreview();
}

void TF_MenuCommandsAndFonts::CB_CmdBuiltInFontPropertiesChange()
{
    StoreComboIndex(CB_CmdBuiltInFont, Menu().KvxMenuFont, KvxMenuFontCount);
}

void TF_MenuCommandsAndFonts::TS_CmdCustomFont_UsePropertiesChange()
{
    StoreCustomFontUse(TS_CmdCustomFont_Use, Lbl_CmdCustomFont, CB_CmdCustomFont, Menu().MenuFont);
}

void TF_MenuCommandsAndFonts::CB_CmdCustomFontPropertiesChange()
{
    StoreCustomFontName(CB_CmdCustomFont, Menu().MenuFont);
}

void TF_MenuCommandsAndFonts::TS_CmdFontSettings_AntialiasPropertiesChange()
{
    StoreFlag(TS_CmdFontSettings_Antialias, Menu().MenuFont.Antialias, true);
}

void TF_MenuCommandsAndFonts::TS_CmdFontSettings_ScanlinesPropertiesChange()
{
    StoreFlag(TS_CmdFontSettings_Scanlines, Menu().MenuFont.Scanlines, false);
}

void TF_MenuCommandsAndFonts::CB_CmdFontSettings_OutlineTypePropertiesChange()
{
    StoreComboIndex(CB_CmdFontSettings_OutlineType, Menu().MenuFont.OutlineType, FontOutlineTypeCount);
}

void TF_MenuCommandsAndFonts::TB_CmdFontSettings_TallPropertiesChange()
{
    StoreTrackBar(TB_CmdFontSettings_Tall, SE_CmdFontSettings_Tall, Menu().MenuFont.Tall);
}

void TF_MenuCommandsAndFonts::SE_CmdFontSettings_TallPropertiesChange()
{
    StoreSpinEdit(TB_CmdFontSettings_Tall, SE_CmdFontSettings_Tall, Menu().MenuFont.Tall);
}

void TF_MenuCommandsAndFonts::CB_CmdFontSettings_WeightPropertiesChange()
{
    StoreComboIndex(CB_CmdFontSettings_Weight, Menu().MenuFont.Weight, FontWeightCount);
}

void TF_MenuCommandsAndFonts::TS_GuiCustomFont_UsePropertiesChange()
{
    StoreCustomFontUse(TS_GuiCustomFont_Use, Lbl_GuiCustomFont, CB_GuiCustomFont, Menu().DefaultFontsGroup);
}

void TF_MenuCommandsAndFonts::CB_GuiCustomFontPropertiesChange()
{
    StoreCustomFontName(CB_GuiCustomFont, Menu().DefaultFontsGroup);
}

void TF_MenuCommandsAndFonts::TS_GuiFontSettings_AntialiasPropertiesChange()
{
    StoreFlag(TS_GuiFontSettings_Antialias, Menu().DefaultFontsGroup.Antialias, true);
}

void TF_MenuCommandsAndFonts::TS_GuiFontSettings_ScanlinesPropertiesChange()
{
    StoreFlag(TS_GuiFontSettings_Scanlines, Menu().DefaultFontsGroup.Scanlines, false);
}

void TF_MenuCommandsAndFonts::CB_GuiFontSettings_OutlineTypePropertiesChange()
{
    StoreComboIndex(CB_GuiFontSettings_OutlineType, Menu().DefaultFontsGroup.OutlineType, FontOutlineTypeCount);
}

void TF_MenuCommandsAndFonts::TS_ConsoleFontSettings_AntialiasPropertiesChange()
{
    StoreFlag(TS_ConsoleFontSettings_Antialias, Menu().ConsoleFont.Antialias, true);
}

void TF_MenuCommandsAndFonts::TS_ConsoleFontSettings_ScanlinesPropertiesChange()
{
    StoreFlag(TS_ConsoleFontSettings_Scanlines, Menu().ConsoleFont.Scanlines, false);
}

void TF_MenuCommandsAndFonts::CB_ConsoleFontSettings_OutlineTypePropertiesChange()
{
    StoreComboIndex(CB_ConsoleFontSettings_OutlineType, Menu().ConsoleFont.OutlineType, FontOutlineTypeCount);
}

void TF_MenuCommandsAndFonts::TB_ConsoleFontSettings_TallPropertiesChange()
{
    StoreTrackBar(TB_ConsoleFontSettings_Tall, SE_ConsoleFontSettings_Tall, Menu().ConsoleFont.Tall);
}

void TF_MenuCommandsAndFonts::SE_ConsoleFontSettings_TallPropertiesChange()
{
    StoreSpinEdit(TB_ConsoleFontSettings_Tall, SE_ConsoleFontSettings_Tall, Menu().ConsoleFont.Tall);
}

void TF_MenuCommandsAndFonts::CB_ConsoleFontSettings_WeightPropertiesChange()
{
    StoreComboIndex(CB_ConsoleFontSettings_Weight, Menu().ConsoleFont.Weight, FontWeightCount);
}

void TF_MenuCommandsAndFonts::CB_FontPreviewTypePropertiesChange()
{
    RepaintPreview();
}

void TF_MenuCommandsAndFonts::Btn_FontPreviewCustomDraw(QPainter& painter) const
{
    const QVariant mode = CB_FontPreviewType->currentData(PreviewModeRole);
    const auto chosen = mode.isValid() ? TFontPreviewMode(mode.toInt()) : TFontPreviewMode::MenuFont;
    DrawFontAlphabetPreview(painter, Btn_FontPreview->rect(), chosen == TFontPreviewMode::GuiText,
                            chosen == TFontPreviewMode::ConsoleText, chosen == TFontPreviewMode::MenuFont,
                            chosen == TFontPreviewMode::MenuCommands);
}

// --- the Console Filters tab's handlers ----------------------------------------------------------

void TF_MenuCommandsAndFonts::TS_ConsoleFilterPropertiesChange()
{
    if (!TS_ConsoleFilter->isEnabled())
        return;
    AppData.Settings.ConsoleFilters.EnableConsoleFilter = TS_ConsoleFilter->isChecked();
    ShowConsoleSubFilters();
}

void TF_MenuCommandsAndFonts::TS_FilterPlayingSequenceErrorsPropertiesChange()
{
    if (TS_FilterPlayingSequenceErrors->isEnabled())
        AppData.Settings.ConsoleFilters.FilterPlayingSequenceErrors = TS_FilterPlayingSequenceErrors->isChecked();
}

void TF_MenuCommandsAndFonts::TS_FilterInputOutputErrorsPropertiesChange()
{
    if (TS_FilterInputOutputErrors->isEnabled())
        AppData.Settings.ConsoleFilters.FilterAsyncInputOutputErrors = TS_FilterInputOutputErrors->isChecked();
}
