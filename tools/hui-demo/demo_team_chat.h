#pragma once
// The demo host's team chat commands: team chat on or off, the messenger's
// answers about the chats kept on this computer, and the blocked users the
// host hands its page.
#include <ostream>
#include <string>

#include <hUI/view.h>

#include "demo_host.h"

namespace hui_demo {

// True when command (with its rest) was a team chat command; it has run then.
bool ExecuteTeamChatCommand(DemoHost& host, const std::string& command, const std::string& rest, std::ostream& out);
void PrintTeamChatHelp(std::ostream& out);

// The blocked users page as the host builds it: filled by "host blocked-users",
// its close and unblock buttons reported as host calls.
hui::View BuildBlockedUsersPage();
// The recorder of those calls, for the demo host to name.
const fake_host::CallLog& BlockedUsersPageCalls();

}  // namespace hui_demo
