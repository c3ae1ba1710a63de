// Menus on controls, and the accessibility children policy.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fake_host/fake_host.h>
#include <hUI/menu.h>
#include <hUI/mount.h>

namespace {

using ::testing::ElementsAre;

TEST(MenuTest, OpensListsAndClosesOnAChoice) {
    fake_host::FakeHost host;
    std::vector<std::string> chosen;
    auto button = hui::IconButton("more").id("more");
    hui::WithMenu(button, hui::Menu({hui::MenuItem("Edit").onClick([&] { chosen.push_back("edit"); }),
                                     hui::MenuItem("Delete").onClick([&] { chosen.push_back("delete"); }),
                                     hui::MenuItem("Locked").enabled(false).onClick([&] { chosen.push_back("locked"); })}));
    auto tree = hui::Mount(hui::VerticalStack({button}));
    auto* more = tree->FindById("more");
    EXPECT_FALSE(more->Popover());
    ASSERT_TRUE(more->Click());
    ASSERT_TRUE(more->Popover());
    EXPECT_EQ(more->Popover()->Kind(), "Menu");
    std::vector<std::string> items;
    for (auto* n : more->Popover()->FindAll([](const hui::Node& n) { return n.Kind() == "MenuItem"; }))
        items.push_back(n->Text());
    EXPECT_THAT(items, ElementsAre("Edit", "Delete", "Locked"));

    EXPECT_FALSE(more->FindByText("Locked")->Click());
    EXPECT_TRUE(more->Popover());
    EXPECT_TRUE(more->FindByText("Delete")->Click());
    EXPECT_FALSE(more->Popover());  // a choice closes the menu
    EXPECT_THAT(chosen, ElementsAre("delete"));

    more->Click();
    more->FindByText("Edit")->Click();
    EXPECT_THAT(chosen, ElementsAre("delete", "edit"));
}

TEST(MenuTest, HiddenControlOpensNoMenu) {
    fake_host::FakeHost host;
    hui::State<bool> shown{false};
    auto button = hui::IconButton("more").id("more").visible(shown);
    hui::WithMenu(button, hui::Menu({hui::MenuItem("Edit")}));
    auto tree = hui::Mount(hui::VerticalStack({button}));
    EXPECT_FALSE(tree->FindById("more")->Click());
    EXPECT_FALSE(tree->FindById("more")->Popover());
}

TEST(AccessibilityChildrenPolicyTest, IsCarriedAndPrinted) {
    fake_host::FakeHost host;
    auto tree = hui::Mount(hui::HorizontalStack({hui::Text("Area code"), hui::Text("415")})
                               .accessibilityChildrenPolicy(hui::childrenAsOneElement)
                               .id("row"));
    EXPECT_EQ(tree->FindById("row")->Get(hui::props::kAccessibilityChildrenPolicy), 2);
    EXPECT_THAT(tree->Print(), ::testing::HasSubstr("accessibilityChildrenPolicy=2"));
    auto subtitle = hui::Mount(hui::Text("Sub").typography(hui::Text::subtitle).id("t"));
    EXPECT_EQ(subtitle->FindById("t")->Get(hui::props::kTypography), static_cast<int>(hui::Text::subtitle));
}

}  // namespace
