/*
 * Carries one leave confirmation from its reason text to the dialogs and the leave-flow sink.
 * HandleLeaveOrchestration parses the reason, lets the sink intercept it, picks a branch in
 * ActOnReason and finishes with FeedbackStep. The branches share the process-wide call record and
 * pending-feedback record, and a branch that puts up its own follow-up clears the pending flag so
 * that FeedbackStep stays silent. Dialog managers are looked up at the moment of use, and each
 * step copes with a missing one.
 */
#include "hPTUIVelum/LeaveMeeting/HUIIPCEventHandler/conf_leave_orchestrator.h"

#include <string>

#include <hUI/environment.h>

#include "hPTUIVelum/LeaveMeeting/HUIIPCEventHandler/hui_ipc_event_handler.h"
#include "hPTUIVelum/LeaveMeeting/feedback_dialog_mgr.h"
#include "hPTUIVelum/LeaveMeeting/leave_msg_dialog_mgr.h"
#include "hPTUIVelum/LeaveMeeting/promote_chat_dialog_mgr.h"
#include "hPTUIVelum/LeaveMeeting/pt_alert_dialog_mgr.h"
#include "hPTUIVelum/PTMgrHub/leave_meeting_mgr_hub.h"
#include "hPTUIVelum/PTMgrHub/pt_mgr_hub.h"
#include "hPTUIVelum/PostMeetingPopup/post_meeting_asset_mgr.h"
#include "hUIModule/HUIClientMgr.h"

namespace {

using Param = IKTPTAppSink::ConfirmConfLeaveParam_s;

// Starting point of the manager lookups here; a missing hub at either level gives null, which
// callers treat as nothing to show.
ILeaveMeetingMgrHub* LeaveHub() {
    IPTMgrHub* hub = HUIClientMgr::getInstance()->GetPTMgrHub();
    return hub ? hub->GetLeaveMeetingMgrHub() : nullptr;
}

IPTAlertDialogMgr* AlertMgr() {
    ILeaveMeetingMgrHub* hub = LeaveHub();
    return hub ? hub->GetPTAlertDialogMgr() : nullptr;
}

IPostMeetingAssetMgr* PostMeetingMgr() {
    ILeaveMeetingMgrHub* hub = LeaveHub();
    return hub ? hub->GetPostMeetingAssetMgr() : nullptr;
}

// Lowers only the flag. The texts stay until FeedbackStep, which then shows no dialog but still
// clears the record.
void DropPendingFeedback() {
    if (PendingFeedbackRecord* record = PendingFeedbackRecord::Current()) record->pending = false;
}

// An empty info is skipped, so what the call start stored in the record is not overwritten with
// nothing.
void StorePostMeetingInfo(const Param& param) {
    MeetingStatusHelper* record = MeetingStatusHelper::Current();
    if (record && !param.postMeetingInfo.IsEmpty()) record->info = param.postMeetingInfo;
}

// Without a call record the answer is false, and the meeting wording of an alert is chosen.
bool IsWebinar() {
    MeetingStatusHelper* record = MeetingStatusHelper::Current();
    return record && record->is_webinar;
}

}  // namespace

void ConfLeaveOrchestrator::HandleLeaveOrchestration(const Param& param, int) {
    // With a zero here the reason is not even parsed, and the event goes directly to the feedback
    // step.
    if (param.orchestrate != 0) {
        const std::optional<int> reason = ParseLeaveReason(Vek::ToStd(param.reason));
        // An ignored reason ends the event before the feedback step, so a pending request stays
        // for a later event. Text without a number is different: it parses as 0, matches no case
        // below and still reaches the feedback step.
        if (!reason) return;
        // The sink's first chance to take over, for any accepted reason. It also skips the
        // feedback step, unlike InterceptLeaveReason further down, which stops only the branch.
        if (leaveFlowSink_ && leaveFlowSink_->InterceptLeaveEvent(*reason)) return;
        // Both records are required, since the branches consult them; without either one, no alert
        // is shown and the sink is not told of the leave.
        if (MeetingStatusHelper::Current() && PendingFeedbackRecord::Current()) ActOnReason(*reason, param);
    }
    FeedbackStep();
}

void ConfLeaveOrchestrator::CompleteWithZero() {
    if (leaveFlowSink_) leaveFlowSink_->CompleteLeave(0);
}

