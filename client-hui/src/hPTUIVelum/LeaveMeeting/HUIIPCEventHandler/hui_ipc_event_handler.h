#pragma once
// The main application's host events for the leave-meeting flow: the call
// start, the leave confirmation (handed to the orchestrator), the send-feedback
// message (the leave-message form), the pending feedback request, the
// leave-flow notice and the web link another process asks to open; none acts
// while the post-meeting gate is closed or no parent is set. The leave-meeting
// hub creates it with its call record, pending-feedback record and
// orchestrator, registers it with the host and finally deletes it.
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

// Host events the handler acts on.
inline constexpr int kPTAppEventCallStarted = 22;
inline constexpr int kPTAppResultCallStarted = 2;
inline constexpr int kPTAppMessageConfirmLeave = 9;
inline constexpr int kPTAppMessageFeedbackIPC = 11;
inline constexpr int kPTAppMessagePendingFeedback = 32;
inline constexpr int kPTAppMessageLeaveFlowNotice = 36;
inline constexpr int kIPCMessageOpenLink = 20079;

// The post-meeting feature gate, asked afresh on every host callback.
bool IsPostMeetingEnabled();

// Whether the feedback or the bad-experience dialog is open; false without
// hub or feedback manager.
bool IsFeedbackOrBadExperienceVisible();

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

    // IKTPTAppSink. Nothing happens while the gate is closed or no parent is set.
    void OnPTAppEvent(int event, int result) override;
    void OnPTAppMessage(int event, int unused, const void* data) override;
    // Type 20079 opens a web link; anything but a safe http(s) address is logged and dropped.
    void OnIPCMessage(int type, const char* data, unsigned length) override;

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
