#pragma once
// The demo host's commands for the share-screen, recordings, rooms, SIP-phone
// and statistics settings pages: set what the fake host answers them.
#include <ostream>
#include <string>

#include "demo_host.h"

namespace hui_demo {

// True when command (with its rest) was one of these; it has run then.
bool ExecuteSettingsPagesCommand(DemoHost& host, const std::string& command, const std::string& rest,
                                 std::ostream& out);
void PrintSettingsPagesHelp(std::ostream& out);

}  // namespace hui_demo
