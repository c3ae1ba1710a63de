#pragma once
// Page 3 of the meeting window's settings panel: colour mode, the dark
// theme for meetings, the accent theme and the dark right panel, then one
// row per sub-page (display, controls, my video, participant video,
// reactions, chat) that the conference offers.
#include <functional>

#include <hUI/hui.h>

#include "hVideoUIVelum/SettingDialog/meeting_setting_mgr.h"

class MeetingExpSettingView : public hui::CustomView<MeetingExpSettingView> {
public:
    hui::View Build() override;
    std::function<void(MeetingSettingType)> onItemSelected;
};
