#include <veklib/veklib_fake.h>

namespace veklib_fake {
namespace {

struct State {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Module>, std::less<>> modules;  // looked up by id without a copy
    bool available = true;
};

State& S() {
    static State state;
    return state;
}

class Service final : public Vek::IVekMQService {
public:
    Vek::IVekMessageQueueClient* GetModule(const char* moduleId) override {
        if (!moduleId) return nullptr;
        State& s = S();
        std::lock_guard lock(s.mutex);
        auto it = s.modules.find(moduleId);
        return it == s.modules.end() ? nullptr : it->second.get();
    }
};

}  // namespace

Module::Module(std::string id) : id_(std::move(id)) {}

void Module::AddInterface(const std::string& interfaceId, void* iface) {
    std::lock_guard lock(mutex_);
    interfaces_[interfaceId] = iface;
}

void Module::RemoveInterface(const std::string& interfaceId) {
    std::lock_guard lock(mutex_);
    interfaces_.erase(interfaceId);
}

void* Module::QueryInterface(const char* interfaceId) {
    if (!interfaceId) return nullptr;
    std::lock_guard lock(mutex_);
    auto it = interfaces_.find(interfaceId);
    return it == interfaces_.end() ? nullptr : it->second;
}

void Registry::AddModule(std::shared_ptr<Module> module) {
    if (!module) return;
    State& s = S();
    std::lock_guard lock(s.mutex);
    std::string id = module->ModuleId();
    s.modules[id] = std::move(module);
}

void Registry::RemoveModule(const std::string& moduleId) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.modules.erase(moduleId);
}

std::shared_ptr<Module> Registry::FindModule(const std::string& moduleId) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.modules.find(moduleId);
    return it == s.modules.end() ? nullptr : it->second;
}

void Registry::SetServiceAvailable(bool available) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.available = available;
}

void Registry::Reset() {
    // Modules are released outside the lock.
    decltype(S().modules) dropped;
    State& s = S();
    std::lock_guard lock(s.mutex);
    dropped.swap(s.modules);
    s.available = true;
}

}  // namespace veklib_fake

Vek::IVekMQService* VekMQ_GetService() {
    static veklib_fake::Service service;
    veklib_fake::State& s = veklib_fake::S();
    std::lock_guard lock(s.mutex);
    return s.available ? &service : nullptr;
}
