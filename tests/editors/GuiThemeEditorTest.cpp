/*
 * Drives the GUI theme editor page through its widgets and checks that the settings record, the
 * colour rows, the picker and the painted preview agree. The fixture opens the page on the shared
 * settings Data, optionally in custom mode on slot 1 with a row already selected. Row, Slot and
 * PickerColor then read a row's widgets, the stored colour of an item and the picker's colour.
 * Where a test writes a slot directly and then grabs the preview, it calls update() first so the
 * grab shows the new colour. File tests queue answers in the fake dialogs and count the calls,
 * which tells an error box apart from a silent success.
 */
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <memory>
#include <optional>

#include "GuiThemeTestSupport.h"
#include "editors/U_GuiThemeEditor.h"
#include "generators/SchemeColors.h"
#include "platform/widgets/ColorPicker.h"
#include "platform/widgets/ToggleSwitch.h"
#include "preview/GuiThemePreview.h"
#include "ui/U_BigPreview.h"

namespace {

using namespace NS_KVX;

// Row(item) reads ColorRows[item - 1], so item 3 is the third row; item 0 is never a row, and
// SelectedColorItem reads 0 when the preview background is the selection.
constexpr std::uint16_t ActiveWindowItem = 3; // items count from 1 in record order

class GuiThemeEditorTest : public GuiThemeFixture {
public:
    // The page is destroyed before the base class's own tear-down runs, while the settings it was
    // built on still exist.
    void TearDown() override
    {
        Page.reset();
        GuiThemeFixture::TearDown();
    }

    // Assigning Page destroys any earlier page, so a second Open builds a fresh page that reads
    // the settings as they are now. Waiting for the window to be exposed lets grabs and geometry
    // reflect a real layout.
    TF_GuiThemeEditor& Open()
    {
        Page = MakePageOn<TF_GuiThemeEditor>(nullptr, Data);
        Page->resize(1280, 720);
        Page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Page.get()));
        return *Page;
    }

    // Custom mode on slot 1 holding an odd theme, opened with row item selected.
    TF_GuiThemeEditor& OpenCustom(std::uint16_t item = 0)
    {
        Gui().UseCustomGuiTheme = true;
        Gui().CustomGuiThemeIndex = 1;
        Gui().CustomGuiThemes[1] = OddTheme(5);
        TF_GuiThemeEditor& page = Open();
        // With item 0 the page keeps its opening selection; otherwise the row's label is clicked
        // as a user would.
        if (item > 0)
            page.ColorComponentClick(Row(item).Lbl_Color);
        return page;
    }

    // Valid only for items counted from 1; item 0 would index before the first row.
    const TColorGroupControls& Row(std::uint16_t item) const { return Page->ColorRows[item - 1]; }
    // Returns a reference into the settings, so a write here changes the stored theme without
    // going through the page, and nothing on the page repaints by itself.
    TRgbaColor& Slot(std::uint16_t item) { return Page->ColorOfItem(*Gui().GetEditableCustomTheme(), item); }
    TRgbaColor PickerColor() const
    {
        // Alpha is kept, so the result compares directly with a stored TRgbaColor, alpha included.
        const QColor c = Page->ColorPicker->color();
        return {std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue()), std::uint8_t(c.alpha())};
    }
    QImage PreviewImage() const { return Page->Btn_GuiPreview->grab().toImage(); }

    // A point of the live preview that shows the active window's own fill.
    std::optional<QPoint> ActiveWindowProbe(const QImage& image, const TRgbaColor& color) const
    {
        // Builds the same layout the preview paints from the button's rect, then tries each
        // active-window item at a point 3 px in from its left edge and 3 px above its bottom. For
        // a rect at (10, 20) with height 50 the probe is (13, 67). Only an opaque match counts,
        // since the pixel is compared with an RGB colour; nullopt when every such point is covered
        // by something else.
        const TGuiThemePreviewLayout layout = GuiThemePreviewLayout(Page->Btn_GuiPreview->rect());
        for (const TGuiThemeItem& item : layout.Items) {
            if (item.Color != &TGuiThemeColors::Color_ActiveWindow)
                continue;
            const QPoint p = item.Rect.topLeft() + QPoint(3, item.Rect.height() - 3);
            if (image.pixelColor(p) == QColor(color.R, color.G, color.B))
                return p;
        }
        return std::nullopt;
    }

    std::unique_ptr<TF_GuiThemeEditor> Page;
};

