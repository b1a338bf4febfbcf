/*
 * Builds the About page's texts as UTF-16 strings. The build date starts as a compiler date text,
 * which is widened, split into whitespace fields and reordered into year, month number and day.
 * The changelog, known issues and thanks are fixed tables of headed groups of items. Each table is
 * written out through AppendGroup and AppendItem, so every item begins with a bullet and its later
 * lines are indented. Changelog entries also get a header line padded with '=' to HeaderWidth, a
 * build-date line and a closing rule of the same width; each function builds its text anew on
 * every call, with no state shared.
 */
#include "shell/AboutTexts.h"

#include <array>
#include <vector>

#include "model/ProgramTexts.h"

namespace {

// The width of every changelog header and closing rule; a header already this long or longer gets
// no padding.
constexpr std::size_t HeaderWidth = 51;
constexpr std::u16string_view ProgramTitle = u"HL2 Kelm's VEZe";

// Each byte becomes one UTF-16 unit of the same value, so ASCII text comes through unchanged, and
// the standard compiler date text is ASCII.
std::u16string Widen(std::string_view text)
{
    std::u16string wide;
    wide.reserve(text.size());
    for (unsigned char c : text)
        wide.push_back(char16_t(c));
    return wide;
}

// The first abbreviation found anywhere in the text wins, so "Jan" gives "01"; a text that holds
// none gives an empty string, and the build date then has nothing between its two dots.
std::u16string MonthNumber(const std::u16string& month)
{
    static constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 12> Months = {{
        {u"Jan", u"01"}, {u"Feb", u"02"}, {u"Mar", u"03"}, {u"Apr", u"04"}, {u"May", u"05"}, {u"Jun", u"06"},
        {u"Jul", u"07"}, {u"Aug", u"08"}, {u"Sep", u"09"}, {u"Oct", u"10"}, {u"Nov", u"11"}, {u"Dec", u"12"},
    }};
    for (const auto& [name, number] : Months)
        if (month.find(name) != std::u16string::npos)
            return std::u16string(number);
    return {};
}

struct TTextGroup {
    std::u16string_view Heading;
    std::vector<std::u16string_view> Items;
};

struct TChangelogEntry {
    std::u16string_view Version;
    std::u16string_view Date;
    std::vector<TTextGroup> Groups;
};

// Whitespace-separated fields, as a formatted stream read would take them.
std::vector<std::u16string> Fields(const std::u16string& text)
{
    std::vector<std::u16string> fields;
    std::u16string field;
    for (char16_t c : text) {
        // Space, tab, newline, vertical tab, form feed and carriage return separate fields; a run
        // of them makes no empty field, so a one-digit day padded with a space still gives three
        // fields.
        if (c == u' ' || (c >= u'\t' && c <= u'\r')) {
            if (!field.empty())
                fields.push_back(std::move(field));
            field.clear();
        } else {
            field += c;
        }
    }
    if (!field.empty())
        fields.push_back(std::move(field));
    return fields;
}

// For version "2.3" the text before padding is 27 units long, so 24 '=' follow; "1.15" gives 28
// units and 23 '='.
std::u16string Header(std::u16string_view version)
{
    std::u16string line = u"===== " + std::u16string(ProgramTitle) + u" v" + std::u16string(version) + u" ";
    if (line.size() < HeaderWidth)
        line.append(HeaderWidth - line.size(), u'=');
    return line;
}

// Items are written "• text"; a line break inside an item continues indented.
void AppendItem(std::u16string& text, std::u16string_view item)
{
    // The bullet and its space take two units, so the two spaces added after each line break line
    // the continuation up under the item's first character.
    text += u"• ";
    for (char16_t c : item) {
        text += c;
        if (c == u'\n')
            text += u"  ";
    }
    text += u'\n';
}

// The heading stands on its own line with the items after it; no blank line follows, so each
// caller adds its own separators.
void AppendGroup(std::u16string& text, const TTextGroup& group)
{
    text += group.Heading;
    text += u'\n';
    for (std::u16string_view item : group.Items)
        AppendItem(text, item);
}

} // namespace

