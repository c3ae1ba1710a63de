#pragma once
// The host's module registry. Host modules are reached by id through the
// message-queue service, and each module hands out interfaces by id. Every
// step may yield null: no service, no such module, no such interface.
namespace Vek {

class IVekMessageQueueClient {
public:
    virtual ~IVekMessageQueueClient() = default;
    // The interface registered under interfaceId, or null.
    virtual void* QueryInterface(const char* interfaceId) = 0;
    virtual const char* ModuleId() const = 0;
};

class IVekMQService {
public:
    virtual ~IVekMQService() = default;
    // The module registered under moduleId, or null.
    virtual IVekMessageQueueClient* GetModule(const char* moduleId) = 0;
};

}  // namespace Vek

// Null when the service is unavailable.
Vek::IVekMQService* VekMQ_GetService();