TEST_F(GuiThemeEditorTest, PresetModeShowsThePresetAndLocksTheOwnThemeControls)
{
    Gui().PredefinedGuiThemeIndex = 7;
    Gui().RoundCorners = true;
    TF_GuiThemeEditor& page = Open();
    // All 40 presets are listed, and the chosen one has its own icon.
    EXPECT_EQ(page.CB_GuiThemePreset->count(), 40);
    EXPECT_EQ(page.CB_GuiThemePreset->currentIndex(), 7);
    EXPECT_FALSE(page.CB_GuiThemePreset->itemIcon(7).isNull());
    // The custom slot names count from 1, so index 7 reads "Custom GUI Theme 8".
    EXPECT_EQ(page.CB_GuiThemeCustom->itemText(7), "Custom GUI Theme 8");
    EXPECT_TRUE(page.TS_GuiThemeCornersStyle->isChecked());
    EXPECT_FALSE(page.TS_UseCustomGuiTheme->isChecked());
    for (QWidget* locked : {static_cast<QWidget*>(page.CB_GuiThemeCustom), static_cast<QWidget*>(page.Btn_GuiTheme_Save),
                            static_cast<QWidget*>(page.Btn_GuiTheme_Load),
                            static_cast<QWidget*>(page.Btn_GuiTheme_CopyColorsFromPreset),
                            static_cast<QWidget*>(Row(4).SE_ColorG), static_cast<QWidget*>(Row(4).Lbl_Color)})
        EXPECT_FALSE(locked->isEnabled()) << locked->objectName().toStdString();
    // Row 4 is the inactive-window row; in preset mode it shows the preset's colour, not the
    // slot's.
    const TRgbaColor& shown = GuiThemePresets[7].Color_InactiveWindow;
    EXPECT_EQ(Row(4).SE_ColorA->value(), shown.A);
    EXPECT_EQ(Row(4).Img_Color->Color(), QColor(shown.R, shown.G, shown.B));
    EXPECT_EQ(Row(4).Pnl_Color->objectName(), "Pnl_Color_InactiveWindow");
    EXPECT_EQ(Row(4).Lbl_Color->text(), "Inactive window background");
    EXPECT_EQ(Row(20).SE_ColorR->objectName(), "SE_ColorR_TextMainMenuSelected");
}

// Without custom mode a row click leaves the selection on the preview background, so the picker
// edits only that colour.
TEST_F(GuiThemeEditorTest, PresetModeIgnoresRowClicksAndThePickerEditsOnlyThePreviewBackground)
{
    TF_GuiThemeEditor& page = Open();
    const TGuiSettings before = Gui();
    page.ColorComponentClick(Row(5).Lbl_Color);
    EXPECT_EQ(page.SelectedColorItem, 0);
    page.ColorPicker->setColor(QColor(10, 20, 30, 40));
    // The picker's alpha of 40 is not kept: the background is stored opaque.
    EXPECT_EQ(Gui().Color_PreviewBg, (TRgbaColor{10, 20, 30, 255}));
    EXPECT_EQ(page.Img_Color_PreviewBg->Color(), QColor(10, 20, 30));
    EXPECT_EQ(Gui().CustomGuiThemes, before.CustomGuiThemes);
    EXPECT_EQ(PreviewImage().pixelColor(1, 1), QColor(10, 20, 30)) << "the preview's background";
}

TEST_F(GuiThemeEditorTest, EditingThroughTheFieldsStoresTheColourAndRepaintsThePreview)
{
    TF_GuiThemeEditor& page = OpenCustom();
    // The direct write needs the repaint below before the probe can find the fill.
    Slot(ActiveWindowItem).A = 255; // an opaque fill shows its colour exactly
    page.ColorComponentClick(Row(1).Lbl_Color); // another row first: the edit must select its own
    Page->update();
    const QImage before = PreviewImage();
    // The probe is found on the old colour and reused after the edit, when the same pixel must
    // show the new one.
    const std::optional<QPoint> probe = ActiveWindowProbe(before, Slot(ActiveWindowItem));
    ASSERT_TRUE(probe);

    const TColorGroupControls& row = Row(ActiveWindowItem);
    // Each setValue fires the change handler, so after the four calls the slot, the picker, the
    // swatch and the preview all carry the full colour.
    row.SE_ColorR->setValue(1);
    row.SE_ColorG->setValue(254);
    row.SE_ColorB->setValue(3);
    row.SE_ColorA->setValue(255);
    EXPECT_EQ(page.SelectedColorItem, ActiveWindowItem);
    EXPECT_EQ(Slot(ActiveWindowItem), (TRgbaColor{1, 254, 3, 255}));
    EXPECT_EQ(PickerColor(), (TRgbaColor{1, 254, 3, 255}));
    EXPECT_EQ(row.Img_Color->Color(), QColor(1, 254, 3));
    EXPECT_EQ(PreviewImage().pixelColor(*probe), QColor(1, 254, 3));
}

