/*
 * Edits the crosshair settings on four tabs: three painted grids (the layers of the single
 * crosshair, one row per weapon, and the hit markers) plus an explanatory Ammo Icons tab, all
 * sharing one preview-background slider. The grids store no values: each model holds only a row
 * count, and each delegate calls PaintCell, which reads Data.Settings.Crosshair every time a cell
 * is painted. Edit buttons, and on the single grid the Enabled switches, are real child widgets
 * that FillGrid places into cells. A non-spontaneous show runs FormShow, which fills the grids and
 * silently syncs the switches. The handlers write to the settings and then only repaint, and Edit
 * opens TF_CrosshairSettings on the chosen element.
 */
#include "editors/U_Crosshair.h"

#include <QAbstractTableModel>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QShowEvent>
#include <QSlider>
#include <QStandardPaths>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <string_view>

#include "editors/U_CrosshairSettings.h"
#include "model/AppSettings.h"
#include "platform/Dialogs.h"
#include "platform/PrivateFonts.h"
#include "platform/QtText.h"
#include "platform/widgets/ToggleSwitch.h"
#include "preview/CrosshairPreview.h"
#include "preview/DrawingPrimitives.h"
#include "preview/PreviewFonts.h"
#include "settings/ExportFiles.h"
#include "ui/AppData.h"
#include "ui/ControlHelpers.h"
#include "ui/HudFileDialogs.h"
#include "ui/PaintedGrid.h"
#include "ui/ShellResources.h"
#include "ui/ShellServices.h"

using namespace NS_KVX;
using TGrid = TF_Crosshair::TGrid;

namespace {

// Applied in ScaleForCurrentDPI as both the minimum and the default section size; the fixed
// vertical header keeps every row at exactly this height.
constexpr int GridRowHeight = 218;
// Passed unchanged to every preview and icon draw in PaintCell, so all of the page's grids draw at
// one scale.
constexpr float Zoom = 1.0f;
// Image number for background slot 1: slot n loads image 17 + n - 1, so slot 3 loads image 19.
// Slot 0 is never loaded by this page.
constexpr std::uint16_t FirstPreviewBackgroundImage = 17;
// Edit buttons are 48 x 48 pixels and their icon is two thirds of that, 32 x 32, in FillGrid.
constexpr int EditGlyphSize = 48;
// Shared by the Edit action of each row menu and by every Edit button in the grids.
const QString EditIconPath = QStringLiteral(":/shell/bar/editors.svg");
// Fills each tab's third note, whose text is nullptr in GridTabs.
constexpr QStringView RenderNote =
    u"- If the crosshairs font height > 40, the rendering has incorrect pixels and centering. Check the final "
    u"result in the game.";
// Used both as the save dialog's title and, with access key S, as the export item in every grid
// menu.
constexpr QStringView ExportCaption = u"Save current configuration as file (Crosshairs + Hit-Markers)";
// Used both as the open dialog's title and, with access key L, as the import item in every grid
// menu.
constexpr QStringView ImportCaption = u"Load configuration from file (Crosshairs + Hit-Markers)";

// The weapon icons of the weapon rows, in the weapon-icons font, and the
// weapons' names for their tool tips.
constexpr std::u16string_view WeaponGlyphLetters = u"ABCDFGEHIJKMLZab";
// One glyph per weapon, so a glyph's position is also its index into WeaponTitles and its row in
// the weapon grid; WeaponsOfIcons relies on this.
static_assert(WeaponGlyphLetters.size() == CrosshairWeaponCount);
// Same order as WeaponGlyphLetters, position by position; 16 entries, matching the 16 glyphs the
// assert counts.
constexpr std::array<const char16_t*, CrosshairWeaponCount> WeaponTitles{
    u"Gravity Gun", u"Crowbar",  u"Stunstick", u"Pistol",  u"SMG",      u"Pulse Rifle (AR2)",
    u".357 Magnum", u"Shotgun",  u"Crossbow",  u"Grenade", u"RPG",      u"Bugbait",
    u"S.L.A.M.",    u"EMG (MMOD)", u"Gauss Gun (MMOD)", u"Gluon Gun (MMOD)"};
// Outside IsMmod the weapon grid shows only the first 13 of the 16 weapons, so the last three rows
// (the three MMOD entries) are hidden.
constexpr std::uint16_t WeaponRowsOutsideMmod = 13;

// A hit-marker row: the icons of the weapons it serves and the weapon whose
// crosshair its preview shows under it.
struct THitMarkerRow {
    // Either one glyph or a group; PaintCell draws a single icon for one glyph and otherwise a
    // group drawn from the first three.
    std::u16string_view Glyphs;
    // Index into crosshair.MultiCrosshairs; PaintCell draws that weapon's crosshair under the hit
    // marker.
    std::uint16_t Weapon;
};
// Indexed by the hit-marker grid's row, the same index PaintCell and OpenElementDialog use for
// crosshair.HitMarkers.
constexpr std::array<THitMarkerRow, HitMarkerCount> HitMarkerRows{{
    {u"DFZ", CrosshairWeapons::Smg},
    {u"G", CrosshairWeapons::Ar2},
    {u"E", CrosshairWeapons::Magnum},
    {u"H", CrosshairWeapons::Shotgun},
}};

// Light on the dark grid, so the weapons read while their crosshairs are off.
constexpr TRgbaColor UnusedIconColor{200, 200, 200, 255};

// The names of the weapons whose icons a row shows.
QString WeaponsOfIcons(std::u16string_view glyphs)
{
    // Glyphs missing from WeaponGlyphLetters are skipped without a name; empty input gives an
    // empty string, and a three-glyph row gives three names joined by ", ".
    QStringList names;
    for (char16_t glyph : glyphs)
        if (const std::size_t at = WeaponGlyphLetters.find(glyph); at != std::u16string_view::npos)
            names << QString::fromUtf16(WeaponTitles[at]);
    return names.join(QStringLiteral(", "));
}

// The weapons' names in the corner of their icons' cell: the icons alone
// read as other things (the gravity gun as a camera).
void DrawWeaponNames(QPainter& painter, const QRect& bounds, std::u16string_view glyphs, const QColor& color)
{
    // Insets the text 10 pixels on every side of the cell.
    constexpr int Margin = 10;
    painter.setPen(color);
    // Wrapped at the top left, drawn over the icon that was already painted in the cell.
    painter.drawText(bounds.adjusted(Margin, Margin, -Margin, -Margin), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     WeaponsOfIcons(glyphs));
}

// A header caption and a fixed pixel width that ScaleForCurrentDPI applies to the column.
struct TColumn {
    const char16_t* Caption;
    int Width;
};

// One grid tab: its caption, its top band and its columns (the last is Edit).
struct TGridTab {
    // Object name of the tab page created in BuildTabs.
    const char* TabName;
    // Tab caption, which BuildTabs passes to addTab.
    const char16_t* TabCaption;
    // Object name given to the grid view in BuildGrid.
    const char* ViewName;
    // Object name of the use/enabled label in the top band.
    const char* UseLabelName;
    // Text of the use/enabled label in the top band.
    const char16_t* UseCaption;
    // Object name of the use/enabled switch in the top band.
    const char* UseSwitchName;
    // Initial state of the band's switch; RefreshCrosshairPage later sets it from the settings
    // without firing its handler.
    bool UseAtDesign;
    // Label object name and text for each note line; a nullptr text means RenderNote.
    std::array<std::pair<const char*, const char16_t*>, 3> Notes;
    // The last column must be Edit and the one before it Summary: EditColumn and PaintCell find
    // both by position from the end.
    std::vector<TColumn> Columns;
};

// Built once as a function-local static. Its order must match TGrid's values, because TabOf
// indexes it by TGrid and BuildTabs turns index i into TGrid(i).
const std::array<TGridTab, 3>& GridTabs()
{
    static const std::array<TGridTab, 3> tabs{{
        {"Tab_SingleCrosshair",
         u"One crosshair for all weapons ",
         "GTV_SingleCrosshair",
         "Lbl_SingleCrosshair_Use",
         u"Use:",
         "TS_SingleCrosshair_Use",
         true,
         {{{"Lbl_SingleCrosshair_Flickering",
            u"- A single crosshair doesn't flicker and doesn't become transparent forcibly by the game. This is a "
            u"new HUD element."},
           {"Lbl_SingleCrosshair_Composition",
            u"- A single crosshair can consist of 4 separate crosshairs of different sizes, colors and effects."},
           {"Lbl_SingleCrosshair_Render", nullptr}}},
         {{u"Enabled", 120}, {u"Composition Preview", 326}, {u"Preview", 326}, {u"Summary", 280}, {u"Edit", 180}}},
        {"Tab_MultiCrosshair",
         u"Different crosshairs for each weapon ",
         "GTV_MultiCrosshair",
         "Lbl_MultiCrosshair_Use",
         u"Use:",
         "TS_MultiCrosshair_Use",
         false,
         {{{"Lbl_MultiCrosshair_Flickering",
            u"- Different crosshairs for each weapon use a game vanilla crosshair. It can flicker and become "
            u"transparent in some games."},
           {"Lbl_SingleCrosshair_Effects",
            u"- You can adjust each crosshair separately, but the color will be the same. The outline doesn't work "
            u"in some games."},
           {"Lbl_MultiCrosshair_Render", nullptr}}},
         {{u"Weapon", 446}, {u"Preview", 326}, {u"Summary", 280}, {u"Edit", 180}}},
        {"Tab_MmodHitMarkers",
         u"MMOD Hit-Markers ",
         "GTV_HitMarkers",
         "Lbl_HitMarkers_Enabled",
         u"Enabled:",
         "TS_HitMarkers_Enabled",
         true,
         {{{"Lbl_HitMarkers_WhatIsIt",
            u"- The Hit-Marker is an additional crosshair that appears above the main one when hitting an enemy."},
           {"Lbl_HitMarkers_Count",
            u"- The MMOD provides 4 Hit-Markers: 1 common for Pistol, SMG and EMG; 3 separate for AR2, Magnum and "
            u"Shotgun."},
           {"Lbl_HitMarkers_Render", nullptr}}},
         {{u"Weapon", 446}, {u"Crosshair & Hit-Marker Preview", 326}, {u"Summary", 280}, {u"Edit", 180}}},
    }};
    return tabs;
}

const TGridTab& TabOf(TGrid grid)
{
    // No range check: grid must be one of the three TGrid values.
    return GridTabs()[std::size_t(grid)];
}

int EditColumn(TGrid grid)
{
    // Single has 5 columns, so Edit is column 4; Multi and HitMarkers have 4, so Edit is column 3.
    return int(TabOf(grid).Columns.size()) - 1;
}

// Column 0 is the Enabled switch in the single grid but the weapon icon in the others; PaintCell
// tells the two apart by grid.
constexpr int EnabledColumn = 0;
constexpr int IconColumn = 0;

bool IsMmod(const TAppSettings& settings)
{
    // The game selected in the installation settings decides the weapon row count and whether the
    // hit-marker tab is usable.
    return settings.Installation.Game == Games::Hl2Mmod;
}

int RecordCount(TAppSettings& settings, TGrid grid)
{
    // Single gives one row per layer; Multi gives 16 rows under IsMmod and 13 otherwise;
    // HitMarkers, and any other value, fall out of the switch to HitMarkerCount.
    switch (grid) {
    case TGrid::Single: return SingleCrosshairLayerCount;
    case TGrid::Multi: return IsMmod(settings) ? CrosshairWeaponCount : WeaponRowsOutsideMmod;
    case TGrid::HitMarkers: break;
    }
    return HitMarkerCount;
}

bool RowInGrid(TAppSettings& settings, TGrid grid, int row)
{
    // Also rejects -1, the row of an invalid current index when no row is selected.
    return row >= 0 && row < RecordCount(settings, grid);
}

// Only the grid whose feature is in use offers its Edit buttons.
bool EditAllowed(TAppSettings& settings, TGrid grid)
{
    // One flag picks between the single and multi grids, so exactly one of the two is editable;
    // the hit-marker grid has its own flag.
    const TCrosshairSettings& crosshair = settings.Crosshair;
    switch (grid) {
    case TGrid::Single: return !crosshair.DifferentCrosshairs;
    case TGrid::Multi: return crosshair.DifferentCrosshairs;
    case TGrid::HitMarkers: break;
    }
    return crosshair.MMOD_HitMarkersEnabled;
}

TRgbaColor IconColor(bool inUse)
{
    // In-use icons take the highlight color; unused ones take the light grey.
    return inUse ? HighlightColor : UnusedIconColor;
}

// The grids hold no data: the page paints every cell from the settings.
class TCrosshairGridModel final : public QAbstractTableModel {
public:
    // Tab refers into the static GridTabs array, which outlives every model.
    TCrosshairGridModel(TGrid grid, QObject* parent) : QAbstractTableModel(parent), Grid(grid), Tab(TabOf(grid)) {}

