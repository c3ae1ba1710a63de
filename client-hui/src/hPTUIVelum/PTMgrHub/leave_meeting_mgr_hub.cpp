/*
 * Creates, hands out and tears down the leave-time dialog managers together with the handler that
 * receives the host's meeting events. Init builds the managers before the handler and registers
 * the handler last, so events can arrive only when the managers exist. Uninit goes the other way
 * and cuts the host off first. Queries and close calls check each pointer, so they also work
 * before Init and after Uninit. The includes are needed for deletion too, as the header only
 * forward-declares the managers.
 */
#include "hPTUIVelum/PTMgrHub/leave_meeting_mgr_hub.h"

#include <memory>

#include <vekbase/logging.h>

#include "hPTUIVelum/LeaveMeeting/HUIIPCEventHandler/hui_ipc_event_handler.h"
#include "hPTUIVelum/LeaveMeeting/feedback_dialog_mgr.h"
#include "hPTUIVelum/LeaveMeeting/leave_msg_dialog_mgr.h"
#include "hPTUIVelum/LeaveMeeting/promote_chat_dialog_mgr.h"
#include "hPTUIVelum/LeaveMeeting/pt_alert_dialog_mgr.h"
#include "hPTUIVelum/PostMeetingPopup/post_meeting_asset_mgr.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"

namespace {

// Takes the pointer by reference to fill the hub's own field. A field already set is left alone,
// so a repeated Init does not initialise a manager twice. The field is set before Init runs, so
// the hub's getter already returns the manager during that call.
template <class T>
void CreateAndInit(T*& field) {
    if (field) return;
    field = new T();
    field->Init();
}

// Uninit runs while the field is still set; the field is then cleared before the delete, so a call
// back into the hub from the destructor finds null instead of a half-destroyed object.
template <class T>
void UninitAndDelete(T*& field) {
    if (!field) return;
    field->Uninit();
    T* doomed = field;
    field = nullptr;
    delete doomed;
}

// Deletes without calling Uninit. A null field is harmless, since deleting null does nothing.
template <class T>
void DeleteField(T*& field) {
    T* doomed = field;
    field = nullptr;
    delete doomed;
}

}  // namespace

// After a normal Uninit every field is null and the flag is false, so nothing is left to do here.
LeaveMeetingMgrHub::~LeaveMeetingMgrHub() {
    // A hub destroyed without Uninit must not leave the host calling a sink that is gone.
    UnregisterSink();
    DeleteField(ipcEventHandler_);
    DeleteField(promoteChatDialogMgr_);
    DeleteField(postMeetingAssetMgr_);
    DeleteField(ptAlertDialogMgr_);
    DeleteField(leaveMsgDialogMgr_);
    DeleteField(feedbackDialogMgr_);
}

void LeaveMeetingMgrHub::Init() {
    HUI_LOG(logging::LOG_INFO) << "[LeaveMeetingMgrHub::Init] Initializing leave-meeting managers";
    CreateAndInit(feedbackDialogMgr_);
    CreateAndInit(leaveMsgDialogMgr_);
    CreateAndInit(ptAlertDialogMgr_);
    CreateAndInit(postMeetingAssetMgr_);
    CreateAndInit(promoteChatDialogMgr_);

    // The handler's presence marks this part as done, so a second Init neither replaces it nor
    // registers it again.
    if (ipcEventHandler_) return;
    auto callRecord = std::make_unique<MeetingStatusHelper>();
    auto pendingFeedback = std::make_unique<PendingFeedbackRecord>();
    auto orchestrator = std::make_unique<ConfLeaveOrchestrator>();
    // The handler takes over the three helpers; the hub owns the handler itself through a raw
    // pointer.
    ipcEventHandler_ =
        new HUIIPCEventHandler(std::move(callRecord), std::move(pendingFeedback), std::move(orchestrator));
    // Made current before registration, so it is already in place when the host can first call it.
    HUIIPCEventHandler::SetCurrent(ipcEventHandler_);
    if (IPTMeetingStatusService* service = GetModuleInterface34(GetPTAppModule29())) {
        service->SetPTAppSink(ipcEventHandler_);
        sinkRegistered_ = true;
    }
}

// The flag is cleared before the host is called, so a nested or second call returns at once.
void LeaveMeetingMgrHub::UnregisterSink() {
    if (!sinkRegistered_) return;
    sinkRegistered_ = false;
    if (IPTMeetingStatusService* service = GetModuleInterface34(GetPTAppModule29())) service->SetPTAppSink(nullptr);
}

