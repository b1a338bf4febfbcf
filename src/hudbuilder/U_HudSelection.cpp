/*
 * Runs the HUD picker: tabbed grids of HUD builder presets, the user's custom build slots and the
 * textured standalone styles. The first two grids are shaped by PageShape and the last is added by
 * hand. Its methods answer, for a grid and row, whether the row is chosen, how its cell paints,
 * which record it shows and why it can't be chosen. ChooseRow applies a pick to
 * Data.Settings.HudBuilder through Hud(). A slider sets the preview background index kept in
 * Data.PreviewOptions, and moving it repaints the rows of the shown preset or slot tab. Choosing a
 * textured style also sets the main menu background and the GUI theme.
 */
#include "hudbuilder/U_HudSelection.h"

#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QTabWidget>
#include <algorithm>
#include <vector>

#include "hudbuilder/HudPreviewPainting.h"
#include "model/AppSettings.h"
#include "model/HudPresets.h"
#include "platform/QtText.h"
#include "settings/HudBuildRead.h"
#include "ui/AppData.h"
#include "ui/ControlHelpers.h"
#include "ui/HudFileDialogs.h"
#include "ui/ShellServices.h"
#include "ui/U_BigPreview.h"

using namespace NS_KVX;
using TGrid = TF_HudSelection::TGrid;

namespace {

constexpr QStringView PresetAsTemplateQuestion =
    u"To use the selected preset as a template, slot 1 \"Custom HUD 1\" will be used, continue?";
// Shared by RecordGrids, BuildRecordMenus and RecordCount, so the preset and slot counts here set
// the rows of both record grids.
constexpr TRecordPageShape PageShape{.Record = "Hud",
                                     .PresetCount = HudBuilderPresetCount,
                                     .SlotCount = CustomHudSlotCount,
                                     .RowHeight = 184,
                                     .Icons = false,
                                     .MenuOutsideRows = true};
// Rows of the Standalone grid; row r stands for HudStyle r + 1.
constexpr int StandaloneCount = 3;
constexpr std::uint16_t FirstPreviewBackgroundImage = 4;
constexpr std::uint16_t FirstTexturedStyleImage = 14;

// Standalone breaks out of the switch to the shared return, so every grid value gets a count.
int RecordCount(TGrid grid)
{
    switch (grid) {
    case TGrid::Presets: return PageShape.PresetCount;
    case TGrid::UserBuilds: return PageShape.SlotCount;
    case TGrid::Standalone: break;
    }
    return StandaloneCount;
}

// A textured style is row style - 1 of the Standalone grid.
TChosenRow ChosenRow(const THudSettings& hud)
{
    // Any style but HudBuilder maps to the Standalone grid; among builder styles, UseCustomHud
    // chooses between the user build grid and the preset grid.
    if (hud.HudStyle != HudStyles::HudBuilder)
        return {int(TGrid::Standalone), hud.HudStyle - 1};
    if (hud.UseCustomHud)
        return {int(TGrid::UserBuilds), hud.CustomHudIndex};
    return {int(TGrid::Presets), hud.PredefinedHudIndex};
}

// Rows are 0-based and captions 1-based: row 0 is "Custom HUD 1".
QString UserBuildCaption(int row)
{
    return QStringLiteral("Custom HUD %1").arg(row + 1);
}

// Says on an empty slot's picture that it is empty, so it reads as a slot
// and not as a picture that failed.
void PaintEmptySlotNote(QPainter& painter, const QRect& bounds)
{
    const QString note = QStringLiteral("Empty slot: press Edit to build a HUD here");
    const QFontMetrics metrics(painter.font());
    // The plate is the text's width plus 32 and its height plus 16, centred an eighth of the
    // cell's height below its middle, e.g. 23 pixels lower in a 184-pixel row.
    QRect plate(QPoint(), QSize(metrics.horizontalAdvance(note) + 32, metrics.height() + 16));
    plate.moveCenter(bounds.center() + QPoint(0, bounds.height() / 8));
    // Saves and restores the painter so the caller's pen, brush and hints are untouched.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 31, 34, 200));
    painter.drawRoundedRect(plate, 6, 6);
    painter.setPen(QColor(218, 218, 218));
    painter.drawText(plate, Qt::AlignCenter, note);
    painter.restore();
}

QString PresetCaption(int row)
{
    return ToQString(HudBuilderPresetName(THudBuilderPreset(row)));
}

} // namespace

TF_HudSelection::TF_HudSelection(QWidget* owner, TAppData& data)
    : TF_RecordSelectionPage(owner, data, "F_HudSelection", PageSwitchRequests::HudBuilder, PresetAsTemplateQuestion)
{
    // Grids come first, since the background bar is added to PC_Hud, which BuildGrids creates.
    BuildGrids();
    BuildPreviewBgBar();
    BuildRecordMenus(PageShape, {PBtn_Presets_CopyHud, PBtn_UserBuilds_ExportHud, PBtn_UserBuilds_ImportHud,
                                 PBtn_UserBuilds_CopyHud, PBtn_UserBuilds_PasteHud});
    LoadImages();
    // Loads the numbers font family of every custom slot when the page is built.
    for (THudBuilderSettings& slot : Hud().CustomVeze)
        slot.Numbers.LoadFontFamily(true);
}

