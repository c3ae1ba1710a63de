#pragma once
// The share-screen page of the settings window and page 5 of the meeting's
// settings window: the main page (when others share, when I share, the share
// button) or its advanced sub-page (capture mode, video-clip quality, frame
// rate, hardware acceleration). The page writes nothing itself: its controls
// are bound to CSettingShareDataModel, whose update functions write back.
#include <hUI/bind.h>
#include <hUI/view.h>

class SettingPanelShareScreen : public hui::CustomView<SettingPanelShareScreen> {
public:
    explicit SettingPanelShareScreen(bool inMeeting = false) : inMeeting_(inMeeting) {}
    // Reads the model again, then shows the main or the advanced page.
    hui::View Build() override;

private:
    bool inMeeting_;
};

class SettingPanelShareScreenBase : public hui::CustomView<SettingPanelShareScreenBase> {
public:
    SettingPanelShareScreenBase(hui::Bind<bool> advancedShown, bool inMeeting)
        : advancedShown(std::move(advancedShown)), inMeeting(inMeeting) {}
    hui::View Build() override;

    hui::Bind<bool> advancedShown;
    bool inMeeting;
};

class SettingPanelShareScreenAdvanced : public hui::CustomView<SettingPanelShareScreenAdvanced> {
public:
    SettingPanelShareScreenAdvanced(hui::Bind<bool> advancedShown, bool inMeeting)
        : advancedShown(std::move(advancedShown)), inMeeting(inMeeting) {}
    hui::View Build() override;

    hui::Bind<bool> advancedShown;
    bool inMeeting;
};