    // A full reset makes the view query every row and column again.
    void SetRecordCount(int count)
    {
        beginResetModel();
        Count = count;
        endResetModel();
    }

    // A flat table: child indexes have no rows.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Count; }
    int columnCount(const QModelIndex& parent) const override
    {
        // The column count comes from the tab's column table, so the model matches the widths set
        // in ScaleForCurrentDPI.
        return parent.isValid() ? 0 : int(Tab.Columns.size());
    }
    // Only the names of the weapons of the icons, for their tool tips and
    // screen readers: the page paints every cell.
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Only tool tips and accessible text on the icon column of the weapon and hit-marker
        // grids; the single grid gets none, and every other role returns empty because the
        // delegate paints the cells.
        if ((role != Qt::ToolTipRole && role != Qt::AccessibleTextRole) || Grid == TGrid::Single ||
            index.column() != IconColumn)
            return {};
        const auto row = std::size_t(index.row());
        if (Grid == TGrid::Multi)
            return row < WeaponGlyphLetters.size() ? WeaponsOfIcons(WeaponGlyphLetters.substr(row, 1)) : QVariant();
        // A hit-marker row names every weapon in its glyph group.
        return row < HitMarkerRows.size() ? WeaponsOfIcons(HitMarkerRows[row].Glyphs) : QVariant();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Only horizontal headers within the tab's columns have data.
        if (orientation != Qt::Horizontal || section < 0 || section >= int(Tab.Columns.size()))
            return {};
        if (role == Qt::DisplayRole)
            return QString::fromUtf16(Tab.Columns[std::size_t(section)].Caption);
        // Compares addresses to spot the single grid: Tab is a reference to the same static array
        // element that TabOf returns.
        if (role == Qt::ToolTipRole && &Tab == &TabOf(TGrid::Single) && section == EnabledColumn)
            return QStringLiteral("Use selected crosshair in the composition");
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }

private:
    TGrid Grid;
    const TGridTab& Tab;
    int Count = 0;
};

