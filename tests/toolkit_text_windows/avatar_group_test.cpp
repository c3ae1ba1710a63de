/*
 * Mounts an avatar group and checks which avatars it shows, what each shows, and the counter for
 * those left out, before and after its bound states change.
 */
#include <gtest/gtest.h>

#include <hUI/hui.h>

#include <string>
#include <vector>

namespace {

using Entry = hui::AvatarGroup::AvatarData;

// An avatar without an image shows the name instead, so the output tells the two forms apart.
std::vector<std::string> Shown(hui::MountedTree& tree) {
    std::vector<std::string> out;
    for (hui::Node* n : tree.FindAll([](const hui::Node& n) { return n.Kind() == "Avatar" && n.IsShown(); }))
        out.push_back(n->Text() + (n->Get(hui::props::kShowsName) ? " (name)" : " (" + n->Get(hui::props::kImage) + ")"));
    return out;
}

TEST(AvatarGroup, ShowsAtMostTheMaximumAndCountsTheRest) {
    hui::State<std::vector<Entry>> entries{std::vector<Entry>{{"/a.png", "Ann"}, {"", "Bob"}, {"/c.png", "Cy"}}};
    hui::State<int> count{5};
    auto tree = hui::Mount(hui::AvatarGroup(entries, 2, count).id("g"));
    EXPECT_EQ(Shown(*tree), (std::vector<std::string>{"Ann (/a.png)", "Bob (name)"}));
    // The counter works from the bound total and not from the list's length: 5 - 2 shown = 3,
    // although three entries were given.
    hui::Node* more = tree->FindByText("+3");
    ASSERT_NE(more, nullptr);
    EXPECT_TRUE(more->IsShown());

    // The group follows its bindings.
    entries = std::vector<Entry>{{"/b.png", "Bob"}};
    // One is within the maximum of two, so no counter may remain.
    count = 1;
    EXPECT_EQ(Shown(*tree), (std::vector<std::string>{"Bob (/b.png)"}));
    EXPECT_EQ(tree->FindByText("+3"), nullptr);
    EXPECT_FALSE(tree->FindAll([](const hui::Node& n) { return n.Kind() == "Text" && n.IsShown(); }).size() > 0);
}

}  // namespace
