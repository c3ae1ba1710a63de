#include "hPTUIVelum/LeaveMeeting/leave_msg_dialog_mgr.h"

#include <vekbase/logging.h>

#include "hPTUIVelum/LeaveMeeting/leave_dialog_window.h"

LeaveMsgDialogMgr::~LeaveMsgDialogMgr() { Uninit(); }

void LeaveMsgDialogMgr::Init() {}

void LeaveMsgDialogMgr::Uninit() {
    leave_meeting::DropTasksOf(GetUniqueKey());
    leave_meeting::HideAndClose(window_);
    window_.reset();
}

void LeaveMsgDialogMgr::CloseDialog() { leave_meeting::HideAndClose(window_); }

bool LeaveMsgDialogMgr::IsDialogVisible() { return leave_meeting::IsShown(window_); }

void LeaveMsgDialogMgr::BringDialogToFront() {
    if (leave_meeting::IsShown(window_)) leave_meeting::MakeKeyWindow(window_);
}

void LeaveMsgDialogMgr::ShowLeaveMsgDialog(const std::string& request) {
    HUI_LOG(logging::LOG_INFO) << "[LeaveMsgDialogMgr::ShowLeaveMsgDialog] length=" << request.size();
}
