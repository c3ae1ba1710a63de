// The demo host's chat-storage and blocked-users files: what is taken, what
// is refused with which message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo_team_chat_files.h"

namespace {

TEST(DemoTeamChatFiles, ChatStorageRecordsAreTakenAsTheFileSaysOrRefusedWhole) {
    std::vector<ns_halvo_messager::ChatSessionStorageData> records;
    std::string error;
    // 5000000000 does not fit in 32 bits, so the size has to be kept in a wider type. The second
    // record shows that "size" alone is enough and that a missing name reads as empty.
    ASSERT_TRUE(hui_demo::ParseChatStorageRecords(
        R"([{"name": "Design", "sessionId": "s1", "sessionIds": ["a", ""], "size": 5000000000}, {"size": 0}])",
        &records, &error))
        << error;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name.str(), "Design");
    EXPECT_EQ(records[0].sessionId.str(), "s1");
    ASSERT_EQ(records[0].sessionIds.size(), 2u);  // empty ids are the library's to skip
    EXPECT_EQ(records[0].sizeBytes, 5000000000u);
    EXPECT_EQ(records[1].name.str(), "");

    // Entry numbers in the messages count from zero. A repeated member is refused as invalid JSON
    // instead of letting the last value win.
    const std::pair<const char*, const char*> refused[] = {
        {"{}", "expected a list of objects"},
        {"[1]", "entry 0: not an object"},
        {R"([{"name": "x"}])", "entry 0: \"size\" must be a whole number of bytes"},
        {R"([{"size": -1}])", "entry 0: \"size\" must be a whole number of bytes"},
        {R"([{"size": 1.5}])", "entry 0: \"size\" must be a whole number of bytes"},
        {R"([{"size": 1}, {"size": 2, "owner": "x"}])", "entry 1: unknown member"},
        {R"([{"size": 1, "sessionIds": "a"}])", "entry 0: \"sessionIds\" must be a list of texts"},
        {R"([{"size": 1, "name": 3}])", "entry 0: \"name\" must be a text"},
        {"[", "not valid JSON"},
        {R"([{"size": 1, "size": 2}])", "not valid JSON"},
    };
    for (const auto& [text, message] : refused) {
        // One blank record stands in for earlier contents, so the count after the call shows
        // whether a refusal touched the list.
        records.assign(1, {});
        EXPECT_FALSE(hui_demo::ParseChatStorageRecords(text, &records, &error)) << text;
        EXPECT_EQ(error, message) << text;
        EXPECT_EQ(records.size(), 1u) << text;  // left as it was
    }
    // One byte over the maximum. Blanks alone are not valid JSON either, so the message shows that
    // size is checked first.
    EXPECT_FALSE(hui_demo::ParseChatStorageRecords(std::string(hui_demo::kMaxTeamChatFileBytes + 1, ' '), &records, &error));
    EXPECT_EQ(error, "the file exceeds the maximum size");
}

TEST(DemoTeamChatFiles, BlockedUsersNeedA32BitId) {
    std::vector<hui_demo::BlockedUserSeed> users;
    std::string error;
    // A negative id is valid, and the name may be left out.
    ASSERT_TRUE(hui_demo::ParseBlockedUsers(R"([{"name": "Alex", "userId": 17}, {"userId": -3}])", &users, &error));
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].name, "Alex");
    EXPECT_EQ(users[1].userId, -3);
    // 4294967296 is 2 to the power 32 and would become 0 if cut to 32 bits; it must be refused,
    // not wrapped. A number in quotes is not converted.
    for (const char* text : {R"([{"name": "Alex"}])", R"([{"userId": 4294967296}])", R"([{"userId": "17"}])"}) {
        EXPECT_FALSE(hui_demo::ParseBlockedUsers(text, &users, &error)) << text;
        EXPECT_EQ(error, "entry 0: \"userId\" must be a 32-bit whole number") << text;
    }
}

}  // namespace