void ConfLeaveOrchestrator::ActOnReason(int reason, const Param& param) {
    IPTAlertDialogMgr* alerts = AlertMgr();
    switch (reason) {
        case 1:
        case 45:
            // PlainLeave runs only when the reason was not intercepted; otherwise the sink gets
            // neither of its two calls.
            if (UserLeft(reason, param)) PlainLeave(param);
            break;
        case 2:
        case 56:
            PlainLeave(param);
            break;
        case 3:
            if (leaveFlowSink_) leaveFlowSink_->OnLeaveReasonThree();
            break;
        case 43:
            EndedByHost(param);
            break;
        case 44:
            // In this and the similar cases the completion stands outside the null check, so the
            // leave completes even when no alert manager exists.
            if (alerts) alerts->ShowConfEndedByAdminDlg();
            CompleteWithZero();
            break;
        case 49:
            if (alerts) alerts->ShowConfEndedByNoneDlg();
            CompleteWithZero();
            break;
        case 50:
            if (alerts) alerts->ShowConfEndedByHostStartAnotherMeetingDlg();
            CompleteWithZero();
            break;
        case 51:
            // Stored before the alert is requested, so the record is already up to date when the
            // dialog is shown.
            StorePostMeetingInfo(param);
            if (alerts) {
                if (IsWebinar()) {
                    alerts->ShowConfExpelledByWebinarHostDlg();
                } else {
                    alerts->ShowConfExpelledByHostDlg();
                }
            }
            CompleteWithZero();
            break;
        case 52:
            if (alerts) alerts->ShowConfEndedJBHTimeoutDlg();
            CompleteWithZero();
            break;
        case 53:
            WebinarTimeout(param);
            break;
        case 54:
            // Only the alert is shown here; the sink gets no completion call from this case.
            if (alerts) alerts->ShowConfEndedMoreThan1MeetingDlg(Vek::ToStd(param.otherMeetingNumber));
            break;
        case 55:
            if (alerts) alerts->ShowConfEndedMoreThan1MeetingJBHDlg(Vek::ToStd(param.otherMeetingNumber));
            break;
        case 57:
            if (alerts) {
                if (IsWebinar()) {
                    alerts->ShowWithoutAttendeeWebinarDlg();
                } else {
                    alerts->ShowWithoutAttendeeMeetingDlg();
                }
            }
            break;
        case 67:
            if (alerts) alerts->ShowConfEndedReprisaFinish();
            CompleteWithZero();
            break;
        case 68:
            if (alerts) alerts->ShowConfEndedReprisaTimeout();
            break;
        case 81:
            if (alerts) alerts->ShowArchiveDisclaimerAlert(param.hostFlag1 != 0, param.archiveFlags);
            break;
        case 86:
            if (alerts) alerts->ShowAutoAssignedToWaitingRoomDlg();
            break;
        default:
            break;
    }
}

// Posts either the post-meeting panel or the ended-by-host alert, not both, and then reports the
// leave to the sink. The choice is made now, while the posted task looks up its manager when it
// runs.
void ConfLeaveOrchestrator::EndedByHost(const Param& param) {
    if (leaveFlowSink_ && leaveFlowSink_->InterceptLeaveReason(43)) return;
    bool panelPosted = false;
    if (leaveFlowSink_) {
        // Read now and captured by value, so the task does not need the sink, which may have been
        // detached by then.
        const int mode = leaveFlowSink_->GetPostMeetingPanelMode();
        if (leaveFlowSink_->WantsPostMeetingPanel(param)) {
            // The task keeps its own copy: the host's record is gone once its callback returns.
            hui::Environment::Instance().PostTask([copy = param, mode] {
                if (IPostMeetingAssetMgr* mgr = PostMeetingMgr()) {
                    mgr->SetLeaveParam(copy);
                    mgr->ShowPanel(mode);
                }
            });
            panelPosted = true;
        }
    }
    if (!panelPosted) {
        hui::Environment::Instance().PostTask([] {
            if (IPTAlertDialogMgr* alerts = AlertMgr()) alerts->ShowConfEndedByHostDlg();
        });
    }
    if (leaveFlowSink_) {
        // Completion comes before the left notice here, while PlainLeave makes the two calls in
        // the opposite order. Keep this in mind before merging them.
        leaveFlowSink_->CompleteLeave(0);
        leaveFlowSink_->OnMeetingLeft();
    }
}

