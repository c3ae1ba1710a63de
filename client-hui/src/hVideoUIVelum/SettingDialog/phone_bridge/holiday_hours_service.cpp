#include "hVideoUIVelum/SettingDialog/phone_bridge/holiday_hours_service.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace halvo_sipcall_app {
namespace {

// The service is built inside the holder's own initialisation, so what it
// uses while being built (the setting transfer) is set up before the holder
// and still there when the holder destroys the service at exit.
struct Holder {
    std::mutex mutex;
    std::unique_ptr<HolidayHoursService> service = std::make_unique<HolidayHoursService>();
};

std::atomic<Holder*> g_holder{nullptr};

Holder& TheHolder() {
    static Holder holder;
    g_holder.store(&holder);
    return holder;
}

}  // namespace

HolidayHoursService& GetHolidayHoursService() {
    Holder& holder = TheHolder();
    std::lock_guard lock(holder.mutex);
    if (!holder.service) holder.service = std::make_unique<HolidayHoursService>();
    return *holder.service;
}

void HolidayHoursService::ReleaseInstance() {
    // Nothing to release before the first use.
    Holder* holder = g_holder.load();
    if (!holder) return;
    std::unique_ptr<HolidayHoursService> service;
    {
        std::lock_guard lock(holder->mutex);
        service = std::move(holder->service);
    }
    // Outside the lock: the rejections of pending calls run continuations.
    service.reset();
}

}  // namespace halvo_sipcall_app
