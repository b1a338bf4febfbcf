/*
 * Checks chat box placement: the five named presets with their names and rectangles, and how
 * ChatPositionRect chooses between a preset and the user's own rectangle. It also checks what
 * reset restores and that the console filter switches start on and reset to on.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/Chat.h"

using namespace NS_KVX;

// Each rectangle is x, y, width and height. The Bottom Center x of -175 is half of its 350 width,
// so the box is centred on the Center anchor.
TEST(Chat, PresetTable)
{
    const struct {
        TChatPositionPreset Preset;
        std::u16string Name;
        TChatPositionRect Rect;
    } cases[] = {
        {ChatPositions::Default, u"Default", {{2, PosAnchors::Default}, {235, PosAnchors::Default}, 280, 160}},
        {ChatPositions::TopLeft, u"Top Left", {{2, PosAnchors::Default}, {28, PosAnchors::Default}, 350, 160}},
        {ChatPositions::BottomLeft, u"Bottom Left", {{2, PosAnchors::Default}, {208, PosAnchors::Reverse}, 350, 160}},
        {ChatPositions::BottomCenter,
         u"Bottom Center",
         {{-175, PosAnchors::Center}, {208, PosAnchors::Reverse}, 350, 160}},
        {ChatPositions::BottomRight,
         u"Bottom Right",
         {{352, PosAnchors::Reverse}, {208, PosAnchors::Reverse}, 350, 160}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChatPositionPresetName(c.Preset), c.Name);
        TChatSettings chat;
        chat.PositionPreset = c.Preset;
        EXPECT_EQ(ChatPositionRect(chat), c.Rect) << c.Preset;
    }
    // Preset 5 is past the named presets and gets the "Error!" name.
    EXPECT_EQ(std::u16string(ChatPositionPresetName(5)), u"Error!");
}

TEST(Chat, FreshAndResetSettingsUseTheDefaultBox)
{
    TChatSettings chat;
    const TChatPositionRect expected{{2, PosAnchors::Default}, {235, PosAnchors::Default}, 280, 160};
    EXPECT_EQ(ChatPositionRect(chat), expected);
    // CustomPosition starts as the Default preset's rectangle, so switching it on before any edits
    // does not move the box.
    EXPECT_EQ(chat.CustomPosition, expected);

    chat.PositionPreset = 4;
    chat.UseCustomPosition = true;
    chat.CustomPosition = TChatPositionRect{{10, PosAnchors::Center}, {20, PosAnchors::Reverse}, 30, 40};
    chat.ResetToDefaults();
    EXPECT_EQ(chat.PositionPreset, 0);
    EXPECT_FALSE(chat.UseCustomPosition);
    EXPECT_EQ(chat.CustomPosition, expected);
    EXPECT_EQ(ChatPositionRect(chat), expected);
}

TEST(Chat, CustomRectangleWinsOnlyWhileSwitchedOn)
{
    TChatSettings chat;
    const TChatPositionRect own{{-50, PosAnchors::Center}, {100, PosAnchors::Reverse}, 200, 90};
    chat.CustomPosition = own;
    chat.PositionPreset = ChatPositions::BottomCenter;
    EXPECT_EQ(ChatPositionRect(chat), ChatPositionPresets[3]);

    chat.UseCustomPosition = true;
    EXPECT_EQ(ChatPositionRect(chat), own);
    // While the switch is on, the function returns a reference to the stored CustomPosition
    // itself, not to a copy.
    EXPECT_EQ(&ChatPositionRect(chat), &chat.CustomPosition);

    chat.UseCustomPosition = false;
    // Turning the switch off again keeps the user's rectangle for later use.
    EXPECT_EQ(chat.CustomPosition, own);
}

TEST(Chat, StoredPresetPastTheTableStaysInside)
{
    TChatSettings chat;
    for (TChatPositionPreset preset : {TChatPositionPreset(5), TChatPositionPreset(0xFFFF)}) {
        chat.PositionPreset = preset;
        // A stored preset number past the table, up to 0xFFFF, returns the last preset, Bottom
        // Right at index 4.
        EXPECT_EQ(&ChatPositionRect(chat), &ChatPositionPresets[4]);
    }
}

TEST(ConsoleFilters, AllOnAfterConstructionAndReset)
{
    TConsoleFilterSettings filters;
    EXPECT_TRUE(filters.EnableConsoleFilter);
    EXPECT_TRUE(filters.FilterPlayingSequenceErrors);
    EXPECT_TRUE(filters.FilterAsyncInputOutputErrors);
    filters = TConsoleFilterSettings{false, false, false};
    filters.ResetToDefaults();
    EXPECT_TRUE(filters.EnableConsoleFilter && filters.FilterPlayingSequenceErrors &&
                filters.FilterAsyncInputOutputErrors);
}
