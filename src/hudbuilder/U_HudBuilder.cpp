/*
 * Builds the HUD builder widget and edits the THudSettings held in the shared application
 * settings. The constructor stacks the top bar, the preview with its colour picker, an empty tab
 * strip and the preview menu into one vertical layout. Only the current tab holds a page: MakePage
 * creates it, Page owns it, and the page reports back through four callbacks that land in the
 * OnPage handlers. Almost every change ends in RefreshHudBuilder, which reloads the page, sets
 * which controls are enabled, syncs the picker and repaints every preview. The combo box, toggle
 * and picker handlers do nothing while their control is disabled, and the code relies on this to
 * set values from the settings without writing them back.
 */
#include "hudbuilder/U_HudBuilder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QShowEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "generators/HudColorsHex.h"
#include "hudbuilder/HudPreviewPainting.h"
#include "hudbuilder/U_HudBuilderPage_Ammo.h"
#include "hudbuilder/U_HudBuilderPage_Armor.h"
#include "hudbuilder/U_HudBuilderPage_AuxPower.h"
#include "hudbuilder/U_HudBuilderPage_Damage.h"
#include "hudbuilder/U_HudBuilderPage_Face.h"
#include "hudbuilder/U_HudBuilderPage_Fonts.h"
#include "hudbuilder/U_HudBuilderPage_Health.h"
#include "hudbuilder/U_HudBuilderPage_Layout.h"
#include "hudbuilder/U_HudBuilderPage_WeaponSlots.h"
#include "hudbuilder/U_HudBuilderPage_Zoom.h"
#include "model/AppSettings.h"
#include "model/HudPresets.h"
#include "platform/ComboFiller.h"
#include "platform/Dialogs.h"
#include "platform/QtText.h"
#include "platform/widgets/ColorPicker.h"
#include "platform/widgets/FocusFrame.h"
#include "platform/widgets/ToggleSwitch.h"
#include "ui/AppData.h"
#include "ui/ControlHelpers.h"
#include "ui/HudFileDialogs.h"
#include "ui/U_BigPreview.h"

using namespace NS_KVX;

