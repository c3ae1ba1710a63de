#pragma once
// The host's outside sink of the assistant features manager, recording
// every call as "Name(args)" in order.
#include <functional>

#include <fake_host/call_log.h>
#include <hVideoUIVelum/meeting_component/bva_features/meeting_ai_features_mgr.h>

namespace fake_host {

class RecordingAiFeaturesSink final : public IHUIMeetingAiFeaturesMgrSink, public CallLog {
public:
    void OnBvaSettingsOpened(int r) override { Record("OnBvaSettingsOpened", r); }
    void OnBvaStartRequested(int r) override { Record("OnBvaStartRequested", r); }
    void OnBvaPanelOpened(int r) override { Record("OnBvaPanelOpened", r); }
    void OnBvaStopRequested(int r) override { Record("OnBvaStopRequested", r); }
    void OnTranscriptionStopRequested(int r) override { Record("OnTranscriptionStopRequested", r); }
    void OnMyNotesSettingsOpened() override { Record("OnMyNotesSettingsOpened"); }
    void OnStartTakingNotesClicked() override { Record("OnStartTakingNotesClicked"); }
    void OnOpenMyNotesClicked() override { Record("OnOpenMyNotesClicked"); }
    void OnPanelShown(int panel) override { Record("OnPanelShown", panel); }
    void OnPanelMoved(int panel, int w, int h) override { Record("OnPanelMoved", panel, w, h); }
    void OnPanelDestroyed(int panel) override { Record("OnPanelDestroyed", panel); }
    void OnPanelActiveChanged(int panel, bool a) override { Record("OnPanelActiveChanged", panel, a); }
    void OnPanelVisibleChanged(int panel, bool v) override { Record("OnPanelVisibleChanged", panel, v); }
    void OnPanelClosing(int panel, std::uint64_t parent) override {
        Record("OnPanelClosing", panel, parent);
        if (onPanelClosing) onPanelClosing(panel, parent);
    }

    // Runs after OnPanelClosing is recorded: the host acting while the panel closes.
    std::function<void(int panel, std::uint64_t parent)> onPanelClosing;
};

}  // namespace fake_host
