/*
 * Builds the placeholder pairs of the chat, scoreboard and spectator ".res" files and writes each
 * from its packed template. ResFiles pairs each file's name with its packed entry and a function
 * that makes that file's own pairs. WriteChatScoreboardSpectatorRes walks that table in order and
 * appends the shared `labelTexts` after each file's pairs. The scoreboard's pairs also carry a
 * header section that is built from packed parts and pre-filled with those same pairs. The
 * spectator labels get their alignment, x and y text from fixed tables indexed by each font's
 * horizontal alignment.
 */
#include "generators/ChatScoreboardSpectator.h"

#include <array>
#include <string_view>

#include "generators/GeneratorFrame.h"
#include "model/AnchoredPosition.h"

namespace NS_KVX {

namespace {

// --- scoreboard -----------------------------------------------------------------

struct TScoreboardLabels {
    // The column captions of the classic scoreboard header.
    std::string_view Frags, Deaths, Ping;
};

// Only English picks the "En" labels; every other language gets the "Ru" ones.
TScoreboardLabels ScoreboardLabels(TLanguage language)
{
    if (language == Languages::English)
        return {ScoreboardFragsLabelEn, ScoreboardDeathsLabelEn, ScoreboardPingLabelEn};
    return {ScoreboardFragsLabelRu, ScoreboardDeathsLabelRu, ScoreboardPingLabelRu};
}

// The header's parts hold the file's own placeholders too (the server name's
// place, say): they are filled here with the file's pairs, in the same pass
// as the header's own, since the header is a value of the file's fill.
std::string ScoreboardHeaderSection(const TPackSource& packs, const TScoreboardSettings& scoreboard,
                                    std::uint16_t hudStyle, TLanguage language, TPlaceholderList filePairs)
{
    // Classic gets text captions with their colours; every other style gets a textured header.
    const TScoreboardStyle style = EffectiveScoreboardStyle(scoreboard, hudStyle);
    // `filePairs` is a by-value copy, so the caption pairs added below reach only this fill and
    // never the caller's list.
    TPlaceholderList& list = filePairs;
    std::string header;
    if (style == ScoreboardStyles::Classic) {
        const TScoreboardLabels labels = ScoreboardLabels(language);
        const TScoreboardColors& colors = ScoreboardColors(scoreboard);
        // This part carries the six caption placeholders filled just below.
        header = GetHudConfigPart(packs, "SCOREBOARD__TEXT_LABELS");
        list.emplace_back("###LABEL_FRAGS_TEXT###", labels.Frags);
        list.emplace_back("###LABEL_DEATHS_TEXT###", labels.Deaths);
        list.emplace_back("###LABEL_PING_TEXT###", labels.Ping);
        list.emplace_back("###LABEL_FRAGS_COLOR###", ColorToSchemeStringA(colors.Color_Frags));
        list.emplace_back("###LABEL_DEATHS_COLOR###", ColorToSchemeStringA(colors.Color_Deaths));
        list.emplace_back("###LABEL_PING_COLOR###", ColorToSchemeStringA(colors.Color_Ping));
    } else {
        // Each block on lines of its own: a line-based KeyValues reader refuses "}	\"Next\"".
        if (style == ScoreboardStyles::DavizovIriro)
            header = GetHudConfigPart(packs, "SCOREBOARD__COMBINE_ELITE_HEADER_GLASS") + "\n";
        // For styles other than DavizovIriro, `header` is still empty here, so only the common
        // part is used; DavizovIriro gets the glass part, a newline, then this part.
        header += GetHudConfigPart(packs, "SCOREBOARD__COMMON_TEXTURED_HEADER");
        list.emplace_back("###SCOREBOARD_HEADER_TEXTURE_NAME###",
                          InstalledName(ScoreboardHeaderTexture(scoreboard, hudStyle)));
    }
    // A single fill covers both the file's pairs (server name place and colour) and the header's
    // own pairs.
    return FillPlaceholders(header, list);
}

// --- spectator ------------------------------------------------------------------

constexpr std::array<std::string_view, FontHorzAlignmentCount> SpectatorLabelAlignmentNames = {"south-west", "south",
                                                                                               "south-east"};
// -500 is half of SpectatorLabelWide and 1002 is that width plus the left entry's 2, so changing
// the width means changing these too.
constexpr std::array<TAnchoredPosition, FontHorzAlignmentCount> SpectatorLabelXpos = {
    {{2, PosAnchors::Default}, {-500, PosAnchors::Center}, {1002, PosAnchors::Reverse}}};
constexpr std::int32_t SpectatorLabelWide = 1000;
// Added to the user's offset for the label's y, which is counted with the Reverse anchor; an
// offset of 10 gives {76, Reverse}.
constexpr std::int32_t SpectatorLabelLift = 66;

struct TSpectatorLabelTexts {
    std::string Alignment, Xpos, Ypos;
};

// An alignment past the table lays the label out as left-aligned, the default.
TSpectatorLabelTexts SpectatorLabel(const THl2FontExt& font, std::uint16_t offset)
{
    // A stored alignment of, say, 7 is outside the tables and is read as FontAligns::Left.
    const std::size_t alignment = font.HorzAlignment < FontHorzAlignmentCount ? font.HorzAlignment : FontAligns::Left;
    return {std::string(SpectatorLabelAlignmentNames[alignment]),
            AnchoredPositionToString(SpectatorLabelXpos[alignment]),
            AnchoredPositionToString({offset + SpectatorLabelLift, PosAnchors::Reverse})};
}

// --- the six files --------------------------------------------------------------

struct TResFile {
    // The file's name under `folder`.
    std::string_view Name;
    // Index of the file's template in the packed resource directory.
    std::uint16_t Entry;
    // Makes the file's own pairs. Files written as shipped get none, leaving only `labelTexts` to
    // fill.
    TPlaceholderList (*Placeholders)(const TPackSource&, const TAppSettings&);
};

TPlaceholderList NoPlaceholders(const TPackSource&, const TAppSettings&)
{
    return {};
}
// These adapters give every table row one signature; only the scoreboard needs `packs`, to fetch
// its header parts.
TPlaceholderList ChatOf(const TPackSource&, const TAppSettings& settings)
{
    return ChatPlaceholders(settings.Chat);
}
TPlaceholderList ScoreboardOf(const TPackSource& packs, const TAppSettings& settings)
{
    return ScoreboardPlaceholders(packs, settings.Scoreboard, settings.HudBuilder.HudStyle,
                                  settings.Installation.Language);
}
TPlaceholderList SpectatorOf(const TPackSource&, const TAppSettings& settings)
{
    return SpectatorPlaceholders(settings.SpectatorMode);
}

// The rows run in write order, sorted by name rather than by entry.
constexpr std::array<TResFile, 6> ResFiles = {{
    {"BaseChat.res", 60, ChatOf},
    {"BottomSpectator.res", 65, NoPlaceholders},
    {"ChatFilters.res", 61, NoPlaceholders},
    {"ScoreBoard.res", 63, ScoreboardOf},
    {"Spectator.res", 64, SpectatorOf},
    {"TextWindow.res", 62, NoPlaceholders},
}};

} // namespace

TScoreboardSettings ScoreboardForGameFiles(const TScoreboardSettings& scoreboard)
{
    // Works on a copy, so the stored settings keep their value. Only CustomStyle changes: any
    // value at or past ScoreboardStyleCount becomes Classic.
    TScoreboardSettings copy = scoreboard;
    if (copy.CustomStyle >= ScoreboardStyleCount)
        copy.CustomStyle = ScoreboardStyles::Classic;
    return copy;
}

TPlaceholderList ChatPlaceholders(const TChatSettings& chat)
{
    // Sizes are signed: a box narrower than its filter button gives a negative
    // place, never a wrapped-around number.
    const TChatPositionRect& rect = ChatPositionRect(chat);
    // Widening to 64 bits before subtracting keeps the inner widths signed. Wide 300 gives an
    // input line and history of 296 and a filter button at 223; Wide 50 puts the button at -27.
    return {
        {"###REPLACE_ME__CHAT_XPOS###", AnchoredPositionToString(rect.X)},
        {"###REPLACE_ME__CHAT_YPOS###", AnchoredPositionToString(rect.Y)},
        {"###REPLACE_ME__CHAT_WIDE###", std::to_string(rect.Wide)},
        {"###REPLACE_ME__CHAT_TALL###", std::to_string(rect.Tall)},
        {"###REPLACE_ME__CHAT_INPUT_LINE_WIDE###", std::to_string(std::int64_t{rect.Wide} - 4)},
        {"###REPLACE_ME__CHAT_FILTER_BUTTON_XPOS###", std::to_string(std::int64_t{rect.Wide} - 77)},
        {"###REPLACE_ME__CHAT_HISTORY_WIDE###", std::to_string(std::int64_t{rect.Wide} - 4)},
    };
}

TPlaceholderList ScoreboardPlaceholders(const TPackSource& packs, const TScoreboardSettings& stored,
                                        std::uint16_t hudStyle, TLanguage language)
{
    // Normalised first so that every lookup below sees a known style.
    const TScoreboardSettings scoreboard = ScoreboardForGameFiles(stored);
    const TScoreboardSize& size = ScoreboardSizeRecord(scoreboard);
    // The settings' line height counts only when OverrideStyleFromHud is set; otherwise Medium is
    // used.
    const TScoreboardLineHeight lineHeight =
        scoreboard.OverrideStyleFromHud ? scoreboard.LineHeight : ScoreboardSizes::Medium;
    const std::uint16_t lineHeightValue = ScoreboardLineHeightValue(lineHeight);
    const TScoreboardHeaderOffsets offsets = ScoreboardHeaderOffsets(scoreboard, hudStyle);
    // A line height whose value is 0 falls back to Medium's value. Auto-resize is "0" for a
    // centred size and "2" otherwise.
    TPlaceholderList list = {
        {"###SCOREBOARD_CORNERS_TYPE###", ClassicScoreboardOutlineCenteredOrMaxed(scoreboard, hudStyle) ? "2" : "0"},
        {"###SCOREBOARD_GENERAL_BG_COLOR###", ColorToSchemeStringA(ScoreboardColors(scoreboard).Color_GeneralBg)},
        {"###SCOREBOARD_LINE_HEIGHT###",
         std::to_string(lineHeightValue != 0 ? lineHeightValue : ScoreboardLineHeightValue(ScoreboardSizes::Medium))},
        {"###SCOREBOARD_TALL###", std::to_string(size.Tall)},
        {"###SCOREBOARD_AUTO_RESIZE###", size.Centered ? "0" : "2"},
        {"###SERVER_NAME_XPOS###", std::string(offsets.X)},
        {"###SERVER_NAME_YPOS###", std::string(offsets.Y)},
        {"###SERVER_NAME_COLOR###", ColorToSchemeStringA(ScoreboardStyleAccentColor(scoreboard, hudStyle))},
    };
    // The header is built from a copy of the eight pairs above, so its server-name placeholders
    // get filled. It is then put first, and its caption pairs stay out of `list`.
    list.insert(list.begin(), {"###SCOREBOARD_HEADER_SECTIONS###",
                               ScoreboardHeaderSection(packs, scoreboard, hudStyle, language, list)});
    return list;
}

TPlaceholderList SpectatorPlaceholders(const TSpectatorSettings& spectator)
{
    TSpectatorLabelTexts player = SpectatorLabel(spectator.PlayerName, spectator.PlayerName_Offset);
    // The player's name has no visibility switch in the game file: hiding it
    // moves it below the screen's edge.
    if (spectator.PlayerName_Hide)
        player.Ypos = "r0";
    // The map label needs no such trick: it has a visibility value of its own below.
    const TSpectatorLabelTexts map = SpectatorLabel(spectator.MapName, spectator.MapName_Offset);
    // Both labels share the same width.
    const std::string wide = std::to_string(SpectatorLabelWide);
    return {
        {"###REPLACE_ME__SPECPLAYERNAME_ALIGNMENT###", player.Alignment},
        {"###REPLACE_ME__SPECPLAYERNAME_XPOS###", player.Xpos},
        {"###REPLACE_ME__SPECPLAYERNAME_YPOS###", player.Ypos},
        {"###REPLACE_ME__SPECPLAYERNAME_WIDE###", wide},
        {"###REPLACE_ME__SPECMAPNAME_VISIBLE###", spectator.MapName_Hide ? "0" : "1"},
        {"###REPLACE_ME__SPECMAPNAME_ALIGNMENT###", map.Alignment},
        {"###REPLACE_ME__SPECMAPNAME_XPOS###", map.Xpos},
        {"###REPLACE_ME__SPECMAPNAME_YPOS###", map.Ypos},
        {"###REPLACE_ME__SPECMAPNAME_WIDE###", wide},
    };
}

bool WriteChatScoreboardSpectatorRes(const TPackSource& packs, const TAppSettings& settings,
                                     const std::filesystem::path& folder, TFileWriter& out,
                                     const TPlaceholderList& labelTexts)
{
    for (const TResFile& file : ResFiles) {
        // Each file's own pairs come first and `labelTexts` come after them.
        TPlaceholderList placeholders = file.Placeholders(packs, settings);
        placeholders.insert(placeholders.end(), labelTexts.begin(), labelTexts.end());
        // At the first failed extraction it returns false, and the files after it in the table are
        // not attempted.
        if (!ExtractPackedEntry(packs, TResourceDirFileIndex{file.Entry}, GameFilePath(folder, file.Name), placeholders,
                                out))
            return false;
    }
    return true;
}

} // namespace NS_KVX