void ConfLeaveOrchestrator::WebinarTimeout(const Param& param) {
    if (leaveFlowSink_ && leaveFlowSink_->InterceptLeaveReason(53)) return;
    StorePostMeetingInfo(param);
    MeetingStatusHelper* record = MeetingStatusHelper::Current();
    // Only webinar participants who are not the host see the timeout alert; for others the leave
    // completes without a dialog.
    if (record && record->is_webinar && !record->is_host) {
        hui::Environment::Instance().PostTask([] {
            if (IPTAlertDialogMgr* alerts = AlertMgr()) alerts->ShowAttendeesWebinarEndedByTimeoutDlg();
        });
    }
    CompleteWithZero();
}

// Offers at most one follow-up, in fixed priority: chat promotion, host follow-up, post-meeting
// panel. Each chosen branch drops the pending feedback, so the user is not asked twice.
bool ConfLeaveOrchestrator::UserLeft(int reason, const Param& param) {
    if (leaveFlowSink_ && leaveFlowSink_->InterceptLeaveReason(reason)) return false;
    const bool blocked = leaveFlowSink_ && leaveFlowSink_->IsLeaveFollowUpBlocked();
    bool messageVisible = false;
    if (ILeaveMeetingMgrHub* hub = LeaveHub()) {
        if (ILeaveMsgDialogMgr* msg = hub->GetLeaveMsgDialogMgr()) messageVisible = msg->IsDialogVisible();
    }
    // Asked before the early return below, so the sink receives this query even when the follow-up
    // is blocked. Moving it down would change which calls the sink sees.
    const bool hostFollowUp = leaveFlowSink_ && leaveFlowSink_->QueryHostFollowUp(1, 0);
    // No follow-up is offered, but the leave still counts as handled. The pending feedback is
    // kept, so FeedbackStep can still show it.
    if (blocked || messageVisible) return true;

    if (leaveFlowSink_ && leaveFlowSink_->WantsChatPromotion()) {
        ILeaveMeetingMgrHub* hub = LeaveHub();
        // The sink hears of the promotion only if a manager was there to show it; the pending
        // feedback is dropped either way.
        if (IPromoteChatDialogMgr* chat = hub ? hub->GetPromoteChatDialogMgr() : nullptr) {
            chat->ShowPromoteChatDlg();
            leaveFlowSink_->OnChatPromotionShown();
        }
        DropPendingFeedback();
    } else if (hostFollowUp) {
        // The sink needs no null check here: the flag can be true only if the sink answered the
        // query above.
        leaveFlowSink_->ShowHostFollowUp(true);
        DropPendingFeedback();
    } else if (leaveFlowSink_ && leaveFlowSink_->WantsPostMeetingPanel(param)) {
        if (IPostMeetingAssetMgr* mgr = PostMeetingMgr()) {
            mgr->SetLeaveParam(param);
            // Reason 45 opens the panel directly with mode 0; reason 1, the other one that reaches
            // this method, uses the after-leave variant.
            if (reason == 45) {
                mgr->ShowPanel(0);
            } else {
                mgr->ShowPanelAfterLeave();
            }
        }
        DropPendingFeedback();
    }
    return true;
}

// Unlike CompleteWithZero, passes on the completion value that came with the event.
void ConfLeaveOrchestrator::PlainLeave(const Param& param) {
    if (!leaveFlowSink_) return;
    leaveFlowSink_->OnMeetingLeft();
    leaveFlowSink_->CompleteLeave(param.completeValue);
}

void ConfLeaveOrchestrator::FeedbackStep() {
    PendingFeedbackRecord* record = PendingFeedbackRecord::Current();
    if (!record) return;
    ILeaveMeetingMgrHub* hub = LeaveHub();
    IFeedbackDialogMgr* feedback = hub ? hub->GetFeedbackDialogMgr() : nullptr;
    if (feedback && record->pending) {
        // A copy: showing the dialog must not read the record while it is cleared.
        const FeedbackInformation info = record->info;
        feedback->ShowFeedbackDialog(info);
    }
    // Cleared whether or not a dialog was shown, so one request is offered at most once.
    record->Clear();
}
