/*
 * Builds every HUD layout's panel geometry once, from a recipe table indexed by layout type. Each
 * recipe runs a panel step (health, armor, face, aux, flashlight, team), then an ammo step, then
 * an optional adjustment that moves the finished panels; helper steps read fields that earlier
 * steps wrote, so their order matters. A recipe can instead start from the previous finished
 * layout. The public lookups clamp an out-of-range layout type, resolution or bar style to a
 * default entry. The file also picks bar metrics for the builder settings and scales
 * virtual-screen coordinates to pixels.
 */
#include "model/HudLayouts.h"

namespace NS_KVX {

namespace {

// The three anchors measure a coordinate from the screen's start, centre or end; FromEnd values
// are often a panel's size plus a margin, as in FromEnd(31 + 1) for the 31-tall health panel.
constexpr TAnchoredPosition FromStart(std::int32_t v) { return {v, PosAnchors::Default}; }
constexpr TAnchoredPosition FromCentre(std::int32_t v) { return {v, PosAnchors::Center}; }
constexpr TAnchoredPosition FromEnd(std::int32_t v) { return {v, PosAnchors::Reverse}; }

// Moves on the screen: right/down and left/up.
TAnchoredPosition Plus(const TAnchoredPosition& p, std::int32_t d) { return AnchoredPosition_Plus(p, d); }
TAnchoredPosition Minus(const TAnchoredPosition& p, std::int32_t d) { return AnchoredPosition_Minus(p, d); }

// The left edge of a row of panels `width` wide centred on the screen.
TAnchoredPosition CentreOf(std::int32_t width) { return FromCentre(-(width / 2)); }

// Panels that stand 13 units higher leave room for the suit power panel below.
constexpr std::int32_t RaisedBy = 13;
// With raised false the position comes back unchanged; with true it moves 13 units up, so
// FromEnd(25) for the flashlight ends 13 units higher.
TAnchoredPosition RaisedIf(bool raised, const TAnchoredPosition& y) { return raised ? Minus(y, RaisedBy) : y; }

using TLongBarRows = std::array<TAuxBarMetrics, BarStyleCount>;
// One row per bar style, indexed by the style value; the side-by-side layouts use this table, the
// classic shooter layouts the next one, and Vavudo Duzor and the centred classic layouts the
// narrow one.
constexpr TLongBarRows LongBarSideBySide = {{{4, 240, 12, 4}, {4, 240, 4, 4}, {5, 236, 1, 1}, {5, 235, 1, 0}}};
constexpr TLongBarRows LongBarClassic = {{{4, 240, 12, 4}, {4, 240, 4, 4}, {4, 238, 1, 1}, {4, 236, 1, 0}}};
constexpr TLongBarRows LongBarNarrow = {{{4, 224, 12, 4}, {4, 224, 4, 4}, {4, 221, 1, 1}, {4, 220, 1, 0}}};

// Entry 10's ammo icons stand left of its panels, at an X that depends on
// how the game scales the HUD at each resolution.
constexpr std::array<std::int32_t, ResolutionCount> CompactLeftAmmoIconsX = {
    -221, -288, -262, -288, -237, -75,  -162, -162, -181, -182, -182, -182, -181, -182, -181, -181,
    -181, -182, -246, -246, -246, -245, -246, -288, -289, -288, -288, -288, -288, -430, -431};

// Whatever moves a health, armor or aux panel ends with this.
void HudLayout_SyncSwapped(THudLayout& l)
{
    // Swapped fields describe the HUD with health and armor exchanged: each takes the other's
    // panel and icon position, and the aux panel follows armor's X but keeps its own Y. A later
    // move without another call leaves the swapped copies at the old places.
    l.HealthX_Swapped = l.ArmorX;
    l.HealthY_Swapped = l.ArmorY;
    l.HealthIconX_Swapped = l.ArmorIconX;
    l.HealthIconY_Swapped = l.ArmorIconY;
    l.ArmorX_Swapped = l.HealthX;
    l.ArmorY_Swapped = l.HealthY;
    l.ArmorIconX_Swapped = l.HealthIconX;
    l.ArmorIconY_Swapped = l.HealthIconY;
    l.AuxX_Swapped = l.ArmorX;
    l.AuxY_Swapped = l.AuxY;
}

// --- panel steps ------------------------------------------------------------------

void SetHealthPanel(THudLayout& l, std::uint16_t wide, std::uint16_t tall, const TAnchoredPosition& x,
                    const TAnchoredPosition& y)
{
    // Sets only size and position; the offset helpers read HealthPanelTall, HealthX and HealthY,
    // so this call comes first.
    l.HealthPanelWide = wide;
    l.HealthPanelTall = tall;
    l.HealthX = x;
    l.HealthY = y;
}

void SetHealthOffsetsAsUsual(THudLayout& l)
{
    l.HealthTextXPos = -300;
    l.HealthTextYPos = -300;
    l.HealthDigitXPos = 44;
    l.HealthDigitYPos = 2;
    l.HealthIconPanelWide = 36;
    // The icon panel is as tall as the health panel and starts at its corner, so the digits at X
    // 44 begin 8 units past the icon's 36-unit width.
    l.HealthIconPanelTall = l.HealthPanelTall;
    l.HealthIconX = l.HealthX;
    l.HealthIconY = l.HealthY;
}

// The armor panel takes the health panel's size and offsets.
void SetArmorPanelLikeHealth(THudLayout& l, const TAnchoredPosition& x, const TAnchoredPosition& y)
{
    // Everything is copied from health, so the health panel and its offsets must already be set;
    // the armor icon position is left to the caller.
    l.ArmorPanelWide = l.HealthPanelWide;
    l.ArmorPanelTall = l.HealthPanelTall;
    l.ArmorTextXPos = l.HealthTextXPos;
    l.ArmorTextYPos = l.HealthTextYPos;
    l.ArmorDigitXPos = l.HealthDigitXPos;
    l.ArmorDigitYPos = l.HealthDigitYPos;
    l.ArmorIconPanelWide = l.HealthIconPanelWide;
    l.ArmorIconPanelTall = l.HealthIconPanelTall;
    l.ArmorX = x;
    l.ArmorY = y;
}

void SetArmorIconAtPanel(THudLayout& l)
{
    l.ArmorIconX = l.ArmorX;
    l.ArmorIconY = l.ArmorY;
}

void SetNoFace(THudLayout& l)
{
    // Layouts without a face panel keep the face at 0, 0 from the start.
    l.FaceX = FromStart(0);
    l.FaceY = FromStart(0);
}

void SetAuxPanel(THudLayout& l, const TAnchoredPosition& y, std::uint16_t wideLong, bool animatedAllowed,
                 const TLongBarRows* longBar)
{
    // The aux panel shares health's X and width; wideLong is its width when the long bar spans
    // more than the health panel.
    l.AuxX = l.HealthX;
    l.AuxY = y;
    l.AuxPanelWide = l.HealthPanelWide;
    l.AuxPanelWideLong = wideLong;
    l.AnimatedAuxAllowed = animatedAllowed;
    l.LongAuxAllowed = longBar != nullptr;
    // With no table the old LongAuxBar contents stay, but SuitPowerBarMetricsFor reads them only
    // when LongAuxAllowed is set.
    if (longBar)
        l.LongAuxBar = *longBar;
}

void SetFlashlightAndTeam(THudLayout& l, const TAnchoredPosition& x, const TAnchoredPosition& y)
{
    l.FlashlightX = x;
    l.FlashlightY = y;
    // The team panel takes the same fixed place in every layout.
    l.TeamX = FromStart(1);
    l.TeamY = FromStart(12);
}

// Panels side by side from the left edge.
void HudLayout_ApplyType(THudLayout& l, bool raised)
{
    // Health is 32 from the end (31 tall plus 1), or 13 higher when raised.
    SetHealthPanel(l, 112, 31, FromStart(1), RaisedIf(raised, FromEnd(31 + 1)));
    SetHealthOffsetsAsUsual(l);
    // Armor starts 21 after health ends: 1 + 112 + 21 = 134 from the start.
    SetArmorPanelLikeHealth(l, Plus(l.HealthX, l.HealthPanelWide + 21), l.HealthY);
    SetArmorIconAtPanel(l);
    SetNoFace(l);
    // Raised layouts put aux below the panels at 11 from the end; otherwise it stands 13 above
    // health. Its long width 2 * 112 + 21 = 245 covers both panels and the gap.
    SetAuxPanel(l, raised ? FromEnd(11) : Minus(l.HealthY, RaisedBy), 2 * l.HealthPanelWide + 21, !raised,
                &LongBarSideBySide);
    HudLayout_SyncSwapped(l);
    // The flashlight follows 21 after armor: 134 + 112 + 21 = 267 from the start.
    SetFlashlightAndTeam(l, Plus(l.ArmorX, l.ArmorPanelWide + 21), RaisedIf(raised, FromEnd(25)));
}

// Armor stacked above health at the left edge.
void HudLayout_ApplyStacked(THudLayout& l)
{
    // Health stands 45 from the end (31 + 14) whatever the recipe's Raised flag, which this step
    // does not take.
    SetHealthPanel(l, 112, 31, FromStart(1), FromEnd(31 + 14));
    SetHealthOffsetsAsUsual(l);
    // Armor sits 34 above health: its height plus a 3-unit gap.
    SetArmorPanelLikeHealth(l, l.HealthX, Minus(l.HealthY, l.HealthPanelTall + 3));
    SetArmorIconAtPanel(l);
    SetNoFace(l);
    // Stacked layouts get neither a long nor an animated aux bar.
    SetAuxPanel(l, FromEnd(11), 0, false, nullptr);
    HudLayout_SyncSwapped(l);
    SetFlashlightAndTeam(l, l.HealthX, Minus(l.ArmorY, 27));
}

// Panels either side of the screen centre.
void HudLayout_ApplyClassicShooter(THudLayout& l, bool raised)
{
    // Health spans centre -122 to -10 and armor centre +10 to +122, mirrored about the centre with
    // a 20-unit gap.
    SetHealthPanel(l, 112, 31, FromCentre(-122), RaisedIf(raised, FromEnd(32)));
    SetHealthOffsetsAsUsual(l);
    SetArmorPanelLikeHealth(l, FromCentre(10), l.HealthY);
    SetArmorIconAtPanel(l);
    SetNoFace(l);
    // The long width 2 * 112 + 20 = 244 spans both panels and their gap.
    SetAuxPanel(l, raised ? FromEnd(11) : Minus(l.HealthY, RaisedBy), 2 * l.HealthPanelWide + 20, !raised,
                &LongBarClassic);
    HudLayout_SyncSwapped(l);
    // The flashlight starts 3 after armor: centre +125.
    SetFlashlightAndTeam(l, Plus(l.ArmorX, l.ArmorPanelWide + 3), RaisedIf(raised, FromEnd(25)));
}

// Narrow panels either side of a face icon, no health or armor icon.
void HudLayout_ApplyFaceView(THudLayout& l, bool raised)
{
    // Health spans centre -106 to -34 and armor centre +34 to +106; the face icon goes at centre
    // -24 between them.
    SetHealthPanel(l, 72, 31, FromCentre(-106), RaisedIf(raised, FromEnd(32)));
    l.HealthTextXPos = -300;
    l.HealthTextYPos = -300;
    // Digits start at 4, with no icon ahead of them.
    l.HealthDigitXPos = 4;
    l.HealthDigitYPos = 2;
    SetArmorPanelLikeHealth(l, FromCentre(34), l.HealthY);
    l.FaceX = FromCentre(-24);
    // The face Y is fixed and does not follow Raised.
    l.FaceY = FromEnd(49);
    SetAuxPanel(l, raised ? FromEnd(11) : Minus(l.HealthY, RaisedBy), 0, false, nullptr);
    HudLayout_SyncSwapped(l);
    // The flashlight goes 39 left of health: centre -145.
    SetFlashlightAndTeam(l, Minus(l.HealthX, 39), RaisedIf(raised, FromEnd(25)));
}

// The Vavudo Duzor panels; this step also places their ammo and the
// alternative ammo text.
void HudLayout_ApplyBorealAlyph(THudLayout& l)
{
    // Health is 24 tall, 27 from the start and 64 from the end; this step ignores Raised.
    SetHealthPanel(l, 112, 24, FromStart(27), FromEnd(24 + 40));
    l.HealthTextXPos = 18;
    l.HealthTextYPos = 13;
    l.HealthDigitXPos = 67;
    l.HealthDigitYPos = 3;
    l.HealthIconPanelWide = 18;
    l.HealthIconPanelTall = 18;
    l.HealthIconX = l.HealthX;
    // The 18x18 icon sits at the bottom of the 24-tall panel: 24 - 18 = 6 units down.
    l.HealthIconY = Plus(l.HealthY, l.HealthPanelTall - 18);
    SetArmorPanelLikeHealth(l, Plus(l.HealthX, l.HealthPanelWide + 3), l.HealthY);
    l.ArmorIconX = l.ArmorX;
    l.ArmorIconY = l.HealthIconY;
    SetNoFace(l);
    // Aux goes 37 from the end, and its long width is 2 * 112 + 3 = 227, using the narrow rows.
    SetAuxPanel(l, FromEnd(37), 2 * l.HealthPanelWide + 3, false, &LongBarNarrow);
    HudLayout_SyncSwapped(l);
    // The flashlight is a third panel in the row, 3 after armor ends, at armor's Y.
    SetFlashlightAndTeam(l, Plus(l.ArmorX, l.ArmorPanelWide + 3), l.ArmorY);

    // Ammo is placed here; the Vavudo Duzor recipes use TAmmoStep::None, so no ammo step
    // overwrites it.
    l.AmmoPanelWide = 124;
    l.AmmoPanelTall = l.HealthPanelTall;
    l.AmmoPanelTall_AmmoIcons = l.HealthPanelTall;
    // FromEnd(151) for this 124-wide panel and FromEnd(77) for the 50-wide secondary panel both
    // leave 27, the same margin as health's 27 from the start.
    l.AmmoX = FromEnd(151);
    l.AmmoY = l.HealthY;
    l.AmmoX_AmmoIcons = l.AmmoX;
    l.AmmoY_AmmoIcons = l.HealthY;
    l.AmmoTextXPos = 3;
    l.AmmoTextYPos = l.HealthTextYPos;
    // Each chained assignment gives the plain and ammo-icon variants the same offset.
    l.AmmoDigitXPos = l.AmmoDigitXPos_AmmoIcons = 57;
    l.AmmoDigitYPos = l.AmmoDigitYPos_AmmoIcons = l.HealthDigitYPos;
    l.AmmoDigit2XPos = l.AmmoDigit2XPos_AmmoIcons = 97;
    l.AmmoDigit2YPos = l.AmmoDigit2YPos_AmmoIcons = 10;

    l.AmmoSecPanelWide = 50;
    l.AmmoSecPanelWide_AmmoIcons = 50;
    l.AmmoSecPanelTall = l.HealthPanelTall;
    l.AmmoSecX = FromEnd(77);
    // Secondary ammo goes below ammo: 24 tall plus a 3 gap = 27 lower.
    l.AmmoSecY = Plus(l.AmmoY, l.AmmoSecPanelTall + 3);
    l.AmmoSecX_AmmoIcons = l.AmmoSecX;
    l.AmmoSecY_AmmoIcons = l.AmmoSecY;
    l.AmmoSecDigitXPos = l.AmmoSecDigitXPos_AmmoIcons = 33;
    l.AmmoSecDigitYPos = l.AmmoSecDigitYPos_AmmoIcons = l.HealthDigitYPos;

    // "ALT" starts where "AMMO" starts on the ammo panel: the label draws from its top-left corner.
    l.UseAltAmmoTextSimulation = 1;
    // Both coordinates are taken relative to the secondary panel, so a later move of that panel
    // has to recompute them.
    l.AltAmmoTextX = Plus(l.AmmoSecX, l.AmmoTextXPos);
    l.AltAmmoTextY = Plus(l.AmmoSecY, l.AmmoTextYPos);

    // Font index 4 is the last of the five; every resolution gets the same icon X.
    l.AmmoIconsFont = 4;
    l.AmmoIconsX.fill(FromCentre(-92));
    l.AmmoIconsY = FromEnd(283);
}

// --- ammo steps -------------------------------------------------------------------

void SetAmmoSizes(THudLayout& l)
{
    // With ammo icons the ammo panel is 13 taller (44 against 31) and the secondary panel 20 wider
    // (51 against 31).
    l.AmmoPanelWide = 101;
    l.AmmoPanelTall = 31;
    l.AmmoPanelTall_AmmoIcons = 44;
    l.AmmoSecPanelWide = 31;
    l.AmmoSecPanelWide_AmmoIcons = 51;
    l.AmmoSecPanelTall = 31;
    // Both flags are reset here; only the Vavudo Duzor step and the Compact Left adjustment set
    // them to 1.
    l.UseAltAmmoTextSimulation = 0;
    l.AmmoIconsXByResolution = 0;
}

void SetAmmoOffsetsAsUsual(THudLayout& l)
{
    l.AmmoTextXPos = -300;
    l.AmmoTextYPos = -300;
    l.AmmoDigitXPos = 5;
    l.AmmoDigitYPos = 2;
    l.AmmoDigitXPos_AmmoIcons = 5;
    // With icons the digits drop 13 (15 against 2, 25 against 9), matching the extra panel height.
    l.AmmoDigitYPos_AmmoIcons = 15;
    l.AmmoDigit2XPos = 62;
    l.AmmoDigit2YPos = 9;
    l.AmmoDigit2XPos_AmmoIcons = 62;
    l.AmmoDigit2YPos_AmmoIcons = 25;
}

// Between ammo steps only the icon-variant X differs: 25 beside ammo, 5 stacked above it.
void SetAmmoSecDigits(THudLayout& l, std::int16_t xWithAmmoIcons)
{
    l.AmmoSecDigitXPos = 5;
    l.AmmoSecDigitYPos = 2;
    l.AmmoSecDigitXPos_AmmoIcons = xWithAmmoIcons;
    l.AmmoSecDigitYPos_AmmoIcons = 2;
}

void SetAmmoIcons(THudLayout& l, std::uint16_t font, const TAnchoredPosition& x, const TAnchoredPosition& y)
{
    l.AmmoIconsFont = font;
    // One X for all resolutions; only Compact Left writes per-resolution values afterwards.
    l.AmmoIconsX.fill(x);
    l.AmmoIconsY = y;
}

// Ammo and secondary ammo side by side at the right edge.
void HudLayout_ApplyWideAmmo(THudLayout& l, bool raised)
{
    SetAmmoSizes(l);
    l.AmmoSecX = FromEnd(32);
    // Secondary ammo is 32 from the end (31 + 1), or 45 when raised.
    l.AmmoSecY = FromEnd(l.AmmoSecPanelTall + (raised ? 14 : 1));
    l.AmmoSecX_AmmoIcons = FromEnd(l.AmmoSecPanelWide_AmmoIcons + 1);
    l.AmmoSecY_AmmoIcons = l.AmmoSecY;
    SetAmmoSecDigits(l, 25);
    // Ammo ends 3 before secondary ammo: 101 + 3 = 104.
    l.AmmoX = Minus(l.AmmoSecX, 104);
    l.AmmoY = l.AmmoSecY;
    l.AmmoX_AmmoIcons = Minus(l.AmmoSecX_AmmoIcons, l.AmmoPanelWide + 3);
    // The ammo-icon variant ignores Raised: 44 + 1 = 45 from the end either way.
    l.AmmoY_AmmoIcons = FromEnd(l.AmmoPanelTall_AmmoIcons + 1);
    SetAmmoOffsetsAsUsual(l);
    SetAmmoIcons(l, raised ? 3 : 2, FromCentre(-65), FromEnd(raised ? 268 : 265));
}

// Secondary ammo stacked above the ammo panel at the right edge.
void HudLayout_ApplyStackedAmmo(THudLayout& l, bool raised)
{
    SetAmmoSizes(l);
    l.AmmoX = FromEnd(102);
    // Ammo is 32 from the end, or 45 when raised.
    l.AmmoY = FromEnd(l.AmmoPanelTall + (raised ? 14 : 1));
    l.AmmoX_AmmoIcons = l.AmmoX;
    l.AmmoY_AmmoIcons = FromEnd(l.AmmoPanelTall_AmmoIcons + 1);
    SetAmmoOffsetsAsUsual(l);
    l.AmmoSecX = FromEnd(32);
    // In both variants secondary ammo sits 34 above its ammo panel.
    l.AmmoSecY = Minus(l.AmmoY, l.AmmoSecPanelTall + 3);
    l.AmmoSecX_AmmoIcons = FromEnd(l.AmmoSecPanelWide_AmmoIcons + 1);
    l.AmmoSecY_AmmoIcons = Minus(l.AmmoY_AmmoIcons, l.AmmoSecPanelTall + 3);
    SetAmmoSecDigits(l, 5);
    SetAmmoIcons(l, 0, FromCentre(-24), FromEnd(288));
}

// --- adjustments after the steps ----------------------------------------------------

void SetAmmoX(THudLayout& l, const TAnchoredPosition& x)
{
    // Both variants get one X, replacing any separate icon X an ammo step gave.
    l.AmmoX = x;
    l.AmmoX_AmmoIcons = x;
}

void SetAmmoSecX(THudLayout& l, const TAnchoredPosition& x)
{
    l.AmmoSecX = x;
    l.AmmoSecX_AmmoIcons = x;
}

// Health, its icon and the aux panel move to x, armor and its icon to armorX.
void MoveHealthAndArmor(THudLayout& l, const TAnchoredPosition& x, const TAnchoredPosition& armorX)
{
    // Only X changes; Y, sizes and the flashlight stay, so callers then run HudLayout_SyncSwapped
    // and move the flashlight themselves.
    l.HealthX = x;
    l.HealthIconX = x;
    l.ArmorX = armorX;
    l.ArmorIconX = armorX;
    l.AuxX = x;
}

// Centred classic shooter.
void AdjustCentredClassic(THudLayout& l)
{
    // 112 + 112 + 101 + 23 = 348, where 23 is a 3 gap plus a 20 gap, so x is centre -174.
    const TAnchoredPosition x = CentreOf(l.HealthPanelWide + l.ArmorPanelWide + l.AmmoPanelWide + 23);
    MoveHealthAndArmor(l, x, Plus(x, l.HealthPanelWide + 3));
    // With only a 3 gap between the panels the long bar narrows to 227 and takes the narrow rows.
    l.AuxPanelWideLong = 2 * l.AuxPanelWide + 3;
    l.LongAuxBar = LongBarNarrow;
    HudLayout_SyncSwapped(l);
    l.FlashlightX = Minus(l.HealthX, 39);
    // Ammo starts 20 after armor (centre -59 + 132 = centre +73), and secondary ammo 104 further.
    SetAmmoX(l, Plus(l.ArmorX, l.ArmorPanelWide + 20));
    SetAmmoSecX(l, Plus(l.AmmoX, l.AmmoPanelWide + 3));
    l.AmmoIconsX.fill(FromStart(164));
}

// Compact, ammo beside the stacked panels at the left.
void AdjustCompactLeft(THudLayout& l)
{
    // Stacked panels end at 1 + 112, so ammo starts 3 later, 116 from the start.
    SetAmmoX(l, Plus(l.HealthX, l.HealthPanelWide + 3));
    l.AmmoDigitXPos = l.AmmoDigitXPos_AmmoIcons = 54;
    l.AmmoDigit2XPos = l.AmmoDigit2XPos_AmmoIcons = 8;
    // Secondary ammo keeps the stacked step's Y above ammo, now at ammo's X.
    SetAmmoSecX(l, l.AmmoX);
    l.AmmoSecDigitXPos = 5;
    l.AmmoSecDigitXPos_AmmoIcons = 25;
    l.AmmoIconsFont = 1;
    // The flag marks the per-resolution table the loop fills.
    l.AmmoIconsXByResolution = 1;
    for (std::size_t r = 0; r < l.AmmoIconsX.size(); ++r)
        l.AmmoIconsX[r] = FromStart(CompactLeftAmmoIconsX[r]);
}

// Compact, centred; starts from the finished "Compact: Left".
void AdjustCompactCentred(THudLayout& l)
{
    // Entry 11 copies entry 10 and runs no ammo step, so Compact Left's digit offsets remain. The
    // stacked health and armor end 1 unit left of centre: centre -113.
    const TAnchoredPosition x = FromCentre(-(l.HealthPanelWide + 1));
    MoveHealthAndArmor(l, x, x);
    HudLayout_SyncSwapped(l);
    l.FlashlightX = Minus(l.HealthX, 39);
    l.FlashlightY = l.HealthY;
    SetAmmoX(l, Plus(l.HealthX, l.HealthPanelWide + 3));
    SetAmmoSecX(l, l.AmmoX);
    l.AmmoIconsFont = 1;
    // The copy carried Compact Left's per-resolution flag and table; both give way to one X.
    l.AmmoIconsXByResolution = 0;
    l.AmmoIconsX.fill(FromStart(25));
}

// Compact, right edge.
void AdjustCompactRight(THudLayout& l)
{
    // Panels move to 113 from the end; ammo goes left of them, 104 before health.
    const TAnchoredPosition x = FromEnd(l.HealthPanelWide + 1);
    MoveHealthAndArmor(l, x, x);
    HudLayout_SyncSwapped(l);
    SetAmmoX(l, Minus(l.HealthX, l.AmmoPanelWide + 3));
    // The secondary width differs by variant (31 against 51), so the two X values are set apart
    // here.
    l.AmmoSecX = Minus(l.HealthX, l.AmmoSecPanelWide + 3);
    l.AmmoSecX_AmmoIcons = Minus(l.HealthX, l.AmmoSecPanelWide_AmmoIcons + 3);
    l.FlashlightX = Minus(l.AmmoX, 39);
    l.FlashlightY = l.AmmoY;
    l.AmmoIconsX.fill(FromCentre(-139));
}

// Vavudo Duzor with its panels centred, ammo left at the right edge.
void AdjustBorealPartiallyCentred(THudLayout& l)
{
    // Health ends at centre -2 and armor starts at centre +1, keeping the step's 3-unit gap.
    MoveHealthAndArmor(l, FromCentre(-2 - l.HealthPanelWide), FromCentre(1));
    HudLayout_SyncSwapped(l);
    l.FlashlightX = Minus(l.HealthX, 39);
}

// Vavudo Duzor with panels and ammo centred.
void AdjustBorealCentred(THudLayout& l)
{
    // 112 + 112 + 124 + 30 = 378, where 30 is a 3 gap plus a 27 gap, so x is centre -189.
    const TAnchoredPosition x = CentreOf(l.HealthPanelWide + l.ArmorPanelWide + l.AmmoPanelWide + 30);
    MoveHealthAndArmor(l, x, Plus(x, l.HealthPanelWide + 3));
    HudLayout_SyncSwapped(l);
    l.FlashlightX = Minus(l.HealthX, 39);
    SetAmmoX(l, Plus(l.ArmorX, l.ArmorPanelWide + 27));
    // Secondary ammo is right-aligned with ammo: 124 - 50 = 74 after its start.
    SetAmmoSecX(l, Plus(l.AmmoX, l.AmmoPanelWide - l.AmmoSecPanelWide));
    // The alt text follows the new X; its Y stays because only X moved.
    l.AltAmmoTextX = Plus(l.AmmoSecX, l.AmmoTextXPos);
    l.AmmoIconsX.fill(FromStart(124));
}

// Face View with panels, face and ammo centred.
void AdjustFaceViewCentred(THudLayout& l)
{
    // 72 + 72 + 101 + 88 = 333, halved by integer division to centre -166; 88 is 10 before the
    // face, 58 from face to armor and 20 before ammo.
    l.HealthX = CentreOf(l.HealthPanelWide + l.ArmorPanelWide + l.AmmoPanelWide + 88);
    l.FaceX = Plus(l.HealthX, l.HealthPanelWide + 10);
    l.ArmorX = Plus(l.FaceX, 58);
    l.AuxX = l.HealthX;
    HudLayout_SyncSwapped(l);
    l.FlashlightX = Minus(l.HealthX, 39);
    SetAmmoX(l, Plus(l.ArmorX, l.ArmorPanelWide + 20));
    SetAmmoSecX(l, Plus(l.AmmoX, l.AmmoPanelWide + 3));
    l.AmmoIconsX.fill(FromStart(157));
}

// "Centered: Power under Health" keeps its flashlight beside the raised panels.
void AdjustCentredClassicRaised(THudLayout& l)
{
    AdjustCentredClassic(l);
    // The flashlight takes health's Y in place of the raised flashlight Y from the panel step.
    l.FlashlightY = l.HealthY;
}

// CopyOfPrevious runs no panel step; BuildHudLayouts copies the previous finished layout first.
enum class TPanelStep { Type, Stacked, ClassicShooter, FaceView, BorealAlyph, CopyOfPrevious };
enum class TAmmoStep { None, Wide, Stacked };

// Each layout: its panel step, its ammo step, whether both raise their
// panels (room for the suit power panel below) and what is moved afterwards.
struct TLayoutRecipe {
    TPanelStep Panels;
    TAmmoStep Ammo;
    bool Raised;
    void (*Adjust)(THudLayout&);
};

// Entry i builds layout type i, so the order must match the HudLayoutTypes values, and entry 11
// depends on entry 10 just before it. Raised only affects the ammo step for Stacked panel steps.
constexpr std::array<TLayoutRecipe, HudLayoutTypeCount> LayoutRecipes = {{
    {TPanelStep::Type, TAmmoStep::Wide, false, nullptr},
    {TPanelStep::Type, TAmmoStep::Wide, true, nullptr},
    {TPanelStep::Type, TAmmoStep::Stacked, false, nullptr},
    {TPanelStep::Type, TAmmoStep::Stacked, true, nullptr},
    {TPanelStep::Stacked, TAmmoStep::Stacked, true, nullptr},
    {TPanelStep::Stacked, TAmmoStep::Wide, true, nullptr},
    {TPanelStep::ClassicShooter, TAmmoStep::Stacked, false, nullptr},
    {TPanelStep::ClassicShooter, TAmmoStep::Stacked, true, nullptr},
    {TPanelStep::ClassicShooter, TAmmoStep::Wide, false, AdjustCentredClassic},
    {TPanelStep::ClassicShooter, TAmmoStep::Wide, true, AdjustCentredClassicRaised},
    {TPanelStep::Stacked, TAmmoStep::Stacked, true, AdjustCompactLeft},
    {TPanelStep::CopyOfPrevious, TAmmoStep::None, false, AdjustCompactCentred},
    {TPanelStep::Stacked, TAmmoStep::Stacked, true, AdjustCompactRight},
    {TPanelStep::BorealAlyph, TAmmoStep::None, false, nullptr},
    {TPanelStep::BorealAlyph, TAmmoStep::None, false, AdjustBorealPartiallyCentred},
    {TPanelStep::BorealAlyph, TAmmoStep::None, false, AdjustBorealCentred},
    {TPanelStep::FaceView, TAmmoStep::Stacked, false, nullptr},
    {TPanelStep::FaceView, TAmmoStep::Stacked, true, nullptr},
    {TPanelStep::FaceView, TAmmoStep::Wide, false, nullptr},
    {TPanelStep::FaceView, TAmmoStep::Wide, true, nullptr},
    {TPanelStep::FaceView, TAmmoStep::Wide, false, AdjustFaceViewCentred},
    {TPanelStep::FaceView, TAmmoStep::Wide, true, AdjustFaceViewCentred},
}};

void ApplyPanelStep(THudLayout& l, TPanelStep step, bool raised)
{
    switch (step) {
    case TPanelStep::Type: HudLayout_ApplyType(l, raised); break;
    case TPanelStep::Stacked: HudLayout_ApplyStacked(l); break;
    case TPanelStep::ClassicShooter: HudLayout_ApplyClassicShooter(l, raised); break;
    case TPanelStep::FaceView: HudLayout_ApplyFaceView(l, raised); break;
    case TPanelStep::BorealAlyph: HudLayout_ApplyBorealAlyph(l); break;
    case TPanelStep::CopyOfPrevious: break;
    }
}

void ApplyAmmoStep(THudLayout& l, TAmmoStep step, bool raised)
{
    switch (step) {
    case TAmmoStep::Wide: HudLayout_ApplyWideAmmo(l, raised); break;
    case TAmmoStep::Stacked: HudLayout_ApplyStackedAmmo(l, raised); break;
    case TAmmoStep::None: break;
    }
}

std::array<THudLayout, HudLayoutTypeCount> BuildHudLayouts()
{
    std::array<THudLayout, HudLayoutTypeCount> layouts;
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        const TLayoutRecipe& recipe = LayoutRecipes[i];
        THudLayout& l = layouts[i];
        // The i > 0 check stops a copy at index 0, which would keep the default-constructed
        // layout.
        if (recipe.Panels == TPanelStep::CopyOfPrevious && i > 0)
            l = layouts[i - 1];
        ApplyPanelStep(l, recipe.Panels, recipe.Raised);
        // Adjustments run last because they read ammo widths and positions from the ammo step.
        ApplyAmmoStep(l, recipe.Ammo, recipe.Raised);
        if (recipe.Adjust)
            recipe.Adjust(l);
        // Set last, so the copied entry 11 does not keep entry 10's type.
        l.HudLayoutType = static_cast<THudLayoutType>(i);
    }
    return layouts;
}

} // namespace