// Hands all drawing to the page's PaintCell for its grid.
class TCrosshairGridDelegate final : public QStyledItemDelegate {
public:
    TCrosshairGridDelegate(const TF_Crosshair& page, TGrid grid, QObject* parent)
        : QStyledItemDelegate(parent), Page(page), Grid(grid)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Saving, clipping and restoring keep PaintCell's brush and pen changes from leaking out
        // and keep its drawing inside this cell.
        painter->save();
        painter->setClipRect(option.rect);
        const bool painted = Page.PaintCell(Grid, index.column(), index.row(), *painter, option.rect, option.palette);
        painter->restore();
        // PaintCell returns false for rows outside the grid's record count; those cells get the
        // default item painting.
        if (!painted)
            QStyledItemDelegate::paint(painter, option, index);
    }

private:
    const TF_Crosshair& Page;
    TGrid Grid;
};

TCrosshairGridModel* ModelOf(const QTableView* view)
{
    // Unchecked cast: valid only for views built by BuildGrid, which always sets a
    // TCrosshairGridModel.
    return static_cast<TCrosshairGridModel*>(view->model());
}

Dialogs::TFileDialogOptions CrosshairFileOptions(const QString& fileName)
{
    // An empty file name starts the dialog in the desktop folder; otherwise the dialog starts at
    // that name inside it. Both use the .ini filter.
    const QString folder = fileName.isEmpty() ? Dialogs::DesktopFolder() : QDir(Dialogs::DesktopFolder()).filePath(fileName);
    return {folder, QStringLiteral("KVX Crosshairs Config (*.ini)"), QStringLiteral("ini")};
}

} // namespace

TF_Crosshair::TF_Crosshair(QWidget* owner, TAppData& data) : QWidget(owner), Data(data)
{
    // Object names set here and on each child name the widgets, menus and actions that can be
    // found by name.
    setObjectName("F_Crosshair");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Pnl_Main = new QWidget(this);
    Pnl_Main->setObjectName("Pnl_Main");
    layout->addWidget(Pnl_Main);
    // BuildMenus must run before BuildTabs, because BuildGrid hands Menu(grid), i.e. the PM_*
    // pointers, to each view's SetRowMenu.
    BuildMenus();
    BuildTabs();
    BuildPreviewBgBar();
    // Runs after the bar is built; the slider's range comes from the size of the fixed Backgrounds
    // array, not from the loaded images.
    LoadPreviewBackgrounds();

    // Set once here: outside IsMmod the hit-marker panel is disabled and its band and grid are
    // hidden, leaving only the "Used only for the MMOD" note.
    const bool mmod = IsMmod(Data.Settings);
    Pnl_HitMarkers->setEnabled(mmod);
    Pnl_HitMarkers_Top->setVisible(mmod);
    Pnl_HitMarkers_Client->setVisible(mmod);
    Lbl_HitMarkers_NotUsed->setVisible(!mmod);
}

TF_Crosshair::~TF_Crosshair() = default;

// --- building ------------------------------------------------------------------------------

void TF_Crosshair::BuildTabs()
{
    // Each GridTabs entry becomes a tab of the PC_Settings tab widget, in TGrid order.
    auto* layout = new QVBoxLayout(Pnl_Main);
    layout->setContentsMargins(0, 0, 0, 0);
    PC_Settings = new QTabWidget(Pnl_Main);
    PC_Settings->setObjectName("PC_Settings");
    layout->addWidget(PC_Settings);
    // Pointers to the tab members, so index i both picks the member to fill and equals TGrid(i).
    QWidget** tabs[] = {&Tab_SingleCrosshair, &Tab_MultiCrosshair, &Tab_MmodHitMarkers};
    for (std::size_t i = 0; i < GridTabs().size(); ++i) {
        const TGridTab& row = GridTabs()[i];
        QWidget* tab = *tabs[i] = new QWidget(PC_Settings);
        tab->setObjectName(QLatin1String(row.TabName));
        BuildGridTab(TGrid(i), tab);
        PC_Settings->addTab(tab, QString::fromUtf16(row.TabCaption));
    }
    // Added after the three grid tabs, so the Ammo Icons tab is the fourth.
    BuildAmmoIconsTab();
    // Connected only after every tab exists: adding the first tab already changes the current
    // index, and PC_SettingsChange uses the preview-bar widgets, which BuildPreviewBgBar creates
    // later.
    connect(PC_Settings, &QTabWidget::currentChanged, this, &TF_Crosshair::PC_SettingsChange);
}

void TF_Crosshair::BuildGridTab(TGrid grid, QWidget* tab)
{
    auto* tabLayout = new QVBoxLayout(tab);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    QWidget* container = tab;
    // The hit-marker tab gets an extra panel holding the note, the band and the grid, so the
    // constructor can disable it as a whole and hide its parts.
    if (grid == TGrid::HitMarkers) {
        // The hit markers exist only in the MMOD games; elsewhere the tab shows only its note.
        Pnl_HitMarkers = new QWidget(tab);
        Pnl_HitMarkers->setObjectName("Pnl_HitMarkers");
        tabLayout->addWidget(Pnl_HitMarkers);
        tabLayout = new QVBoxLayout(Pnl_HitMarkers);
        tabLayout->setContentsMargins(0, 0, 0, 0);
        Lbl_HitMarkers_NotUsed =
            MakeNamedLabel(Pnl_HitMarkers, "Lbl_HitMarkers_NotUsed", QStringLiteral("Used only for the MMOD"));
        Lbl_HitMarkers_NotUsed->setAlignment(Qt::AlignCenter);
        tabLayout->addWidget(Lbl_HitMarkers_NotUsed);
        container = Pnl_HitMarkers;
    }
    // Band and grid are parented to the container but added to tabLayout, which for hit markers is
    // the panel's layout, below the note.
    QWidget* top = BuildTopBand(grid, container);
    auto* client = new QWidget(container);
    BuildGrid(grid, client);
    tabLayout->addWidget(top);
    tabLayout->addWidget(client, 1);
    // These names and pointers exist only for the hit-marker tab; the constructor shows or hides
    // these two parts.
    if (grid == TGrid::HitMarkers) {
        top->setObjectName("Pnl_HitMarkers_Top");
        client->setObjectName("Pnl_HitMarkers_Client");
        Pnl_HitMarkers_Top = top;
        Pnl_HitMarkers_Client = client;
    }
}

