// The blocked users page: filled by the host, rows of any entry, and its
// buttons reaching the host's handlers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <hUI/hui.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_teamchat/setting_panel_blocked_users.h"
#include "team_chat_fixture.h"

namespace team_chat_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using test_support::Res;

class BlockedUsersTest : public TeamChatTest {
public:
    static std::vector<hui::Node*> Rows(hui::MountedTree& tree) {
        return tree.FindById("blockedUsers.list")->VisualChildren();
    }
    // The name a row shows: the first text of the row.
    static std::string NameOf(hui::Node* row) { return test_support::OfKind(row, "Text").at(0)->Text(); }
};

TEST_F(BlockedUsersTest, APageStartsEmptyUnderItsSubtitle) {
    auto tree = hui::Mount(SettingPanelBlockedUsers());
    EXPECT_NE(tree->FindByText(Res("Blocked users")), nullptr);
    EXPECT_NE(tree->FindByText("Select users below to unblock"), nullptr);
    EXPECT_THAT(Rows(*tree), IsEmpty());
    // Without handlers the close button does nothing.
    EXPECT_TRUE(test_support::IconButton(*tree, "_VelumIcon_CloseFill")->Click());
}

TEST_F(BlockedUsersTest, TheHostsListShowsAScreenfulAtATime) {
    SettingPanelBlockedUsers page;
    std::vector<hui::any> users;
    for (int i = 0; i < 500; ++i) users.emplace_back(BlockedUserEntity{"Name " + std::to_string(i), 1000 + i});
    users[1] = hui::any(std::string("not a user"));
    page.blockedUsers.Set(users);
    auto tree = hui::Mount(page);
    hui::Node* list = tree->FindById("blockedUsers.list");
    EXPECT_EQ(list->Get(hui::props::kRowCount), 500);
    EXPECT_EQ(list->Get(hui::props::kHeight), 280.f);
    std::vector<hui::Node*> rows = Rows(*tree);
    ASSERT_EQ(rows.size(), 6u);  // 280 high in rows of 56
    EXPECT_EQ(NameOf(rows[0]), "Name 0");
    // A row of another type: an empty name, still its button.
    EXPECT_EQ(NameOf(rows[1]), "");
    EXPECT_NE(rows[1]->FindByText(Res("Unblock")), nullptr);
    ASSERT_TRUE(list->Fire(hui::events::kScroll, hui::any(1e9f)));
    EXPECT_EQ(NameOf(Rows(*tree).back()), "Name 499");

    // The host changes its list: the page follows.
    page.blockedUsers.Set({hui::any(BlockedUserEntity{"Robin", 7})});
    ASSERT_EQ(Rows(*tree).size(), 1u);
    EXPECT_EQ(NameOf(Rows(*tree)[0]), "Robin");
}

TEST_F(BlockedUsersTest, CloseAndUnblockReachTheHostsHandlers) {
    std::vector<std::string> calls;
    SettingPanelBlockedUsers page;
    page.onClose = [&calls] { calls.push_back("close"); };
    page.onUnblock = [&calls](std::int32_t userId) { calls.push_back("unblock " + std::to_string(userId)); };
    page.blockedUsers.Set({hui::any(BlockedUserEntity{"Alex", 17}), hui::any(42), hui::any(BlockedUserEntity{"Sam", -3})});
    auto tree = hui::Mount(page);
    for (hui::Node* row : Rows(*tree)) ASSERT_TRUE(row->FindByText(Res("Unblock"))->Click());
    ASSERT_TRUE(test_support::IconButton(*tree, "_VelumIcon_CloseFill")->Click());
    // The row without a user has nobody to unblock.
    EXPECT_THAT(calls, ElementsAre("unblock 17", "unblock -3", "close"));
}

}  // namespace
}  // namespace team_chat_tests