namespace {

constexpr QStringView HudChangedCaption = u"HUD changed!";
constexpr QStringView TexturedHudReplaced =
    u"You have opened HUD Builder, the previously selected textured HUD will be changed to the similar preset.";
// This is the preview's design size. It sets the panel's minimum size, the preview button's first
// geometry and the aspect ratio that HudPreviewRect keeps.
constexpr int PreviewWidth = 640;
constexpr int PreviewHeight = 130;

// Each Qt channel is already in 0–255, so narrowing to uint8 loses nothing; alpha is carried over
// as well.
TRgbaColor FromQColor(const QColor& color)
{
    return {std::uint8_t(color.red()), std::uint8_t(color.green()), std::uint8_t(color.blue()),
            std::uint8_t(color.alpha())};
}

// The tabs in order: object name, caption and the page each one docks.
struct TTabRow {
    // BuildTabs stores each tab container through this member pointer, and MakePage compares
    // against it to find the row of a given tab.
    QWidget* TF_HudBuilder::*Tab;
    const char* Name;
    const char16_t* Caption;
    // TallestPageHeight also calls this to build throwaway pages for measuring.
    std::unique_ptr<TF_HudBuilderPageBase> (*Make)(QWidget* owner, TAppData& data);
};

template <typename TPage> std::unique_ptr<TF_HudBuilderPageBase> MakePageOf(QWidget* owner, TAppData& data)
{
    return std::make_unique<TPage>(owner, data.Settings);
}

// The zoom page shows a picture of the image pack besides the settings.
std::unique_ptr<TF_HudBuilderPageBase> MakeZoomPage(QWidget* owner, TAppData& data)
{
    return std::make_unique<TF_HudBuilderPage_Zoom>(owner, data);
}

// The row order is the tab order. MakePage falls back to the last row (Zoom) for a tab that it
// cannot match.
const std::array<TTabRow, 10> TabRows{{
    {&TF_HudBuilder::Tab_Layout, "Tab_Layout", u"Layout ", &MakePageOf<TF_HudBuilderPage_Layout>},
    {&TF_HudBuilder::Tab_Fonts, "Tab_Fonts", u"Fonts ", &MakePageOf<TF_HudBuilderPage_Fonts>},
    {&TF_HudBuilder::Tab_Health, "Tab_Health", u"Health ", &MakePageOf<TF_HudBuilderPage_Health>},
    {&TF_HudBuilder::Tab_Armor, "Tab_Armor", u"Armor ", &MakePageOf<TF_HudBuilderPage_Armor>},
    {&TF_HudBuilder::Tab_Face, "Tab_Face", u"Face ", &MakePageOf<TF_HudBuilderPage_Face>},
    {&TF_HudBuilder::Tab_AuxPower, "Tab_AuxPower", u"Aux Power ", &MakePageOf<TF_HudBuilderPage_AuxPower>},
    {&TF_HudBuilder::Tab_Ammo, "Tab_Ammo", u"Ammo ", &MakePageOf<TF_HudBuilderPage_Ammo>},
    {&TF_HudBuilder::Tab_WeaponSlots, "Tab_WeaponSlots", u"WeaponSlots ", &MakePageOf<TF_HudBuilderPage_WeaponSlots>},
    {&TF_HudBuilder::Tab_Damage, "Tab_Damage", u"Damage ", &MakePageOf<TF_HudBuilderPage_Damage>},
    {&TF_HudBuilder::Tab_Zoom, "Tab_Zoom", u"Zoom ", &MakeZoomPage},
}};

// The live preview: the active build, drawn as the game draws it.
class THudPreviewButton final : public QAbstractButton {
public:
    // Settings is held by reference and read again on every paint, so the settings object must
    // outlive the button; a plain update() is enough to show edits.
    THudPreviewButton(QWidget* parent, const TAppSettings& settings) : QAbstractButton(parent), Settings(settings)
    {
        setObjectName("Btn_HudPreview");
        setToolTip(QStringLiteral("Click to show big preview"));
        setContextMenuPolicy(Qt::CustomContextMenu);
        // Qt does not clear the button before paintEvent, so the preview painter is what fills the
        // whole rectangle.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        PaintHudPreview(painter, rect(), *GetActiveHud(Settings), nullptr, Settings);
        // The focus frame is drawn last so it sits on top of the HUD drawing.
        PaintFocusFrame(painter, *this);
    }

private:
    const TAppSettings& Settings;
};

QToolButton* MakeGlyphButton(QWidget* parent, const char* name, const QIcon& glyph, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(glyph);
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(40, 40);
    button->setToolTip(hint);
    return button;
}

QToolButton* MakeGlyphButton(QWidget* parent, const char* name, QStyle::StandardPixmap glyph, const QString& hint)
{
    // The icon comes from the parent's style, so parent must not be null.
    return MakeGlyphButton(parent, name, parent->style()->standardIcon(glyph), hint);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

TF_HudBuilder::TF_HudBuilder(QWidget* owner, TAppData& data) : QWidget(owner), Data(data)
{
    setObjectName("F_HudBuilder");
    // The layout is installed on the builder here; each Build step fetches it through layout() and
    // static_casts it back, so it must stay a QVBoxLayout.
    new QVBoxLayout(this);
    BuildTopBar();
    BuildPreviewAndPicker();
    BuildTabs();
    BuildPreviewMenu();

    // Every custom slot's number font is loaded here, before the first preview paints, whichever
    // slot is active.
    for (THudBuilderSettings& slot : Hud().CustomVeze)
        slot.Numbers.LoadFontFamily(true);
    FillImageComboBox(*CB_HudPresets, HudBuilderPresetCount, &HudBuilderPresetName);
    // The combo box is kept disabled while it is filled. Adding the first item fires
    // currentIndexChanged, and CB_HudCustomPropertiesChange ignores a disabled combo, so
    // CustomHudIndex is not overwritten with 0.
    CB_HudCustom->setEnabled(false);
    CB_HudCustom->clear();
    for (std::uint16_t slot = 0; slot < CustomHudSlotCount; ++slot)
        CB_HudCustom->addItem(QStringLiteral("Custom HUD %1").arg(slot + 1), int(slot));
    CB_HudCustom->setCurrentIndex(0);
    // The action stays connected while hidden, so calling its handler directly still works.
    PBtn_CopyColorSchemeHexToClipboard->setVisible(false);
}

TF_HudBuilder::~TF_HudBuilder()
{
    // An animation ends with its page, at once; the program is no longer busy with it.
    if (PreviewRunning)
        Data.Busy.Set(TBusyWith::Nothing);
    // The big preview window goes first and the docked page second, both while the builder is
    // still fully alive.
    BigPreviewWindow.reset();
    Page.reset();
}

THudSettings& TF_HudBuilder::Hud() const
{
    // Every handler writes through this reference, so each edit lands straight in the application
    // settings with no separate save step.
    return Data.Settings.HudBuilder;
}

void TF_HudBuilder::BuildTopBar()
{
    auto* bar = new QHBoxLayout;
    Lbl_HudPresets = MakeLabel(this, "Lbl_HudPresets", QStringLiteral("HUD preset:"));
    CB_HudPresets = new QComboBox(this);
    CB_HudPresets->setObjectName("CB_HudPresets");
    CB_HudPresets->setMaxVisibleItems(30);
    CB_HudPresets->setMinimumWidth(260);
    Lbl_CustomHud = MakeLabel(this, "Lbl_CustomHud", QStringLiteral("Use Custom HUD:"));
    TS_CustomHud = new ToggleSwitch(this);
    TS_CustomHud->setObjectName("TS_CustomHud");
    Lbl_CustomHudSlot = MakeLabel(this, "Lbl_CustomHudSlot", QStringLiteral("Custom HUD slot:"));
    CB_HudCustom = new QComboBox(this);
    CB_HudCustom->setObjectName("CB_HudCustom");
    CB_HudCustom->setMaxVisibleItems(16);
    Lbl_CopyHudFromPreset = MakeLabel(this, "Lbl_CopyHudFromPreset", QStringLiteral("Copy HUD from the preset:"));
    // The copy, save and load buttons start disabled; SetCustomHudControlsEnabled turns them on
    // only in custom-HUD mode.
    Btn_CopyHudFromPreset = MakeGlyphButton(this, "Btn_CopyHudFromPreset", QStyle::SP_ArrowDown, {});
    Btn_CopyHudFromPreset->setEnabled(false);
    Btn_SaveHud = MakeGlyphButton(this, "Btn_SaveHud", QStyle::SP_DialogSaveButton,
                                  QStringLiteral("Save current HUD configuration as file"));
    Btn_LoadHud = MakeGlyphButton(this, "Btn_LoadHud", QStyle::SP_DialogOpenButton,
                                  QStringLiteral("Load HUD configuration from file"));
    Btn_SaveHud->setEnabled(false);
    Btn_LoadHud->setEnabled(false);
    for (QWidget* control : std::initializer_list<QWidget*>{
             Lbl_HudPresets, CB_HudPresets, Lbl_CustomHud, TS_CustomHud, Lbl_CustomHudSlot, CB_HudCustom,
             Lbl_CopyHudFromPreset, Btn_CopyHudFromPreset, Btn_SaveHud, Btn_LoadHud})
        bar->addWidget(control);
    bar->addStretch(1);
    static_cast<QVBoxLayout*>(layout())->addLayout(bar);

    // These are connected after the widgets exist; FormShow and the constructor guard against
    // their own programmatic changes by disabling the control first.
    connect(CB_HudPresets, &QComboBox::currentIndexChanged, this, &TF_HudBuilder::CB_HudPresetsPropertiesChange);
    connect(TS_CustomHud, &ToggleSwitch::toggled, this, &TF_HudBuilder::TS_CustomHudPropertiesChange);
    connect(CB_HudCustom, &QComboBox::currentIndexChanged, this, &TF_HudBuilder::CB_HudCustomPropertiesChange);
    connect(Btn_CopyHudFromPreset, &QToolButton::clicked, this, &TF_HudBuilder::Btn_CopyHudFromPresetClick);
    connect(Btn_SaveHud, &QToolButton::clicked, this, &TF_HudBuilder::Btn_SaveHudClick);
    connect(Btn_LoadHud, &QToolButton::clicked, this, &TF_HudBuilder::Btn_LoadHudClick);
}

void TF_HudBuilder::BuildPreviewAndPicker()
{
    auto* row = new QHBoxLayout;
    Pnl_HudPreview = new QWidget(this);
    Pnl_HudPreview->setObjectName("Pnl_HudPreview");
    Pnl_HudPreview->setMinimumSize(PreviewWidth, PreviewHeight);
    // The preview button is placed by hand rather than by a layout, so the panel's Resize event is
    // watched in order to refit it.
    Pnl_HudPreview->installEventFilter(this);
    Btn_HudPreview = new THudPreviewButton(Pnl_HudPreview, Data.Settings);
    Btn_HudPreview->setGeometry(0, 0, PreviewWidth, PreviewHeight);
    connect(Btn_HudPreview, &QAbstractButton::clicked, this, &TF_HudBuilder::Btn_HudPreviewClick);
    connect(Btn_HudPreview, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PM_HudPreview->popup(Btn_HudPreview->mapToGlobal(pos)); });

    auto* side = new QVBoxLayout;
    Pnl_Color_PreviewBg = new QFrame(this);
    Pnl_Color_PreviewBg->setObjectName("Pnl_Color_PreviewBg");
    auto* colorRow = new QHBoxLayout(Pnl_Color_PreviewBg);
    // The row is as tall as its button: the tabs below need every line.
    const QMargins margins = colorRow->contentsMargins();
    colorRow->setContentsMargins(margins.left(), 0, margins.right(), 0);
    Lbl_Color_PreviewBg = MakeLabel(Pnl_Color_PreviewBg, "Lbl_Color_PreviewBg", QStringLiteral("Preview color:"));
    Img_Color_PreviewBg = new TColorSwatch(Pnl_Color_PreviewBg);
    Img_Color_PreviewBg->setObjectName("Img_Color_PreviewBg");
    Btn_ChangePalette = MakeGlyphButton(this, "Btn_ChangePalette", ChangePaletteIcon(),
                                        QString::fromLatin1(ChangePaletteHint));
    colorRow->addWidget(Lbl_Color_PreviewBg);
    colorRow->addWidget(Img_Color_PreviewBg);
    colorRow->addStretch(1);
    colorRow->addWidget(Btn_ChangePalette);
    // A press on the frame, the label or the swatch reaches ColorComponent_Click through
    // eventFilter, which moves the selection to the preview background.
    for (QObject* part : {static_cast<QObject*>(Pnl_Color_PreviewBg), static_cast<QObject*>(Lbl_Color_PreviewBg),
                          static_cast<QObject*>(Img_Color_PreviewBg)})
        part->installEventFilter(this);
    // The qualifier is needed because the member named ColorPicker hides the class name inside the
    // builder.
    ColorPicker = new ::ColorPicker(this);
    ColorPicker->setObjectName("ColorPicker");
    connect(ColorPicker, &ColorPicker::colorChanged, this, &TF_HudBuilder::ColorPickerColorChanged);
    connect(Btn_ChangePalette, &QToolButton::clicked, this, &TF_HudBuilder::Btn_ChangePaletteClick);
    side->addWidget(Pnl_Color_PreviewBg);
    side->addWidget(ColorPicker, 1);

    row->addWidget(Pnl_HudPreview, 1);
    row->addLayout(side);
    // The stretch factors are 2 for this row and 3 for the tabs, so the tab strip gets the larger
    // share of spare height.
    static_cast<QVBoxLayout*>(layout())->addLayout(row, 2);
}

void TF_HudBuilder::BuildTabs()
{
    PC_HudBuilder = new QTabWidget(this);
    PC_HudBuilder->setObjectName("PC_HudBuilder");
    for (const TTabRow& row : TabRows) {
        auto* tab = new QWidget(PC_HudBuilder);
        tab->setObjectName(QLatin1String(row.Name));
        auto* tabLayout = new QVBoxLayout(tab);
        tabLayout->setContentsMargins(0, 0, 0, 0);
        // This fills the Tab_ field the row names, so each Tab_ member points at its empty
        // container.
        this->*row.Tab = tab;
        PC_HudBuilder->addTab(tab, ToQString(row.Caption));
    }
    // The index is set before currentChanged is connected, so no page is made here; the first page
    // comes from FormShow.
    PC_HudBuilder->setCurrentIndex(0);
    // Only the shown tab holds a page, and the pages differ in height: every
    // tab gets the tallest one's least height and the strip ignores the
    // shown page's wishes, so it keeps its place and no page is cut.
    const int tallest = TallestPageHeight();
    for (const TTabRow& row : TabRows)
        (this->*row.Tab)->setMinimumHeight(tallest);
    // With an Ignored vertical policy the strip takes the height the layout gives it, down to the
    // minimum taken from its hint, which already includes the tallest page's height.
    PC_HudBuilder->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    PC_HudBuilder->setMinimumHeight(PC_HudBuilder->minimumSizeHint().height());
    connect(PC_HudBuilder, &QTabWidget::currentChanged, this, &TF_HudBuilder::PC_HudBuilderChange);
    static_cast<QVBoxLayout*>(layout())->addWidget(PC_HudBuilder, 3);
}

int TF_HudBuilder::TallestPageHeight()
{
    int tallest = 0;
    for (const TTabRow& row : TabRows) {
        // Each page is built under the builder, polished so its style and font apply, measured and
        // then destroyed at the end of the loop; it is never shown.
        const std::unique_ptr<TF_HudBuilderPageBase> page = row.Make(this, Data);
        page->ensurePolished();
        tallest = std::max(tallest, page->minimumSizeHint().height());
    }
    return tallest;
}

void TF_HudBuilder::BuildPreviewMenu()
{
    PM_HudPreview = new QMenu(this);
    PM_HudPreview->setObjectName("PM_HudPreview");
    PBtn_ResetHudSettings = PM_HudPreview->addAction(QStringLiteral("&Reset all HUD settings "));
    PBtn_ResetHudSettings->setObjectName("PBtn_ResetHudSettings");
    PBtn_CopyAllColorsFromSelectedPreset = PM_HudPreview->addAction(
        QStringLiteral("Copy &all colors from the selected HUD preset to the current custom HUD"));
    PBtn_CopyAllColorsFromSelectedPreset->setObjectName("PBtn_CopyAllColorsFromSelectedPreset");
    PBtn_CopyColorSchemeHexToClipboard =
        PM_HudPreview->addAction(QStringLiteral("&Copy color scheme hex to the clipboard"));
    PBtn_CopyColorSchemeHexToClipboard->setObjectName("PBtn_CopyColorSchemeHexToClipboard");
    connect(PBtn_ResetHudSettings, &QAction::triggered, this, &TF_HudBuilder::PBtn_ResetHudSettingsClick);
    connect(PBtn_CopyAllColorsFromSelectedPreset, &QAction::triggered, this,
            &TF_HudBuilder::PBtn_CopyAllColorsFromSelectedPresetClick);
    connect(PBtn_CopyColorSchemeHexToClipboard, &QAction::triggered, this,
            &TF_HudBuilder::PBtn_CopyColorSchemeHexToClipboardClick);
}

QRect TF_HudBuilder::HudPreviewRect(const QSize& panel)
{
    const int w = panel.width();
    const int h = panel.height();
    if (w < 1 || h < 1)
        return {};
    // The scale is the largest that fits both sides. For a 1280×400 panel, scale = min(2, 3.08) =
    // 2, which gives a 1280×260 preview at (0, 70).
    const double scale = std::min(w / double(PreviewWidth), h / double(PreviewHeight));
    if (scale == 0)
        return {};
    // The width and height are truncated, so the centring offsets round down by at most a pixel.
    const int width = int(scale * PreviewWidth);
    const int height = int(scale * PreviewHeight);
    return {(w - width) / 2, (h - height) / 2, width, height};
}

void TF_HudBuilder::Pnl_HudPreviewResize()
{
    const QRect preview = HudPreviewRect(Pnl_HudPreview->size());
    // A null rectangle leaves the button where it was, for example when the panel has no width.
    if (!preview.isNull())
        Btn_HudPreview->setGeometry(preview);
}

bool TF_HudBuilder::eventFilter(QObject* watched, QEvent* event)
{
    // Any mouse press on any watched object is passed on, and ColorComponent_Click then filters by
    // sender. The base result is returned, so no event is swallowed.
    if (watched == Pnl_HudPreview && event->type() == QEvent::Resize)
        Pnl_HudPreviewResize();
    else if (event->type() == QEvent::MouseButtonPress)
        ColorComponent_Click(watched);
    return QWidget::eventFilter(watched, event);
}

void TF_HudBuilder::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events sent by the window system, such as restoring a minimised window, do not rerun
    // FormShow; only a show the program asks for resyncs the controls.
    if (!event->spontaneous())
        FormShow();
}

