/*
 * Turns each callback of the bubble's sink interface into an entry of the inherited CallLog, so a
 * test reads order and arguments from Calls(); moving to 10, -5 is stored as OnMoved(10, -5).
 */
#pragma once
// The host's sink of the clinical-note bubble, recording every call.
#include <fake_host/call_log.h>
#include <hVideoUIVelum/meeting_component/clinical_note/meeting_clinical_note_manager.h>

namespace fake_host {

class RecordingClinicalNoteBubbleSink final : public IClinicalNoteBubbleSink, public CallLog {
public:
    void OnShown() override { Record("OnShown"); }
    void OnMoved(int x, int y) override { Record("OnMoved", x, y); }
    void OnClosed() override { Record("OnClosed"); }
    void OnActiveChanged(bool active) override { Record("OnActiveChanged", active); }
    void OnVisibleChanged(bool visible) override { Record("OnVisibleChanged", visible); }
};

}  // namespace fake_host
