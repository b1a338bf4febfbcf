/*
 * Tests the HUD builder window from end to end: opening on a preset, choosing presets and custom
 * slots, how the colour picker follows the selected group or the preview background, copying and
 * resetting builds, file export and import, the hex clipboard copy, and the preview's geometry.
 * Each test opens a new builder through Open. It can pass a page factory so that a TTestColorPage
 * is docked and its selection and repaints can be watched. Results are read back from Hud() and
 * its CustomVeze slots, from pixels grabbed off the live preview, and from the dialog calls the
 * fixture records.
 */
#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <memory>

#include "HudBuilderTestSupport.h"
#include "TestColorPage.h"
#include "generators/HudColorsHex.h"
#include "hudbuilder/U_HudBuilder.h"
#include "model/HudPresets.h"
#include "platform/widgets/ColorPicker.h"
#include "platform/widgets/ToggleSwitch.h"
#include "ui/ControlHelpers.h"
#include "ui/HudFileDialogs.h"
#include "ui/U_BigPreview.h"

namespace {

using namespace NS_KVX;

class HudBuilderTest : public HudSettingsFixture {
public:
    void TearDown() override
    {
        Builder.reset();
        HudSettingsFixture::TearDown();
    }

    TF_HudBuilder& Open(TF_HudBuilder::TPageFactory factory = {})
    {
        // Replaces any earlier builder. The factory is stored straight after construction, and
        // ColorPage assumes the docked page came from it.
        Builder = std::make_unique<TF_HudBuilder>(nullptr, Data);
        Builder->PageFactory = std::move(factory);
        Builder->resize(1280, 720);
        Builder->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Builder.get()));
        return *Builder;
    }

    TF_HudBuilder& OpenWithColorPage()
    {
        return Open(
            [this](QWidget*, TF_HudBuilder* owner) { return std::make_unique<TTestColorPage>(owner, Data.Settings); });
    }

    // An unchecked static_cast, valid only after OpenWithColorPage.
    TTestColorPage& ColorPage() { return *static_cast<TTestColorPage*>(Builder->DockedPage()); }

    // Turns the custom build on through its switch and picks a slot.
    void UseSlot(int slot)
    {
        // Clicks only when the switch is off, because each click toggles it.
        if (!Builder->TS_CustomHud->isChecked())
            QTest::mouseClick(Builder->TS_CustomHud, Qt::LeftButton);
        Builder->CB_HudCustom->setCurrentIndex(slot);
    }

    QColor PreviewPixel()
    {
        QAbstractButton* preview = Builder->Btn_HudPreview;
        // A single pixel at the horizontal centre, 10 px down. The tests compare it with the
        // preview background colour.
        return preview->grab().toImage().pixelColor(preview->width() / 2, 10);
    }

    int CountPreviewPixels(const QColor& color)
    {
        const QImage image = Builder->Btn_HudPreview->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == color ? 1 : 0;
        return count;
    }

    std::unique_ptr<TF_HudBuilder> Builder;
};

// Opens on preset 12. Slot choice, copy-from-preset, save and load are disabled until the custom
// switch is turned on, but reset stays enabled.
TEST_F(HudBuilderTest, OpensOnTheChosenPresetWithEditingLocked)
{
    Hud().PredefinedHudIndex = 12;
    TF_HudBuilder& builder = Open();
    EXPECT_EQ(builder.CB_HudPresets->count(), HudBuilderPresetCount);
    EXPECT_EQ(builder.CB_HudPresets->currentIndex(), 12);
    // There are 16 slots numbered from 1, so index 15 reads "Custom HUD 16".
    EXPECT_EQ(builder.CB_HudCustom->count(), 16);
    EXPECT_EQ(builder.CB_HudCustom->itemText(15), "Custom HUD 16");
    EXPECT_FALSE(builder.TS_CustomHud->isChecked());
    for (QWidget* locked : std::initializer_list<QWidget*>{builder.CB_HudCustom, builder.Btn_CopyHudFromPreset,
                                                           builder.Btn_SaveHud, builder.Btn_LoadHud})
        EXPECT_FALSE(locked->isEnabled()) << locked->objectName().toStdString();
    EXPECT_TRUE(builder.PBtn_ResetHudSettings->isEnabled());
    EXPECT_FALSE(builder.PBtn_CopyColorSchemeHexToClipboard->isVisible());
    ASSERT_NE(builder.DockedPage(), nullptr);
    EXPECT_EQ(builder.DockedPage()->parentWidget(), builder.Tab_Layout);
    EXPECT_EQ(builder.PC_HudBuilder->tabText(7), "WeaponSlots ");
    EXPECT_TRUE(dialogs->Calls().empty());
    // The preview shows the preset's build, the picker the preview colour.
    EXPECT_EQ(GetActiveHud(Data.Settings), &HudPreset(12));
    // With no group selected, the picker shows the preview background, which is 128 grey at the
    // start.
    EXPECT_EQ(builder.ColorPicker->color(), QColor(128, 128, 128));
    EXPECT_TRUE(builder.Lbl_Color_PreviewBg->styleSheet().contains(HighlightQColor().name()));
}

