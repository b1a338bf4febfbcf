/*
 * Produces the (placeholder, value) pairs that the HUD animations template shares across styles.
 * AppendDamageHintAndCrosshairAnimations reads the active HUD's damage settings and the crosshair,
 * game and tooltip settings, and appends the pairs in a fixed order. Damage texts join two
 * constant halves around computed times through DamageAnimationBlock. Hint texts are built line by
 * line and joined with line feeds. Ammo-icon, death, crosshair and panel-event values are template
 * parts taken from the packs, or the NotUsedInThisHud comment when the feature is off.
 */
#include "generators/DamageHintAndCrosshairAnimations.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "generators/GeneratorFrame.h"
#include "model/Crosshair.h"
#include "model/TextConversions.h"

namespace NS_KVX {

namespace {

// --- damage ------------------------------------------------------------------------

struct TDamageBlockText {
    // First runs from the block's comment line through the zero-alpha reset line and ends where
    // the rise duration belongs. Second ends where the fade's start time belongs.
    std::string_view First;
    std::string_view Second;
};

// Each First ends with "Linear   0.0  ", so the half time becomes how long the colour takes to
// rise. Each Second ends with "Deaccel  ", so the half time becomes the fade start, followed by
// the full time as its duration.
constexpr TDamageBlockText LeftIndicator = {
    "\t// Left damage indicator\n"
    "\tAnimate  HudDamageIndicator  DmgColorLeft  \"Color_DamageIndicators_ZeroAlpha\"  Linear   0.0  0.0\n"
    "\tAnimate  HudDamageIndicator  DmgColorLeft  \"Color_DamageIndicators\"            Linear   0.0  ",
    "\tAnimate  HudDamageIndicator  DmgColorLeft  \"Color_DamageIndicators_ZeroAlpha\"  Deaccel  "};
constexpr TDamageBlockText RightIndicator = {
    "\t// Right damage indicator\n"
    "\tAnimate  HudDamageIndicator  DmgColorRight  \"Color_DamageIndicators_ZeroAlpha\"  Linear   0.0  0.0\n"
    "\tAnimate  HudDamageIndicator  DmgColorRight  \"Color_DamageIndicators\"            Linear   0.0  ",
    "\tAnimate  HudDamageIndicator  DmgColorRight  \"Color_DamageIndicators_ZeroAlpha\"  Deaccel  "};
constexpr TDamageBlockText LeftScreenFill = {
    "\t// Left high damage screen fill\n"
    "\tAnimate  HudDamageIndicator  DmgHighColorLeft  \"Color_DamageScreenFill_ZeroAlpha\"  Linear   0.0  0.0\n"
    "\tAnimate  HudDamageIndicator  DmgHighColorLeft  \"Color_DamageScreenFill\"            Linear   0.0  ",
    "\tAnimate  HudDamageIndicator  DmgHighColorLeft  \"Color_DamageScreenFill_ZeroAlpha\"  Deaccel  "};
constexpr TDamageBlockText RightScreenFill = {
    "\t// Right high damage screen fill\n"
    "\tAnimate  HudDamageIndicator  DmgHighColorRight  \"Color_DamageScreenFill_ZeroAlpha\"  Linear   0.0  0.0\n"
    "\tAnimate  HudDamageIndicator  DmgHighColorRight  \"Color_DamageScreenFill\"            Linear   0.0  ",
    "\tAnimate  HudDamageIndicator  DmgHighColorRight  \"Color_DamageScreenFill_ZeroAlpha\"  Deaccel  "};
constexpr TDamageBlockText FullScreenFill = {
    "\t// High damage screen fill\n"
    "\tAnimate  HudDamageIndicator  DmgFullscreenColor  \"Color_DamageScreenFill_ZeroAlpha\"  Linear   0.0  0.0\n"
    "\tAnimate  HudDamageIndicator  DmgFullscreenColor  \"Color_DamageScreenFill\"            Linear   0.0  ",
    "\tAnimate  HudDamageIndicator  DmgFullscreenColor  \"Color_DamageScreenFill_ZeroAlpha\"  Deaccel  "};

constexpr std::string_view DamageIndicatorsDisabled = "\t// Damage indicators disabled";
constexpr std::string_view ScreenFillDisabled = "\t// High damage screen fill disabled";

// Converts milliseconds to seconds with three decimals, so 500 gives the text for 0.5 seconds.
std::string FullTime(std::uint16_t milliseconds)
{
    return FormatFixed(milliseconds / 1000.0, 3);
}

std::string Block(const TDamageBlockText& block, std::uint16_t milliseconds)
{
    return DamageAnimationBlock(block.First, block.Second, milliseconds);
}

// --- hints ---------------------------------------------------------------------------

// A hint panel flashes a colour three times: the flashed colour at once, then
// back to the normal one over a second.
std::vector<std::string> FlashLines(std::string_view panel, std::string_view variable, std::string_view flashed,
                                    std::string_view normal)
{
    // Every flash line shares the panel and variable columns, separated by two spaces.
    const std::string prefix = "\tAnimate  " + std::string(panel) + "  " + std::string(variable) + "  ";
    const std::string flashedValue = "\"" + std::string(flashed) + "\"";
    std::string normalValue = "\"" + std::string(normal) + "\"";
    // The normal colour is padded with spaces to the flashed colour's width so that the timing
    // columns line up. For example, "\"Color_Text\"" has 12 characters and is padded to the 20 of
    // "\"Color_TextSelected\"".
    normalValue.resize(std::max(normalValue.size(), flashedValue.size()), ' ');
    std::vector<std::string> lines;
    // There are three flashes, starting at 0.00, 1.50 and 3.00 seconds. Each sets the flashed
    // colour over 0.01 seconds, then fades back to the normal colour over 1.00 second, starting
    // 0.10 seconds later. Each call yields six lines.
    for (const auto& [flash, fade] : {std::pair{"0.00", "0.10"}, {"1.50", "1.60"}, {"3.00", "3.10"}}) {
        lines.push_back(prefix + flashedValue + "  Linear   " + flash + "  0.01");
        lines.push_back(prefix + normalValue + "  Deaccel  " + fade + "  1.00");
    }
    return lines;
}

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
}

// Puts line feeds between lines but none after the last. An empty entry becomes a blank line, so
// {"a", "", "b"} gives "a\n\nb".
std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t k = 0; k < lines.size(); ++k)
        text += (k ? "\n" : "") + lines[k];
    return text;
}