void LeaveMeetingMgrHub::Uninit() {
    HUI_LOG(logging::LOG_INFO) << "[LeaveMeetingMgrHub::Uninit] Uninitializing leave-meeting managers";
    // The host is detached first, then the handler is uninitialised, and only then do the managers
    // go. The handler object itself is deleted last, after all the managers.
    if (ipcEventHandler_) {
        if (IPTMeetingStatusService* service = GetModuleInterface34(GetPTAppModule29())) {
            service->SetPTAppSink(nullptr);
        }
        sinkRegistered_ = false;
        ipcEventHandler_->Uninit();
    }
    UninitAndDelete(ptAlertDialogMgr_);
    UninitAndDelete(postMeetingAssetMgr_);
    UninitAndDelete(promoteChatDialogMgr_);
    UninitAndDelete(leaveMsgDialogMgr_);
    UninitAndDelete(feedbackDialogMgr_);
    DeleteField(ipcEventHandler_);
}

// The getters lend pointers that the hub still owns; Uninit makes them invalid, so callers should
// not keep them beyond it.
IFeedbackDialogMgr* LeaveMeetingMgrHub::GetFeedbackDialogMgr() { return feedbackDialogMgr_; }
ILeaveMsgDialogMgr* LeaveMeetingMgrHub::GetLeaveMsgDialogMgr() { return leaveMsgDialogMgr_; }
IPTAlertDialogMgr* LeaveMeetingMgrHub::GetPTAlertDialogMgr() { return ptAlertDialogMgr_; }
IPostMeetingAssetMgr* LeaveMeetingMgrHub::GetPostMeetingAssetMgr() { return postMeetingAssetMgr_; }
IPromoteChatDialogMgr* LeaveMeetingMgrHub::GetPromoteChatDialogMgr() { return promoteChatDialogMgr_; }
HUIIPCEventHandler* LeaveMeetingMgrHub::GetIPCEventHandler() { return ipcEventHandler_; }

// The parent is passed on but not stored in the hub, so this must follow Init, and a new Init
// after Uninit needs it again.
void LeaveMeetingMgrHub::SetParent(ILeaveFlowSink* parent) {
    if (!ipcEventHandler_) return;
    ipcEventHandler_->SetParent(parent);
    if (ConfLeaveOrchestrator* orchestrator = ipcEventHandler_->GetOrchestrator()) {
        orchestrator->SetLeaveFlowSink(parent);
    }
}

// Looks at two dialogs only, so it can return false while IsAnyDialogVisible returns true, for
// instance with just the alert open.
bool LeaveMeetingMgrHub::BringVisibleLeaveDialogToFront() {
    if (feedbackDialogMgr_ && feedbackDialogMgr_->IsFeedbackDialogVisible()) {
        feedbackDialogMgr_->BringFeedbackDialogToFront();
        return true;
    }
    if (leaveMsgDialogMgr_ && leaveMsgDialogMgr_->IsDialogVisible()) {
        leaveMsgDialogMgr_->BringDialogToFront();
        return true;
    }
    return false;
}

bool LeaveMeetingMgrHub::IsPostMeetingPopupVisible() {
    return postMeetingAssetMgr_ && postMeetingAssetMgr_->IsDialogVisible();
}

void LeaveMeetingMgrHub::ClosePostMeetingPopup() {
    if (postMeetingAssetMgr_) postMeetingAssetMgr_->CloseDialog();
}

bool LeaveMeetingMgrHub::IsLeaveMsgDialogVisible() { return leaveMsgDialogMgr_ && leaveMsgDialogMgr_->IsDialogVisible(); }

bool LeaveMeetingMgrHub::IsAnyDialogVisible() {
    return (feedbackDialogMgr_ && feedbackDialogMgr_->IsFeedbackDialogVisible()) ||
           (leaveMsgDialogMgr_ && leaveMsgDialogMgr_->IsDialogVisible()) ||
           (ptAlertDialogMgr_ && ptAlertDialogMgr_->IsDialogVisible()) ||
           (postMeetingAssetMgr_ && postMeetingAssetMgr_->IsDialogVisible()) ||
           (promoteChatDialogMgr_ && promoteChatDialogMgr_->IsDialogVisible());
}

// The leave-message dialog, the alert and the post-meeting popup are not touched here.
void LeaveMeetingMgrHub::CloseLeaveDialogs() {
    if (promoteChatDialogMgr_) promoteChatDialogMgr_->CloseDialog();
    if (feedbackDialogMgr_) {
        feedbackDialogMgr_->CloseFeedbackDialog();
        feedbackDialogMgr_->CloseBadExperience();
    }
}
