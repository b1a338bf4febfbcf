// The tooltips page: the stored style, the user's choice, the framed picture.

#include <QComboBox>

#include "EditorPageTestSupport.h"
#include "editors/U_Tooltips.h"
#include "model/HudEnums.h"
#include "ui/HudPageControls.h"

namespace {

using namespace NS_KVX;
using TooltipsPage = EditorPageFixture<TF_Tooltips>;

// Reads the value straight from the settings, so the tests check what was stored and not what the
// combo box shows.
std::uint16_t StoredStyle(const TAppSettings& settings)
{
    return settings.HudBuilder.TooltipsStyle;
}

TEST_F(TooltipsPage, ShowsTheStoredStyleAndStoresTheUsersChoice)
{
    TF_Tooltips& page = Open();
    ASSERT_EQ(page.CB_Tooltips->count(), 3);
    EXPECT_EQ(page.CB_Tooltips->itemText(0), "Fully visible");
    EXPECT_EQ(page.CB_Tooltips->currentText(), "Without background");
    // Before any choice, the stored value already matches the combo's starting text.
    EXPECT_EQ(StoredStyle(Settings()), TooltipsStyles::WithoutBackground);
    Choose(page.CB_Tooltips, TooltipsStyles::FullyInvisible);
    EXPECT_EQ(StoredStyle(Settings()), TooltipsStyles::FullyInvisible);
    // The chosen style shows again both after a fresh Open and after Restart.
    EXPECT_EQ(Open().CB_Tooltips->currentText(), "Fully invisible");
    EXPECT_EQ(Restart().CB_Tooltips->currentIndex(), int(TooltipsStyles::FullyInvisible));
}

TEST_F(TooltipsPage, ThePictureIsTheSameForEveryStyleAndFramed)
{
    TF_Tooltips& page = Open();
    const QImage first = Grab(page.Btn_Preview);
    ASSERT_EQ(first.size(), QSize(678, 549));
    // At the left and top edges the pixels are black. The last column (677) and the last row (548)
    // of the 678x549 picture are grey 80, so the frame is drawn in two shades.
    EXPECT_EQ(first.pixelColor(0, 100), QColor(0, 0, 0));
    EXPECT_EQ(first.pixelColor(200, 0), QColor(0, 0, 0));
    EXPECT_EQ(first.pixelColor(677, 100), QColor(80, 80, 80));
    EXPECT_EQ(first.pixelColor(200, 548), QColor(80, 80, 80));
    Choose(page.CB_Tooltips, TooltipsStyles::FullyVisible);
    EXPECT_EQ(Grab(page.Btn_Preview), first);
}

TEST_F(TooltipsPage, AStoredStylePastTheTableShowsTheLast)
{
    // 9 lies past the combo's three entries, so the page shows index 2, the last entry, and leaves
    // the stored 9 as it was.
    Data.Settings.HudBuilder.TooltipsStyle = 9;
    TF_Tooltips& page = Open();
    EXPECT_EQ(page.CB_Tooltips->currentIndex(), 2);
    EXPECT_EQ(StoredStyle(Settings()), 9) << "opening stores nothing";
}

} // namespace