constexpr std::string_view HintPanel = "HudHintDisplay";
constexpr std::string_view KeyHintPanel = "HudHintKeyDisplay";

// The shown hint: it opens, flashes (background and text, or the text alone
// without background) and closes after a while. The key hint panel appears
// and fades out instead of opening and closing.
std::string HintShowText(std::string_view panel, TTooltipsStyle style)
{
    // Only the exact key hint panel name selects the key-hint variant.
    const bool keyHint = panel == KeyHintPanel;
    const std::string animate = "\tAnimate  " + std::string(panel) + "  ";
    // Any style other than the two visible ones turns both colours fully transparent at time 0,
    // and the hint is never shown.
    if (style != TooltipsStyles::FullyVisible && style != TooltipsStyles::WithoutBackground)
        return JoinLines({"\t// The hints are disabled", animate + "FgColor  \"0 0 0 0\"  Linear  0.0  0.0",
                          animate + "BgColor  \"0 0 0 0\"  Linear  0.0  0.0"});

    const bool background = style == TooltipsStyles::FullyVisible;
    // The opening values share one column, as wide as the widest of them.
    const std::size_t column = !background ? 9 : keyHint ? 5 : 3;
    const auto value = [column](std::string_view text) {
        std::string quoted = "\"" + std::string(text) + "\"";
        quoted.resize(std::max(quoted.size(), column), ' ');
        return quoted;
    };
    std::vector<std::string> lines = {"\t// Show the hints"};
    // Without background the background colour is made transparent at once, so only the text
    // shows.
    if (!background)
        lines.push_back(animate + "BgColor   " + value("0 0 0 0") + "  Linear   0.00  0.00");
    // The key hint panel has no size to animate: its alpha alone shows it.
    if (keyHint) {
        lines.push_back(animate + "Alpha     " + value("255") + "  Linear   0.00  0.01");
    } else {
        // The panel collapses to size 0 within 0.10 seconds, then grows to full size from 0.10
        // seconds over 0.30 seconds.
        lines.push_back(animate + "HintSize  " + value("0") + "  Linear   0.00  0.10");
        lines.push_back(animate + "HintSize  " + value("1") + "  Deaccel  0.10  0.30");
    }
    if (background) {
        // The empty string puts a blank line before each commented group.
        lines.insert(lines.end(), {"", "\t// Flash background"});
        Append(lines, FlashLines(panel, "BgColor", "Color_TipFlashedBg", "Color_TipBg"));
    }
    lines.insert(lines.end(), {"", "\t// Flash text"});
    Append(lines, FlashLines(panel, "FgColor", "Color_TextSelected", "Color_Text"));
    lines.insert(lines.end(), {"", "\t// Hide the panel after a while"});
    // The key hint fades its alpha to 0 starting at 12.0 seconds over 2.0 seconds. The hint panel
    // shrinks to size 0 starting at 10.20 seconds over 0.30 seconds.
    lines.push_back(keyHint ? animate + "Alpha  \"0\"  Accel  12.0  2.0"
                            : animate + "HintSize  \"0\"  Accel  10.20  0.30");
    // The hint panel's text without background ends with a line end of its own.
    return JoinLines(lines) + (!background && !keyHint ? "\n" : "");
}

