/*
 * Checks the crosshair model. It covers how a symbol number maps to a game character, a font and
 * an on-screen character, plus the per-symbol hints and when outlines are drawn. It also covers
 * the default block and its reset, the multi-crosshair, hit-marker and single presets and what
 * each one leaves alone, the common weapon colour, and names given by an element's place in the
 * block. Expected elements are written as compact glyph rows and expanded with one colour per
 * group.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "model/Crosshair.h"

using namespace NS_KVX;

namespace {

// Symbol, height and switches (outline, outline antialias, antialias, transparency, scanlines).
struct TGlyph {
    TCrosshairSymbol Symbol;
    std::uint16_t Tall;
    bool Outline, OutlineAntialias, Antialias, Transparency, Scanlines;
};

// Builds the element that a glyph row stands for. The tests compare whole elements, so every field
// set here must match, and the fields it does not set keep their default values.
TCrosshairElement Element(const TGlyph& g, TRgbColor color)
{
    TCrosshairElement e;
    e.Symbol = g.Symbol;
    e.Color = color;
    e.Tall = g.Tall;
    e.Outline = g.Outline;
    e.OutlineAntialias = g.OutlineAntialias;
    e.Antialias = g.Antialias;
    e.Transparency = g.Transparency;
    e.Scanlines = g.Scanlines;
    return e;
}

// Compares the arrays position by position, so a failure names the index of the entry instead of
// dumping both arrays.
template <std::size_t N>
void ExpectElements(const std::array<TCrosshairElement, N>& actual, const TGlyph (&expected)[N], TRgbColor color)
{
    for (std::size_t i = 0; i < N; ++i)
        EXPECT_EQ(actual[i], Element(expected[i], color)) << "entry " << i;
}

// Group colours: KVX red for the KVX weapons, MMOD yellow for the MMOD weapons, and pure red for
// every hit marker.
const TRgbColor KvxRed{180, 0, 0};
const TRgbColor MmodYellow{255, 208, 64};
const TRgbColor HitRed{255, 0, 0};

// KVX weapon crosshairs in block order, from Physcannon to MMOD_GluonGun as named in the last
// test. Each row with the outline switch on has antialias off, and each other row has the reverse.
const TGlyph KvxWeapons[16] = {
    {101, 72, 0, 0, 1, 0, 0}, {3, 40, 1, 0, 0, 0, 0},   {3, 40, 1, 0, 0, 0, 0},  {29, 40, 1, 0, 0, 0, 0},
    {31, 40, 1, 0, 0, 0, 0},  {112, 40, 0, 0, 1, 0, 0}, {14, 40, 1, 0, 0, 0, 0}, {87, 72, 0, 0, 1, 0, 0},
    {129, 60, 0, 0, 1, 0, 0}, {27, 40, 1, 0, 0, 0, 0},  {59, 40, 0, 0, 1, 0, 0}, {46, 60, 0, 0, 1, 0, 0},
    {15, 40, 1, 0, 0, 0, 0},  {56, 40, 0, 0, 1, 0, 0},  {67, 50, 0, 0, 1, 0, 0}, {115, 50, 0, 0, 1, 0, 0},
};

// MMOD weapon crosshairs: each entry has antialias, transparency and scanlines on and the outline
// off.
const TGlyph MmodWeapons[16] = {
    {101, 40, 0, 0, 1, 1, 1}, {49, 40, 0, 0, 1, 1, 1},  {49, 40, 0, 0, 1, 1, 1},  {30, 40, 0, 0, 1, 1, 1},
    {30, 40, 0, 0, 1, 1, 1},  {104, 40, 0, 0, 1, 1, 1}, {54, 40, 0, 0, 1, 1, 1},  {86, 60, 0, 0, 1, 1, 1},
    {118, 46, 0, 0, 1, 1, 1}, {49, 40, 0, 0, 1, 1, 1},  {110, 40, 0, 0, 1, 1, 1}, {50, 40, 0, 0, 1, 1, 1},
    {51, 40, 0, 0, 1, 1, 1},  {55, 40, 0, 0, 1, 1, 1},  {128, 50, 0, 0, 1, 1, 1}, {115, 50, 0, 0, 1, 1, 1},
};

// Hit markers in the order Common, AR2, Magnum, Shotgun.
const TGlyph KvxHitMarkers[4] = {
    {66, 40, 0, 0, 1, 1, 0}, {107, 56, 0, 0, 1, 1, 0}, {68, 62, 0, 0, 1, 1, 0}, {65, 46, 0, 0, 1, 1, 0}};
const TGlyph MmodHitMarkers[4] = {
    {58, 54, 0, 0, 1, 1, 1}, {110, 50, 0, 0, 1, 1, 1}, {55, 50, 0, 0, 1, 1, 1}, {86, 64, 0, 0, 1, 1, 1}};

// The element that the single presets put into layers they switch off: symbol 29, height 40, every
// switch off, in KVX red.
const TCrosshairElement UnusedLayer = Element({29, 40, 0, 0, 0, 0, 0}, KvxRed);

// A block in which every group differs from every preset.
TCrosshairSettings AlteredBlock()
{
    TCrosshairSettings c;
    c.AmmoIconsDisabledOrHiRes = true;
    c.DifferentCrosshairs = true;
    c.MMOD_HitMarkersEnabled = false;
    c.SingleEnabled = {false, false, true, true};
    // An element with every switch on and colour 1, 2, 3 matches no preset glyph. After a preset
    // runs, any group still equal to it was not touched.
    const TCrosshairElement odd = Element({7, 55, 1, 1, 1, 1, 1}, {1, 2, 3});
    c.Single.fill(odd);
    c.MultiCrosshairs.fill(odd);
    c.MultiCrosshairsColor = {1, 2, 3};
    c.HitMarkers.fill(odd);
    return c;
}

} // namespace

// Symbols 0 to 90 use the first font, with the same character in game and display: A to Z, a to z,
// digits, then punctuation. From 91 the second font reuses letters starting at A, so 116 is Z and
// 129 is m, each with its own non-ASCII display character. Numbers from 130 up give a space in the
// second font.
TEST(Crosshair, SymbolCharactersAndFonts)
{
    const struct {
        TCrosshairSymbol Symbol;
        char16_t Game;
        std::string_view Font;
        char16_t Display;
    } cases[] = {
        {0, u'A', "KVX_HUD_Crosshairs_Part1", u'A'},        {25, u'Z', "KVX_HUD_Crosshairs_Part1", u'Z'},
        {26, u'a', "KVX_HUD_Crosshairs_Part1", u'a'},       {51, u'z', "KVX_HUD_Crosshairs_Part1", u'z'},
        {52, u'0', "KVX_HUD_Crosshairs_Part1", u'0'},       {61, u'9', "KVX_HUD_Crosshairs_Part1", u'9'},
        {62, u'(', "KVX_HUD_Crosshairs_Part1", u'('},       {69, u'\\', "KVX_HUD_Crosshairs_Part1", u'\\'},
        {90, u'%', "KVX_HUD_Crosshairs_Part1", u'%'},       {91, u'A', "KVX_HUD_Crosshairs_Part2", u'\u00B1'},
        {116, u'Z', "KVX_HUD_Crosshairs_Part2", u'\u00E3'}, {117, u'a', "KVX_HUD_Crosshairs_Part2", u'\u00E1'},
        {129, u'm', "KVX_HUD_Crosshairs_Part2", u'\u00FB'}, {130, u' ', "KVX_HUD_Crosshairs_Part2", u' '},
        {0xFFFF, u' ', "KVX_HUD_Crosshairs_Part2", u' '},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "symbol " << c.Symbol);
        EXPECT_EQ(CrosshairSymbolChar(c.Symbol), c.Game);
        EXPECT_EQ(CrosshairSymbolFontName(c.Symbol), c.Font);
        EXPECT_EQ(CrosshairSymbolDisplayChar(c.Symbol), c.Display);
    }
}

// The punctuation symbols from 62 and the second-font symbols from 91 are each checked, in order,
// against the character at their position in the list.
TEST(Crosshair, PunctuationAndProgramFontCharacters)
{
    const char16_t punctuation[] = {0x28, 0x29, 0x5B, 0x5D, 0x7B, 0x7D, 0x7C, 0x5C, 0x5F, 0x2E,
                                    0x2C, 0x3A, 0x3B, 0x21, 0x3F, 0x60, 0x7E, 0x5E, 0x2B, 0x2D,
                                    0x2A, 0x2F, 0x3D, 0x3C, 0x3E, 0x40, 0x23, 0x24, 0x25};
    for (std::size_t i = 0; i < std::size(punctuation); ++i)
        EXPECT_EQ(CrosshairSymbolChar(TCrosshairSymbol(62 + i)), punctuation[i]) << 62 + i;

    const char16_t secondFont[] = {0xB1, 0xAB, 0xBB, 0xAC, 0xAF, 0xB0, 0xC6, 0xC5, 0xC3, 0xA2, 0xA3, 0xA5, 0xA9,
                                   0xAE, 0xB6, 0xE6, 0xA1, 0xBF, 0xCD, 0xCF, 0xC9, 0xCB, 0xDA, 0xDC, 0xE5, 0xE3,
                                   0xE1, 0xE4, 0xE9, 0xEB, 0xED, 0xEF, 0xF3, 0xF6, 0xF5, 0xFA, 0xFC, 0xF9, 0xFB};
    for (std::size_t i = 0; i < std::size(secondFont); ++i)
        EXPECT_EQ(CrosshairSymbolDisplayChar(TCrosshairSymbol(91 + i)), secondFont[i]) << 91 + i;
}

TEST(Crosshair, EverySymbolHasItsOwnGlyph)
{
    std::set<char16_t> display;
    std::set<std::pair<std::string_view, char16_t>> game;
    // Each set reaches CrosshairSymbolCount entries only if no two symbols share a display
    // character and no two share a font and game character pair.
    for (TCrosshairSymbol s = 0; s < CrosshairSymbolCount; ++s) {
        EXPECT_NE(CrosshairSymbolDisplayChar(s), u' ') << s;
        display.insert(CrosshairSymbolDisplayChar(s));
        game.insert({CrosshairSymbolFontName(s), CrosshairSymbolChar(s)});
    }
    EXPECT_EQ(display.size(), CrosshairSymbolCount);
    EXPECT_EQ(game.size(), CrosshairSymbolCount);
}

TEST(Crosshair, SymbolHints)
{
    const struct {
        TCrosshairSymbol Symbol;
        TCrosshairSymbolFlags Flags;
    } cases[] = {
        {0, {false, true, false}},   {4, {true, true, false}},     {5, {false, true, false}},
        {22, {true, true, false}},   {31, {false, true, false}},   {32, {false, false, false}},
        {33, {false, false, false}}, {34, {false, true, false}},   {45, {false, true, false}},
        {46, {false, false, false}}, {47, {false, false, false}},  {48, {false, false, true}},
        {129, {false, false, true}}, {130, {false, false, false}}, {0xFFFF, {false, false, false}},
    };
    // The hints are three booleans compared as a whole. OnePixelThick is the only one named here,
    // and it holds only for the nine even symbols from 4 to 22 other than 10.
    for (const auto& c : cases)
        EXPECT_EQ(CrosshairSymbolFlags(c.Symbol), c.Flags) << c.Symbol;

    std::set<TCrosshairSymbol> thin;
    for (TCrosshairSymbol s = 0; s < CrosshairSymbolCount; ++s) {
        if (CrosshairSymbolFlags(s).OnePixelThick)
            thin.insert(s);
    }
    EXPECT_EQ(thin, (std::set<TCrosshairSymbol>{4, 6, 8, 12, 14, 16, 18, 20, 22}));
}

// An outline is drawn only with Outline on and Transparency off. It is antialiased only when it is
// drawn and OutlineAntialias is on.
TEST(Crosshair, OutlineTests)
{
    const struct {
        bool Outline, OutlineAntialias, Transparency;
        bool Drawn, Antialiased;
    } cases[] = {
        {false, false, false, false, false}, {true, false, false, true, false}, {true, true, false, true, true},
        {true, true, true, false, false},    {true, false, true, false, false}, {false, true, false, false, false},
    };
    for (const auto& c : cases) {
        TCrosshairElement e;
        e.Outline = c.Outline;
        e.OutlineAntialias = c.OutlineAntialias;
        e.Transparency = c.Transparency;
        EXPECT_EQ(TCrosshairElement_IsOutlineDrawn(e), c.Drawn);
        EXPECT_EQ(TCrosshairElement_IsOutlineAntialiased(e), c.Antialiased);
    }
}

// Ammo icons mode needs the single crosshair and the icons switch together, so either
// DifferentCrosshairs or AmmoIconsDisabledOrHiRes turns it off.
TEST(Crosshair, AmmoIconsOnlyWithTheSingleCrosshairAndIconsOn)
{
    TCrosshairSettings c;
    EXPECT_TRUE(TCrosshairSettings_AmmoIconsMode(c));
    c.DifferentCrosshairs = true;
    EXPECT_FALSE(TCrosshairSettings_AmmoIconsMode(c));
    c.DifferentCrosshairs = false;
    c.AmmoIconsDisabledOrHiRes = true;
    EXPECT_FALSE(TCrosshairSettings_AmmoIconsMode(c));
}

// A fresh block enables only the first single layer, colours the weapons in KVX red and the hit
// markers in pure red, and holds no font family yet.
TEST(Crosshair, Defaults)
{
    const TCrosshairSettings c;
    EXPECT_EQ(c.CrosshairFontFamily, nullptr);
    EXPECT_FALSE(c.AmmoIconsDisabledOrHiRes);
    EXPECT_FALSE(c.DifferentCrosshairs);
    EXPECT_TRUE(c.MMOD_HitMarkersEnabled);
    EXPECT_EQ(c.SingleEnabled, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(c.Single[0], Element({29, 40, 1, 0, 0, 0, 0}, {180, 0, 0}));
    EXPECT_EQ(c.Single[1], Element({39, 72, 0, 0, 1, 1, 1}, {0, 87, 183}));
    EXPECT_EQ(c.Single[2], Element({86, 72, 1, 1, 1, 0, 0}, {255, 215, 0}));
    EXPECT_EQ(c.Single[3], Element({101, 72, 0, 0, 1, 1, 1}, {180, 0, 80}));
    EXPECT_EQ(c.MultiCrosshairsColor, KvxRed);
    ExpectElements(c.MultiCrosshairs, KvxWeapons, KvxRed);
    ExpectElements(c.HitMarkers, KvxHitMarkers, HitRed);
}

TEST(Crosshair, ResetRestoresDefaultsAndKeepsTheFontFamily)
{
    // The handle is set on top of the altered block, so reset has to keep a non-null handle, not
    // just leave a null one.
    TCrosshairSettings c = AlteredBlock();
    const TFontFamilyHandle family = std::make_shared<TFontFamily>(TFontFamily{u"KVX_HUD_R_Crosshairs"});
    c.CrosshairFontFamily = family;

    c.ResetToDefaults();

    EXPECT_EQ(c.CrosshairFontFamily, family);
    TCrosshairSettings fresh;
    fresh.CrosshairFontFamily = family;
    EXPECT_EQ(c.SingleEnabled, fresh.SingleEnabled);
    EXPECT_EQ(c.Single, fresh.Single);
    EXPECT_EQ(c.MultiCrosshairs, fresh.MultiCrosshairs);
    EXPECT_EQ(c.HitMarkers, fresh.HitMarkers);
    EXPECT_EQ(c.MultiCrosshairsColor, fresh.MultiCrosshairsColor);
    EXPECT_FALSE(c.AmmoIconsDisabledOrHiRes);
    EXPECT_FALSE(c.DifferentCrosshairs);
    EXPECT_TRUE(c.MMOD_HitMarkersEnabled);
}

TEST(Crosshair, MultiPresetsSetOnlyTheWeapons)
{
    const struct {
        const char* Name;
        std::function<void(TCrosshairSettings&)> Load;
        const TGlyph (&Glyphs)[16];
        TRgbColor Color;
    } presets[] = {
        {"KVX", LoadKvxMultiCrosshairsPreset, KvxWeapons, KvxRed},
        {"MMOD", LoadMmodMultiCrosshairsPreset, MmodWeapons, MmodYellow},
    };
    // Each preset starts from AlteredBlock, so a group it should not touch must stay equal to that
    // block's odd elements.
    for (const auto& p : presets) {
        SCOPED_TRACE(p.Name);
        const TCrosshairSettings before = AlteredBlock();
        TCrosshairSettings c = before;
        p.Load(c);
        ExpectElements(c.MultiCrosshairs, p.Glyphs, p.Color);
        EXPECT_EQ(c.MultiCrosshairsColor, p.Color);
        // AlteredBlock already has DifferentCrosshairs on, so this check only proves that the
        // preset leaves it on.
        EXPECT_TRUE(c.DifferentCrosshairs);
        EXPECT_EQ(c.SingleEnabled, before.SingleEnabled);
        EXPECT_EQ(c.Single, before.Single);
        EXPECT_EQ(c.HitMarkers, before.HitMarkers);
    }
}

TEST(Crosshair, HitMarkerPresetsSetOnlyTheHitMarkers)
{
    const struct {
        const char* Name;
        std::function<void(TCrosshairSettings&)> Load;
        const TGlyph (&Glyphs)[4];
    } presets[] = {
        {"KVX", LoadKvxHitMarkersPreset, KvxHitMarkers},
        {"MMOD", LoadMmodHitMarkersPreset, MmodHitMarkers},
    };
    for (const auto& p : presets) {
        SCOPED_TRACE(p.Name);
        const TCrosshairSettings before = AlteredBlock();
        TCrosshairSettings c = before;
        p.Load(c);
        ExpectElements(c.HitMarkers, p.Glyphs, HitRed);
        // MMOD_HitMarkersEnabled is already false in AlteredBlock, so this check only proves that
        // the preset does not switch it on.
        EXPECT_FALSE(c.MMOD_HitMarkersEnabled);
        EXPECT_EQ(c.Single, before.Single);
        EXPECT_EQ(c.MultiCrosshairs, before.MultiCrosshairs);
        EXPECT_EQ(c.MultiCrosshairsColor, before.MultiCrosshairsColor);
    }
}

TEST(Crosshair, SinglePresetsSetOnlyTheSingleCrosshair)
{
    const struct {
        const char* Name;
        std::function<void(TCrosshairSettings&)> Load;
        std::array<bool, 4> Enabled;
        std::array<TCrosshairElement, 4> Layers;
    } presets[] = {
        {"Classic",
         LoadClassicSingleCrosshairPreset,
         {true, true, false, false},
         {Element({92, 72, 0, 0, 1, 1, 1}, {255, 200, 0}), Element({4, 40, 1, 1, 0, 0, 0}, {255, 255, 255}),
          UnusedLayer, UnusedLayer}},
        {"Legendary",
         LoadLegendarySingleCrosshairPreset,
         {true, false, false, false},
         {Element({14, 40, 1, 0, 0, 0, 0}, {255, 255, 255}), UnusedLayer, UnusedLayer, UnusedLayer}},
        {"Shotgun Massacre",
         LoadShotgunMassacreSingleCrosshairPreset,
         {true, true, false, false},
         {Element({39, 64, 1, 0, 0, 0, 0}, KvxRed), Element({0, 40, 1, 0, 0, 0, 0}, KvxRed), UnusedLayer, UnusedLayer}},
    };
    // Layers that a preset switches off are filled with UnusedLayer, not left as they were in the
    // altered block.
    for (const auto& p : presets) {
        SCOPED_TRACE(p.Name);
        const TCrosshairSettings before = AlteredBlock();
        TCrosshairSettings c = before;
        p.Load(c);
        EXPECT_EQ(c.SingleEnabled, p.Enabled);
        EXPECT_EQ(c.Single, p.Layers);
        // AlteredBlock already holds both of these switch values, so these checks only show that
        // the single presets do not change them.
        EXPECT_TRUE(c.DifferentCrosshairs);
        EXPECT_FALSE(c.MMOD_HitMarkersEnabled);
        EXPECT_EQ(c.MultiCrosshairs, before.MultiCrosshairs);
        EXPECT_EQ(c.HitMarkers, before.HitMarkers);
    }
}

TEST(Crosshair, CommonWeaponColourReachesOnlyTheWeapons)
{
    TCrosshairSettings c = AlteredBlock();
    const TCrosshairSettings before = c;
    // The common colour is written into MultiCrosshairsColor and into every weapon element. The
    // single layers and hit markers keep their own colours.
    SetMultiCrosshairsColor(c, {10, 20, 30});
    EXPECT_EQ(c.MultiCrosshairsColor, (TRgbColor{10, 20, 30}));
    for (const TCrosshairElement& weapon : c.MultiCrosshairs)
        EXPECT_EQ(weapon.Color, (TRgbColor{10, 20, 30}));
    EXPECT_EQ(c.Single, before.Single);
    EXPECT_EQ(c.HitMarkers, before.HitMarkers);
}

// Names come from where an element sits in the given block, not from its contents. A single layer,
// a weapon element passed as a hit marker, or a hit marker passed as a weapon gets an empty name.
TEST(Crosshair, NamesFollowTheElementsPlaceInTheBlock)
{
    const TCrosshairSettings c;
    const char* weapons[] = {"Physcannon", "Crowbar",  "Stunstick",     "Pistol",       "SMG", "AR2",
                             "Magnum",     "Shotgun",  "Crossbow",      "Grenade",      "RPG", "Bugbait",
                             "Slam",       "MMOD_EMG", "MMOD_GaussGun", "MMOD_GluonGun"};
    for (std::size_t i = 0; i < CrosshairWeaponCount; ++i) {
        EXPECT_EQ(CrosshairWeaponName(c, c.MultiCrosshairs[i]), weapons[i]);
        EXPECT_EQ(HitMarkerName(c, c.MultiCrosshairs[i]), "");
    }
    const char* markers[] = {"Common", "AR2", "Magnum", "Shotgun"};
    for (std::size_t i = 0; i < HitMarkerCount; ++i) {
        EXPECT_EQ(HitMarkerName(c, c.HitMarkers[i]), markers[i]);
        EXPECT_EQ(CrosshairWeaponName(c, c.HitMarkers[i]), "");
    }
    // copy equals MultiCrosshairs[3] but sits outside the block, so it has no name. The same holds
    // for an equal element of another block.
    const TCrosshairElement copy = c.MultiCrosshairs[3];
    EXPECT_EQ(CrosshairWeaponName(c, copy), "");
    EXPECT_EQ(CrosshairWeaponName(c, c.Single[0]), "");
    const TCrosshairSettings other;
    EXPECT_EQ(CrosshairWeaponName(c, other.MultiCrosshairs[3]), "");
    EXPECT_EQ(HitMarkerName(c, other.HitMarkers[0]), "");
}
