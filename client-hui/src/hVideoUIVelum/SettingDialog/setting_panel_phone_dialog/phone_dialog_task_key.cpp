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
