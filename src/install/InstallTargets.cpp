#include "install/InstallTargets.h"

#include <array>

namespace NS_KVX {

namespace {

struct TGameFolder {
    std::u16string_view ExpectedPart;
    std::u16string_view Example;
};

constexpr std::array<TGameFolder, GameCount> GameFolders{{
    {u"common/Half-Life 2 Deathmatch/hl2mp/", u"common/Half-Life 2 Deathmatch/hl2mp"},
    {u"/common/Half-Life 2/hl2_complete", u"common/Half-Life 2/hl2_complete"},
    {u"/common/Half-Life 2 RTX/hl2rtx/custom", u"common/Half-Life 2 RTX/hl2rtx"},
    {u"/common/Half-Life 2 Update/hl2/custom", u"common/Half-Life 2 Update/hl2"},
    {u"/sourcemods/HL2MMod_", u"sourcemods/HL2MMod_<GAME>"},
    {u"/common/Portal/portal/custom", u"common/Portal/portal"},
    {u"/common/PortalRTX/portal_rtx/custom", u"common/PortalRTX/portal_rtx"},
}};

} // namespace

std::u16string_view ExpectedFolderPart(TGame game)
{
    return game < GameFolders.size() ? GameFolders[game].ExpectedPart : std::u16string_view();
}

std::u16string_view ExampleGameFolder(TGame game)
{
    return game < GameFolders.size() ? GameFolders[game].Example : std::u16string_view();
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

bool IsFolderMismatch(std::u16string_view folder, TGame game)
{
    if (folder.ends_with(u'/'))
        folder.remove_suffix(1);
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
    const std::filesystem::path custom = gameFolder / CustomFolderTail.substr(1);
    std::error_code error;
    if (std::filesystem::symlink_status(custom, error).type() != std::filesystem::file_type::not_found ||
        !std::filesystem::is_directory(gameFolder, error))
        return {};
    return custom;
}

std::error_code MakeMissingCustomFolder(std::u16string_view folder, TGame game)
{
    const std::filesystem::path custom = MissingCustomFolder(folder, game);
    std::error_code error;
    if (!custom.empty())
        std::filesystem::create_directory(custom, error);
    return error;
}

std::u16string CustomFolderInGameFolder(std::u16string_view chosen, TGame game)
{
    while (chosen.size() > 1 && chosen.ends_with(u'/'))
        chosen.remove_suffix(1);
    const std::filesystem::path gameInfo = std::filesystem::path(std::u16string(chosen)) / "gameinfo.txt";
    std::error_code error;
    if (InstallsIntoOwnFolder(game) || !std::filesystem::is_regular_file(std::filesystem::symlink_status(gameInfo, error)))
        return {};
    return std::u16string(chosen) + std::u16string(CustomFolderTail);
}

std::filesystem::path GameFolderOf(std::u16string_view folder, TGame game)
{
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