void TF_HudBuilder::FormShow()
{
    THudSettings& hud = Hud();
    // Any style other than the builder's is switched to the builder with custom HUD off and a
    // notice shown; only the three textured styles also change the preset.
    if (hud.HudStyle != HudStyles::HudBuilder) {
        // The presets that stand closest to the three textured styles.
        if (hud.HudStyle >= HudStyles::RezedIdo && hud.HudStyle <= HudStyles::DavizovIriro)
            hud.PredefinedHudIndex = THudBuilderPreset(17 + hud.HudStyle);
        hud.HudStyle = HudStyles::HudBuilder;
        hud.UseCustomHud = false;
        Dialogs::ShowInformation(this, HudChangedCaption, TexturedHudReplaced);
    }
    // Each control is disabled while its value is set, so its handler returns early and does not
    // write back or refresh; the indices are clamped to the last preset or slot.
    CB_HudPresets->setEnabled(false);
    CB_HudPresets->setCurrentIndex(std::min<int>(hud.PredefinedHudIndex, HudBuilderPresetCount - 1));
    CB_HudPresets->setEnabled(true);
    TS_CustomHud->setEnabled(false);
    TS_CustomHud->setChecked(hud.UseCustomHud);
    TS_CustomHud->setEnabled(true);
    CB_HudCustom->setEnabled(false);
    CB_HudCustom->setCurrentIndex(std::min<int>(hud.CustomHudIndex, CustomHudSlotCount - 1));
    // The slot combo box is left enabled only when custom-HUD mode is on.
    CB_HudCustom->setEnabled(TS_CustomHud->isChecked());
    {
        // The blocker stops PC_HudBuilderChange from running, so the Layout page is built only
        // once, by the explicit call below, even when that tab is already current.
        const QSignalBlocker blocker(PC_HudBuilder);
        PC_HudBuilder->setCurrentWidget(Tab_Layout);
    }
    ShowHudBuilderPage(Tab_Layout);
    // The refresh comes after the page exists, so the page reloads from the settings and the
    // picker shows its selection.
    RefreshHudBuilder();
}

