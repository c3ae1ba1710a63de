#include <vekbase/run_loop.h>

#include <atomic>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Vek {

namespace {

struct Pending {
    RunLoop::TaskId id = 0;
    std::shared_ptr<std::function<void()>> fn;  // shared so repeats reuse one callable
    std::uint32_t remaining = 0;                // further runs after this one
    std::int64_t intervalMs = 0;
    RunLoop::Key key = 0;
    bool idle = false;
    std::string location;
};

// Ordering inside one queue: due time, then posting order.
struct Slot {
    std::int64_t due;
    std::uint64_t seq;
    bool operator<(const Slot& o) const { return due != o.due ? due < o.due : seq < o.seq; }
};

}  // namespace

struct RunLoop::Impl {
    mutable std::mutex mu;
    std::int64_t now = 0;
    // Ids and sequence numbers never restart, not even on Reset, so an id
    // kept from before a Reset can never cancel an unrelated newer task.
    TaskId nextId = 1;
    std::uint64_t nextSeq = 1;
    std::map<Slot, Pending> ordinary;
    std::map<Slot, Pending> idle;
    std::map<TaskId, std::pair<bool, Slot>> index;  // id -> (is idle, slot)
    std::atomic<int> runningDepth{0};
    std::function<void()> wake;
    std::thread::id runner = std::this_thread::get_id();

    void InsertLocked(std::int64_t due, Pending p) {
        Slot s{due, nextSeq++};
        index[p.id] = {p.idle, s};
        (p.idle ? idle : ordinary).emplace(s, std::move(p));
    }

