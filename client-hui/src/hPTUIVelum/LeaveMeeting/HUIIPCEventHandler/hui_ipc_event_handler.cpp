#include "hPTUIVelum/LeaveMeeting/HUIIPCEventHandler/hui_ipc_event_handler.h"

namespace {
PendingFeedbackRecord* g_pendingFeedback = nullptr;
HUIIPCEventHandler* g_handler = nullptr;
}  // namespace

PendingFeedbackRecord::PendingFeedbackRecord() { g_pendingFeedback = this; }

PendingFeedbackRecord::~PendingFeedbackRecord() {
    if (g_pendingFeedback == this) g_pendingFeedback = nullptr;
}

PendingFeedbackRecord* PendingFeedbackRecord::Current() { return g_pendingFeedback; }

void PendingFeedbackRecord::Clear() {
    pending = false;
    info.detail.Empty();
    info.notice.Empty();
}

HUIIPCEventHandler::HUIIPCEventHandler(std::unique_ptr<MeetingStatusHelper> callRecord,
                                       std::unique_ptr<PendingFeedbackRecord> pendingFeedback,
                                       std::unique_ptr<ConfLeaveOrchestrator> orchestrator)
    : callRecord_(std::move(callRecord)),
      pendingFeedback_(std::move(pendingFeedback)),
      orchestrator_(std::move(orchestrator)) {}

HUIIPCEventHandler::~HUIIPCEventHandler() { Uninit(); }

HUIIPCEventHandler* HUIIPCEventHandler::Current() { return g_handler; }

void HUIIPCEventHandler::SetCurrent(HUIIPCEventHandler* handler) { g_handler = handler; }

void HUIIPCEventHandler::Uninit() {
    // Only this handler's own registration: a newer handler stays attached.
    if (g_handler == this) g_handler = nullptr;
    parent_ = nullptr;
    if (orchestrator_) orchestrator_->SetLeaveFlowSink(nullptr);
    if (pendingFeedback_) pendingFeedback_->Clear();
    if (callRecord_) callRecord_->Reset();
}
