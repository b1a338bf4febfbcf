/*
 * Turns the HUD enumeration values into display names, font face and resource names, and icon
 * glyph characters, each looked up in a constant table indexed by the value. Most name lookups go
 * through NameOrError from TableLookup. The numbers-font and ammo-icon-font lookups check the
 * bound themselves and return "Error!". Glyph lookups give a space for an unknown value, and face
 * icons fall back to a row of spaces. The layout predicates at the end classify a layout by its
 * position among the layout values, so they depend on the order of the layout names table.
 */
#include "model/HudEnums.h"
#include "model/TableLookup.h"

#include <array>
#include <string_view>

namespace NS_KVX {

namespace {

// This is one row per TKvxNumbersFont value. Name is the text the name lookup returns, Face is the
// narrow face name, and Resource is the wide resource name.
struct TNumbersFontRow {
    const char16_t* Name;
    const char* Face;
    const char16_t* Resource;
};

// Row k serves font value k. A list shorter than KvxNumbersFontCount still compiles, but it leaves
// null rows that the accessors would return.
constexpr std::array<TNumbersFontRow, KvxNumbersFontCount> NumbersFonts = {{
    {u"HL2 Original", "KVX_Nmb_Hl2Original", u"KVX_Nmb_R_Hl2Original"},
    {u"HL2 Original Bold", "KVX_Nmb_Hl2OriginalBold", u"KVX_Nmb_R_Hl2OriginalBold"},
    {u"AndroidInsomnia (EZ)", "KVX_Nmb_AndroidInsomnia", u"KVX_Nmb_R_AndroidInsomnia"},
    {u"BloodyCre", "KVX_Nmb_BloodyCre", u"KVX_Nmb_R_BloodyCre"},
    {u"BudmoJigglish", "KVX_Nmb_BudmoJigglish", u"KVX_Nmb_R_BudmoJigglish"},
    {u"Circuit", "KVX_Nmb_Circuit", u"KVX_Nmb_R_Circuit"},
    {u"CyberwayRiders", "KVX_Nmb_CyberwayRiders", u"KVX_Nmb_R_CyberwayRiders"},
    {u"Digital", "KVX_Nmb_Digital", u"KVX_Nmb_R_Digital"},
    {u"Edo", "KVX_Nmb_Edo", u"KVX_Nmb_R_Edo"},
    {u"Eurocorp", "KVX_Nmb_Eurocorp", u"KVX_Nmb_R_Eurocorp"},
    {u"Frak (EZ2)", "KVX_Nmb_Frak", u"KVX_Nmb_R_Frak"},
    {u"Freshman", "KVX_Nmb_Freshman", u"KVX_Nmb_R_Freshman"},
    {u"JD", "KVX_Nmb_JD", u"KVX_Nmb_R_JD"},
    {u"KairosSansW1G (QC)", "KVX_Nmb_KairosSansW1G", u"KVX_Nmb_R_KairosSansW1G"},
    {u"LedDisplaySt", "KVX_Nmb_LedDisplaySt", u"KVX_Nmb_R_LedDisplaySt"},
    {u"LikeDoomEternal", "KVX_Nmb_LikeDoomEternal", u"KVX_Nmb_R_LikeDoomEternal"},
    {u"MotorBlock", "KVX_Nmb_MotorBlock", u"KVX_Nmb_R_MotorBlock"},
    {u"Punk", "KVX_Nmb_Punk", u"KVX_Nmb_R_Punk"},
    {u"Reflected", "KVX_Nmb_Reflected", u"KVX_Nmb_R_Reflected"},
    {u"Squartiqa4FLight", "KVX_Nmb_Squartiqa4FLight", u"KVX_Nmb_R_Squartiqa4FLight"},
    {u"Stoneyard", "KVX_Nmb_Stoneyard", u"KVX_Nmb_R_Stoneyard"},
    {u"TexasTroupe", "KVX_Nmb_TexasTroupe", u"KVX_Nmb_R_TexasTroupe"},
    {u"Topers", "KVX_Nmb_Topers", u"KVX_Nmb_R_Topers"},
    {u"Topersify", "KVX_Nmb_Topersify", u"KVX_Nmb_R_Topersify"},
}};

// Character k of a string is the glyph of icon value k.
constexpr std::u16string_view HealthIconGlyphs = u"02468ACEFIKLOQSUWYacefijm";
// This has the same layout as the health string: ArmorIconGlyphs[k] is the glyph of armor icon k,
// so armor icon 0 draws '1'.
constexpr std::u16string_view ArmorIconGlyphs = u"13579BDGHJMNPRTVXZbdghklmno";
// These checks make the build fail if an icon value is added without a glyph, or a glyph without a
// value.
static_assert(HealthIconGlyphs.size() == HudHealthIconCount);
static_assert(ArmorIconGlyphs.size() == HudArmorIconCount);

// Single is read by HudFaceIconChar and Back by HudFaceIconCharIndexed. HasDoubleForm is read by
// HudFaceIconHasSecondGlyph, and First and Second are returned together by HudFaceIconGlyphPair. A
// space marks a glyph the row lacks.
struct TFaceIconRow {
    char16_t Single;
    char16_t Back;
    bool HasDoubleForm;
    char16_t First;
    char16_t Second;
};

// Row k is face icon k. For example, icon 1 gives Single '1', Back '2' and the pair '1' and '3'.
// Icon 4 has a Back glyph '7' but no double form, so having a back glyph does not imply a pair.
constexpr std::array<TFaceIconRow, HudFaceIconCount> FaceIcons = {{
    {u'0', u' ', false, u' ', u' '},
    {u'1', u'2', true, u'1', u'3'},
    {u'4', u' ', false, u' ', u' '},
    {u'5', u' ', false, u' ', u' '},
    {u'6', u'7', false, u' ', u' '},
    {u'8', u'9', true, u'A', u'B'},
    {u'C', u'D', true, u'E', u'F'},
    {u'G', u'H', true, u'I', u'F'},
    {u'J', u'K', true, u'L', u'M'},
    {u'N', u'P', false, u' ', u' '},
    {u'O', u'P', false, u' ', u' '},
    {u'Q', u'R', true, u'S', u'T'},
    {u'U', u'V', false, u' ', u' '},
}};

// Suit power bars and flashlight bars share these four names, so both style types must keep this
// order.
constexpr std::array<const char16_t*, BarStyleCount> BarStyleNames = {u"Big Blocks", u"Medium Blocks",
                                                                      u"Small Blocks", u"One Row"};

// Index k names tooltips style k.
constexpr std::array<const char16_t*, TooltipsStyleCount> TooltipsStyleNames = {
    u"Fully visible", u"Without background", u"Fully invisible"};

// Holds the face and resource names of one ammo icons font that the HUD Builder style can choose.
struct TAmmoIconsFontRow {
    const char* Face;
    const char16_t* Resource;
};

// The index here is the ammo icons font number, not a HUD style; AmmoIconsFontFace and
// AmmoIconsFontResource both read this table.
constexpr std::array<TAmmoIconsFontRow, AmmoIconsFontCount> AmmoIconsFonts = {{
    {"KVX_HUD_AmmoIcons1", u"KVX_HUD_R_AmmoIcons1"},
    {"KVX_HUD_AmmoIcons1_Mirrored", u"KVX_HUD_R_AmmoIcons1_Mirrored"},
    {"KVX_HUD_AmmoIcons2", u"KVX_HUD_R_AmmoIcons2"},
    {"KVX_HUD_AmmoIcons3", u"KVX_HUD_R_AmmoIcons3"},
    {"KVX_HUD_AmmoIcons_BorealAlyph", u"KVX_HUD_R_AmmoIcons_BorealAlyph"},
}};

// Indexed by the textured HUD style; style 0 uses the layout's font.
constexpr std::array<const char*, HudStyleCount> TexturedStyleAmmoIconsFaces = {
    "Error!", "KVX_HUD_AmmoIcons_RezedIdo", "KVX_HUD_AmmoIcons_Energy", "KVX_HUD_AmmoIcons_DavizovIriro"};

// Index k names layout k. IsFaceViewLayout and IsBorealAlyphLayout test ranges of these values, so
// the Face View layouts must stay last and the Vavudo Duzor ones must stay directly before them.
constexpr std::array<const char16_t*, HudLayoutTypeCount> HudLayoutTypeNames = {
    u"Default",
    u"Default: Power under Health",
    u"Basic",
    u"Basic: Power under Health",
    u"Both Sides",
    u"Both Sides: Wide Ammo",
    u"Classic Shooter",
    u"Classic Shooter: Power under Health",
    u"Centered",
    u"Centered: Power under Health",
    u"Compact: Left",
    u"Compact: Centered",
    u"Compact: Right",
    u"Vavudo Duzor",
    u"Vavudo Duzor: Partially Centered",
    u"Vavudo Duzor: Centered",
    u"Face View",
    u"Face View: Power under Health",
    u"Face View: Wide Ammo",
    u"Face View: Wide Ammo, Power under Health",
    u"Face View: Centered",
    u"Face View: Centered, Power under Health",
};

// This order must match CorrectionPairs in HudBuild.cpp, so that the name shown for a type and the
// X/Y fields that type edits agree.
constexpr std::array<const char16_t*, HudNumbersPositionCorrectionTypeCount> CorrectionTypeNames = {
    u"Health",
    u"Armor",
    u"Main Ammo",
    u"Ammo 2 (clip)",
    u"Ammo Secondary",
    u"[If Ammo Icons ENABLED] Main Ammo",
    u"[If Ammo Icons ENABLED] Ammo 2 (clip)",
    u"[If Ammo Icons ENABLED] Ammo Secondary",
};

// Index k names HUD style k; the three entries after "HUD Builder" are the textured styles whose
// ammo icon faces TexturedStyleAmmoIconsFaces holds.
constexpr std::array<const char16_t*, HudStyleCount> HudStyleNames = {u"HUD Builder", u"RezedIdo", u"Energy",
                                                                      u"DavizovIriro"};

// Index k names preset k.
constexpr std::array<const char16_t*, HudBuilderPresetCount> HudBuilderPresetNames = {
    u"Default",
    u"Default-Orange",
    u"Default-Red",
    u"Default-Green",
    u"Default-Blue",
    u"Default-Colored",
    u"Default-White",
    u"Vavudo Duzor",
    u"Boreal Assault",
    u"Freeman 2.0",
    u"Entropy Zero",
    u"Entropy Zero 2",
    u"Alliance: Police",
    u"Alliance: Soldier",
    u"Alliance: Shotgunner",
    u"Alliance: Soldier PG",
    u"Alliance: Shotgunner PG",
    u"Alliance: Elite",
    u"RezedIdo",
    u"Energy",
    u"DavizovIriro",
    u"Quaker",
    u"DoomSlayer",
    u"Marauder",
    u"Tick-Tick-Kill-Streak",
    u"NeonNinja",
    u"Voltaic",
    u"AcidLime",
    u"Joker",
    u"Venom",
    u"DeadGame",
    u"Raggy",
    u"CleanWhite",
    u"PinkWink",
    u"BPM",
    u"Enemy",
    u"Unhuman",
    u"Bones",
    u"Spartan 2012",
};

using TPreviewStateNames = std::array<const char16_t*, PreviewStateCount>;
// The order follows the colour variant order: normal, increase, damage, pulse.
constexpr TPreviewStateNames HealthPreviewStateNames = {u"Preview state: Main", u"Preview state: Increased",
                                                        u"Preview state: Damage taken", u"Preview state: Pulse"};
// Armor's fourth variant is its empty colour instead of a pulse.
constexpr TPreviewStateNames ArmorPreviewStateNames = {u"Preview state: Main", u"Preview state: Increased",
                                                       u"Preview state: Damage taken", u"Preview state: Empty"};
// These four follow the power colours in order: Power100, PowerDecr100, PowerDecr25, PowerIncr25.
constexpr TPreviewStateNames SuitPowerPreviewStateNames = {u"Preview state: 100 %", u"Preview state: < 100 %",
                                                           u"Preview state: < 25 %", u"Preview state: > 25 %"};
// Main and secondary ammo share one table.
constexpr TPreviewStateNames AmmoPreviewStateNames = {u"Preview state: Main", u"Preview state: Increased",
                                                      u"Preview state: Decreased", u"Preview state: Empty"};

// For example, health icon 2 gives '4'; any value at or past the string's length gives a space,
// which draws nothing.
char16_t GlyphOrSpace(std::u16string_view glyphs, std::uint16_t value)
{
    return value < glyphs.size() ? glyphs[value] : u' ';
}

// An invalid face icon draws nothing.
constexpr TFaceIconRow NoFaceIcon = {u' ', u' ', false, u' ', u' '};

// A value past the 13 rows returns NoFaceIcon, so every face accessor yields a space or false
// instead of reading past the table.
const TFaceIconRow& FaceIconRow(THudFaceIcon icon) { return icon < FaceIcons.size() ? FaceIcons[icon] : NoFaceIcon; }

} // namespace

// Each of these three accessors checks the bound itself and returns "Error!" for an unknown font.
const char16_t* KvxNumbersFontName(TKvxNumbersFont font)
{
    return font < NumbersFonts.size() ? NumbersFonts[font].Name : u"Error!";
}

const char* KvxNumbersFontFace(TKvxNumbersFont font)
{
    return font < NumbersFonts.size() ? NumbersFonts[font].Face : "Error!";
}

const char16_t* KvxNumbersFontResource(TKvxNumbersFont font)
{
    return font < NumbersFonts.size() ? NumbersFonts[font].Resource : u"Error!";
}

// NameOrError is handed the table and the raw value; the flashlight variant below reads the same
// table.
const char16_t* SuitPowerBarStyleName(TSuitPowerBarStyle style) { return NameOrError(BarStyleNames, style); }

const char16_t* FlashlightPowerBarStyleName(TFlashlightPowerBarStyle style)
{
    return NameOrError(BarStyleNames, style);
}

const char16_t* TooltipsStyleName(TTooltipsStyle style) { return NameOrError(TooltipsStyleNames, style); }

const char16_t* HudLayoutTypeName(THudLayoutType type) { return NameOrError(HudLayoutTypeNames, type); }

const char16_t* HudNumbersPositionCorrectionTypeName(THudNumbersPositionCorrectionType type)
{
    return NameOrError(CorrectionTypeNames, type);
}

const char16_t* HudStyleName(THudStyle style) { return NameOrError(HudStyleNames, style); }

const char16_t* HudBuilderPresetName(THudBuilderPreset preset)
{
    return NameOrError(HudBuilderPresetNames, preset);
}

const char16_t* HealthPreviewStateName(THealthPreviewState state)
{
    return NameOrError(HealthPreviewStateNames, state);
}

const char16_t* ArmorPreviewStateName(TArmorPreviewState state) { return NameOrError(ArmorPreviewStateNames, state); }

const char16_t* SuitPowerPreviewStateName(TSuitPowerPreviewState state)
{
    return NameOrError(SuitPowerPreviewStateNames, state);
}

const char16_t* AmmoPreviewStateName(TAmmoPreviewState state) { return NameOrError(AmmoPreviewStateNames, state); }

// Secondary ammo uses the main ammo state names, since both have the states normal, increased,
// decreased and empty.
const char16_t* AmmoSecPreviewStateName(TAmmoSecPreviewState state)
{
    return NameOrError(AmmoPreviewStateNames, state);
}

const char* AmmoIconsFontFace(THudStyle style, std::uint16_t index)
{
    // For a textured style the font comes from the style alone and index is ignored; slot 0 of
    // that table is never reached here, because that slot is the HUD Builder style.
    if (style != HudStyles::HudBuilder)
        return ValueOr<const char*>(TexturedStyleAmmoIconsFaces, style, "Error!");
    // For the HUD Builder style index picks the font; for example, 1 gives
    // "KVX_HUD_AmmoIcons1_Mirrored".
    return index < AmmoIconsFonts.size() ? AmmoIconsFonts[index].Face : "Error!";
}

const char16_t* AmmoIconsFontResource(std::uint16_t index)
{
    // This takes no style, so it can only give resources of the selectable HUD Builder fonts,
    // never of the textured styles' faces.
    return index < AmmoIconsFonts.size() ? AmmoIconsFonts[index].Resource : u"Error!";
}

char16_t HudHealthIconChar(THudHealthIcon icon) { return GlyphOrSpace(HealthIconGlyphs, icon); }

char16_t HudArmorIconChar(THudArmorIcon icon) { return GlyphOrSpace(ArmorIconGlyphs, icon); }

char16_t HudFaceIconChar(THudFaceIcon icon) { return FaceIconRow(icon).Single; }

bool HudFaceIconHasSecondGlyph(THudFaceIcon icon) { return FaceIconRow(icon).HasDoubleForm; }

// Returns the row's Back glyph.
char16_t HudFaceIconCharIndexed(THudFaceIcon icon) { return FaceIconRow(icon).Back; }

TFaceGlyphPair HudFaceIconGlyphPair(THudFaceIcon icon)
{
    const TFaceIconRow& row = FaceIconRow(icon);
    // For icons without a double form both glyphs are spaces.
    return {row.First, row.Second};
}

bool IsFaceViewLayout(THudLayoutType type)
{
    // The upper bound keeps an out-of-range value from counting as a Face View layout.
    return type >= HudLayoutTypes::FaceView && type < HudLayoutTypeCount;
}

// Because of that bound, an out-of-range type counts as not Face View here.
bool IsNotFaceViewLayout(THudLayoutType type) { return !IsFaceViewLayout(type); }

bool IsBorealAlyphLayout(THudLayoutType type)
{
    // This covers the Vavudo Duzor layouts, from VavudoDuzor up to but not including FaceView.
    return type >= HudLayoutTypes::VavudoDuzor && type < HudLayoutTypes::FaceView;
}

} // namespace NS_KVX
