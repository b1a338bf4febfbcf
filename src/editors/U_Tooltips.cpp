/*
 * Builds the tooltips page: a fixed-width settings column with three wrapped notes, a section line
 * and a style combo, beside a preview column whose painted button shows the comparison picture in
 * a frame. The combo is filled once in the constructor. Each non-spontaneous show selects the
 * combo item from Settings.HudBuilder.TooltipsStyle, and a user's choice writes the chosen index
 * back there.
 */
#include "editors/U_Tooltips.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>

#include "editors/EditorPageParts.h"
#include "editors/TooltipsComparisonPicture.h"
#include "model/AppSettings.h"
#include "model/HudEnums.h"
#include "model/TableLookup.h"
#include "platform/ComboFiller.h"
#include "preview/DrawingPrimitives.h"

using namespace NS_KVX;

namespace {

QLabel* InfoLabel(QWidget* parent, const char* name, const char* text)
{
    // Word wrap lets the long notes fit the fixed-width panel, and each wrapped line is centred.
    QLabel* label = MakePageLabel(parent, name, QString::fromUtf8(text));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

TF_Tooltips::TF_Tooltips(QWidget* owner, TAppSettings& settings)
    : QWidget(owner), Settings(settings), Picture(TooltipsComparisonPicture())
{
    setObjectName("F_Tooltips");
    BuildControls();
    // Filling comes before the connect: adding the first item to an empty QComboBox emits
    // currentIndexChanged, which would otherwise overwrite the stored style with item 0.
    FillImageComboBox(*CB_Tooltips, TooltipsStyleCount, TooltipsStyleName);
    connect(CB_Tooltips, &QComboBox::currentIndexChanged, this, &TF_Tooltips::CB_TooltipsPropertiesChange);
}

void TF_Tooltips::BuildControls()
{
    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    auto* settings = new QWidget(this);
    settings->setObjectName("Pnl_Settings");
    // A fixed width keeps the settings column steady, and the preview takes the rest through its
    // stretch of 1 below.
    settings->setFixedWidth(576);
    auto* column = new QVBoxLayout(settings);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(0);
    auto* info = new QWidget(settings);
    info->setObjectName("Pnl_Tooltips_Info");
    info->setFixedHeight(222);
    auto* infoColumn = new QVBoxLayout(info);
    infoColumn->setContentsMargins(0, 10, 0, 10);
    Lbl_Tooltips_Info1 = InfoLabel(info, "Lbl_Tooltips_Info1",
                                   "In singleplayer games tooltips have no problems, I recommend enabling their full "
                                   "visibility.");
    Lbl_Tooltips_Info2 = InfoLabel(
        info, "Lbl_Tooltips_Info2",
        "In HL2DM many servers display messages on the player's screen (for example, a kill streak counter). If the "
        "server admin uses Tooltips instead of new widgets, then some bugs may happen: Tooltips never disappear from "
        "the screen; The size of the tooltip panel can take up half of the screen.");
    Lbl_Tooltips_Info3 = InfoLabel(info, "Lbl_Tooltips_Info3",
                                   "For HL2DM, I recommend turning off the background of tooltips or turning off the "
                                   "tooltips themselves, if you don't want to see any nonstandard nonsense on your "
                                   "screen.");
    infoColumn->addWidget(Lbl_Tooltips_Info1);
    // Stretch 1 gives this note whatever height the 222-pixel panel has left after the other two.
    infoColumn->addWidget(Lbl_Tooltips_Info2, 1);
    infoColumn->addWidget(Lbl_Tooltips_Info3);
    column->addWidget(info);
    AddSectionLine(column, "Bvl_Tooltips_Info");
    Lbl_Tooltips = MakePageLabel(settings, "Lbl_Tooltips", "Tooltips:");
    Lbl_Tooltips->setFixedWidth(80);
    CB_Tooltips = MakePageCombo(settings, "CB_Tooltips", 300);
    CB_Tooltips->setMaxVisibleItems(20);
    QWidget* row = AddFormRow(column, Lbl_Tooltips, {CB_Tooltips}, 58);
    row->layout()->setContentsMargins(0, 14, 0, 4);
    column->addStretch(1);
    page->addWidget(settings);

    auto* preview = new QWidget(this);
    preview->setObjectName("Pnl_Preview");
    auto* previewColumn = new QVBoxLayout(preview);
    previewColumn->setContentsMargins(0, 10, 0, 0);
    Btn_Preview = new TPaintedButton(preview, "Btn_Preview", TooltipsComparisonSize,
                                     [this](QPainter& painter, const QRect& bounds) {
                                         // The frame is painted after the picture so it stays on
                                         // top.
                                         painter.drawPixmap(bounds, Picture);
                                         PaintButtonWithFrame(painter, bounds, true);
                                     });
    // NoFocus keeps a click on the preview from taking focus away from the combo.
    Btn_Preview->setFocusPolicy(Qt::NoFocus);
    previewColumn->addWidget(Btn_Preview, 0, Qt::AlignLeft | Qt::AlignTop);
    previewColumn->addStretch(1);
    page->addWidget(preview, 1);
}

void TF_Tooltips::ScaleForCurrentDPI(bool)
{
    // The layout may be absent. activate() recomputes the geometry now, and the force flag is
    // ignored.
    if (layout())
        layout()->activate();
}

void TF_Tooltips::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, for example when a window is restored, so
    // only shows from inside the application reload the combo.
    if (event->spontaneous())
        return;
    ScaleForCurrentDPI(false);
    SetComboSilently(CB_Tooltips, ClampedIndex(Settings.HudBuilder.TooltipsStyle, TooltipsStyleCount), true);
}

void TF_Tooltips::CB_TooltipsPropertiesChange()
{
    // When ChosenItem yields nothing, the stored style is left as it was.
    if (const auto style = ChosenItem(*CB_Tooltips, TooltipsStyleCount))
        Settings.HudBuilder.TooltipsStyle = *style;
}