TF_HudSelection::~TF_HudSelection() = default;

THudSettings& TF_HudSelection::Hud() const
{
    return Data.Settings.HudBuilder;
}

void TF_HudSelection::BuildGrids()
{
    // The Standalone grid is pushed after the record grids, so its tab index must equal
    // int(TGrid::Standalone) for the widget and view lookups below.
    std::vector<TSelectionGrid> grids = RecordGrids(PageShape);
    // The doubled ampersand shows as one.
    grids.push_back({"Tab_Standalone",
                     QStringLiteral("Textured styles: HUD + Menu BG && GUI Theme "),
                     "GTV_Standalone",
                     StandaloneCount,
                     552,
                     {{QStringLiteral("Preview"), 1052}, {QStringLiteral("Selection"), 180}},
                     NoIcon,
                     nullptr,
                     true});
    PC_Hud = BuildSelectionGrids("PC_Hud", grids);
    Tab_Standalone = PC_Hud->widget(int(TGrid::Standalone));
    GTV_Standalone = View(int(TGrid::Standalone));
    connect(PC_Hud, &QTabWidget::currentChanged, this, &TF_HudSelection::PC_HudChange);
}

void TF_HudSelection::BuildPreviewBgBar()
{
    // The slider's maximum is the last image index; LoadImages never fills index 0, so index 0
    // gives no background.
    const TPreviewBackgroundBar bar = AddPreviewBackgroundBar(PC_Hud, int(PreviewBackgroundImages.size()) - 1);
    Pnl_PreviewBg = bar.Panel;
    Lbl_PreviewBg = bar.Label;
    TB_PreviewBg = bar.Slider;
    connect(TB_PreviewBg, &QSlider::valueChanged, this, &TF_HudSelection::TB_PreviewBgPropertiesChange);
}

void TF_HudSelection::LoadImages()
{
    const auto& load = ShellServices().LoadImage;
    // Without LoadImage every picture stays null.
    if (!load)
        return;
    // Index k from 1 gets image number 4 + k - 1, e.g. index 1 gets 4 and index 2 gets 5; textured
    // style i gets 14 + i.
    for (std::size_t i = 1; i < PreviewBackgroundImages.size(); ++i)
        PreviewBackgroundImages[i] = load(Data, std::uint16_t(FirstPreviewBackgroundImage + i - 1));
    for (std::size_t i = 0; i < TexturedStyleImages.size(); ++i)
        TexturedStyleImages[i] = load(Data, std::uint16_t(FirstTexturedStyleImage + i));
}

bool TF_HudSelection::IsRowChosen(TGrid grid, int row) const
{
    // Compares the row chosen in the settings with this grid and row, given the grid's row count.
    return ChosenRow(Hud()).Is(int(grid), row, RecordCount(grid));
}

TChosenRow TF_HudSelection::ChosenRowInSettings() const
{
    return ChosenRow(Hud());
}

void TF_HudSelection::PrepareShow()
{
    // The slider is disabled while its value is set, so its handler returns early and neither
    // writes the value back nor refreshes rows. The stored value is clamped into the slider's
    // range.
    TB_PreviewBg->setEnabled(false);
    TB_PreviewBg->setValue(
        std::clamp<int>(Data.PreviewOptions.HudSelectionPreviewBg, TB_PreviewBg->minimum(), TB_PreviewBg->maximum()));
    TB_PreviewBg->setEnabled(isEnabled());
}

void TF_HudSelection::PC_HudChange()
{
    // The background bar applies only to the preset and user build tabs and is hidden on the
    // textured tab.
    const bool shown = PC_Hud->currentWidget() == Tab_Presets || PC_Hud->currentWidget() == Tab_UserBuilds;
    Lbl_PreviewBg->setEnabled(shown);
    TB_PreviewBg->setEnabled(shown);
    Pnl_PreviewBg->setVisible(shown);
}

void TF_HudSelection::TB_PreviewBgPropertiesChange()
{
    if (!TB_PreviewBg->isEnabled())
        return;
    Data.PreviewOptions.HudSelectionPreviewBg = TB_PreviewBg->value();
    if (PC_Hud->currentWidget() == Tab_Presets)
        RefreshGridRows(int(TGrid::Presets));
    else if (PC_Hud->currentWidget() == Tab_UserBuilds)
        RefreshGridRows(int(TGrid::UserBuilds));
}

