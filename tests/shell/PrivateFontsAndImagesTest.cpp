/*
 * Tests how private fonts are picked out of a font pack by exact resource name, how images are
 * decoded from an image pack at their own or an asked size, and how the interface face is loaded
 * from a data folder. The fixtures point the program state at the test's temporary folder, and
 * each test then copies a built pack there or writes one. After that it calls LoadPrivateFont,
 * ResolveFontFamily or LoadImage and checks both the result and what was left in the out
 * parameter. Fonts that load are registered with Qt, so ResolveFontFamily answers differently once
 * a load has succeeded.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPixmap>

#include <string>

#include "DataFolderFixture.h"
#include "platform/Images.h"
#include "platform/PrivateFonts.h"
#include "platform/QtText.h"
#include "preview/PreviewFonts.h"
#include "shell/InterfaceLook.h"

using namespace NS_KVX;
using namespace KvxTest;
namespace fs = std::filesystem;

namespace {

// Fixture for the font tests; each test places its own font pack in the folder before loading.
class PrivateFontTest : public DataFolderTest {
protected:
    // Holds the resource names in pack order: a name's position in this list is the entry it is
    // read from, as the first test pins down.
    TFontResourceNames Names = MakeFontResourceNames();

    // Points the program state at the test's folder, where the copied or written packs are placed.
    PrivateFontTest() { Data.DataFolder = FolderText(); }
};

TEST_F(PrivateFontTest, NamesAreTheEntriesOfTheFontPack)
{
    // This is pack order, which differs from the start-up's loading order; position 5 is
    // KVX_HUD_R_Crosshairs, which the broken-entry test relies on.
    const char16_t* const expected[FontResourceCount] = {
        u"KVX_HUD_R_AmmoIcons1", u"KVX_HUD_R_AmmoIcons1_Mirrored", u"KVX_HUD_R_AmmoIcons2",
        u"KVX_HUD_R_AmmoIcons3", u"KVX_HUD_R_AmmoIcons_BorealAlyph", u"KVX_HUD_R_Crosshairs", u"KVX_HUD_R_EP2",
        u"KVX_HUD_R_MainIcons", u"KVX_HUD_R_FaceIcons", u"KVX_HUD_R_WeaponIcons", u"KVX_Menu_R_BlenderProHeavy",
        u"KVX_Menu_R_BloggerSansBold", u"KVX_Menu_R_Furore", u"KVX_Menu_R_Icons", u"KVX_Menu_R_KairosSansW1G",
        u"KVX_Menu_R_Simpler", u"KVX_Gui_R_GorDIN-SemiBold", u"KVX_Nmb_R_Hl2Original",
        u"KVX_Nmb_R_Hl2OriginalBold", u"KVX_Nmb_R_AndroidInsomnia", u"KVX_Nmb_R_BloodyCre",
        u"KVX_Nmb_R_BudmoJigglish", u"KVX_Nmb_R_Circuit", u"KVX_Nmb_R_CyberwayRiders", u"KVX_Nmb_R_Digital",
        u"KVX_Nmb_R_Edo", u"KVX_Nmb_R_Eurocorp", u"KVX_Nmb_R_Frak", u"KVX_Nmb_R_Freshman", u"KVX_Nmb_R_JD",
        u"KVX_Nmb_R_KairosSansW1G", u"KVX_Nmb_R_LedDisplaySt", u"KVX_Nmb_R_LikeDoomEternal",
        u"KVX_Nmb_R_MotorBlock", u"KVX_Nmb_R_Punk", u"KVX_Nmb_R_Reflected", u"KVX_Nmb_R_Squartiqa4FLight",
        u"KVX_Nmb_R_Stoneyard", u"KVX_Nmb_R_TexasTroupe", u"KVX_Nmb_R_Topers", u"KVX_Nmb_R_Topersify"};
    // Stops before the loop if the counts differ, so expected is never read past its end.
    ASSERT_EQ(Names.size(), FontResourceCount);
    // Streams i so that a mismatch names the position that differs.
    for (std::size_t i = 0; i < Names.size(); ++i)
        EXPECT_EQ(Names[i], expected[i]) << i;
}

TEST_F(PrivateFontTest, LoadsAFontAndHandsItsFamilyOver)
{
    CopyBuiltPack("FontResources.kelmsdata");
    TFontFamilyHandle family;
    // The load succeeds only for a name in Names, and it fills the out handle with a family named
    // exactly like the resource.
    ASSERT_TRUE(LoadPrivateFont(Data.Packs(), Names, u"KVX_HUD_R_Crosshairs", &family));
    ASSERT_TRUE(family);
    EXPECT_EQ(family->Name, u"KVX_HUD_R_Crosshairs");
    // Once the font has loaded, the resource name resolves to a Qt family with the same text.
    EXPECT_EQ(ResolveFontFamily(u"KVX_HUD_R_Crosshairs"), "KVX_HUD_R_Crosshairs");

    // The start-up never needs it, but it loads like any other.
    EXPECT_TRUE(LoadPrivateFont(Data.Packs(), Names, u"KVX_Gui_R_GorDIN-SemiBold"));
    EXPECT_EQ(ResolveFontFamily(u"KVX_Gui_R_GorDIN-SemiBold"), "KVX_Gui_R_GorDIN-SemiBold");
    // A face that is no private font is used as it stands.
    EXPECT_EQ(ResolveFontFamily(u"Tahoma"), "Tahoma");
}

TEST_F(PrivateFontTest, RefusesNamesNotInTheListExactly)
{
    CopyBuiltPack("FontResources.kelmsdata");
    // Sentinel handle: if a failed load wrote to the out parameter at all, the handle would no
    // longer equal this.
    const auto kept = std::make_shared<const TFontFamily>(TFontFamily{u"kept"});
    // Matching is exact. Case, leading or trailing spaces, a dropped letter, the empty name and a
    // name outside the list are all refused.
    for (const char16_t* name : {u"kvx_hud_r_crosshairs", u"KVX_HUD_R_CROSSHAIRS", u"KVX_HUD_R_Crosshairs ",
                                 u" KVX_HUD_R_Crosshairs", u"KVX_HUD_R_Crosshair", u"", u"Tahoma"}) {
        TFontFamilyHandle family = kept;
        EXPECT_FALSE(LoadPrivateFont(Data.Packs(), Names, name, &family)) << ToQString(name).toStdString();
        // A refused load leaves the caller's handle as it was.
        EXPECT_EQ(family, kept);
        // A name that never loaded resolves to its own text unchanged.
        EXPECT_EQ(ResolveFontFamily(name), ToQString(name));
    }
}

TEST_F(PrivateFontTest, FailsWithoutAUsableEntry)
{
    // Entry 5 is KVX_HUD_R_Crosshairs in the list above, so only that font's bytes are broken.
    WriteFontPackWithBrokenEntry(5); // the crosshairs
    // Holds one name more than the pack has entries, so KVX_Past_The_Pack is at position 41, which
    // has no entry in the pack.
    TFontResourceNames longer = Names;
    longer.push_back(u"KVX_Past_The_Pack");
    const auto kept = std::make_shared<const TFontFamily>(TFontFamily{u"kept"});

    TFontFamilyHandle family = kept;
    EXPECT_FALSE(LoadPrivateFont(Data.Packs(), Names, u"KVX_HUD_R_Crosshairs", &family));
    EXPECT_EQ(family, kept);
    // A listed name whose position lies past the pack's entries fails like a broken entry and
    // leaves the handle alone.
    EXPECT_FALSE(LoadPrivateFont(Data.Packs(), longer, u"KVX_Past_The_Pack", &family));
    EXPECT_EQ(family, kept);
    // The broken entry spoils only itself: a neighbouring entry still loads, here without any out
    // parameter.
    EXPECT_TRUE(LoadPrivateFont(Data.Packs(), Names, u"KVX_HUD_R_EP2"));

    // With the pack file removed, the same entry that loaded above now fails.
    fs::remove(Folder / "FontResources.kelmsdata");
    EXPECT_FALSE(LoadPrivateFont(Data.Packs(), Names, u"KVX_HUD_R_EP2"));
}

// Fixture that writes a small image pack and loads its index before each image test.
class ImageTest : public DataFolderTest {
protected:
    ImageTest()
    {
        Data.DataFolder = FolderText();
        WriteImagePack();
        EXPECT_TRUE(Data.LoadImageResources());
    }
};

// From the cases, entry 0 is a red 4x2 image and entry 2 is a blue 8x8 one. A zero width or height
// keeps the image's own value for that side, so asking 0x24 of entry 0 gives 4x24 and not a
// proportional scale.
TEST_F(ImageTest, DecodesAnImageAtItsOwnOrTheAskedSize)
{
    struct TCase {
        std::uint16_t Index, Width, Height;
        QSize Expected;
    };
    const TCase cases[] = {
        {0, 0, 0, {4, 2}}, {0, 0, 24, {4, 24}}, {0, 16, 0, {16, 2}}, {2, 24, 24, {24, 24}}, {2, 0, 0, {8, 8}},
    };
    for (const TCase& row : cases) {
        // Labels any failure with the row's index and asked size.
        SCOPED_TRACE(testing::Message() << row.Index << " " << row.Width << "x" << row.Height);
        QPixmap glyph;
        ASSERT_TRUE(LoadImage(Data.Reader, Data.ImgResources, row.Index, glyph, row.Width, row.Height));
        EXPECT_EQ(glyph.size(), row.Expected);
        // Checks that the colour survives the decode and any scaling, using pixel (1,1), which
        // lies inside even the 4x2 image.
        const QColor colour = glyph.toImage().pixelColor(1, 1);
        EXPECT_EQ(colour, row.Index == 0 ? QColor(Qt::red) : QColor(Qt::blue));
    }
}

TEST_F(ImageTest, LeavesTheGlyphWhenThereIsNoImage)
{
    // The glyph is pre-filled green at 5x5, so any write made on failure would show in its size or
    // colour.
    for (std::uint16_t index : {1, 3, 40}) { // bytes that are no image, past the last entry
        QPixmap glyph(5, 5);
        glyph.fill(Qt::green);
        EXPECT_FALSE(LoadImage(Data.Reader, Data.ImgResources, index, glyph, 24, 24)) << index;
        EXPECT_EQ(glyph.size(), QSize(5, 5));
        EXPECT_EQ(glyph.toImage().pixelColor(0, 0), QColor(Qt::green));
    }
}

// A second load into the same pixmap replaces the first result: the size is entry 2's 8x8, not
// entry 0's 4x2.
TEST_F(ImageTest, ReplacesTheGlyphItHeld)
{
    QPixmap glyph;
    ASSERT_TRUE(LoadImage(Data.Reader, Data.ImgResources, 0, glyph));
    ASSERT_TRUE(LoadImage(Data.Reader, Data.ImgResources, 2, glyph));
    EXPECT_EQ(glyph.size(), QSize(8, 8));
}

// The shipped image pack: every image the pages ask for decodes.
TEST_F(DataFolderTest, EveryShippedImageDecodes)
{
    // Uses the pack as the build produces it rather than a written test pack.
    CopyBuiltPack("ImgResources.kelmsdata");
    Data.DataFolder = FolderText();
    ASSERT_TRUE(Data.LoadImageResources());
    // The built pack is expected to hold exactly 41 images, so 0 through 40 must decode and 41
    // must fail.
    constexpr std::uint16_t ShippedImageCount = 41;
    for (std::uint16_t index = 0; index < ShippedImageCount; ++index) {
        QPixmap glyph;
        EXPECT_TRUE(LoadImage(Data.Reader, Data.ImgResources, index, glyph)) << index;
        EXPECT_FALSE(glyph.isNull()) << index;
    }
    QPixmap past;
    EXPECT_FALSE(LoadImage(Data.Reader, Data.ImgResources, ShippedImageCount, past));
}

} // namespace

namespace {

// The interface face comes from the data folder: the window's font and every
// preview that names Tahoma draw Wine's Tahoma, in its own regular and bold.
TEST_F(DataFolderTest, InterfaceFaceIsTahomaFromTheDataFolder)
{
    // Loads the face from the built data folder and makes it the application font.
    ApplyInterfaceFont(BuiltDataFolder);
    // QFontInfo reports the family Qt actually matched, so this fails if another face was
    // substituted for Tahoma.
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), "Tahoma");
    EXPECT_EQ(QApplication::font().pixelSize(), InterfaceFontPixelSize);
    EXPECT_EQ(PreviewFontFamily(u"Tahoma"), "Tahoma");
    for (int style : {FontStyles::Regular, FontStyles::Bold}) {
        // Checks that the bold request draws a face Qt reports as bold, not the regular one.
        const QFontInfo drawn(MakeFontByName(u"Tahoma", 16, style));
        EXPECT_EQ(drawn.family(), "Tahoma") << style;
        EXPECT_EQ(drawn.bold(), style == FontStyles::Bold) << style;
    }
    EXPECT_TRUE(QFontDatabase::styles(QStringLiteral("Tahoma")).contains(QStringLiteral("Bold")));
}

// Without the face's files (or with files that are no font) the start-up
// goes on; the window keeps its size of text.
TEST_F(DataFolderTest, MissingInterfaceFaceDoesNotStopTheStartUp)
{
    // The test folder holds no face files at this point, so the load fails.
    EXPECT_FALSE(LoadInterfaceFont(Folder.Path));
    // Neither attempt can succeed: the regular face's file holds text, and the bold face's path is
    // a directory.
    WriteFile(Folder / "tahoma.ttf", ToBytes("not a font"));
    fs::create_directory(Folder / "tahomabd.ttf");
    EXPECT_FALSE(LoadInterfaceFont(Folder.Path));
    // Applying the font still sets the interface pixel size even though the face did not load.
    ApplyInterfaceFont(Folder.Path);
    EXPECT_EQ(QApplication::font().pixelSize(), InterfaceFontPixelSize);
}

} // namespace