void TF_HudBuilder::closeEvent(QCloseEvent* event)
{
    // Closing the builder closes and destroys any big preview window it opened.
    if (BigPreviewWindow) {
        BigPreviewWindow->close();
        BigPreviewWindow.reset();
    }
    QWidget::closeEvent(event);
}

std::unique_ptr<TF_HudBuilderPageBase> TF_HudBuilder::MakePage(QWidget* tab)
{
    // A factory set by a test takes precedence over the table. Pages from the table are created
    // with the builder as parent and reparented in ShowHudBuilderPage.
    if (PageFactory)
        return PageFactory(tab, this);
    for (const TTabRow& row : TabRows)
        if (this->*row.Tab == tab)
            return row.Make(this, Data);
    return TabRows.back().Make(this, Data);
}

void TF_HudBuilder::ShowHudBuilderPage(QWidget* tab)
{
    // The old page is closed first, the new page is built while the old one still exists, and only
    // then is the old one destroyed.
    if (Page)
        Page->close();
    std::unique_ptr<TF_HudBuilderPageBase> old = std::move(Page);
    Page = MakePage(tab);
    old.reset();
    // The callbacks are captureless lambdas that get the builder back as a pointer; their order is
    // colour, selection, settings, then preview running.
    Page->SetupCallbacks(this, {[](TF_HudBuilder* b, const TRgbaColor& c) { b->OnPageColorChanged(c); },
                                [](TF_HudBuilder* b) { b->OnPageSelectionChanged(); },
                                [](TF_HudBuilder* b) { b->OnPageSettingsChanged(); },
                                [](TF_HudBuilder* b, bool running) { b->OnPagePreviewRunning(running); }});
    Page->setParent(tab);
    tab->layout()->addWidget(Page.get());
    // A widget whose parent changes is left hidden by Qt, so it must be shown again after it is
    // docked.
    Page->show();
    Page->ScaleForCurrentDPI(false);
}