QWidget* TF_Crosshair::BuildTopBand(TGrid grid, QWidget* parent)
{
    const TGridTab& tab = TabOf(grid);
    auto* band = new QWidget(parent);
    // Fixed height, so the grid below takes all the remaining space of the tab.
    band->setFixedHeight(106);
    auto* layout = new QHBoxLayout(band);
    QLabel* use = MakeNamedLabel(band, tab.UseLabelName, QString::fromUtf16(tab.UseCaption));
    // Starts from UseAtDesign until RefreshCrosshairPage sets it from the settings.
    ToggleSwitch* toggle = MakeNamedSwitch(band, tab.UseSwitchName, tab.UseAtDesign);
    layout->addWidget(use);
    layout->addWidget(toggle);
    layout->addSpacing(40);
    auto* notes = new QVBoxLayout();
    for (const auto& [name, text] : tab.Notes)
        notes->addWidget(MakeNamedLabel(band, name, text ? QString::fromUtf16(text) : RenderNote.toString(), true));
    layout->addLayout(notes, 1);

    // Stores the band's label and switch in this grid's members and wires the switch to its own
    // handler.
    switch (grid) {
    case TGrid::Single:
        Lbl_SingleCrosshair_Use = use;
        TS_SingleCrosshair_Use = toggle;
        connect(toggle, &ToggleSwitch::toggled, this, &TF_Crosshair::TS_SingleCrosshair_UsePropertiesChange);
        break;
    case TGrid::Multi:
        Lbl_MultiCrosshair_Use = use;
        TS_MultiCrosshair_Use = toggle;
        connect(toggle, &ToggleSwitch::toggled, this, &TF_Crosshair::TS_MultiCrosshair_UsePropertiesChange);
        break;
    case TGrid::HitMarkers:
        Lbl_HitMarkers_Enabled = use;
        TS_HitMarkers_Enabled = toggle;
        connect(toggle, &ToggleSwitch::toggled, this, &TF_Crosshair::TS_HitMarkers_EnabledPropertiesChange);
        break;
    }
    return band;
}

void TF_Crosshair::BuildGrid(TGrid grid, QWidget* parent)
{
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    // The grid is a TPaintedGridView, which hosts the cell controls and the row menu.
    auto* view = new TPaintedGridView(parent);
    view->setObjectName(QLatin1String(TabOf(grid).ViewName));
    // Model and delegate are parented to the view and are deleted with it.
    view->SetModelAndDelegate(new TCrosshairGridModel(grid, view), new TCrosshairGridDelegate(*this, grid, view));
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The fixed headers and no horizontal scroll bar keep the widths from ScaleForCurrentDPI
    // exactly as set.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setSortingEnabled(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setSectionsMovable(false);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Attaches this grid's popup menu built in BuildMenus.
    view->SetRowMenu(Menu(grid), true);
    // Return or a double click on a row opens it, as its Edit button does.
    connect(view, &TPaintedGridView::RowChosen, this, [this, grid] { EditFocusedRow(grid); });
    // Wheel events on the viewport go to eventFilter, which moves the current row instead of
    // scrolling.
    view->viewport()->installEventFilter(this);
    layout->addWidget(view);
    // Stores the view so Grid(grid) can find it later.
    switch (grid) {
    case TGrid::Single: GTV_SingleCrosshair = view; break;
    case TGrid::Multi: GTV_MultiCrosshair = view; break;
    case TGrid::HitMarkers: GTV_HitMarkers = view; break;
    }
}

void TF_Crosshair::BuildAmmoIconsTab()
{
    Tab_AmmoIcons = new QWidget(PC_Settings);
    Tab_AmmoIcons->setObjectName("Tab_AmmoIcons");
    auto* layout = new QHBoxLayout(Tab_AmmoIcons);
    // The texts and the picture fill the width the page was made for, to the pixel.
    layout->setContentsMargins(8, 9, 8, 9);
    auto* texts = new QWidget(Tab_AmmoIcons);
    texts->setFixedWidth(564);
    auto* column = new QVBoxLayout(texts);
    // Every explanatory text is a word-wrapped label stacked in the fixed-width column.
    const auto addText = [&](const char* name, const char16_t* text) {
        QLabel* label = MakeNamedLabel(texts, name, QString::fromUtf16(text));
        label->setWordWrap(true);
        column->addWidget(label);
    };
    const auto addBevel = [&] {
        auto* bevel = new QFrame(texts);
        bevel->setFrameShape(QFrame::HLine);
        bevel->setFrameShadow(QFrame::Sunken);
        column->addWidget(bevel);
    };
    addText("Lbl_AmmoIcons_Info1_1",
            u"This program was originally developed for the old HL2DM, which didn't have Ammo Icons. Ammo Icons are "
            u"drawn through the mechanism of multiple crosshairs. This means that you will have to choose only one "
            u"feature: Ammo Icons or Different crosshairs for each weapon.");
    addText("Lbl_AmmoIcons_Info1_2",
            u"HL2 singleplayer games have their own mechanism for drawing Ammo Icons. However, it isn't flexible - "
            u"Icons are linked to the text \"AMMO\" and \"ALT\", their coordinates are calculated in the engine, not "
            u"in the HUD configuration files. Due to the fact that all my VEZe are focused on old HL2DM, I don't use "
            u"this mechanism.");
    addText("Lbl_AmmoIcons_Info1_3", u"All my VEZe support Ammo Icons On (1) and Off (2).");
    addBevel();
    addText("Lbl_AmmoIcons_Info2",
            u"On screen resolutions close to 4K the font of the Ammo Icons may not be displayed correctly (3). If you "
            u"encounter this or if you just want to disable the Ammo Icons, use this switch:");
    auto* disabler = new QHBoxLayout();
    Lbl_AmmoIconsDisabler =
        MakeNamedLabel(texts, "Lbl_AmmoIconsDisabler", QStringLiteral("Disable Ammo Icons for all cases:"));
    // Starts off; RefreshCrosshairPage sets it from AmmoIconsDisabledOrHiRes without firing its
    // handler.
    TS_AmmoIconsDisabler = MakeNamedSwitch(texts, "TS_AmmoIconsDisabler", false);
    disabler->addWidget(Lbl_AmmoIconsDisabler);
    disabler->addWidget(TS_AmmoIconsDisabler);
    disabler->addStretch(1);
    column->addLayout(disabler);
    addBevel();
    addText("Lbl_AmmoIcons_Info3",
            u"Some HUD widgets have the same color with crosshairs in multi-crosshairs mode (EP2 flashlight, picked up "
            u"weapons and items). This is hardcoded in the engine. If you use the multi-crosshairs mode, then you "
            u"should control this color through the color of the crosshairs (4).");
    column->addStretch(1);
    layout->addWidget(texts);
    // A paint box whose drawing is Btn_AmmoIconsInfoCustomDraw; its numbered rows match the (1) to
    // (4) in the texts.
    Btn_AmmoIconsInfo = new TCrosshairPaintBox(
        "Btn_AmmoIconsInfo",
        [this](QPainter& painter, const QRect& bounds) { Btn_AmmoIconsInfoCustomDraw(painter, bounds); },
        Tab_AmmoIcons);
    Btn_AmmoIconsInfo->setFixedSize(678, 398);
    // Kept at the top of the tab rather than centred vertically.
    layout->addWidget(Btn_AmmoIconsInfo, 0, Qt::AlignTop);
    layout->addStretch(1);
    PC_Settings->addTab(Tab_AmmoIcons, QStringLiteral("Ammo Icons simulation "));
    // Wired after the switch is fully built, so its handler only sees user toggles.
    connect(TS_AmmoIconsDisabler, &ToggleSwitch::toggled, this, &TF_Crosshair::TS_AmmoIconsDisablerPropertiesChange);
}

void TF_Crosshair::BuildPreviewBgBar()
{
    // The slider runs over every background slot, index 0 to Backgrounds.size() - 1.
    const TPreviewBackgroundBar bar = AddPreviewBackgroundBar(PC_Settings, int(Backgrounds.size()) - 1);
    Pnl_PreviewBg = bar.Panel;
    Lbl_PreviewBg = bar.Label;
    TB_PreviewBg = bar.Slider;
    // Each move stores the slot and repaints the shown grid in TB_PreviewBgPropertiesChange.
    connect(TB_PreviewBg, &QSlider::valueChanged, this, &TF_Crosshair::TB_PreviewBgPropertiesChange);
}

