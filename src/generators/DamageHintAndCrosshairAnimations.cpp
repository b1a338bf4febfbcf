#include "generators/DamageHintAndCrosshairAnimations.h"

#include <initializer_list>
#include <string_view>

#include "generators/GeneratorFrame.h"
#include "model/Crosshair.h"
#include "model/HexAndFiles.h"

namespace NS_KVX {

namespace {

std::string JoinLines(std::initializer_list<std::string_view> lines)
{
    std::string text;
    bool first = true;
    for (std::string_view line : lines) {
        if (!first)
            text += '\n';
        text += line;
        first = false;
    }
    return text;
}

// --- damage ------------------------------------------------------------------------

struct TDamageBlockText {
    std::string_view First;
    std::string_view Second;
};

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

std::string FullTime(std::uint16_t milliseconds) { return FormatFixed(milliseconds / 1000.0, 3); }

std::string Block(const TDamageBlockText& block, std::uint16_t milliseconds)
{
    return DamageAnimationBlock(block.First, block.Second, milliseconds);
}

// --- hints ---------------------------------------------------------------------------

std::string HintShowText(TTooltipsStyle style)
{
    switch (style) {
    case TooltipsStyles::FullyVisible:
        return JoinLines({
            "\t// Show the hints",
            "\tAnimate  HudHintDisplay  HintSize  \"0\"  Linear   0.00  0.10",
            "\tAnimate  HudHintDisplay  HintSize  \"1\"  Deaccel  0.10  0.30",
            "",
            "\t// Flash background",
            "\tAnimate  HudHintDisplay  BgColor  \"Color_TipFlashedBg\"  Linear   0.00  0.01",
            "\tAnimate  HudHintDisplay  BgColor  \"Color_TipBg\"         Deaccel  0.10  1.00",
            "\tAnimate  HudHintDisplay  BgColor  \"Color_TipFlashedBg\"  Linear   1.50  0.01",
            "\tAnimate  HudHintDisplay  BgColor  \"Color_TipBg\"         Deaccel  1.60  1.00",
            "\tAnimate  HudHintDisplay  BgColor  \"Color_TipFlashedBg\"  Linear   3.00  0.01",
            "\tAnimate  HudHintDisplay  BgColor  \"Color_TipBg\"         Deaccel  3.10  1.00",
            "",
            "\t// Flash text",
            "\tAnimate  HudHintDisplay  FgColor  \"Color_TextSelected\"  Linear   0.00  0.01",
            "\tAnimate  HudHintDisplay  FgColor  \"Color_Text\"          Deaccel  0.10  1.00",
            "\tAnimate  HudHintDisplay  FgColor  \"Color_TextSelected\"  Linear   1.50  0.01",
            "\tAnimate  HudHintDisplay  FgColor  \"Color_Text\"          Deaccel  1.60  1.00",
            "\tAnimate  HudHintDisplay  FgColor  \"Color_TextSelected\"  Linear   3.00  0.01",
            "\tAnimate  HudHintDisplay  FgColor  \"Color_Text\"          Deaccel  3.10  1.00",
            "",
            "\t// Hide the panel after a while",
            "\tAnimate  HudHintDisplay  HintSize  \"0\"  Accel  10.20  0.30",
        });
    case TooltipsStyles::WithoutBackground:
        return JoinLines({
                   "\t// Show the hints",
                   "\tAnimate  HudHintDisplay  BgColor   \"0 0 0 0\"  Linear   0.00  0.00",
                   "\tAnimate  HudHintDisplay  HintSize  \"0\"        Linear   0.00  0.10",
                   "\tAnimate  HudHintDisplay  HintSize  \"1\"        Deaccel  0.10  0.30",
                   "",
                   "\t// Flash text",
                   "\tAnimate  HudHintDisplay  FgColor  \"Color_TextSelected\"  Linear   0.00  0.01",
                   "\tAnimate  HudHintDisplay  FgColor  \"Color_Text\"          Deaccel  0.10  1.00",
                   "\tAnimate  HudHintDisplay  FgColor  \"Color_TextSelected\"  Linear   1.50  0.01",
                   "\tAnimate  HudHintDisplay  FgColor  \"Color_Text\"          Deaccel  1.60  1.00",
                   "\tAnimate  HudHintDisplay  FgColor  \"Color_TextSelected\"  Linear   3.00  0.01",
                   "\tAnimate  HudHintDisplay  FgColor  \"Color_Text\"          Deaccel  3.10  1.00",
                   "",
                   "\t// Hide the panel after a while",
                   "\tAnimate  HudHintDisplay  HintSize  \"0\"  Accel  10.20  0.30",
               }) +
               "\n";
    default:
        return JoinLines({
            "\t// The hints are disabled",
            "\tAnimate  HudHintDisplay  FgColor  \"0 0 0 0\"  Linear  0.0  0.0",
            "\tAnimate  HudHintDisplay  BgColor  \"0 0 0 0\"  Linear  0.0  0.0",
        });
    }
}

std::string KeyHintShowText(TTooltipsStyle style)
{
    switch (style) {
    case TooltipsStyles::FullyVisible:
        return JoinLines({
            "\t// Show the hints",
            "\tAnimate  HudHintKeyDisplay  HintSize  \"0\"    Linear   0.00  0.10",
            "\tAnimate  HudHintKeyDisplay  HintSize  \"1\"    Deaccel  0.10  2.00",
            "\tAnimate  HudHintKeyDisplay  Alpha     \"255\"  Linear   0.00  0.01",
            "",
            "\t// Flash background",
            "\tAnimate  HudHintKeyDisplay  BgColor  \"Color_TipFlashedBg\"  Linear   0.00  0.01",
            "\tAnimate  HudHintKeyDisplay  BgColor  \"Color_TipBg\"         Deaccel  0.10  1.00",
            "\tAnimate  HudHintKeyDisplay  BgColor  \"Color_TipFlashedBg\"  Linear   1.50  0.01",
            "\tAnimate  HudHintKeyDisplay  BgColor  \"Color_TipBg\"         Deaccel  1.60  1.00",
            "\tAnimate  HudHintKeyDisplay  BgColor  \"Color_TipFlashedBg\"  Linear   3.00  0.01",
            "\tAnimate  HudHintKeyDisplay  BgColor  \"Color_TipBg\"         Deaccel  3.10  1.00",
            "",
            "\t// Flash text",
            "\tAnimate  HudHintKeyDisplay  FgColor  \"Color_TextSelected\"  Linear   0.00  0.01",
            "\tAnimate  HudHintKeyDisplay  FgColor  \"Color_Text\"          Deaccel  0.10  1.00",
            "\tAnimate  HudHintKeyDisplay  FgColor  \"Color_TextSelected\"  Linear   1.50  0.01",
            "\tAnimate  HudHintKeyDisplay  FgColor  \"Color_Text\"          Deaccel  1.60  1.00",
            "\tAnimate  HudHintKeyDisplay  FgColor  \"Color_TextSelected\"  Linear   3.00  0.01",
            "\tAnimate  HudHintKeyDisplay  FgColor  \"Color_Text\"          Deaccel  3.10  1.00",
            "",
            "\t// Hide the panel after a while",
            "\tAnimate  HudHintKeyDisplay  Alpha  \"0\"  Accel  12.0  2.0",
        });
    case TooltipsStyles::WithoutBackground:
        return JoinLines({
            "\t// Show the hints",
            "\tAnimate  HudHintKeyDisplay  BgColor   \"0 0 0 0\"  Linear   0.00  0.00",
            "\tAnimate  HudHintKeyDisplay  HintSize  \"0\"        Linear   0.00  0.10",
            "\tAnimate  HudHintKeyDisplay  HintSize  \"1\"        Deaccel  0.10  2.00",
            "\tAnimate  HudHintKeyDisplay  Alpha     \"255\"      Linear   0.00  0.01",
            "",
            "\t// Flash text",
            "\tAnimate  HudHintKeyDisplay  FgColor  \"Color_TextSelected\"  Linear   0.00  0.01",
            "\tAnimate  HudHintKeyDisplay  FgColor  \"Color_Text\"          Deaccel  0.10  1.00",
            "\tAnimate  HudHintKeyDisplay  FgColor  \"Color_TextSelected\"  Linear   1.50  0.01",
            "\tAnimate  HudHintKeyDisplay  FgColor  \"Color_Text\"          Deaccel  1.60  1.00",
            "\tAnimate  HudHintKeyDisplay  FgColor  \"Color_TextSelected\"  Linear   3.00  0.01",
            "\tAnimate  HudHintKeyDisplay  FgColor  \"Color_Text\"          Deaccel  3.10  1.00",
            "",
            "\t// Hide the panel after a while",
            "\tAnimate  HudHintKeyDisplay  Alpha  \"0\"  Accel  12.0  2.0",
        });
    default:
        return JoinLines({
            "\t// The hints are disabled",
            "\tAnimate  HudHintKeyDisplay  FgColor  \"0 0 0 0\"  Linear  0.0  0.0",
            "\tAnimate  HudHintKeyDisplay  BgColor  \"0 0 0 0\"  Linear  0.0  0.0",
        });
    }
}

// --- crosshairs ----------------------------------------------------------------------

std::string NotUsedAfterLineFeed() { return "\n\t" + std::string(NotUsedInThisHud); }

std::string CustomCrosshairAnimations(const TCrosshairSettings& crosshair, TGame game)
{
    if (game == Games::Hl2Deathmatch)
        return GetHudConfigPart("HUD_ANIMATIONS__HEALTH_INCREASED__CUSTOM_CROSSHAIR_HL2DM");
    if (crosshair.DifferentCrosshairs)
        return NotUsedAfterLineFeed();
    std::string text;
    for (int layer = 0; layer < SingleCrosshairLayerCount; ++layer) {
        if (!crosshair.SingleEnabled[layer])
            continue;
        const std::string number = std::to_string(layer + 1);
        if (TCrosshairElement_IsOutlineDrawn(crosshair.Single[layer]))
            text += FilledHudConfigPart("HUD_ANIMATIONS__HEALTH_INCREASED__CUSTOM_CROSSHAIR_OUTLINE",
                                        {{"###NUMBER###", number}});
        text += FilledHudConfigPart("HUD_ANIMATIONS__HEALTH_INCREASED__CUSTOM_CROSSHAIR", {{"###NUMBER###", number}});
    }
    return text.empty() ? NotUsedAfterLineFeed() : text;
}

std::string PartOrNotUsed(bool used, const std::string& partName)
{
    return used ? GetHudConfigPart(partName) : std::string(NotUsedInThisHud);
}

} // namespace

std::string DamageAnimationBlock(std::string_view first, std::string_view second, std::uint16_t milliseconds)
{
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

void AppendDamageHintAndCrosshairAnimations(TPlaceholderList& list, const TAppSettings& settings)
{
    const TDamageSettings& damage = GetActiveHud(settings)->Damage;
    const TCrosshairSettings& crosshair = settings.Crosshair;
    const TGame game = settings.Installation.Game;
    const bool ammoIcons = TCrosshairSettings_AmmoIconsMode(crosshair);

    const std::string left = damage.UseDamageIndicators ? Block(LeftIndicator, damage.DamageIndicatorsAnimTime)
                                                        : std::string(DamageIndicatorsDisabled);
    const std::string right = damage.UseDamageIndicators ? Block(RightIndicator, damage.DamageIndicatorsAnimTime)
                                                         : std::string(DamageIndicatorsDisabled);
    const auto screenFill = [&](const TDamageBlockText& block, const std::string& withoutFill) {
        if (damage.UseScreenFill)
            return Block(block, damage.ScreenFillAnimTime);
        return damage.UseDamageIndicators ? withoutFill : std::string(ScreenFillDisabled);
    };

    list.emplace_back("###REPLACE_ME__DMG_INDIC_LEFT_ANIM###", left);
    list.emplace_back("###REPLACE_ME__DMG_INDIC_RIGHT_ANIM###", right);
    list.emplace_back("###REPLACE_ME__DMG_SCREEN_FILL_LEFT_ANIM###", screenFill(LeftScreenFill, left));
    list.emplace_back("###REPLACE_ME__DMG_SCREEN_FILL_RIGHT_ANIM###", screenFill(RightScreenFill, right));
    list.emplace_back("###REPLACE_ME__DMG_SCREEN_FILL_ANIM###", damage.UseScreenFill
                                                                    ? Block(FullScreenFill, damage.ScreenFillAnimTime)
                                                                    : std::string(ScreenFillDisabled));
    list.emplace_back("###DEATH__SCREEN_FILL###",
                      damage.UseScreenFillWhenDie
                          ? FilledHudConfigPart("HUD_ANIMATIONS__DEATH__SCREEN_FILL",
                                                {{"###SCREEN_FILL_TIME_END###", FullTime(damage.ScreenFillAnimTime)}})
                          : std::string(NotUsedInThisHud));
    list.emplace_back("###REPLACE_ME__HINTMSG_SHOW_ANIM###", HintShowText(settings.HudBuilder.TooltipsStyle));
    list.emplace_back("###REPLACE_ME__KEYHINTMSG_SHOW_ANIM###", KeyHintShowText(settings.HudBuilder.TooltipsStyle));
    list.emplace_back("###HEALTH_INCREASED__AMMO_ICONS###",
                      PartOrNotUsed(ammoIcons, "HUD_ANIMATIONS__HEALTH_INCREASED__AMMO_ICONS"));
    list.emplace_back("###DEATH__AMMO_ICONS###", PartOrNotUsed(ammoIcons, "HUD_ANIMATIONS__DEATH__AMMO_ICONS"));
    list.emplace_back("###HEALTH_INCREASED__CUSTOM_CROSSHAIRS###", CustomCrosshairAnimations(crosshair, game));
    std::string mmodAddition;
    if (game == Games::Hl2Mmod && crosshair.MMOD_HitMarkersEnabled)
        ReadPackedEntryText(MmodHitMarkersAnimationsEntry, mmodAddition, PackedFileName<TScriptsDirFileIndex>(), {});
    list.emplace_back("###REPLACE_ME__ADDL_MMOD###", mmodAddition);
}

} // namespace NS_KVX
