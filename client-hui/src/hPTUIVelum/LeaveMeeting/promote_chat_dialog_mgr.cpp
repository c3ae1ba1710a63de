#include "hPTUIVelum/LeaveMeeting/promote_chat_dialog_mgr.h"

#include <vekbase/logging.h>

#include "hPTUIVelum/LeaveMeeting/leave_dialog_window.h"

PromoteChatDialogMgr::~PromoteChatDialogMgr() { Uninit(); }

void PromoteChatDialogMgr::Init() {}

void PromoteChatDialogMgr::Uninit() {
    leave_meeting::DropTasksOf(GetUniqueKey());
    leave_meeting::HideAndClose(window_);
    window_.reset();
}

void PromoteChatDialogMgr::CloseDialog() { leave_meeting::HideAndClose(window_); }

bool PromoteChatDialogMgr::IsDialogVisible() { return leave_meeting::IsShown(window_); }

void PromoteChatDialogMgr::ShowPromoteChatDlg() {
    HUI_LOG(logging::LOG_INFO) << "[PromoteChatDialogMgr::ShowPromoteChatDlg] ";
}
