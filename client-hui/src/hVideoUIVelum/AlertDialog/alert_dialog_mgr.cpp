#include "hVideoUIVelum/AlertDialog/alert_dialog_mgr.h"

#include <vekbase/logging.h>

#include "hUIModule/hUIModule/hui_vek_interface.h"

namespace uui = ns_hv_conf_universal_ui;

namespace {

uui::IConfUserActionUniversalUiApi* ConfUserActionApi(uui::IHvConfUniversalUi* root) {
    uui::IMeetingControlUniversalUiApi* control = root ? root->GetMeetingControlApi() : nullptr;
    return control ? control->GetConfUserActionApi() : nullptr;
}

}  // namespace

void AlertDialogMgr::Init() {
    HUI_LOG(logging::LOG_INFO) << "Init" << " ";
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    if (!root) return;
    root->AddUniversalUiSink(static_cast<uui::IHvConfUniversalUiSink*>(this));
    if (auto* leave = root->GetLeaveSessionApi()) leave->AddLeaveSessionSink(this);
    if (auto* userAction = ConfUserActionApi(root)) userAction->AddConfUserActionSink(this);
    if (auto* archive = root->GetArchiveApi()) archive->AddArchiveSink(this);
}

void AlertDialogMgr::Uninit() {
    HUI_LOG(logging::LOG_INFO) << "Uninit" << " ";
    uninitializing_ = true;
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    if (root) {
        root->RemoveUniversalUiSink(static_cast<uui::IHvConfUniversalUiSink*>(this));
        if (auto* leave = root->GetLeaveSessionApi()) leave->RemoveLeaveSessionSink(this);
        if (auto* userAction = ConfUserActionApi(root)) userAction->RemoveConfUserActionSink(this);
        if (auto* archive = root->GetArchiveApi()) archive->RemoveArchiveSink(this);
    }
    // The deepfake sink must not outlive the manager on the host's side.
    if (deepfakeApiWithSink_) {
        if (root && root->GetDeepfakeApi() == deepfakeApiWithSink_) deepfakeApiWithSink_->RemoveDeepfakeSink(this);
        deepfakeApiWithSink_ = nullptr;
    }
}

void AlertDialogMgr::OnUniversalUiApiCreated(int apiType) {
    if (apiType != uui::kUniversalUiApiTypeDeepfake || uninitializing_) return;
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    uui::IDeepfakeUniversalUiApi* deepfake = root ? root->GetDeepfakeApi() : nullptr;
    if (!deepfake) return;
    deepfake->AddDeepfakeSink(this);
    deepfakeApiWithSink_ = deepfake;
}

void AlertDialogMgr::OnUniversalUiApiDestroyed(int apiType) {
    if (apiType != uui::kUniversalUiApiTypeDeepfake) return;
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    uui::IDeepfakeUniversalUiApi* deepfake = root ? root->GetDeepfakeApi() : nullptr;
    if (!deepfake) return;
    deepfake->RemoveDeepfakeSink(this);
    if (deepfake == deepfakeApiWithSink_) deepfakeApiWithSink_ = nullptr;
}
