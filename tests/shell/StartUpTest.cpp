/*
 * Tests the start-up, which takes the data folder from the current directory, loads the image pack
 * and then the parts, asks for the settings through a callback, and after that loads the private
 * fonts in a fixed order. RunStartUp passes a callback that records in SettingsCall what had
 * already been loaded when the settings were asked for, and that returns SettingsResult. Tests
 * move the current directory into the test folder and move it back to SavedDirectory, so table
 * rows can rebuild the folder. A failure at a file shows one warning naming that file, which the
 * fake dialogs record; TearDown fails on any dialog a test did not expect.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>

#include <clocale>
#include <new>
#include <optional>
#include <string>

#include <sys/stat.h>

#include "DataFolderFixture.h"
#include "common/FakeDialogs.h"
#include "platform/PrivateFonts.h"
#include "platform/QtText.h"
#include "ui/StartUp.h"

using namespace NS_KVX;
using namespace KvxTest;
namespace fs = std::filesystem;

namespace {

// What the start-up had done when it asked for the settings.
struct TSettingsCall {
    // The folder the start-up passed to the settings callback.
    fs::path DataFolder;
    // Whether the callback got the program's own settings record rather than a copy.
    bool SettingsRecordOfAppData = false;
    // Whether the image index was already loaded when the settings were asked for.
    bool ImagesLoaded = false;
    // Whether the parts were already loaded at that moment.
    bool PartsLoaded = false;
    // Whether any font family field was already filled at that moment.
    bool AnyFontFamily = false;
};

class StartUpTest : public DataFolderTest {
protected:
    // Stays empty until the callback runs, so has_value tells whether the start-up reached the
    // settings step.
    std::optional<TSettingsCall> SettingsCall;
    // What the callback returns, letting a row make the settings step fail.
    bool SettingsResult = true;
    Dialogs::TFakeDialogsScope Dialogs;

    void TearDown() override { EXPECT_EQ(Dialogs->Unexpected(), "") << "dialogs the test did not expect"; }

    bool RunStartUp()
    {
        return InitApplicationResources(nullptr, Data, [this](TAppSettings& settings, const fs::path& dataFolder) {
            // The address comparison shows whether the callback was handed Data.Settings itself.
            SettingsCall = TSettingsCall{dataFolder, &settings == &Data.Settings, !Data.ImgResources.empty(),
                                         Data.Parts.Size() > 0, AnyFamilyFilled()};
            return SettingsResult;
        });
    }

    // Checks the three settings fields that the start-up fills with font families; true if any of
    // them holds a family.
    bool AnyFamilyFilled() const
    {
        const TAppSettings& settings = Data.Settings;
        return settings.HudBuilder.WeaponIconsFontFamily || settings.MainMenu.MenuIconsFontFamily ||
               settings.Crosshair.CrosshairFontFamily;
    }

    // Turns an empty handle into "(none)", so a missing family reads clearly in a failure message.
    static std::u16string FamilyName(const TFontFamilyHandle& family) { return family ? family->Name : u"(none)"; }
};

TEST_F(StartUpTest, ReadsEverythingFromTheCurrentDirectoryInOrder)
{
    MakeCompleteDataFolder();
    // The start-up is given no path; it reads from the current directory.
    fs::current_path(Folder.Path);

    ASSERT_TRUE(RunStartUp());
    EXPECT_EQ(Data.DataFolder.string(), FolderText());
    EXPECT_TRUE(Dialogs->Calls().empty());

    // Images and parts come before the settings, the fonts after them.
    ASSERT_TRUE(SettingsCall.has_value());
    EXPECT_EQ(SettingsCall->DataFolder.string(), FolderText());
    EXPECT_TRUE(SettingsCall->SettingsRecordOfAppData);
    EXPECT_TRUE(SettingsCall->ImagesLoaded);
    EXPECT_TRUE(SettingsCall->PartsLoaded);
    // No family is set yet when the settings are asked for, which shows the fonts load only after
    // the settings.
    EXPECT_FALSE(SettingsCall->AnyFontFamily);

    EXPECT_EQ(FamilyName(Data.Settings.HudBuilder.WeaponIconsFontFamily), u"KVX_HUD_R_WeaponIcons");
    EXPECT_EQ(FamilyName(Data.Settings.MainMenu.MenuIconsFontFamily), u"KVX_Menu_R_Icons");
    EXPECT_EQ(FamilyName(Data.Settings.Crosshair.CrosshairFontFamily), u"KVX_HUD_R_Crosshairs");

    // Every private font, the interface face included, is what Qt draws with under its name.
    for (const std::u16string& name : MakeFontResourceNames()) {
        // QFontInfo gives the family Qt really matched, so this checks each resource name draws
        // its own font.
        const QString family = ResolveFontFamily(name);
        EXPECT_EQ(family, ToQString(name));
        EXPECT_EQ(QFontInfo(QFont(family)).family(), family);
    }
}

// Each row takes one thing away from a complete data folder; the start-up
// stops at its step, keeps what the steps before it did and names the file
// it could not read.
struct TMissingCase {
    // The file removed from the complete folder; "settings" names no file, and its row makes the
    // callback fail instead.
    const char* Missing;
    bool ImagesLoaded;
    bool PartsLoaded;
    bool SettingsAsked;
    bool FileNamed;
};

TEST_F(StartUpTest, StopsAtTheStepWhoseDataIsMissing)
{
    // Each later row keeps more than the one before. Without images nothing else runs; without
    // parts the images stay loaded; with a failing settings step nothing is named; without the
    // font pack all three earlier steps have run.
    const TMissingCase cases[] = {
        {"ImgResources.kelmsdata", false, false, false, true},
        {"HudConfigsParts.kelmsdata", true, false, false, true},
        {"settings", true, true, true, false},
        {"FontResources.kelmsdata", true, true, true, true},
    };
    for (const TMissingCase& row : cases) {
        SCOPED_TRACE(row.Missing);
        // Rebuilds the folder and clears recorded state, so each row starts from a complete folder
        // and fresh program state.
        ResetAppData();
        SettingsCall.reset();
        Dialogs->Clear();
        fs::remove_all(Folder.Path);
        fs::create_directories(Folder.Path);
        MakeCompleteDataFolder();
        fs::remove(Folder / row.Missing);
        // Only the "settings" row makes the callback fail; for that row the remove call above
        // finds nothing to delete.
        SettingsResult = std::string(row.Missing) != "settings";
        fs::current_path(Folder.Path);

        EXPECT_FALSE(RunStartUp());
        EXPECT_EQ(Data.DataFolder.string(), FolderText());
        EXPECT_EQ(!Data.ImgResources.empty(), row.ImagesLoaded);
        EXPECT_EQ(Data.Parts.Size() > 0, row.PartsLoaded);
        EXPECT_EQ(SettingsCall.has_value(), row.SettingsAsked);
        // No row leaves a family filled, including the font row, where the very first font fails.
        EXPECT_FALSE(AnyFamilyFilled());
        if (row.FileNamed) {
            ASSERT_EQ(Dialogs->Calls().size(), 1u);
            EXPECT_EQ(Dialogs->LastCall().Caption, "Error!");
            EXPECT_EQ(Dialogs->LastCall().Text,
                      QString("Initialization error.\n\n\"%1\" could not be read.").arg(row.Missing));
        } else {
            EXPECT_TRUE(Dialogs->Calls().empty());
        }
        // Moves back out of the folder before the next row removes and rebuilds it.
        fs::current_path(SavedDirectory);
    }
}

// A settings file the load could not read is named; a named pipe in its place
// fails the start-up at once instead of hanging it.
TEST_F(StartUpTest, NamesTheSettingsFileItCouldNotRead)
{
    // Each name in turn becomes a FIFO in place of that settings file.
    for (const char* name : {"Config.ini", "Config_MainMenuCommands.bin"}) {
        SCOPED_TRACE(name);
        ResetAppData();
        Dialogs->Clear();
        fs::remove_all(Folder.Path);
        fs::create_directories(Folder.Path);
        MakeCompleteDataFolder();
        // Opening a FIFO for reading would normally wait for a writer; the start-up must report
        // the file instead of blocking.
        ASSERT_EQ(::mkfifo((Folder / name).c_str(), 0600), 0);
        fs::current_path(Folder.Path);

        // No callback is passed here, so the start-up's own settings load runs against the FIFO.
        EXPECT_FALSE(InitApplicationResources(nullptr, Data));
        ASSERT_EQ(Dialogs->Calls().size(), 1u);
        EXPECT_EQ(Dialogs->LastCall().Text, QString("Initialization error.\n\n\"%1\" could not be read.").arg(name));
        EXPECT_FALSE(AnyFamilyFilled());
        fs::current_path(SavedDirectory);
    }
}

TEST_F(StartUpTest, StopsWhenZlibCannotBeBound)
{
    MakeCompleteDataFolder();
    fs::current_path(Folder.Path);
    // A zlib binding whose library failed to load; the reader is pointed at it so any
    // decompression cannot run.
    TZlibDll missing;
    ASSERT_FALSE(missing.Load("libkvx-no-such-zlib.so.1"));
    Data.Reader.Zlib = &missing;

    EXPECT_FALSE(RunStartUp());
    EXPECT_EQ(Data.DataFolder.string(), FolderText());
    // The start-up stops before images are loaded and shows no dialog for this failure.
    EXPECT_TRUE(Data.ImgResources.empty());
    EXPECT_FALSE(SettingsCall.has_value());
    EXPECT_TRUE(Dialogs->Calls().empty());
}

TEST_F(StartUpTest, AnUnreadableCurrentDirectoryIsReportedAndNothingIsRead)
{
    MakeCompleteDataFolder();
    // The current directory is removed after entering it, so asking the system for the current
    // path fails.
    const fs::path gone = Folder / "gone";
    fs::create_directories(gone);
    fs::current_path(gone);
    fs::remove(gone);

    EXPECT_FALSE(RunStartUp());
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    const Dialogs::TDialogCall& box = Dialogs->LastCall();
    EXPECT_EQ(box.Kind, Dialogs::TDialogKind::Warning);
    EXPECT_EQ(box.Caption, "Error!");
    EXPECT_TRUE(box.Text.startsWith("Initialization error.\n\n")) << box.Text.toStdString();
    // The message goes on past the prefix with the reason the folder could not be found.
    EXPECT_GT(box.Text.size(), InitializationErrorPrefix.size());
    // No data folder is stored when the current directory cannot be read.
    EXPECT_TRUE(Data.DataFolder.empty());
    EXPECT_TRUE(Data.ImgResources.empty());
    EXPECT_FALSE(SettingsCall.has_value());
}

TEST_F(StartUpTest, TheRootFolderGetsOneSlash)
{
    // At the root, the folder becomes "/" and not "//"; nothing there, so the first step fails on
    // the image pack.
    fs::current_path("/");
    RunStartUp();
    EXPECT_EQ(Data.DataFolder.string(), "/");
    EXPECT_EQ(Dialogs->LastCall().Text, "Initialization error.\n\n\"ImgResources.kelmsdata\" could not be read.");
}

TEST_F(StartUpTest, NumbersKeepTheCLocale)
{
    // Sets every category to C.UTF-8; after the start-up, numbers use the C locale while character
    // handling keeps UTF-8.
    ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
    MakeCompleteDataFolder();
    fs::current_path(Folder.Path);

    ASSERT_TRUE(RunStartUp());
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_NE(std::string(std::setlocale(LC_CTYPE, nullptr)).find("UTF-8"), std::string::npos);
    char text[16];
    // A point, not a comma, must come out as the decimal mark.
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    EXPECT_STREQ(text, "1.5");
}

TEST_F(StartUpTest, AnExceptionIsAFailedStartUp)
{
    MakeCompleteDataFolder();
    fs::current_path(Folder.Path);
    bool result = true;
    // A throw from the settings step is caught inside the start-up and becomes a false result with
    // no dialog and no fonts.
    EXPECT_NO_THROW(result = InitApplicationResources(
                        nullptr, Data, [](TAppSettings&, const fs::path&) -> bool { throw std::bad_alloc(); }));
    EXPECT_FALSE(result);
    EXPECT_FALSE(AnyFamilyFilled());
    EXPECT_TRUE(Dialogs->Calls().empty());
}

TEST_F(StartUpTest, FontsLoadInTheirOrderWithTheirFamilyFields)
{
    // Order of the start-up; the field that receives the family where there is one.
    const char16_t* const expected[] = {u"KVX_HUD_R_MainIcons",
                                        u"KVX_HUD_R_FaceIcons",
                                        u"KVX_HUD_R_EP2",
                                        u"KVX_HUD_R_WeaponIcons",
                                        u"KVX_Nmb_R_Hl2Original",
                                        u"KVX_Nmb_R_Hl2OriginalBold",
                                        u"KVX_Nmb_R_AndroidInsomnia",
                                        u"KVX_Nmb_R_BloodyCre",
                                        u"KVX_Nmb_R_BudmoJigglish",
                                        u"KVX_Nmb_R_Circuit",
                                        u"KVX_Nmb_R_CyberwayRiders",
                                        u"KVX_Nmb_R_Digital",
                                        u"KVX_Nmb_R_Edo",
                                        u"KVX_Nmb_R_Eurocorp",
                                        u"KVX_Nmb_R_Frak",
                                        u"KVX_Nmb_R_Freshman",
                                        u"KVX_Nmb_R_JD",
                                        u"KVX_Nmb_R_KairosSansW1G",
                                        u"KVX_Nmb_R_LedDisplaySt",
                                        u"KVX_Nmb_R_LikeDoomEternal",
                                        u"KVX_Nmb_R_MotorBlock",
                                        u"KVX_Nmb_R_Punk",
                                        u"KVX_Nmb_R_Reflected",
                                        u"KVX_Nmb_R_Squartiqa4FLight",
                                        u"KVX_Nmb_R_Stoneyard",
                                        u"KVX_Nmb_R_TexasTroupe",
                                        u"KVX_Nmb_R_Topers",
                                        u"KVX_Nmb_R_Topersify",
                                        u"KVX_Menu_R_Icons",
                                        u"KVX_Menu_R_BlenderProHeavy",
                                        u"KVX_Menu_R_BloggerSansBold",
                                        u"KVX_Menu_R_Furore",
                                        u"KVX_Menu_R_KairosSansW1G",
                                        u"KVX_Menu_R_Simpler",
                                        u"KVX_HUD_R_Crosshairs",
                                        u"KVX_HUD_R_AmmoIcons1",
                                        u"KVX_HUD_R_AmmoIcons1_Mirrored",
                                        u"KVX_HUD_R_AmmoIcons2",
                                        u"KVX_HUD_R_AmmoIcons3",
                                        u"KVX_HUD_R_AmmoIcons_BorealAlyph",
                                        u"KVX_Gui_R_GorDIN-SemiBold"};
    TAppSettings settings;
    // Lists the fonts in loading order for the given settings record; each Family is a pointer
    // into that record or null.
    const std::vector<TStartUpFont> fonts = StartUpFonts(settings);
    ASSERT_EQ(fonts.size(), std::size(expected));
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fonts[i].Name, expected[i]);
        // Every font is required except the interface face, which is last.
        EXPECT_EQ(fonts[i].Required, fonts[i].Name != u"KVX_Gui_R_GorDIN-SemiBold");
        // Positions 3, 28 and 34 in the expected list are the weapon icons, the menu icons and the
        // crosshairs, the only fonts with a field.
        const TFontFamilyHandle* field = i == 3    ? &settings.HudBuilder.WeaponIconsFontFamily
                                         : i == 28 ? &settings.MainMenu.MenuIconsFontFamily
                                         : i == 34 ? &settings.Crosshair.CrosshairFontFamily
                                                   : nullptr;
        EXPECT_EQ(fonts[i].Family, field);
    }
}

// A font that does not load ends the start-up where it stands in the order;
// only the interface face may fail alone.
TEST_F(StartUpTest, ABrokenFontStopsTheFontsAfterIt)
{
    // Entry is a position in pack order, as in the font pack test; the three bools say which
    // family fields end up set.
    struct TCase {
        std::size_t Entry;
        bool Result;
        bool WeaponIcons, MenuIcons, Crosshairs;
    };
    // Entry 17 is KVX_Nmb_R_Hl2Original, fifth in start-up order, so only the weapon icons are
    // set. Entry 13 is the menu icons, whose own field stays empty. Entry 0 comes after the
    // crosshairs, so all three are set. Entry 16, the interface face, fails without stopping the
    // start-up.
    const TCase cases[] = {
        {17, false, true, false, false}, // the first numbers font
        {13, false, true, false, false}, // the menu icons themselves
        {0, false, true, true, true},    // the first ammo icons, after every family
        {16, true, true, true, true},    // the interface face
    };
    for (const TCase& row : cases) {
        SCOPED_TRACE(row.Entry);
        ResetAppData();
        fs::remove_all(Folder.Path);
        fs::create_directories(Folder.Path);
        MakeCompleteDataFolder();
        // Replaces the complete pack with one whose given entry is broken.
        fs::remove(Folder / "FontResources.kelmsdata");
        WriteFontPackWithBrokenEntry(row.Entry);
        fs::current_path(Folder.Path);

        Dialogs->Clear();
        EXPECT_EQ(RunStartUp(), row.Result);
        const auto& shown = Dialogs->Calls();
        // A failure shows exactly one dialog; a failing interface face shows none.
        ASSERT_EQ(shown.size(), row.Result ? 0U : 1U);
        if (!row.Result) {
            EXPECT_EQ(shown[0].Text, "Initialization error.\n\n\"FontResources.kelmsdata\" could not be read.");
        }
        EXPECT_EQ(bool(Data.Settings.HudBuilder.WeaponIconsFontFamily), row.WeaponIcons);
        EXPECT_EQ(bool(Data.Settings.MainMenu.MenuIconsFontFamily), row.MenuIcons);
        EXPECT_EQ(bool(Data.Settings.Crosshair.CrosshairFontFamily), row.Crosshairs);
        fs::current_path(SavedDirectory);
    }
}

} // namespace