void TF_Crosshair::BuildMenus()
{
    using TLoader = void (*)(TCrosshairSettings&);
    // A preset overwrites the settings in place. The single grid is refilled so its Enabled
    // switches are recreated from SingleEnabled; the other grids only need a repaint, since their
    // cells read the settings.
    const auto addPreset = [this](QMenu* menu, const char* name, const char* caption, TLoader load, TGrid grid) {
        QAction* action = menu->addAction(QString::fromUtf8(caption));
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, [this, load, grid] {
            load(Data.Settings.Crosshair);
            // The single grid's switches show the layers the preset turned on.
            if (grid == TGrid::Single)
                FillGrid(grid);
            else
                InvalidateGridRows(grid);
        });
        return action;
    };
    // The same export and import handlers serve all three menus; each covers the whole crosshair
    // and hit-marker configuration.
    const auto addFileItems = [this](QMenu* menu, const char* exportName, QAction*& exportItem,
                                     const char* importName, QAction*& importItem) {
        exportItem = menu->addAction(WithAccessKey(ExportCaption.toString(), u'S'));
        exportItem->setObjectName(QLatin1String(exportName));
        connect(exportItem, &QAction::triggered, this, &TF_Crosshair::PBtn_ExportClick);
        importItem = menu->addAction(WithAccessKey(ImportCaption.toString(), u'L'));
        importItem->setObjectName(QLatin1String(importName));
        connect(importItem, &QAction::triggered, this, &TF_Crosshair::PBtn_ImportClick);
    };
    // Menus are parented to the page, so they live as long as it does.
    const auto makeMenu = [this](const char* name) {
        auto* menu = new QMenu(this);
        menu->setObjectName(QLatin1String(name));
        return menu;
    };

    // The row's own controls, for the keyboard: its Edit button and, for a
    // layer, its Enabled switch.
    const auto addRowItems = [this](QMenu* menu, TGrid grid, QAction*& editItem) {
        // The action's object name is the menu's name plus "_Edit", such as
        // "PM_SingleCrosshair_Edit".
        editItem = menu->addAction(ShellIcon(EditIconPath), QStringLiteral("&Edit"));
        editItem->setObjectName(QLatin1String(menu->objectName().toLatin1() + "_Edit"));
        connect(editItem, &QAction::triggered, this, [this, grid] { EditFocusedRow(grid); });
        // Checked each time the menu opens: Edit is enabled only when the grid is in use and its
        // current row lies inside the grid.
        connect(menu, &QMenu::aboutToShow, this, [this, grid, editItem] {
            editItem->setEnabled(EditAllowed(Data.Settings, grid) &&
                                 RowInGrid(Data.Settings, grid, Grid(grid)->currentIndex().row()));
        });
        menu->addSeparator();
    };

    PM_SingleCrosshair = makeMenu("PM_SingleCrosshair");
    addRowItems(PM_SingleCrosshair, TGrid::Single, PBtn_SingleCrosshair_Edit);
    // A checkable mirror of the current layer's Enabled switch.
    PBtn_SingleCrosshair_Enabled = PM_SingleCrosshair->addAction(QStringLiteral("E&nabled in the composition"));
    PBtn_SingleCrosshair_Enabled->setObjectName("PM_SingleCrosshair_Enabled");
    PBtn_SingleCrosshair_Enabled->setCheckable(true);
    // Clicking the real switch runs its own toggled handler, so the menu and the switch change the
    // setting by one path.
    connect(PBtn_SingleCrosshair_Enabled, &QAction::triggered, this, [this] {
        if (ToggleSwitch* toggle = EnabledSwitch(GTV_SingleCrosshair->currentIndex().row()))
            toggle->click();
    });
    // Synced on opening: disabled when the current row has no switch, checked when its switch is
    // on.
    connect(PM_SingleCrosshair, &QMenu::aboutToShow, this, [this] {
        const ToggleSwitch* toggle = EnabledSwitch(GTV_SingleCrosshair->currentIndex().row());
        PBtn_SingleCrosshair_Enabled->setEnabled(toggle != nullptr);
        PBtn_SingleCrosshair_Enabled->setChecked(toggle && toggle->isChecked());
    });
    PM_SingleCrosshair->addSeparator();
    PBtn_SingleCrosshairs_LoadClassicPreset =
        addPreset(PM_SingleCrosshair, "PBtn_SingleCrosshairs_LoadClassicPreset",
                  "Single Crosshair: Load &Classic preset", &LoadClassicSingleCrosshairPreset, TGrid::Single);
    PBtn_SingleCrosshairs_LoadLegendaryPreset =
        addPreset(PM_SingleCrosshair, "PBtn_SingleCrosshairs_LoadLegendaryPreset",
                  "Single Crosshair: Load Le&gendary preset", &LoadLegendarySingleCrosshairPreset, TGrid::Single);
    PBtn_SingleCrosshairs_LoadShotgunMassacrePreset = addPreset(
        PM_SingleCrosshair, "PBtn_SingleCrosshairs_LoadShotgunMassacrePreset",
        "Single Crosshair: Load Shotgun &Massacre preset", &LoadShotgunMassacreSingleCrosshairPreset, TGrid::Single);
    addFileItems(PM_SingleCrosshair, "PBtn_SingleCrosshairs_Export", PBtn_SingleCrosshairs_Export,
                 "PBtn_SingleCrosshairs_Import", PBtn_SingleCrosshairs_Import);

    PM_MultiCrosshair = makeMenu("PM_MultiCrosshair");
    addRowItems(PM_MultiCrosshair, TGrid::Multi, PBtn_MultiCrosshair_Edit);
    PBtn_MultiCrosshairs_LoadKvxPreset =
        addPreset(PM_MultiCrosshair, "PBtn_MultiCrosshairs_LoadKvxPreset", "Multi-Crosshairs: Load &KVX preset",
                  &LoadKvxMultiCrosshairsPreset, TGrid::Multi);
    PBtn_MultiCrosshairs_LoadMmodPreset =
        addPreset(PM_MultiCrosshair, "PBtn_MultiCrosshairs_LoadMmodPreset", "Multi-Crosshairs: Load &MMOD preset",
                  &LoadMmodMultiCrosshairsPreset, TGrid::Multi);
    addFileItems(PM_MultiCrosshair, "PBtn_MultiCrosshairs_Export", PBtn_MultiCrosshairs_Export,
                 "PBtn_MultiCrosshairs_Import", PBtn_MultiCrosshairs_Import);

    PM_HitMarkers = makeMenu("PM_HitMarkers");
    addRowItems(PM_HitMarkers, TGrid::HitMarkers, PBtn_HitMarkers_Edit);
    PBtn_HitMarkers_LoadKvxPreset = addPreset(PM_HitMarkers, "PBtn_HitMarkers_LoadKvxPreset",
                                              "Hit-Markers: Load &KVX preset", &LoadKvxHitMarkersPreset,
                                              TGrid::HitMarkers);
    PBtn_HitMarkers_LoadMmodPreset = addPreset(PM_HitMarkers, "PBtn_HitMarkers_LoadMmodPreset",
                                               "Hit-Markers: Load &MMOD Preset", &LoadMmodHitMarkersPreset,
                                               TGrid::HitMarkers);
    addFileItems(PM_HitMarkers, "PBtn_HitMarkers_Export", PBtn_HitMarkers_Export, "PBtn_HitMarkers_Import",
                 PBtn_HitMarkers_Import);
}