// An Energy style with the custom build on becomes preset 19 in builder style, with the custom
// build off and one information dialog. Reopening finds the style already changed and shows no
// further dialog.
TEST_F(HudBuilderTest, ATexturedStyleBecomesItsPresetWithOneMessage)
{
    Hud().HudStyle = HudStyles::Energy;
    Hud().UseCustomHud = 1;
    Open();
    EXPECT_EQ(Hud().PredefinedHudIndex, 19);
    EXPECT_EQ(Hud().HudStyle, HudStyles::HudBuilder);
    EXPECT_EQ(Hud().UseCustomHud, 0);
    ASSERT_EQ(dialogs->Calls().size(), 1u);
    EXPECT_EQ(dialogs->LastCall().Kind, Dialogs::TDialogKind::Information);
    EXPECT_EQ(dialogs->LastCall().Caption, "HUD changed!");
    EXPECT_EQ(dialogs->LastCall().Text, "You have opened HUD Builder, the previously selected textured HUD will be "
                                        "changed to the similar preset.");
    Builder.reset();
    Open();
    EXPECT_EQ(dialogs->Calls().size(), 1u);
    EXPECT_EQ(Builder->CB_HudPresets->currentIndex(), 19);
}

TEST_F(HudBuilderTest, PresetsSlotsAndTheBigPreviewFollowTheChoice)
{
    TF_HudBuilder& builder = Open();
    builder.CB_HudPresets->setCurrentIndex(5);
    EXPECT_EQ(Hud().PredefinedHudIndex, 5);
    EXPECT_EQ(GetActiveHud(Data.Settings), &HudPreset(5));

    // Clicking the preview opens the big preview on the active build. It then follows a slot
    // change without being reopened.
    QTest::mouseClick(builder.Btn_HudPreview, Qt::LeftButton);
    ASSERT_NE(builder.BigPreview(), nullptr);
    EXPECT_TRUE(builder.BigPreview()->isVisible());
    EXPECT_EQ(builder.BigPreview()->Hud, &HudPreset(5));

    UseSlot(3);
    EXPECT_EQ(Hud().UseCustomHud, 1);
    EXPECT_EQ(Hud().CustomHudIndex, 3);
    EXPECT_TRUE(builder.Btn_SaveHud->isEnabled());
    EXPECT_TRUE(builder.CB_HudCustom->isEnabled());
    EXPECT_EQ(builder.BigPreview()->Hud, &Hud().CustomVeze[3]);

    // A second click brings the same window forward.
    TF_BigPreview* window = builder.BigPreview();
    QTest::mouseClick(builder.Btn_HudPreview, Qt::LeftButton);
    EXPECT_EQ(builder.BigPreview(), window);
    builder.close();
    // Closing the builder also clears its big preview.
    EXPECT_EQ(builder.BigPreview(), nullptr);
}

// With no group selected, the picked colour goes to the preview background only. An alpha of 77 is
// stored as 255, and the slot's serialised text stays the same.
TEST_F(HudBuilderTest, PickerWithoutAGroupPaintsThePreviewBackground)
{
    TF_HudBuilder& builder = Open();
    // BuildText serialises the slot and is used as its fingerprint.
    const QByteArray slotBefore = BuildText(Hud().CustomVeze[0]);
    builder.ColorPicker->setColor(QColor(10, 200, 30, 77));
    EXPECT_EQ(Hud().PreviewBackgroundColor, (TRgbaColor{10, 200, 30, 255}));
    EXPECT_EQ(builder.Img_Color_PreviewBg->Color(), QColor(10, 200, 30));
    EXPECT_EQ(PreviewPixel(), QColor(10, 200, 30));
    EXPECT_EQ(BuildText(Hud().CustomVeze[0]), slotBefore);

    // The same with a custom build and no group selected.
    UseSlot(0);
    builder.ColorPicker->setColor(QColor(90, 20, 60));
    EXPECT_EQ(PreviewPixel(), QColor(90, 20, 60));
    EXPECT_EQ(BuildText(Hud().CustomVeze[0]), slotBefore);
}