void TF_HudBuilder::SetCustomHudControlsEnabled(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{Lbl_CustomHudSlot, CB_HudCustom, Lbl_CopyHudFromPreset,
                                                            Btn_CopyHudFromPreset})
        control->setEnabled(enabled);
    PBtn_CopyAllColorsFromSelectedPreset->setEnabled(enabled);
    Btn_SaveHud->setEnabled(enabled);
    Btn_LoadHud->setEnabled(enabled);
    if (Page)
        Page->SetControlsEnabled(enabled);
}

// The big preview is given the active build again, because a slot or mode change can make a
// different build active; the page then repaints its own previews.
void TF_HudBuilder::RepaintHudPreviews()
{
    Btn_HudPreview->update();
    if (BigPreviewWindow)
        SetBigPreviewHud(BigPreviewWindow.get(), GetActiveHud(Data.Settings));
    if (Page)
        Page->RepaintPreviews();
}

void TF_HudBuilder::RefreshHudBuilder()
{
    // The order matters: swatch colour, page reload, enabled state, picker sync, and a repaint
    // last so the previews draw the final state.
    Img_Color_PreviewBg->SetColor(Hud().PreviewBackgroundColor);
    if (Page)
        Page->ReloadFromSettings();
    SetCustomHudControlsEnabled(Hud().UseCustomHud);
    OnPageSelectionChanged();
    RepaintHudPreviews();
}

