#include "install/GameUpdateCheck.h"

#include "install/InstallGameFolders.h"
#include "install/InstallMarker.h"
#include "install/InstallTargets.h"

namespace NS_KVX {

namespace {

std::optional<std::string> FirstChanged(const std::vector<TGameFileRead>& recorded, const TGameSearchFiles& game)
{
    for (const TGameFileRead& read : recorded)
        if (game.Locate(read.Path, read.Id) != read)
            return read.Path;
    return std::nullopt;
}

} // namespace

std::optional<std::string> FirstChangedGameFile(const std::filesystem::path& installed, const TGameSearchFiles& game)
{
    return FirstChanged(RecordedGameReads(installed), game);
}

std::optional<std::string> FirstChangedGameFile(std::u16string_view chosenFolder, TGame game,
                                                const std::filesystem::path& home)
{
    const std::vector<TGameFileRead> recorded = RecordedGameReads(InstallTargetFolder(chosenFolder, game));
    if (recorded.empty())
        return std::nullopt;
    return FirstChanged(recorded, GameFilesIn(GameFolderOf(chosenFolder, game), game, home));
}

} // namespace NS_KVX
