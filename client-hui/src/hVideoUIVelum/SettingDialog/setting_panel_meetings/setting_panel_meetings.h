#pragma once
// The meetings page of the settings window. It shows the main list, the
// open-selected-apps view or the advanced sub-page, as the meetings model's
// showAdvancedPage and showOpenAppsView say.
#include <hUI/bind.h>
#include <hUI/view.h>

class SettingPanelMeetings : public hui::CustomView<SettingPanelMeetings> {
public:
    SettingPanelMeetings() = default;

    // Reads every value from the host again, then returns the page.
    hui::View Build() override;
};

// The main list or, in its place, the open-selected-apps view.
class SettingPanelMeetingsNormal : public hui::CustomView<SettingPanelMeetingsNormal> {
public:
    explicit SettingPanelMeetingsNormal(hui::Bind<bool> advancedShown);

    hui::View Build() override;

    hui::Bind<bool> advancedShown;
};
