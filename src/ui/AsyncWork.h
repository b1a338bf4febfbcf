#pragma once
// Work off the window's thread that reports back to an object of the window,
// in the shape of KeePassXC's AsyncTask::runThenCallback: the work runs on a
// thread of its own, its result reaches a callback on the window's thread.
// Nothing ever waits for the work: once its owner is gone (a page left, the
// program quitting) the work runs out on its own and its reports are dropped.
//
// What a work touches after its owner is gone outlives the application: the
// work owns its inputs, and the mailbox its reports go through and the lanes
// it may run in are made once and never destroyed. Once the owner's
// destructor has returned no report of its works touches Qt any more.

#include <QObject>
#include <QPointer>
#include <atomic>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

// Works of one kind that run one at a time across the program: a work given
// while another runs starts once every work given before it has ended. Make
// one with Make(); it is never destroyed.
class TWorkLane {
public:
    static TWorkLane& Make();
    TWorkLane(const TWorkLane&) = delete;
    TWorkLane& operator=(const TWorkLane&) = delete;

    // Runs `work` after those given before; throws (std::system_error) when
    // no thread can be started, and then `work` never runs.
    void Post(std::function<void()> work);
    // Whether a work runs or waits.
    bool IsBusy();

private:
    TWorkLane() = default;
    void RunAll();

    std::mutex Lock;
    std::deque<std::function<void()>> Waiting;
    bool Running = false;
};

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
    // A callback that also takes a std::exception_ptr is given the exception
    // the work ended with (null when it returned). Throws (std::system_error)
    // when no thread can be started.
    template <typename TWork, typename TCallback> void RunThenCallback(TWork work, TCallback callback)
    {
        std::thread(Job(std::move(work), std::move(callback))).detach();
    }

    // The same, in `lane`: after every work given to it before.
    template <typename TWork, typename TCallback>
    void RunThenCallback(TWorkLane& lane, TWork work, TCallback callback)
    {
        lane.Post(Job(std::move(work), std::move(callback)));
    }

private:
    template <typename TWork, typename TCallback> std::function<void()> Job(TWork work, TCallback callback) const
    {
        using TResult = std::invoke_result_t<TWork&>;
        auto job = [report = Reporter(), work = std::move(work), callback = std::move(callback)]() mutable {
            auto result = std::make_shared<std::optional<TResult>>();
            std::exception_ptr failure;
            try {
                result->emplace(work());
            } catch (...) {
                failure = std::current_exception();
            }
            report([callback = std::move(callback), result, failure]() mutable {
                if constexpr (std::is_invocable_v<TCallback&, std::optional<TResult>, std::exception_ptr>)
                    callback(std::move(*result), failure);
                else
                    callback(std::move(*result));
            });
        };
        // std::function copies what it holds; the work need not be copyable.
        return [job = std::make_shared<decltype(job)>(std::move(job))] { (*job)(); };
    }

    struct TShared : std::atomic<bool> {
        QPointer<QObject> Context;
        // Held while a report is posted and while the owner abandons its works.
        std::mutex Posting;
    };
    std::shared_ptr<TShared> Shared;
};
