#pragma once
// The demo host's commands for the meeting window's settings panel: the
// conference's options and panel availability, its notifications, and the
// host's page switch. Delegate calls and conference writes are printed.
#include <ostream>
#include <string>

#include "demo_host.h"

namespace hui_demo {

bool ExecuteMeetingSettingsCommand(DemoHost& host, const std::string& command, const std::string& rest,
                                   std::ostream& out);
void PrintMeetingSettingsHelp(std::ostream& out);
// The host hands its video-settings view and its delegate to the panel before it shows it.
void HandVideoSettingView();
// The conference's option stores and the delegate print under their names.
void NameMeetingSettingsRecorders(DemoHost& host);

}  // namespace hui_demo
