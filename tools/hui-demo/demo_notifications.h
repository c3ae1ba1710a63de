#pragma once
// The demo host's notifications commands: sign the account in or out,
// answer the system's notification-permission requests, and give the host
// a list of recording apps for the voice-activity detection.
#include <ostream>
#include <string>

#include "demo_host.h"

namespace hui_demo {

// True when command (with its rest) was a notifications command; it has run then.
bool ExecuteNotificationsCommand(DemoHost& host, const std::string& command, const std::string& rest,
                                 std::ostream& out);
void PrintNotificationsHelp(std::ostream& out);

}  // namespace hui_demo
