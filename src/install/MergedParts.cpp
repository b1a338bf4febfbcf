/*
 * Answers which of the game's files an install merges with its own, part by part. It finds which
 * part a path belongs to, which parts a game lacks, which of its files exist but cannot be read,
 * and which weapon scripts count for a game. The PartFiles table drives most answers by matching
 * the start of a path. Weapon icons are handled script by script through the first
 * WeaponScriptsOf(game) entries of WeaponScripts. Parts marked deathmatch-only are merged only for
 * Hl2Deathmatch, and the other parts for every game that is not a Portal game.
 */
#include "install/MergedParts.h"

#include <algorithm>
#include <iterator>

#include "gamefiles/GameFileRecorder.h"
#include "gamefiles/GameWeaponScript.h"
#include "generators/LocalisationFiles.h"
#include "generators/WeaponScripts.h"

namespace NS_KVX {

namespace {

struct TPartFiles {
    TMergedPart Part;
    // The start of the paths of its files.
    std::string_view PathStart;
    // Whether the game has the part: this file, which every game of the part
    // ships. The weapons' part is had weapon by weapon.
    std::string_view Shipped;
    bool DeathmatchOnly;
    // Ours is written alone where the game has none of it.
    bool OursAlone;
};

// The order matters: MergedPartOf and InstallReadsGameFile take the first row whose PathStart
// begins the path. Weapon icons have no single shipped file, so their Shipped is empty, and the
// reads of shipped files skip that row.
const TPartFiles PartFiles[] = {
    {TMergedPart::WeaponIcons, "scripts/weapon_", {}, false, false},
    {TMergedPart::HudIcons, "scripts/hud_textures.txt", "scripts/hud_textures.txt", false, true},
    {TMergedPart::KillFeedIcons, "scripts/mod_textures.txt", "scripts/mod_textures.txt", true, true},
    {TMergedPart::Texts, "resource/", "resource/valve_english.txt", true, false},
};

bool MergesPart(const TPartFiles& part, TGame game)
{
    // A deathmatch-only part merges for that one game, and every other part for any game that is
    // not a Portal game.
    return part.DeathmatchOnly ? game == Games::Hl2Deathmatch : !IsPortalGame(game);
}

bool HasOrCannotRead(const TGameFileBytes& found)
{
    // An unreadable file counts as present, so it is reported as unreadable rather than as
    // missing.
    return found.Bytes.has_value() || found.Unreadable;
}

// Read as the install reads them to merge: on the path the weapon loader uses.
std::vector<std::string> WeaponsWithoutGameScripts(const TGameFiles& files, TGame game)
{
    std::vector<std::string> missing;
    const std::optional<TIceKey> key = WeaponScriptKey(game);
    // Only the first WeaponScriptsOf(game) scripts apply, each read with the game's script key
    // when it has one.
    for (std::size_t i = 0; i < WeaponScriptsOf(game); ++i) {
        const TWeaponScript& weapon = WeaponScripts[i];
        if (!HasOrCannotRead(ReadGameWeaponScriptFile(files, weapon.GameStem(), key)))
            missing.emplace_back(weapon.FileName);
    }
    return missing;
}

} // namespace

std::optional<TMergedPart> MergedPartOf(std::string_view path)
{
    for (const TPartFiles& part : PartFiles)
        if (path.starts_with(part.PathStart))
            return part.Part;
    return std::nullopt;
}

bool OursServesAlone(TMergedPart part)
{
    return std::any_of(std::begin(PartFiles), std::end(PartFiles),
                       [part](const TPartFiles& files) { return files.Part == part && files.OursAlone; });
}

std::vector<TMergedPart> PartsWithoutGameFiles(const TGameFiles& files, TGame game,
                                               const std::set<std::string>& hadThen)
{
    std::vector<TMergedPart> missing;
    for (const TPartFiles& part : PartFiles) {
        if (!MergesPart(part, game))
            continue;
        // The weapons' part is had when no weapon that matters is left out. Every other part is
        // looked up by its shipped file in the game's search path.
        const bool had = part.Part == TMergedPart::WeaponIcons
                             ? WeaponsLeftOut(files, game, hadThen).empty()
                             : HasOrCannotRead(files.ReadFile(part.Shipped, TSearchPathId::Game));
        if (!had)
            missing.push_back(part.Part);
    }
    return missing;
}

std::vector<TUnreadableGameFile> UnreadableGameFilesOf(const TGameFileReader& reader, TGame game)
{
    // These reads serve only to fill the recorder's list of failed reads; their results are
    // dropped.
    const TGameFileRecorder files(reader);
    const std::optional<TIceKey> key = WeaponScriptKey(game);
    for (std::size_t i = 0; i < WeaponScriptsOf(game); ++i)
        ReadGameWeaponScriptFile(files, WeaponScripts[i].GameStem(), key);
    for (const TPartFiles& part : PartFiles) {
        if (!MergesPart(part, game) || part.Shipped.empty())
            continue;
        files.ReadFile(part.Shipped, TSearchPathId::Game);
        // Every HUD merges the engine's texts in every language; the game's own only some.
        if (part.Part == TMergedPart::Texts)
            for (const std::string& path : GameLocalisationFiles())
                if (path.starts_with("resource/valve_"))
                    files.ReadFile(path, TSearchPathId::Game);
    }
    // A bound of ours is told apart, after the install.
    std::vector<TUnreadableGameFile> unreadable = files.UnreadableFiles();
    // Entries with an empty Source are dropped as well.
    std::erase_if(unreadable, [](const TUnreadableGameFile& file) { return file.PastOurBound || file.Source.empty(); });
    return unreadable;
}

std::vector<TMergedPart> PartsOf(const std::vector<TUnreadableGameFile>& files)
{
    std::vector<TMergedPart> parts;
    for (const TUnreadableGameFile& file : files)
        if (const std::optional<TMergedPart> part = MergedPartOf(file.Path))
            parts.push_back(*part);
    return DistinctParts(std::move(parts));
}

std::set<std::string> WeaponScriptsAmong(const std::vector<TUnreadableGameFile>& files)
{
    std::vector<std::string> paths;
    for (const TUnreadableGameFile& file : files)
        paths.push_back(file.Path);
    return WeaponScriptNames(paths);
}

std::vector<std::string> GameFilesMerged()
{
    std::vector<std::string> paths = GameLocalisationFiles();
    for (const TPartFiles& part : PartFiles)
        if (!part.Shipped.empty())
            paths.emplace_back(part.Shipped);
    for (const TWeaponScript& weapon : WeaponScripts)
        for (std::string& file : GameWeaponScriptFiles(weapon.GameStem()))
            paths.push_back(std::move(file));
    return paths;
}

std::size_t WeaponScriptsOf(TGame game)
{
    if (IsPortalGame(game))
        return 0;
    return game == Games::Hl2Mmod ? WeaponScriptCount : WeaponScriptCountWithoutMmod;
}

std::vector<std::string> WeaponsLeftOut(const TGameFiles& files, TGame game, const std::set<std::string>& hadThen)
{
    std::vector<std::string> missing = WeaponsWithoutGameScripts(files, game);
    // When every weapon lacks its script, all are returned. Otherwise only the ones listed in
    // hadThen stay. Example: 3 of 10 missing, one of them in hadThen, returns that one.
    if (missing.size() < WeaponScriptsOf(game))
        std::erase_if(missing, [&hadThen](const std::string& weapon) { return !hadThen.contains(weapon); });
    return missing;
}

std::set<std::string> WeaponScriptNames(const std::vector<std::string>& paths)
{
    std::set<std::string> names;
    for (const std::string_view path : paths)
        if (MergedPartOf(path) == TMergedPart::WeaponIcons) {
            // Takes the name after the last slash and swaps its extension for ".txt". A path
            // without a slash gives npos + 1 = 0, so the whole path is used. A name without a dot
            // keeps its whole length.
            const std::string_view name = path.substr(path.rfind('/') + 1);
            names.insert(std::string(name.substr(0, name.rfind('.'))) + ".txt");
        }
    return names;
}

bool InstallReadsGameFile(TGame game, std::string_view path)
{
    const auto part = std::find_if(std::begin(PartFiles), std::end(PartFiles),
                                   [path](const TPartFiles& files) { return path.starts_with(files.PathStart); });
    // Uses the first matching row, as MergedPartOf does.
    if (part == std::end(PartFiles) || !MergesPart(*part, game))
        return false;
    if (part->Part != TMergedPart::WeaponIcons)
        return true;
    // The path matched the weapons' prefix, so the set holds exactly one name. That name is
    // compared with the file names of the scripts this game uses.
    const std::string script = *WeaponScriptNames({std::string(path)}).begin();
    const auto scripts = WeaponScripts.begin();
    return std::any_of(scripts, scripts + WeaponScriptsOf(game),
                       [&script](const TWeaponScript& weapon) { return weapon.FileName == script; });
}

std::vector<TMergedPart> DistinctParts(std::vector<TMergedPart> parts)
{
    std::sort(parts.begin(), parts.end());
    // Sorting first lets unique drop every duplicate, not just adjacent ones; the result comes out
    // in enum order.
    parts.erase(std::unique(parts.begin(), parts.end()), parts.end());
    return parts;
}

} // namespace NS_KVX
