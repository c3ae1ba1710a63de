#pragma once
// The demo's add-greeting commands: the recorder's start result and the
// host's answer to an add.
#include <ostream>
#include <string>
#include <vector>

#include "demo_host.h"

namespace hui_demo {

// "recorder ok|fail" and "answer add ID|latest CODE [FILEID]" after "phone".
bool IsPhoneGreetingCommand(const std::vector<std::string>& words);
bool RunPhoneGreetingCommand(DemoHost& host, const std::vector<std::string>& words, std::ostream& out);
void PrintPhoneGreetingHelp(std::ostream& out);

}  // namespace hui_demo
