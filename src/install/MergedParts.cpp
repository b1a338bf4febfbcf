#include "install/MergedParts.h"

#include <algorithm>
#include <iterator>

namespace NS_KVX {

namespace {

struct TPartFiles {
    TMergedPart Part;
    // The start of the paths of its files.
    std::string_view PathStart;
    // Whether the game has the part: one of these files, each every game of
    // the part ships (the scripts enciphered or plain).
    std::pair<std::string_view, TSearchPathId> Shipped[2];
    bool DeathmatchOnly;
};

const TPartFiles PartFiles[] = {
    {TMergedPart::WeaponIcons,
     "scripts/weapon_",
     {{"scripts/weapon_pistol.txt", TSearchPathId::Game}, {"scripts/weapon_pistol.ctx", TSearchPathId::Mod}},
     false},
    {TMergedPart::HudIcons, "scripts/hud_textures.txt", {{"scripts/hud_textures.txt", TSearchPathId::Game}, {}}, false},
    {TMergedPart::KillFeedIcons,
     "scripts/mod_textures.txt",
     {{"scripts/mod_textures.txt", TSearchPathId::Game}, {}},
     true},
    {TMergedPart::Texts, "resource/", {{"resource/valve_english.txt", TSearchPathId::Game}, {}}, true},
};

bool MergesPart(const TPartFiles& part, TGame game)
{
    return part.DeathmatchOnly ? game == Games::Hl2Deathmatch : !IsPortalGame(game);
}

} // namespace

std::optional<TMergedPart> MergedPartOf(std::string_view path)
{
    for (const TPartFiles& part : PartFiles)
        if (path.starts_with(part.PathStart))
            return part.Part;
    return std::nullopt;
}

std::vector<TMergedPart> PartsWithoutGameFiles(const TGameFiles& files, TGame game)
{
    std::vector<TMergedPart> missing;
    for (const TPartFiles& part : PartFiles) {
        if (!MergesPart(part, game))
            continue;
        const bool shipped = std::any_of(std::begin(part.Shipped), std::end(part.Shipped), [&files](const auto& file) {
            if (file.first.empty())
                return false;
            const TGameFileBytes found = files.ReadFile(file.first, file.second);
            return found.Bytes.has_value() || found.Unreadable;
        });
        if (!shipped)
            missing.push_back(part.Part);
    }
    return missing;
}

std::vector<TMergedPart> DistinctParts(std::vector<TMergedPart> parts)
{
    std::sort(parts.begin(), parts.end());
    parts.erase(std::unique(parts.begin(), parts.end()), parts.end());
    return parts;
}

} // namespace NS_KVX