TEST_F(HudBuilderTest, PickerEditsTheSelectedColourOfTheBuild)
{
    TF_HudBuilder& builder = OpenWithColorPage();
    UseSlot(4);
    TTestColorPage& page = ColorPage();
    QTest::mouseClick(page.Group(0).Lbl_Color, Qt::LeftButton);
    // SelectedColorIndex is the group's position plus one, with 0 meaning none: Group(0) gives 1,
    // and Group(1) gives 2 further down.
    EXPECT_EQ(page.SelectedColorIndex, 1);
    const TRgbaColor health = Hud().CustomVeze[4].Colors.Color_Health;
    EXPECT_EQ(builder.ColorPicker->color(), QColor(health.R, health.G, health.B, health.A));
    EXPECT_FALSE(builder.Lbl_Color_PreviewBg->styleSheet().contains(HighlightQColor().name()));

    // The live preview draws the health number in the picked colour.
    EXPECT_EQ(CountPreviewPixels(QColor(250, 0, 250)), 0);
    builder.ColorPicker->setColor(QColor(250, 0, 250, 255));
    EXPECT_GT(CountPreviewPixels(QColor(250, 0, 250)), 10);

    // PreviewRepaints counts the test page's repaints, so a higher value shows the picker change
    // reached the preview.
    const int repaintsBefore = page.PreviewRepaints;
    builder.ColorPicker->setColor(QColor(1, 2, 3, 4));
    EXPECT_EQ(Hud().CustomVeze[4].Colors.Color_Health, (TRgbaColor{1, 2, 3, 4}));
    EXPECT_EQ(page.Group(0).SE_ColorB->value(), 3);
    EXPECT_EQ(page.Group(0).Img_Color->Color(), QColor(1, 2, 3));
    EXPECT_GT(page.PreviewRepaints, repaintsBefore);
    // While a group is selected, the background keeps its 128 grey.
    EXPECT_EQ(Hud().PreviewBackgroundColor, (TRgbaColor{128, 128, 128, 255}));

    // A page may force a component: here the ammo icons stay opaque.
    page.ColorComponent_Click(page.Group(1).SE_ColorR);
    builder.ColorPicker->setColor(QColor(9, 8, 7, 6));
    EXPECT_EQ(Hud().CustomVeze[4].Colors.Color_AmmoIcons, (TRgbaColor{9, 8, 7, 255}));
    EXPECT_EQ(page.Group(1).SE_ColorA->value(), 255);

    // Typing into a spin edit moves the picker, which does not echo.
    page.Group(0).SE_ColorR->setValue(200);
    EXPECT_EQ(builder.ColorPicker->color().red(), 200);
    // Only red changes. Green, blue and alpha keep the 2, 3 and 4 picked earlier.
    EXPECT_EQ(Hud().CustomVeze[4].Colors.Color_Health, (TRgbaColor{200, 2, 3, 4}));

    // The preview colour's swatch takes the picker back to the background.
    QTest::mouseClick(builder.Lbl_Color_PreviewBg, Qt::LeftButton);
    EXPECT_EQ(page.SelectedColorIndex, 0);
    EXPECT_TRUE(builder.Lbl_Color_PreviewBg->styleSheet().contains(HighlightQColor().name()));
    EXPECT_EQ(builder.ColorPicker->color(), QColor(128, 128, 128));
}

// After the tab switch the docked page belongs to Tab_Armor, has no selection, reports Loads as 1
// and has its first group editable again.
TEST_F(HudBuilderTest, ChangingTabsStartsWithNoColourSelected)
{
    TF_HudBuilder& builder = OpenWithColorPage();
    UseSlot(0);
    QTest::mouseClick(ColorPage().Group(1).Lbl_Color, Qt::LeftButton);
    ASSERT_EQ(ColorPage().SelectedColorIndex, 2);
    builder.PC_HudBuilder->setCurrentWidget(builder.Tab_Armor);
    EXPECT_EQ(builder.DockedPage()->parentWidget(), builder.Tab_Armor);
    EXPECT_EQ(ColorPage().SelectedColorIndex, 0);
    EXPECT_EQ(ColorPage().Loads, 1);
    EXPECT_TRUE(ColorPage().Group(0).SE_ColorR->isEnabled());
}