TEST_F(GuiThemeEditorTest, EditingThroughThePickerStoresTheColourAndShowsItInTheFields)
{
    TF_GuiThemeEditor& page = OpenCustom(ActiveWindowItem);
    Slot(ActiveWindowItem).A = 255;
    page.update();
    const std::optional<QPoint> probe = ActiveWindowProbe(PreviewImage(), Slot(ActiveWindowItem));
    ASSERT_TRUE(probe);
    page.ColorPicker->setColor(QColor(200, 100, 50, 255));
    EXPECT_EQ(Slot(ActiveWindowItem), (TRgbaColor{200, 100, 50, 255}));
    const TColorGroupControls& row = Row(ActiveWindowItem);
    EXPECT_EQ(QList<int>({row.SE_ColorR->value(), row.SE_ColorG->value(), row.SE_ColorB->value(), row.SE_ColorA->value()}),
              QList<int>({200, 100, 50, 255}));
    EXPECT_EQ(PreviewImage().pixelColor(*probe), QColor(200, 100, 50));
    // The default background stays black while the picker edits the selected row.
    EXPECT_EQ(Gui().Color_PreviewBg, (TRgbaColor{0, 0, 0, 255})) << "the background is not the selection";
}

TEST_F(GuiThemeEditorTest, TypingIntoAnotherRowSelectsItFirstAndAnEmptiedFieldChangesNothing)
{
    // Row 3 is selected, so typing into row 12 must move the selection before the value is stored.
    TF_GuiThemeEditor& page = OpenCustom(3);
    QSpinBox* edit = Row(12).SE_ColorB;
    edit->setFocus();
    // Selecting all the text makes the typed "77" replace the value rather than append to it.
    edit->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(edit, "77");
    EXPECT_EQ(page.SelectedColorItem, 12);
    EXPECT_EQ(Slot(12).B, 77);
    EXPECT_EQ(PickerColor(), Slot(12));

    const TRgbaColor kept = Slot(12);
    // Clearing the text and calling the handler directly stands for a field the user has emptied;
    // the stored colour must not change.
    edit->findChild<QLineEdit*>()->clear();
    page.SE_ColorPropertiesChange(edit);
    EXPECT_EQ(Slot(12), kept);
    QTest::keyClicks(edit, "x-");
    EXPECT_TRUE(edit->cleanText().isEmpty()) << "letters and minus are not taken";
}

TEST_F(GuiThemeEditorTest, SwitchingTheOwnThemeOffMovesTheSelectionToThePreviewBackground)
{
    // The selected row's label is marked bold, and the later checks use that mark to see where the
    // selection went.
    TF_GuiThemeEditor& page = OpenCustom(7);
    EXPECT_TRUE(Row(7).Lbl_Color->styleSheet().contains("bold"));
    Gui().Color_PreviewBg = {9, 8, 7, 255};
    page.TS_UseCustomGuiTheme->click();
    EXPECT_FALSE(Gui().UseCustomGuiTheme);
    EXPECT_EQ(page.SelectedColorItem, 0);
    EXPECT_TRUE(Page->Lbl_Color_PreviewBg->styleSheet().contains("bold"));
    EXPECT_FALSE(Row(7).Lbl_Color->styleSheet().contains("bold"));
    EXPECT_EQ(PickerColor(), (TRgbaColor{9, 8, 7, 255}));
    // In preset mode the rows show the chosen preset's colours, so row 7 reads that preset's
    // focused-button colour.
    EXPECT_EQ(Row(7).SE_ColorR->value(), GuiThemePresets[Gui().PredefinedGuiThemeIndex].Color_BtnFocused.R);

    // Switching back keeps the selection on the background and enables the rows again.
    page.TS_UseCustomGuiTheme->click();
    EXPECT_TRUE(Gui().UseCustomGuiTheme);
    EXPECT_EQ(page.SelectedColorItem, 0);
    EXPECT_TRUE(Row(7).SE_ColorR->isEnabled());
}

