#include "install/InstallTargets.h"

#include <array>
#include <tuple>
#include <utility>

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

bool EndsWithCustomInAnyCase(std::u16string_view folder)
{
    if (folder.size() < CustomFolderTail.size())
        return false;
    const std::u16string_view tail = folder.substr(folder.size() - CustomFolderTail.size());
    return std::equal(tail.begin(), tail.end(), CustomFolderTail.begin(), [](char16_t a, char16_t b) {
        return (a >= u'A' && a <= u'Z' ? char16_t(a - u'A' + u'a') : a) == b;
    });
}

// The chosen folder in its text form, with its custom folder spelled as the
// checks compare it: under Proton the game opens "custom" through Wine, which
// finds "Custom" (or "CUSTOM") as well.
std::u16string AsChecked(std::u16string_view chosen, TGame game)
{
    std::u16string checked = FolderTextForm(chosen);
    if (!InstallsIntoOwnFolder(game) && !checked.ends_with(CustomFolderTail) && EndsWithCustomInAnyCase(checked)) {
        const std::size_t gameFolderLength = checked.size() - CustomFolderTail.size();
        if (RunsThroughProton(game, fs::path(checked.substr(0, gameFolderLength))))
            checked.replace(gameFolderLength, CustomFolderTail.size(), CustomFolderTail);
    }
    return checked;
}

// The game folder (the one with "gameinfo.txt") of a chosen folder: the
// folder itself for the classic games, the folder above "custom" for the
// others; empty when there is none.
fs::path GameFolderOf(std::u16string_view chosen, TGame game)
{
    std::u16string folder = AsChecked(chosen, game);
    if (!InstallsIntoOwnFolder(game)) {
        if (!folder.ends_with(CustomFolderTail))
            return {};
        folder.resize(folder.size() - CustomFolderTail.size());
    }
    return fs::path(folder);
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
    if (text.size() > 1 && text.ends_with(u'/'))
        text.pop_back();
    return text;
}

bool IsNamedCustom(const fs::path& folder)
{
    return ToLowerString(folder.filename().string()) == fs::path(CustomFolderTail.substr(1)).native();
}

std::u16string CustomFolderInGameFolder(std::u16string_view chosen, TGame game)
{
    const fs::path folder(FolderTextForm(chosen));
    std::error_code error;
    // A custom folder is the game's custom folder whatever it holds: a
    // gameinfo.txt there is an addon's stray file, or the game's own seen
    // through a link ("custom -> ."), and never makes it a game's folder.
    if (InstallsIntoOwnFolder(game) || folder.empty() || IsNamedCustom(folder) ||
        !fs::is_regular_file(fs::symlink_status(folder / "gameinfo.txt", error)))
        return {};
    return CustomFolderIn(folder, game).u16string();
}

namespace {

// The custom folder meant by a choice (in its text form) spelled otherwise:
// the game's own folder, "custom/kvx" itself, or, under Proton, any case of
// "custom"; with the first of these that applied.
std::pair<std::u16string, TFolderRedirect> CustomFolderMeant(std::u16string folder, TGame game)
{
    TFolderRedirect redirect = TFolderRedirect::None;
    const std::u16string ownTail = u"/" + std::u16string(InstalledFolderName);
    if (folder.ends_with(ownTail) &&
        AsChecked(folder.substr(0, folder.size() - ownTail.size()), game).ends_with(CustomFolderTail)) {
        folder.resize(folder.size() - ownTail.size());
        redirect = TFolderRedirect::InstalledFolder;
    }
    if (std::u16string custom = CustomFolderInGameFolder(folder, game); !custom.empty())
        return {custom, redirect == TFolderRedirect::None ? TFolderRedirect::GameFolder : redirect};
    const std::u16string checked = AsChecked(folder, game);
    if (!checked.ends_with(CustomFolderTail))
        return {folder, redirect};
    const fs::path gameFolder(checked.substr(0, checked.size() - CustomFolderTail.size()));
    // Natively the name is exact; under Proton it is the entry Wine opens.
    if (!RunsThroughProton(game, gameFolder))
        return {folder, redirect};
    std::u16string opened = CustomFolderIn(gameFolder, game).u16string();
    if (opened != folder && redirect == TFolderRedirect::None)
        redirect = TFolderRedirect::CustomInAnotherCase;
    return {std::move(opened), redirect};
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

TInstallFolder InstallFolderOf(std::u16string_view chosen, TGame game)
{
    TInstallFolder folder;
    const std::u16string text = FolderTextForm(chosen);
    folder.Given = text;
    if (InstallsIntoOwnFolder(game))
        folder.Chosen = text;
    else
        std::tie(folder.Chosen, folder.Redirect) = CustomFolderMeant(text, game);
    folder.Target = InstallTargetFolder(folder.Chosen, game);
    folder.Workspace = InstallsIntoOwnFolder(game) ? folder.Target : folder.Target.parent_path();
    folder.FitsGame = !IsFolderMismatch(folder.Chosen, game);
    folder.GameFolder = GameFolderOf(folder.Chosen, game);
    // The classic games' folder ("hl2") lies in the game's install folder
    // above it: one that is a link leads out of that.
    if (InstallsIntoOwnFolder(game)) {
        folder.LeadsOutTo = RealPathOutside(folder.Target, folder.Target.parent_path());
        return folder;
    }
    const fs::path real = RealPath(fs::path(folder.Chosen));
    // A link (or a path through one) to a game's custom folder is that folder.
    if (!folder.FitsGame && !real.empty() && !IsFolderMismatch(real.u16string(), game)) {
        folder.FitsGame = true;
        folder.GameFolder = GameFolderOf(real.u16string(), game);
        if (folder.Redirect == TFolderRedirect::None) {
            folder.Redirect = TFolderRedirect::Link;
            folder.LinkLeadsTo = real;
        }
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
    std::filesystem::path target{FolderTextForm(folder)};
    if (InstallsIntoOwnFolder(game))
        return target;
    return target / std::u16string(InstalledFolderName);
}

fs::path MissingCustomFolder(const TInstallFolder& folder, TGame game)
{
    if (InstallsIntoOwnFolder(game) || folder.GameFolder.empty())
        return {};
    const fs::path custom = CustomFolderIn(folder.GameFolder, game);
    std::error_code error;
    if (custom != folder.Workspace || fs::symlink_status(custom, error).type() != fs::file_type::not_found ||
        !fs::is_directory(folder.GameFolder, error))
        return {};
    return custom;
}

} // namespace NS_KVX