void TF_Crosshair::LoadPreviewBackgrounds()
{
    // LoadImage may be unset; then every background slot stays as it was.
    const auto& load = ShellServices().LoadImage;
    if (!load)
        return;
    for (std::size_t slot = 1; slot < Backgrounds.size(); ++slot)
        Backgrounds[slot] = load(Data, std::uint16_t(FirstPreviewBackgroundImage + slot - 1));
}

// --- grids ---------------------------------------------------------------------------------

QTableView* TF_Crosshair::Grid(TGrid grid) const
{
    switch (grid) {
    case TGrid::Single: return GTV_SingleCrosshair;
    case TGrid::Multi: return GTV_MultiCrosshair;
    case TGrid::HitMarkers: break;
    }
    return GTV_HitMarkers;
}

QMenu* TF_Crosshair::Menu(TGrid grid) const
{
    switch (grid) {
    case TGrid::Single: return PM_SingleCrosshair;
    case TGrid::Multi: return PM_MultiCrosshair;
    case TGrid::HitMarkers: break;
    }
    return PM_HitMarkers;
}

// Returns nullptr for -1 or a row without a button, such as before FillGrid has run.
QToolButton* TF_Crosshair::EditButton(TGrid grid, int row) const
{
    const std::vector<QToolButton*>& buttons = EditButtons[std::size_t(grid)];
    return row >= 0 && row < int(buttons.size()) ? buttons[std::size_t(row)] : nullptr;
}

// Returns nullptr for rows outside the fixed EnabledSwitches array; callers use this as the "no
// layer" case.
ToggleSwitch* TF_Crosshair::EnabledSwitch(int layer) const
{
    return layer >= 0 && layer < int(EnabledSwitches.size()) ? EnabledSwitches[std::size_t(layer)] : nullptr;
}

// The force flag is unused. The layout is activated first, then every grid's row height and column
// widths are set from the tables.
void TF_Crosshair::ScaleForCurrentDPI(bool)
{
    if (layout())
        layout()->activate();
    for (TGrid grid : {TGrid::Single, TGrid::Multi, TGrid::HitMarkers}) {
        QTableView* view = Grid(grid);
        view->verticalHeader()->setMinimumSectionSize(GridRowHeight);
        view->verticalHeader()->setDefaultSectionSize(GridRowHeight);
        const std::vector<TColumn>& columns = TabOf(grid).Columns;
        for (std::size_t column = 0; column < columns.size(); ++column)
            view->setColumnWidth(int(column), columns[column].Width);
    }
}

// Rebuilds a grid from the settings: new row count, new Edit buttons and, for the single grid, new
// Enabled switches.
void TF_Crosshair::FillGrid(TGrid grid)
{
    QTableView* view = Grid(grid);
    TCrosshairGridModel* model = ModelOf(view);
    // The count drops to zero before the real count, giving two model resets even when the row
    // count is unchanged.
    model->SetRecordCount(0);
    model->SetRecordCount(RecordCount(Data.Settings, grid));
    // The button list is rebuilt from scratch, one button per row.
    std::vector<QToolButton*>& buttons = EditButtons[std::size_t(grid)];
    buttons.clear();
    for (int row = 0; row < RecordCount(Data.Settings, grid); ++row) {
        auto* button = new QToolButton(view);
        button->setObjectName(QStringLiteral("Btn_Edit_%1").arg(row));
        button->setIcon(ShellIcon(EditIconPath));
        button->setIconSize(QSize(EditGlyphSize, EditGlyphSize) * 2 / 3);
        button->setFixedSize(EditGlyphSize, EditGlyphSize);
        // Enabled from the current settings; later changes of use go through
        // SetEditButtonsEnabled.
        button->setEnabled(EditAllowed(Data.Settings, grid));
        // Captures the row by value, so each button opens its own row's element.
        connect(button, &QToolButton::clicked, this, [this, grid, row] {
            switch (grid) {
            case TGrid::Single: GTV_SingleCrosshair_Col_EditPropertiesButtonClick(row); break;
            case TGrid::Multi: GTV_MultiCrosshair_Col_EditPropertiesButtonClick(row); break;
            case TGrid::HitMarkers: GTV_HitMarkers_Col_EditPropertiesButtonClick(row); break;
            }
        });
        SetPaintedGridCellControl(view, row, EditColumn(grid), button);
        buttons.push_back(button);
    }
    // Only the single grid has Enabled switches: one per layer, created with the layer's
    // SingleEnabled state.
    if (grid == TGrid::Single) {
        for (int layer = 0; layer < int(EnabledSwitches.size()); ++layer) {
            ToggleSwitch* toggle =
                MakeNamedSwitch(view, "TS_Enabled", Data.Settings.Crosshair.SingleEnabled[std::size_t(layer)]);
            toggle->setObjectName(QStringLiteral("TS_Enabled_%1").arg(layer));
            connect(toggle, &ToggleSwitch::toggled, this,
                    [this, layer] { GTV_SingleCrosshair_Col_EnabledPropertiesChange(layer); });
            SetPaintedGridCellControl(view, layer, EnabledColumn, toggle);
            EnabledSwitches[std::size_t(layer)] = toggle;
        }
    }
    // Selects column 1 of row 0; GridMouseWheel keeps the current cell in that column.
    if (model->rowCount({}) > 0)
        view->setCurrentIndex(model->index(0, 1));
}

void TF_Crosshair::InvalidateGridRows(TGrid grid)
{
    // A repaint is enough to show new values, because every cell is painted from the settings.
    if (QTableView* view = Grid(grid))
        view->viewport()->update();
}

// Applies to every Edit button the grid currently holds.
void TF_Crosshair::SetEditButtonsEnabled(TGrid grid, bool enabled)
{
    for (QToolButton* button : EditButtons[std::size_t(grid)])
        button->setEnabled(enabled);
}

// Columns by grid: Single is Enabled, composition, layer preview, summary, Edit; Multi is icon,
// preview, summary, Edit; HitMarkers is icon, crosshair with hit marker, summary, Edit. Returns
// false only for rows outside the grid.
bool TF_Crosshair::PaintCell(TGrid grid, int column, int row, QPainter& painter, const QRect& bounds,
                             const QPalette& palette) const
{
    if (!RowInGrid(Data.Settings, grid, row))
        return false;
    TPreviewCell cell;
    cell.ClientBounds = bounds;
    cell.EditBounds = bounds;
    cell.RecordIndex = row;
    cell.Palette = palette;
    painter.setBrush(cell.RowColor());
    const TCrosshairSettings& crosshair = Data.Settings.Crosshair;
    // The background follows the slot chosen with the preview slider.
    const QPixmap* background = CrosshairPreviewBackground(&Backgrounds, Data.PreviewOptions.CrosshairPreviewBg);
    const auto r = std::size_t(row);
    const bool edit = column == EditColumn(grid);
    // The composition column draws all layers together on every row.
    if (grid == TGrid::Single && column == 1) {
        DrawSingleCrosshairPreview(painter, bounds, Zoom, crosshair, background);
    } else if (edit || (grid == TGrid::Single && column == EnabledColumn)) {
        // Edit and Enabled cells only get the row color; their controls sit on top.
        painter.fillRect(bounds, cell.RowColor()); // under the cell's own control
    } else if (grid != TGrid::Single && column == IconColumn) {
        if (grid == TGrid::Multi) {
            DrawWeaponIconCell(painter, cell, Zoom, WeaponGlyphLetters[r], IconColor(crosshair.DifferentCrosshairs));
            DrawWeaponNames(painter, bounds, WeaponGlyphLetters.substr(r, 1), palette.color(QPalette::Text));
        } else {
            const std::u16string_view glyphs = HitMarkerRows[r].Glyphs;
            const TRgbaColor color = IconColor(crosshair.MMOD_HitMarkersEnabled);
            if (glyphs.size() == 1)
                DrawWeaponIconCell(painter, cell, Zoom, glyphs[0], color);
            else
                DrawWeaponIconGroupCell(painter, cell, Zoom, glyphs[0], glyphs[1], glyphs[2], color);
            DrawWeaponNames(painter, bounds, glyphs, palette.color(QPalette::Text));
        }
    } else {
        // Row r picks the layer, the weapon's crosshair or the hit marker, depending on the grid.
        const TCrosshairElement& element = grid == TGrid::Single  ? crosshair.Single[r]
                                           : grid == TGrid::Multi ? crosshair.MultiCrosshairs[r]
                                                                  : crosshair.HitMarkers[r];
        // Summary is the column just before Edit, such as column 3 in the single grid and column 2
        // in the others.
        const bool summary = column == EditColumn(grid) - 1;
        if (summary)
            DrawCrosshairPropertyCell(painter, cell, element, grid == TGrid::Single);
        else if (grid == TGrid::HitMarkers)
            DrawWeaponCrosshairPreview(painter, bounds, Zoom, crosshair,
                                       crosshair.MultiCrosshairs[HitMarkerRows[r].Weapon], element, background);
        else
            DrawCrosshairElementPreview(painter, bounds, Zoom, element, background);
    }
    return true;
}

