/*
 * Builds the placeholder values for the HUD animations template and chooses which packed template
 * entry receives them. For the HUD builder style only, the entry point takes one
 * TBuilderAnimationFacts snapshot of the active build and its layout. Four Append functions then
 * push health and armor, face, suit power and ammo pairs onto one TPlaceholderList in a fixed
 * order. Other styles get a single style-image pair instead, and damage hint and crosshair pairs
 * are appended last in every case. Elements the build does not show get the not-used text, and
 * parts with their own "###POS###" or "###SIZE###" are filled before they are appended.
 */
#include "generators/HudAnimationsFile.h"

#include <array>
#include <string_view>

#include "generators/DamageHintAndCrosshairAnimations.h"
#include "generators/GeneratorFrame.h"
#include "generators/StylePanelImages.h"
#include "model/HudEnums.h"
#include "model/HudLayouts.h"

namespace NS_KVX {

namespace {

// Each call builds a new std::string from NotUsedInThisHud, so every disabled placeholder holds
// its own copy of the same text.
std::string NotUsed()
{
    return std::string(NotUsedInThisHud);
}

// What of the build and its layout decides the builder HUD's animations.
struct TBuilderAnimationFacts {
    // A reference to what HudLayoutFor returned; the facts live only inside
    // HudAnimationsPlaceholders.
    const THudLayout& Layout;
    bool Swapped;
    // True for face-view layouts, where health and armor icons get the not-used text and the face
    // pairs are filled instead.
    bool FaceView;
    bool VavudoDuzor;
    // Needs both the build's wish and an icon with a second glyph, so an icon without one falls
    // back to the single face.
    bool DoubleFace;
    // This flag and LongBar each need the build's option and the layout's permission; a layout
    // that disallows the bar kind turns the option off here.
    bool AnimatedAux;
    bool LongBar;
    bool AmmoIcons;
};

// Works out every flag once, so the four Append functions share one view of the build.
TBuilderAnimationFacts FactsOf(const THudBuilderSettings& hud, const TCrosshairSettings& crosshair)
{
    const THudLayout& layout = HudLayoutFor(hud.HudLayoutType);
    return {layout,
            hud.SwappedHealthAndArmorPanels != 0,
            IsFaceViewLayout(hud.HudLayoutType),
            IsBorealAlyphLayout(hud.HudLayoutType),
            hud.UseDoubleFaceIcon && HudFaceIconHasSecondGlyph(hud.FaceIcon),
            hud.AuxPower.AnimatedSuitPowerBar && layout.AnimatedAuxAllowed,
            hud.AuxPower.LongSuitBar && layout.LongAuxAllowed,
            TCrosshairSettings_AmmoIconsMode(crosshair)};
}

// Picks the swapped pair when health and armor trade places, e.g. with swapped true the health
// panel uses HealthX_Swapped and HealthY_Swapped.
std::string PanelPosition(bool swapped, const TAnchoredPosition& x, const TAnchoredPosition& y,
                          const TAnchoredPosition& xSwapped, const TAnchoredPosition& ySwapped)
{
    return swapped ? AnchoredPairToString(xSwapped, ySwapped) : AnchoredPairToString(x, y);
}

// A part filled with its "###POS###" where the element exists, else the not-used text.
std::string PositionedPartOrNotUsed(const TPackSource& packs, bool used, const std::string& partName,
                                    const std::string& position)
{
    // The part's own "###POS###" is filled here, so parts in the same template can carry different
    // positions instead of sharing one list pair.
    return used ? FilledHudConfigPart(packs, partName, {{"###POS###", position}}) : NotUsed();
}

std::string PartOrNotUsed(const TPackSource& packs, bool used, const std::string& partName)
{
    return used ? GetHudConfigPart(packs, partName) : NotUsed();
}

void AppendHealthAndArmorPairs(const TPackSource& packs, TPlaceholderList& list, const TBuilderAnimationFacts& f)
{
    const THudLayout& l = f.Layout;
    // Health and armor icons exist only outside face-view layouts; there every icon placeholder
    // gets the not-used text, while both panel positions are still pushed.
    const bool icons = !f.FaceView;
    list.emplace_back("###HEALTH_INCREASED__HEALTH_POS###",
                      PanelPosition(f.Swapped, l.HealthX, l.HealthY, l.HealthX_Swapped, l.HealthY_Swapped));
    list.emplace_back("###HEALTH_PICKUP__HEALTH_ICON###",
                      PartOrNotUsed(packs, icons, "HUD_ANIMATIONS__HEALTH_PICKUP__HEALTH_ICON"));
    list.emplace_back("###HEALTH_INCREASED__HEALTH_ICON###",
                      PositionedPartOrNotUsed(packs, icons, "HUD_ANIMATIONS__HEALTH_INCREASED__HEALTH_ICON",
                                              PanelPosition(f.Swapped, l.HealthIconX, l.HealthIconY,
                                                            l.HealthIconX_Swapped, l.HealthIconY_Swapped)));
    list.emplace_back("###HEALTH_DAMAGE__HEALTH_ICON###",
                      PartOrNotUsed(packs, icons, "HUD_ANIMATIONS__HEALTH_DAMAGE__HEALTH_ICON"));
    list.emplace_back("###HEALTH_PULSE__HEALTH_ICON###",
                      PartOrNotUsed(packs, icons, "HUD_ANIMATIONS__HEALTH_PULSE__HEALTH_ICON"));
    list.emplace_back("###DEATH__HEALTH_ICON###", PartOrNotUsed(packs, icons, "HUD_ANIMATIONS__DEATH__HEALTH_ICON"));
    list.emplace_back("###HEALTH_INCREASED__ARMOR_POS###",
                      PanelPosition(f.Swapped, l.ArmorX, l.ArmorY, l.ArmorX_Swapped, l.ArmorY_Swapped));
    list.emplace_back("###HEALTH_INCREASED__ARMOR_ICON###",
                      PositionedPartOrNotUsed(packs, icons, "HUD_ANIMATIONS__HEALTH_INCREASED__ARMOR_ICON",
                                              PanelPosition(f.Swapped, l.ArmorIconX, l.ArmorIconY, l.ArmorIconX_Swapped,
                                                            l.ArmorIconY_Swapped)));
    list.emplace_back("###ARMOR_PICKUP__ARMOR_ICON###",
                      PartOrNotUsed(packs, icons, "HUD_ANIMATIONS__ARMOR_PICKUP__ARMOR_ICON"));
    list.emplace_back("###ARMOR_DAMAGE__ARMOR_ICON###",
                      PartOrNotUsed(packs, icons, "HUD_ANIMATIONS__ARMOR_DAMAGE__ARMOR_ICON"));
    list.emplace_back("###ARMOR_EMPTY__ARMOR_ICON###",
                      PartOrNotUsed(packs, icons, "HUD_ANIMATIONS__ARMOR_EMPTY__ARMOR_ICON"));
    list.emplace_back("###DEATH__ARMOR_ICON###", PartOrNotUsed(packs, icons, "HUD_ANIMATIONS__DEATH__ARMOR_ICON"));
}

// One event's face pair: the single-face placeholder and the double-face one.
struct TFaceEvent {
    std::string_view SinglePlaceholder;
    std::string_view DoublePlaceholder;
    std::string_view SinglePart;
    std::string_view DoublePart;
    bool Positioned;
};

// Each row names both placeholders and both packed parts of one event; only the health-increased
// row is positioned, so only its part receives the face position.
constexpr std::array<TFaceEvent, 5> FaceEvents = {{
    {"###HEALTH_PICKUP__FACE_SINGLE_ICON###", "###HEALTH_PICKUP__FACE_DOUBLE_ICON###",
     "HUD_ANIMATIONS__HEALTH_PICKUP__FACE_SINGLE_ICON", "HUD_ANIMATIONS__HEALTH_PICKUP__FACE_DOUBLE_ICON", false},
    {"###HEALTH_INCREASED__FACE_SINGLE_ICON###", "###HEALTH_INCREASED__FACE_DOUBLE_ICON###",
     "HUD_ANIMATIONS__HEALTH_INCREASED__FACE_SINGLE_ICON", "HUD_ANIMATIONS__HEALTH_INCREASED__FACE_DOUBLE_ICON", true},
    {"###HEALTH_DAMAGE__FACE_SINGLE_ICON###", "###HEALTH_DAMAGE__FACE_DOUBLE_ICON###",
     "HUD_ANIMATIONS__HEALTH_DAMAGE__FACE_SINGLE_ICON", "HUD_ANIMATIONS__HEALTH_DAMAGE__FACE_DOUBLE_ICON", false},
    {"###HEALTH_PULSE__FACE_SINGLE_ICON###", "###HEALTH_PULSE__FACE_DOUBLE_ICON###",
     "HUD_ANIMATIONS__HEALTH_PULSE__FACE_SINGLE_ICON", "HUD_ANIMATIONS__HEALTH_PULSE__FACE_DOUBLE_ICON", false},
    {"###DEATH__FACE_SINGLE_ICONS###", "###DEATH__FACE_DOUBLE_ICONS###", "HUD_ANIMATIONS__DEATH__FACE_SINGLE_ICON",
     "HUD_ANIMATIONS__DEATH__FACE_DOUBLE_ICON", false},
}};

void AppendFacePairs(const TPackSource& packs, TPlaceholderList& list, const TBuilderAnimationFacts& f)
{
    // The face position ignores Swapped, unlike the health and armor positions.
    const std::string position = AnchoredPairToString(f.Layout.FaceX, f.Layout.FaceY);
    const auto part = [&](const TFaceEvent& event, std::string_view name) {
        const std::string partName(name);
        return event.Positioned ? FilledHudConfigPart(packs, partName, {{"###POS###", position}})
                                : GetHudConfigPart(packs, partName);
    };
    for (const TFaceEvent& event : FaceEvents) {
        // At most one of the pair gets a part: outside face view the single one gets the not-used
        // text and the double one stays empty; with a double face the single one stays empty;
        // otherwise the double one stays empty. Both placeholders are pushed in every case.
        std::string single, twin;
        if (!f.FaceView)
            single = NotUsed();
        else if (f.DoubleFace)
            twin = part(event, event.DoublePart);
        else
            single = part(event, event.SinglePart);
        list.emplace_back(std::string(event.SinglePlaceholder), single);
        list.emplace_back(std::string(event.DoublePlaceholder), twin);
    }
}

void AppendAuxPowerPairs(const TPackSource& packs, TPlaceholderList& list, const TBuilderAnimationFacts& f)
{
    const THudLayout& l = f.Layout;
    // A long bar keeps the unswapped X even when the panels are swapped; only a normal-length bar
    // follows the swap.
    const TAnchoredPosition x = f.LongBar || !f.Swapped ? l.AuxX : l.AuxX_Swapped;
    // The animated bar takes its Y from HudLayout_PanelPosMinus12, while the static one uses the
    // plain or swapped AuxY.
    const TAnchoredPosition y =
        f.AnimatedAux ? HudLayout_PanelPosMinus12(l, f.Swapped) : (f.Swapped ? l.AuxY_Swapped : l.AuxY);
    // position(up) lowers Y by up through AnchoredPosition_Minus; position(0) is the bar's base
    // position.
    const auto position = [&](int up) { return AnchoredPairToString(x, AnchoredPosition_Minus(y, up)); };
    // One width feeds every ###SIZE###, so all item states share the same panel width.
    const std::uint16_t width = f.LongBar ? l.AuxPanelWideLong : l.AuxPanelWide;

    // Pushed before the branch, so the position is set for both bar kinds.
    list.emplace_back("###HEALTH_INCREASED__AUX_POWER_POS###", position(0));
    // Without the animated bar, all six animation-only placeholders get the not-used text and the
    // function returns.
    if (!f.AnimatedAux) {
        for (const char* placeholder :
             {"###HEALTH_INCREASED__ANIMATED_AUX_POWER_FIX###", "###HEALTH_DAMAGE__ANIMATED_AUX_POWER_FIX###",
              "###AUX_POWER_NO_ITEMS_ACTIVE###", "###AUX_POWER_ONE_ITEMS_ACTIVE###", "###AUX_POWER_TWO_ITEMS_ACTIVE###",
              "###AUX_POWER_THREE_ITEMS_ACTIVE###"})
            list.emplace_back(placeholder, NotUsed());
        return;
    }
    // The two fixes use the size for no active items, e.g. width 102 gives "102 22".
    const std::string sizeNone = FormatAuxPowerSize(width, 0);
    list.emplace_back("###HEALTH_INCREASED__ANIMATED_AUX_POWER_FIX###",
                      FilledHudConfigPart(packs, "HUD_ANIMATIONS__HEALTH_INCREASED__ANIMATED_AUX_POWER_FIX",
                                          {{"###SIZE###", sizeNone}}));
    list.emplace_back("###HEALTH_DAMAGE__ANIMATED_AUX_POWER_FIX###",
                      FilledHudConfigPart(packs, "HUD_ANIMATIONS__HEALTH_DAMAGE__ANIMATED_AUX_POWER_FIX",
                                          {{"###SIZE###", sizeNone}, {"###POS###", position(0)}}));
    // Fetched once and filled four times, once for each count of active items.
    const std::string itemsPart = GetHudConfigPart(packs, "HUD_ANIMATIONS__AUX_POWER_N_ITEMS_ACTIVE");
    constexpr std::array<const char*, 4> ItemPlaceholders = {
        "###AUX_POWER_NO_ITEMS_ACTIVE###", "###AUX_POWER_ONE_ITEMS_ACTIVE###", "###AUX_POWER_TWO_ITEMS_ACTIVE###",
        "###AUX_POWER_THREE_ITEMS_ACTIVE###"};
    // Each step adds 10 to the height and 10 to the upward shift; with width 102 and items 2 the
    // size is "102 42" and Y is 20 less than at position(0).
    for (int items = 0; items < int(ItemPlaceholders.size()); ++items) {
        list.emplace_back(ItemPlaceholders[items],
                          FillPlaceholders(itemsPart, {{"###SIZE###", FormatAuxPowerSize(width, items)},
                                                       {"###POS###", position(10 * items)}}));
    }
}

// Vavudo Duzor layouts widen and narrow their ammo panels and show the
// secondary ammo as a text of their own; elsewhere these lines stay inert.
struct TVavudoDuzorText {
    std::string_view Placeholder;
    std::string_view Text;
    std::string_view Otherwise;
};

// A commented-out line put in place of the two main ammo panel width animations outside Vavudo
// Duzor layouts.
constexpr std::string_view Disabled = "// Disabled";
// Outside Vavudo Duzor the secondary width rows become empty, and the last row keeps only the
// HudAmmoSecondary alpha-to-0 line with both times 0.0, so the alpha change still happens but at
// once.
constexpr std::array<TVavudoDuzorText, 4> VavudoDuzorAmmoPanelTexts = {{
    {"###REPLACE_ME__AMMO_PNL_WIDE_INCREASING###", "Animate  HudAmmo  Wide  \"124\"  Deaccel  0.0  0.3", Disabled},
    {"###REPLACE_ME__AMMO_PNL_WIDE_DECREASING###", "Animate  HudAmmo  Wide  \"74\"  Deaccel  0.0  0.3", Disabled},
    {"###REPLACE_ME__AMMOSEC_PNL_WIDE_INCREASING###",
     "Animate  HudAmmoSecondary  Wide  \"50\"  Deaccel  0.0  0.3\n\n\t", ""},
    {"###REPLACE_ME__AMMOSEC_PNL_WIDE_DECREASING_PLUS_ALPHA_ANIM###",
     "Animate  HudAmmoSecondary  Wide  \"0\"  Deaccel  0.0  0.3\n\n\t"
     "Animate  HudAmmoSecondary  Alpha    \"0\"              Linear  0.3  0.0",
     "Animate  HudAmmoSecondary  Alpha    \"0\"              Linear  0.0  0.0"},
}};
// Each text brings its own leading line breaks and tabs, and every Otherwise is empty, so these
// rows add nothing outside Vavudo Duzor layouts.
constexpr std::array<TVavudoDuzorText, 6> VavudoDuzorAltAmmoTexts = {{
    {"###REPLACE_ME__SHOW_AMMOSEC_TEXT_DEACCEL###",
     "\n\n\tAnimate  HudAltAmmoTextSimulation  FgColor  \"Color_Ammo_Fg\"  Linear   0.00  0.00"
     "\n\tAnimate  HudAltAmmoTextSimulation  Alpha    \"255\"            Deaccel  0.00  0.15",
     ""},
    {"###REPLACE_ME__HIDE_AMMOSEC_TEXT_DEACCEL###",
     "\n\n\tAnimate  HudAltAmmoTextSimulation  Alpha  \"0\"  Deaccel  0.00  0.15", ""},
    {"###REPLACE_ME__AMMOSEC_TEXT_FGCOLOR_INCREASED###",
     "\n\n\tAnimate  HudAltAmmoTextSimulation  FgColor  \"Color_AmmoSec_Fg_Increased\"  Deaccel  0.0  0.2"
     "\n\tAnimate  HudAltAmmoTextSimulation  FgColor  \"Color_Ammo_Fg\"               Deaccel  0.2  0.4",
     ""},
    {"###REPLACE_ME__AMMOSEC_TEXT_FGCOLOR_DECREASED###",
     "\n\n\tAnimate  HudAltAmmoTextSimulation  FgColor  \"Color_AmmoSec_Fg_Decreased\"  Deaccel  0.0  0.2"
     "\n\tAnimate  HudAltAmmoTextSimulation  FgColor  \"Color_Ammo_Fg\"               Deaccel  0.2  0.4",
     ""},
    {"###REPLACE_ME__AMMOSEC_TEXT_FGCOLOR_EMPTY###",
     "\n\n\tAnimate  HudAltAmmoTextSimulation  FgColor  \"Color_Ammo_Fg_Empty\"  Deaccel  0.0  0.4", ""},
    {"###REPLACE_ME__AMMOSEC_TEXT_FGCOLOR_RECOVERY###",
     "\n\n\tAnimate  HudAltAmmoTextSimulation  FgColor  \"Color_Ammo_Fg\"  Linear  0.0  0.0", ""},
}};

void AppendVavudoDuzorText(TPlaceholderList& list, const TVavudoDuzorText& row, bool vavudoDuzor)
{
    // Converts the chosen view to std::string for the pair.
    list.emplace_back(std::string(row.Placeholder), std::string(vavudoDuzor ? row.Text : row.Otherwise));
}

void AppendAmmoPairs(const TPackSource& packs, TPlaceholderList& list, const TBuilderAnimationFacts& f)
{
    const THudLayout& l = f.Layout;
    // In ammo icons mode both ammo panels use their _AmmoIcons coordinates.
    list.emplace_back("###HEALTH_INCREASED__AMMO_POS###",
                      f.AmmoIcons ? AnchoredPairToString(l.AmmoX_AmmoIcons, l.AmmoY_AmmoIcons)
                                  : AnchoredPairToString(l.AmmoX, l.AmmoY));
    list.emplace_back("###HEALTH_INCREASED__AMMOSEC_POS###",
                      f.AmmoIcons ? AnchoredPairToString(l.AmmoSecX_AmmoIcons, l.AmmoSecY_AmmoIcons)
                                  : AnchoredPairToString(l.AmmoSecX, l.AmmoSecY));
    // The alternative ammo text is positioned only on layouts that set UseAltAmmoTextSimulation,
    // while its death part depends on VavudoDuzor instead.
    list.emplace_back("###HEALTH_INCREASED__ALT_AMMO_TEXT_SIMULATION###",
                      PositionedPartOrNotUsed(packs, l.UseAltAmmoTextSimulation != 0,
                                              "HUD_ANIMATIONS__HEALTH_INCREASED__ALT_AMMO_TEXT_SIMULATION",
                                              AnchoredPairToString(l.AltAmmoTextX, l.AltAmmoTextY)));
    for (const TVavudoDuzorText& row : VavudoDuzorAmmoPanelTexts)
        AppendVavudoDuzorText(list, row, f.VavudoDuzor);
    list.emplace_back("###DEATH__ALT_AMMO_TEXT_SIMULATION###",
                      PartOrNotUsed(packs, f.VavudoDuzor, "HUD_ANIMATIONS__DEATH__ALT_AMMO_TEXT_SIMULATION"));
    for (const TVavudoDuzorText& row : VavudoDuzorAltAmmoTexts)
        AppendVavudoDuzorText(list, row, f.VavudoDuzor);
    // The team position has no variant and is pushed for every builder layout.
    list.emplace_back("###HEALTH_INCREASED__TEAM_POS###", AnchoredPairToString(l.TeamX, l.TeamY));
}

} // namespace

std::uint16_t HudAnimationsTemplateEntry(THudStyle style)
{
    switch (style) {
    case HudStyles::HudBuilder: return 2;
    case HudStyles::Energy: return 4;
    case HudStyles::DavizovIriro: return 5;
    default: return 3;
    }
}

std::string FormatAuxPowerSize(std::uint16_t width, int activeItems)
{
    // Height 22 with no items active equals the "22" that HudLayoutFile gives AUX_PNL_TALL for an
    // animated bar.
    return std::to_string(width) + " " + std::to_string(22 + 10 * activeItems);
}

TPlaceholderList HudAnimationsPlaceholders(const TPackSource& packs, const TAppSettings& settings)
{
    TPlaceholderList list;
    // Only the builder style fills per-element pairs; textured styles get one pair holding their
    // style's image events.
    if (settings.HudBuilder.HudStyle == HudStyles::HudBuilder) {
        // The result of GetActiveHud is dereferenced without a check, so an active HUD must exist
        // here.
        const TBuilderAnimationFacts facts = FactsOf(*GetActiveHud(settings), settings.Crosshair);
        AppendHealthAndArmorPairs(packs, list, facts);
        AppendFacePairs(packs, list, facts);
        AppendAuxPowerPairs(packs, list, facts);
        AppendAmmoPairs(packs, list, facts);
    } else {
        list.emplace_back("###STYLE_IMAGE_EVENTS###", StylePanelImageEvents(settings.HudBuilder.HudStyle));
    }
    // Appended after the style-specific pairs, for every style.
    AppendDamageHintAndCrosshairAnimations(packs, list, settings);
    return list;
}

bool GenerateHudAnimations(const TPackSource& packs, const TAppSettings& settings, const std::filesystem::path& folder,
                           TFileWriter& out)
{
    // The style chooses both the template entry and, through HudAnimationsPlaceholders, the pairs;
    // the list is complete before extraction starts.
    return ExtractPackedEntry(packs, TScriptsDirFileIndex{HudAnimationsTemplateEntry(settings.HudBuilder.HudStyle)},
                              GameFilePath(folder, HudAnimationsFileName), HudAnimationsPlaceholders(packs, settings),
                              out);
}

} // namespace NS_KVX
