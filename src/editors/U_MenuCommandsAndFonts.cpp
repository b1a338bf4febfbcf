// The main menu page: its tabs, the Console Filters tab and showing the page;
// the Commands and Fonts tabs have units of their own.
#include "editors/U_MenuCommandsAndFonts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>

#include "editors/EditorPageParts.h"
#include "editors/U_MenuCommandsAndFonts_Parts.h"
#include "model/AppSettings.h"
#include "model/MenuCommandLibrary.h"
#include "platform/widgets/ToggleSwitch.h"
#include "ui/ControlHelpers.h"

using namespace NS_KVX;
using namespace MenuPageParts;

namespace {

// Smallest tall value for the menu font; it is linked to its track bar and spin edit together with
// FontTallMax.
constexpr int MenuFontTallMin = 8;
// The console font has a higher floor than the menu font, but both share FontTallMax as the top.
constexpr int ConsoleFontTallMin = 16;
constexpr int FontTallMax = 72;
// Shown in place of a game-only panel when the installed game is not HL2 Deathmatch; see
// EnablePanelsForGame.
constexpr QStringView NotUsedCaption = u"Used only for the HL2DM";

} // namespace

namespace MenuPageParts {

TMenuSettings& Menu(TAppSettings& settings)
{
    return settings.MainMenu;
}

TMenuCommandList& Commands(TAppSettings& settings)
{
    return Menu(settings).Commands;
}

bool IsHl2Deathmatch(const TAppSettings& settings)
{
    return settings.Installation.Game == Games::Hl2Deathmatch;
}

QComboBox* MakeCombo(QWidget* parent, const char* name, int visibleRows)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setMaxVisibleItems(visibleRows);
    // Its longest item shows whole, however narrow the window.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

// Gives the tab a zero-margin column: the named panel on top, then a centred caption. The caption
// pointer goes back through the reference so that EnablePanelsForGame can swap the two later. The
// caller fills the returned panel with its own layout.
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

} // namespace MenuPageParts

// The order matters. All three tabs are built first because the fill, max-length and link calls
// below reach into their widgets. EnablePanelsForGame runs last, after every panel and caption
// exists.
TF_MenuCommandsAndFonts::TF_MenuCommandsAndFonts(QWidget* owner, TAppSettings& settings)
    : QWidget(owner), Settings(settings)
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
    // The custom command's label and command fields are capped at the command library's limits, so
    // text typed here always fits a stored menu command.
    TE_CmdBuilder_CustomCmd_Text->setMaxLength(int(MenuCommandLabelMaxLength));
    TE_CmdBuilder_CustomCmd_Cmd->setMaxLength(int(MenuCommandTextMaxLength));
    FillFontPreviewTypes();
    FillFontCombos();
    Menu(Settings).MenuFont.LoadFontFamily(true);
    Menu(Settings).DefaultFontsGroup.LoadFontFamily(true);
    LinkTrackBarAndSpinEdit(TB_CmdFontSettings_Tall, SE_CmdFontSettings_Tall, MenuFontTallMin, FontTallMax, false);
    LinkTrackBarAndSpinEdit(TB_ConsoleFontSettings_Tall, SE_ConsoleFontSettings_Tall, ConsoleFontTallMin, FontTallMax,
                            false);
    EnablePanelsForGame();
    // HL2 Deathmatch opens on the command builder tab. Other games open on Fonts, since the
    // builder and console filter panels are only captions for them.
    PC_MainMenu->setCurrentWidget(IsHl2Deathmatch(Settings) ? Tab_CmdBuilder : Tab_Font);
}

TF_MenuCommandsAndFonts::~TF_MenuCommandsAndFonts() = default;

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
    // The settings column keeps a fixed width. Any extra width goes to the client panel, which is
    // added with stretch 1.
    Pnl_ConsoleFilters_Settings->setFixedWidth(616);
    Pnl_ConsoleFilters_Client = new QWidget(Pnl_ConsoleFilters);
    Pnl_ConsoleFilters_Client->setObjectName("Pnl_ConsoleFilters_Client");
    layout->addWidget(Pnl_ConsoleFilters_Settings);
    layout->addWidget(Pnl_ConsoleFilters_Client, 1);

    QWidget* parent = Pnl_ConsoleFilters_Settings;
    auto* grid = new QGridLayout(parent);
    grid->setColumnMinimumWidth(0, 350);
    // Info text spans both grid columns, centred and wrapped, so long sentences don't widen the
    // label column past its 350 minimum.
    const auto info = [&](QLabel*& label, const char* name, QStringView text, int row) {
        label = MakeNamedLabel(parent, name, text);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        grid->addWidget(label, row, 0, 1, 2);
    };
    info(Lbl_ConsoleFilters_Info1, "Lbl_ConsoleFilters_Info1",
         u"File \"cfg/valve.rc\" with some preliminary settings will be unpacked for HL2DM. Several filters for the "
         u"game console can be added to it.",
         0);
    info(Lbl_ConsoleFilters_Info2, "Lbl_ConsoleFilters_Info2",
         u"Also remember that all settings from your custom file \"autoexec.cfg\" will override same settings from "
         u"the file \"cfg/valve.rc\".",
         1);
    // Each option row puts its label in column 0 and its switch left-aligned in column 1.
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
    // The empty stretch row under the last option keeps the rows packed at the top when the panel
    // is tall.
    grid->setRowStretch(5, 1);

    connect(TS_ConsoleFilter, &ToggleSwitch::toggled, this, &TF_MenuCommandsAndFonts::TS_ConsoleFilterPropertiesChange);
    connect(TS_FilterPlayingSequenceErrors, &ToggleSwitch::toggled, this,
            &TF_MenuCommandsAndFonts::TS_FilterPlayingSequenceErrorsPropertiesChange);
    connect(TS_FilterInputOutputErrors, &ToggleSwitch::toggled, this,
            &TF_MenuCommandsAndFonts::TS_FilterInputOutputErrorsPropertiesChange);
}

