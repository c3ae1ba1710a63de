#pragma once
// The host's login sink: records every call, in order ("OnSignInClicked()").
#include <hPTUIVelum/Login/hui_login_mgr.h>

#include "fake_host/call_log.h"

namespace fake_host {

class FakeLoginSink final : public IHUILoginSink, public CallLog {
public:
    void OnSignInClicked() override { Record("OnSignInClicked"); }
    void OnSignUpClicked() override { Record("OnSignUpClicked"); }
};

}  // namespace fake_host
