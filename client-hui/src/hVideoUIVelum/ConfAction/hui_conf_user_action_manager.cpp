/*
 * Keeps the dialog sinks under integer ids and registers them with the host. Creating a sink gives
 * it an id and the parent window, stores it and only then registers it; destroying one goes the
 * opposite way. Models carry the same id as their sinkIndex. The manager is a single instance made
 * on first use, and releasing it withdraws the sinks that remain.
 */
#include "hVideoUIVelum/ConfAction/hui_conf_user_action_manager.h"

#include <climits>
#include <new>

#include <vekbase/logging.h>

#include "hUIModule/hUIModule/hui_vek_interface.h"

namespace uui = ns_hv_conf_universal_ui;

// Walks from the root to the user-action API and gives null as soon as one step is missing.
uui::IConfUserActionUniversalUiApi* GetConfUserActionApi() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    uui::IMeetingControlUniversalUiApi* control = root ? root->GetMeetingControlApi() : nullptr;
    return control ? control->GetConfUserActionApi() : nullptr;
}

HuiConfUserActionUniversalUiSink::HuiConfUserActionUniversalUiSink()
    : dialogSink_(std::shared_ptr<HuiConfUserActionDialogSink>(new (std::nothrow) HuiConfUserActionDialogSink())) {}

uui::IUuiConfUserActionDialogSink* HuiConfUserActionUniversalUiSink::GetConfUserActionDialogSink() {
    return dialogSink_.get();
}

void HuiConfUserActionUniversalUiSink::SetHuiConfUserActionDialogSink(int id) {
    if (dialogSink_) dialogSink_->SetHuiConfUserActionDialogSink(id);
}

int HuiConfUserActionUniversalUiSink::GetHuiConfUserActionDialogSink() const {
    return dialogSink_ ? dialogSink_->GetHuiConfUserActionDialogSink() : -1;
}

HuiConfUserActionManager* HuiConfUserActionManager::instance_ = nullptr;

HuiConfUserActionManager* HuiConfUserActionManager::GetInstance() {
    if (!instance_) instance_ = new HuiConfUserActionManager();
    return instance_;
}

// Deleting runs the destructor, which unregisters the remaining sinks. A later GetInstance starts
// with a new, empty manager.
void HuiConfUserActionManager::ReleaseInstance() {
    delete instance_;
    instance_ = nullptr;
}

// Withdraws what is still registered, so the host keeps no pointer to a gone sink.
HuiConfUserActionManager::~HuiConfUserActionManager() {
    while (!sinks_.empty()) DestroyHuiDialogSink(sinks_.begin()->first);
}

int HuiConfUserActionManager::CreateHuiDialogSink() {
    std::shared_ptr<HuiConfUserActionUniversalUiSink> sink(new (std::nothrow) HuiConfUserActionUniversalUiSink());
    // Either allocation can fail: the outer sink, or the dialog sink made in its constructor. Both
    // give -1.
    if (!sink || !sink->GetHuiDialogSink()) return -1;

    int id;
    if (!freeIds_.empty()) {
        // Freed ids are reused oldest first: after destroying 3 and then 1, the next two sinks get
        // 3 and 1. An id kept past its destroy can therefore name a different sink.
        id = freeIds_.front();
        freeIds_.pop_front();
    } else {
        // Ids never wrap into negative numbers, which would collide with -1.
        if (nextId_ == INT_MAX) return -1;
        id = nextId_++;
    }
    HUI_LOG(logging::LOG_INFO) << "[HuiConfUserActionManager] CreateHuiDialogSink " << id;
    sink->SetHuiConfUserActionDialogSink(id);
    sink->GetHuiDialogSink()->SetTargetParentWndHandle(parent_);
    sinks_[id] = sink;
    // Registered last, so the host can only reach a sink that has its id and parent. Without the
    // API the sink is still stored and its id returned.
    if (uui::IConfUserActionUniversalUiApi* api = GetConfUserActionApi()) api->AddConfUserActionSink(sink.get());
    return id;
}

void HuiConfUserActionManager::DestroyHuiDialogSink(int id) {
    auto it = sinks_.find(id);
    if (it == sinks_.end()) return;
    // The host holds a raw pointer, so it is withdrawn before the erase can free the sink. Unknown
    // ids returned earlier, so no id enters the free list twice.
    if (uui::IConfUserActionUniversalUiApi* api = GetConfUserActionApi()) api->RemoveConfUserActionSink(it->second.get());
    sinks_.erase(it);
    freeIds_.push_back(id);
    HUI_LOG(logging::LOG_INFO) << "[HuiConfUserActionManager] DestroyHuiDialogSink " << id;
}

HuiConfUserActionDialogSink* HuiConfUserActionManager::GetHuiDialogSink(int id) const {
    auto it = sinks_.find(id);
    return it == sinks_.end() ? nullptr : it->second->GetHuiDialogSink();
}

uui::IUuiConfUserActionDialogSink* HuiConfUserActionManager::GetUuiDialogSink(int id) const {
    return GetHuiDialogSink(id);
}

void HuiConfUserActionManager::SetTargetParentWndHandle(void* handle) {
    HUI_LOG(logging::LOG_INFO) << "[HuiConfUserActionManager] SetTargetParentWndHandle " << handle
                               << " sinks: " << sinks_.size();
    // Kept for sinks created later as well as handed to the existing ones.
    parent_ = handle;
    for (auto& [id, sink] : sinks_)
        if (HuiConfUserActionDialogSink* dialog = sink->GetHuiDialogSink()) dialog->SetTargetParentWndHandle(handle);
}
