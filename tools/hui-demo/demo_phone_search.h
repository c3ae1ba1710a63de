#pragma once
// The phone dialogs' directory searches in the demo: what the fake host
// answers extension and contact searches with.
#include <ostream>
#include <string>
#include <vector>

namespace hui_demo {

class DemoHost;

// search extension ID:NAME:NUMBER ... | search contact ID:NAME ...
bool IsPhoneSearchCommand(const std::vector<std::string>& w);
bool RunPhoneSearchCommand(DemoHost& host, const std::vector<std::string>& w, std::ostream& out);
void PrintPhoneSearchHelp(std::ostream& out);

}  // namespace hui_demo
