/*
 * Tests the colour groups shared by the HUD builder's pages through TTestColorPage, a page with
 * two groups whose spin edits, swatch and label edit colours of custom slot 2. The fixture points
 * the settings at slot 2, wires the page's callbacks to counters and a list of sent colours, then
 * reloads and enables the page, so each test can tell which changes reach the builder. Free tests
 * cover the helpers that match a control against a set of controls and that carry a spin edit's
 * text into a track bar.
 */
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

#include "HudBuilderTestSupport.h"
#include "TestColorPage.h"
#include "hudbuilder/U_HudBuilderPage_Layout.h"
#include "ui/ControlHelpers.h"

namespace {

using namespace NS_KVX;

// A test page whose callbacks record what the page tells the builder.
class PageBaseTest : public HudSettingsFixture {
public:
    void SetUp() override
    {
        HudSettingsFixture::SetUp();
        // Slot 2 is the build being edited. SlotColor reads the same slot, so tests can compare
        // against the stored record.
        Hud().UseCustomHud = 1;
        Hud().CustomHudIndex = 2;
        // The callbacks record, in order, each colour sent, each selection change and each
        // settings change. The fourth callback is ignored, and a null builder is passed to every
        // callback.
        Page.SetupCallbacks(nullptr, {[this](TF_HudBuilder*, const TRgbaColor& c) { ColorsSent.push_back(c); },
                                      [this](TF_HudBuilder*) { ++SelectionChanges; },
                                      [this](TF_HudBuilder*) { ++SettingsChanges; },
                                      [](TF_HudBuilder*, bool) {}});
        // Reloading after the callbacks are wired fills the controls from slot 2. Enabling them
        // lets edits through.
        Page.ReloadFromSettings();
        Page.SetControlsEnabled(true);
    }

    // Returns a reference into slot 2's colours through a member pointer, so a test can compare
    // values as well as addresses.
    TRgbaColor& SlotColor(TRgbaColor THudColors::*field) { return Hud().CustomVeze[2].Colors.*field; }

