#pragma once
#include <host/uui_meeting_setting.h>

// The conference's in-meeting settings option interface, or null when any
// step of the chain (universal-UI root, meeting control, settings window,
// option store) is missing.
ns_hv_conf_universal_ui::IMeetingSettingOptionApi* GetMeetingSettingOptionApi();
