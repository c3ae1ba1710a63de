#pragma once
// Page 0 of the host tools: the meeting (or webinar) controls, the
// participant permissions and the rows that open the sub-pages.
#include <functional>

#include <hUI/controls.h>

#include "hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h"

class HostControlMainSettingView : public hui::CustomView<HostControlMainSettingView> {
public:
    hui::View Build() override;
    hui::View GetMeetingView();
    hui::View GetWebinarView();

    // Called with the page an entry row opens; the panel sets it.
    std::function<void(HostControlSettingType)> onNavigate;
};
