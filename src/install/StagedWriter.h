#pragma once
// Writes and hashes a staged install's files on a thread of its own while
// the install makes the next ones, so that the install waits on the disk
// and the hash only for what is left at its end. In the order asked, as
// the install would have written them; nothing more once one write failed.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "install/InstallContext.h"
#include "install/InstallMarker.h"
#include "model/ByteBuffer.h"

namespace NS_KVX {

class TStagedWriter {
public:
    // Failures are noted in `notes`, on the install's thread, when the
    // install next asks; `notes` outlives the writer.
    explicit TStagedWriter(TInstallContext& notes);
    // Waits for what was asked; the install's folder may be removed after.
    ~TStagedWriter();
    TStagedWriter(const TStagedWriter&) = delete;
    TStagedWriter& operator=(const TStagedWriter&) = delete;

    // Queues a file, its bytes copied; false, the failure noted, once an
    // earlier write failed. Written here when no thread could be had.
    bool Write(const std::filesystem::path& path, const std::string& relative, std::string_view bytes);
    // The same, the bytes kept, not copied.
    bool Write(const std::filesystem::path& path, const std::string& relative, TByteBuffer bytes);
    // Waits until every file asked is on its way to the disk and adds each
    // written one to `written`; false, the failure noted, when one failed.
    bool Finish(TFileList& written);

private:
    struct TFile {
        std::filesystem::path Path;
        std::string Relative;
        std::string Copied;
        TByteBuffer Kept;

        std::string_view Bytes() const
        {
            return Kept.Empty() ? std::string_view(Copied)
                                : std::string_view(reinterpret_cast<const char*>(Kept.Data.get()), Kept.Size);
        }
    };

    bool Queue(TFile file);
    void Run();
    void WriteOne(const TFile& file);
    // The first failure, moved into the install's notes.
    bool NoteFailure();
    void Stop();

    TInstallContext& Notes;
    // The worker's failures, apart from the install's until it asks.
    TInstallContext WorkerNotes;
    std::mutex Lock;
    std::condition_variable Changed;
    std::deque<TFile> Waiting;
    std::size_t QueuedBytes = 0;
    bool Busy = false;
    bool Stopping = false;
    bool Failed = false;
    TFileList Done;
    std::thread Worker;
};

} // namespace NS_KVX
