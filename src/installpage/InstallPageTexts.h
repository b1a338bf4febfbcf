#pragma once
// What the install page says: its questions over the install's plan, its
// failures with what the player can do, and what became of folders kept aside.

#include <QString>
#include <QStringView>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "install/InstallFailure.h"
#include "install/GameUpdateCheck.h"
#include "install/InstallPlan.h"
#include "install/MergedParts.h"
#include "ui/AsyncWork.h"

namespace NS_KVX {

// The captions of the install's boxes besides Dialogs' "Error!" (a failure,
// warning icon), "Confirmation" and "Success" (information icon). A written
// install whose result asks the player to look (what the game shows instead,
// what was left out or kept aside): warning icon.
inline constexpr QStringView InstalledWithWarningCaption = u"Installed, with a warning";
// Notices that are no failure: information icon.
inline constexpr QStringView NoFolderCaption = u"No folder chosen";
inline constexpr QStringView InstallRunningCaption = u"Install already running";

// The failure of a start or of the install itself: what could not be changed,
// why and what to do, or, when the system gave no reason, where to look.
QString FailureText(TGame game, const std::filesystem::path& target, const std::optional<TInstallFailure>& failure);
QString InstallRunningText();
QString OddOldLockText(const std::filesystem::path& workspace);
QString NoFolderText(TGame game);
// The chosen folder is not there; nor is the Steam library it lies in, when
// `absentLibrary` names it.
QString FolderNotFoundText(const QString& folder, const std::filesystem::path& absentLibrary = {});

// The question, worded from what the plan will do.
QString QuestionText(TInstallQuestion question, const TInstallPlan& plan);

// Every folder kept aside, in one text: the first three told of, then how
// many more and the first of their names.
QString KeptEntriesText(const std::vector<TKeptEntry>& entries);

// The one box after an install that wrote every file: a plain success
// ("Success", information icon) only when the game shows the new install and
// nothing was left out, kept aside or unreadable; else "Installed, with a
// warning" (warning icon), with what the game shows instead, what was left
// out, the game's files that could not be read (paths as asked,
// "scripts/hud_textures.txt") and what was kept aside. `uncovered`: the
// addons the install found the game loads before it once the keep-aside let
// them in, which hold a file it writes.
struct TInstallResult {
    QString Text;
    bool Warning = false;
    QStringView Caption;
};
TInstallResult InstallResultOf(const TInstallPlan& plan, const std::vector<TKeptEntry>& kept,
                               const std::vector<TUnreadableGameFile>& unreadable = {},
                               const std::vector<std::filesystem::path>& pastOurBounds = {},
                               const std::vector<std::filesystem::path>& uncovered = {});

// After an install: the game's files that are there but could not be read
// (paths as asked, "scripts/hud_textures.txt"), each with the part of the
// interface left out for it.
// `pastOurBounds`: the files and archives that held them past a bound of
// ours, which the player cannot mend in Steam.
QString UnreadableGameFilesText(const std::vector<TUnreadableGameFile>& files,
                                const std::vector<std::filesystem::path>& pastOurBounds = {});

// A name or path as one line of a box: control characters shown as escapes
// ("\n"), and a text longer than `longest` cut in the middle ("ab…yz").
QString OneLineText(const QString& text, qsizetype longest);

// What an install leaves out for want of the game's files.
struct TLeftOut {
    std::vector<TMergedPart> Parts;
    // The weapon scripts of the weapons' part ("weapon_pistol.txt"), of how
    // many the install writes; none named: all of them.
    std::vector<std::string> Weapons;
    std::size_t WeaponCount = 0;
    // The chosen folder is no game's "custom" folder.
    bool NoGame = false;
};
TLeftOut LeftOutOf(const TInstallPlan& plan);

// The parts of ours in the player's words, "a, b and c", naming the weapons
// when not all of them are left out.
QString PartsText(const TLeftOut& leftOut);
QString PartsText(const std::vector<TMergedPart>& parts);

// The result of an install that left parts out: no plain success.
QString PartsLeftOutResultText(const TLeftOut& leftOut);
QString PartsLeftOutResultText(const std::vector<TMergedPart>& parts);

// Asked when the game's files changed since the last install merged ours
// with them: what changed, by cause, and what installing again does, with
// the custom folder named as the check found it spelled.
struct TGameChangeQuestion {
    QString Text;
    // Installing again loses parts or changes nothing: Return answers No.
    bool Dangerous = false;
};
TGameChangeQuestion GameChangeQuestion(const TGameCheck& check, TGame game);

// Shown on the page when the check of the game's files could not finish.
QString GameCheckUnfinishedText();

// Shown on the page when Steam's records show the game in another folder than the one saved.
QString GameFolderMovedText(const QString& folder);

// Shown on the page when the player chose the game's folder instead of "custom".
QString GameFolderChosenText();

// The line under the path when the install goes elsewhere than the folder
// chosen (TInstallFolder's Redirect); empty when it goes there.
QString FolderRedirectText(const TInstallFolder& folder);

// On the progress bar while the chosen folder is checked, before any question.
QString CheckingFolderText();

// The text, then what the failure of a work says of its cause: the system's
// reason and the path it failed on; the text alone when it says nothing.
QString WithReasonOf(const QString& text, const std::exception_ptr& failure);

// Shown on the page when a bound ended the check of the game's files: which one.
QString GameCheckEndedText(TReadBound bound);

// The page's works that the system may give no thread to: looking for the
// game's folder on opening, the check of the chosen folder before the
// questions, the install's writing, and the check of the game's files.
enum class TUnstartedWork { FolderSearch, FolderCheck, Install, GameCheck };

// What the player is told of a work that could not start, by `why`: a line
// on the page for the searches and checks the page makes by itself, a box
// for the install.
QString WorkNotStartedText(TUnstartedWork work, TNotBegun why = TNotBegun::NoThread);

} // namespace NS_KVX
