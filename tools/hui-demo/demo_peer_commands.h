#pragma once
// The simulated phone application of the demo: it holds a canned holiday
// list and the automatic-notes option, answers the library's queries, and
// takes "peer" commands that publish a holiday state, answer or refuse the
// library's pending calls, and flip the automatic-notes fields.
#include <ostream>
#include <string>

#include <fake_host/fake_host.h>

namespace hui_demo {

// Before the library starts: the phone application with its canned values.
void SeedPhoneApplication(fake_host::FakeHost& host);

// rest: the words after "peer". False (with a message) when not understood.
bool RunPeerCommand(fake_host::FakeHost& host, std::ostream& out, const std::string& rest);
void PrintPeerHelp(std::ostream& out);

}  // namespace hui_demo
