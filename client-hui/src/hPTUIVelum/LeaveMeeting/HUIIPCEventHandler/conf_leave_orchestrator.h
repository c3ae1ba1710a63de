#pragma once
// Turns the host's confirm-leave event into what the main window shows next:
// a meeting-ended alert, the post-meeting popup, the chat promotion or
// nothing; tells the host's leave-flow object what happened, and ends with a
// pending feedback request. Owned by the leave-meeting event handler.
#include <HalvoTask/halvo_task.h>
#include <host/pt_app.h>

#include "hPTUIVelum/LeaveMeeting/HUIIPCEventHandler/leave_reason.h"

class ConfLeaveOrchestrator : public ISafeBaseUniKeyHelper<ConfLeaveOrchestrator> {
public:
    ConfLeaveOrchestrator() = default;
    ~ConfLeaveOrchestrator() override = default;

    // The host's leave-flow object; not owned, may be null.
    void SetLeaveFlowSink(ILeaveFlowSink* sink) { leaveFlowSink_ = sink; }
    ILeaveFlowSink* GetLeaveFlowSink() const { return leaveFlowSink_; }

    // Runs inside the host's callback; the integer is not read.
    void HandleLeaveOrchestration(const IKTPTAppSink::ConfirmConfLeaveParam_s& param, int unused = 0);

private:
    void ActOnReason(int reason, const IKTPTAppSink::ConfirmConfLeaveParam_s& param);
    void EndedByHost(const IKTPTAppSink::ConfirmConfLeaveParam_s& param);
    void WebinarTimeout(const IKTPTAppSink::ConfirmConfLeaveParam_s& param);
    // False when the host intercepted the reason: straight to the feedback step.
    bool UserLeft(int reason, const IKTPTAppSink::ConfirmConfLeaveParam_s& param);
    void PlainLeave(const IKTPTAppSink::ConfirmConfLeaveParam_s& param);
    void CompleteWithZero();
    void FeedbackStep();

    ILeaveFlowSink* leaveFlowSink_ = nullptr;
};