// --- filling at construction ----------------------------------------------------------------

void TF_MenuCommandsAndFonts::EnablePanelsForGame()
{
    // The Command Builder and Console Filters panels get the same treatment. For a game other than
    // HL2 Deathmatch the panel is disabled, its settings and client parts are hidden, and only the
    // "Used only for the HL2DM" caption shows. For HL2 Deathmatch it is the reverse.
    const bool used = IsHl2Deathmatch(Settings);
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

void TF_MenuCommandsAndFonts::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. They are skipped, so the page reloads from the settings only when the application
    // itself shows it.
    if (!event->spontaneous())
        FormShow();
}

void TF_MenuCommandsAndFonts::FormShow()
{
    ScaleForCurrentDPI(false);
    TE_CustomCmdTextPropertiesChange();
    SetSilently(TS_UseKvxIcons, true, [this](ToggleSwitch& t) { t.setChecked(Menu(Settings).UseIcons != 0); });
    // An empty command list is replaced by the library defaults before the grid refresh. The grid
    // therefore never comes up empty, and the defaults become the stored list.
    if (Commands(Settings).empty())
        Commands(Settings) = DefaultMenuCommands();
    RefreshCommandGrid(0);
    FontsFormShow();
    ConsoleFiltersFormShow();
}

void TF_MenuCommandsAndFonts::ConsoleFiltersFormShow()
{
    const bool enabled = Settings.ConsoleFilters.EnableConsoleFilter;
    SetSilently(TS_ConsoleFilter, true, [&](ToggleSwitch& t) { t.setChecked(enabled); });
    // The sub-filter switches depend on the master value just loaded, so they are refreshed after
    // it.
    ShowConsoleSubFilters();
}

void TF_MenuCommandsAndFonts::ShowConsoleSubFilters()
{
    const TConsoleFilterSettings& filters = Settings.ConsoleFilters;
    const bool enabled = filters.EnableConsoleFilter;
    // The sub-filter switches are enabled only while the master filter is on, and they show
    // unchecked while it is off. The stored values are not touched. For example, with the master
    // off and FilterPlayingSequenceErrors true, the switch shows off and disabled; turning the
    // master back on shows it checked again.
    SetSilently(TS_FilterPlayingSequenceErrors, enabled,
                [&](ToggleSwitch& t) { t.setChecked(enabled && filters.FilterPlayingSequenceErrors); });
    SetSilently(TS_FilterInputOutputErrors, enabled,
                [&](ToggleSwitch& t) { t.setChecked(enabled && filters.FilterAsyncInputOutputErrors); });
}

// --- the Console Filters tab's handlers ----------------------------------------------------------

void TF_MenuCommandsAndFonts::TS_ConsoleFilterPropertiesChange()
{
    // Toggles that arrive while the switch is disabled are ignored, so the settings change only
    // through user clicks on an enabled switch.
    if (!TS_ConsoleFilter->isEnabled())
        return;
    Settings.ConsoleFilters.EnableConsoleFilter = TS_ConsoleFilter->isChecked();
    // The sub switches follow the new master value at once: enabled and showing their stored
    // values, or disabled and unchecked.
    ShowConsoleSubFilters();
}

void TF_MenuCommandsAndFonts::TS_FilterPlayingSequenceErrorsPropertiesChange()
{
    // The enabled guard keeps the forced unchecked look, shown while the master filter is off,
    // from being written over the stored value.
    if (TS_FilterPlayingSequenceErrors->isEnabled())
        Settings.ConsoleFilters.FilterPlayingSequenceErrors = TS_FilterPlayingSequenceErrors->isChecked();
}

void TF_MenuCommandsAndFonts::TS_FilterInputOutputErrorsPropertiesChange()
{
    // The same guard as the playing-sequence switch. The switch writes
    // FilterAsyncInputOutputErrors only while the master filter has it enabled.
    if (TS_FilterInputOutputErrors->isEnabled())
        Settings.ConsoleFilters.FilterAsyncInputOutputErrors = TS_FilterInputOutputErrors->isChecked();
}
