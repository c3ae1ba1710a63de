#pragma once
// The demo's phone dialogs: open any of them through the phone model, set
// the countries and the phone-number rules the fakes answer with, choose a
// forward target, and answer a block-rule save.
#include <ostream>
#include <string>
#include <vector>

#include "demo_host.h"

namespace hui_demo {

// "dialog phone TYPE [ROUTING]"; rest: the words after "phone". Prints the
// window it opened, or the usage.
void OpenPhoneDialog(DemoHost& host, const std::string& rest, std::ostream& out);

// The phone commands of the dialogs: countries, numbers, forward and "answer block".
bool IsPhoneDialogCommand(const std::vector<std::string>& words);
bool RunPhoneDialogCommand(DemoHost& host, const std::vector<std::string>& words, const std::string& rest,
                           std::ostream& out);
void PrintPhoneDialogHelp(std::ostream& out);

}  // namespace hui_demo
