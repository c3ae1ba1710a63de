#pragma once
// The meetings page's main list: join experience, in-meeting options, leave
// experience and the way to the advanced sub-page.
#include <string>

#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>

class SettingPanelMeetingsBase : public hui::CustomView<SettingPanelMeetingsBase> {
public:
    SettingPanelMeetingsBase(hui::Bind<bool> advancedShown, hui::Bind<bool> openAppsShown,
                             hui::Bind<bool> wallpaperSet);
    SettingPanelMeetingsBase(const SettingPanelMeetingsBase&) = default;
    SettingPanelMeetingsBase& operator=(const SettingPanelMeetingsBase&) = delete;
    // Removes what Build installed on the model's wallpaper state.
    ~SettingPanelMeetingsBase() override;

    hui::View Build() override;

    hui::Bind<bool> advancedShown;
    hui::Bind<bool> openAppsShown;
    hui::Bind<bool> wallpaperSet;
    hui::State<std::string> wallpaperAccessibilityText{std::string()};

    // The help article the hand-gesture row's learn-more link opens.
    static const char* const kHandGestureHelpUrl;

private:
    hui::View BuildJoinSection();
    hui::View BuildInMeetingSection();
    hui::View BuildLeaveSection();
    hui::View BuildAdvancedButton();
};