// Standalone example: row 0 sets HudStyle 1, menu background 2 and GUI theme 2; row 1 sets
// HudStyle 2, background 3 and theme 14. Choosing a preset or a slot leaves the other one's index
// as it was.
void TF_HudSelection::ChooseRow(int grid, int row)
{
    THudSettings& hud = Hud();
    switch (TGrid(grid)) {
    case TGrid::Presets:
        hud.HudStyle = HudStyles::HudBuilder;
        hud.UseCustomHud = false;
        hud.PredefinedHudIndex = THudBuilderPreset(row);
        break;
    case TGrid::UserBuilds:
        hud.HudStyle = HudStyles::HudBuilder;
        hud.UseCustomHud = true;
        hud.CustomHudIndex = std::uint16_t(row);
        break;
    case TGrid::Standalone:
        // A textured style brings its own menu background and GUI theme.
        hud.HudStyle = THudStyle(row + 1);
        Data.Settings.MainMenu.Background = TMenuThemePreset(row + 2);
        Data.Settings.GUI.PredefinedGuiThemeIndex = TGuiThemePreset(12 * row + 2);
        Data.Settings.GUI.UseCustomGuiTheme = false;
        break;
    }
}

const THudBuilderSettings& TF_HudSelection::Record(TGrid grid, int row) const
{
    // Any grid other than Presets reads the custom slot at row.
    return grid == TGrid::Presets ? HudPreset(THudBuilderPreset(row)) : Hud().CustomVeze[std::size_t(row)];
}

THudBuilderSettings& TF_HudSelection::Slot(int slot)
{
    return Hud().CustomVeze[std::size_t(slot)];
}

TF_BigPreview* TF_HudSelection::MakeBigPreview(int grid, int row)
{
    return ShowHudBigPreview(this, Data.Settings, &Record(TGrid(grid), row), PreviewBackground());
}

QString TF_HudSelection::BigPreviewTitle(int grid, int row) const
{
    return TGrid(grid) == TGrid::Presets ? PresetCaption(row) : UserBuildCaption(row);
}

void TF_HudSelection::ExportSlot(int slot)
{
    ExportHudBuild(this, Slot(slot), UserBuildCaption(slot));
}

bool TF_HudSelection::ImportSlot(int slot)
{
    return ImportHudBuild(this, Slot(slot));
}

const QPixmap* TF_HudSelection::PreviewBackground() const
{
    // The stored index is clamped into the image list, e.g. -1 becomes 0; a null picture there, as
    // at index 0, gives nullptr.
    const auto index = std::size_t(std::clamp<std::int32_t>(Data.PreviewOptions.HudSelectionPreviewBg, 0,
                                                            std::int32_t(PreviewBackgroundImages.size()) - 1));
    const QPixmap& image = PreviewBackgroundImages[index];
    return image.isNull() ? nullptr : &image;
}

void TF_HudSelection::PaintPreviewCell(int grid, int row, QPainter& painter, const QRect& bounds) const
{
    constexpr double Scale = 1.0; // Qt scales the widgets itself
    switch (TGrid(grid)) {
    case TGrid::Presets:
        PaintHudPresetCell(painter, bounds, Scale, PresetCaption(row), Record(TGrid::Presets, row), PreviewBackground(),
                           Data.Settings);
        break;
    case TGrid::UserBuilds:
        // An unsaved slot paints as an empty cell with a note instead of its build's panels.
        if (IsUnsavedHudBuild(Record(TGrid::UserBuilds, row))) {
            PaintEmptyHudCell(painter, bounds, Scale, UserBuildCaption(row), PreviewBackground(), Data.Settings);
            PaintEmptySlotNote(painter, bounds);
        } else
            PaintHudPresetCell(painter, bounds, Scale, UserBuildCaption(row), Record(TGrid::UserBuilds, row),
                               PreviewBackground(), Data.Settings);
        break;
    case TGrid::Standalone:
        // Textured rows show their preloaded picture under the name of HudStyle row + 1.
        PaintPresetImageCell(painter, bounds, Scale, ToQString(HudStyleName(THudStyle(row + 1))),
                             &TexturedStyleImages[std::size_t(row)]);
        break;
    }
}

// An empty slot would install a HUD of black panels: it is built first.
QString TF_HudSelection::WhyNotChosen(int grid, int row) const
{
    // An empty string means the row may be chosen; only an unsaved user build slot gets a reason.
    if (TGrid(grid) != TGrid::UserBuilds || !IsUnsavedHudBuild(Hud().CustomVeze[std::size_t(row)]))
        return {};
    return QStringLiteral("\"%1\" is empty: nothing has been built in it yet.\n\nPress its Edit button to build a "
                          "HUD in it, or choose another HUD.")
        .arg(UserBuildCaption(row));
}

void TF_HudSelection::PaintMissingSelectionGlyph(QPainter& painter, const QRect& bounds) const
{
    // The mark is the word, in the highlight colour.
    painter.setPen(HighlightQColor());
    painter.drawText(bounds, Qt::AlignCenter, QStringLiteral("Selected"));
}
