#pragma once
// The host's page delegate of the meeting window's settings panel: records
// each call as "OnPageLeaving(2)" and so on.
#include <fake_host/call_log.h>

#include <hVideoUIVelum/SettingDialog/meeting_setting_mgr.h>

namespace fake_host {

class RecordingMeetingSettingDelegate final : public IMeetingSettingDelegate, public CallLog {
public:
    void OnPageEntered(MeetingSettingType page) override { Record("OnPageEntered", static_cast<int>(page)); }
    void OnPageLeaving(MeetingSettingType page) override { Record("OnPageLeaving", static_cast<int>(page)); }
    void OnPageChanged(MeetingSettingType page) override { Record("OnPageChanged", static_cast<int>(page)); }
    void OnCloseClicked() override { Record("OnCloseClicked"); }
};

}  // namespace fake_host
