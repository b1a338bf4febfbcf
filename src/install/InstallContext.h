#pragma once
// What an install's steps and its transaction share while they change the
// disk: the hook its progress goes out through and the seams tests set, the
// first failure with the entry and the system's reason, and the renames the
// file system refused. It changes nothing on the disk itself.

#include <filesystem>
#include <functional>
#include <optional>

#include "install/InstallFailure.h"

namespace NS_KVX {

// Where an install's time goes, for a bench to weigh against a plain copy.
// Reading the game covers the game's files the steps merge with; writing,
// the steps' own work and the staged files.
enum class TInstallPhase { Starting, ReadingGame, Writing, FinishingWrites, Marker, Sync, Rename, Removal, Done };

// Seams for tests: the program never sets them, so an install runs with
// the defaults.
struct TInstallTestSeams {
    // The one-second pauses (after 100, and after the old install was
    // removed) give the player time to see the bar full and the disk settle.
    bool Pauses = true;
    // Asked before each file is written; true makes that write fail halfway,
    // as on a disk that fills up.
    std::function<bool(const std::filesystem::path&)> FailWrite{};
    // True refuses every rename that asks the system not to replace, or to
    // swap, as NTFS and exFAT through FUSE refuse them.
    bool RefuseRenameFlags = false;
    // The bounds of the install's reading of the game's files.
    TGameReadBounds GameReading{};
    // Told as each phase begins, on the install's thread.
    std::function<void(TInstallPhase)> PhaseBegins{};
};

// How an install reports, apart from the settings.
struct TInstallHooks {
    // Called with every progress value written (a percentage, 0 to 100), on
    // the install's thread: the one way the progress leaves the install.
    std::function<void(float)> ProgressWritten{};
    TInstallTestSeams Testing{};
};

// The renames an install asks of the system beyond a plain one.
enum class TRenameFlag { NoReplace, Exchange };

class TInstallContext {
public:
    explicit TInstallContext(TInstallHooks hooks = {});
    TInstallContext(const TInstallContext&) = delete;
    TInstallContext& operator=(const TInstallContext&) = delete;

    // Keeps the first failure; later ones are ignored. A folder that could
    // not be made because a file is in its way is noted as that file.
    void NoteFailure(TFileAction action, const std::filesystem::path& path, int error);
    const std::optional<TInstallFailure>& FirstFailure() const { return First; }
    // The reading of the game's files in `gameFolder` passed our bound.
    void NoteReadingBound(const std::filesystem::path& gameFolder, TReadBound bound,
                          TReadCost passedBy = TReadCost::Files);
    const TGameReadBounds& GameReadBounds() const { return Hooks.Testing.GameReading; }

    // Whether a test makes this write fail halfway.
    bool FailsWrite(const std::filesystem::path& path) const;
    // The hooks a context that writes apart from this one needs: a test's
    // failing write, nothing that reports.
    TInstallHooks WriteHooks() const { return {.Testing = {.FailWrite = Hooks.Testing.FailWrite}}; }
    // Whether the file system refused the rename, or a test makes it do so;
    // once refused, the install asks no more.
    bool RenameRefused(TRenameFlag flag) const;
    void NoteRenameRefused(TRenameFlag flag);
    void SetProgress(float value);
    // Sleeps one second unless a test turned the pauses off.
    void Pause() const;
    void BeginPhase(TInstallPhase phase) const;

private:
    TInstallHooks Hooks;
    std::optional<TInstallFailure> First;
    bool Refused[2] = {false, false}; // by TRenameFlag
};

} // namespace NS_KVX
