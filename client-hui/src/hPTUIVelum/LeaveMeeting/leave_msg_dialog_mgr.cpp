/*
 * Shows the leave-message dialog and closes it on request or after a submission. The model's
 * closeHandler and submittedHandler lead back here, the second one starting the automatic close.
 * Tasks and handlers use a bare this, which is why the destructor runs Uninit.
 */
#include "hPTUIVelum/LeaveMeeting/leave_msg_dialog_mgr.h"

#include "hPTUIVelum/LeaveMeeting/leave_dialog_window.h"

LeaveMsgDialogMgr::~LeaveMsgDialogMgr() { Uninit(); }

void LeaveMsgDialogMgr::Init() {}

void LeaveMsgDialogMgr::Uninit() {
    leave_meeting::DropTasksOf(GetUniqueKey());
    leave_meeting::HideAndClose(window_);
    window_.reset();
    model_.reset();
}

void LeaveMsgDialogMgr::ShowLeaveMsgDialog(const std::string& messageText) {
    // Also cancels an automatic close still pending from an earlier dialog, which would otherwise
    // close the new one.
    Uninit();
    model_ = std::make_shared<LeaveMsgModel>();
    model_->messageText = messageText;
    model_->closeHandler = [this] { CloseDialog(); };
    model_->submittedHandler = [this] { StartAutoClose(); };
    window_ = leave_meeting::CreateDialogWindow();
    if (!window_) return;
    window_->SetContent(LeaveMsgDialogView(model_));
    // Read after SetContent because the title is loaded by the model's initialization, which the
    // view's Build starts.
    window_->SetTitle(model_->title.Get());
    window_->Show();
    window_->Center(hui::kCenterOnScreen);
    leave_meeting::PostOwnedTask(GetUniqueKey(), 0, 1, 0, [this] { AsyncMakeKey(); });
}

void LeaveMsgDialogMgr::AsyncMakeKey() { leave_meeting::MakeKeyWindow(window_); }

void LeaveMsgDialogMgr::StartAutoClose() {
    leave_meeting::PostOwnedTask(GetUniqueKey(), kAutoCloseMs, 1, 0, [this] { CloseDialog(); });
}

void LeaveMsgDialogMgr::CloseDialog() { leave_meeting::HideAndClose(window_); }

bool LeaveMsgDialogMgr::IsDialogVisible() { return leave_meeting::IsShown(window_); }

void LeaveMsgDialogMgr::BringDialogToFront() {
    if (leave_meeting::IsShown(window_)) leave_meeting::MakeKeyWindow(window_);
}
