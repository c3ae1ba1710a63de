#pragma once
// The demo's holiday commands ("phone holiday ..."): fill the holiday UI
// model's pending delete and alert texts, which "dialog phone 10" and
// "dialog phone 11" open over.
#include <ostream>
#include <string>
#include <vector>

namespace hui_demo {

bool IsHolidayCommand(const std::vector<std::string>& w);
// w and rest: the words after "phone". False when not understood.
bool RunHolidayCommand(const std::vector<std::string>& w, const std::string& rest, std::ostream& out);
void PrintHolidayHelp(std::ostream& out);

}  // namespace hui_demo