TEST_F(HudBuilderTest, CopyResetAndCopyColours)
{
    TF_HudBuilder& builder = Open();
    builder.CB_HudPresets->setCurrentIndex(5);
    UseSlot(2);
    QTest::mouseClick(builder.Btn_CopyHudFromPreset, Qt::LeftButton);
    // The whole build of preset 5 is copied into slot 2, and the serialised texts must match.
    EXPECT_EQ(BuildText(Hud().CustomVeze[2]), BuildText(HudPreset(5)));

    // All colours of another preset; the rest of the build stays.
    builder.CB_HudPresets->setCurrentIndex(30);
    builder.PBtn_CopyAllColorsFromSelectedPreset->trigger();
    EXPECT_EQ(Hud().CustomVeze[2].Colors, HudPreset(30).Colors);
    // The layout type still comes from preset 5.
    EXPECT_EQ(Hud().CustomVeze[2].HudLayoutType, HudPreset(5).HudLayoutType);

    builder.PBtn_ResetHudSettings->trigger();
    // Reset loads preset 0's build into the slot but keeps the preset selection at 30.
    EXPECT_EQ(BuildText(Hud().CustomVeze[2]), BuildText(HudPreset(0)));
    EXPECT_EQ(Hud().PredefinedHudIndex, 30);
}

// Without a custom build, reset moves the preset choice to 0 and leaves slot 0 as it was.
TEST_F(HudBuilderTest, ResetWithoutACustomBuildSelectsTheFirstPreset)
{
    Hud().PredefinedHudIndex = 7;
    Hud().CustomVeze[0].Colors.Color_Ammo = {1, 2, 3, 4};
    const QByteArray slot = BuildText(Hud().CustomVeze[0]);
    TF_HudBuilder& builder = Open();
    builder.PBtn_ResetHudSettings->trigger();
    EXPECT_EQ(Hud().PredefinedHudIndex, 0);
    EXPECT_EQ(builder.CB_HudPresets->currentIndex(), 0);
    EXPECT_EQ(BuildText(Hud().CustomVeze[0]), slot);
    // Copying colours needs a custom build.
    builder.PBtn_CopyAllColorsFromSelectedPreset->trigger();
    EXPECT_EQ(BuildText(Hud().CustomVeze[0]), slot);
}

// A build exported from slot 1 and imported into slot 9 exports again to the same bytes.
TEST_F(HudBuilderTest, ExportAndImportGiveTheSameFile)
{
    TF_HudBuilder& builder = Open();
    builder.CB_HudPresets->setCurrentIndex(21);
    UseSlot(1);
    QTest::mouseClick(builder.Btn_CopyHudFromPreset, Qt::LeftButton);
    Hud().CustomVeze[1].Colors.Color_WpnName = {11, 22, 33, 44};

    // A name without extension gets the filter's ".ini".
    dialogs->QueueFileName(PathOf("first"));
    QTest::mouseClick(builder.Btn_SaveHud, Qt::LeftButton);
    const QByteArray exported = ReadBytes(PathOf("first.ini"));
    ASSERT_FALSE(exported.isEmpty());
    EXPECT_EQ(dialogs->LastCall().Kind, Dialogs::TDialogKind::SaveFile);
    EXPECT_EQ(dialogs->LastCall().Options.Filter, "KVX Custom HUD Config (*.ini)");

    // Slot 9 is loaded from first.ini and saved as second.ini, which must be byte-identical.
    UseSlot(9);
    dialogs->QueueFileName(PathOf("first.ini"));
    QTest::mouseClick(builder.Btn_LoadHud, Qt::LeftButton);
    EXPECT_EQ(Hud().CustomVeze[9].Colors.Color_WpnName, (TRgbaColor{11, 22, 33, 44}));
    dialogs->QueueFileName(PathOf("second.ini"));
    QTest::mouseClick(builder.Btn_SaveHud, Qt::LeftButton);
    EXPECT_EQ(ReadBytes(PathOf("second.ini")), exported);
    EXPECT_EQ(dialogs->Unanswered(), 0);
    // Three dialogs in all, two saves and one load, and each queued answer was used.
    EXPECT_EQ(dialogs->Calls().size(), 3u);
}

