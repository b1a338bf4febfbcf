/*
 * Checks the game and language lookup functions: which game ids fall in the single-player, Portal
 * and UI-scaling groups, and the display names for games, aspect ratios, resolutions and
 * languages. Ids past each table give "Error!" as the name. The last test checks that resetting
 * installation settings restores the choice fields but keeps the unpack folder.
 */
#include <gtest/gtest.h>

#include "model/Games.h"
#include "model/Language.h"

using namespace NS_KVX;

TEST(Games, GroupTests)
{
    struct Row {
        TGame game;
        bool singlePlayer, portal, uiScaling;
    };
    // Each row gives a game id and its expected membership in the three groups. Ids past the
    // table, 7 and 0xFFFF, belong to none of them.
    const Row rows[] = {
        {0, false, false, true}, {1, true, false, true},  {2, true, false, false},  {3, true, false, false},
        {4, true, false, false}, {5, false, true, true},  {6, false, true, false},   {7, false, false, false},
        {0xFFFF, false, false, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(IsHl2SinglePlayerGame(r.game), r.singlePlayer) << r.game;
        EXPECT_EQ(IsPortalGame(r.game), r.portal) << r.game;
        EXPECT_EQ(GameHasUiScaling(r.game), r.uiScaling) << r.game;
    }
}

TEST(Games, Names)
{
    EXPECT_EQ(std::u16string(GameName(0)), u"Half-Life 2: Deathmatch");
    EXPECT_EQ(std::u16string(GameName(3)), u"Half-Life 2: Update (2015)");
    EXPECT_EQ(std::u16string(GameName(6)), u"Portal RTX");
    // Game names run from 0 to 6, and 7 is the first id past the table.
    EXPECT_EQ(std::u16string(GameName(7)), u"Error!");
    EXPECT_EQ(std::u16string(AspectRatioName(3)), u"21:9");
    EXPECT_EQ(std::u16string(AspectRatioName(4)), u"Error!");
    EXPECT_EQ(std::u16string(ResolutionName(0)), u"720 x 480 (not standard)");
    EXPECT_EQ(std::u16string(ResolutionName(17)), u"2840 x 1536 (4:3)");
    // DefaultResolution is the 1920 x 1080 entry.
    EXPECT_EQ(std::u16string(ResolutionName(DefaultResolution)), u"1920 x 1080 (16:9)");
    EXPECT_EQ(std::u16string(ResolutionName(30)), u"3840 x 1620 (21:9)");
    // Resolution names run from 0 to 30.
    EXPECT_EQ(std::u16string(ResolutionName(31)), u"Error!");
}

TEST(Games, AspectRatioSizes)
{
    EXPECT_EQ(AspectRatioSize(1), std::make_pair(16.0f, 9.0f));
    EXPECT_EQ(AspectRatioSize(2), std::make_pair(16.0f, 10.0f));
    // Ratio 4 is past the name table, yet its size comes back as 1:1 rather than as an error
    // value.
    EXPECT_EQ(AspectRatioSize(4), std::make_pair(1.0f, 1.0f));
}

TEST(Language, NamesAndTexts)
{
    EXPECT_EQ(std::u16string(LanguageName(0)), u"English");
    EXPECT_EQ(std::u16string(LanguageName(1)), u"Russian (Русский)");
    EXPECT_EQ(std::u16string(LanguageName(2)), u"Error!");
    // Sizes are counted in UTF-16 code units.
    EXPECT_EQ(RussianLabelPrefix.size(), 5u);
    EXPECT_EQ(EmptyRowLabelRu.size(), 13u);
}

TEST(Language, CustomLabelCharacters)
{
    // The set holds 160 characters and leaves out the quote and the apostrophe, which the menu
    // writer would strip anyway. The last character is a space.
    EXPECT_EQ(CustomLabelCharacters.size(), 160u);
    EXPECT_EQ(CustomLabelCharacters.find(u'"'), std::u16string_view::npos);
    EXPECT_EQ(CustomLabelCharacters.find(u'\''), std::u16string_view::npos);
    EXPECT_NE(CustomLabelCharacters.find(u'№'), std::u16string_view::npos);
    EXPECT_NE(CustomLabelCharacters.find(u'Ё'), std::u16string_view::npos);
    EXPECT_EQ(CustomLabelCharacters.back(), u' ');
}

TEST(Language, InstallationResetKeepsTheChosenFolder)
{
    TInstallationSettings s;
    EXPECT_EQ(s.Game, 0);
    EXPECT_EQ(s.AspectRatio, 1);
    EXPECT_EQ(s.Language, 0);
    s.Game = 5;
    s.AspectRatio = 3;
    s.Language = 1;
    s.UnpackPath = u"/home/player/Steam/common/Portal";
    // Game, aspect ratio and language return to 0, 1 and 0, while UnpackPath keeps the folder that
    // was set.
    s.ResetToDefaults();
    EXPECT_EQ(s.Game, 0);
    EXPECT_EQ(s.AspectRatio, 1);
    EXPECT_EQ(s.Language, 0);
    EXPECT_EQ(s.UnpackPath, u"/home/player/Steam/common/Portal");
}
