// The pages that edit the build's layout, fonts, weapon slots, damage and
// zoom, and a build edited on every page kept whole through export, import
// and a restart.

#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "ElementPageFixture.h"
#include "hudbuilder/U_HudBuilderPage_Damage.h"
#include "hudbuilder/U_HudBuilderPage_Fonts.h"
#include "hudbuilder/U_HudBuilderPage_Layout.h"
#include "hudbuilder/U_HudBuilderPage_WeaponSlots.h"
#include "hudbuilder/U_HudBuilderPage_Zoom.h"
#include "model/HudLayouts.h"
#include "model/HudPresets.h"
#include "platform/widgets/ToggleSwitch.h"
#include "settings/SettingsLoad.h"
#include "settings/SettingsSave.h"
#include "ui/HudPageControls.h"

namespace {

using namespace NS_KVX;

// Types text into a spin edit as the keyboard would.
void TypeInto(QSpinBox* edit, const QString& text)
{
    // Selecting all first makes the typed text replace the current value instead of being added to
    // it.
    edit->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(edit, text);
}

TEST_F(ElementPageTest, LayoutShowsTheResolutionOnlyWhereItPlacesTheAmmoIcons)
{
    auto& page = Show<TF_HudBuilderPage_Layout>(&TF_HudBuilder::Tab_Layout);
    // Resolution 12 is stored before any layout change, to check that layout changes leave it
    // untouched.
    Slot().Resolution = 12;
    struct Case {
        THudLayoutType layout;
        bool resolution;
        QColor hint;
    };
    // Of these three layouts, only CompactLeft enables the resolution box and tints the hint red.
    // The other two blank the box and tint the hint orange.
    const Case cases[] = {
        {HudLayoutTypes::CompactLeft, true, QColor(200, 0, 0)},
        {HudLayoutTypes::CompactCentered, false, QColor(255, 168, 0)},
        {HudLayoutTypes::FaceView, false, QColor(255, 168, 0)},
    };
    for (const Case& c : cases) {
        page.CB_Layout->setCurrentIndex(c.layout);
        EXPECT_EQ(Slot().HudLayoutType, c.layout);
        EXPECT_EQ(page.CB_Resolution->isEnabled(), c.resolution) << c.layout;
        EXPECT_EQ(page.CB_Resolution->currentText().isEmpty(), !c.resolution) << "a disabled box is blank";
        // The hint colour is checked as the rgb() text inside the label's style sheet.
        EXPECT_TRUE(page.Lbl_ResolutionHint->styleSheet().contains(
            QStringLiteral("rgb(%1, %2, %3)").arg(c.hint.red()).arg(c.hint.green()).arg(c.hint.blue())));
        EXPECT_EQ(Slot().Resolution, 12) << "the resolution is kept";
    }
    page.CB_Layout->setCurrentIndex(HudLayoutTypes::CompactLeft);
    // Index 3 is stored as Resolution 3, and the box shows the 1360 x 768 entry.
    page.CB_Resolution->setCurrentIndex(3);
    EXPECT_EQ(Slot().Resolution, 3);
    EXPECT_EQ(page.CB_Resolution->currentText(), "1360 x 768 (not standard)");
}

TEST_F(ElementPageTest, LayoutChangesForceTheFontSizesAndKeepUnsupportedBarOptions)
{
    // Both suit bar options are set on before the page shows. This lets the test see which layouts
    // disable them while the stored values stay.
    Slot().AuxPower.LongSuitBar = 1;
    Slot().AuxPower.AnimatedSuitPowerBar = 1;
    auto& page = Show<TF_HudBuilderPage_Layout>(&TF_HudBuilder::Tab_Layout);
    // Choosing a layout writes fixed font sizes. VavudoDuzor gives 12 for icons and 18 and 10 for
    // the numbers; index 4 gives 26, 27 and 13.
    page.CB_Layout->setCurrentIndex(HudLayoutTypes::VavudoDuzor);
    EXPECT_EQ(Slot().Icons.Tall, 12);
    EXPECT_EQ(Slot().Numbers.Tall, 18);
    EXPECT_EQ(Slot().Numbers.TallSecond, 10);
    page.CB_Layout->setCurrentIndex(4); // "Both Sides"
    EXPECT_EQ(Slot().Icons.Tall, 26);
    EXPECT_EQ(Slot().Numbers.Tall, 27);
    EXPECT_EQ(Slot().Numbers.TallSecond, 13);
    // Under layout 4 the long bar switch shows off and is disabled, yet LongSuitBar stays 1 in the
    // slot.
    EXPECT_FALSE(page.TS_SuitPower_Long->isChecked());
    EXPECT_FALSE(page.TS_SuitPower_Long->isEnabled());
    EXPECT_FALSE(page.TS_SuitPower_Animated->isEnabled());
    EXPECT_EQ(Slot().AuxPower.LongSuitBar, 1);
    // The layout table lets the panel animate where it stands above the health.
    page.CB_Layout->setCurrentIndex(HudLayoutTypes::Default);
    // AnimatedAuxAllowed for Default enables the animated switch again, which shows the kept value
    // 1. One click then stores 0.
    ASSERT_TRUE(HudLayoutFor(HudLayoutTypes::Default).AnimatedAuxAllowed);
    EXPECT_TRUE(page.TS_SuitPower_Animated->isChecked());
    QTest::mouseClick(page.TS_SuitPower_Animated, Qt::LeftButton);
    EXPECT_EQ(Slot().AuxPower.AnimatedSuitPowerBar, 0);

    // The health and armor swap is checked through a change in the preview picture, grabbed before
    // and after.
    const QImage before = PreviewImage();
    QTest::mouseClick(page.TS_SwapHealthArmor, Qt::LeftButton);
    EXPECT_EQ(Slot().SwappedHealthAndArmorPanels, 1);
    EXPECT_NE(PreviewImage(), before);
}

TEST_F(ElementPageTest, FontsPageStoresTheUsersFontAndTheCorrectionOfEachNumber)
{
    auto& page = Show<TF_HudBuilderPage_Fonts>(&TF_HudBuilder::Tab_Fonts);
    // The custom font combo and the correction edits stay disabled until the use switch is turned
    // on.
    EXPECT_FALSE(page.CB_CustomFont->isEnabled());
    EXPECT_FALSE(page.CustomFont_Correction_X.Edit->isEnabled());
    QTest::mouseClick(page.TS_CustomFont_Use, Qt::LeftButton);
    EXPECT_EQ(Slot().Numbers.CustomFont_Use, 1);
    ASSERT_TRUE(page.CB_CustomFont->isEnabled());
    ASSERT_TRUE(page.CustomFont_Correction_X.Edit->isEnabled());

    // The last installed family is chosen so the test depends on no named font. The stored name is
    // compared to the family the combo reports, because Qt can resolve a requested family to
    // another.
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    page.CB_CustomFont->setCurrentFont(QFont(families.back()));
    const QString chosen = page.CB_CustomFont->currentFont().family();
    EXPECT_EQ(QString::fromStdU16String(Slot().Numbers.CustomFont_Name), chosen);
    EXPECT_TRUE(Slot().Numbers.HasFontFamily());

    // Each correction type edits its own pair of the record.
    struct Case {
        int type;
        const char* x;
        std::int16_t THudNumbersCorrections::*X;
        std::int16_t THudNumbersCorrections::*Y;
    };
    const Case cases[] = {
        {3, "-5", &THudNumbersCorrections::Ammo2Correction_X, &THudNumbersCorrections::Ammo2Correction_Y},
        {5, "12", &THudNumbersCorrections::AmmoCorrection_X_AmmoIcons,
         &THudNumbersCorrections::AmmoCorrection_Y_AmmoIcons},
    };
    for (const Case& c : cases) {
        page.CB_CustomFont_Correction_Numbers->setCurrentIndex(c.type);
        // X is typed and Y is set by the bar, so the bar and edit are checked in both directions.
        TypeInto(page.CustomFont_Correction_X.Edit, QString::fromLatin1(c.x));
        page.CustomFont_Correction_Y.Bar->setValue(-30);
        EXPECT_EQ(Slot().NumbersCorrections.*c.X, QString::fromLatin1(c.x).toInt()) << c.type;
        EXPECT_EQ(Slot().NumbersCorrections.*c.Y, -30) << c.type;
        EXPECT_EQ(page.CustomFont_Correction_X.Bar->value(), QString::fromLatin1(c.x).toInt());
        EXPECT_EQ(page.CustomFont_Correction_Y.Edit->value(), -30);
    }
    EXPECT_EQ(Slot().NumbersCorrections.AmmoCorrection_X, 0) << "the neighbouring pair is untouched";
    // No item selected edits nothing and keeps the pair shown.
    page.CB_CustomFont_Correction_Numbers->setCurrentIndex(-1);
    // Index -1 leaves the combo empty. SelectedCorrectionType keeps 5, the last type chosen, so
    // the shown pair does not change.
    EXPECT_EQ(page.SelectedCorrectionType, 5);

    // Main and small number heights use the same bar and edit pairs. One is set by the bar and one
    // is typed, and each ends in its own slot field.
    page.CustomFont_MainNumbersTall.Bar->setValue(40);
    EXPECT_EQ(Slot().CustomFontMainNumbersTall, 40);
    EXPECT_EQ(page.CustomFont_MainNumbersTall.Edit->value(), 40);
    TypeInto(page.CustomFont_SmallNumbersTall.Edit, QStringLiteral("20"));
    EXPECT_EQ(Slot().CustomFontSmallNumbersTall, 20);
    EXPECT_EQ(page.CustomFont_SmallNumbersTall.Bar->value(), 20);

    // The reset puts all corrections back to a default-constructed record, and the X edit stays
    // usable afterwards.
    QTest::mouseClick(page.Btn_ResetAllCorrections, Qt::LeftButton);
    EXPECT_EQ(Slot().NumbersCorrections, THudNumbersCorrections());
    EXPECT_EQ(page.CustomFont_Correction_X.Edit->value(), 0);
    EXPECT_TRUE(page.CustomFont_Correction_X.Edit->isEnabled());
}

TEST_F(ElementPageTest, FontsPageCombosAndSwitchesReachTheBuildAndThePreview)
{
    auto& page = Show<TF_HudBuilderPage_Fonts>(&TF_HudBuilder::Tab_Fonts);
    const QImage before = PreviewImage();
    // The outline type is stored and also changes the preview picture taken before it.
    page.CB_Numbers_OutlineType->setCurrentIndex(FontOutlines::Dropshadow);
    EXPECT_EQ(Slot().Numbers.OutlineType, FontOutlines::Dropshadow);
    EXPECT_NE(PreviewImage(), before);
    page.CB_Numbers_Font->setCurrentIndex(7);
    EXPECT_EQ(Slot().KvxNumbersFont, 7);
    // The blur and antialias switches start on in this slot, so one click stores 0 for each.
    QTest::mouseClick(page.TS_Numbers_Blur, Qt::LeftButton);
    EXPECT_EQ(Slot().UseBlur, 0);
    QTest::mouseClick(page.TS_HudIcons_Antialias, Qt::LeftButton);
    EXPECT_EQ(Slot().Icons.Antialias, 0);

    // Face View layouts draw no health or armor icon.
    Slot().HudLayoutType = HudLayoutTypes::FaceView;
    // The layout field is changed directly, so RefreshHudBuilder is needed for the page to recheck
    // which controls are enabled.
    Builder->RefreshHudBuilder();
    EXPECT_FALSE(page.CB_HudIcons_OutlineType->isEnabled());
    EXPECT_TRUE(page.CB_Numbers_OutlineType->isEnabled());
}

TEST_F(ElementPageTest, WeaponSlotsColoursShowInTheirPreviewAndCopyFromThePreset)
{
    auto& page = Show<TF_HudBuilderPage_WeaponSlots>(&TF_HudBuilder::Tab_WeaponSlots);
    const QColor numbers(20, 240, 120);
    // TypeColor fills the group's spin edits. Pixels then counts that colour in the weapon slots
    // preview button.
    TypeColor(Group(page, "WpnBoxNumbers"), {20, 240, 120, 255});
    EXPECT_EQ(Slot().Colors.Color_WpnBoxNumbers, (TRgbaColor{20, 240, 120, 255}));
    EXPECT_GT(Pixels(page.Btn_WpnSlotsPreview, numbers), 0);

    // The copy takes the weapon slot colours from preset 21, the preset index held in settings.
    // Other colours, such as health, keep their values.
    Hud().PredefinedHudIndex = 21;
    Slot().Colors.Color_Health = {1, 2, 3, 4};
    page.PBtn_CopyWpnSlotsColorsFromSelectedPreset->trigger();
    const THudColors& preset = HudPreset(21).Colors;
    EXPECT_EQ(Slot().Colors.Color_WpnBoxNumbers, preset.Color_WpnBoxNumbers);
    EXPECT_EQ(Slot().Colors.Color_WpnName, preset.Color_WpnName);
    EXPECT_EQ(Slot().Colors.Color_Health, (TRgbaColor{1, 2, 3, 4})) << "other colours stay";
    EXPECT_EQ(Group(page, "WpnIcon").SE_ColorR->value(), preset.Color_WpnIcon.R);
}

TEST_F(ElementPageTest, DamageSettingsPaintTheirOwnPreviews)
{
    auto& page = Show<TF_HudBuilderPage_Damage>(&TF_HudBuilder::Tab_Damage);
    // A setting's bar and edit stay in step both ways: 200 comes from the bar and 150 is typed
    // into the edit.
    page.DamageIndicatorsWide.Bar->setValue(200);
    EXPECT_EQ(Slot().Damage.DamageIndicatorsWide, 200);
    EXPECT_EQ(page.DamageIndicatorsWide.Edit->value(), 200);
    TypeInto(page.DamageIndicatorsWide.Edit, QStringLiteral("150"));
    EXPECT_EQ(Slot().Damage.DamageIndicatorsWide, 150);
    EXPECT_EQ(page.DamageIndicatorsWide.Bar->value(), 150);
    page.DamageScreenFillTime.Bar->setValue(5000);
    EXPECT_EQ(Slot().Damage.ScreenFillAnimTime, 5000);

    const QColor fill(0, 0, 255);
    TypeColor(Group(page, "DamageScreenFill"), {0, 0, 255, 255});
    EXPECT_EQ(Slot().Colors.Color_DamageScreenFill, (TRgbaColor{0, 0, 255, 255}));
    // More than 1000 blue pixels shows that the fill preview paints the chosen colour.
    EXPECT_GT(Pixels(page.Btn_DamageFillPreview, fill), 1000);
    QTest::mouseClick(page.TS_UseDamageIndicators, Qt::LeftButton);
    EXPECT_EQ(Slot().Damage.UseDamageIndicators, 0);

    // A click in the static mode starts nothing; a reset puts preset 0 back.
    QTest::mouseClick(page.Btn_DamageFillPreview, Qt::LeftButton);
    // In the static preview mode the click starts no animation and sets no busy state.
    EXPECT_FALSE(Data.Busy.IsBusy());
    // Toggling the preview switch turns on the animated mode.
    QTest::mouseClick(page.TS_DmgPreview, Qt::LeftButton);
    // In the animated mode a click runs one animation, the builder locked meanwhile.
    Slot().Damage.DamageIndicatorsAnimTime = 100;
    // With an animation time of 100, the click sets the busy state and disables the builder.
    // WaitFor polls until the animation clears it.
    QTest::mouseClick(page.Btn_DamageIndicatorsPreview, Qt::LeftButton);
    EXPECT_TRUE(Data.Busy.IsBusy());
    EXPECT_FALSE(Builder->isEnabled());
    ASSERT_TRUE(KvxTest::WaitFor([this] { return !Data.Busy.IsBusy(); }, "the animation ended and unlocked the builder"));
    EXPECT_TRUE(page.isEnabled());
    // The screen fill reset returns its time and colour to preset 0 and turns the preview switch
    // off. The indicator width stays 150.
    page.PBtn_ResetDmgScreenFillStg->trigger();
    EXPECT_FALSE(page.TS_DmgPreview->isChecked());
    EXPECT_EQ(Slot().Damage.ScreenFillAnimTime, HudPreset(0).Damage.ScreenFillAnimTime);
    EXPECT_EQ(Slot().Colors.Color_DamageScreenFill, HudPreset(0).Colors.Color_DamageScreenFill);
    EXPECT_EQ(Slot().Damage.DamageIndicatorsWide, 150) << "the other effect stays";
    EXPECT_EQ(page.DamageScreenFillTime.Edit->value(), HudPreset(0).Damage.ScreenFillAnimTime);
    EXPECT_TRUE(page.DamageScreenFillTime.Edit->isEnabled());

    // With a preset in use, the indicator reset changes nothing in the slot.
    Hud().UseCustomHud = 0;
    Slot().Damage.DamageIndicatorsWide = 99;
    page.PBtn_ResetDmgIndicStg->trigger();
    EXPECT_EQ(Slot().Damage.DamageIndicatorsWide, 99) << "a preset is never reset";
}

TEST_F(ElementPageTest, ZoomColourKeepsTheGamesAlphaAndSizesResetToTheirDefaults)
{
    // Alpha 40 is stored, but the zoom group shows 128 in a disabled alpha edit. Edits and the
    // picker replace only R, G and B; for example, B set to 200 gives {1, 2, 200, 128}.
    Slot().Colors.Color_ZoomWidgets = {1, 2, 3, 40};
    auto& page = Show<TF_HudBuilderPage_Zoom>(&TF_HudBuilder::Tab_Zoom);
    const TColorGroup& color = Group(page, "ZoomWidgets");
    EXPECT_EQ(color.SE_ColorA->value(), 128);
    EXPECT_FALSE(color.SE_ColorA->isEnabled());
    color.SE_ColorB->setValue(200);
    EXPECT_EQ(Slot().Colors.Color_ZoomWidgets, (TRgbaColor{1, 2, 200, 128}));
    Pick(QColor(250, 20, 20, 255));
    EXPECT_EQ(Slot().Colors.Color_ZoomWidgets, (TRgbaColor{250, 20, 20, 128}));

    // A new line gap is expected to change the zoom preview picture.
    const QImage before = page.Btn_ZoomPreview->grab().toImage();
    page.ZoomLinesGap.Bar->setValue(50);
    EXPECT_EQ(Slot().Zoom.LinesGap, 50);
    EXPECT_NE(page.Btn_ZoomPreview->grab().toImage(), before);
    TypeInto(page.ZoomCircle1.Edit, QStringLiteral("90"));
    EXPECT_EQ(Slot().Zoom.Circle1Radius, 90);

    // The vignette info label is shown while the vignette is off and hidden once it is turned on.
    EXPECT_TRUE(page.Lbl_ZoomVignetteInfo->isVisibleTo(&page));
    QTest::mouseClick(page.TS_UseZoomVignette, Qt::LeftButton);
    EXPECT_EQ(Slot().Zoom.UseZoomVignette, 1);
    EXPECT_FALSE(page.Lbl_ZoomVignetteInfo->isVisibleTo(&page));

    // Default sizes store TZoomSettings{1, 66, 74, 4, 16}, and the circle 1 edit then shows 66.
    page.PBtn_ZoomSetDefaultSizes->trigger();
    EXPECT_EQ(Slot().Zoom, (TZoomSettings{1, 66, 74, 4, 16}));
    EXPECT_EQ(page.ZoomCircle1.Edit->value(), 66);
    // The preset's colour comes with its own alpha; the edit still shows 128.
    Hud().PredefinedHudIndex = 3;
    // The copy reads PredefinedHudIndex, which was set to 3 just before.
    page.PBtn_CopyZoomColorFromSelectedPreset->trigger();
    EXPECT_EQ(Slot().Colors.Color_ZoomWidgets, HudPreset(3).Colors.Color_ZoomWidgets);
    EXPECT_EQ(color.SE_ColorA->value(), 128);
}

TEST(HudPageControls, ValuesFromControlsStayInTheFieldsRange)
{
    QSlider bar;
    bar.setRange(-1000, 1000);
    bar.setValue(700);
    // TrackBarValue clamps the bar's 700 into the field's range -32..32, which gives 32. It gives
    // nothing for a disabled bar.
    EXPECT_EQ(TrackBarValue(bar, -32, 32), 32);
    bar.setEnabled(false);
    EXPECT_EQ(TrackBarValue(bar, -32, 32), std::nullopt);

    QSpinBox edit;
    edit.setRange(-1000, 1000);
    edit.setValue(-500);
    bar.setEnabled(true);
    // TakeSpinEditValue clamps -500 to -32 and moves the bar to that value. An empty edit gives
    // nothing.
    EXPECT_EQ(TakeSpinEditValue(&bar, &edit, -32, 32), -32);
    EXPECT_EQ(bar.value(), -32);
    edit.findChild<QLineEdit*>()->clear();
    EXPECT_EQ(TakeSpinEditValue(&bar, &edit, -32, 32), std::nullopt);

    QComboBox box;
    box.addItems({"a", "b", "c"});
    box.setCurrentIndex(2);
    // ChosenItem takes the enumeration's item count. Index 2 is rejected when only 2 values exist,
    // index -1 is rejected, and index 1 of 3 is accepted.
    EXPECT_EQ(ChosenItem(box, 2), std::nullopt) << "an item past the enumeration";
    box.setCurrentIndex(-1);
    EXPECT_EQ(ChosenItem(box, 3), std::nullopt);
    box.setCurrentIndex(1);
    EXPECT_EQ(ChosenItem(box, 3), 1);
}

// Edits one thing of each page through its controls.
class WholeBuildTest : public ElementPageTest {
public:
    // Show switches the builder's tab and returns its page. The generic pages are reached by the
    // object names of their combos or by colour group names.
    void EditOnEveryPage()
    {
        auto& layout = Show<TF_HudBuilderPage_Layout>(&TF_HudBuilder::Tab_Layout);
        layout.CB_Layout->setCurrentIndex(HudLayoutTypes::CompactLeft);
        layout.CB_Resolution->setCurrentIndex(5);
        auto& fonts = Show<TF_HudBuilderPage_Fonts>(&TF_HudBuilder::Tab_Fonts);
        fonts.CB_Numbers_Font->setCurrentIndex(11);
        QTest::mouseClick(fonts.TS_CustomFont_Use, Qt::LeftButton);
        // Correction type 7 with a Y of -7 is expected to land in AmmoSecCorrection_Y_AmmoIcons.
        fonts.CB_CustomFont_Correction_Numbers->setCurrentIndex(7);
        fonts.CustomFont_Correction_Y.Bar->setValue(-7);
        TypeColor(Group(Show<TF_HudBuilderPageBase>(&TF_HudBuilder::Tab_Health), "HealthDmg"), {1, 2, 3, 4});
        Show<TF_HudBuilderPageBase>(&TF_HudBuilder::Tab_Armor).findChild<QComboBox*>("CB_ArmorIcon")->setCurrentIndex(9);
        TypeColor(Group(Show<TF_HudBuilderPageBase>(&TF_HudBuilder::Tab_Face), "FaceIconBack"), {5, 6, 7, 8});
        Show<TF_HudBuilderPageBase>(&TF_HudBuilder::Tab_AuxPower)
            .findChild<QComboBox*>("CB_FlashlightPowerBarStyle")
            ->setCurrentIndex(0);
        TypeColor(Group(Show<TF_HudBuilderPageBase>(&TF_HudBuilder::Tab_Ammo), "AmmoSecDecr"), {9, 10, 11, 12});
        TypeColor(Group(Show<TF_HudBuilderPageBase>(&TF_HudBuilder::Tab_WeaponSlots), "WpnName"), {13, 14, 15, 16});
        auto& damage = Show<TF_HudBuilderPage_Damage>(&TF_HudBuilder::Tab_Damage);
        damage.DamageIndicatorsTime.Bar->setValue(1700);
        QTest::mouseClick(damage.TS_UseScreenFillWhenDie, Qt::LeftButton);
        auto& zoom = Show<TF_HudBuilderPage_Zoom>(&TF_HudBuilder::Tab_Zoom);
        zoom.ZoomCircle2.Bar->setValue(33);
    }
};

TEST_F(WholeBuildTest, ABuildEditedOnEveryPageSurvivesExportImportAndARestart)
{
    EditOnEveryPage();
    // The edited slot is copied, and each page's change is checked in it before any round trip.
    const THudBuilderSettings edited = Slot();
    EXPECT_EQ(edited.HudLayoutType, HudLayoutTypes::CompactLeft);
    EXPECT_EQ(edited.Resolution, 5);
    EXPECT_EQ(edited.KvxNumbersFont, 11);
    EXPECT_EQ(edited.NumbersCorrections.AmmoSecCorrection_Y_AmmoIcons, -7);
    EXPECT_EQ(edited.Colors.Color_HealthDmg, (TRgbaColor{1, 2, 3, 4}));
    EXPECT_EQ(edited.ArmorIcon, 9);
    EXPECT_EQ(edited.Colors.Color_FaceIconBack, (TRgbaColor{5, 6, 7, 8}));
    EXPECT_EQ(edited.AuxPower.FlashlightPowerBarStyle, 0);
    EXPECT_EQ(edited.Colors.Color_AmmoSecDecr, (TRgbaColor{9, 10, 11, 12}));
    EXPECT_EQ(edited.Colors.Color_WpnName, (TRgbaColor{13, 14, 15, 16}));
    EXPECT_EQ(edited.Damage.DamageIndicatorsAnimTime, 1700);
    EXPECT_EQ(edited.Damage.UseScreenFillWhenDie, 1);
    EXPECT_EQ(edited.Zoom.Circle2Radius, 33);
    // The exported text of the edited build is the reference for every later comparison.
    const QByteArray text = BuildText(edited);

    // Save writes the current slot to edited.ini. Switching the builder's slot combo to 5 and
    // loading the same file then fills slot 5.
    dialogs->QueueFileName(PathOf("edited.ini"));
    QTest::mouseClick(Builder->Btn_SaveHud, Qt::LeftButton);
    Builder->CB_HudCustom->setCurrentIndex(5);
    dialogs->QueueFileName(PathOf("edited.ini"));
    QTest::mouseClick(Builder->Btn_LoadHud, Qt::LeftButton);
    EXPECT_EQ(BuildText(Hud().CustomVeze[5]), text);

    // The builder is destroyed, the settings are saved to the scratch folder, reset and loaded
    // again. Slots 0 and 5 are both expected to match the reference text.
    Builder.reset();
    const std::filesystem::path folder = Folder.path().toStdU16String();
    ASSERT_TRUE(SaveSettings(Data.Settings, folder));
    ResetAppData();
    ASSERT_TRUE(LoadSettings(Data.Settings, folder));
    EXPECT_EQ(BuildText(Hud().CustomVeze[0]), text);
    EXPECT_EQ(BuildText(Hud().CustomVeze[5]), text);
}

} // namespace

