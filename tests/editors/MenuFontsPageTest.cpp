// The fonts and console filters tabs, and the whole page across a restart
// through the real settings save and load.

#include <QComboBox>
#include <QDir>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>

#include "MenuPageTestSupport.h"
#include "model/MenuCommandLibrary.h"
#include "platform/widgets/ToggleSwitch.h"
#include "preview/MenuFontPreview.h"
#include "preview/PreviewTestSupport.h"
#include "settings/SettingsLoad.h"
#include "settings/SettingsSave.h"

namespace {

using namespace NS_KVX;

// Tests the menu commands and fonts page by driving its widgets after the fixture's Open. Combo
// boxes, sliders, spin edits and toggle switches are changed, and each change is checked against
// the menu settings it should land in. The font preview button's image, taken by Shown, must match
// what Expected paints with DrawFontAlphabetPreview for one TPreviewFlags choice. The later tests
// save the settings, load them back and reopen the page, and one compares saved files byte for
// byte to show that opening the page writes nothing.
struct TPreviewFlags {
    // The four flags go to DrawFontAlphabetPreview in this order; every case in these tests sets
    // exactly one of them.
    bool Gui = false;
    bool Console = false;
    bool Symbols = false;
    bool Commands = false;
};

// Adds picture and typing helpers to MenuPageFixture, whose Data, Open, Menu, Commands, Folder and
// Page the tests use.
class MenuFontsPage : public MenuPageFixture {
public:
    // Grabs the preview button as it is rendered now and converts it to premultiplied ARGB32
    // before it is compared with Expected.
    static QImage Shown(const TF_MenuCommandsAndFonts& page)
    {
        return page.Btn_FontPreview->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    // Paints the alphabet preview from the current main menu settings onto a fresh canvas the
    // button's size. It reads Data, so it is not static, and it must be called after the settings
    // change to match the redrawn button.
    QImage Expected(const TF_MenuCommandsAndFonts& page, TPreviewFlags flags)
    {
        QImage image = KvxTest::Canvas(page.Btn_FontPreview->width(), page.Btn_FontPreview->height());
        KvxTest::PaintOn(image, [&](QPainter& painter) {
            DrawFontAlphabetPreview(painter, image.rect(), Data.Settings.MainMenu, flags.Gui, flags.Console,
                                    flags.Symbols, flags.Commands);
        });
        return image;
    }

    // Types text into a spin edit as the user does, replacing what it holds.
    static void TypeInto(QSpinBox* spin, const QString& text)
    {
        // Selecting all first makes the keystrokes replace the value: a spin holding 30 that gets
        // "50" ends at 50, not at a clamped "3050".
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, text);
    }