const std::array<THudLayout, HudLayoutTypeCount>& HudLayouts()
{
    // A function-local static is built on the first call and reused; later calls return the same
    // array.
    static const std::array<THudLayout, HudLayoutTypeCount> layouts = BuildHudLayouts();
    return layouts;
}

const THudLayout& HudLayoutFor(THudLayoutType type)
{
    const auto& layouts = HudLayouts();
    // An out-of-range type falls back to entry 0, the Default layout.
    return layouts[type < layouts.size() ? type : 0];
}

const TAnchoredPosition& AmmoIconsXFor(const THudLayout& layout, TResolution resolution)
{
    // An out-of-range resolution falls back to DefaultResolution's entry.
    return layout.AmmoIconsX[resolution < layout.AmmoIconsX.size() ? resolution : DefaultResolution];
}

TAnchoredPosition HudLayout_PanelPosMinus12(const THudLayout& layout, bool swapped)
{
    // Twelve units above the aux Y, or above the swapped aux Y when swapped is set.
    return Minus(swapped ? layout.AuxY_Swapped : layout.AuxY, 12);
}

const TAuxBarMetrics& SuitPowerBarMetricsFor(const THudBuilderSettings& build)
{
    // An out-of-range style becomes 0, BigBlocks.
    const TSuitPowerBarStyle style =
        build.AuxPower.SuitPowerBarStyle < BarStyleCount ? build.AuxPower.SuitPowerBarStyle : 0;
    const THudLayout& layout = HudLayoutFor(build.HudLayoutType);
    // The long row is used only when the settings ask for it and the layout has long rows.
    if (build.AuxPower.LongSuitBar && layout.LongAuxAllowed)
        return layout.LongAuxBar[style];
    // Face View layouts read a shifted row: style 2 reads row 2 + AuxBarFaceViewRowOffset.
    return AuxBarMetrics[IsFaceViewLayout(build.HudLayoutType) ? style + AuxBarFaceViewRowOffset : style];
}

const TFlashlightBarMetrics& FlashlightBarMetricsFor(TFlashlightPowerBarStyle style)
{
    // An out-of-range style falls back to row 0.
    return FlashlightBarMetrics[style < FlashlightBarMetrics.size() ? style : 0];
}

float ScaleX640(std::uint32_t pixels, std::int32_t x)
{
    // The product is formed in double, so a large pixel count times x cannot overflow an integer,
    // and negative x scales as well.
    return static_cast<float>(double(pixels) * x / double(VirtualScreenWidth));
}

float ScaleY480(std::uint32_t pixels, std::int32_t y)
{
    return static_cast<float>(double(pixels) * y / double(VirtualScreenHeight));
}

} // namespace NS_KVX