namespace {

// A preset is shown read-only on every page: only the preview-state choices
// stay open, since they change no build.
TEST_F(ElementPageTest, APresetLocksEveryEditorOnEveryPage)
{
    // Preset 5 in use puts every page into read-only display.
    Hud().UseCustomHud = 0;
    Hud().PredefinedHudIndex = 5;
    // Member pointers to all ten tabs let one loop show every page.
    QWidget* TF_HudBuilder::*const tabs[] = {
        &TF_HudBuilder::Tab_Layout,  &TF_HudBuilder::Tab_Fonts,       &TF_HudBuilder::Tab_Health,
        &TF_HudBuilder::Tab_Armor,   &TF_HudBuilder::Tab_Face,        &TF_HudBuilder::Tab_AuxPower,
        &TF_HudBuilder::Tab_Ammo,    &TF_HudBuilder::Tab_WeaponSlots, &TF_HudBuilder::Tab_Damage,
        &TF_HudBuilder::Tab_Zoom,
    };
    for (QWidget* TF_HudBuilder::*tab : tabs) {
        TF_HudBuilderPageBase& page = Show<TF_HudBuilderPageBase>(tab);
        SCOPED_TRACE(page.objectName().toStdString());
        QList<QWidget*> editors;
        // Every spin edit, slider, toggle switch and combo box counts as an editor, and each page
        // is expected to have at least one.
        for (QWidget* w : page.findChildren<QWidget*>())
            if (qobject_cast<QSpinBox*>(w) || qobject_cast<QSlider*>(w) || qobject_cast<ToggleSwitch*>(w) ||
                qobject_cast<QComboBox*>(w))
                editors.append(w);
        EXPECT_FALSE(editors.isEmpty());
        for (QWidget* editor : editors) {
            // Editors whose names end in PreviewState stay enabled; every other editor is expected
            // to be disabled.
            const bool previewState = editor->objectName().endsWith(QLatin1String("PreviewState"));
            EXPECT_EQ(editor->isEnabled(), previewState) << editor->objectName().toStdString();
        }
        // Each colour group shows preset 5's red component, found through the row's member pointer
        // into THudColors.
        for (const TColorGroup& group : page.ColorGroups())
            EXPECT_EQ(group.SE_ColorR->value(), (HudPreset(5).Colors.*group.Row->Field).R) << group.Row->Name;
    }
}

} // namespace
