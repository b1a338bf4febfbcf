#pragma once
// What the install page says: its questions over the install's plan, its
// failures with what the player can do, and what became of folders kept aside.

#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "install/InstallFailure.h"
#include "install/InstallPlan.h"

// The failure of a start or of the install itself: what could not be changed,
// why and what to do, or, when the system gave no reason, where to look.
QString FailureText(NS_KVX::TGame game, const std::filesystem::path& target,
                    const std::optional<NS_KVX::TInstallFailure>& failure);
QString InstallRunningText();
QString OddOldLockText(const std::filesystem::path& workspace);
QString NoFolderText(NS_KVX::TGame game);
QString FolderNotFoundText(const QString& folder);

// The question, worded from what the plan will do.
QString QuestionText(NS_KVX::TInstallQuestion question, const NS_KVX::TInstallPlan& plan);

// Every folder kept aside, in one text: at most ten named, then how many more.
QString KeptEntriesText(const std::vector<NS_KVX::TKeptEntry>& entries);

// After an install: the game's files that are there but could not be read
// (paths as asked, "scripts/hud_textures.txt"), each with the part of the
// interface left out for it.
QString UnreadableGameFilesText(const std::vector<std::string>& paths);

// Asked when the game's files changed since the last install merged ours with them.
QString GameChangedQuestion(const std::string& changedFile);

// Shown on the page when the player chose the game's folder instead of "custom".
QString GameFolderChosenText();

// On the progress bar while the chosen folder is checked, before any question.
QString CheckingFolderText();
