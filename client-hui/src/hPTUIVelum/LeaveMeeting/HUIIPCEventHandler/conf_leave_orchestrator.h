#pragma once
// Shell: keeps the host's leave-flow object and decides nothing until the
// leave-meeting flow is built. Owned by the leave-meeting event handler.
#include <HalvoTask/halvo_task.h>
#include <host/pt_app.h>

class ConfLeaveOrchestrator : public ISafeBaseUniKeyHelper<ConfLeaveOrchestrator> {
public:
    ConfLeaveOrchestrator() = default;
    ~ConfLeaveOrchestrator() override = default;

    // The host's leave-flow object; not owned, may be null.
    void SetLeaveFlowSink(ILeaveFlowSink* sink) { leaveFlowSink_ = sink; }
    ILeaveFlowSink* GetLeaveFlowSink() const { return leaveFlowSink_; }

private:
    ILeaveFlowSink* leaveFlowSink_ = nullptr;
};