void TF_HudBuilder::ShowPickerColor(const TRgbaColor& color)
{
    // The picker is disabled while its colour is set, so ColorPickerColorChanged ignores the
    // change instead of writing it back.
    ColorPicker->setEnabled(false);
    ColorPicker->setColor(QColor(color.R, color.G, color.B, color.A));
    ColorPicker->update();
    ColorPicker->setEnabled(true);
}

void TF_HudBuilder::OnPageColorChanged(const TRgbaColor& color)
{
    ShowPickerColor(color);
}

void TF_HudBuilder::OnPageSelectionChanged()
{
    if (!Page)
        return;
    Page->HighlightSelectedColor();
    // Outside custom mode the picker always edits the preview background. In custom mode it edits
    // whatever colour the page reports; the background label is highlighted only when that is the
    // background's own address.
    TRgbaColor* color = &Hud().PreviewBackgroundColor;
    if (Hud().UseCustomHud)
        color = Page->GetSelectedColor();
    if (color == &Hud().PreviewBackgroundColor)
        HighlightLabelAndEdit(Lbl_Color_PreviewBg, Img_Color_PreviewBg);
    else
        UnhighlightLabelAndEdit(Lbl_Color_PreviewBg, Img_Color_PreviewBg);
    ShowPickerColor(*color);
}

