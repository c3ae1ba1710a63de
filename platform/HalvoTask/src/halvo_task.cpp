#include <HalvoTask/halvo_task.h>

#include <map>
#include <mutex>
#include <unordered_map>

#include <vekbase/run_loop.h>

namespace {

thread_local std::uint64_t t_currentKey = 0;

// Sets the current key for the duration of a task's run.
class CurrentKeyScope {
public:
    explicit CurrentKeyScope(std::uint64_t key) : saved_(t_currentKey) { t_currentKey = key; }
    ~CurrentKeyScope() { t_currentKey = saved_; }
    CurrentKeyScope(const CurrentKeyScope&) = delete;
    CurrentKeyScope& operator=(const CurrentKeyScope&) = delete;

private:
    std::uint64_t saved_;
};

class HalvoTask final : public ITask {
public:
    HalvoTask(TaskAttr attr, std::function<void()> fn) : ITask(std::move(attr)), fn_(std::move(fn)) {}
    void Run() override {
        if (IsStopped()) return;
        CurrentKeyScope scope(Attr().ownerKey);
        if (fn_) fn_();
    }

private:
    std::function<void()> fn_;
};

// Tracks posted tasks by every key they carry, since the run loop itself
// cancels by a single key only.
class Manager final : public IHVTManager {
public:
    bool PostTask(const std::string& runnerName, std::shared_ptr<ITask> task) override {
        if (!task || runnerName != halvo_task::kMainThreadRunner) return false;
        const TaskAttr& attr = task->Attr();
        // Tasks not made by CreateHalvoTask may still carry the "inherit" key.
        const std::uint64_t owner =
            attr.ownerKey == halvo_task::kInheritOwnerKey ? GetCurrentUniqueKey() : attr.ownerKey;

        auto entry = std::make_shared<Entry>();
        if (owner != 0) entry->keys.push_back(owner);
        for (std::uint64_t k : attr.keys) {
            if (k != 0) entry->keys.push_back(k);
        }
        std::uint64_t token = 0;
        {
            std::lock_guard<std::mutex> lock(mu_);
            token = nextToken_++;
            entries_[token] = entry;
        }

        // Removes the entry once the run loop lets go of the task: after its
        // last run, on cancellation or on a loop reset.
        auto guard = std::shared_ptr<void>(nullptr, [this, token](void*) { Forget(token); });

        Vek::RunLoop::Options o;
        o.delayMs = attr.delay;
        o.repeat = attr.repeat;
        o.intervalMs = attr.interval;
        o.key = owner;
        o.location = attr.location;
        Vek::RunLoop::TaskId id = Vek::RunLoop::Main().Post(
            [task, entry, guard, owner] {
                // Checked as well as cancelled in the loop: a cancel may race
                // with a post from another thread.
                if (entry->cancelled.load() || task->IsStopped()) return;
                CurrentKeyScope scope(owner);
                task->Run();
            },
            std::move(o));

        {
            std::lock_guard<std::mutex> lock(mu_);
            entry->loopId = id;
        }
        // A stop drops the pending runs at once, so a stopped task's body and
        // what it holds are released without waiting for its next turn.
        task->SetStopHook([entry, id] {
            entry->cancelled = true;
            Vek::RunLoop::Main().CancelTask(id);
        });
        return true;
    }

    void CancelTasks(std::uint64_t key) override {
        if (key == 0) return;
        std::vector<Vek::RunLoop::TaskId> ids;
        {
            std::lock_guard<std::mutex> lock(mu_);
            for (auto& [token, entry] : entries_) {
                for (std::uint64_t k : entry->keys) {
                    if (k == key) {
                        entry->cancelled = true;
                        if (entry->loopId != 0) ids.push_back(entry->loopId);
                        break;
                    }
                }
            }
        }
        // Outside the lock: dropping a task releases its guard, which locks.
        for (Vek::RunLoop::TaskId id : ids) Vek::RunLoop::Main().CancelTask(id);
        Vek::RunLoop::Main().Cancel(key);
    }

private:
    struct Entry {
        std::vector<std::uint64_t> keys;
        Vek::RunLoop::TaskId loopId = 0;
        std::atomic<bool> cancelled{false};
    };

    void Forget(std::uint64_t token) {
        std::lock_guard<std::mutex> lock(mu_);
        entries_.erase(token);
    }

    std::mutex mu_;
    std::uint64_t nextToken_ = 1;
    std::map<std::uint64_t, std::shared_ptr<Entry>> entries_;
};

std::atomic<bool> g_managerAvailable{true};

Manager& TheManager() {
    // Never destroyed: pending tasks hold guards that call back into it.
    static Manager* manager = new Manager;
    return *manager;
}

}  // namespace

namespace halvo_task {
void SetManagerAvailable(bool available) { g_managerAvailable = available; }
}  // namespace halvo_task

ITask::~ITask() = default;

void ITask::Stop(const std::string& reason) {
    (void)reason;
    stopped_ = true;
    std::function<void()> hook;
    {
        std::lock_guard<std::mutex> lock(hookMu_);
        hook = std::move(stopHook_);
        stopHook_ = nullptr;
    }
    if (hook) hook();
}

void ITask::SetStopHook(std::function<void()> hook) {
    {
        std::lock_guard<std::mutex> lock(hookMu_);
        if (!stopped_.load()) {
            stopHook_ = std::move(hook);
            return;
        }
    }
    if (hook) hook();
}
IHVTManager::~IHVTManager() = default;

std::shared_ptr<ITask> CreateHalvoTask(TaskAttr&& attr, std::function<void()>&& fn) {
    if (attr.ownerKey == halvo_task::kInheritOwnerKey) attr.ownerKey = GetCurrentUniqueKey();
    return std::make_shared<HalvoTask>(std::move(attr), std::move(fn));
}

IHVTManager* GetHVTManager() { return g_managerAvailable.load() ? &TheManager() : nullptr; }

bool PostTaskToMainThread(std::shared_ptr<ITask> task) {
    IHVTManager* manager = GetHVTManager();
    return manager && manager->PostTask(halvo_task::kMainThreadRunner, std::move(task));
}

std::uint64_t GenerateUniqueKey(const std::string& name) {
    static std::mutex mu;
    static std::unordered_map<std::string, std::uint64_t> keys;
    static std::uint64_t next = 0x100;  // well clear of the reserved 0 and 2
    std::lock_guard<std::mutex> lock(mu);
    auto [it, inserted] = keys.try_emplace(name, next);
    if (inserted) ++next;
    return it->second;
}

std::uint64_t GetCurrentUniqueKey() { return t_currentKey; }