// --- showing -------------------------------------------------------------------------------

void TF_Crosshair::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only programmatic shows run FormShow; spontaneous shows from the window system, such as
    // restoring a minimized window, do not refill the page.
    if (!event->spontaneous())
        FormShow();
}

void TF_Crosshair::FormShow()
{
    // Order: layout sizes, then grids and switches from the settings, then the tab for the mode in
    // use, then the preview bar for that tab, then focus.
    ScaleForCurrentDPI(false);
    RefreshCrosshairPage();
    if (Data.Settings.Crosshair.DifferentCrosshairs)
        PC_Settings->setCurrentWidget(Tab_MultiCrosshair);
    // Called directly because setCurrentWidget emits currentChanged only when the tab actually
    // changes.
    PC_SettingsChange();
    FocusShownGrid();
}

void TF_Crosshair::FocusShownGrid()
{
    // Focuses only the grid inside the current tab; the Ammo Icons tab has none.
    for (TGrid grid : {TGrid::Single, TGrid::Multi, TGrid::HitMarkers})
        if (Grid(grid)->isVisibleTo(PC_Settings->currentWidget()))
            Grid(grid)->setFocus(Qt::OtherFocusReason);
}

void TF_Crosshair::EditFocusedRow(TGrid grid)
{
    // A disabled button is ignored, so Return, a double click or the menu cannot edit a grid that
    // is not in use.
    if (QToolButton* button = EditButton(grid, Grid(grid)->currentIndex().row()); button && button->isEnabled())
        button->click();
}

// Every grid is refilled, then the slider and switches are set silently so their handlers do not
// write back.
void TF_Crosshair::RefreshCrosshairPage()
{
    for (TGrid grid : {TGrid::Single, TGrid::Multi, TGrid::HitMarkers}) {
        FillGrid(grid);
        InvalidateGridRows(grid);
    }
    const TCrosshairSettings& crosshair = Data.Settings.Crosshair;
    SetSilently(TB_PreviewBg, isEnabled(), [this](QSlider& s) {
        // The stored slot is clamped into the slider's range before it is shown.
        s.setValue(std::clamp<int>(Data.PreviewOptions.CrosshairPreviewBg, s.minimum(), s.maximum()));
    });
    ShowUseSwitches();
    SetSilently(TS_HitMarkers_Enabled, true, [&](ToggleSwitch& t) { t.setChecked(crosshair.MMOD_HitMarkersEnabled); });
    SetSilently(TS_AmmoIconsDisabler, true,
                [&](ToggleSwitch& t) { t.setChecked(crosshair.AmmoIconsDisabledOrHiRes); });
}

// The two use switches always show opposite states, and only the grid in use offers its Edit buttons.
void TF_Crosshair::ShowUseSwitches()
{
    // One flag drives both switches, and EditAllowed gives the same split for the Edit buttons.
    const bool different = Data.Settings.Crosshair.DifferentCrosshairs;
    SetSilently(TS_SingleCrosshair_Use, true, [&](ToggleSwitch& t) { t.setChecked(!different); });
    SetSilently(TS_MultiCrosshair_Use, true, [&](ToggleSwitch& t) { t.setChecked(different); });
    SetEditButtonsEnabled(TGrid::Single, EditAllowed(Data.Settings, TGrid::Single));
    SetEditButtonsEnabled(TGrid::Multi, EditAllowed(Data.Settings, TGrid::Multi));
}

// --- handlers ------------------------------------------------------------------------------

void TF_Crosshair::PC_SettingsChange()
{
    // The Ammo Icons tab has no previews, so the background bar is disabled and hidden there.
    const bool previews = PC_Settings->currentWidget() != Tab_AmmoIcons;
    Lbl_PreviewBg->setEnabled(previews);
    TB_PreviewBg->setEnabled(previews);
    Pnl_PreviewBg->setVisible(previews);
}

void TF_Crosshair::TB_PreviewBgPropertiesChange()
{
    // Ignores changes while the slider is disabled.
    if (!TB_PreviewBg->isEnabled())
        return;
    Data.PreviewOptions.CrosshairPreviewBg = TB_PreviewBg->value();
    QWidget* tab = PC_Settings->currentWidget();
    // Only the shown grid is repainted; the others are painted from the settings when their tab is
    // shown.
    if (tab == Tab_SingleCrosshair)
        InvalidateGridRows(TGrid::Single);
    else if (tab == Tab_MultiCrosshair)
        InvalidateGridRows(TGrid::Multi);
    else if (tab == Tab_MmodHitMarkers)
        InvalidateGridRows(TGrid::HitMarkers);
}

void TF_Crosshair::TS_SingleCrosshair_UsePropertiesChange()
{
    // Ignores toggles while the switch is disabled.
    if (!TS_SingleCrosshair_Use->isEnabled())
        return;
    // Inverted: the single switch on means one crosshair for all weapons.
    Data.Settings.Crosshair.DifferentCrosshairs = !TS_SingleCrosshair_Use->isChecked();
    // Re-syncs the multi switch silently and swaps which grid's Edit buttons are enabled.
    ShowUseSwitches();
    // Only this tab's grid is shown, so only it is repainted.
    InvalidateGridRows(TGrid::Single);
}

void TF_Crosshair::TS_MultiCrosshair_UsePropertiesChange()
{
    if (!TS_MultiCrosshair_Use->isEnabled())
        return;
    // Not inverted: the multi switch on means one crosshair per weapon.
    Data.Settings.Crosshair.DifferentCrosshairs = TS_MultiCrosshair_Use->isChecked();
    ShowUseSwitches();
    InvalidateGridRows(TGrid::Multi);
}

