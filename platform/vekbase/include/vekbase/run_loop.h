#pragma once
// The process's one main loop, driven by a virtual clock.
//
// Everything that "runs later on the main thread" in the host platform goes
// through this loop: toolkit tasks, host task-runner tasks and run-loop timers.
// Nothing runs inside the call that posts it. Time only moves when the owner of
// the loop (a test, or the demo host) advances it, so every schedule is
// deterministic. Posting is safe from any thread; running happens on the thread
// that calls the Run*/Advance* operations (the main thread).
#include <cstdint>
#include <functional>
#include <string>

namespace Vek {

class RunLoop {
public:
    using TaskId = std::uint64_t;
    using Key = std::uint64_t;  // owner key; 0 = no owner

    struct Options {
        std::int64_t delayMs = 0;     // first run this long after posting
        std::uint32_t repeat = 0;     // further runs after the first (0 = run once)
        std::int64_t intervalMs = 0;  // between repeats
        Key key = 0;                  // Cancel(key) drops the task
        bool idle = false;            // runs only when no ordinary task is due
        std::string location;         // where it was posted from, for diagnostics
    };

    static RunLoop& Main();

    // Posts fn; returns an id usable with CancelTask. Thread-safe.
    TaskId Post(std::function<void()> fn, Options options);
    // An overload rather than a `= {}` default: g++ rejects a default argument
    // that needs Options' member initializers while RunLoop is incomplete.
    TaskId Post(std::function<void()> fn) { return Post(std::move(fn), Options{}); }
    TaskId Post(std::function<void()> fn, std::int64_t delayMs) {
        Options o;
        o.delayMs = delayMs;
        return Post(std::move(fn), std::move(o));
    }
    bool CancelTask(TaskId id);      // true when a pending task was dropped
    std::size_t Cancel(Key key);     // drops every pending task of key

    std::int64_t NowMs() const;      // virtual milliseconds since the loop began

    // Runs every task due at the current time (including ones they post that
    // are due now), ordinary tasks in order of due time then posting order,
    // idle tasks after them. Returns how many ran.
    std::size_t RunDue();
    // Moves the clock forward by ms, running each task at its due time.
    std::size_t AdvanceBy(std::int64_t ms);
    // Runs due tasks and advances to later ones until nothing is pending or
    // maxTasks ran (guards against endless repeats). Returns how many ran.
    std::size_t RunUntilIdle(std::size_t maxTasks = 100000);

    std::size_t PendingCount() const;
    bool IsRunningTask() const;      // true while a task is executing
    // Whether the caller is the thread that runs the loop: the one that last
    // ran it, or before any run the one that made it.
    bool IsMainThread() const;

    // Drops every pending task and sets the clock back to 0 (between tests).
    void Reset();

    // Called (on any thread) whenever a task is posted; the demo host uses it
    // to wake up. Optional.
    void SetWakeHandler(std::function<void()> wake);

private:
    RunLoop();
    struct Impl;
    Impl* impl_;
};

}  // namespace Vek
