/*
 * Builds the colour lines of the scheme files as key and value text, padded so the values line up.
 * Every line goes through SchemeColorDefinition, at a column one block shares, taken from that
 * block's longest key. The GUI theme side pairs the theme's fields by index with GuiColorRows,
 * which gives each field's block and whether the chat scheme overrides its alpha. The HUD side
 * walks fixed groups of rows, each naming a key and a THudColors member, and applies each row's
 * value rule before formatting it.
 */
#include "generators/SchemeColors.h"

#include <algorithm>
#include <array>
#include <span>

#include "model/Colors.h"

namespace NS_KVX {

namespace {

// Every value of a block starts in one column: its longest key plus two.
template <typename TRows> std::size_t BlockColumn(const TRows& rows)
{
    std::size_t longest = 0;
    for (const auto& row : rows)
        longest = std::max(longest, row.Key.size());
    // Example: a block whose longest key has 15 characters puts every value at column 17, so that
    // key is followed by two blanks.
    return longest + 2;
}

// --- GUI theme ----------------------------------------------------------------------

// The scheme keys are the theme's settings keys, which are plain ASCII.
std::string NarrowKey(std::u16string_view key)
{
    // Copies each UTF-16 unit into one char, which keeps the text only while every unit is below
    // 128.
    return std::string(key.begin(), key.end());
}

// Where each theme colour goes; its key is its settings key.
struct TGuiColorRow {
    // Rows with the same Block are written together, and each change of Block adds a blank line.
    std::uint8_t Block;
    // The chat scheme draws these see-through, whatever the theme's alpha.
    bool TranslucentInChat;
};

// Alphas that replace a theme colour's own: 50 for translucent rows in the chat scheme, 100 for
// the tip background and 150 for the flashed tip background.
constexpr std::uint8_t ChatAlpha = 50;
constexpr std::uint8_t TipBgAlpha = 100;
constexpr std::uint8_t TipFlashedBgAlpha = 150;

// Field order of TGuiThemeColors.
constexpr std::array<TGuiColorRow, GuiThemeColorCount> GuiColorRows = {{
    {1, false}, // BorderBright
    {1, false}, // BorderDark
    {2, false}, // ActiveWindow
    {2, false}, // InactiveWindow
    {2, false}, // PanelBg
    {3, true},  // Btn
    {3, true},  // BtnFocused
    {3, true},  // BtnPressed
    {4, true},  // Slider
    {4, true},  // SliderTrack
    {5, true},  // ActionElemBg
    {5, false}, // ActionElemBgSelected
    {5, false}, // ActionElemBgDisabled
    {6, false}, // Text
    {6, false}, // TextFocused
    {6, false}, // TextSelected
    {6, false}, // TextDisabled1
    {6, false}, // TextDisabled2
    {6, false}, // TextMainMenu
    {6, false}, // TextMainMenuSelected
}};

// One column for every theme line, including the fixed Color_Debug, Color_Blank and tip lines: the
// longest theme key plus two.
const std::size_t GuiColumn = BlockColumn(GuiThemeColorFields);

std::string GuiThemeLines(const TGuiThemeColors& theme, TSchemeColorsKind kind)
{
    std::string text;
    // Starting from the first row's block means no blank line comes before the first colour.
    std::uint8_t block = GuiColorRows.front().Block;
    for (std::size_t i = 0; i < GuiThemeColorCount; ++i) {
        const TGuiColorRow& row = GuiColorRows[i];
        if (row.Block != block) {
            text += '\n';
            block = row.Block;
        }
        // Only the chat scheme overrides alpha, and only on rows marked TranslucentInChat; every
        // other kind writes the theme's own alpha.
        const bool custom = kind == SchemeColorsKinds::ChatScheme && row.TranslucentInChat;
        // Row i and GuiThemeColorFields[i] are paired by index, so both lists must keep the field
        // order of TGuiThemeColors.
        const TRgbaColor& color = theme.*GuiThemeColorFields[i].Member;
        text += SchemeColorDefinition(NarrowKey(GuiThemeColorFields[i].Key), GuiColumn,
                                      WriteSchemeColorLine(color, custom, ChatAlpha));
    }
    return text;
}

std::string TipLines(const TGuiThemeColors& theme)
{
    // The leading line feed separates the tips from the last theme block. Both tip colours are
    // marked custom with fixed alphas: Color_ActionElemBg at 100 and Color_ActionElemBgSelected at
    // 150.
    return "\n" +
           SchemeColorDefinition("Color_TipBg", GuiColumn,
                                 WriteSchemeColorLine(theme.Color_ActionElemBg, true, TipBgAlpha)) +
           SchemeColorDefinition("Color_TipFlashedBg", GuiColumn,
                                 WriteSchemeColorLine(theme.Color_ActionElemBgSelected, true, TipFlashedBgAlpha));
}

// --- HUD ------------------------------------------------------------------------------

enum class THudValueRule : std::uint8_t {
    // Writes the member's colour as it is.
    Colour,
    // Writes 0 0 0 0 for every style but the HUD builder.
    ClearedWhenTextured,
    // Keeps the member's RGB and sets alpha to 0, for the colour the game fades to.
    ZeroAlpha,
};

struct THudColorRow {
    std::string_view Key;
    // Pointer into THudColors. Two rows may share one member, as the damage rows do with different
    // rules.
    TRgbaColor THudColors::*Member;
    THudValueRule Rule = THudValueRule::Colour;
    // Written only for a face icon drawn with two glyphs.
    bool SecondFaceGlyph = false;
};

enum class THudGroupCondition : std::uint8_t {
    Always,
    // Groups with this condition are written only for a Face View layout of the HUD builder.
    BuilderFaceView,
};

struct THudColorGroup {
    std::string_view Comment;
    THudGroupCondition Condition;
    std::span<const THudColorRow> Rows;
};

constexpr auto Cleared = THudValueRule::ClearedWhenTextured;

constexpr THudColorRow HealthRows[] = {
    {"Color_Health_Fg", &THudColors::Color_Health},
    {"Color_Health_Fg_Increased", &THudColors::Color_HealthIncr},
    {"Color_Health_Fg_DamageTaken", &THudColors::Color_HealthDmg},
    {"Color_Health_Fg_Pulse", &THudColors::Color_HealthPulse},
    {"Color_Health_Bg", &THudColors::Color_HealthPanel, Cleared},
    {"Color_Health_Bg_Increased", &THudColors::Color_HealthPanelIncr, Cleared},
    {"Color_Health_Bg_DamageTaken", &THudColors::Color_HealthPanelDmg, Cleared},
    {"Color_Health_Bg_Pulse", &THudColors::Color_HealthPanelPulse, Cleared},
    {"Color_HealthIcon_Fg", &THudColors::Color_HealthIcon, Cleared},
    {"Color_HealthIcon_Fg_Increased", &THudColors::Color_HealthIconIncr, Cleared},
    {"Color_HealthIcon_Fg_DamageTaken", &THudColors::Color_HealthIconDmg, Cleared},
    {"Color_HealthIcon_Fg_Pulse", &THudColors::Color_HealthIconPulse, Cleared},
};

constexpr THudColorRow SuitPowerRows[] = {
    {"Color_SuitPower_Fg", &THudColors::Color_Armor},
    {"Color_SuitPower_Fg_Increased", &THudColors::Color_ArmorIncr},
    {"Color_SuitPower_Fg_DamageTaken", &THudColors::Color_ArmorDmg},
    {"Color_SuitPower_Fg_Empty", &THudColors::Color_ArmorEmpty},
    {"Color_SuitPower_Bg", &THudColors::Color_ArmorPanel, Cleared},
    {"Color_SuitPower_Bg_Increased", &THudColors::Color_ArmorPanelIncr, Cleared},
    {"Color_SuitPower_Bg_DamageTaken", &THudColors::Color_ArmorPanelDmg, Cleared},
    {"Color_SuitPower_Bg_Empty", &THudColors::Color_ArmorPanelEmpty, Cleared},
    {"Color_SuitPowerIcon_Fg", &THudColors::Color_ArmorIcon, Cleared},
    {"Color_SuitPowerIcon_Fg_Increased", &THudColors::Color_ArmorIconIncr, Cleared},
    {"Color_SuitPowerIcon_Fg_DamageTaken", &THudColors::Color_ArmorIconDmg, Cleared},
    {"Color_SuitPowerIcon_Fg_Empty", &THudColors::Color_ArmorIconEmpty, Cleared},
};

// Spelled out only so that the face rows can set SecondFaceGlyph, the fourth field.
constexpr auto Plain = THudValueRule::Colour;

constexpr THudColorRow FaceRows[] = {
    {"Color_FaceIcon_Fg", &THudColors::Color_FaceIcon},
    {"Color_FaceIcon_Fg_Increased", &THudColors::Color_FaceIconIncr},
    {"Color_FaceIcon_Fg_DamageTaken", &THudColors::Color_FaceIconDmg},
    {"Color_FaceIcon_Fg_Pulse", &THudColors::Color_FaceIconPulse},
    {"Color_FaceIcon2_Fg", &THudColors::Color_FaceIcon2, Plain, true},
    {"Color_FaceIcon2_Fg_Increased", &THudColors::Color_FaceIcon2Incr, Plain, true},
    {"Color_FaceIcon2_Fg_DamageTaken", &THudColors::Color_FaceIcon2Dmg, Plain, true},
    {"Color_FaceIcon2_Fg_Pulse", &THudColors::Color_FaceIcon2Pulse, Plain, true},
    {"Color_FaceIconBack_Fg", &THudColors::Color_FaceIconBack},
    {"Color_FaceIconBack_Fg_Increased", &THudColors::Color_FaceIconBackIncr},
    {"Color_FaceIconBack_Fg_DamageTaken", &THudColors::Color_FaceIconBackDmg},
    {"Color_FaceIconBack_Fg_Pulse", &THudColors::Color_FaceIconBackPulse},
    {"Color_Face_Bg", &THudColors::Color_FacePanel},
    {"Color_Face_Bg_Increased", &THudColors::Color_FacePanelIncr},
    {"Color_Face_Bg_DamageTaken", &THudColors::Color_FacePanelDmg},
    {"Color_Face_Bg_Pulse", &THudColors::Color_FacePanelPulse},
};

constexpr THudColorRow AuxPowerRows[] = {
    {"Color_HudAuxPower_Fg_100", &THudColors::Color_Power100},
    {"Color_HudAuxPower_Fg_Not100", &THudColors::Color_PowerDecr100},
    {"Color_HudAuxPower_Fg_Below25", &THudColors::Color_PowerDecr25},
    {"Color_HudAuxPower_Fg_Above25", &THudColors::Color_PowerIncr25},
    {"Color_HudAuxPower_Bg_100", &THudColors::Color_PowerPanel100, Cleared},
    {"Color_HudAuxPower_Bg_Not100", &THudColors::Color_PowerPanelDecr100, Cleared},
    {"Color_HudAuxPower_Bg_Below25", &THudColors::Color_PowerPanelDecr25, Cleared},
    {"Color_HudAuxPower_Bg_Above25", &THudColors::Color_PowerPanelIncr25, Cleared},
    {"Color_Flashlight_Bg", &THudColors::Color_FlashlightPanel, Cleared},
};

constexpr THudColorRow AmmoRows[] = {
    {"Color_Ammo_Fg", &THudColors::Color_Ammo},
    {"Color_Ammo_Fg_Increased", &THudColors::Color_AmmoIncr},
    {"Color_Ammo_Fg_Decreased", &THudColors::Color_AmmoDecr},
    {"Color_Ammo_Fg_Empty", &THudColors::Color_AmmoEmpty},
    {"Color_Ammo_Bg", &THudColors::Color_AmmoPanel, Cleared},
    {"Color_Ammo_Bg_Increased", &THudColors::Color_AmmoPanelIncr, Cleared},
    {"Color_Ammo_Bg_Decreased", &THudColors::Color_AmmoPanelDecr, Cleared},
    {"Color_Ammo_Bg_Empty", &THudColors::Color_AmmoPanelEmpty, Cleared},
    {"Color_AmmoSec_Fg_Increased", &THudColors::Color_AmmoSecIncr},
    {"Color_AmmoSec_Fg_Decreased", &THudColors::Color_AmmoSecDecr},
    {"Color_AmmoSec_Fg_Empty", &THudColors::Color_AmmoSecEmpty},
    {"Color_AmmoSec_Bg_Increased", &THudColors::Color_AmmoSecPanelIncr, Cleared},
    {"Color_AmmoSec_Bg_Decreased", &THudColors::Color_AmmoSecPanelDecr, Cleared},
    {"Color_AmmoSec_Bg_Empty", &THudColors::Color_AmmoSecPanelEmpty, Cleared},
};

constexpr THudColorRow WeaponSlotRows[] = {
    {"Color_WpnIcon", &THudColors::Color_WpnIcon},
    {"Color_WpnIconSelected", &THudColors::Color_WpnIconSelected},
    {"Color_WpnBoxPanel", &THudColors::Color_WpnBoxPanel},
    {"Color_WpnBoxPanelSelected", &THudColors::Color_WpnBoxPanelSelected},
    {"Color_WpnBoxPanelEmpty", &THudColors::Color_WpnBoxPanelEmpty},
    {"Color_WpnBoxNumbers", &THudColors::Color_WpnBoxNumbers},
    {"Color_WpnName", &THudColors::Color_WpnName},
};

constexpr auto ZeroAlpha = THudValueRule::ZeroAlpha;

// The game fades damage effects to the same colour without alpha.
constexpr THudColorRow DamageRows[] = {
    {"Color_DamageIndicators", &THudColors::Color_DamageIndicators},
    {"Color_DamageIndicators_ZeroAlpha", &THudColors::Color_DamageIndicators, ZeroAlpha},
    {"Color_DamageScreenFill", &THudColors::Color_DamageScreenFill},
    {"Color_DamageScreenFill_ZeroAlpha", &THudColors::Color_DamageScreenFill, ZeroAlpha},
};

// Groups are written in this order, each headed by its comment line and set apart from the group
// before it by one blank line.
constexpr THudColorGroup HudColorGroupsInFileOrder[] = {
    {"\t\t// Health\n", THudGroupCondition::Always, HealthRows},
    {"\t\t// SuitPower (Armor)\n", THudGroupCondition::Always, SuitPowerRows},
    {"\t\t// Face\n", THudGroupCondition::BuilderFaceView, FaceRows},
    {"\t\t// SuitAuxPower\n", THudGroupCondition::Always, AuxPowerRows},
    {"\t\t// Ammo (no colors for ammo2, it doesn't work)\n", THudGroupCondition::Always, AmmoRows},
    {"\t\t// Weapon Slots\n", THudGroupCondition::Always, WeaponSlotRows},
    {"\t\t// Damage\n", THudGroupCondition::Always, DamageRows},
};

TRgbaColor HudLineValue(const THudColors& colors, const THudColorRow& row, bool textured)
{
    TRgbaColor color = colors.*row.Member;
    switch (row.Rule) {
    case THudValueRule::Colour: break;
    case THudValueRule::ClearedWhenTextured:
        // Example: Color_Health_Bg on a textured style becomes 0 0 0 0 whatever colour is stored;
        // on the builder it keeps the stored colour.
        if (textured)
            color = TRgbaColor{0, 0, 0, 0};
        break;
    // Example: a damage colour of 255 0 0 200 is written as 255 0 0 0 on its _ZeroAlpha line.
    case THudValueRule::ZeroAlpha: color.A = 0; break;
    }
    return color;
}

} // namespace

std::string SchemeColorDefinition(std::string_view key, std::size_t column, std::string_view valuePart)
{
    std::string line = "\t\t";
    line += key;
    // Pads up to the column when the key is shorter. A key as long as the column or longer gets no
    // blank, so its value follows it directly. Example: Color_Blank, 11 characters, at column 20
    // gets 9 blanks.
    line.append(column > key.size() ? column - key.size() : 0, ' ');
    line += valuePart;
    return line;
}

std::string WriteSchemeColorLine(const TRgbaColor& color, bool custom, std::uint8_t alpha)
{
    TRgbaColor written = color;
    // With custom only alpha changes: 10 20 30 255 with alpha 50 gives "10 20 30 50" followed by
    // the note.
    if (custom)
        written.A = alpha;
    std::string value = '"' + ColorToSchemeStringA(written) + '"';
    if (custom)
        value += " // custom for this scheme, see source in SourceScheme.res";
    return value + '\n';
}

std::string WriteClientSchemeColors(const TGuiThemeColors& theme, TSchemeColorsKind kind) noexcept
{
    std::string text = "\tColors\n\t{\n";
    // Color_Debug and Color_Blank have fixed values; they are written before any theme colour and
    // followed by a blank line.
    text += SchemeColorDefinition("Color_Debug", GuiColumn, "\"255 0 255 255\"\n");
    text += SchemeColorDefinition("Color_Blank", GuiColumn, "\"0 0 0 0\"\n");
    text += '\n';
    text += GuiThemeLines(theme, kind);
    // Only the client scheme gets the tip colours. The source scheme and any unknown kind get
    // neither tips nor chat alpha.
    if (kind == SchemeColorsKinds::ClientScheme)
        text += TipLines(theme);
    text += "\t}\n";
    return text;
}

std::string WriteHudColorLine(const TRgbaColor& color) noexcept
{
    // Unlike theme lines, HUD lines never carry a note or an alpha override; any change to the
    // colour is made before this call.
    return '"' + ColorToSchemeStringA(color) + "\"\n";
}

std::string WriteHudSchemeColors(const THudColors& colors, THudStyle hudStyle, bool faceViewLayout,
                                 bool faceIconHasSecondGlyph) noexcept
{
    // Every style other than the HUD builder counts as textured, so an unknown style also gets
    // cleared panel and icon colours.
    const bool textured = hudStyle != HudStyles::HudBuilder;
    const bool faceGroupShown = !textured && faceViewLayout;
    std::string text;
    for (const THudColorGroup& group : HudColorGroupsInFileOrder) {
        if (group.Condition == THudGroupCondition::BuilderFaceView && !faceGroupShown)
            continue;
        // No blank line comes before the first group written.
        if (!text.empty())
            text += '\n';
        text += group.Comment;
        // The column is taken from every row of the group, including second-glyph rows that may be
        // skipped, so the padding does not depend on faceIconHasSecondGlyph.
        const std::size_t column = BlockColumn(group.Rows);
        for (const THudColorRow& row : group.Rows) {
            if (row.SecondFaceGlyph && !faceIconHasSecondGlyph)
                continue;
            text += SchemeColorDefinition(row.Key, column, WriteHudColorLine(HudLineValue(colors, row, textured)));
        }
    }
    return text;
}

} // namespace NS_KVX
