/*
 * Looks the option interface up step by step on every call and stops at the first null; nothing is
 * cached, so callers must test each result anew.
 */
#include "hUIModule/meeting_setting_option.h"

#include "hUIModule/hUIModule/hui_vek_interface.h"

ns_hv_conf_universal_ui::IMeetingSettingOptionApi* GetMeetingSettingOptionApi() {
    auto* root = GetConfUniversalUi();
    if (!root) return nullptr;
    auto* meetingControl = root->GetMeetingControlApi();
    if (!meetingControl) return nullptr;
    auto* window = meetingControl->GetMeetingSettingWindowApi();
    return window ? window->GetMeetingSettingOptionApi() : nullptr;
}
