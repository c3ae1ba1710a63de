#pragma once
// The demo host's statistics commands: set the fake conference's figures,
// mark the phone tabs present, add call nodes, start and stop the refresh
// and print the display model.
#include <ostream>
#include <string>

#include "demo_host.h"

namespace hui_demo {

// True when command (with its rest) was a statistics command; it has run then.
bool ExecuteStatisticsCommand(DemoHost& host, const std::string& command, const std::string& rest, std::ostream& out);
void PrintStatisticsHelp(std::ostream& out);
// While the refresh repeats, the loop never idles: a command runs only what is due.
bool StatisticsRefreshRunning();

}  // namespace hui_demo
