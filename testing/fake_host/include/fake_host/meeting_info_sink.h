/*
 * Lets a test play the host behind the meeting-information window: each callback is written to the
 * inherited log, and the two that return a value then hand back a preset flag. The flags can be
 * changed between calls, and setting them is not logged.
 */
#pragma once
// The host's sink of the meeting-information window, recording every call;
// a test sets the two answers.
#include <fake_host/call_log.h>
#include <hVideoUIVelum/meeting_component/meeting_info/meeting_info_mgr.h>

namespace fake_host {

class RecordingMeetingInfoMgrSink final : public IHUIMeetingInfoMgrSink, public CallLog {
public:
    void SetCopyResult(bool result) { copyResult_ = result; }
    void SetHideOnDeactivate(bool hide) { hideOnDeactivate_ = hide; }

    bool CopyTextToClipboard(const std::string& text) override {
        // Logged before the preset result is returned, so a copy told to fail still shows up with
        // its text.
        Record("CopyTextToClipboard", text);
        return copyResult_;
    }
    void OnViewMeetingDetailsClicked() override { Record("OnViewMeetingDetailsClicked"); }
    void OnHostToolsClicked() override { Record("OnHostToolsClicked"); }
    void OnWindowCloseRequested(bool flag) override { Record("OnWindowCloseRequested", flag); }
    void OnWindowSizeChanged(std::int32_t width, std::int32_t height) override {
        Record("OnWindowSizeChanged", width, height);
    }
    bool ShouldHideOnDeactivate() override {
        // This query is logged too, so a test comparing the whole log must expect an entry for
        // each time it is asked.
        Record("ShouldHideOnDeactivate");
        return hideOnDeactivate_;
    }
    void OnWindowShownChanged(bool shown) override { Record("OnWindowShownChanged", shown); }

private:
    // Copies report success unless a test calls SetCopyResult(false).
    bool copyResult_ = true;
    bool hideOnDeactivate_ = false;
};

}  // namespace fake_host
