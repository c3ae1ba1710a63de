#pragma once
// Host task runners. The only runner here is the main thread's, backed by
// Vek::RunLoop::Main(); tasks carry owner keys so an object can drop every
// task it posted when it goes away.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace halvo_task {

inline constexpr const char* kMainThreadRunner = "main.thread.runner";

// Owner keys with a meaning of their own.
inline constexpr std::uint64_t kNoOwnerKey = 0;
inline constexpr std::uint64_t kInheritOwnerKey = 2;  // the key of the task now running

// Tests switch the manager off to exercise the "no task service" paths.
void SetManagerAvailable(bool available);

}  // namespace halvo_task

struct TaskAttr {
    std::string location;
    std::uint64_t ownerKey = 0;  // 0 none, 2 the running task's key, else the owner's unique key
    std::int64_t delay = 0;      // ms before the first run
    std::uint32_t repeat = 0;    // further runs after the first
    std::int64_t interval = 0;   // ms between runs
    std::vector<std::uint64_t> keys;  // further keys that cancel the task
};

class ITask {
public:
    explicit ITask(TaskAttr attr) : attr_(std::move(attr)) {}
    virtual ~ITask();
    virtual void Run() = 0;
    const TaskAttr& Attr() const { return attr_; }

    // The task never runs again, also when stopped from inside its own body;
    // the reason is only for the host's log.
    void Stop(const std::string& reason);
    bool IsStopped() const { return stopped_.load(); }
    // For the runner: drops the posted entry when the task is stopped.
    void SetStopHook(std::function<void()> hook);

private:
    TaskAttr attr_;
    std::atomic<bool> stopped_{false};
    std::mutex hookMu_;
    std::function<void()> stopHook_;
};

// An owner key of 2 is resolved here, against the task running when the task
// is created.
std::shared_ptr<ITask> CreateHalvoTask(TaskAttr&& attr, std::function<void()>&& fn);

class IHVTManager {
public:
    virtual ~IHVTManager();
    // False (and nothing runs) for an unknown runner or a null task.
    virtual bool PostTask(const std::string& runnerName, std::shared_ptr<ITask> task) = 0;
    // Drops every pending task whose owner key or keys contain key.
    virtual void CancelTasks(std::uint64_t key) = 0;
};

IHVTManager* GetHVTManager();
bool PostTaskToMainThread(std::shared_ptr<ITask> task);

// Stable per name; never 0 or 2; distinct names get distinct keys.
std::uint64_t GenerateUniqueKey(const std::string& name);
// The owner key of the task now running on this thread; 0 outside a task.
std::uint64_t GetCurrentUniqueKey();

// Base of objects that post tasks under their own key: destroying the object
// drops its pending tasks.
template <class T>
class ISafeBaseUniKeyHelper {
public:
    ISafeBaseUniKeyHelper() {
        std::ostringstream name;
        name << "_" << typeid(T).name() << "_" << std::hex << reinterpret_cast<std::uintptr_t>(this);
        m_keyName = name.str();
        m_uniqueKey = GenerateUniqueKey(m_keyName);
    }
    virtual ~ISafeBaseUniKeyHelper() {
        // A later object at the same address gets the same key; that is
        // harmless because cancelling only drops what is pending now.
        if (IHVTManager* manager = GetHVTManager()) manager->CancelTasks(m_uniqueKey);
        m_released = true;
    }
    ISafeBaseUniKeyHelper(const ISafeBaseUniKeyHelper&) = delete;
    ISafeBaseUniKeyHelper& operator=(const ISafeBaseUniKeyHelper&) = delete;

    std::uint64_t GetUniqueKey() const { return m_uniqueKey; }
    const std::string& GetKeyName() const { return m_keyName; }
    bool IsReleased() const { return m_released.load(); }

protected:
    std::uint64_t m_uniqueKey = 0;
    std::atomic<bool> m_released{false};
    bool m_secondFlag = false;  // carried by the host's helper; never set here
    std::string m_keyName;
};
