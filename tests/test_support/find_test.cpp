// The test layer's finding and acting: what matches, what a failed find or
// a refused action reports.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fake_host/fake_host.h>
#include <test_support/find.h>

#include <functional>
#include <string>

using ::testing::HasSubstr;
using namespace test_support;

namespace {

// The page the finds run against. It holds near doubles on purpose: two buttons with the same
// icon, one of them hidden, plus a hidden group, a disabled button and one that can be unmounted.
// The click handler keeps a reference to the counter, so the counter must outlive the tree.
hui::View Page(hui::State<bool>& on, hui::State<std::string>& name, hui::State<bool>& advanced,
               hui::State<bool>& undoable, int& backs) {
    return hui::VerticalStack{
        hui::HorizontalStack{hui::IconButton("sp_back_new.svg").id("back").onClick([&backs] { ++backs; }),
                             hui::Text("Title").id("title")}
            .id("bar"),
        hui::HorizontalStack{hui::Text("Mute on entry"), hui::Toggle(on).id("mute")}.id("row"),
        hui::InputField(name).id("name"),
        hui::IconButton("sp_back_new.svg").id("hiddenBack").visible(false),
        hui::VerticalStack{hui::Text("Advanced")}.visible(advanced).id("advanced"),
        hui::BasicButton("Save").enabled(false).id("save"),
        hui::Conditional(undoable, hui::BasicButton("Undo").id("undo")),
    };
}

class FindTest : public ::testing::Test {
protected:
    fake_host::FakeHost host;
    hui::State<bool> on{false};
    hui::State<std::string> name;
    hui::State<bool> advanced{false};
    hui::State<bool> undoable{true};
    int backs = 0;
    // Declared last because it is built from the members above. Members are destroyed in reverse
    // order, so the tree also goes before the states and the counter it uses.
    Tree tree{Page(on, name, advanced, undoable, backs)};
};

TEST_F(FindTest, MatchersCombineAndSayWhatTheyMatch) {
    const NodeMatcher back = OfKind("IconButton") && Has(hui::props::kIcon, "sp_back_new.svg") && IsShown();
    EXPECT_EQ(back.Description(), "OfKind(\"IconButton\") && Has(icon, \"sp_back_new.svg\") && IsShown()");
    EXPECT_EQ(tree.One(back)->Id(), "back");
    // The same matcher without IsShown finds both back buttons, so hidden nodes take part in a
    // find unless the matcher excludes them.
    EXPECT_EQ(tree.Count(OfKind("IconButton") && Has(hui::props::kIcon, "sp_back_new.svg")), 2u);
    EXPECT_EQ(tree.One(OfKind("IconButton") && !IsShown())->Id(), "hiddenBack");
    EXPECT_EQ(tree.One(OfKind("Toggle") && HasAncestor(WithId("row")))->Id(), "mute");
    EXPECT_EQ(tree.One(OfKind("HorizontalStack") && HasDescendant(WithText("Mute on entry")))->Id(), "row");
    // An "or" is printed in brackets and a negation brackets its operand, so a combined
    // description can be read without guessing the grouping.
    EXPECT_EQ((WithText("Title") || !IsEnabled()).Description(), "(WithText(\"Title\") || !(IsEnabled()))");
    EXPECT_EQ(tree.Count(WithText("Title") || WithText("Advanced")), 2u);
    EXPECT_FALSE(tree.Contains(WithText("Advanced") && IsShown())) << "shown means every ancestor is shown";
    EXPECT_EQ(tree.One(TextContains("on entr")).Text(), "Mute on entry");
    // PickedBy turns any search function into a matcher for the node it returns, here the first
    // Text in the tree.
    const NodeMatcher firstText = PickedBy("FirstText", [](hui::Node& root) { return root.FindByKind("Text"); });
    EXPECT_EQ(tree.One(firstText)->Id(), "title");
    EXPECT_EQ(tree.One(Has(hui::props::kOn, false))->Id(), "mute");
    // The toggle is off, and false would equal 0 if the types were ignored, so only the type check
    // keeps this from matching.
    static constexpr hui::Prop<int> kOnAsCount{"on"};
    EXPECT_FALSE(tree.Contains(Has(kOnAsCount, 0))) << "a key of the name but another type does not match";
}

TEST_F(FindTest, TheHandleActsAsTheUser) {
    tree.One(WithId("back")).Click();
    tree.One(OfKind("Toggle")).Toggle();
    tree.One(WithId("name")).Type("Ada");
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(on.Get());
    EXPECT_EQ(name.Get(), "Ada");
    // Toggle flips whatever is there, so the second call turns the switch off again, while SetOn
    // names the state wanted.
    tree.One(OfKind("Toggle")).Toggle();
    EXPECT_FALSE(on.Get());
    tree.One(OfKind("Toggle")).SetOn(true);
    EXPECT_TRUE(on.Get());
    EXPECT_FALSE(tree.One(WithId("save")).TryClick()) << "a refusal test asks without failing";
}

// The text a find reports, thrown by One and caught here.
std::string FailedFind(const std::function<void()>& find) {
    try {
        find();
    } catch (const FindFailure& failure) {
        return failure.what();
    }
    return "<the find did not fail>";
}

TEST_F(FindTest, AFailedFindNamesTheMatcherAndPrintsTheTree) {
    const std::string none =
        FailedFind([&] { tree.One(OfKind("IconButton") && Has(hui::props::kIcon, "sp_close_new.svg")); });
    EXPECT_THAT(none, HasSubstr("find_test.cpp:"));
    // Pins the report's layout: two spaces for each level, the id after a #, then the icon.
    EXPECT_THAT(none, HasSubstr(": no node matches OfKind(\"IconButton\") && Has(icon, \"sp_close_new.svg\")\n"
                                "in the tree (hidden nodes included):\n"
                                "VerticalStack\n"
                                "  HorizontalStack#bar\n"
                                "    IconButton#back icon=\"sp_back_new.svg\"\n"));
    // Only the node that is itself hidden carries the mark; the text inside it is printed without
    // one.
    EXPECT_THAT(none, HasSubstr("  VerticalStack#advanced [hidden]\n    Text \"Advanced\"\n"))
        << "hidden subtrees are printed too";

    // With several matches, each is listed in tree order ahead of the full tree, with the hidden
    // one marked.
    const std::string several = FailedFind([&] { tree.One(Has(hui::props::kIcon, "sp_back_new.svg")); });
    EXPECT_THAT(several, HasSubstr(": 2 nodes match Has(icon, \"sp_back_new.svg\"):\n"
                                   "  IconButton#back icon=\"sp_back_new.svg\"\n"
                                   "  IconButton#hiddenBack [hidden] icon=\"sp_back_new.svg\"\n"
                                   "in the tree (hidden nodes included):\n"));
}

TEST_F(FindTest, AnActionTheNodeRefusesFailsTheTestWithTheReason) {
    // The handle has to be taken while the button is still mounted, since a find after the change
    // would fail before there was anything to act on.
    const NodeHandle undo = tree.One(WithId("undo"));
    undoable = false;  // the tree drops the button the test still holds
    host.RunPending();
    const struct {
        NodeHandle handle;
        std::function<void(const NodeHandle&)> act;
        // Part of the message is enough, so some cases give the full text with the node and its
        // matcher and others only the reason.
        std::string reason;
    } cases[] = {
        {tree.One(WithId("save")), [](const NodeHandle& h) { h.Click(); },
         "BasicButton#save \"Save\" [disabled] found by WithId(\"save\") does not take a click: it is disabled"},
        {tree.One(WithId("hiddenBack")), [](const NodeHandle& h) { h.Click(); },
         "does not take a click: it is hidden"},
        {tree.One(WithId("title")), [](const NodeHandle& h) { h.Type("x"); },
         "Text#title \"Title\" found by WithId(\"title\") does not take typed text: its kind is Text"},
        {tree.One(WithId("back")), [](const NodeHandle& h) { h.Toggle(); }, "does not take a switch: its kind is IconButton"},
        {undo, [](const NodeHandle& h) { h.Click(); }, "does not take a click: it is no longer mounted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // The macro catches the failure that the action reports and passes only if there is
        // exactly one, non-fatal, containing the reason.
        EXPECT_NONFATAL_FAILURE(c.act(c.handle), c.reason);
    }
    // The back button was found and asked to toggle, but its click handler must not have run.
    EXPECT_EQ(backs, 0);
}

}  // namespace
