#pragma once
// The demo host's audio commands: set the fake host's devices and answers,
// raise its notifications and levels, drive the audio model as the page
// would, print its states, and open the live-performance window.
#include <ostream>
#include <string>

#include "demo_host.h"

namespace hui_demo {

// True when command (with its rest) was an audio command; it has run then.
bool ExecuteAudioCommand(DemoHost& host, const std::string& command, const std::string& rest, std::ostream& out);
void PrintAudioHelp(std::ostream& out);

}  // namespace hui_demo
