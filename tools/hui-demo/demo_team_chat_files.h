#pragma once
// The files the demo host answers the team chat pages from:
//   chat storage:  [{"name": "Design", "sessionId": "s1", "sessionIds": ["a"], "size": 3000}, ...]
//   blocked users: [{"name": "Alex", "userId": 17}, ...]
// Only "size" and "userId" are required; other members are refused.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <host/chat_storage.h>

namespace hui_demo {

// The largest file read, and the most entries taken from it.
inline constexpr std::size_t kMaxTeamChatFileBytes = 4 * 1024 * 1024;
inline constexpr std::size_t kMaxTeamChatFileEntries = 20000;

struct BlockedUserSeed {
    std::string name;
    std::int32_t userId = 0;
};

// False with *error set (one line) when the text is not such a list. Never throws.
bool ParseChatStorageRecords(const std::string& json, std::vector<ns_halvo_messager::ChatSessionStorageData>* records,
                             std::string* error);
bool ParseBlockedUsers(const std::string& json, std::vector<BlockedUserSeed>* users, std::string* error);

}  // namespace hui_demo
