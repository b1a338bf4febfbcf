#pragma once
// Work off the window's thread that reports back to an object of the window,
// in the shape of KeePassXC's AsyncTask::runThenCallback: the work runs on a
// thread of its own, its result reaches a callback on the window's thread.
// Nothing ever waits for the work: once its owner is gone (a page left, the
// program quitting) the work runs out on its own and its reports are dropped.

#include <QObject>
#include <QPointer>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

class TAsyncWork {
public:
    // Reports go to `context`'s thread, the window's, and only while it lives.
    explicit TAsyncWork(QObject* context);
    // Abandons every work started: none of its reports arrives after this.
    ~TAsyncWork();
    TAsyncWork(const TAsyncWork&) = delete;
    TAsyncWork& operator=(const TAsyncWork&) = delete;

    // Set once the owner is gone; work may look at it to end early.
    std::shared_ptr<const std::atomic<bool>> Abandoned() const { return Shared; }

    // From any thread: calls `report` on the window's thread while the owner lives.
    std::function<void(std::function<void()>)> Reporter() const;

    // Runs `work` on a thread of its own and hands its result to `callback`
    // on the window's thread: nothing when the work ended with an exception.
    // Throws (std::system_error) when no thread can be started.
    template <typename TWork, typename TCallback> void RunThenCallback(TWork work, TCallback callback)
    {
        using TResult = std::invoke_result_t<TWork&>;
        std::thread([report = Reporter(), work = std::move(work), callback = std::move(callback)]() mutable {
            std::optional<TResult> result;
            try {
                result.emplace(work());
            } catch (...) {
                // Told to the callback as no result.
            }
            report([callback = std::move(callback), result = std::make_shared<std::optional<TResult>>(
                                                        std::move(result))]() mutable { callback(std::move(*result)); });
        }).detach();
    }

private:
    struct TShared : std::atomic<bool> {
        QPointer<QObject> Context;
    };
    std::shared_ptr<TShared> Shared;
};
