#pragma once
// The host's sink of the about dialog: records every call, in order
// ("OnCopyVersion(Version: 6.2.0)").
#include <string>

#include <hPTUIVelum/VersionDialog/version_dialog_controller.h>

#include "fake_host/call_log.h"

namespace fake_host {

class FakeVersionDialogSink final : public IVersionDialogSink, public CallLog {
public:
    void OnCloseClicked() override { Record("OnCloseClicked"); }
    void OnCopyVersion(const std::string& versionText) override { Record("OnCopyVersion", versionText); }
    void OnMoreInfoClicked() override { Record("OnMoreInfoClicked"); }
};

}  // namespace fake_host
