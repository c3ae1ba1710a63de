/*
 * Each callback passes its own name and arguments straight to Record, so the log shows what the
 * library reported and in what order.
 */
#pragma once
// The host's sink of the security popover, recording every call.
#include <fake_host/call_log.h>
#include <hVideoUIVelum/meeting_component/encryption/meeting_encryption_manager.h>

namespace fake_host {

class RecordingEncryptionMgrSink final : public IHUIMeetingEncryptionMgrSink, public CallLog {
public:
    void OnReportClicked() override { Record("OnReportClicked"); }
    void OnSecurityOptionClicked() override { Record("OnSecurityOptionClicked"); }
    void OnWindowShown() override { Record("OnWindowShown"); }
    // Width is recorded before height: a popover of 320 by 200 gives the arguments 320, 200.
    void OnWindowSizeChanged(int width, int height) override { Record("OnWindowSizeChanged", width, height); }
    void OnWindowHidden() override { Record("OnWindowHidden"); }
    void OnActivationChanged(bool active) override { Record("OnActivationChanged", active); }
    void OnShownChanged(bool shown) override { Record("OnShownChanged", shown); }
};

}  // namespace fake_host
