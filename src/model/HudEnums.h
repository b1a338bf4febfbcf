#pragma once
// The HUD's enumerations with their display names, the glyphs that icon
// choices stand for in the HUD icon fonts, and the numbers and ammo-icon
// font names. Every lookup takes the value unsigned and answers a fixed
// fallback past its table, so a stale stored value never reads outside it.

#include <cstdint>

namespace NS_KVX {

using TKvxNumbersFont = std::uint16_t;
inline constexpr std::uint16_t KvxNumbersFontCount = 24;

using THudHealthIcon = std::uint16_t;
inline constexpr std::uint16_t HudHealthIconCount = 25;
using THudArmorIcon = std::uint16_t;
inline constexpr std::uint16_t HudArmorIconCount = 27;
using THudFaceIcon = std::uint16_t;
inline constexpr std::uint16_t HudFaceIconCount = 13;

// One set of values, and one name table, for both bars.
using TSuitPowerBarStyle = std::uint16_t;
using TFlashlightPowerBarStyle = std::uint16_t;
namespace BarStyles {
inline constexpr std::uint16_t BigBlocks = 0;
inline constexpr std::uint16_t MediumBlocks = 1;
inline constexpr std::uint16_t SmallBlocks = 2;
inline constexpr std::uint16_t OneRow = 3;
} // namespace BarStyles
inline constexpr std::uint16_t BarStyleCount = 4;

using TTooltipsStyle = std::uint16_t;
namespace TooltipsStyles {
inline constexpr TTooltipsStyle FullyVisible = 0;
inline constexpr TTooltipsStyle WithoutBackground = 1;
inline constexpr TTooltipsStyle FullyInvisible = 2;
} // namespace TooltipsStyles
inline constexpr std::uint16_t TooltipsStyleCount = 3;

// Index of a layout's ammo-icon font (no type name of its own).
inline constexpr std::uint16_t AmmoIconsFontCount = 5;

using THudLayoutType = std::uint16_t;
namespace HudLayoutTypes {
inline constexpr THudLayoutType Default = 0;
inline constexpr THudLayoutType CompactLeft = 10;
inline constexpr THudLayoutType CompactCentered = 11;
inline constexpr THudLayoutType VavudoDuzor = 13;     // first of the three Vavudo Duzor layouts
inline constexpr THudLayoutType FaceView = 16;        // first of the six Face View layouts
} // namespace HudLayoutTypes
inline constexpr std::uint16_t HudLayoutTypeCount = 22;

using THudNumbersPositionCorrectionType = std::uint16_t;
inline constexpr std::uint16_t HudNumbersPositionCorrectionTypeCount = 8;

using THudStyle = std::uint16_t;
namespace HudStyles {
inline constexpr THudStyle HudBuilder = 0;
inline constexpr THudStyle RezedIdo = 1;
inline constexpr THudStyle Energy = 2;
inline constexpr THudStyle DavizovIriro = 3;
} // namespace HudStyles
inline constexpr std::uint16_t HudStyleCount = 4;

using THudBuilderPreset = std::uint16_t;
namespace HudBuilderPresets {
inline constexpr THudBuilderPreset Default = 0;
inline constexpr THudBuilderPreset DefaultOrange = 1;
inline constexpr THudBuilderPreset Freeman20 = 9;
inline constexpr THudBuilderPreset RezedIdo = 18;     // stands in for textured style 1
inline constexpr THudBuilderPreset Energy = 19;       // textured style 2
inline constexpr THudBuilderPreset DavizovIriro = 20; // textured style 3
} // namespace HudBuilderPresets
inline constexpr std::uint16_t HudBuilderPresetCount = 39;

// Preview states pick which of an element's four colour variants the
// HUD preview shows; they are never saved.
using THealthPreviewState = std::uint16_t;
using TArmorPreviewState = std::uint16_t;
using TSuitPowerPreviewState = std::uint16_t;
using TAmmoPreviewState = std::uint16_t;
using TAmmoSecPreviewState = std::uint16_t;
inline constexpr std::uint16_t PreviewStateCount = 4;

// --- names ("Error!" past the table) -------------------------------------------

const char16_t* KvxNumbersFontName(TKvxNumbersFont font);
// The installed game font's family name.
const char* KvxNumbersFontFace(TKvxNumbersFont font);
// The private preview font's name.
const char16_t* KvxNumbersFontResource(TKvxNumbersFont font);

const char16_t* SuitPowerBarStyleName(TSuitPowerBarStyle style);
const char16_t* FlashlightPowerBarStyleName(TFlashlightPowerBarStyle style);
const char16_t* TooltipsStyleName(TTooltipsStyle style);
const char16_t* HudLayoutTypeName(THudLayoutType type);
const char16_t* HudNumbersPositionCorrectionTypeName(THudNumbersPositionCorrectionType type);
const char16_t* HudStyleName(THudStyle style);
const char16_t* HudBuilderPresetName(THudBuilderPreset preset);

const char16_t* HealthPreviewStateName(THealthPreviewState state);
const char16_t* ArmorPreviewStateName(TArmorPreviewState state);
const char16_t* SuitPowerPreviewStateName(TSuitPowerPreviewState state);
const char16_t* AmmoPreviewStateName(TAmmoPreviewState state);
const char16_t* AmmoSecPreviewStateName(TAmmoSecPreviewState state);

// Builder style (0): the layout's font by index; textured styles 1-3: their
// own font whatever the index.
const char* AmmoIconsFontFace(THudStyle style, std::uint16_t index);
const char16_t* AmmoIconsFontResource(std::uint16_t index);

// --- glyphs (a space past the table) ---------------------------------------------

char16_t HudHealthIconChar(THudHealthIcon icon);
char16_t HudArmorIconChar(THudArmorIcon icon);

// A face icon is drawn as a back glyph, then either its single glyph or,
// where a double form exists and the build asks for it, two glyphs over
// each other.
struct TFaceGlyphPair {
    char16_t First;
    char16_t Second;
    friend bool operator==(const TFaceGlyphPair&, const TFaceGlyphPair&) = default;
};
char16_t HudFaceIconChar(THudFaceIcon icon);
bool HudFaceIconHasSecondGlyph(THudFaceIcon icon);
// The back glyph.
char16_t HudFaceIconCharIndexed(THudFaceIcon icon);
TFaceGlyphPair HudFaceIconGlyphPair(THudFaceIcon icon);

// --- layout groups --------------------------------------------------------------

// The only layouts with a face icon panel.
bool IsFaceViewLayout(THudLayoutType type);
bool IsNotFaceViewLayout(THudLayoutType type);
// The Vavudo Duzor layouts.
bool IsBorealAlyphLayout(THudLayoutType type);

} // namespace NS_KVX
