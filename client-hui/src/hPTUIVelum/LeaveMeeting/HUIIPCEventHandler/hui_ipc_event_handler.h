#pragma once
// Shell: holds the leave flow's records and detaches cleanly, but handles no
// host event until the leave-meeting flow is built. The leave-meeting hub
// creates it with its call record, pending-feedback record and orchestrator,
// registers it with the host and finally deletes it.
#include <memory>

#include <host/pt_app.h>

#include "hPTUIVelum/LeaveMeeting/HUIIPCEventHandler/conf_leave_orchestrator.h"
#include "hPTUIVelum/LeaveMeeting/HUIIPCEventHandler/meeting_status_helper.h"

// A feedback request kept until the leave flow offers it.
struct PendingFeedbackRecord {
    // Becomes the process-wide pending-feedback record.
    PendingFeedbackRecord();
    ~PendingFeedbackRecord();
    PendingFeedbackRecord(const PendingFeedbackRecord&) = delete;
    PendingFeedbackRecord& operator=(const PendingFeedbackRecord&) = delete;

    // The process-wide record, or null.
    static PendingFeedbackRecord* Current();

    // Not pending, both texts empty; the comment flag keeps its value.
    void Clear();

    bool pending = false;
    FeedbackInformation info;
};

class HUIIPCEventHandler : public IKTPTAppSink {
public:
    HUIIPCEventHandler(std::unique_ptr<MeetingStatusHelper> callRecord,
                       std::unique_ptr<PendingFeedbackRecord> pendingFeedback,
                       std::unique_ptr<ConfLeaveOrchestrator> orchestrator);
    ~HUIIPCEventHandler() override;
    HUIIPCEventHandler(const HUIIPCEventHandler&) = delete;
    HUIIPCEventHandler& operator=(const HUIIPCEventHandler&) = delete;

    // The process-wide handler: set by the hub once the handler exists,
    // cleared by Uninit; null while no handler is attached.
    static HUIIPCEventHandler* Current();
    static void SetCurrent(HUIIPCEventHandler* handler);

    // Detaches the handler: clears the process-wide pointer (when it is this
    // handler), the parent, the orchestrator's leave-flow sink and the
    // pending feedback, and resets the call record.
    void Uninit();

    void SetParent(ILeaveFlowSink* parent) { parent_ = parent; }
    ILeaveFlowSink* GetParent() const { return parent_; }
    ConfLeaveOrchestrator* GetOrchestrator() const { return orchestrator_.get(); }
    MeetingStatusHelper* GetCallRecord() const { return callRecord_.get(); }
    PendingFeedbackRecord* GetPendingFeedback() const { return pendingFeedback_.get(); }

private:
    ILeaveFlowSink* parent_ = nullptr;
    // Destroyed in reverse: orchestrator, pending feedback, call record.
    std::unique_ptr<MeetingStatusHelper> callRecord_;
    std::unique_ptr<PendingFeedbackRecord> pendingFeedback_;
    std::unique_ptr<ConfLeaveOrchestrator> orchestrator_;
};
