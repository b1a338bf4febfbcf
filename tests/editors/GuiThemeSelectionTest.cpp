/*
 * Tests the GUI theme selection page with the shared selection-page fixture's Open, Focus, fake
 * dialogs and replaceable services: the user tab's name, exporting a user slot as INI or text and
 * importing the INI back, the glyph in the chosen preset's cell, and the big preview window.
 * SelectionCell paints one cell into an image so that pixels at its centre can be checked.
 */
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <memory>

#include "editors/U_GuiThemeSelection.h"
#include "generators/SchemeColors.h"
#include "ui/SelectionPagesFixture.h"

namespace {

using namespace NS_KVX;
using TGrid = TF_GuiThemeSelection::TGrid;

// The GUI theme page's own: theme files, the selection glyph, preset previews.
class GuiThemeSelectionTest : public KvxTest::SelectionPages<KvxTest::GuiThemePage> {
public:
    // The selection cell of a row as the grid paints it, on a white background.
    QImage SelectionCell(TGrid grid, int row)
    {
        // Column 1 of the given row is painted over the whole 180 x 276 image, so the cell's
        // centre is (90, 138).
        QImage image(180, 276, QImage::Format_ARGB32);
        QPainter painter(&image);
        painter.setBrush(Qt::white);
        Page->PaintCell(grid, 1, row, painter, image.rect());
        painter.end();
        return image;
    }
};

// Which row opens, the grids and the copy and paste are the typed suite of
// both selection pages (tests/ui/SelectionPagesTest.cpp).
TEST_F(GuiThemeSelectionTest, TheUserSlotsTabIsNamedForThePlayer)
{
    TF_GuiThemeSelection& page = Open();
    EXPECT_EQ(page.PC_GuiTheme->tabText(1), "User Builds ");
}

TEST_F(GuiThemeSelectionTest, SavesAUserSlotAsIniOrTxtAndLoadsTheIniBack)
{
    Gui().CustomGuiThemes[3] = OddTheme(9);
    TF_GuiThemeSelection& page = Open();
    // Slot 3 is focused, so the export writes its theme.
    Focus(TGrid::UserBuilds, 3);
    dialogs->QueueFileName(PathOf("slot.txt"));
    page.PBtn_UserBuilds_ExportGuiTheme->trigger();
    EXPECT_EQ(ReadBytes(PathOf("slot.txt")),
              QByteArray::fromStdString(WriteClientSchemeColors(OddTheme(9), SchemeColorsKinds::SourceScheme)));
    dialogs->QueueFileName(PathOf("slot.ini"));
    page.PBtn_UserBuilds_ExportGuiTheme->trigger();
    EXPECT_EQ(dialogs->Calls().size(), 2U) << "no error was shown";

    // The import goes into whichever slot has focus, here slot 6.
    Focus(TGrid::UserBuilds, 6);
    dialogs->QueueFileName(PathOf("slot.ini"));
    page.PBtn_UserBuilds_ImportGuiThemeClick();
    EXPECT_EQ(Gui().CustomGuiThemes[6], OddTheme(9));

    // The text export cannot be imported: only the INI is read back, and slot 6 keeps the theme it
    // already had.
    dialogs->QueueFileName(PathOf("slot.txt"));
    page.PBtn_UserBuilds_ImportGuiThemeClick();
    EXPECT_EQ(dialogs->LastCall().Text, "Error during data import, check that the imported file is correct.");
    EXPECT_EQ(Gui().CustomGuiThemes[6], OddTheme(9));
}

TEST_F(GuiThemeSelectionTest, TheChosenRowShowsTheSelectionGlyphAndNothingWithoutIt)
{
    Gui().PredefinedGuiThemeIndex = 4;
    Open();
    // Without a glyph image the chosen row's cell is empty at its centre, while other rows paint
    // their hint text there.
    const QImage plain = SelectionCell(TGrid::Presets, 4);
    EXPECT_EQ(plain.pixelColor(90, 138), QColor(Qt::white)) << "no picture: an empty cell";
    EXPECT_NE(SelectionCell(TGrid::Presets, 5), plain) << "other rows show the hint text";

    // From here on image 0 is red and every other image blue, so red at the centre shows the
    // selection glyph. Open rebuilds the page so that it uses this loader.
    services->LoadImage = [](const NS_KVX::TAppData&, std::uint16_t index) {
        QPixmap glyph(16, 16);
        glyph.fill(index == 0 ? Qt::red : Qt::blue);
        return glyph;
    };
    Open();
    const QImage marked = SelectionCell(TGrid::Presets, 4);
    EXPECT_EQ(marked.pixelColor(90, 138), QColor(Qt::red));
    // The 16 x 16 image is drawn 48 x 48 around x = 90, covering x 66 to 113, so x = 60 is still
    // background.
    EXPECT_EQ(marked.pixelColor(90 - 30, 138), QColor(Qt::white)) << "drawn 48 x 48, centred";
}

TEST_F(GuiThemeSelectionTest, BigPreviewShowsTheRowsThemeUnderItsName)
{
    TF_GuiThemeSelection& page = Open();
    Focus(TGrid::Presets, 9);
    page.PBtn_Presets_ShowBigPreview->trigger();
    auto* window = page.findChild<TF_BigPreview*>();
    ASSERT_TRUE(window);
    // The window shows row 9's preset and takes that preset's name as its title.
    EXPECT_EQ(window->Theme, &GuiThemePresets[9]);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf16(GuiThemePresetName(9)));
    window->close();
}

} // namespace
