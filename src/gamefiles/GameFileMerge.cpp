/*
 * Merges the game's copy of a KeyValues file with ours, for localisation files, icon lists and
 * weapon scripts. Each kind parses both texts, finds the block to change (the Tokens block under
 * "lang", or the first TextureData), and lays our entries over the game's by key and condition.
 * Localisation is read from UTF-16LE or UTF-8 and written back as UTF-16LE with a byte-order mark.
 * WriteMergedFile picks the merge by kind and writes the result, or writes ours alone for an icon
 * list the game does not have.
 */
#include "gamefiles/GameFileMerge.h"

#include <algorithm>
#include <array>

#include "model/TextUtf8.h"

namespace NS_KVX {

namespace {

constexpr std::string_view Utf16Bom = "\xFF\xFE";
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// A localisation file's bytes as UTF-8: UTF-16LE after its byte-order mark,
// else taken as UTF-8 already.
std::string LocalisationText(std::string_view bytes)
{
    // Without the UTF-16 mark, a leading UTF-8 mark is cut off and the rest is passed on as it
    // stands.
    if (!bytes.starts_with(Utf16Bom))
        return std::string(bytes.starts_with(Utf8Bom) ? bytes.substr(Utf8Bom.size()) : bytes);
    bytes.remove_prefix(Utf16Bom.size());
    // The unit count rounds down, so an odd trailing byte is left out: 5 bytes after the mark make
    // 2 units.
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = char16_t(static_cast<unsigned char>(bytes[2 * i]) |
                            static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    return Utf16ToUtf8(units);
}

void AppendUnit(std::string& out, char16_t unit)
{
    out += char(unit & 0xFF);
    out += char(unit >> 8);
}

// UTF-8 to UTF-16LE with its byte-order mark; a malformed byte becomes U+FFFD.
std::string Utf16LeWithBom(std::string_view text)
{
    std::string out(Utf16Bom);
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte sets the length: 0xxxxxxx gives 1, 110xxxxx gives 2, 1110xxxx gives 3,
        // 11110xxx gives 4. A continuation byte, or 0xF8 and above, gives 0, which counts as
        // invalid.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // On an invalid sequence only the lead byte is replaced and passed over. Example: "\xC3"
        // followed by "A" gives U+FFFD and then "A".
        if (!valid || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            AppendUnit(out, u'\uFFFD');
            ++i;
            continue;
        }
        // Above U+FFFF a surrogate pair is written. Example: U+1F600 minus 0x10000 is 0xF600,
        // which gives 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
        if (code >= 0x10000) {
            AppendUnit(out, char16_t(0xD800 + ((code - 0x10000) >> 10)));
            AppendUnit(out, char16_t(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else {
            AppendUnit(out, char16_t(code));
        }
        i += std::size_t(length);
    }
    return out;
}

bool IsTextureData(const TKeyValuesEntry& entry)
{
    return SameKey(entry.Key, "TextureData");
}

// Rewrites the block so that its first TextureData, whatever its condition
// or kind (the game reads the first), is an unconditioned block of the game's
// icons and the later ones are gone: ours laid over it is then what the game
// reads on every platform. That TextureData; null when the block has none.
TKeyValuesEntry* RewriteToFirstTextureData(TKeyValuesEntry& block)
{
    std::vector<TKeyValuesEntry>& children = block.Children;
    const auto first = std::find_if(children.begin(), children.end(), IsTextureData);
    if (first == children.end())
        return nullptr;
    children.erase(std::remove_if(std::next(first), children.end(), IsTextureData), children.end());
    first->Condition.clear();
    first->Value.clear();
    // A TextureData that held a plain value becomes an empty block. One that was already a block
    // keeps its icons, and ours is laid over them.
    if (!first->IsBlock)
        first->Children.clear();
    first->IsBlock = true;
    return &*first;
}

// The TextureData of the first top-level block that has one, that block
// rewritten as RewriteToFirstTextureData does.
TKeyValuesEntry* RewriteToIconsBlock(TKeyValuesList& roots)
{
    for (TKeyValuesEntry& root : roots)
        if (TKeyValuesEntry* icons = root.IsBlock ? RewriteToFirstTextureData(root) : nullptr)
            return icons;
    return nullptr;
}

TKeyValuesEntry* RootBlock(TKeyValuesList& roots, std::string_view name)
{
    for (TKeyValuesEntry& root : roots)
        if (root.IsBlock && SameKey(root.Key, name))
            return &root;
    return nullptr;
}

// Every entry of `ours` takes the place of the block's first entry of its
// key, or joins the block's end when it has none. An entry of ours without a
// platform condition wins over the game's entries of that key whatever their
// conditions, so the game cannot pick its own on any platform; one with a
// condition replaces only the game's entry with the same condition.
void LayOver(TKeyValuesEntry& block, const TKeyValuesEntry& ours)
{
    for (const TKeyValuesEntry& entry : ours.Children) {
        const auto matches = [&entry](const TKeyValuesEntry& existing) {
            return SameKey(existing.Key, entry.Key) &&
                   (entry.Condition.empty() || existing.Condition == entry.Condition);
        };
        std::vector<TKeyValuesEntry>& children = block.Children;
        const auto first = std::find_if(children.begin(), children.end(), matches);
        if (first == children.end()) {
            // The search runs over the block as earlier entries of ours left it. So when ours has
            // two entries of one key without a condition, the second replaces the first.
            children.push_back(entry);
            continue;
        }
        *first = entry;
        children.erase(std::remove_if(std::next(first), children.end(), matches), children.end());
    }
}

std::optional<TKeyValuesList> ParseLocalisation(std::string_view bytes)
{
    std::optional<TKeyValuesList> roots = ParseKeyValues(LocalisationText(bytes), TKeyValuesEscapes::Backslash);
    // A root "lang" block with a "Tokens" block under it is required. This check is what lets
    // TokensBlock dereference both without testing for null.
    if (!roots || RootBlock(*roots, "lang") == nullptr || RootBlock(*roots, "lang")->Find("Tokens") == nullptr ||
        !RootBlock(*roots, "lang")->Find("Tokens")->IsBlock)
        return std::nullopt;
    return roots;
}

TKeyValuesEntry* TokensBlock(TKeyValuesList& roots)
{
    return RootBlock(roots, "lang")->Find("Tokens");
}

constexpr std::array<std::string_view, 10> HudTextureIcons{
    "crosshair_default",     "crosshair",            "crosshair_right_full", "crosshair_left_full",
    "crosshair_right_empty", "crosshair_left_empty", "selection",            "bucket1",
    "title_half",            "title_life"};

constexpr std::array<std::string_view, 17> ModTextureIcons{
    "voice_self",         "voice_player",        "d_skull",         "death_357",          "death_ar2",
    "death_combine_ball", "death_crossbow_bolt", "death_crowbar",   "death_grenade_frag", "death_physics",
    "death_pistol",       "death_rpg_missile",   "death_shotgun",   "death_slam",         "death_smg1",
    "death_smg1_grenade", "death_stunstick"};

} // namespace

std::optional<TKeyValuesList> LocalisationTokens(std::string_view bytes)
{
    std::optional<TKeyValuesList> roots = ParseLocalisation(bytes);
    if (!roots)
        return std::nullopt;
    // Only a copy of the Tokens children is returned; the rest of the parsed file is discarded.
    return TokensBlock(*roots)->Children;
}

std::optional<std::string> MergeLocalisation(std::string_view game, std::string_view ours)
{
    std::optional<TKeyValuesList> merged = ParseLocalisation(game);
    std::optional<TKeyValuesList> own = ParseLocalisation(ours);
    if (!merged || !own)
        return std::nullopt;
    LayOver(*TokensBlock(*merged), *TokensBlock(*own));
    // Lines are joined with CRLF, and the text goes back to UTF-16LE with its mark whatever
    // encoding the game's file had.
    return Utf16LeWithBom(FormatKeyValues(*merged, "\r\n"));
}

std::optional<std::string> MergeIconList(std::string_view game, std::string_view ours)
{
    std::optional<TKeyValuesList> merged = ParseKeyValues(game);
    std::optional<TKeyValuesList> own = ParseKeyValues(ours);
    // Ours is rewritten too, so only its first TextureData, with its condition cleared, is laid
    // over the game's.
    const TKeyValuesEntry* ownIcons = own ? RewriteToIconsBlock(*own) : nullptr;
    TKeyValuesEntry* icons = merged ? RewriteToIconsBlock(*merged) : nullptr;
    if (icons == nullptr || ownIcons == nullptr)
        return std::nullopt;
    LayOver(*icons, *ownIcons);
    return FormatKeyValues(*merged);
}

std::optional<std::string> MergeWeaponScript(std::string_view game, std::string_view ours)
{
    std::optional<TKeyValuesList> merged = ParseKeyValues(game);
    std::optional<TKeyValuesList> own = ParseKeyValues(ours);
    TKeyValuesEntry* weapon = merged ? RootBlock(*merged, "WeaponData") : nullptr;
    TKeyValuesEntry* ownWeapon = own ? RootBlock(*own, "WeaponData") : nullptr;
    // Ours must have a TextureData under WeaponData. The game's may lack one, and then an empty
    // block is added at the end of WeaponData to take ours.
    const TKeyValuesEntry* ownIcons = ownWeapon != nullptr ? RewriteToFirstTextureData(*ownWeapon) : nullptr;
    if (weapon == nullptr || ownIcons == nullptr)
        return std::nullopt;
    TKeyValuesEntry* icons = RewriteToFirstTextureData(*weapon);
    if (icons == nullptr) {
        TKeyValuesEntry block;
        block.Key = "TextureData";
        block.IsBlock = true;
        weapon->Children.push_back(std::move(block));
        icons = &weapon->Children.back();
    }
    LayOver(*icons, *ownIcons);
    return FormatKeyValues(*merged);
}

std::vector<std::string> IconNames(std::string_view iconList)
{
    std::vector<std::string> names;
    const std::optional<TKeyValuesList> roots = ParseKeyValues(iconList);
    if (!roots)
        return names;
    for (const TKeyValuesEntry& root : *roots)
        if (const TKeyValuesEntry* icons = root.IsBlock ? root.Find("TextureData") : nullptr)
            for (const TKeyValuesEntry& icon : icons->Children)
                if (icon.IsBlock)
                    names.push_back(icon.Key);
    return names;
}

std::span<const std::string_view> RequiredHudTextureIcons()
{
    return HudTextureIcons;
}

std::span<const std::string_view> RequiredModTextureIcons()
{
    return ModTextureIcons;
}

bool DefinesEveryIcon(std::string_view iconList, std::span<const std::string_view> names)
{
    const std::vector<std::string> defined = IconNames(iconList);
    // Each required name needs a SameKey match among the defined icons. An empty names list is
    // always true.
    return std::all_of(names.begin(), names.end(), [&](std::string_view name) {
        return std::any_of(defined.begin(), defined.end(), [&](const std::string& icon) { return SameKey(icon, name); });
    });
}

TMergeResult WriteMergedGameFile(const TGameFiles& game, std::string_view gamePath, TMergeKind kind,
                                 std::string_view ours, bool oursStandsAlone, const std::filesystem::path& target,
                                 TFileWriter& out)
{
    return WriteMergedFile(game.ReadFile(gamePath), kind, ours, oursStandsAlone, target, out);
}

TMergeResult WriteMergedFile(const TGameFileBytes& theirs, TMergeKind kind, std::string_view ours, bool oursStandsAlone,
                             const std::filesystem::path& target, TFileWriter& out)
{
    std::optional<std::string> merged;
    if (theirs.Bytes) {
        switch (kind) {
        case TMergeKind::Localisation: merged = MergeLocalisation(*theirs.Bytes, ours); break;
        case TMergeKind::IconList: merged = MergeIconList(*theirs.Bytes, ours); break;
        case TMergeKind::WeaponScript: merged = MergeWeaponScript(*theirs.Bytes, ours); break;
        }
    }
    TMergeResult result = TMergeResult::Merged;
    std::string_view text;
    if (merged) {
        text = *merged;
    } else if (!theirs.Bytes && !theirs.Unreadable && oursStandsAlone && kind == TMergeKind::IconList) {
        result = TMergeResult::OursAlone;
        text = ours;
    } else {
        return TMergeResult::Skipped;
    }
    // Failed means only that the write failed; Skipped returns earlier without writing anything.
    return out.WriteFile(target, text) ? result : TMergeResult::Failed;
}

} // namespace NS_KVX
