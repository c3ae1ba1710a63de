// Fuzzes the demo host's chat-storage and blocked-users file readers: every
// input ends in a list or in one single-line message, nothing throws, and a
// list accepted holds what the file says within the bounds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "demo_team_chat_files.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "team_chat_files_fuzzer: %s: '%s'\n", what, detail.substr(0, 400).c_str());
    std::abort();
}

void CheckMessage(bool ok, const std::string& error, std::size_t entries) {
    if (ok) {
        if (!error.empty()) Fail("an accepted file with a message", error);
        if (entries > hui_demo::kMaxTeamChatFileEntries) Fail("too many entries", std::to_string(entries));
        return;
    }
    if (error.empty() || error.find('\n') != std::string::npos) Fail("a refusal without a one-line message", error);
    if (entries != 0) Fail("a refused file changed the list", error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<ns_halvo_messager::ChatSessionStorageData> records;
    std::string error;
    const bool recordsOk = hui_demo::ParseChatStorageRecords(text, &records, &error);
    CheckMessage(recordsOk, error, records.size());

    std::vector<hui_demo::BlockedUserSeed> users;
    error.clear();
    const bool usersOk = hui_demo::ParseBlockedUsers(text, &users, &error);
    CheckMessage(usersOk, error, users.size());
    // A blocked-users list has no "size" member: one file cannot be both unless it is empty.
    if (recordsOk && usersOk && (!records.empty() || !users.empty())) Fail("a file read as both lists", text);
    return 0;
}
