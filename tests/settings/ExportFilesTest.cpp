/*
 * Tests the file-level export and import functions for GUI themes, crosshairs and HUD builds.
 * Exports are refused for names without a lower-case ".ini" extension and for missing folders;
 * otherwise they write into the named section and keep the rest of an existing file. Imports are
 * refused for a missing file or folder, a missing or empty section, a wrong name or a file over
 * IniImportMaxBytes; otherwise they merge the section into the caller's record. The tests check
 * that a refused or failed import leaves the record exactly as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/ExportFiles.h"
#include "settings/GuiThemeKeys.h"
#include "settings/HudBuildRead.h"
#include "SettingsTestSupport.h"
#include "common/BytesRead.h"

using namespace NS_KVX;
using namespace NS_KVX::testing;

namespace {

class ExportFilesTest : public SettingsFolderTest {};

TGuiThemeColors SampleTheme()
{
    // Starts from preset 5 and changes one colour, so a read that fell back to a preset would not
    // match.
    TGuiThemeColors theme = GuiThemePresets[5];
    theme.Color_Text = TRgbaColor{1, 2, 3, 4};
    return theme;
}

TEST_F(ExportFilesTest, OnlyALowerCaseIniExtensionIsAccepted)
{
    struct Case {
        const char* path;
        bool accepted;
    };
    // Only the last path component counts and it must end in lower-case ".ini". "/x/.ini" passes,
    // while a trailing slash, "..", "." or an empty path do not.
    const Case cases[] = {
        {"/x/theme.ini", true},
        {"/x/.ini", true},
        {"theme.ini", true},
        {"/x/theme.INI", false},
        {"/x/theme.Ini", false},
        {"/x/theme", false},
        {"/x/theme.ini.bak", false},
        {"/x.ini/theme", false},
        {"/x/theme.ini/", false},
        {"/x/..", false},
        {"/x/.", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsIniFileName(c.path), c.accepted) << c.path;
}

TEST_F(ExportFilesTest, RefusedNamesCreateNoFile)
{
    EXPECT_FALSE(SaveGuiThemeToFile(SampleTheme(), File("theme.INI"), u"GUI_CustomGuiTheme"));
    EXPECT_FALSE(ExportCrosshairToFile(TCrosshairSettings{}, File("cross")));
    EXPECT_FALSE(SaveHudToFile(THudBuilderSettings{}, File("hud.ini.txt"), u"HudBuilder_CustomHud"));
    // The name is valid, but its folder does not exist, so the save is refused.
    EXPECT_FALSE(SaveGuiThemeToFile(SampleTheme(), File("missing") / "theme.ini", u"GUI_CustomGuiTheme"));
    // folder_ comes from the fixture; it is still empty, so none of the refused calls left a file
    // behind.
    EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

TEST_F(ExportFilesTest, ExportIntoAnExistingFileKeepsItsOtherContent)
{
    // The existing file holds a comment, an unrelated section and an unknown key inside the theme
    // section, and all three must survive.
    Put(File("mine.ini"), "; notes\r\n[Other]\r\nA=1\r\n[GUI_CustomGuiTheme]\r\nExtra=yes\r\nColor_Text=FFFFFFFF\r\n");
    ASSERT_TRUE(SaveGuiThemeToFile(SampleTheme(), File("mine.ini"), u"GUI_CustomGuiTheme"));
    EXPECT_EQ(Lines(File("mine.ini"))[0], "; notes");
    EXPECT_EQ(SectionLines(File("mine.ini"), "Other"), (std::vector<std::string>{"A=1"}));
    const std::vector<std::string> theme = SectionLines(File("mine.ini"), "GUI_CustomGuiTheme");
    // 21 entries are the kept Extra key plus the 20 theme colours, and Color_Text is overwritten
    // where it already stood.
    ASSERT_EQ(theme.size(), 21u);
    EXPECT_EQ(theme[0], "Extra=yes");
    EXPECT_EQ(theme[1], "Color_Text=01020304");
}

TEST_F(ExportFilesTest, ExportedSetsImportBack)
{
    ASSERT_TRUE(SaveGuiThemeToFile(SampleTheme(), File("theme.ini"), u"GUI_CustomGuiTheme"));
    TGuiThemeColors theme;
    ASSERT_TRUE(LoadGuiThemeFromFile(theme, File("theme.ini"), u"GUI_CustomGuiTheme"));
    EXPECT_EQ(theme, SampleTheme());

    TCrosshairSettings crosshair;
    // The preset gives Single elements that differ from the defaults, so the comparison below
    // means something.
    LoadLegendarySingleCrosshairPreset(crosshair);
    SetMultiCrosshairsColor(crosshair, TRgbColor{0, 87, 183});
    ASSERT_TRUE(ExportCrosshairToFile(crosshair, File("cross.ini")));
    TCrosshairSettings imported;
    ASSERT_TRUE(ImportCrosshairFromFile(imported, File("cross.ini")));
    EXPECT_EQ(imported.Single, crosshair.Single);
    EXPECT_EQ(imported.MultiCrosshairsColor, (TRgbColor{0, 87, 183}));

    // "Config.ini" holds the same crosshair section, so it imports as a crosshair file.
    ASSERT_TRUE(ExportCrosshairToFile(crosshair, File("Config.ini")));
    EXPECT_TRUE(ImportCrosshairFromFile(imported, File("Config.ini")));
}

TEST_F(ExportFilesTest, RefusedImportsLeaveTheRecordUnchanged)
{
    Put(File("other.ini"), "[Something]\r\nColor_Text=FFFFFFFF\r\n");
    // Each file has a reason to be refused: other.ini lacks both sections, empty.ini has them with
    // no keys, theme.INI has the wrong extension case, and folder.ini is a directory.
    Put(File("empty.ini"), "[GUI_CustomGuiTheme]\r\n[Crosshair]\r\n"); // sections without keys
    Put(File("theme.INI"), "[GUI_CustomGuiTheme]\r\nColor_Text=FFFFFFFF\r\n");
    std::filesystem::create_directory(File("folder.ini"));
    const std::filesystem::path refused[] = {File("missing.ini"), File("other.ini"), File("empty.ini"),
                                             File("theme.INI"), File("folder.ini")};
    for (const std::filesystem::path& path : refused) {
        SCOPED_TRACE(path.filename().string());
        TGuiThemeColors theme = SampleTheme();
        EXPECT_FALSE(LoadGuiThemeFromFile(theme, path, u"GUI_CustomGuiTheme"));
        EXPECT_EQ(theme, SampleTheme());
        TCrosshairSettings crosshair;
        LoadLegendarySingleCrosshairPreset(crosshair);
        const TCrosshairSettings before = crosshair;
        // The crosshair import is refused for all five paths too, and the preset loaded above must
        // be unchanged.
        EXPECT_FALSE(ImportCrosshairFromFile(crosshair, path));
        EXPECT_EQ(crosshair.Single, before.Single);
        EXPECT_EQ(crosshair.SingleEnabled, before.SingleEnabled);
    }
}

TEST_F(ExportFilesTest, ImportThatFailsPartWayChangesNothing)
{
    ASSERT_TRUE(SaveGuiThemeToFile(GuiThemePresets[0], File("theme.ini"), u"GUI_CustomGuiTheme"));
    TGuiThemeColors theme = SampleTheme();
    // The reader fills the record it is given. With Color_Text failing, ImportIniRecord returns
    // false and theme still equals the sample, so no part-read value reaches the caller's record.
    const auto read = [](const TIniFile& ini, TGuiThemeColors& copy) {
        return ReadGuiThemeColors(ini, u"GUI_CustomGuiTheme", copy);
    };
    EXPECT_FALSE(ImportIniRecord(File("theme.ini"), u"GUI_CustomGuiTheme", theme, read,
                                 FailAt(TIniAccess::Read, u"Color_Text")));
    EXPECT_EQ(theme, SampleTheme());
}

TEST_F(ExportFilesTest, ImportMergesIntoTheCurrentCrosshairs)
{
    // The file holds one key, so the import must change only that field and keep the preset's
    // other values.
    Put(File("part.ini"), "[Crosshair]\r\nSingle1_Symbol=7\r\n");
    TCrosshairSettings crosshair;
    LoadLegendarySingleCrosshairPreset(crosshair);
    const TCrosshairSettings before = crosshair;
    ASSERT_TRUE(ImportCrosshairFromFile(crosshair, File("part.ini")));
    EXPECT_EQ(crosshair.Single[0].Symbol, 7);
    EXPECT_EQ(crosshair.Single[0].Color, before.Single[0].Color);
    EXPECT_EQ(crosshair.Single[1], before.Single[1]);
}

// Real exports are a few kilobytes. A larger file is refused before it is
// read, with the record as it was, so a big file never freezes the window.
TEST_F(ExportFilesTest, ImportsPastOneMebibyteAreRefusedAtOnce)
{
    ASSERT_TRUE(SaveGuiThemeToFile(SampleTheme(), File("theme.ini"), u"GUI_CustomGuiTheme"));
    // This export goes into the same file and keeps its theme section, so one file carries both
    // records.
    ASSERT_TRUE(ExportCrosshairToFile(TCrosshairSettings{}, File("theme.ini")));
    const std::string exported = Bytes(File("theme.ini"));
    // Padded with a section the readers do not know.
    const auto padded = [&](std::size_t size) {
        std::string text = exported + "[Padding]\r\n";
        for (int n = 0; text.size() < size; ++n)
            text += "Unknown" + std::to_string(n) + "=00000000\r\n";
        // The loop overshoots by up to one line, so resize trims the text back to exactly size
        // bytes.
        text.resize(size, ';');
        return text;
    };
    struct Case {
        std::size_t size;
        bool imported;
    };
    for (const Case& c :
         {Case{IniImportMaxBytes, true}, Case{IniImportMaxBytes + 1, false}, Case{4 * 1024 * 1024, false}}) {
        SCOPED_TRACE(c.size);
        Put(File("big.ini"), padded(c.size));
        // The process-wide read counter is taken before each round. For a refused file, 64u << 10
        // is 65536 bytes, far below the padded size.
        const std::uint64_t readBefore = KvxTest::BytesReadByProcess();
        TGuiThemeColors theme = GuiThemePresets[0];
        EXPECT_EQ(LoadGuiThemeFromFile(theme, File("big.ini"), u"GUI_CustomGuiTheme"), c.imported);
        EXPECT_EQ(theme, c.imported ? SampleTheme() : GuiThemePresets[0]);
        TCrosshairSettings crosshair;
        LoadLegendarySingleCrosshairPreset(crosshair);
        EXPECT_EQ(ImportCrosshairFromFile(crosshair, File("big.ini")), c.imported);
        THudBuilderSettings hud;
        // The padded file never has a HUD section, so this load fails at every size.
        EXPECT_FALSE(LoadHudFromFile(hud, File("big.ini"), u"HudBuilder_CustomHud")) << "no build in it";
        if (!c.imported) {
            EXPECT_LT(KvxTest::BytesReadByProcess() - readBefore, 64u << 10) << "a refused file was read";
        }
    }
}

} // namespace