    TTestColorPage Page{nullptr, Data.Settings};
    std::vector<TRgbaColor> ColorsSent;
    int SelectionChanges = 0;
    int SettingsChanges = 0;
};

// Group 1 is the ammo icons group. Each widget's object name is built from the row's name, and its
// controls show slot 2's stored colour.
TEST_F(PageBaseTest, GroupsAreBuiltFromTheTableWithTheirNames)
{
    ASSERT_EQ(Page.ColorGroups().size(), 2u);
    const TColorGroup& ammo = Page.Group(1);
    EXPECT_EQ(ammo.Pnl_Color->objectName(), "Pnl_Color_AmmoIcons");
    EXPECT_EQ(ammo.Img_Color->objectName(), "Img_Color_AmmoIcons");
    EXPECT_EQ(ammo.Lbl_Color->text(), "Ammo icons");
    EXPECT_EQ(ammo.Pnl_ColorValues_Left->objectName(), "Pnl_ColorValues_AmmoIcons_Left");
    EXPECT_EQ(ammo.SE_ColorA->objectName(), "SE_ColorA_AmmoIcons");
    const TRgbaColor shown = SlotColor(&THudColors::Color_AmmoIcons);
    EXPECT_EQ(ammo.SE_ColorR->value(), shown.R);
    EXPECT_EQ(ammo.SE_ColorA->value(), shown.A);
    EXPECT_EQ(ammo.Img_Color->Color(), QColor(shown.R, shown.G, shown.B));
}

TEST_F(PageBaseTest, TypingIntoAnUnselectedGroupSelectsItAndStoresTheColour)
{
    const TColorGroup& health = Page.Group(0);
    // Editing group 0 selects it as SelectedColorIndex 1, and group 1 would give 2. The index is
    // one higher than Group()'s argument, and 0 means nothing is selected.
    health.SE_ColorG->setValue(17);
    EXPECT_EQ(Page.SelectedColorIndex, 1);
    EXPECT_EQ(SlotColor(&THudColors::Color_Health).G, 17);
    ASSERT_EQ(ColorsSent.size(), 1u);
    EXPECT_EQ(ColorsSent[0], SlotColor(&THudColors::Color_Health));
    EXPECT_EQ(SettingsChanges, 1);
    // The page highlights its group but tells the builder nothing of it.
    EXPECT_EQ(SelectionChanges, 0);
    // The label's style sheet carries the highlight colour's name, which marks the selected group.
    EXPECT_TRUE(health.Lbl_Color->styleSheet().contains(HighlightQColor().name()));
    EXPECT_EQ(health.Img_Color->Color().green(), 17);
    // Only the edited slot changed.
    EXPECT_EQ(Hud().CustomVeze[3].Colors.Color_Health, THudColors().Color_Health);
}

TEST_F(PageBaseTest, AnEmptySpinEditChangesNothing)
{
    const TColorGroup& health = Page.Group(0);
    const TRgbaColor before = SlotColor(&THudColors::Color_Health);
    // Clearing the line edit leaves empty text, and the handler is called directly to show that
    // empty input stores nothing and triggers no callback.
    health.SE_ColorB->findChild<QLineEdit*>()->clear();
    Page.ColorSpinEditChanged(health.SE_ColorB);
    EXPECT_EQ(SlotColor(&THudColors::Color_Health), before);
    EXPECT_TRUE(ColorsSent.empty());
    EXPECT_EQ(SettingsChanges, 0);
}

TEST_F(PageBaseTest, LoadsAndPickerWritesNeverReachTheCallbacks)
{
    // A reload and SetColorComponents write the controls from code. Neither is expected to reach
    // the colour or settings callbacks.
    Page.ReloadFromSettings();
    const TColorGroup& ammo = Page.Group(1);
    Page.SetColorComponents({1, 2, 3, 4}, ammo.SE_ColorR, ammo.SE_ColorG, ammo.SE_ColorB, ammo.SE_ColorA);
    EXPECT_EQ(ammo.SE_ColorB->value(), 3);
    EXPECT_TRUE(ColorsSent.empty());
    EXPECT_EQ(SettingsChanges, 0);
    // The player's own edits are heard again.
    ammo.SE_ColorB->setValue(9);
    // A later setValue counts one settings change, so the muting from the earlier writes has
    // ended.
    EXPECT_EQ(SettingsChanges, 1);
}

TEST_F(PageBaseTest, ClickingAGroupSelectsItOnlyForACustomBuild)
{
    // With UseCustomHud at 0 a preset is shown, and a click on a label selects nothing.
    Hud().UseCustomHud = 0;
    QTest::mouseClick(Page.Group(1).Lbl_Color, Qt::LeftButton);
    EXPECT_EQ(Page.SelectedColorIndex, 0);
    EXPECT_EQ(SelectionChanges, 0);

    Hud().UseCustomHud = 1;
    QTest::mouseClick(Page.Group(1).Lbl_Color, Qt::LeftButton);
    // With a custom build, a click on group 1's label selects index 2 and reports one change. The
    // selected colour is slot 2's ammo colour, checked by address.
    EXPECT_EQ(Page.SelectedColorIndex, 2);
    EXPECT_EQ(SelectionChanges, 1);
    EXPECT_EQ(Page.GetSelectedColor(), &SlotColor(&THudColors::Color_AmmoIcons));
    EXPECT_EQ(Page.GetSelectedColorControls().EditG, Page.Group(1).SE_ColorG);
    // The same group again is no change.
    Page.ColorComponent_Click(Page.Group(1).SE_ColorR);
    EXPECT_EQ(SelectionChanges, 1);

    // With no selection, the page falls back to the preview background colour, which has no
    // swatch.
    Page.ClearColorSelection();
    EXPECT_EQ(Page.GetSelectedColor(), &Hud().PreviewBackgroundColor);
    EXPECT_EQ(Page.GetSelectedColorControls().Swatch, nullptr);
}

TEST_F(PageBaseTest, PagesWithoutColoursEditThePreviewBackground)
{
    // The layout page has no colour groups. Its selected colour is the preview background, and it
    // ignores a control from another page's group.
    TF_HudBuilderPage_Layout layout(nullptr, Data.Settings);
    EXPECT_EQ(layout.GetSelectedColor(), &Hud().PreviewBackgroundColor);
    EXPECT_EQ(layout.GetSelectedColorControls().EditR, nullptr);
    layout.SelectColorByComponent(Page.Group(0).SE_ColorR);
    EXPECT_EQ(layout.SelectedColorIndex, 0);
}

// A null entry never equals the control, and a null control matches nothing, even when every entry
// is null.
TEST(PageBaseSetTests, NullEntriesNeverMatch)
{
    QWidget a, b;
    EXPECT_TRUE(IsControlOneOf4(&a, nullptr, nullptr, &b, &a));
    EXPECT_FALSE(IsControlOneOf4(&a, nullptr, nullptr, nullptr, &b));
    EXPECT_FALSE(IsControlOneOf4(nullptr, nullptr, nullptr, nullptr, nullptr));
    // IsControlInColorGroup matches when any one of its ten candidates is the control.
    EXPECT_TRUE(IsControlInColorGroup(&a, nullptr, nullptr, nullptr, nullptr, nullptr, &a, nullptr, nullptr,
                                      nullptr, nullptr));
    EXPECT_FALSE(IsControlInColorGroup(&a, &b, &b, &b, &b, &b, &b, &b, &b, &b, &b));
}

TEST(SyncTrackBarFromSpinEdit, CarriesTheValueClampedToTheBar)
{
    struct Case {
        const char* typed;
        bool enabled;
        int bar;
        std::uint16_t field;
    };
    // Bar 10..200 at 50; field 7 before each case.
    const Case cases[] = {
        {"120", true, 120, 120},
        {"", true, 50, 7},       // empty: nothing
        {"120", false, 50, 7},   // disabled: nothing
        {"9999", true, 200, 200}, // past the bar's end
    };
    // Each case gets a fresh bar and edit. The edit's line text is set directly, so it can be
    // empty or out of the bar's range.
    for (const Case& c : cases) {
        QSlider bar;
        bar.setRange(10, 200);
        bar.setValue(50);
        QSpinBox edit;
        edit.setRange(0, 9999);
        edit.findChild<QLineEdit*>()->setText(QString::fromLatin1(c.typed));
        edit.setEnabled(c.enabled);
        std::uint16_t field = 7;
        int barChanges = 0;
        // The handler counts only changes seen while the bar is enabled. The test expects zero, so
        // the sync must move the bar while it is disabled and enable it afterwards. For example,
        // "9999" leaves the bar and the field at 200.
        QObject::connect(&bar, &QSlider::valueChanged, [&] { barChanges += bar.isEnabled() ? 1 : 0; });
        SyncTrackBarFromSpinEdit(&bar, &edit, &field);
        EXPECT_EQ(bar.value(), c.bar) << c.typed;
        EXPECT_EQ(field, c.field) << c.typed;
        EXPECT_EQ(barChanges, 0) << "the bar's handler sees a disabled sender";
        EXPECT_TRUE(bar.isEnabled());
    }
}

} // namespace