    // Moves every pending task of the predicate into out; caller destroys
    // them after unlocking, since a callable's destructor may post or cancel.
    template <class Pred>
    void ExtractLocked(std::map<Slot, Pending>& q, Pred pred, std::vector<Pending>& out) {
        for (auto it = q.begin(); it != q.end();) {
            if (pred(it->second)) {
                index.erase(it->second.id);
                out.push_back(std::move(it->second));
                it = q.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Runs the single next task due no later than horizon: the earliest
    // ordinary one if any is due at that moment, otherwise the earliest idle
    // one. The clock moves to that task's due time (never backwards).
    bool Step(std::int64_t horizon) {
        std::shared_ptr<std::function<void()>> fn;
        {
            std::lock_guard<std::mutex> lock(mu);
            runner = std::this_thread::get_id();
            std::int64_t earliest = std::numeric_limits<std::int64_t>::max();
            if (!ordinary.empty()) earliest = ordinary.begin()->first.due;
            if (!idle.empty() && idle.begin()->first.due < earliest) earliest = idle.begin()->first.due;
            if (ordinary.empty() && idle.empty()) return false;
            if (earliest > horizon) return false;
            std::int64_t at = earliest > now ? earliest : now;

            std::map<Slot, Pending>* q = nullptr;
            if (!ordinary.empty() && ordinary.begin()->first.due <= at) {
                q = &ordinary;
            } else {
                q = &idle;
            }
            auto it = q->begin();
            Slot slot = it->first;
            Pending p = std::move(it->second);
            q->erase(it);
            index.erase(p.id);
            now = at;
            fn = p.fn;
            // A repeat is queued before the run, so Cancel/CancelTask from
            // inside the task drops it like any other pending task.
            if (p.remaining > 0) {
                --p.remaining;
                std::int64_t next = slot.due + p.intervalMs;
                if (next < now) next = now;
                InsertLocked(next, std::move(p));
            }
        }
        struct Depth {
            std::atomic<int>& d;
            explicit Depth(std::atomic<int>& v) : d(v) { ++d; }
            ~Depth() { --d; }
        } depth(runningDepth);
        if (fn && *fn) (*fn)();
        return true;
    }
};

RunLoop& RunLoop::Main() {
    static RunLoop loop;
    return loop;
}

RunLoop::RunLoop() : impl_(new Impl) {}

RunLoop::TaskId RunLoop::Post(std::function<void()> fn, Options options) {
    std::function<void()> wake;
    TaskId id = 0;
    {
        std::lock_guard<std::mutex> lock(impl_->mu);
        id = impl_->nextId++;
        Pending p;
        p.id = id;
        p.fn = std::make_shared<std::function<void()>>(std::move(fn));
        p.remaining = options.repeat;
        p.intervalMs = options.intervalMs > 0 ? options.intervalMs : 0;
        p.key = options.key;
        p.idle = options.idle;
        p.location = std::move(options.location);
        std::int64_t delay = options.delayMs > 0 ? options.delayMs : 0;
        std::int64_t due = impl_->now;
        // Saturate rather than overflow for absurdly long delays.
        if (delay > std::numeric_limits<std::int64_t>::max() - due) {
            due = std::numeric_limits<std::int64_t>::max();
        } else {
            due += delay;
        }
        impl_->InsertLocked(due, std::move(p));
        wake = impl_->wake;
    }
    if (wake) wake();
    return id;
}

bool RunLoop::CancelTask(TaskId id) {
    std::vector<Pending> dropped;
    {
        std::lock_guard<std::mutex> lock(impl_->mu);
        auto it = impl_->index.find(id);
        if (it == impl_->index.end()) return false;
        auto& q = it->second.first ? impl_->idle : impl_->ordinary;
        auto qit = q.find(it->second.second);
        impl_->index.erase(it);
        if (qit == q.end()) return false;
        dropped.push_back(std::move(qit->second));
        q.erase(qit);
    }
    return true;
}

std::size_t RunLoop::Cancel(Key key) {
    if (key == 0) return 0;  // 0 means "no owner", not "every unowned task"
    std::vector<Pending> dropped;
    {
        std::lock_guard<std::mutex> lock(impl_->mu);
        auto match = [key](const Pending& p) { return p.key == key; };
        impl_->ExtractLocked(impl_->ordinary, match, dropped);
        impl_->ExtractLocked(impl_->idle, match, dropped);
    }
    return dropped.size();
}

std::int64_t RunLoop::NowMs() const {
    std::lock_guard<std::mutex> lock(impl_->mu);
    return impl_->now;
}

std::size_t RunLoop::RunDue() {
    std::int64_t horizon = NowMs();
    std::size_t ran = 0;
    while (impl_->Step(horizon)) ++ran;
    return ran;
}

std::size_t RunLoop::AdvanceBy(std::int64_t ms) {
    std::int64_t start = NowMs();
    std::int64_t target = start;
    if (ms > 0) {
        target = ms > std::numeric_limits<std::int64_t>::max() - start
                     ? std::numeric_limits<std::int64_t>::max()
                     : start + ms;
    }
    std::size_t ran = 0;
    while (impl_->Step(target)) ++ran;
    {
        std::lock_guard<std::mutex> lock(impl_->mu);
        if (impl_->now < target) impl_->now = target;
    }
    return ran;
}

std::size_t RunLoop::RunUntilIdle(std::size_t maxTasks) {
    std::size_t ran = 0;
    while (ran < maxTasks && impl_->Step(std::numeric_limits<std::int64_t>::max())) ++ran;
    return ran;
}

std::size_t RunLoop::PendingCount() const {
    std::lock_guard<std::mutex> lock(impl_->mu);
    return impl_->ordinary.size() + impl_->idle.size();
}

bool RunLoop::IsRunningTask() const { return impl_->runningDepth.load() > 0; }

bool RunLoop::IsMainThread() const {
    std::lock_guard<std::mutex> lock(impl_->mu);
    return impl_->runner == std::this_thread::get_id();
}

void RunLoop::Reset() {
    std::map<Slot, Pending> ordinary;
    std::map<Slot, Pending> idle;
    {
        std::lock_guard<std::mutex> lock(impl_->mu);
        ordinary.swap(impl_->ordinary);
        idle.swap(impl_->idle);
        impl_->index.clear();
        impl_->now = 0;
    }
    // Dropped callables are destroyed here, outside the lock.
}

void RunLoop::SetWakeHandler(std::function<void()> wake) {
    std::function<void()> old;
    std::lock_guard<std::mutex> lock(impl_->mu);
    old.swap(impl_->wake);
    impl_->wake = std::move(wake);
}

}  // namespace Vek