// After each action the picker shows the selected colour as it now is, so the
// next drag starts from the colour the user sees.
TEST_F(GuiThemeEditorTest, SlotChangeCopyAndLoadRefreshTheRowsAndThePicker)
{
    // Slot 4 and the file hold themes different from each other and from slot 1, so each check
    // below shows which source the rows came from.
    Gui().CustomGuiThemes[4] = OddTheme(40);
    ASSERT_TRUE(SaveGuiThemeToFile(OddTheme(90), PathOf("theme.ini").toStdU16String(), u"GUI_CustomGuiTheme"));
    TF_GuiThemeEditor& page = OpenCustom(9);

    // Changing slot keeps row 9 selected and loads the new slot's colour into both the row and the
    // picker.
    page.CB_GuiThemeCustom->setCurrentIndex(4);
    EXPECT_EQ(Gui().CustomGuiThemeIndex, 4);
    EXPECT_EQ(page.SelectedColorItem, 9);
    EXPECT_EQ(Row(9).SE_ColorG->value(), OddTheme(40).Color_Slider.G);
    EXPECT_EQ(PickerColor(), OddTheme(40).Color_Slider);

    page.CB_GuiThemePreset->setCurrentIndex(12);
    EXPECT_EQ(Gui().PredefinedGuiThemeIndex, 12);
    EXPECT_EQ(Row(9).SE_ColorG->value(), OddTheme(40).Color_Slider.G) << "custom mode keeps showing the slot";
    // The copy writes preset 12 into the current slot, slot 4, and the picker follows it.
    page.Btn_GuiTheme_CopyColorsFromPreset->click();
    EXPECT_EQ(Gui().CustomGuiThemes[4], GuiThemePresets[12]);
    EXPECT_EQ(PickerColor(), GuiThemePresets[12].Color_Slider);
    EXPECT_EQ(Row(9).Img_Color->Color(),
              QColor(GuiThemePresets[12].Color_Slider.R, GuiThemePresets[12].Color_Slider.G,
                     GuiThemePresets[12].Color_Slider.B));

    dialogs->QueueFileName(PathOf("theme.ini"));
    page.Btn_GuiTheme_Load->click();
    EXPECT_EQ(Gui().CustomGuiThemes[4], OddTheme(90));
    EXPECT_EQ(PickerColor(), OddTheme(90).Color_Slider);
    EXPECT_EQ(Row(20).SE_ColorA->value(), OddTheme(90).Color_TextMainMenuSelected.A);
    // A single dialog call is the file dialog only: no error was shown.
    EXPECT_EQ(dialogs->Calls().size(), 1U);
}

TEST_F(GuiThemeEditorTest, SavesAsIniAndTxtAndLoadsTheIniBackEqual)
{
    TF_GuiThemeEditor& page = OpenCustom();
    const TGuiThemeColors saved = *Gui().GetEditableCustomTheme();
    dialogs->QueueFileName(PathOf("mine.txt"));
    page.Btn_GuiTheme_Save->click();
    EXPECT_EQ(ReadBytes(PathOf("mine.txt")),
              QByteArray::fromStdString(WriteClientSchemeColors(saved, SchemeColorsKinds::SourceScheme)));
    // The text export has 31 newlines.
    EXPECT_EQ(ReadBytes(PathOf("mine.txt")).count('\n'), 31);

    dialogs->QueueFileName(PathOf("mine")); // typed without extension: the default file type's
    page.Btn_GuiTheme_Save->click();
    EXPECT_TRUE(ReadBytes(PathOf("mine.ini")).contains("[GUI_CustomGuiTheme]"));
    EXPECT_EQ(dialogs->Calls().size(), 2U) << "no error was shown";
    EXPECT_TRUE(dialogs->LastCall().Options.Filter.contains("Color constants (*.txt)"));

    *Gui().GetEditableCustomTheme() = GuiThemePresets[0];
    dialogs->QueueFileName(PathOf("mine.ini"));
    page.Btn_GuiTheme_Load->click();
    EXPECT_EQ(*Gui().GetEditableCustomTheme(), saved);
    EXPECT_EQ(page.CB_GuiThemeCustom->currentIndex(), 1);
}