    // Two scalable faces installed on this machine.
    static std::pair<QString, QString> TwoInstalledFaces(const QFontComboBox* combo)
    {
        // The check is not fatal, so with fewer than two entries the test is marked failed but
        // goes on. The pair is the first and last entries, which differ when there are at least
        // two.
        EXPECT_GE(combo->count(), 2);
        return {combo->itemText(0), combo->itemText(combo->count() - 1)};
    }
};

TEST_F(MenuFontsPage, ThePreviewTypesFollowTheGame)
{
    KvxTest::LoadBuiltPrivateFonts();
    Commands() = DefaultMenuCommands();
    struct TCase {
        TGame Game;
        QStringList Items;
        std::vector<TPreviewFlags> Flags;
    };
    // Hl2Deathmatch offers four preview types and Portal three, without "Menu commands"; Flags[i]
    // is the picture expected while item i is selected.
    const TCase cases[] = {
        {Games::Hl2Deathmatch,
         {"Menu font symbols", "Menu commands", "Game GUI text", "Game console text"},
         {{false, false, true, false},
          {false, false, false, true},
          {true, false, false, false},
          {false, true, false, false}}},
        {Games::Portal,
         {"Menu font symbols", "Game GUI text", "Game console text"},
         {{false, false, true, false}, {true, false, false, false}, {false, true, false, false}}},
    };
    for (const TCase& test : cases) {
        // The game is set before Open so that the list is built for that game.
        Data.Settings.Installation.Game = test.Game;
        TF_MenuCommandsAndFonts& page = Open();
        page.PC_MainMenu->setCurrentWidget(page.Tab_Font);
        QStringList items;
        for (int i = 0; i < page.CB_FontPreviewType->count(); ++i)
            items << page.CB_FontPreviewType->itemText(i);
        EXPECT_EQ(items, test.Items);
        // The first item, the font symbols, is selected when the page opens.
        EXPECT_EQ(page.CB_FontPreviewType->currentIndex(), 0);
        for (int i = 0; i < int(test.Flags.size()); ++i) {
            page.CB_FontPreviewType->setCurrentIndex(i);
            EXPECT_EQ(Shown(page), Expected(page, test.Flags[std::size_t(i)])) << "game " << test.Game << " item " << i;
        }
    }
    // The menu commands and the samples are different pictures.
    EXPECT_NE(Expected(*Page, {false, false, false, true}), Expected(*Page, {false, false, true, false}));
}

TEST_F(MenuFontsPage, TheBuiltInFontReachesTheSettingsAndThePreview)
{
    KvxTest::LoadBuiltPrivateFonts();
    TF_MenuCommandsAndFonts& page = Open();
    page.PC_MainMenu->setCurrentWidget(page.Tab_Font);
    QStringList names;
    for (int i = 0; i < page.CB_CmdBuiltInFont->count(); ++i)
        names << page.CB_CmdBuiltInFont->itemText(i);
    // The built-in fonts are listed in this order; the stored KvxMenuFont is the index, so
    // choosing "Furore" at index 2 stores 2.
    EXPECT_EQ(names, QStringList({"BlenderProHeavy", "BloggerSansBold", "Furore", "KairosSansW1G", "Simpler"}));
    const QImage before = Shown(page);
    page.CB_CmdBuiltInFont->setCurrentIndex(2);
    EXPECT_EQ(Menu().KvxMenuFont, 2);
    const QImage after = Shown(page);
    EXPECT_NE(after, before);
    // The changed picture is still the symbols sample, now drawn with the new font.
    EXPECT_EQ(after, Expected(page, {false, false, true, false}));

    // Each combo writes only to its own group: Cmd to MenuFont, Console to ConsoleFont and Gui to
    // DefaultFontsGroup.
    page.CB_CmdFontSettings_Weight->setCurrentIndex(7);
    page.CB_CmdFontSettings_OutlineType->setCurrentIndex(1);
    page.CB_ConsoleFontSettings_Weight->setCurrentIndex(5);
    page.CB_GuiFontSettings_OutlineType->setCurrentIndex(2);
    EXPECT_EQ(Menu().MenuFont.Weight, 7);
    EXPECT_EQ(Menu().MenuFont.OutlineType, 1);
    EXPECT_EQ(Menu().ConsoleFont.Weight, 5);
    EXPECT_EQ(Menu().DefaultFontsGroup.OutlineType, 2);
    EXPECT_EQ(Shown(page), Expected(page, {false, false, true, false}));
    // Clearing the selection with -1 must leave the stored font as it was.
    page.CB_CmdBuiltInFont->setCurrentIndex(-1);
    EXPECT_EQ(Menu().KvxMenuFont, 2) << "no selection stores nothing";
}

TEST_F(MenuFontsPage, HeightPairsMoveTogetherWithinTheirRanges)
{
    TF_MenuCommandsAndFonts& page = Open();
    page.PC_MainMenu->setCurrentWidget(page.Tab_Font);
    struct TPair {
        QSlider* Bar;
        QSpinBox* Spin;
        // A reference into the live settings, so every check reads what the page has just written.
        std::uint16_t& Tall;
        int Min;
    };
    // The command height runs from 8 and the console height from 16, both up to 72.
    const TPair pairs[] = {
        {page.TB_CmdFontSettings_Tall, page.SE_CmdFontSettings_Tall, Menu().MenuFont.Tall, 8},
        {page.TB_ConsoleFontSettings_Tall, page.SE_ConsoleFontSettings_Tall, Menu().ConsoleFont.Tall, 16},
    };
    for (const TPair& pair : pairs) {
        EXPECT_EQ(pair.Bar->value(), pair.Tall) << "shown as stored";
        EXPECT_EQ(pair.Bar->minimum(), pair.Min);
        EXPECT_EQ(pair.Spin->minimum(), pair.Min);
        EXPECT_EQ(pair.Bar->maximum(), 72);
        EXPECT_EQ(pair.Spin->maximum(), 72);
        // Moving the slider must update both the field and the spin edit; typing into the spin
        // must update the slider in turn.
        pair.Bar->setValue(30);
        EXPECT_EQ(pair.Tall, 30);
        EXPECT_EQ(pair.Spin->value(), 30);
        EXPECT_TRUE(pair.Spin->isEnabled());
        TypeInto(pair.Spin, "50");
        EXPECT_EQ(pair.Tall, 50);
        EXPECT_EQ(pair.Bar->value(), 50);
        EXPECT_TRUE(pair.Bar->isEnabled());
        // 100 is past the maximum and is clamped to 72; setting the spin to 1 is clamped up to the
        // pair's minimum.
        pair.Bar->setValue(100);
        EXPECT_EQ(pair.Tall, 72);
        pair.Spin->setValue(1);
        EXPECT_EQ(pair.Tall, pair.Min);
        EXPECT_EQ(pair.Bar->value(), pair.Min);
    }
}

TEST_F(MenuFontsPage, ACustomFontIsSwitchedOnAndChosen)
{
    // A name is stored before opening while the switch is off, so the family is not yet loaded.
    Menu().MenuFont.CustomFont_Name = u"DejaVu Sans";
    // The GUI custom font starts off, so the single click further down turns it on.
    Menu().DefaultFontsGroup.CustomFont_Use = 0;
    TF_MenuCommandsAndFonts& page = Open();
    page.PC_MainMenu->setCurrentWidget(page.Tab_Font);
    EXPECT_FALSE(page.CB_CmdCustomFont->isEnabled());
    EXPECT_FALSE(page.Lbl_CmdCustomFont->isEnabled());
    EXPECT_EQ(Menu().MenuFont.CustomFontFamily, nullptr);

    // Turning the switch on enables the combo and label and loads the family for the name already
    // stored.
    QTest::mouseClick(page.TS_CmdCustomFont_Use, Qt::LeftButton);
    EXPECT_EQ(Menu().MenuFont.CustomFont_Use, 1);
    EXPECT_TRUE(page.CB_CmdCustomFont->isEnabled());
    EXPECT_TRUE(page.Lbl_CmdCustomFont->isEnabled());
    ASSERT_NE(Menu().MenuFont.CustomFontFamily, nullptr) << "the stored name's family is loaded at once";
    EXPECT_EQ(Menu().MenuFont.CustomFontFamily->Name, u"DejaVu Sans");

    page.CB_FontPreviewType->setCurrentIndex(3); // the console sample: the choice is stored all the same
    const auto [first, last] = TwoInstalledFaces(page.CB_CmdCustomFont);
    // A face other than the current one is picked so that setting it is a real change.
    const QString chosen = page.CB_CmdCustomFont->currentText() == first ? last : first;
    page.CB_CmdCustomFont->setCurrentFont(QFont(chosen));
    EXPECT_EQ(QString::fromStdU16String(Menu().MenuFont.CustomFont_Name), chosen);
    EXPECT_EQ(QString::fromStdU16String(Menu().MenuFont.CustomFontFamily->Name), chosen);

    // Turning the switch off disables the combo but keeps both the name and the loaded family.
    QTest::mouseClick(page.TS_CmdCustomFont_Use, Qt::LeftButton);
    EXPECT_EQ(Menu().MenuFont.CustomFont_Use, 0);
    EXPECT_FALSE(page.CB_CmdCustomFont->isEnabled());
    EXPECT_EQ(QString::fromStdU16String(Menu().MenuFont.CustomFont_Name), chosen) << "the name is kept";
    EXPECT_NE(Menu().MenuFont.CustomFontFamily, nullptr) << "and its family";

    // The GUI font works the same way.
    QTest::mouseClick(page.TS_GuiCustomFont_Use, Qt::LeftButton);
    // Setting first and then last makes the second call a change even if the combo already showed
    // the first face.
    page.CB_GuiCustomFont->setCurrentFont(QFont(first));
    page.CB_GuiCustomFont->setCurrentFont(QFont(last));
    EXPECT_EQ(Menu().DefaultFontsGroup.CustomFont_Use, 1);
    EXPECT_EQ(QString::fromStdU16String(Menu().DefaultFontsGroup.CustomFont_Name), last);
    ASSERT_NE(Menu().DefaultFontsGroup.CustomFontFamily, nullptr);
    // The preview still renders at full size after the GUI font is switched.
    EXPECT_EQ(page.Btn_FontPreview->grab().size(), page.Btn_FontPreview->size());
}

TEST_F(MenuFontsPage, FlagsAreStoredByTheirOwnToggles)
{
    TF_MenuCommandsAndFonts& page = Open();
    page.PC_MainMenu->setCurrentWidget(page.Tab_Font);
    struct TFlag {
        ToggleSwitch* Toggle;
        std::uint8_t& Field;
    };
    // Each toggle is paired with the uint8_t field it alone controls.
    const TFlag flags[] = {
        {page.TS_CmdFontSettings_Antialias, Menu().MenuFont.Antialias},
        {page.TS_CmdFontSettings_Scanlines, Menu().MenuFont.Scanlines},
        {page.TS_GuiFontSettings_Antialias, Menu().DefaultFontsGroup.Antialias},
        {page.TS_GuiFontSettings_Scanlines, Menu().DefaultFontsGroup.Scanlines},
        {page.TS_ConsoleFontSettings_Antialias, Menu().ConsoleFont.Antialias},
        {page.TS_ConsoleFontSettings_Scanlines, Menu().ConsoleFont.Scanlines},
    };
    for (const TFlag& flag : flags) {
        const std::uint8_t before = flag.Field;
        EXPECT_EQ(flag.Toggle->isChecked(), before != 0) << flag.Toggle->objectName().toStdString();
        QTest::mouseClick(flag.Toggle, Qt::LeftButton);
        // A click flips the field between 0 and exactly 1.
        EXPECT_EQ(flag.Field, before ? 0 : 1) << flag.Toggle->objectName().toStdString();
    }
}

TEST_F(MenuFontsPage, ShowingThePageWritesNoSetting)
{
    // Non-default values are written straight into the settings and saved to "before" before the
    // page exists.
    TMenuSettings& menu = Menu();
    menu.KvxMenuFont = 3;
    menu.MenuFont.Tall = 20;
    menu.MenuFont.Weight = 9;
    menu.MenuFont.Antialias = 0;
    menu.MenuFont.OutlineType = 2;
    menu.ConsoleFont.Tall = 60;
    menu.ConsoleFont.Scanlines = 1;
    menu.DefaultFontsGroup.CustomFont_Use = 1;
    // The face is not installed, yet the stored name must come out of the page unchanged.
    menu.DefaultFontsGroup.CustomFont_Name = u"No Such Face On Any Machine";
    menu.UseIcons = 0;
    menu.Commands = DefaultMenuCommands();
    // The filter fields in order are the master switch, playing sequence errors and async
    // input/output errors.
    Data.Settings.ConsoleFilters = {true, false, true};
    ASSERT_TRUE(QDir(Folder.path()).mkdir("before") && QDir(Folder.path()).mkdir("after"));
    // The folder is passed with a trailing slash; the two files compared below are written inside
    // it.
    ASSERT_TRUE(SaveSettings(Data.Settings, PathOf("before").toStdString() + "/"));

    TF_MenuCommandsAndFonts& page = Open();
    EXPECT_EQ(page.CB_CmdBuiltInFont->currentIndex(), 3);
    EXPECT_EQ(page.SE_CmdFontSettings_Tall->value(), 20);
    EXPECT_EQ(page.CB_CmdFontSettings_Weight->currentIndex(), 9);
    EXPECT_FALSE(page.TS_CmdFontSettings_Antialias->isChecked());
    EXPECT_EQ(page.TB_ConsoleFontSettings_Tall->value(), 60);
    EXPECT_TRUE(page.TS_ConsoleFontSettings_Scanlines->isChecked());
    // The GUI combo is enabled because the stored custom font use is 1.
    EXPECT_TRUE(page.CB_GuiCustomFont->isEnabled());
    EXPECT_FALSE(page.TS_FilterPlayingSequenceErrors->isChecked());
    // Saving again after the page has loaded every widget must give byte-identical files.
    ASSERT_TRUE(SaveSettings(Data.Settings, PathOf("after").toStdString() + "/"));
    for (const char* file : {"Config.ini", "Config_MainMenuCommands.bin"})
        EXPECT_EQ(ReadBytes(PathOf(QStringLiteral("after/") + file)),
                  ReadBytes(PathOf(QStringLiteral("before/") + file)))
            << file;
}

TEST_F(MenuFontsPage, TheSubFiltersCountOnlyWhileTheFilterIsOn)
{
    // The master filter is on, playing sequence errors off and input/output errors on.
    Data.Settings.ConsoleFilters = {true, false, true};
    TF_MenuCommandsAndFonts& page = Open();
    page.PC_MainMenu->setCurrentWidget(page.Tab_ConsoleFilters);
    EXPECT_TRUE(page.Pnl_ConsoleFilters_Settings->isVisible());
    EXPECT_TRUE(page.TS_ConsoleFilter->isChecked());
    EXPECT_FALSE(page.TS_FilterPlayingSequenceErrors->isChecked());
    EXPECT_TRUE(page.TS_FilterInputOutputErrors->isChecked());

    // Turning the master filter off shows the sub toggles unchecked and disabled, but their stored
    // flags keep their values.
    QTest::mouseClick(page.TS_ConsoleFilter, Qt::LeftButton);
    const TConsoleFilterSettings& filters = Data.Settings.ConsoleFilters;
    EXPECT_FALSE(filters.EnableConsoleFilter);
    for (ToggleSwitch* sub : {page.TS_FilterPlayingSequenceErrors, page.TS_FilterInputOutputErrors}) {
        EXPECT_FALSE(sub->isChecked());
        EXPECT_FALSE(sub->isEnabled());
    }
    EXPECT_FALSE(filters.FilterPlayingSequenceErrors);
    EXPECT_TRUE(filters.FilterAsyncInputOutputErrors) << "the stored flags stay";

    // Turning it back on shows the stored flags again, and the sub toggles then write their own
    // fields.
    QTest::mouseClick(page.TS_ConsoleFilter, Qt::LeftButton);
    EXPECT_TRUE(filters.EnableConsoleFilter);
    EXPECT_FALSE(page.TS_FilterPlayingSequenceErrors->isChecked());
    EXPECT_TRUE(page.TS_FilterInputOutputErrors->isChecked());
    QTest::mouseClick(page.TS_FilterPlayingSequenceErrors, Qt::LeftButton);
    QTest::mouseClick(page.TS_FilterInputOutputErrors, Qt::LeftButton);
    EXPECT_TRUE(filters.FilterPlayingSequenceErrors);
    EXPECT_FALSE(filters.FilterAsyncInputOutputErrors);

    // For Hl2Classic the page disables the filter panel, shows the "not used" label and hides the
    // settings panel.
    Data.Settings.Installation.Game = Games::Hl2Classic;
    TF_MenuCommandsAndFonts& other = Open();
    other.PC_MainMenu->setCurrentWidget(other.Tab_ConsoleFilters);
    EXPECT_FALSE(other.Pnl_ConsoleFilters->isEnabled());
    EXPECT_TRUE(other.Lbl_ConsoleFilters_NotUsed->isVisible());
    EXPECT_FALSE(other.Pnl_ConsoleFilters_Settings->isVisible());
}

TEST_F(MenuFontsPage, EverythingSurvivesARestart)
{
    // The GUI custom font starts off, so the click further down turns it on.
    Menu().DefaultFontsGroup.CustomFont_Use = 0;
    TF_MenuCommandsAndFonts& page = Open();
    page.CB_CmdBuilder_FullPreset->setCurrentIndex(7);
    QTest::mouseClick(page.Btn_CmdBuilder_UseFullPreset, Qt::LeftButton);
    // The text holds quotes; the stored command further down has them dropped from both its name
    // fields.
    page.TE_CmdBuilder_CustomCmd_Text->insert(QStringLiteral("Мой \"сервер\""));
    QTest::keyClicks(page.TE_CmdBuilder_CustomCmd_Cmd, "engine connect 127.0.0.1:27015");
    page.CB_CmdBuilder_CustomCmd_Icon->setCurrentIndex(12);
    QTest::mouseClick(page.Btn_CmdBuilder_AddCustomCmd, Qt::LeftButton);
    // Moves the custom command, just added last, up one place, so it ends second to last.
    QTest::mouseClick(page.Btn_CmdBuilderTable_Up, Qt::LeftButton);
    // Flips OnlyInGame on the first row, so the check further down expects the preset's value
    // inverted.
    QTest::mouseClick(page.OnlyInGameSwitch(0), Qt::LeftButton);
    QTest::mouseClick(page.TS_UseKvxIcons, Qt::LeftButton);
    page.PC_MainMenu->setCurrentWidget(page.Tab_Font);
    page.CB_CmdBuiltInFont->setCurrentIndex(4);
    page.TB_CmdFontSettings_Tall->setValue(40);
    page.CB_CmdFontSettings_Weight->setCurrentIndex(6);
    QTest::mouseClick(page.TS_GuiCustomFont_Use, Qt::LeftButton);
    const QString face = page.CB_GuiCustomFont->itemText(page.CB_GuiCustomFont->count() - 1);
    page.CB_GuiCustomFont->setCurrentFont(QFont(face));
    TypeInto(page.SE_ConsoleFontSettings_Tall, "30");
    QTest::mouseClick(page.TS_ConsoleFontSettings_Antialias, Qt::LeftButton);
    page.PC_MainMenu->setCurrentWidget(page.Tab_ConsoleFilters);
    QTest::mouseClick(page.TS_FilterInputOutputErrors, Qt::LeftButton);
    // The page is destroyed before saving, so every edit must already be in Data.Settings.
    Page.reset();

    const TMenuCommandList commands = Commands();
    // The expected count is FullPresets[3]'s commands plus the one custom command.
    ASSERT_EQ(commands.size(), MenuCommandLibrary().FullPresets[3].Commands.size() + 1);
    const std::filesystem::path folder = Folder.path().toStdString() + "/";
    ASSERT_TRUE(SaveSettings(Data.Settings, folder));
    // Resetting to defaults means every check below sees only what was loaded from disk.
    Data.Settings = TAppSettings();
    ASSERT_TRUE(LoadSettings(Data.Settings, folder));

    EXPECT_EQ(Commands(), commands);
    TF_MenuCommandsAndFonts& again = Open();
    // Opening the page must leave the loaded command list as it was.
    EXPECT_EQ(Commands(), commands);
    EXPECT_EQ(again.GTV_CmdBuilder->model()->rowCount(), int(commands.size()));
    EXPECT_TRUE(again.OnlyInGameSwitch(0)->isChecked() == (commands[0].OnlyInGame != 0));
    const TMenuCommand& custom = commands[commands.size() - 2]; // added last, moved up once
    // Icon 12 as chosen, with the quotes gone from the text, and the typed command kept.
    EXPECT_EQ(custom, TMenuCommand(12, 0, u"Мой сервер", u"Мой сервер", 0, u"engine connect 127.0.0.1:27015"));
    EXPECT_EQ(commands[0].OnlyInGame, MenuCommandLibrary().FullPresets[3].Commands[0].OnlyInGame ? 0 : 1);
    EXPECT_FALSE(again.TS_UseKvxIcons->isChecked());
    EXPECT_EQ(again.CB_CmdBuiltInFont->currentIndex(), 4);
    EXPECT_EQ(again.SE_CmdFontSettings_Tall->value(), 40);
    EXPECT_EQ(again.CB_CmdFontSettings_Weight->currentIndex(), 6);
    EXPECT_TRUE(again.TS_GuiCustomFont_Use->isChecked());
    EXPECT_EQ(again.CB_GuiCustomFont->currentFont().family(), face);
    EXPECT_EQ(QString::fromStdU16String(Menu().DefaultFontsGroup.CustomFont_Name), face);
    // The saved settings hold only the face name; the page loads its family when it opens.
    EXPECT_NE(Menu().DefaultFontsGroup.CustomFontFamily, nullptr) << "the page loads the family";
    EXPECT_EQ(again.TB_ConsoleFontSettings_Tall->value(), 30);
    EXPECT_FALSE(again.TS_ConsoleFontSettings_Antialias->isChecked());
    EXPECT_TRUE(again.TS_ConsoleFilter->isChecked());
    EXPECT_TRUE(again.TS_FilterPlayingSequenceErrors->isChecked());
    EXPECT_FALSE(again.TS_FilterInputOutputErrors->isChecked());
    EXPECT_FALSE(Data.Settings.ConsoleFilters.FilterAsyncInputOutputErrors);
}

} // namespace