std::u16string BuildAboutTextFrom(std::string_view compileDate)
{
    std::vector<std::u16string> fields = Fields(Widen(compileDate));
    // Exactly three fields from here on: missing ones are empty and extra ones are dropped, so a
    // short or empty date text never indexes past the end, and an empty text gives "Build date:
    // ..".
    fields.resize(3);
    const std::u16string& month = fields[0];
    // The day is copied because it may be padded: "7" becomes "07", while a two-digit day is left
    // as it is.
    std::u16string day = fields[1];
    const std::u16string& year = fields[2];
    if (day.size() == 1)
        day.insert(day.begin(), u'0');
    return u"Build date: " + year + u"." + MonthNumber(month) + u"." + day;
}

// __DATE__ is fixed when this file is compiled, so the text changes only when this file is
// rebuilt.
std::u16string BuildAboutText() { return BuildAboutTextFrom(__DATE__); }

std::u16string ChangelogText()
{
    // Newest entry first, and the text keeps this order; versions and dates are ready-made text
    // and are never parsed.
    const std::vector<TChangelogEntry> Entries = {
        {u"2.3", u"2025.05.30", {
            {u"HUD Builder:", {u"Damage screen fill can now flash only when the player dies.",
                               u"The zoom page shows the vignette over the preview background."}},
            {u"Menu:", {u"Custom labels accept the \u2116 sign and square brackets."}},
            {u"Install:", {u"Clearer messages when the chosen folder does not match the game."}}}},
        {u"2.2", u"2025.02.14", {
            {u"Scoreboard:", {u"Three textured scoreboard styles.",
                              u"Colours can be imported from the current GUI theme."}},
            {u"Spectator mode:", {u"Player and map labels with their own fonts and offsets."}}}},
        {u"2.1", u"2024.11.02", {
            {u"Games:", {u"Portal RTX and Half-Life 2 RTX support."}},
            {u"Crosshairs:", {u"Hit markers for the MMOD games.",
                              u"Per-weapon crosshairs share one colour, as the engine requires."}}}},
        {u"2.0", u"2024.07.20", {
            {u"All VEZe:", {u"New settings file: every page keeps its choices between runs.",
                            u"HUD builds, crosshair sets and GUI themes can be exported and imported."}},
            {u"GUI Theme:", {u"40 built-in themes and 8 slots of your own."}}}},
        {u"1.15", u"2024.04.06", {
            {u"HUD Builder:", {u"Six Face View layouts.", u"Double face icon with its own colours."}}}},
        {u"1.14", u"2024.01.19", {
            {u"Chat:", {u"Chat position presets and a custom position and size.",
                        u"The preview can show the scoreboard under the chat."}}}},
        {u"1.13", u"2023.11.11", {
            {u"Menu:", {u"Main-menu commands with icons.", u"Four full menu presets and six command groups."}}}},
        {u"1.12", u"2023.09.23", {
            {u"HUD Builder:", {u"24 numbers fonts.", u"Custom fonts for the HUD numbers."}}}},
        {u"1.11", u"2023.07.08", {
            {u"Crosshairs:", {u"130 crosshair symbols, up to four layers each.",
                              u"Ammo icons simulation in the crosshair preview."}}}},
        {u"1.10", u"2023.05.13", {
            {u"Background:", {u"Main-menu backgrounds for every aspect ratio."}}}},
        {u"1.9", u"2023.03.04", {
            {u"HUD Builder:", {u"Damage indicators with adjustable width and time.",
                               u"Aux power bar styles:\n* big, medium and small blocks\n* one row"}}}},
        {u"1.8", u"2023.01.14", {
            {u"Install:", {u"Russian texts and images for the installed interface."}}}},
        {u"1.7", u"2022.11.05", {
            {u"HUD Builder:", {u"Scanlines and blur switches.", u"Rounded or square panel corners."}}}},
        {u"1.6", u"2022.09.17", {
            {u"Tooltips:", {u"Three tooltip styles."}}}},
        {u"1.5", u"2022.07.02", {
            {u"HUD Builder:", {u"Weapon slot colours, selected and empty boxes."}}}},
        {u"1.4", u"2022.05.21", {
            {u"Games:", {u"Portal support."}}}},
        {u"1.3", u"2022.03.12", {
            {u"HUD Builder:", {u"Zoom widgets with circles and lines."}}}},
        {u"1.2", u"2022.01.15", {
            {u"All VEZe:", {u"Live previews drawn as the game draws them."}}}},
        {u"1.1", u"2021.11.06", {
            {u"HUD Builder:", {u"Swapped health and armor panels."}}}},
        {u"1.0", u"2021.09.10", {
            {u"All VEZe:", {u"First release: HUD presets, crosshairs and installation into the game."}}}},
    };

    std::u16string text;
    // The separator goes only between entries, so the text neither starts nor ends with blank
    // lines.
    bool first = true;
    for (const TChangelogEntry& entry : Entries) {
        if (!first)
            text += u"\n\n\n"; // two empty lines between entries
        first = false;
        text += Header(entry.Version) + u'\n';
        text += u"Build date: " + std::u16string(entry.Date) + u'\n';
        for (const TTextGroup& group : entry.Groups) {
            // A blank line before each group parts it from the build-date line or from the items
            // of the group above.
            text += u'\n';
            AppendGroup(text, group);
        }
        // The closing rule has no newline after it, so the whole text ends on the last entry's
        // rule.
        text += u'\n' + std::u16string(HeaderWidth, u'=');
    }
    return text;
}