void TF_HudBuilder::OnPageSettingsChanged()
{
    RepaintHudPreviews();
}

void TF_HudBuilder::CB_HudPresetsPropertiesChange()
{
    const int item = CB_HudPresets->currentIndex();
    // The change is ignored while the combo box is disabled, and also for index -1 on an empty
    // combo box.
    if (!CB_HudPresets->isEnabled() || item < 0 || item >= HudBuilderPresetCount)
        return;
    // Picking a preset changes only the preset index; the custom builds are left as they are.
    Hud().PredefinedHudIndex = THudBuilderPreset(item);
    RefreshHudBuilder();
}

void TF_HudBuilder::TS_CustomHudPropertiesChange()
{
    if (!TS_CustomHud->isEnabled())
        return;
    Hud().UseCustomHud = TS_CustomHud->isChecked();
    // Leaving custom mode clears the page's selection, so the picker falls back to the background
    // colour.
    if (!Hud().UseCustomHud && Page)
        Page->ClearColorSelection();
    RefreshHudBuilder();
}

void TF_HudBuilder::CB_HudCustomPropertiesChange()
{
    const int item = CB_HudCustom->currentIndex();
    if (!CB_HudCustom->isEnabled() || item < 0 || item >= CustomHudSlotCount)
        return;
    Hud().CustomHudIndex = std::uint16_t(item);
    RefreshHudBuilder();
}

void TF_HudBuilder::Btn_CopyHudFromPresetClick()
{
    *GetEditableHud(Data.Settings) = HudPreset(Hud().PredefinedHudIndex);
    RefreshHudBuilder();
}

void TF_HudBuilder::PBtn_ResetHudSettingsClick()
{
    // Outside custom mode the combo box goes to preset 0, and its handler stores that preset if
    // the index actually changes. In custom mode the editable build becomes preset 0.
    if (!Hud().UseCustomHud)
        CB_HudPresets->setCurrentIndex(0);
    else
        *GetEditableHud(Data.Settings) = HudPreset(0);
    RefreshHudBuilder();
}

void TF_HudBuilder::PBtn_CopyAllColorsFromSelectedPresetClick()
{
    if (!Hud().UseCustomHud)
        return;
    // Only the colours are copied; the layout, fonts and other settings of the custom build stay
    // as they are.
    GetEditableHud(Data.Settings)->Colors = HudPreset(Hud().PredefinedHudIndex).Colors;
    RefreshHudBuilder();
}