// --- crosshairs ----------------------------------------------------------------------

std::string NotUsedAfterLineFeed()
{
    // Unlike PartOrNotUsed, this prefixes the comment with a line feed and a tab.
    return "\n\t" + std::string(NotUsedInThisHud);
}

// One part per enabled single-crosshair layer, its outline's part before it.
// Per-weapon crosshairs have no labels to animate.
std::string CustomCrosshairParts(const TPackSource& packs, const TCrosshairSettings& crosshair,
                                 const std::string& layerPart, const std::string& outlinePart)
{
    // Per-weapon mode gives the placeholder only the not-used comment.
    if (crosshair.DifferentCrosshairs)
        return NotUsedAfterLineFeed();
    std::string text;
    for (int layer = 0; layer < SingleCrosshairLayerCount; ++layer) {
        if (!crosshair.SingleEnabled[layer])
            continue;
        const std::string number = std::to_string(layer + 1);
        // Each number fills the ###NUMBER### placeholder of both parts, so layer 0 yields parts
        // naming 1.
        if (TCrosshairElement_IsOutlineDrawn(crosshair.Single[layer]))
            text += FilledHudConfigPart(packs, outlinePart, {{"###NUMBER###", number}});
        text += FilledHudConfigPart(packs, layerPart, {{"###NUMBER###", number}});
    }
    // When no layer is enabled the text stays empty, and the not-used comment takes its place.
    return text.empty() ? NotUsedAfterLineFeed() : text;
}

std::string PartOrNotUsed(const TPackSource& packs, bool used, const std::string& partName)
{
    return used ? GetHudConfigPart(packs, partName) : std::string(NotUsedInThisHud);
}

} // namespace

std::string DamageAnimationBlock(std::string_view first, std::string_view second, std::uint16_t milliseconds)
{
    // Both times are in seconds. For 300 ms the result is First + "0.150\n" + Second + "0.150
    // 0.300": the colour rises in 0.15 seconds, then fades from 0.15 seconds over 0.3 seconds.
    const std::string half = FormatFixed(milliseconds / 2000.0, 3);
    std::string text(first);
    text += half;
    text += '\n';
    text += second;
    text += half;
    text += "  ";
    text += FullTime(milliseconds);
    return text;
}

