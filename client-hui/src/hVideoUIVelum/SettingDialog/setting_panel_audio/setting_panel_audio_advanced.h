#pragma once
// The audio page's advanced page: echo cancellation and the USB-device prompt.
#include <hUI/bind.h>
#include <hUI/view.h>

class SettingPanelAudioAdvanced : public hui::CustomView<SettingPanelAudioAdvanced> {
public:
    SettingPanelAudioAdvanced(hui::Bind<bool> advancedShownBind, bool inMeetingFlag)
        : advancedShown(std::move(advancedShownBind)), inMeeting(inMeetingFlag) {}
    hui::View Build() override;

    hui::Bind<bool> advancedShown;
    bool inMeeting;
};