std::u16string KnownIssuesText()
{
    // An item with a line break in it continues on an indented line under its bullet.
    const std::vector<TTextGroup> Groups = {
        {u"VEZe:", {
            u"Some HUD elements stay visible in spectator mode. Bind a key to \"hud_reloadscheme\"\nand press it to cure this.",
            u"Textured VEZe can crash the game when bump mapping is off on servers\nwith the strictest sv_pure setting.",
            u"The engine may report errors in the HUD animation event queue; they are harmless.",
        }},
        {u"Game menu for updated HL2 code base (HL2, HL2DM, Portal):", {
            u"Main-menu command fonts can shrink after a change of resolution or window mode.\nRestart the game, or let it start at the size you play at: launch options -w and -h\n(Steam: the game's Properties, Launch Options). In a game that runs through Proton,\nkeep Wine's screen resolution at 96 dpi (winecfg, Graphics tab, through protontricks).",
        }},
        {u"KVX program:", {
            u"Crosshair previews can look wrong at font heights above 40.",
        }},
        {u"Singleplayer HL2 games:", {
            u"VEZe are made for multiplayer; some elements behave differently in single player.",
            u"Damage animations with armour differ from multiplayer.",
            u"The flashlight's colour follows the ammo icons or the crosshair colour (an engine limit).",
            u"Multi-crosshairs and ammo icons have no outline and are always transparent.",
            u"Some new weapons have three-digit ammo counts that do not fit some layouts.",
        }},
    };
    std::u16string text;
    for (const TTextGroup& group : Groups) {
        // Blank lines only between groups; the text ends with the newline after the last item.
        if (!text.empty())
            text += u'\n';
        AppendGroup(text, group);
    }
    return text;
}

std::u16string ThanksText()
{
    std::u16string text;
    AppendGroup(text, {u"Thanks:", {
        u"Valve, for Half-Life 2, Portal and the Source engine.",
        u"Everyone in the HL2 community who tested VEZe and sent ideas.",
    }});
    // One blank line parts the two groups, as in KnownIssuesText.
    text += u'\n';
    AppendGroup(text, {u"Fonts used or modified (from Debian's font packages):", {
        u"Roboto: Christian Robertson.",
        u"Open Sans: Steve Matteson.",
        u"Comfortaa: Johan Aakerlund.",
        u"Play: Jonas Hecksher.",
        u"DejaVu: the DejaVu fonts team, after Bitstream Vera.",
        u"DSEG: Keshikan.",
        u"Quicksand: Andrew Paglinawan.",
        u"Tuffy: Thatcher Ulrich.",
        u"Routed Gothic: Darren Embry.",
        u"OSP-DIN: Open Source Publishing.",
        u"3270: Ricardo B\u00e1nffy and contributors.",
        u"Averia Sans: Dan Sayers.",
        u"Okolaks, OCR-A, F500, Stay Puft, Engadget, Blankenburg, C-64 and RoadGeek 2014:\nthe authors named in each font's copyright notice.",
    }});
    return text;
}
