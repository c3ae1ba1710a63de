// The account page: a framed avatar placeholder.
#include <gtest/gtest.h>

#include <fake_host/fake_host.h>
#include <hUI/hui.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_account/setting_panel_my_account.h>

namespace {

// Finds the avatar by kind and climbs from it with Parent() through row, frame and outer box, so
// the nesting itself is checked: a wrapper added between two of them would make the later checks
// read the wrong node.
TEST(AccountPageTest, ShowsTheAvatarInAFramedBox) {
    fake_host::FakeHost host;
    SettingPanelMyAccount page;
    EXPECT_EQ(page.planName, "Single add-on");
    // The last lookups need a real name: with an empty one, finding no such text on the page would
    // prove nothing.
    EXPECT_FALSE(page.userName.empty());

    auto tree = hui::Mount(page);
    hui::Node* avatar = tree->FindByKind("Avatar");
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->Get(hui::props::kAvatarSize), 5);
    EXPECT_EQ(avatar->PropOr(hui::props::kPadding, Layout::EdgeInsets{}), (Layout::EdgeInsets{0, 0, 8, 0}));

    hui::Node* row = avatar->Parent();
    ASSERT_EQ(row->Kind(), "HorizontalStack");
    EXPECT_EQ(row->PropOr(hui::props::kPadding, Layout::EdgeInsets{}), (Layout::EdgeInsets{24, 24, 24, 24}));
    // Has to stop the test on failure, because the next lines index the second child.
    ASSERT_EQ(row->Children().size(), 2u);
    EXPECT_EQ(row->Children()[1]->Kind(), "VerticalStack");
    EXPECT_TRUE(row->Children()[1]->Children().empty());

    hui::Node* frame = row->Parent();
    EXPECT_EQ(frame->Get(hui::props::kBorderWidth), 1.f);
    EXPECT_EQ(frame->Get(hui::props::kBorder), hui::borderSubtleNeutral);
    EXPECT_EQ(frame->Get(hui::props::kBorderRadius), 8.f);

    hui::Node* outer = frame->Parent();
    EXPECT_EQ(outer->PropOr(hui::props::kPadding, Layout::EdgeInsets{}), (Layout::EdgeInsets{14, 19, 14, 20}));
    // The sample texts are not shown.
    EXPECT_EQ(tree->FindByText(page.userName), nullptr);
    EXPECT_EQ(tree->FindByText(page.planName), nullptr);
}

}  // namespace
