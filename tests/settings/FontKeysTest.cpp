/*
 * Tests the font key groups. WriteHl2Font writes seven keys under a prefix, and WriteHl2FontExt
 * writes those seven followed by four custom-font keys. The readers take each key back with range
 * checks and caller-given defaults. The tests pin the key order, the clamping of talls, the
 * fallback for each kind of unusable value, and that a failed read resets the font but keeps a
 * face name already read. They also check that writing stops at the first failing key or at a face
 * name that holds a line break.
 */
#include <gtest/gtest.h>

#include "settings/FontKeys.h"
#include "SettingsTestSupport.h"

using namespace NS_KVX;
using namespace NS_KVX::testing;

namespace {

class FontKeysTest : public SettingsFolderTest {};

THl2FontExt SampleFont()
{
    // TallSecond 7 sits below the range a read accepts, and the non-ASCII face name has to come
    // back unchanged.
    return THl2FontExt(72, 7, 9, false, true, FontAligns::Right, FontOutlines::Dropshadow, true, u"Пример Sans", 30,
                       12);
}

TEST_F(FontKeysTest, ExtendedGroupIsElevenKeysInOrder)
{
    {
        TIniFile ini(File("f.ini"));
        EXPECT_TRUE(WriteHl2FontExt(ini, u"MainMenu", u"MenuFont_", SampleFont()));
        EXPECT_TRUE(WriteHl2Font(ini, u"MainMenu", u"ConsoleFont_", THl2Font(18, 8, 5, true, false, 1, 0)));
    }
    EXPECT_EQ(SectionLines(File("f.ini"), "MainMenu"), (std::vector<std::string>{
                                                           "MenuFont_Tall=72",
                                                           "MenuFont_TallSecond=7",
                                                           "MenuFont_Weight=9",
                                                           "MenuFont_Antialias=0",
                                                           "MenuFont_Scanlines=1",
                                                           "MenuFont_HorzAlignment=2",
                                                           "MenuFont_OutlineType=2",
                                                           "MenuFont_CustomFont_Use=1",
                                                           "MenuFont_CustomFont_Name=Пример Sans",
                                                           "MenuFont_CustomFont_Tall=30",
                                                           "MenuFont_CustomFont_TallSecond=12",
                                                           "ConsoleFont_Tall=18",
                                                           "ConsoleFont_TallSecond=8",
                                                           "ConsoleFont_Weight=5",
                                                           "ConsoleFont_Antialias=1",
                                                           "ConsoleFont_Scanlines=0",
                                                           "ConsoleFont_HorzAlignment=1",
                                                           "ConsoleFont_OutlineType=0",
                                                       }));
}

TEST_F(FontKeysTest, ReadBackHoldsTallsToTheirRange)
{
    {
        TIniFile ini(File("f.ini"));
        WriteHl2FontExt(ini, u"S", u"F_", SampleFont());
    }
    const TIniFile ini(File("f.ini"));
    THl2FontExt font;
    // No defaults, the switch false and "x" as the fallback name; the name still comes from the
    // file.
    EXPECT_TRUE(ReadHl2FontExt(ini, u"S", u"F_", font, {}, false, u"x"));
    THl2FontExt expected = SampleFont();
    expected.TallSecond = 8; // 7 was written as it stood and reads back as the lower bound
    EXPECT_TRUE(font.SameSettingsAs(expected));
    EXPECT_EQ(font.CustomFont_Name, u"Пример Sans");
}

TEST_F(FontKeysTest, UnusableValuesGiveTheCallersDefaults)
{
    Put(File("f.ini"), "[S]\r\n"
                       "A_Tall=100\r\nA_TallSecond=-3\r\nA_Weight=10\r\nA_Antialias=2\r\nA_Scanlines=0\r\n"
                       "A_HorzAlignment=3\r\nA_OutlineType=2\r\nA_CustomFont_Name=\r\n"
                       "B_Tall=abc\r\nB_Weight=-1\r\nB_OutlineType=3\r\nB_Scanlines=yes\r\n"
                       "C_Weight=9\r\n");
    const TIniFile ini(File("f.ini"));
    const THl2FontDefaults defaults{20, 0, 4, false, FontAligns::Left, FontOutlines::Outline};
    struct Case {
        const char16_t* prefix;
        std::uint16_t tall, tallSecond;
        TFontWeight weight;
        bool antialias, scanlines;
        TFontHorzAlignment align;
        TFontOutlineType outline;
        std::u16string name;
        std::uint16_t customTall, customTallSecond;
    };
    // A: Tall 100 becomes 72, TallSecond -3 becomes 8, Weight 10 and HorzAlignment 3 take the
    // defaults, Antialias 2 reads as on, OutlineType 2 is kept, and an empty name stays empty
    // instead of taking the fallback. B: a text Tall gives default 20, Weight -1 and OutlineType 3
    // give defaults, Scanlines "yes" reads as off, and the missing name takes "Default Face". C:
    // Weight 9 is accepted.
    const Case cases[] = {
        {u"A_", 72, 8, 4, true, false, FontAligns::Left, 2, u"", 20, 8},
        {u"B_", 20, 8, 4, false, false, FontAligns::Left, FontOutlines::Outline, u"Default Face", 20, 8},
        {u"C_", 20, 8, 9, false, false, FontAligns::Left, FontOutlines::Outline, u"Default Face", 20, 8},
    };
    for (const Case& c : cases) {
        THl2FontExt font = SampleFont();
        // Scanlines starts on so that each case proves it was read as off rather than kept.
        font.Scanlines = 1;
        EXPECT_TRUE(ReadHl2FontExt(ini, u"S", c.prefix, font, defaults, true, u"Default Face"));
        EXPECT_EQ(font.Tall, c.tall);
        EXPECT_EQ(font.TallSecond, c.tallSecond);
        EXPECT_EQ(font.Weight, c.weight);
        EXPECT_EQ(font.Antialias != 0, c.antialias);
        EXPECT_EQ(font.Scanlines != 0, c.scanlines);
        EXPECT_EQ(font.HorzAlignment, c.align);
        EXPECT_EQ(font.OutlineType, c.outline);
        EXPECT_EQ(font.CustomFont_Use, 1);
        EXPECT_EQ(font.CustomFont_Name, c.name);
        EXPECT_EQ(font.CustomFont_Tall, c.customTall);
        EXPECT_EQ(font.CustomFont_TallSecond, c.customTallSecond);
    }
}

TEST_F(FontKeysTest, FailedReadResetsTheFontButKeepsItsFace)
{
    Put(File("f.ini"), "[S]\r\nF_Tall=30\r\nF_CustomFont_Name=Read Face\r\n");
    struct Case {
        const char16_t* failingKey;
        std::u16string nameAfter; // the name read before the failure stays
    };
    // F_Tall fails before the name is read, so the sample name stays. CustomFont_Tall fails after
    // it, so the file's "Read Face" stays.
    for (const Case& c : {Case{u"F_Tall", u"Пример Sans"}, Case{u"F_CustomFont_Tall", u"Read Face"}}) {
        const TIniFile ini(File("f.ini"), FailAt(TIniAccess::Read, c.failingKey));
        THl2FontExt font = SampleFont();
        EXPECT_FALSE(ReadHl2FontExt(ini, u"S", u"F_", font, {}, false, u""));
        THl2FontExt expected = SampleFont();
        // Apart from the name, the expected font is the reset state, whatever the keys read before
        // the failure held.
        expected.Reset();
        expected.CustomFont_Name = c.nameAfter;
        EXPECT_TRUE(font.SameSettingsAs(expected));
    }
    // A failing enumeration key only gives its default.
    const TIniFile ini(File("f.ini"), FailAt(TIniAccess::Read, u"F_Weight"));
    THl2Font font;
    // Only Weight is set among the defaults; its failed read gives 3 and the read of the later
    // keys goes on and returns true.
    EXPECT_TRUE(ReadHl2Font(ini, u"S", u"F_", font, {.Weight = 3}));
    EXPECT_EQ(font.Tall, 30);
    EXPECT_EQ(font.Weight, 3);
}

TEST_F(FontKeysTest, FailedBaseKeyWritesNoCustomFontKey)
{
    {
        // F_Scanlines is the fifth base key. The four before it remain, and neither the later base
        // keys nor any custom-font key is written.
        TIniFile ini(File("f.ini"), FailAt(TIniAccess::Write, u"F_Scanlines"));
        EXPECT_FALSE(WriteHl2FontExt(ini, u"S", u"F_", SampleFont()));
    }
    EXPECT_EQ(SectionLines(File("f.ini"), "S"),
              (std::vector<std::string>{"F_Tall=72", "F_TallSecond=7", "F_Weight=9", "F_Antialias=0"}));
}

TEST_F(FontKeysTest, FaceNameWithALineBreakCannotSplitTheFile)
{
    THl2FontExt font = SampleFont();
    font.CustomFont_Name = u"Evil\r\n[Injected]\r\nKey=1";
    {
        TIniFile ini(File("f.ini"));
        EXPECT_FALSE(WriteHl2FontExt(ini, u"S", u"F_", font));
    }
    // The line break does not produce an "[Injected]" header, and the name key is not written at
    // all.
    EXPECT_EQ(Headers(File("f.ini")), (std::vector<std::string>{"S"}));
    EXPECT_EQ(SectionLines(File("f.ini"), "S").size(), 8u); // the seven base keys and CustomFont_Use
}

} // namespace
