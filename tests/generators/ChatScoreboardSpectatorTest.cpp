/*
 * Tests the generator of the chat box, scoreboard and spectator resource files in two layers: the
 * placeholder values each part computes from its settings record, and the six files the writer
 * puts into a folder. The scoreboard tests share one TScoreboardSettings member in the fixture,
 * change its fields between calls, and read the values back by their position in the placeholder
 * list. Later tests write the files, compare the fixed ones with their packed entries, hand every
 * scoreboard style to ProbeKeyValues, and show that a write that fails stops the run.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GeneratorTestSupport.h"
#include "KeyValuesProbe.h"
#include "generators/ChatScoreboardSpectator.h"
#include "generators/GeneratorFrame.h"

using namespace NS_KVX;
using namespace KvxTest;
namespace fs = std::filesystem;

namespace {

// Keeps only the values, in the list's order, so they can be compared with a vector literal; the
// placeholder names are dropped, so every check here depends on the list's order.
std::vector<std::string> ValuesOf(const TPlaceholderList& list)
{
    std::vector<std::string> values;
    for (const auto& [placeholder, value] : list)
        values.push_back(value);
    return values;
}

// Every value but the first; for the scoreboard this drops the long header text, so the short
// values can be compared as one vector. The input must hold at least one value.
std::vector<std::string> Tail(const std::vector<std::string>& values)
{
    return {values.begin() + 1, values.end()};
}

bool Holds(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The six names sorted as FileNamesIn is expected to return them after a full run; the failure
// test expects the first five to exist when the last one, textwindow.res, cannot be written.
const std::vector<std::string> FileOrder = {"basechat.res",   "bottomspectator.res", "chatfilters.res",
                                            "scoreboard.res", "spectator.res",       "textwindow.res"};

// The Scoreboard member is changed in place by each test, and ScoreboardValues reads it again on
// every call, so each call sees the fields exactly as they were set just before it.
class ChatScoreboardSpectatorTest : public GeneratorTest {
protected:
    TScoreboardSettings Scoreboard;

    std::vector<std::string> ScoreboardValues(std::uint16_t hudStyle, TLanguage language = Languages::English)
    {
        return ValuesOf(ScoreboardPlaceholders(Packs(), Scoreboard, hudStyle, language));
    }
};

} // namespace

TEST_F(ChatScoreboardSpectatorTest, ChatBoxFromItsPresetOrTheUsersRectangle)
{
    TChatSettings chat;
    chat.PositionPreset = ChatPositions::Default;
    EXPECT_EQ(ValuesOf(ChatPlaceholders(chat)),
              (std::vector<std::string>{"2", "235", "280", "160", "276", "203", "276"}));
    chat.PositionPreset = ChatPositions::BottomCenter;
    // The bottom-centre preset writes x as "c-175", which is minus half of the 350-wide box, so
    // the box is centred.
    EXPECT_EQ(ValuesOf(ChatPlaceholders(chat)),
              (std::vector<std::string>{"c-175", "r208", "350", "160", "346", "273", "346"}));
    chat.PositionPreset = ChatPositions::BottomRight;
    EXPECT_EQ(ValuesOf(ChatPlaceholders(chat)).front(), "r352");

    chat.UseCustomPosition = true;
    // The rectangle holds x and y, each with an anchor, then the width and the height; the Reverse
    // anchor writes y as "r20", while Default leaves x as a plain "10".
    chat.CustomPosition = {{10, PosAnchors::Default}, {20, PosAnchors::Reverse}, 100, 120};
    EXPECT_EQ(ValuesOf(ChatPlaceholders(chat)),
              (std::vector<std::string>{"10", "r20", "100", "120", "96", "23", "96"}));
    // Narrower than the filter button: a negative place, never a wrapped-around number.
    chat.CustomPosition.Wide = 60;
    // The sixth value is the width less 77 (280 gives 203, 350 gives 273, 100 gives 23), so a
    // width of 60 gives -17; the fifth and seventh values are the width less 4.
    EXPECT_EQ(ValuesOf(ChatPlaceholders(chat))[5], "-17");
}

TEST_F(ChatScoreboardSpectatorTest, ClassicScoreboardFollowingTheHud)
{
    Scoreboard.OverrideStyleFromHud = false;
    Scoreboard.PositionPreset = ScoreboardPositions::CenteredMedium;
    Scoreboard.UseOutline = true;
    Scoreboard.LineHeight = ScoreboardSizes::Large;
    // With OverrideStyleFromHud off, this frags colour is not expected anywhere: the header
    // carries the HudBuilder style's own label colours instead.
    Scoreboard.Colors.Color_Frags = {1, 2, 3, 4};
    const std::vector<std::string> values = ScoreboardValues(HudStyles::HudBuilder);
    const std::string& header = values[0];
    for (const char* text :
         {"\"FRAGS\"", "\"DEATHS\"", "\"PING\"", "\"213 180 42 255\"", "\"180 0 0 255\"", "\"221 221 221 255\""})
        EXPECT_TRUE(Holds(header, text)) << text;
    // The labels' row is the server name's, filled with the header: the
    // template's fill never searches the header again.
    EXPECT_FALSE(Holds(header, "###"));
    // Positions 1 to 5 are the outline corners, background colour, line height, tall and
    // auto-resize, as the later tests set them one at a time; the line height is 12 although Large
    // was chosen, because the style still comes from the HUD.
    EXPECT_EQ(Tail(values), (std::vector<std::string>{"2", "0 0 0 192", "12", "380", "0", "3", "1", "255 180 0 255"}));

    // The Russian header is compared whole with the label part filled by hand, so any replacement
    // that is missing or extra in the generator shows up here.
    EXPECT_EQ(ScoreboardValues(HudStyles::HudBuilder, Languages::Russian)[0],
              FilledHudConfigPart(Packs(), "SCOREBOARD__TEXT_LABELS",
                                  {{"###LABEL_FRAGS_TEXT###", "01234"},
                                   {"###LABEL_DEATHS_TEXT###", "567184"},
                                   {"###LABEL_PING_TEXT###", "94?3"},
                                   {"###LABEL_FRAGS_COLOR###", "213 180 42 255"},
                                   {"###LABEL_DEATHS_COLOR###", "180 0 0 255"},
                                   {"###LABEL_PING_COLOR###", "221 221 221 255"},
                                   {"###SERVER_NAME_YPOS###", "1"}}));
}

TEST_F(ChatScoreboardSpectatorTest, TexturedScoreboardsFromTheHudStyle)
{
    Scoreboard.OverrideStyleFromHud = false;
    Scoreboard.UseOutline = true;
    Scoreboard.LineHeight = ScoreboardSizes::Small;
    const std::vector<std::string> values = ScoreboardValues(HudStyles::DavizovIriro);
    // The DavizovIriro header is two parts joined by a newline: its glass part first, then the
    // common textured header filled with its texture name.
    EXPECT_EQ(values[0],
              GetHudConfigPart(Packs(), "SCOREBOARD__COMBINE_ELITE_HEADER_GLASS") + "\n" +
                  FilledHudConfigPart(Packs(), "SCOREBOARD__COMMON_TEXTURED_HEADER",
                                      {{"###SCOREBOARD_HEADER_TEXTURE_NAME###", "davizoviriro_scoreboardheader"}}));
    EXPECT_EQ(Tail(values),
              (std::vector<std::string>{"0", "0 0 0 192", "12", "380", "0", "27", "2", "255 235 225 255"}));
    EXPECT_TRUE(Holds(ScoreboardValues(HudStyles::RezedIdo)[0], "replay/thumbnails/rezedido_scoreboardheader\""));
}

TEST_F(ChatScoreboardSpectatorTest, OverriddenStyleTakesTheRecordsLineHeightAndColours)
{
    Scoreboard.OverrideStyleFromHud = true;
    Scoreboard.CustomStyle = ScoreboardStyles::Classic;
    Scoreboard.Colors.Color_GeneralBg = {7, 8, 9, 10};
    // Once the style is overridden, the record sets the line height (Small 8, Medium 12, Large 16)
    // and the background colour, and values 6 to 8 follow the Classic style even under the Energy
    // HUD.
    for (auto [height, text] : {std::pair{ScoreboardSizes::Small, "8"}, std::pair{ScoreboardSizes::Medium, "12"},
                                std::pair{ScoreboardSizes::Large, "16"}}) {
        Scoreboard.LineHeight = height;
        const std::vector<std::string> values = ScoreboardValues(HudStyles::Energy);
        EXPECT_TRUE(Holds(values[0], "\"FRAGS\""));
        EXPECT_EQ(values[2], "7 8 9 10");
        EXPECT_EQ(values[3], text);
        EXPECT_EQ((std::vector<std::string>{values[6], values[7], values[8]}),
                  (std::vector<std::string>{"3", "1", "255 180 0 255"}));
    }
    // Under the HudBuilder HUD the Energy style still brings its own header picture and its values
    // "20", "2" and "225 230 250 255".
    Scoreboard.CustomStyle = ScoreboardStyles::Energy;
    const std::vector<std::string> values = ScoreboardValues(HudStyles::HudBuilder);
    EXPECT_TRUE(Holds(values[0], "replay/thumbnails/energy_scoreboardheader\""));
    EXPECT_EQ((std::vector<std::string>{values[6], values[7], values[8]}),
              (std::vector<std::string>{"20", "2", "225 230 250 255"}));

    // A stored style past the known ones is written as the classic scoreboard,
    // never with a picture named "Error!".
    Scoreboard.CustomStyle = 9;
    // The two lists are compared whole, so every value falls back to Classic for a style that
    // isn't known, the header among them.
    const std::vector<std::string> pastTheStyles = ScoreboardValues(HudStyles::HudBuilder);
    Scoreboard.CustomStyle = ScoreboardStyles::Classic;
    EXPECT_EQ(pastTheStyles, ScoreboardValues(HudStyles::HudBuilder));
}

TEST_F(ChatScoreboardSpectatorTest, SizeAndOutlineCorners)
{
    struct TRow {
        TScoreboardPositionPreset Preset;
        bool Outline;
        const char* Corners;
        const char* Tall;
        const char* AutoResize;
    };
    Scoreboard.OverrideStyleFromHud = false;
    // Corners are "2" only when the outline is on and the preset is Maxed or CenteredSmall, and
    // TopBig gives "0" even with the outline on; tall and auto-resize follow the preset alone.
    for (const TRow& row : {TRow{ScoreboardPositions::Maxed, true, "2", "480", "2"},
                            TRow{ScoreboardPositions::TopBig, true, "0", "440", "2"},
                            TRow{ScoreboardPositions::CenteredSmall, true, "2", "280", "0"},
                            TRow{ScoreboardPositions::Maxed, false, "0", "480", "2"},
                            TRow{ScoreboardPositions::CenteredSmall, false, "0", "280", "0"}}) {
        Scoreboard.PositionPreset = row.Preset;
        Scoreboard.UseOutline = row.Outline;
        const std::vector<std::string> values = ScoreboardValues(HudStyles::HudBuilder);
        EXPECT_EQ(values[1], row.Corners) << row.Preset;
        EXPECT_EQ(values[4], row.Tall) << row.Preset;
        EXPECT_EQ(values[5], row.AutoResize) << row.Preset;
    }
}

TEST_F(ChatScoreboardSpectatorTest, SpectatorLabelsPlacedAlignedAndHidden)
{
    TSpectatorSettings spectator;
    spectator.PlayerName.HorzAlignment = FontAligns::Left;
    spectator.MapName.HorzAlignment = FontAligns::Left;
    spectator.PlayerName_Offset = 12;
    spectator.MapName_Offset = 0;
    // The player name's y is the map name's plus its own offset: r66 + 12 gives r78. The fifth
    // value, "1", is the player name shown.
    EXPECT_EQ(ValuesOf(SpectatorPlaceholders(spectator)),
              (std::vector<std::string>{"south-west", "2", "r78", "1000", "1", "south-west", "2", "r66", "1000"}));

    spectator.PlayerName.HorzAlignment = FontAligns::Right;
    spectator.PlayerName_Offset = 80;
    spectator.MapName.HorzAlignment = FontAligns::Center;
    spectator.PlayerName_Hide = true;
    spectator.MapName_Hide = true;
    EXPECT_EQ(ValuesOf(SpectatorPlaceholders(spectator)),
              (std::vector<std::string>{"south-east", "r1002", "r0", "1000", "0", "south", "c-500", "r66", "1000"}));
    spectator.PlayerName_Hide = false;
    // Shown again, the offset of 80 places it at r66 + 80, that is r146.
    EXPECT_EQ(ValuesOf(SpectatorPlaceholders(spectator))[2], "r146");

    // An alignment past the table lays the label out as the default, left.
    spectator.MapName.HorzAlignment = 3;
    const std::vector<std::string> values = ValuesOf(SpectatorPlaceholders(spectator));
    EXPECT_EQ(values[5], "south-west");
    EXPECT_EQ(values[6], "2");
}

TEST_F(ChatScoreboardSpectatorTest, SixFilesAndTheFixedOnesAsShipped)
{
    ASSERT_TRUE(WriteChatScoreboardSpectatorRes(Packs(), Settings(), Output, Files));
    EXPECT_EQ(FileNamesIn(Output), FileOrder);
    // These three files take no settings, so each must equal its packed entry read with an empty
    // replacement list.
    for (auto [name, entry] :
         {std::pair{"bottomspectator.res", 65}, std::pair{"chatfilters.res", 61}, std::pair{"textwindow.res", 62}})
        EXPECT_EQ(ReadText(Output / name), ReadPackedEntryWithReplacements(Packs(), entry, "HudResource.kelmsdata", {}))
            << name;
    // Checks that a chat placeholder was filled in the written file, with the spacing the template
    // keeps.
    EXPECT_TRUE(Holds(ReadText(Output / "basechat.res"), "\"xpos\"                \"2\""));
}

TEST_F(ChatScoreboardSpectatorTest, ScoreboardOfEveryStyleParsesWithAReaderNotOurs)
{
    std::vector<fs::path> files;
    for (TScoreboardStyle style = 0; style < ScoreboardStyleCount; ++style) {
        Settings().Scoreboard.OverrideStyleFromHud = true;
        Settings().Scoreboard.CustomStyle = style;
        // Each style is written into its own folder so the runs don't overwrite one another's
        // scoreboard.res, and files[style] stays the path of that style.
        const fs::path folder = Output / std::to_string(style);
        fs::create_directories(folder);
        ASSERT_TRUE(WriteChatScoreboardSpectatorRes(Packs(), Settings(), folder, Files));
        files.push_back(folder / "scoreboard.res");
    }
    const auto parsed = ProbeKeyValues(files, Output);
    for (TScoreboardStyle style = 0; style < ScoreboardStyleCount; ++style) {
        const TParsedFile& file = parsed.at(files[style].string());
        EXPECT_EQ(file.Error, "") << "style " << style;
        const bool textured = style != ScoreboardStyles::Classic;
        // Every textured style must declare exactly one HeaderPicture control, and Classic none.
        EXPECT_EQ(file.ValuesAt("Resource/UI/ScoreBoard.res/HeaderPicture/ControlName").size(), textured ? 1u : 0u)
            << "style " << style;
    }
    EXPECT_EQ(parsed.at(files[ScoreboardStyles::DavizovIriro].string())
                  .ValuesAt("Resource/UI/ScoreBoard.res/HeaderGlass/ControlName"),
              std::vector<std::string>{"ImagePanel"});
}

TEST_F(ChatScoreboardSpectatorTest, TheFirstFileThatCannotBeWrittenEndsTheRun)
{
    // A folder in a file's place makes that write fail.
    fs::create_directory(Output / "textwindow.res");
    EXPECT_FALSE(WriteChatScoreboardSpectatorRes(Packs(), Settings(), Output, Files));
    // textwindow.res is the last name in FileOrder, so all five files before it must already be on
    // disk when its write fails.
    for (std::size_t i = 0; i + 1 < FileOrder.size(); ++i)
        EXPECT_TRUE(fs::is_regular_file(Output / FileOrder[i])) << FileOrder[i];

    const fs::path second = Output / "second";
    // This time the first file is blocked, and the folder must then hold only that blocking
    // directory: nothing after the failure is written.
    fs::create_directories(second / "basechat.res");
    EXPECT_FALSE(WriteChatScoreboardSpectatorRes(Packs(), Settings(), second, Files));
    EXPECT_EQ(std::distance(fs::directory_iterator(second), fs::directory_iterator()), 1);
}
