#include "hPTUIVelum/LeaveMeeting/pt_alert_dialog_mgr.h"

#include "hPTUIVelum/LeaveMeeting/leave_dialog_window.h"

void PTAlertDialogMgr::Init() {}

void PTAlertDialogMgr::Uninit() {
    leave_meeting::DropTasksOf(GetUniqueKey());
    leave_meeting::HideAndClose(window_);
    window_.reset();
}

bool PTAlertDialogMgr::IsDialogVisible() { return leave_meeting::IsShown(window_); }
