#pragma once
// The demo host's lower-third commands: the host feeds the meeting window's
// lower-third manager its item list, values and host state (files read
// bounded), and every report the manager makes to the host's sink is printed.
#include <ostream>
#include <string>

#include <fake_host/call_log.h>
#include <hUI/view.h>

#include "demo_host.h"

namespace hui_demo {

// True when command (with its rest) was a lower-third command; it has run then.
bool ExecuteLowerThirdCommand(DemoHost& host, const std::string& command, const std::string& rest, std::ostream& out);
void PrintLowerThirdHelp(std::ostream& out);
// "panel lower-third": the panel over the hub's manager, with the demo's sink set.
hui::View BuildLowerThirdPanel();
// That sink's calls, for the demo host to name.
const fake_host::CallLog& LowerThirdSink();

}  // namespace hui_demo
