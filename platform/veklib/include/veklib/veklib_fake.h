#pragma once
// Control side of the veklib stand-in, for tests and the demo host: which
// modules exist and which interfaces they hand out. Not part of the host's API.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <veklib/message_queue.h>

namespace veklib_fake {

// A host module: an id (e.g. "com.halvous.module.PTApp") and interfaces by id.
// The interface pointers are not owned; whoever adds one keeps it alive.
class Module final : public Vek::IVekMessageQueueClient {
public:
    explicit Module(std::string id);

    void AddInterface(const std::string& interfaceId, void* iface);  // replaces
    void RemoveInterface(const std::string& interfaceId);

    void* QueryInterface(const char* interfaceId) override;  // null for a null/unknown id
    const char* ModuleId() const override { return id_.c_str(); }

private:
    const std::string id_;
    std::mutex mutex_;
    std::map<std::string, void*, std::less<>> interfaces_;  // looked up by id without a copy
};

// The registry behind VekMQ_GetService(). It shares ownership of the modules
// added, so a module stays valid while registered.
class Registry {
public:
    static void AddModule(std::shared_ptr<Module> module);  // replaces one with the same id
    static void RemoveModule(const std::string& moduleId);
    static std::shared_ptr<Module> FindModule(const std::string& moduleId);
    static void SetServiceAvailable(bool available);
    // No modules, service available.
    static void Reset();
};

}  // namespace veklib_fake
