#include "install/InstallTargets.h"

#include <array>

#include "gamefiles/CustomFolderMounts.h"
#include "model/TextConversions.h"
#include "steam/SteamAppManifests.h"

namespace NS_KVX {

namespace {

struct TGameFolder {
    std::u16string_view ExpectedPart;
    std::u16string_view Example;
    // Steam's app id; none for the MMOD games, which are mods.
    std::string_view AppId;
};

constexpr std::array<TGameFolder, GameCount> GameFolders{{
    {u"common/Half-Life 2 Deathmatch/hl2mp/", u"common/Half-Life 2 Deathmatch/hl2mp", "320"},
    {u"/common/Half-Life 2/hl2_complete", u"common/Half-Life 2/hl2_complete", "220"},
    {u"/common/Half-Life 2 RTX/hl2rtx/custom", u"common/Half-Life 2 RTX/hl2rtx", "2477290"},
    {u"/common/Half-Life 2 Update/hl2/custom", u"common/Half-Life 2 Update/hl2", "290930"},
    {u"/sourcemods/HL2MMod_", u"sourcemods/HL2MMod_<GAME>", ""},
    {u"/common/Portal/portal/custom", u"common/Portal/portal", "400"},
    {u"/common/PortalRTX/portal_rtx/custom", u"common/PortalRTX/portal_rtx", "2012840"},
}};

namespace fs = std::filesystem;

std::u16string_view WithoutTrailingSlashes(std::u16string_view folder)
{
    while (folder.size() > 1 && folder.ends_with(u'/'))
        folder.remove_suffix(1);
    return folder;
}

bool EndsWithCustomInAnyCase(std::u16string_view folder)
{
    if (folder.size() < CustomFolderTail.size())
        return false;
    const std::u16string_view tail = folder.substr(folder.size() - CustomFolderTail.size());
    return std::equal(tail.begin(), tail.end(), CustomFolderTail.begin(), [](char16_t a, char16_t b) {
        return (a >= u'A' && a <= u'Z' ? char16_t(a - u'A' + u'a') : a) == b;
    });
}

// The chosen folder with its custom folder spelled as the checks compare it:
// Wine opens "Custom" (or "CUSTOM") as "custom", so under Proton it is the
// custom folder.
std::u16string AsChecked(std::u16string_view folder, TGame game)
{
    if (folder.ends_with(u'/'))
        folder.remove_suffix(1);
    std::u16string checked(folder);
    if (!InstallsIntoOwnFolder(game) && !folder.ends_with(CustomFolderTail) && EndsWithCustomInAnyCase(folder)) {
        const std::u16string_view gameFolder = folder.substr(0, folder.size() - CustomFolderTail.size());
        if (RunsThroughProton(game, fs::path(std::u16string(gameFolder))))
            checked.replace(gameFolder.size(), CustomFolderTail.size(), CustomFolderTail);
    }
    return checked;
}

} // namespace

fs::path CustomFolderIn(const fs::path& gameFolder, TGame game)
{
    const std::string lower = fs::path(CustomFolderTail.substr(1)).native();
    std::error_code error;
    if (fs::symlink_status(gameFolder / lower, error).type() != fs::file_type::not_found ||
        !RunsThroughProton(game, gameFolder))
        return gameFolder / lower;
    const std::string spelled = EntryInAnyCase(SortedEntryNames(gameFolder), lower);
    return gameFolder / (spelled.empty() ? lower : spelled);
}

std::u16string FolderTextForm(std::u16string_view folder)
{
    std::u16string text;
    for (const char16_t c : folder)
        if (c != u'/' || !text.ends_with(u'/'))
            text += c;
    return std::u16string(WithoutTrailingSlashes(text));
}

namespace {

bool HoldsGameInfo(const fs::path& folder)
{
    std::error_code error;
    return fs::is_regular_file(fs::symlink_status(folder / "gameinfo.txt", error));
}

// The custom folder meant by a choice spelled otherwise: the game's own
// folder, "custom/kvx" itself, or, under Proton, any case of "custom".
std::u16string CustomFolderMeant(std::u16string folder, TGame game)
{
    const std::u16string ownTail = u"/" + std::u16string(InstalledFolderName);
    if (folder.ends_with(ownTail) && AsChecked(folder.substr(0, folder.size() - ownTail.size()), game)
                                         .ends_with(CustomFolderTail))
        folder.resize(folder.size() - ownTail.size());
    if (HoldsGameInfo(fs::path(folder)))
        return CustomFolderIn(fs::path(folder), game).u16string();
    const std::u16string checked = AsChecked(folder, game);
    if (!checked.ends_with(CustomFolderTail))
        return folder;
    const fs::path gameFolder(checked.substr(0, checked.size() - CustomFolderTail.size()));
    // Natively the name is exact; Wine opens the exact name first, else any case.
    if (!RunsThroughProton(game, gameFolder))
        return folder;
    return CustomFolderIn(gameFolder, game).u16string();
}

// Whether `inner` lies in `outer` (or is it), both real paths.
bool LiesIn(const fs::path& inner, const fs::path& outer)
{
    const fs::path relative = inner.lexically_relative(outer);
    return !relative.empty() && *relative.begin() != "..";
}

fs::path RealPath(const fs::path& path)
{
    std::error_code error;
    fs::path real = fs::canonical(path, error);
    return error ? fs::path() : real;
}

// Where the folder really is when that lies outside the game's folder;
// empty when it lies inside, or either is not there.
fs::path RealPathOutside(const fs::path& folder, const fs::path& gameFolder)
{
    const fs::path real = RealPath(folder);
    const fs::path realGame = gameFolder.empty() ? fs::path() : RealPath(gameFolder);
    return !real.empty() && !realGame.empty() && !LiesIn(real, realGame) ? real : fs::path();
}

} // namespace

std::u16string ChosenFolderAsTheGameFindsIt(std::u16string_view chosen, TGame game)
{
    const std::u16string folder = FolderTextForm(chosen);
    return InstallsIntoOwnFolder(game) ? folder : CustomFolderMeant(folder, game);
}

TInstallFolder InstallFolderOf(std::u16string_view chosen, TGame game)
{
    TInstallFolder folder;
    folder.Chosen = ChosenFolderAsTheGameFindsIt(chosen, game);
    folder.Target = InstallTargetFolder(folder.Chosen, game);
    folder.FitsGame = !IsFolderMismatch(folder.Chosen, game);
    folder.GameFolder = GameFolderOf(folder.Chosen, game);
    if (InstallsIntoOwnFolder(game))
        return folder;
    const fs::path real = RealPath(fs::path(folder.Chosen));
    // A link (or a path through one) to a game's custom folder is that folder.
    if (!folder.FitsGame && !real.empty() && !IsFolderMismatch(real.u16string(), game)) {
        folder.FitsGame = true;
        folder.GameFolder = GameFolderOf(real.u16string(), game);
    }
    if (folder.FitsGame)
        folder.LeadsOutTo = RealPathOutside(fs::path(folder.Chosen), folder.GameFolder);
    return folder;
}

fs::path CustomLeadsOutTo(const fs::path& gameFolder, TGame game)
{
    return InstallsIntoOwnFolder(game) ? fs::path() : RealPathOutside(CustomFolderIn(gameFolder, game), gameFolder);
}

std::u16string_view ExpectedFolderPart(TGame game)
{
    return game < GameFolders.size() ? GameFolders[game].ExpectedPart : std::u16string_view();
}

std::u16string_view ExampleGameFolder(TGame game)
{
    return game < GameFolders.size() ? GameFolders[game].Example : std::u16string_view();
}

std::string_view GameAppId(TGame game)
{
    return game < GameFolders.size() ? GameFolders[game].AppId : std::string_view();
}

bool InstallsIntoOwnFolder(TGame game)
{
    return game == Games::Hl2Classic;
}

std::u16string RequiredFolderEnding(TGame game)
{
    std::u16string ending(ExpectedFolderPart(game));
    if (game == Games::Hl2Mmod)
        ending += u"<GAME>";
    // The test also requires the tail where the expected part lacks it.
    if (!InstallsIntoOwnFolder(game) && !ending.ends_with(CustomFolderTail)) {
        if (ending.ends_with(u'/'))
            ending.pop_back();
        ending += CustomFolderTail;
    }
    return ending;
}

bool IsFolderMismatch(std::u16string_view chosen, TGame game)
{
    const std::u16string checked = AsChecked(chosen, game);
    const std::u16string_view folder = checked;
    const std::u16string_view expected = ExpectedFolderPart(game);
    const bool needsTail = !InstallsIntoOwnFolder(game);
    const std::size_t tailLength = needsTail ? CustomFolderTail.size() : 0;
    return folder.size() < expected.size() + tailLength || folder.find(expected) == std::u16string_view::npos ||
           (needsTail && !folder.ends_with(CustomFolderTail));
}

bool IsAnotherGamesFolder(std::u16string_view folder, TGame game)
{
    if (!IsFolderMismatch(folder, game))
        return false;
    for (TGame other = 0; other < GameCount; ++other)
        if (other != game && !IsFolderMismatch(folder, other))
            return true;
    return false;
}

std::filesystem::path InstallTargetFolder(std::u16string_view folder, TGame game)
{
    std::filesystem::path target{std::u16string(folder)};
    if (InstallsIntoOwnFolder(game))
        return target;
    return target / std::u16string(InstalledFolderName);
}

std::filesystem::path MissingCustomFolder(std::u16string_view folder, TGame game)
{
    const std::filesystem::path gameFolder = GameFolderOf(folder, game);
    if (InstallsIntoOwnFolder(game) || gameFolder.empty())
        return {};
    const std::filesystem::path custom = CustomFolderIn(gameFolder, game);
    std::error_code error;
    if (std::filesystem::symlink_status(custom, error).type() != std::filesystem::file_type::not_found ||
        !std::filesystem::is_directory(gameFolder, error))
        return {};
    return custom;
}

std::u16string CustomFolderInGameFolder(std::u16string_view chosen, TGame game)
{
    while (chosen.size() > 1 && chosen.ends_with(u'/'))
        chosen.remove_suffix(1);
    const std::filesystem::path gameInfo = std::filesystem::path(std::u16string(chosen)) / "gameinfo.txt";
    std::error_code error;
    if (InstallsIntoOwnFolder(game) || !std::filesystem::is_regular_file(std::filesystem::symlink_status(gameInfo, error)))
        return {};
    return CustomFolderIn(std::filesystem::path(std::u16string(chosen)), game).u16string();
}

std::filesystem::path GameFolderOf(std::u16string_view chosen, TGame game)
{
    const std::u16string checked = AsChecked(chosen, game);
    std::u16string_view folder = checked;
    while (folder.ends_with(u'/'))
        folder.remove_suffix(1);
    if (!InstallsIntoOwnFolder(game)) {
        if (!folder.ends_with(CustomFolderTail))
            return {};
        folder.remove_suffix(CustomFolderTail.size());
    }
    return std::filesystem::path(std::u16string(folder));
}

} // namespace NS_KVX
