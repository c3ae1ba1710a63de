#pragma once
// The demo's cloud-phone commands: assign a public phone-model state as the
// host does, raise a block-list change, plug or unplug an audio device.
#include <ostream>
#include <string>

#include "demo_host.h"

namespace hui_demo {

// rest: the words after "phone". False (with a message) when not understood.
bool RunPhoneCommand(DemoHost& host, std::ostream& out, const std::string& rest);
void PrintPhoneHelp(std::ostream& out);

}  // namespace hui_demo
