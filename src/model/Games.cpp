/*
 * Maps game, aspect-ratio and resolution codes to display names and answers which group a game
 * belongs to. The group tests use a range check over consecutive codes or a bitmask, so they
 * depend on the order of the Games constants.
 */
#include "model/Games.h"
#include "model/TableLookup.h"

#include <array>

namespace NS_KVX {

namespace {

constexpr std::array<const char16_t*, GameCount> GameNames = {
    u"Half-Life 2: Deathmatch",    u"Classic Half-Life 2 games", u"Half-Life 2 RTX",
    u"Half-Life 2: Update (2015)", u"Half-Life 2: MMOD games",   u"Portal",
    u"Portal RTX"};

struct TAspectRatioRow {
    const char16_t* Name;
    float Width;
    float Height;
};

constexpr std::array<TAspectRatioRow, AspectRatioCount> AspectRatios = {{
    {u"4:3", 4.0f, 3.0f},
    {u"16:9", 16.0f, 9.0f},
    {u"16:10", 16.0f, 10.0f},
    {u"21:9", 21.0f, 9.0f},
}};

constexpr std::array<const char16_t*, ResolutionCount> ResolutionNames = {
    u"720 x 480 (not standard)",   u"1176 x 664 (not standard)", u"1280 x 768 (not standard)",
    u"1360 x 768 (not standard)",  u"1600 x 1024 (not standard)", u"1920 x 2160 (not standard)",
    u"720 x 576 (5:4)",            u"1280 x 1024 (5:4)",         u"640 x 480 (4:3)",
    u"800 x 600 (4:3)",            u"1024 x 768 (4:3)",          u"1152 x 864 (4:3)",
    u"1280 x 960 (4:3)",           u"1400 x 1050 (4:3)",         u"1440 x 1080 (4:3)",
    u"1600 x 1200 (4:3)",          u"1920 x 1440 (4:3)",         u"2840 x 1536 (4:3)",
    u"1280 x 800 (16:10)",         u"1440 x 900 (16:10)",        u"1680 x 1050 (16:10)",
    u"1920 x 1200 (16:10)",        u"2560 x 1600 (16:10)",       u"1280 x 720 (16:9)",
    u"1366 x 768 (16:9)",          u"1600 x 900 (16:9)",         u"1920 x 1080 (16:9)",
    u"2560 x 1440 (16:9)",         u"3840 x 2160 (16:9)",        u"2560 x 1080 (21:9)",
    u"3840 x 1620 (21:9)"};

// Unsigned subtraction wraps values below the range to large numbers.
constexpr bool InRange(std::uint16_t value, std::uint16_t first, std::uint16_t count)
{
    // The cast is needed: without it both operands promote to int, and 0 - 1 gives -1, which would
    // pass as below count.
    return std::uint16_t(value - first) < count;
}

} // namespace

const char16_t* GameName(TGame game) { return NameOrError(GameNames, game); }

// Codes 1 to 4, Hl2Classic through Hl2Mmod; Hl2Deathmatch gives uint16_t(0 - 1) = 65535, which is
// not below 4.
bool IsHl2SinglePlayerGame(TGame game) { return InRange(game, Games::Hl2Classic, 4); }

bool IsPortalGame(TGame game) { return InRange(game, Games::Portal, 2); }

// Bit n of 0x23 stands for game n; the mask sets bits 0, 1 and 5, so Hl2Deathmatch, Hl2Classic and
// Portal. The count check keeps shifts of 32 or more, which are undefined, out.
bool GameHasUiScaling(TGame game) { return game < GameCount && ((0x23u >> game) & 1u) != 0; }

const char16_t* AspectRatioName(TAspectRatio ratio)
{
    return ratio < AspectRatioCount ? AspectRatios[ratio].Name : u"Error!";
}

std::pair<float, float> AspectRatioSize(TAspectRatio ratio)
{
    // An unknown ratio gives a square size rather than an error, so a caller dividing width by
    // height gets 1.
    if (ratio >= AspectRatioCount)
        return {1.0f, 1.0f};
    return {AspectRatios[ratio].Width, AspectRatios[ratio].Height};
}

const char16_t* ResolutionName(TResolution resolution)
{
    return NameOrError(ResolutionNames, resolution);
}

} // namespace NS_KVX
