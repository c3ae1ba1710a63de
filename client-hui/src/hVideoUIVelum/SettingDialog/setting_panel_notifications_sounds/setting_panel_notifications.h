#pragma once
// The notifications and sounds page of the settings window. It shows one of
// three faces by the helper's subPageIndex: the full page (sounds,
// notifications, activity centre, other notifications), the signed-out
// page, or the list of recording apps. The sounds and notifications
// sections are in setting_panel_notifications_sections.cpp.
#include <string>

#include <hUI/state.h>
#include <hUI/view.h>

class SettingPanelNotifications : public hui::CustomView<SettingPanelNotifications> {
public:
    // Reads the model and the helper from the host again, then returns the page.
    hui::View Build() override;

    hui::View GetSoundsView();
    hui::View GetNotificationsView(SettingPanelNotifications& panel);
    hui::View GetActivityCenterView();
    hui::View GetOtherView();
    hui::View GetLogoutView(SettingPanelNotifications& panel);

    // Background of the hover-highlighted incoming-call row.
    hui::State<std::string> incomingCallRowBackground{std::string()};
};
