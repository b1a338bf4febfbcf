#pragma once
// What an install's steps and its transaction are handed, and the only way
// they change the disk: files and folders, the first failure with the entry
// and the system's reason, the progress the page shows, and the hooks tests
// set.

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "files/FileWriter.h"
#include "install/InstallFailure.h"

namespace NS_KVX {

// The percentage, 0 to 100, that the install writes and the page reads.
using TInstallProgressValue = std::atomic<float>;

// How an install behaves apart from the settings; tests change it.
struct TInstallHooks {
    // The one-second pauses (after 100, and after the old install was
    // removed) give the player time to see the bar full and the disk settle.
    bool Pauses = true;
    // Called with every progress value written, on the install's thread.
    std::function<void(float)> ProgressWritten;
    // Asked before each file is written; true makes that write fail halfway,
    // as on a disk that fills up.
    std::function<bool(const std::filesystem::path&)> FailWrite;
    // True refuses every rename that asks the system not to replace, or to
    // swap, as NTFS and exFAT through FUSE refuse them.
    bool RefuseRenameFlags = false;
};

// The renames an install asks of the system beyond a plain one.
enum class TRenameFlag { NoReplace, Exchange };

class TInstallWriter final : public TFileWriter {
public:
    explicit TInstallWriter(TInstallHooks hooks = {}, TInstallProgressValue* progress = nullptr);
    TInstallWriter(const TInstallWriter&) = delete;
    TInstallWriter& operator=(const TInstallWriter&) = delete;

    // Where the steps' files go: the transaction, once it has begun. Without
    // one they are written where they are named, whole, and left to the
    // system to sync.
    void SendFilesTo(TFileWriter* destination) { Destination = destination; }
    bool WriteFile(const std::filesystem::path& path, std::string_view bytes) override;
    // The folder and any missing folder above it.
    bool MakeFolders(const std::filesystem::path& folder);

    // Keeps the first failure; later ones are ignored. A folder that could
    // not be made because a file is in its way is noted as that file.
    void NoteFailure(TFileAction action, const std::filesystem::path& path, int error);
    const std::optional<TInstallFailure>& FirstFailure() const { return First; }

    // Whether the hooks make this write fail halfway.
    bool FailsWrite(const std::filesystem::path& path) const;
    // Whether the file system refused the rename, or the hooks make it do so;
    // once refused, the install asks no more.
    bool RenameRefused(TRenameFlag flag) const;
    void NoteRenameRefused(TRenameFlag flag);
    void ReportProgressTo(TInstallProgressValue* progress) { Progress = progress; }
    void SetProgress(float value);
    // Sleeps one second unless the hooks turned the pauses off.
    void Pause() const;

private:
    TInstallHooks Hooks;
    TInstallProgressValue* Progress;
    TFileWriter* Destination = nullptr;
    std::optional<TInstallFailure> First;
    bool Refused[2] = {false, false}; // by TRenameFlag
};

} // namespace NS_KVX
