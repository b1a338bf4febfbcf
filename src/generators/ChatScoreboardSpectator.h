#pragma once
// The Half-Life 2: Deathmatch files of the chat box, the scoreboard and the
// spectator screens ("resource/ui"), three of them placed and coloured by
// the settings and three written as shipped.

#include <filesystem>

#include "model/AppSettings.h"
#include "packdata/PackedTemplates.h"

namespace NS_KVX {

// The scoreboard settings as the game files take them: a stored style past the
// known ones counts as the classic style, so no file names a missing picture.
TScoreboardSettings ScoreboardForGameFiles(const TScoreboardSettings& scoreboard);

// The pairs of "BaseChat.res": the box's place and size and the widths inside it.
TPlaceholderList ChatPlaceholders(const TChatSettings& chat);
// The pairs of "ScoreBoard.res": the header of the effective style, size, line
// height and colours.
TPlaceholderList ScoreboardPlaceholders(const TPackSource& packs, const TScoreboardSettings& scoreboard,
                                        std::uint16_t hudStyle, TLanguage language);
// The pairs of "Spectator.res": alignment, place and visibility of both labels.
TPlaceholderList SpectatorPlaceholders(const TSpectatorSettings& spectator);

// Writes the six files into `folder` in a fixed order from settings, with
// `labelTexts` applied last (see OwnTokenLabels); false at the first file that
// cannot be written.
bool WriteChatScoreboardSpectatorRes(const TPackSource& packs, const TAppSettings& settings,
                                     const std::filesystem::path& folder, TFileWriter& out,
                                     const TPlaceholderList& labelTexts = {});

} // namespace NS_KVX
