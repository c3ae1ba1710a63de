#pragma once
// The demo's business-hours commands: send the check as the business-hours
// dialog's Save does, and answer the latest check or update as the host does.
#include <ostream>
#include <string>
#include <vector>

#include "demo_host.h"

namespace hui_demo {

// "hours check", "answer hours-check ..." and "answer hours-update ..." (the words after "phone").
bool IsBusinessHoursCommand(const std::vector<std::string>& words);
bool RunBusinessHoursCommand(DemoHost& host, const std::vector<std::string>& words, const std::string& rest,
                             std::ostream& out);
void PrintBusinessHoursHelp(std::ostream& out);

}  // namespace hui_demo
