/*
 * Owns the main window's login manager, dialog hub and leave-meeting hub. Init creates the dialog
 * and leave-meeting hubs, while the login manager, the dialog hub and the dialog controllers can
 * also appear on first request.
 */
#include "hPTUIVelum/PTMgrHub/pt_mgr_hub.h"

#include <vekbase/logging.h>

#include "hChatUIVelum/RecordMeeting/IMRecordMeetingHuiMgr.h"
#include "hPTUIVelum/DownloadMobileApp/download_mobile_app_controller.h"
#include "hPTUIVelum/Login/hui_login_mgr.h"
#include "hPTUIVelum/PTMgrHub/leave_meeting_mgr_hub.h"
#include "hPTUIVelum/VersionDialog/version_dialog_controller.h"

namespace {

constexpr const char kVersionDialogLogo[] = "halvo_suite_login_logo.svg";

template <class T>
void DeleteHubField(T*& field) {
    T* doomed = field;
    field = nullptr;
    delete doomed;
}

}  // namespace

PTDialogHub::~PTDialogHub() {
    DeleteHubField(versionDialogController_);
    DeleteHubField(downloadMobileAppController_);
}

IDownloadMobileAppController* PTDialogHub::GetDownloadMobileAppController() {
    if (!downloadMobileAppController_) downloadMobileAppController_ = new CDownloadMobileAppController();
    return downloadMobileAppController_;
}

IVersionDialogController* PTDialogHub::GetVersionDialogController() {
    if (!versionDialogController_) versionDialogController_ = new CVersionDialogController(kVersionDialogLogo);
    return versionDialogController_;
}

// Tests the fields instead of using the getters, so closing does not create a controller. The
// version dialog loses its sink before its view is released and the dialog closed.
void PTDialogHub::CloseAllDialogs() {
    IMRecordMettingHuiMgr::GetInstance()->CloseFirstExperienceDialog();
    if (downloadMobileAppController_) downloadMobileAppController_->CloseDialog();
    if (versionDialogController_) {
        versionDialogController_->SetSink(nullptr);
        versionDialogController_->ReleaseView();
        versionDialogController_->CloseDialog();
    }
}

PTMgrHub::~PTMgrHub() {
    DeleteHubField(leaveMeetingMgrHub_);
    DeleteHubField(loginMgr_);
    DeleteHubField(dialogHub_);
}

void PTMgrHub::Init() {
    HUI_LOG(logging::LOG_INFO) << "[PTMgrHub::Init] Initializing PTMgrHub";
    if (!dialogHub_) dialogHub_ = new PTDialogHub();
    if (!leaveMeetingMgrHub_) {
        leaveMeetingMgrHub_ = new LeaveMeetingMgrHub();
        leaveMeetingMgrHub_->Init();
    }
}

// Leaves the login manager alone; it lives until the destructor. The leave-meeting hub gets its
// own Uninit before it is deleted.
void PTMgrHub::Uninit() {
    HUI_LOG(logging::LOG_INFO) << "[PTMgrHub::Uninit] Uninitializing PTMgrHub";
    if (leaveMeetingMgrHub_) {
        leaveMeetingMgrHub_->Uninit();
        DeleteHubField(leaveMeetingMgrHub_);
    }
    DeleteHubField(dialogHub_);
}

// Creates the hub if needed, even before Init or after Uninit.
IPTDialogHub* PTMgrHub::GetPTDialogHub() {
    if (!dialogHub_) dialogHub_ = new PTDialogHub();
    return dialogHub_;
}

IHUILoginMgr* PTMgrHub::GetLoginMgr() {
    if (!loginMgr_) loginMgr_ = new HUILoginMgr();
    return loginMgr_;
}

// Not created on demand, so callers get null before Init and after Uninit.
ILeaveMeetingMgrHub* PTMgrHub::GetLeaveMeetingMgrHub() { return leaveMeetingMgrHub_; }
