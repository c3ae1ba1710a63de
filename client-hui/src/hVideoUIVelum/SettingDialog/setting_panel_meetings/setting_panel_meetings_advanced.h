#pragma once
// The meetings page's advanced sub-page: less common meeting options, the
// disclaimer reset and the advanced video options.
#include <hUI/bind.h>
#include <hUI/view.h>

class SettingPanelMeetingsAdvanced : public hui::CustomView<SettingPanelMeetingsAdvanced> {
public:
    explicit SettingPanelMeetingsAdvanced(hui::Bind<bool> advancedShown);

    hui::View Build() override;

    // Writing false returns to the main list.
    hui::Bind<bool> advancedShown;
};