TEST_F(GuiThemeEditorTest, FailedSavesAndLoadsShowTheirErrorAndChangeNothing)
{
    TF_GuiThemeEditor& page = OpenCustom();
    const TGuiThemeColors slot = *Gui().GetEditableCustomTheme();
    struct Case {
        QString path;
        bool save;
        const char* message;
    };
    const char* exportFailed = "Error during data export.";
    const char* importFailed = "Error during data import, check that the imported file is correct.";
    // A valid INI file with only a crosshair section, so loading finds no theme in it.
    QFile other(PathOf("other.ini"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("[Crosshair]\r\nSingleEnabled0=1\r\n");
    other.close();
    // Each failure takes two dialog calls, the file dialog and the error, and leaves the slot
    // unchanged. The upper-case ".TXT" and the ".cfg" names are refused as exports.
    const Case cases[] = {
        {PathOf("upper.TXT"), true, exportFailed},
        {PathOf("theme.cfg"), true, exportFailed},
        {PathOf("no/such/folder/theme.txt"), true, exportFailed},
        {PathOf("no/such/folder/theme.ini"), true, exportFailed},
        {PathOf("missing.ini"), false, importFailed},
        {PathOf("other.ini"), false, importFailed}, // a file without the theme
    };
    for (const Case& c : cases) {
        dialogs->Clear();
        dialogs->QueueFileName(c.path);
        (c.save ? page.Btn_GuiTheme_Save : page.Btn_GuiTheme_Load)->click();
        ASSERT_EQ(dialogs->Calls().size(), 2U) << c.path.toStdString();
        EXPECT_EQ(dialogs->LastCall().Caption, "Error!");
        EXPECT_EQ(dialogs->LastCall().Text, c.message) << c.path.toStdString();
        EXPECT_EQ(*Gui().GetEditableCustomTheme(), slot);
    }
    // The refused upper-case name was never written.
    EXPECT_FALSE(QFile::exists(PathOf("upper.TXT")));
    dialogs->Clear();
    // A cancelled save makes only the file dialog call.
    dialogs->QueueCancel();
    page.Btn_GuiTheme_Save->click();
    EXPECT_EQ(dialogs->Calls().size(), 1U) << "a cancelled dialog is silent";
}

TEST_F(GuiThemeEditorTest, CornersSwitchAndBigPreviewFollowTheSettings)
{
    TF_GuiThemeEditor& page = Open();
    page.TS_GuiThemeCornersStyle->click();
    EXPECT_TRUE(Gui().RoundCorners);

    page.Btn_GuiPreviewClick();
    // QPointer turns null when the window is deleted, which is how the replacement and the closing
    // are seen.
    QPointer<TF_BigPreview> first = page.BigPreviewWindow();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Theme, GetActiveGuiTheme(Data.Settings));
    page.Btn_GuiPreviewClick();
    EXPECT_TRUE(first.isNull()) << "the second click replaces the window";
    QPointer<TF_BigPreview> second = page.BigPreviewWindow();
    EXPECT_TRUE(second && second->isVisible());

    // The open window follows the preset change by pointing at the new preset's colours.
    page.CB_GuiThemePreset->setCurrentIndex(3);
    EXPECT_EQ(second->Theme, &GuiThemePresets[3]);
    // Closing the page also deletes its preview window.
    page.close();
    EXPECT_TRUE(second.isNull());
}

TEST_F(GuiThemeEditorTest, ARealClickOnARowSelectsIt)
{
    TF_GuiThemeEditor& page = OpenCustom();
    // A real mouse click on a row's swatch selects the row, and one on the background label
    // selects item 0 again.
    QTest::mouseClick(Row(2).Img_Color, Qt::LeftButton);
    EXPECT_EQ(page.SelectedColorItem, 2);
    EXPECT_EQ(PickerColor(), Slot(2));
    QTest::mouseClick(page.Lbl_Color_PreviewBg, Qt::LeftButton);
    EXPECT_EQ(page.SelectedColorItem, 0);
}

} // namespace
