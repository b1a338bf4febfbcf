/*
 * Writes the install's files on one worker thread. Write copies the bytes, or takes them, into a
 * TFile, and Queue appends it to Waiting under Lock. Run takes files front first, and WriteOne
 * writes each one, hashes it and records its size and hash in Done. Changed wakes both sides:
 * Queue waits while the queue is over MostQueuedBytes, and Finish waits until nothing is waiting
 * or Busy. After a write fails, Queue and Finish go through NoteFailure, which stops the worker
 * and moves the first failure from WorkerNotes into Notes.
 */
#include "install/StagedWriter.h"

#include <system_error>

#include "install/InstallFiles.h"
#include "model/Sha256.h"

namespace NS_KVX {

namespace {

// Past this much waiting to be written, the install waits for the disk: an
// install's largest file is a few MB.
constexpr std::size_t MostQueuedBytes = 32u << 20;

} // namespace

// When creating the thread throws, Worker stays unjoinable, and Queue then writes each file on the
// caller's thread.
TStagedWriter::TStagedWriter(TInstallContext& notes) : Notes(notes), WorkerNotes(notes.WriteHooks())
{
    try {
        Worker = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        // No thread to be had: each file is written as it is asked.
    }
}

TStagedWriter::~TStagedWriter()
{
    Stop();
}

bool TStagedWriter::Write(const std::filesystem::path& path, const std::string& relative, std::string_view bytes)
{
    return Queue({path, relative, std::string(bytes), {}});
}

bool TStagedWriter::Write(const std::filesystem::path& path, const std::string& relative, TByteBuffer bytes)
{
    return Queue({path, relative, {}, std::move(bytes)});
}

bool TStagedWriter::Queue(TFile file)
{
    // The size is taken before the file is moved into Waiting, and Run subtracts the same amount
    // once the file is written.
    const std::size_t size = file.Bytes().size();
    {
        std::unique_lock<std::mutex> lock(Lock);
        if (Stopping)
            return false;
        if (!Worker.joinable()) {
            lock.unlock();
            WriteOne(file);
            // Here WriteOne ran on this thread, so a failed write has already set Failed by the
            // time it returns.
            return !Failed || NoteFailure();
        }
        // Example: with 30 MB queued, a 4 MB file waits until the worker brings the total to 28 MB
        // or less. A file larger than the bound goes in once the queue is empty, so it cannot wait
        // forever.
        Changed.wait(lock,
                     [this, size] { return Failed || QueuedBytes == 0 || QueuedBytes + size <= MostQueuedBytes; });
        if (!Failed) {
            QueuedBytes += size;
            Waiting.push_back(std::move(file));
            Changed.notify_all();
            return true;
        }
    }
    return NoteFailure();
}

bool TStagedWriter::Finish(TFileList& written)
{
    {
        std::unique_lock<std::mutex> lock(Lock);
        // Busy covers the file the worker has taken out of Waiting but not yet written, so Finish
        // cannot return while that file is still in flight.
        Changed.wait(lock, [this] { return Failed || (Waiting.empty() && !Busy); });
        if (!Failed) {
            for (auto& [relative, listed] : Done)
                written.insert_or_assign(relative, std::move(listed));
            Done.clear();
            return true;
        }
    }
    return NoteFailure();
}

void TStagedWriter::Run()
{
    std::unique_lock<std::mutex> lock(Lock);
    while (true) {
        Changed.wait(lock, [this] { return Stopping || !Waiting.empty(); });
        // After Stop, Waiting is empty, so the worker ends. After a failure it ends without
        // writing anything more.
        if (Waiting.empty() || Failed)
            return;
        const TFile file = std::move(Waiting.front());
        Waiting.pop_front();
        Busy = true;
        // The lock is released during the write so Queue can keep adding files meanwhile.
        lock.unlock();
        WriteOne(file);
        lock.lock();
        Busy = false;
        // This runs even after a failed write, so the notify_all still wakes Queue and Finish, and
        // they see Failed.
        QueuedBytes -= file.Bytes().size();
        Changed.notify_all();
    }
}

void TStagedWriter::WriteOne(const TFile& file)
{
    // WorkerNotes gets the failure, not Notes, because this may run on the worker thread.
    if (!InstallFiles::WriteWholeFile(file.Path, file.Bytes(), false, WorkerNotes)) {
        const std::lock_guard<std::mutex> lock(Lock);
        Failed = true;
        return;
    }
    // The hash is computed outside the lock, on the bytes just written.
    TListedFile listed{file.Bytes().size(), Sha256Hex(file.Bytes())};
    const std::lock_guard<std::mutex> lock(Lock);
    Done.insert_or_assign(file.Relative, std::move(listed));
}

bool TStagedWriter::NoteFailure()
{
    // Stopping first joins the worker, so WorkerNotes is no longer written to when it is read.
    Stop();
    if (const std::optional<TInstallFailure>& failure = WorkerNotes.FirstFailure())
        Notes.NoteFailure(failure->Action, failure->Path, failure->Error);
    return false;
}

// Stop may run twice, from NoteFailure and then from the destructor. The second time, the thread
// is no longer joinable and the join is skipped.
void TStagedWriter::Stop()
{
    {
        const std::lock_guard<std::mutex> lock(Lock);
        // What is still queued is not wanted: the install failed or is undone.
        Stopping = true;
        Waiting.clear();
    }
    Changed.notify_all();
    if (Worker.joinable())
        Worker.join();
}

} // namespace NS_KVX
