/*
 * Debounces dialog searches by owner key: a post first cancels what still waits under the key,
 * then queues the new body with the delay. Copies of a key reach the same holder, so any of them
 * can replace a search that another one posted.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/phone_dialog_task_key.h"

#include <HalvoTask/halvo_task.h>

PhoneDialogTaskKey::PhoneDialogTaskKey(const std::string& place, const std::string& taskName)
    : holder_(std::make_shared<Holder>()) {
    holder_->name = place + ":" + taskName;
    holder_->key = GenerateUniqueKey(holder_->name);
}

void PhoneDialogTaskKey::CancelPending() const {
    if (IHVTManager* manager = GetHVTManager()) manager->CancelTasks(holder_->key);
}

PhoneDialogTaskKey::Holder::~Holder() {
    if (IHVTManager* manager = GetHVTManager()) manager->CancelTasks(key);
}

bool PostDebouncedSearch(const PhoneDialogTaskKey& key, const std::string& location, std::function<void()> body) {
    IHVTManager* manager = GetHVTManager();
    if (!manager) return false;
    // This cancel makes the delay a debounce: of three calls 100 ms apart, the first two bodies
    // are dropped and the third is due 300 ms after its own call.
    manager->CancelTasks(key.Key());
    TaskAttr attr;
    attr.location = location;
    attr.ownerKey = key.Key();
    attr.delay = kPhoneSearchDebounceMs;
    attr.repeat = 0;
    attr.interval = 0;
    return PostTaskToMainThread(CreateHalvoTask(std::move(attr), std::move(body)));
}