void TF_HudBuilder::PBtn_CopyColorSchemeHexToClipboardClick()
{
    // This exports the active build's colours, which is the preset when custom mode is off.
    const std::string hex = ExportHudColorsAsHex(GetActiveHud(Data.Settings)->Colors);
    QApplication::clipboard()->setText(QString::fromStdString(hex));
}

void TF_HudBuilder::Btn_SaveHudClick()
{
    ExportHudBuild(this, *GetEditableHud(Data.Settings));
}

void TF_HudBuilder::Btn_LoadHudClick()
{
    // The controls are reloaded only when the import reports success, so a cancelled or failed
    // import leaves the view as it was.
    if (ImportHudBuild(this, *GetEditableHud(Data.Settings)))
        RefreshHudBuilder();
}

void TF_HudBuilder::Btn_ChangePaletteClick()
{
    using TStyle = ::ColorPicker::Style;
    // Each click toggles between the two gamut styles; any other style switches to the hue slider.
    ColorPicker->setStyle(ColorPicker->style() == TStyle::GamutAndHueSlider ? TStyle::GamutAndLightnessSlider
                                                                            : TStyle::GamutAndHueSlider);
}

void TF_HudBuilder::Btn_HudPreviewClick()
{
    // A visible window is restored and brought to the front instead of opening a second one; a
    // hidden one is replaced.
    if (BigPreviewWindow && BigPreviewWindow->isVisible()) {
        if (BigPreviewWindow->isMinimized())
            BigPreviewWindow->showNormal();
        BigPreviewWindow->raise();
        BigPreviewWindow->activateWindow();
        return;
    }
    BigPreviewWindow.reset(ShowHudBigPreview(this, Data.Settings, GetActiveHud(Data.Settings), nullptr));
    BigPreviewWindow->show();
}

void TF_HudBuilder::ColorPickerColorChanged(const QColor& color)
{
    // A disabled picker means the colour change came from ShowPickerColor rather than the user.
    if (!ColorPicker->isEnabled() || !Page)
        return;
    const TRgbaColor picked = FromQColor(color);
    const TColorControls c = Page->GetSelectedColorControls();
    (c.Swatch ? c.Swatch : Img_Color_PreviewBg)->SetColor(picked);
    TRgbaColor* selected = Page->GetSelectedColor();
    // The background is always made opaque: a pick of (10, 20, 30, 128) is stored as (10, 20, 30,
    // 255).
    if (!Hud().UseCustomHud || selected == &Hud().PreviewBackgroundColor) {
        Hud().PreviewBackgroundColor = {picked.R, picked.G, picked.B, 255};
    } else if (c.EditR && c.EditG && c.EditB && c.EditA) {
        *selected = picked;
        Page->AdjustComponentValue(c.EditA, selected->A);
        Page->SetColorComponents(*selected, c.EditR, c.EditG, c.EditB, c.EditA);
    }
    ColorPicker->update();
    RepaintHudPreviews();
}

void TF_HudBuilder::ColorComponent_Click(QObject* sender)
{
    if (!Hud().UseCustomHud || !Page)
        return;
    // Only the preview background's frame, label and swatch move the selection here; presses on
    // other watched objects are ignored.
    if (sender != Pnl_Color_PreviewBg && sender != Lbl_Color_PreviewBg && sender != Img_Color_PreviewBg)
        return;
    // The selection is cleared only when it points somewhere else, so a click on the background
    // when it is already selected changes nothing.
    if (Page->GetSelectedColor() != &Hud().PreviewBackgroundColor) {
        Page->ClearColorSelection();
        OnPageSelectionChanged();
    }
}

void TF_HudBuilder::PC_HudBuilderChange()
{
    ShowHudBuilderPage(PC_HudBuilder->currentWidget());
    // This repeats most of RefreshHudBuilder for the new page, but leaves out the swatch colour
    // and the repaint.
    Page->ReloadFromSettings();
    SetCustomHudControlsEnabled(Hud().UseCustomHud);
    OnPageSelectionChanged();
}

// While a page's animated preview plays, the builder and the page take no
// input and the program is busy, so no page switch ends it halfway.
void TF_HudBuilder::OnPagePreviewRunning(bool running)
{
    PreviewRunning = running;
    if (Page)
        Page->SetControlDisabled(Page.get(), running);
    // Disabling the builder also disables every child widget, including the tabs and the docked
    // page.
    setEnabled(!running);
    Data.Busy.Set(running ? TBusyWith::Work : TBusyWith::Nothing);
}