void AppendDamageHintAndCrosshairAnimations(const TPackSource& packs, TPlaceholderList& list,
                                            const TAppSettings& settings)
{
    // Damage options come from the active HUD, while crosshair and game come from the global
    // settings.
    const TDamageSettings& damage = GetActiveHud(settings)->Damage;
    const TCrosshairSettings& crosshair = settings.Crosshair;
    const TGame game = settings.Installation.Game;
    const bool ammoIcons = TCrosshairSettings_AmmoIconsMode(crosshair);

    // Left and right indicators share the single DamageIndicatorsAnimTime.
    const std::string left = damage.UseDamageIndicators ? Block(LeftIndicator, damage.DamageIndicatorsAnimTime)
                                                        : std::string(DamageIndicatorsDisabled);
    const std::string right = damage.UseDamageIndicators ? Block(RightIndicator, damage.DamageIndicatorsAnimTime)
                                                         : std::string(DamageIndicatorsDisabled);
    // With screen fill off but indicators on, the side screen-fill placeholder receives that
    // side's indicator block again rather than the disabled comment. Only with both off does it
    // get ScreenFillDisabled.
    const auto screenFill = [&](const TDamageBlockText& block, const std::string& withoutFill) {
        if (damage.UseScreenFill)
            return Block(block, damage.ScreenFillAnimTime);
        return damage.UseDamageIndicators ? withoutFill : std::string(ScreenFillDisabled);
    };

    list.emplace_back("###REPLACE_ME__DMG_INDIC_LEFT_ANIM###", left);
    list.emplace_back("###REPLACE_ME__DMG_INDIC_RIGHT_ANIM###", right);
    list.emplace_back("###REPLACE_ME__DMG_SCREEN_FILL_LEFT_ANIM###", screenFill(LeftScreenFill, left));
    list.emplace_back("###REPLACE_ME__DMG_SCREEN_FILL_RIGHT_ANIM###", screenFill(RightScreenFill, right));
    // The full-screen fill has no indicator fallback: it is either its own block or the disabled
    // comment.
    list.emplace_back("###REPLACE_ME__DMG_SCREEN_FILL_ANIM###", damage.UseScreenFill
                                                                    ? Block(FullScreenFill, damage.ScreenFillAnimTime)
                                                                    : std::string(ScreenFillDisabled));
    // The death screen fill ends at the full ScreenFillAnimTime in seconds; 500 ms fills its end
    // time with 0.5 seconds in three decimals.
    list.emplace_back("###DEATH__SCREEN_FILL###",
                      damage.UseScreenFillWhenDie
                          ? FilledHudConfigPart(packs, "HUD_ANIMATIONS__DEATH__SCREEN_FILL",
                                                {{"###SCREEN_FILL_TIME_END###", FullTime(damage.ScreenFillAnimTime)}})
                          : std::string(NotUsedInThisHud));
    // Both hint panels follow the same tooltip style.
    list.emplace_back("###REPLACE_ME__HINTMSG_SHOW_ANIM###",
                      HintShowText(HintPanel, settings.HudBuilder.TooltipsStyle));
    list.emplace_back("###REPLACE_ME__KEYHINTMSG_SHOW_ANIM###",
                      HintShowText(KeyHintPanel, settings.HudBuilder.TooltipsStyle));
    // Both ammo-icon placeholders depend on the same AmmoIconsMode flag, so they are either both
    // filled or both not used.
    list.emplace_back("###HEALTH_INCREASED__AMMO_ICONS###",
                      PartOrNotUsed(packs, ammoIcons, "HUD_ANIMATIONS__HEALTH_INCREASED__AMMO_ICONS"));
    list.emplace_back("###DEATH__AMMO_ICONS###", PartOrNotUsed(packs, ammoIcons, "HUD_ANIMATIONS__DEATH__AMMO_ICONS"));
    list.emplace_back("###HEALTH_INCREASED__CUSTOM_CROSSHAIRS###",
                      CustomCrosshairParts(packs, crosshair, "HUD_ANIMATIONS__HEALTH_INCREASED__CUSTOM_CROSSHAIR",
                                           "HUD_ANIMATIONS__HEALTH_INCREASED__CUSTOM_CROSSHAIR_OUTLINE"));
    list.emplace_back("###DEATH__CUSTOM_CROSSHAIRS###",
                      CustomCrosshairParts(packs, crosshair, "HUD_ANIMATIONS__DEATH__CUSTOM_CROSSHAIR",
                                           "HUD_ANIMATIONS__DEATH__CUSTOM_CROSSHAIR_OUTLINE"));
    // mmodAddition stays empty unless the game is Hl2Mmod with hit markers enabled. In that case
    // the scripts pack entry MmodHitMarkersAnimationsEntry is read into it.
    std::string mmodAddition;
    if (game == Games::Hl2Mmod && crosshair.MMOD_HitMarkersEnabled)
        ReadPackedEntryText(packs, MmodHitMarkersAnimationsEntry, mmodAddition, PackedFileName<TScriptsDirFileIndex>(),
                            {});
    // The game panel events part is added for every game and every setting.
    list.emplace_back("###GAME_PANEL_EVENTS###", GetHudConfigPart(packs, "HUD_ANIMATIONS__GAME_PANEL_EVENTS"));
    list.emplace_back("###REPLACE_ME__ADDL_MMOD###", mmodAddition);
}

} // namespace NS_KVX