// A file without a section and a file that does not exist each show the same warning, and the
// slot's text does not change.
TEST_F(HudBuilderTest, FailedImportLeavesTheBuildAndSaysSo)
{
    TF_HudBuilder& builder = Open();
    UseSlot(6);
    Hud().CustomVeze[6].Colors.Color_Armor = {5, 6, 7, 8};
    const QByteArray before = BuildText(Hud().CustomVeze[6]);
    QFile broken(PathOf("broken.ini"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no section here\n");
    broken.close();
    for (const QString& name : {QStringLiteral("broken.ini"), QStringLiteral("missing.ini")}) {
        dialogs->QueueFileName(PathOf(name));
        QTest::mouseClick(builder.Btn_LoadHud, Qt::LeftButton);
        EXPECT_EQ(dialogs->LastCall().Kind, Dialogs::TDialogKind::Warning);
        EXPECT_EQ(dialogs->LastCall().Caption, "Error!");
        EXPECT_EQ(dialogs->LastCall().Text, "Error during data import, check that the imported file is correct.");
        EXPECT_EQ(BuildText(Hud().CustomVeze[6]), before);
    }
    // A cancelled dialog does nothing.
    dialogs->Clear();
    dialogs->QueueCancel();
    QTest::mouseClick(builder.Btn_SaveHud, Qt::LeftButton);
    EXPECT_EQ(dialogs->Calls().size(), 1u);
}

TEST_F(HudBuilderTest, FailedExportSaysSo)
{
    TF_HudBuilder& builder = Open();
    UseSlot(0);
    // The folder does not exist, so writing fails and the export warning is shown.
    dialogs->QueueFileName(PathOf("no-such-folder/hud.ini"));
    QTest::mouseClick(builder.Btn_SaveHud, Qt::LeftButton);
    EXPECT_EQ(dialogs->LastCall().Kind, Dialogs::TDialogKind::Warning);
    EXPECT_EQ(dialogs->LastCall().Text, "Error during data export.");
}

TEST_F(HudBuilderTest, CopiesTheActiveColoursAsHexToTheClipboard)
{
    TF_HudBuilder& builder = Open();
    builder.CB_HudPresets->setCurrentIndex(14);
    builder.PBtn_CopyColorSchemeHexToClipboard->trigger();
    const QString text = QApplication::clipboard()->text();
    // The clipboard text must equal ExportHudColorsAsHex applied to the selected preset's colours.
    EXPECT_EQ(text, QString::fromStdString(ExportHudColorsAsHex(HudPreset(14).Colors)));
    EXPECT_TRUE(text.startsWith("0x"));
}

TEST_F(HudBuilderTest, PaletteButtonTogglesThePickerStyle)
{
    TF_HudBuilder& builder = Open();
    const auto first = builder.ColorPicker->style();
    // Each click switches between two picker styles, so two clicks restore the first.
    QTest::mouseClick(builder.Btn_ChangePalette, Qt::LeftButton);
    EXPECT_NE(builder.ColorPicker->style(), first);
    QTest::mouseClick(builder.Btn_ChangePalette, Qt::LeftButton);
    EXPECT_EQ(builder.ColorPicker->style(), first);
}

TEST(HudBuilderPreviewRect, KeepsTheHudProportionCentred)
{
    // The results keep a 640:130 shape. For 1280×130 the height limits it, giving 640 wide centred
    // at x 320. For 300×211 the width limits it, giving a height of 300·130/640 ≈ 60.9, kept as
    // 60, and y (211−60)/2 kept as 75. Zero width gives a null rect.
    EXPECT_EQ(TF_HudBuilder::HudPreviewRect({1280, 130}), QRect(320, 0, 640, 130));
    EXPECT_EQ(TF_HudBuilder::HudPreviewRect({300, 211}), QRect(0, 75, 300, 60));
    EXPECT_EQ(TF_HudBuilder::HudPreviewRect({640, 130}), QRect(0, 0, 640, 130));
    EXPECT_TRUE(TF_HudBuilder::HudPreviewRect({0, 130}).isNull());
}

} // namespace

namespace {

TEST(HudFileNames, TheFiltersSuffixIsAddedToANameWithout)
{
    // An empty name stays empty. A dot inside a folder name does not count as an extension, and a
    // name that already has another extension is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"/h", "/h.ini"},
        {"/h.ini", "/h.ini"},
        {"/home/a.b/build", "/home/a.b/build.ini"},
        {"/home/a/build.txt", "/home/a/build.txt"}, // the save then refuses it
    };
    for (const auto& [chosen, used] : cases)
        EXPECT_EQ(WithIniSuffix(QString::fromLatin1(chosen)), QString::fromLatin1(used)) << chosen;
}

} // namespace

namespace {

TEST_F(HudBuilderTest, TheTabStripKeepsItsPlaceOnEveryTab)
{
    TF_HudBuilder& builder = Open();
    QTabBar* strip = builder.PC_HudBuilder->tabBar();
    const QPoint first = strip->mapTo(&builder, QPoint(0, 0));
    for (int tab = 1; tab < builder.PC_HudBuilder->count(); ++tab) {
        builder.PC_HudBuilder->setCurrentIndex(tab);
        // Processes pending events so the new tab's layout is applied before the strip's position
        // is measured.
        QApplication::processEvents();
        EXPECT_EQ(strip->mapTo(&builder, QPoint(0, 0)), first) << builder.PC_HudBuilder->tabText(tab).toStdString();
    }
}

} // namespace