void TF_Crosshair::TS_HitMarkers_EnabledPropertiesChange()
{
    if (!TS_HitMarkers_Enabled->isEnabled())
        return;
    // Also decides whether the hit-marker Edit buttons are enabled, on the next line.
    Data.Settings.Crosshair.MMOD_HitMarkersEnabled = TS_HitMarkers_Enabled->isChecked();
    SetEditButtonsEnabled(TGrid::HitMarkers, EditAllowed(Data.Settings, TGrid::HitMarkers));
    InvalidateGridRows(TGrid::HitMarkers);
}

void TF_Crosshair::TS_AmmoIconsDisablerPropertiesChange()
{
    // The value is written only while the switch is enabled; nothing is repainted, since no grid
    // shows it.
    if (TS_AmmoIconsDisabler->isEnabled())
        Data.Settings.Crosshair.AmmoIconsDisabledOrHiRes = TS_AmmoIconsDisabler->isChecked();
}

void TF_Crosshair::GTV_SingleCrosshair_Col_EnabledPropertiesChange(int layer)
{
    // A layer without a switch is ignored.
    const ToggleSwitch* toggle = EnabledSwitch(layer);
    if (!toggle)
        return;
    Data.Settings.Crosshair.SingleEnabled[std::size_t(layer)] = toggle->isChecked();
    InvalidateGridRows(TGrid::Single);
}

void TF_Crosshair::GTV_SingleCrosshair_Col_EditPropertiesButtonClick(int row)
{
    OpenElementDialog(TGrid::Single, row);
}

void TF_Crosshair::GTV_MultiCrosshair_Col_EditPropertiesButtonClick(int row)
{
    OpenElementDialog(TGrid::Multi, row);
}

void TF_Crosshair::GTV_HitMarkers_Col_EditPropertiesButtonClick(int row)
{
    OpenElementDialog(TGrid::HitMarkers, row);
}

void TF_Crosshair::OpenElementDialog(TGrid grid, int row)
{
    // Rows outside the grid are ignored, including -1.
    if (!RowInGrid(Data.Settings, grid, row))
        return;
    TCrosshairSettings& crosshair = Data.Settings.Crosshair;
    const auto r = std::size_t(row);
    TCrosshairElement& element = grid == TGrid::Single  ? crosshair.Single[r]
                                 : grid == TGrid::Multi ? crosshair.MultiCrosshairs[r]
                                                        : crosshair.HitMarkers[r];
    // The dialog lives in its own block, so it is destroyed before the repaint and the focus
    // change.
    int result = QDialog::Rejected;
    {
        TF_CrosshairSettings dialog(this, &Backgrounds, Data.PreviewOptions.CrosshairPreviewBg, &element,
                                    grid == TGrid::Single, grid == TGrid::Multi);
        result = dialog.exec();
    }
    // All weapons share one colour; a cancelled dialog changes none of them.
    if (grid == TGrid::Multi && result == QDialog::Accepted)
        SetMultiCrosshairsColor(crosshair, element.Color);
    // The grid is repainted, since the dialog works on the element in place through its pointer.
    InvalidateGridRows(grid);
    // Back on the row the dialog was opened from.
    Grid(grid)->setFocus(Qt::OtherFocusReason);
}

void TF_Crosshair::PBtn_ExportClick()
{
    // Offers "KVX Crosshairs" on the desktop and appends .ini to the chosen path; the export runs
    // only when the path is not empty.
    const QString path =
        WithIniSuffix(Dialogs::GetSaveFileName(window(), ExportCaption, CrosshairFileOptions(QStringLiteral("KVX Crosshairs"))));
    // A failed export shows a warning but leaves the settings alone.
    if (!path.isEmpty() && !ExportCrosshairToFile(Data.Settings.Crosshair, ToFilePath(path)))
        Dialogs::ShowWarning(window(), Dialogs::ErrorCaption, Dialogs::ExportFailedText);
    FocusShownGrid();
}

void TF_Crosshair::PBtn_ImportClick()
{
    // Starts in the desktop folder with no file name suggested.
    const QString path = WithIniSuffix(Dialogs::GetOpenFileName(window(), ImportCaption, CrosshairFileOptions({})));
    if (!path.isEmpty()) {
        if (!ImportCrosshairFromFile(Data.Settings.Crosshair, ToFilePath(path)))
            Dialogs::ShowWarning(window(), Dialogs::ErrorCaption, Dialogs::ImportFailedText);
        // The page is refilled whether or not the import succeeded.
        RefreshCrosshairPage();
    }
    FocusShownGrid();
}

// The current cell stays in the second column, where the page puts it when it fills a grid.
bool TF_Crosshair::GridMouseWheel(TGrid grid, bool down)
{
    // Moves the current cell one row up or down and keeps it in column 1.
    return MovePaintedGridFocus(Grid(grid), down, 1);
}

bool TF_Crosshair::eventFilter(QObject* watched, QEvent* event)
{
    // Only wheel events over one of the three grid viewports are handled.
    if (event->type() == QEvent::Wheel) {
        for (TGrid grid : {TGrid::Single, TGrid::Multi, TGrid::HitMarkers}) {
            if (watched != Grid(grid)->viewport())
                continue;
            const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
            // A negative y delta means wheel down. The event is consumed only when the focus
            // moved; otherwise the default handling goes on.
            if (delta != 0 && GridMouseWheel(grid, delta < 0))
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The explanation picture: the ammo panel with its icons on and off, the
// icons broken at high resolutions, and the widgets tinted like the crosshairs.
void TF_Crosshair::Btn_AmmoIconsInfoCustomDraw(QPainter& painter, const QRect& bounds) const
{
    // Dark backdrop for the four numbered callouts.
    painter.fillRect(bounds, QColor(40, 40, 40));
    const QFont caption = MakeFontByName(u"Tahoma", 16, FontStyles::Bold);
    const QFont glyphs = MakeFontByName(WeaponIconsFontResource, 44, FontStyles::Regular);
    struct TCallout {
        const char16_t* Text;
        const char16_t* Glyph;
        QColor Color;
    };
    const TCallout callouts[] = {
        {u"AMMO  45 | 90", u"F", QColor(255, 220, 0)},
        {u"AMMO  45 | 90", u"", QColor(255, 220, 0)},
        {u"AMMO  45 | 90", u"\u25A1\u25A1", QColor(255, 220, 0)},
        {u"FLASHLIGHT", u"", QColor(180, 0, 0)},
    };
    // Four equal rows; for example, the fixed height of 398 gives 99-pixel rows, with the integer
    // remainder left at the bottom.
    const int cellHeight = bounds.height() / int(std::size(callouts));
    for (int i = 0; i < int(std::size(callouts)); ++i) {
        // Each row is inset 20 pixels on both sides: number, then caption, then glyph, placed left
        // to right.
        const QRect cell(bounds.left() + 20, bounds.top() + i * cellHeight, bounds.width() - 40, cellHeight);
        painter.setPen(HighlightQColor());
        painter.setFont(caption);
        painter.drawText(QRect(cell.left(), cell.top(), 40, cell.height()), Qt::AlignCenter,
                         QStringLiteral("(%1)").arg(i + 1));
        painter.setPen(callouts[i].Color);
        painter.drawText(QRect(cell.left() + 60, cell.top(), 300, cell.height()), Qt::AlignVCenter,
                         QString::fromUtf16(callouts[i].Text));
        painter.setFont(glyphs);
        painter.drawText(QRect(cell.left() + 380, cell.top(), 200, cell.height()), Qt::AlignVCenter,
                         QString::fromUtf16(callouts[i].Glyph));
    }
    // The frame is drawn last, over the callouts.
    PaintButtonWithFrame(painter, bounds, true);
}
