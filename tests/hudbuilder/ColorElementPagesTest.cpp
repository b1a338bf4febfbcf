// The pages that edit an element's colours, icons and preview states:
// health, armor, face, aux power, ammo.

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

#include "ElementPageFixture.h"
#include "hudbuilder/U_HudBuilderPage_Ammo.h"
#include "hudbuilder/U_HudBuilderPage_Armor.h"
#include "hudbuilder/U_HudBuilderPage_AuxPower.h"
#include "hudbuilder/U_HudBuilderPage_Face.h"
#include "hudbuilder/U_HudBuilderPage_Health.h"
#include "model/AppSettings.h"
#include "platform/widgets/ToggleSwitch.h"

namespace {

using namespace NS_KVX;

// Health and armor share their page: one table drives both.
struct TIconPageCase {
    // Label for SCOPED_TRACE, and the tests compare it with "health" to build combo names:
    // "health" gives the prefix "Health", and any other name gives "Armor".
    const char* Name;
    // Member pointer to the builder's tab. Show switches to this tab and casts the docked page to
    // THudIconElementPage, because both rows use that one page type.
    QWidget* TF_HudBuilder::*Tab;
    // Row name that ElementPageTest::Group matches against each group's Row->Name to find the
    // panel colour's spin edits.
    const char* PanelGroup;
    // The THudColors member that typing into the panel group must change in the slot's build.
    TRgbaColor THudColors::*Panel;
    // Row name of the increased-icon colour group, which the tests expect at selection index 11.
    const char* IncreasedIconGroup;
    TRgbaColor THudColors::*IncreasedIcon;
    // Slot members written by the icon and pick-up icon combos, holding the combo index as an
    // unsigned 16-bit value.
    std::uint16_t THudBuilderSettings::*Icon;
    std::uint16_t THudBuilderSettings::*PickUpIcon;
    // A THudSettings member read through Hud(), not a slot field, so the chosen state stays
    // outside the build.
    std::uint16_t THudSettings::*PreviewState;
};
// Every icon-page test loops over these rows in order, so both pages go through the same checks.
const TIconPageCase IconPageCases[] = {
    {"health", &TF_HudBuilder::Tab_Health, "HealthPanel", &THudColors::Color_HealthPanel, "HealthIconIncr",
     &THudColors::Color_HealthIconIncr, &THudBuilderSettings::HealthIcon, &THudBuilderSettings::HealthIcon_PickUp,
     &THudSettings::HealthPreviewState},
    {"armor", &TF_HudBuilder::Tab_Armor, "ArmorPanel", &THudColors::Color_ArmorPanel, "ArmorIconIncr",
     &THudColors::Color_ArmorIconIncr, &THudBuilderSettings::ArmorIcon, &THudBuilderSettings::ArmorIcon_PickUp,
     &THudSettings::ArmorPreviewState},
};

// Fixture for the page that health and armor share. It adds a typed Show and a lookup of combo
// boxes by object name.
class IconElementPageTest : public ElementPageTest {
public:
    THudIconElementPage& ShowCase(const TIconPageCase& c) { return Show<THudIconElementPage>(c.Tab); }
    static QComboBox* Combo(QWidget& page, const char* suffix)
    {
        // Looks up "CB_" plus the suffix. For example, "HealthIcon" finds "CB_HealthIcon", and a
        // name that matches nothing returns null.
        return page.findChild<QComboBox*>(QStringLiteral("CB_%1").arg(QLatin1String(suffix)));
    }
};

// For each row, checks three things: the typed panel colour reaches the slot and the preview, the
// two icon combos store their index in the slot, and the preview state is stored in Hud() and read
// back by the page after it is shown again.
TEST_F(IconElementPageTest, ColourIconAndStateReachTheBuildAndThePreview)
{
    for (const TIconPageCase& c : IconPageCases) {
        SCOPED_TRACE(c.Name);
        THudIconElementPage& page = ShowCase(c);
        // The colour is counted once before the edit, so the later count of more than 100 pixels
        // shows that this edit painted it.
        const QColor panel(10, 200, 30);
        EXPECT_EQ(PreviewPixels(panel), 0);
        TypeColor(Group(page, c.PanelGroup), {10, 200, 30, 255});
        EXPECT_EQ(Slot().Colors.*c.Panel, (TRgbaColor{10, 200, 30, 255}));
        EXPECT_GT(PreviewPixels(panel), 100);

        const QString element = c.Name == std::string("health") ? "Health" : "Armor";
        QComboBox* icon = Combo(page, (element + "Icon").toLatin1());
        QComboBox* pickUp = Combo(page, (element + "Icon_PickUp").toLatin1());
        ASSERT_TRUE(icon && pickUp);
        // Grabbed before the icon changes, so a different image afterwards shows the new index
        // reached the painter.
        const QImage before = PreviewImage();
        icon->setCurrentIndex(7);
        EXPECT_EQ(Slot().*c.Icon, 7);
        EXPECT_NE(PreviewImage(), before) << "the icon's glyph changed";
        pickUp->setCurrentIndex(12);
        EXPECT_EQ(Slot().*c.PickUpIcon, 12);
        // No item is no choice.
        pickUp->setCurrentIndex(-1);
        // After the combo is cleared to index -1, the stored pick-up icon stays at 12.
        EXPECT_EQ(Slot().*c.PickUpIcon, 12);

        QComboBox* state = Combo(page, (element + "PreviewState").toLatin1());
        ASSERT_NE(state, nullptr);
        state->setCurrentIndex(2);
        EXPECT_EQ(Hud().*c.PreviewState, 2);
        // A page made later in the run shows the state chosen before.
        Show<TF_HudBuilderPageBase>(&TF_HudBuilder::Tab_Layout);
        EXPECT_EQ(Combo(ShowCase(c), (element + "PreviewState").toLatin1())->currentIndex(), 2);
    }
}

// In the default layout the increased-icon row can be selected and takes the highlight from the
// preview swatch. In face-view it is disabled, its selection falls back to 0 and clicks on it are
// ignored, while the panel row stays editable.
TEST_F(IconElementPageTest, IconRowsFollowTheirOwnColoursAndVanishInFaceViewLayouts)
{
    for (const TIconPageCase& c : IconPageCases) {
        SCOPED_TRACE(c.Name);
        // Reset on every pass, because the row before left the slot in the face-view layout.
        Slot().HudLayoutType = HudLayoutTypes::Default;
        THudIconElementPage& page = ShowCase(c);
        // The increased icon row stands above the damage row and edits its own colour.
        const TColorGroup& increased = Group(page, c.IncreasedIconGroup);
        QTest::mouseClick(increased.Lbl_Color, Qt::LeftButton);
        // 11 is the increased-icon group's index on this page. 0 is the state with no group
        // selected.
        EXPECT_EQ(page.SelectedColorIndex, 11);
        // The selected colour is a pointer into the slot's own colours, so picker edits write
        // straight into the build.
        EXPECT_EQ(page.GetSelectedColor(), &(Slot().Colors.*c.IncreasedIcon));
        EXPECT_FALSE(PreviewColourSelected());

        Slot().HudLayoutType = HudLayoutTypes::FaceView;
        // The layout field was changed directly, so the builder is refreshed to let the open page
        // react to it.
        Builder->RefreshHudBuilder();
        EXPECT_EQ(page.SelectedColorIndex, 0) << "a hidden row's selection is dropped";
        EXPECT_TRUE(PreviewColourSelected());
        EXPECT_FALSE(increased.SE_ColorR->isEnabled());
        EXPECT_FALSE(increased.Lbl_Color->isEnabled());
        QTest::mouseClick(increased.Lbl_Color, Qt::LeftButton);
        EXPECT_EQ(page.SelectedColorIndex, 0);
        EXPECT_TRUE(Group(page, c.PanelGroup).SE_ColorR->isEnabled());
    }
}

// With a preset active, the build's icon combos and colour edits are disabled and a swatch click
// selects nothing. The preview-state combo stays enabled and writes to Hud(), not to the build.
TEST_F(IconElementPageTest, APresetIsShownLocked)
{
    // Set before the first Show to undo SetUp, which turned the custom build on.
    Hud().UseCustomHud = 0;
    for (const TIconPageCase& c : IconPageCases) {
        THudIconElementPage& page = ShowCase(c);
        const QString element = c.Name == std::string("health") ? "Health" : "Armor";
        EXPECT_FALSE(Combo(page, (element + "Icon").toLatin1())->isEnabled());
        EXPECT_FALSE(Group(page, c.PanelGroup).SE_ColorG->isEnabled());
        EXPECT_TRUE(Combo(page, (element + "PreviewState").toLatin1())->isEnabled());
        QTest::mouseClick(Group(page, c.PanelGroup).Img_Color, Qt::LeftButton);
        EXPECT_EQ(page.SelectedColorIndex, 0);
    }
}

// The ammo icon alpha always reads 255. A stored alpha of 100 shows as 255, a red edit stores
// alpha 255, and a picked alpha of 7 is stored as 255.
TEST_F(ElementPageTest, AmmoIconsKeepAnOpaqueAlpha)
{
    // Stored before the page is shown, so the check below covers what the page displays when it
    // loads.
    Slot().Colors.Color_AmmoIcons = {1, 2, 3, 100};
    auto& page = Show<TF_HudBuilderPage_Ammo>(&TF_HudBuilder::Tab_Ammo);
    const TColorGroup& icons = Group(page, "AmmoIcons");
    EXPECT_EQ(icons.SE_ColorA->value(), 255);
    EXPECT_FALSE(icons.SE_ColorA->isEnabled());
    EXPECT_TRUE(icons.SE_ColorR->isEnabled());
    icons.SE_ColorR->setValue(90);
    EXPECT_EQ(Slot().Colors.Color_AmmoIcons, (TRgbaColor{90, 2, 3, 255}));
    // The red edit above left the ammo icon group selected, so the picker writes into that group.
    Pick(QColor(4, 5, 6, 7));
    EXPECT_EQ(Slot().Colors.Color_AmmoIcons, (TRgbaColor{4, 5, 6, 255}));

    const QColor panel(200, 10, 40);
    TypeColor(Group(page, "AmmoPanel"), {200, 10, 40, 255});
    EXPECT_EQ(Slot().Colors.Color_AmmoPanel, (TRgbaColor{200, 10, 40, 255}));
    EXPECT_GT(PreviewPixels(panel), 100);

    // The secondary ammo in its empty state shows its empty panel colour.
    TypeColor(Group(page, "AmmoSecPanelEmpty"), {30, 60, 220, 255});
    // Counted before the state changes, so the count of more than 50 afterwards comes from preview
    // state 3 alone.
    EXPECT_EQ(PreviewPixels(QColor(30, 60, 220)), 0);
    page.CB_AmmoSecPreviewState->setCurrentIndex(3);
    EXPECT_EQ(Hud().AmmoSecPreviewState, 3);
    EXPECT_GT(PreviewPixels(QColor(30, 60, 220)), 50);
}

// Checks that the aux power colours, both bar-style combos and the preview state reach the slot or
// Hud(), and that the flashlight swatch only shows a colour.
TEST_F(ElementPageTest, AuxPowerStylesAndColoursReachTheBuild)
{
    auto& page = Show<TF_HudBuilderPage_AuxPower>(&TF_HudBuilder::Tab_AuxPower);
    TypeColor(Group(page, "PowerPanel100"), {250, 0, 250, 255});
    EXPECT_EQ(Slot().Colors.Color_PowerPanel100, (TRgbaColor{250, 0, 250, 255}));
    EXPECT_GT(PreviewPixels(QColor(250, 0, 250)), 50);

    const QImage before = PreviewImage();
    // The combo index is the BarStyles value itself, so the enum goes straight into
    // setCurrentIndex.
    page.CB_SuitPowerBarStyle->setCurrentIndex(BarStyles::OneRow);
    EXPECT_EQ(Slot().AuxPower.SuitPowerBarStyle, BarStyles::OneRow);
    EXPECT_NE(PreviewImage(), before);
    page.CB_FlashlightPowerBarStyle->setCurrentIndex(BarStyles::SmallBlocks);
    EXPECT_EQ(Slot().AuxPower.FlashlightPowerBarStyle, BarStyles::SmallBlocks);
    page.CB_SuitPowerPreviewState->setCurrentIndex(2);
    EXPECT_EQ(Hud().SuitPowerPreviewState, 2);

    // The flashlight's colour is shown, never edited, here.
    const TRgbaColor flashlight = GetFlashlightIconColor(Data.Settings, Slot());
    EXPECT_EQ(page.Img_Color_Flashlight->Color(), QColor(flashlight.R, flashlight.G, flashlight.B));
    QTest::mouseClick(page.Img_Color_Flashlight, Qt::LeftButton);
    // 5 is the index left by typing into PowerPanel100 above.
    EXPECT_EQ(page.SelectedColorIndex, 5) << "the last selected group stays";
}

// In the default layout only the no-face label shows. After a face-view refresh the panels appear
// and the face panel colour reaches the slot and the preview.
TEST_F(ElementPageTest, FacePageShowsOnlyForFaceViewLayouts)
{
    Slot().HudLayoutType = HudLayoutTypes::Default;
    auto& page = Show<TF_HudBuilderPage_Face>(&TF_HudBuilder::Tab_Face);
    EXPECT_TRUE(page.Lbl_NoFaceWidget->isVisible());
    EXPECT_EQ(page.Lbl_NoFaceWidget->text(), "There is no face widget in the selected layout.");
    // Pnl_First is checked hidden here, and Pnl_Second is checked shown once the layout is
    // face-view.
    EXPECT_FALSE(page.Pnl_First->isVisible());

    Slot().HudLayoutType = HudLayoutTypes::FaceView;
    Builder->RefreshHudBuilder();
    EXPECT_FALSE(page.Lbl_NoFaceWidget->isVisible());
    EXPECT_TRUE(page.Pnl_Second->isVisible());
    TypeColor(Group(page, "FacePanel"), {5, 250, 250, 255});
    EXPECT_EQ(Slot().Colors.Color_FacePanel, (TRgbaColor{5, 250, 250, 255}));
    EXPECT_GT(PreviewPixels(QColor(5, 250, 250)), 100);
}

// The second-icon colour group depends on two things: a face icon that has a second glyph, and the
// double-icon switch being on.
TEST_F(ElementPageTest, FaceSecondIconColoursFollowTheIconAndTheSwitch)
{
    Slot().HudLayoutType = HudLayoutTypes::FaceView;
    auto& page = Show<TF_HudBuilderPage_Face>(&TF_HudBuilder::Tab_Face);
    const TColorGroup& icon2 = Group(page, "FaceIcon2Incr");
    // Icon 0 has no second glyph: no switch, no second colours.
    EXPECT_FALSE(page.TS_UseDoubleFaceIcon->isEnabled());
    EXPECT_FALSE(icon2.SE_ColorR->isEnabled());
    QTest::mouseClick(icon2.Lbl_Color, Qt::LeftButton);
    EXPECT_EQ(page.SelectedColorIndex, 0);

    const QImage single = PreviewImage();
    // Icon 5 has a second glyph, shown by the switch becoming enabled right after.
    page.CB_FaceIcon->setCurrentIndex(5);
    EXPECT_EQ(Slot().FaceIcon, 5);
    EXPECT_NE(PreviewImage(), single);
    ASSERT_TRUE(page.TS_UseDoubleFaceIcon->isEnabled());
    // A click toggles the switch, so this click turns it on and the one below turns it off again.
    QTest::mouseClick(page.TS_UseDoubleFaceIcon, Qt::LeftButton);
    EXPECT_EQ(Slot().UseDoubleFaceIcon, 1);
    EXPECT_TRUE(icon2.SE_ColorR->isEnabled());
    QTest::mouseClick(icon2.Lbl_Color, Qt::LeftButton);
    // 6 is the FaceIcon2Incr group's index once that group is enabled.
    EXPECT_EQ(page.SelectedColorIndex, 6);
    EXPECT_FALSE(PreviewColourSelected());

    // Switching the double icon off drops the second icon's selection.
    QTest::mouseClick(page.TS_UseDoubleFaceIcon, Qt::LeftButton);
    EXPECT_EQ(Slot().UseDoubleFaceIcon, 0);
    EXPECT_EQ(page.SelectedColorIndex, 0);
    EXPECT_TRUE(PreviewColourSelected());
    EXPECT_FALSE(icon2.SE_ColorR->isEnabled());
}

} // namespace
