// The test layer's finding and acting: what matches, what a failed find or
// a refused action reports.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fake_host/fake_host.h>
#include <test_support/find.h>

#include <string>

using ::testing::HasSubstr;
using namespace test_support;

namespace {

hui::View Page(hui::State<bool>& on, hui::State<std::string>& name, hui::State<bool>& advanced, int& backs) {
    return hui::VerticalStack{
        hui::HorizontalStack{hui::IconButton("sp_back_new.svg").id("back").onClick([&backs] { ++backs; }),
                             hui::Text("Title").id("title")}
            .id("bar"),
        hui::HorizontalStack{hui::Text("Mute on entry"), hui::Toggle(on).id("mute")}.id("row"),
        hui::InputField(name).id("name"),
        hui::IconButton("sp_back_new.svg").id("hiddenBack").visible(false),
        hui::VerticalStack{hui::Text("Advanced")}.visible(advanced).id("advanced"),
        hui::BasicButton("Save").enabled(false).id("save"),
    };
}

class FindTest : public ::testing::Test {
protected:
    fake_host::FakeHost host;
    hui::State<bool> on{false};
    hui::State<std::string> name;
    hui::State<bool> advanced{false};
    int backs = 0;
    Tree tree{Page(on, name, advanced, backs)};
};

TEST_F(FindTest, MatchersCombineAndSayWhatTheyMatch) {
    const NodeMatcher back = OfKind("IconButton") && Has(hui::props::kIcon, "sp_back_new.svg") && IsShown();
    EXPECT_EQ(back.Description(), "OfKind(\"IconButton\") && Has(icon, \"sp_back_new.svg\") && IsShown()");
    EXPECT_EQ(tree.One(back)->Id(), "back");
    EXPECT_EQ(tree.Count(OfKind("IconButton") && Has(hui::props::kIcon, "sp_back_new.svg")), 2u);
    EXPECT_EQ(tree.Count(OfKind("IconButton") && !IsShown()), 1u);
    EXPECT_EQ(tree.One(OfKind("Toggle") && HasAncestor(WithId("row")))->Id(), "mute");
    EXPECT_EQ(tree.One(OfKind("HorizontalStack") && HasDescendant(WithText("Mute on entry")))->Id(), "row");
    EXPECT_EQ(tree.Count(WithText("Title") || WithText("Advanced")), 2u);
    EXPECT_FALSE(tree.Contains(WithText("Advanced") && IsShown()));
    EXPECT_EQ(tree.One(Has(hui::props::kOn, false))->Id(), "mute");
    EXPECT_EQ(tree.One(Has("on", false))->Id(), "mute") << "a printed name finds the same property";
    EXPECT_FALSE(tree.Contains(Has("on", 0))) << "by name, a value of another type does not match";
    EXPECT_EQ(tree.One(TextContains("on entr")).Text(), "Mute on entry");
}

TEST_F(FindTest, TheHandleActsAsTheUser) {
    tree.One(WithId("back")).Click();
    tree.One(OfKind("Toggle")).Toggle();
    tree.One(WithId("name")).Type("Ada");
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(on.Get());
    EXPECT_EQ(name.Get(), "Ada");
    tree.One(OfKind("Toggle")).Toggle();
    EXPECT_FALSE(on.Get());
    EXPECT_FALSE(tree.One(WithId("save")).TryClick()) << "a refusal test asks without failing";
}

TEST_F(FindTest, AFailedFindNamesTheMatcherAndPrintsTheTree) {
    try {
        tree.One(OfKind("IconButton") && Has(hui::props::kIcon, "sp_close_new.svg"));
        ADD_FAILURE() << "the find should have failed";
    } catch (const FindFailure& failure) {
        const std::string text = failure.what();
        EXPECT_THAT(text, HasSubstr("find_test.cpp:"));
        EXPECT_THAT(text, HasSubstr(": no node matches OfKind(\"IconButton\") && Has(icon, \"sp_close_new.svg\")\n"
                                    "in the tree (hidden nodes included):\n"));
        EXPECT_THAT(text, HasSubstr("IconButton#back"));
        EXPECT_THAT(text, HasSubstr("Text \"Advanced\"")) << "hidden nodes are printed too";
    }
    try {
        tree.One(Has(hui::props::kIcon, "sp_back_new.svg"));
        ADD_FAILURE() << "the find should have failed";
    } catch (const FindFailure& failure) {
        EXPECT_THAT(failure.what(), HasSubstr("2 nodes match Has(icon, \"sp_back_new.svg\"):\n"
                                              "  IconButton#back icon=sp_back_new.svg\n"
                                              "  IconButton#hiddenBack icon=sp_back_new.svg\n"));
    }
}

TEST_F(FindTest, AnActionTheNodeRefusesFailsTheTestWithTheReason) {
    const struct {
        NodeMatcher matcher;
        std::function<void(const NodeHandle&)> act;
        std::string reason;
    } cases[] = {
        {WithId("save"), [](const NodeHandle& h) { h.Click(); }, "BasicButton#save \"Save\" enabled=false found by WithId(\"save\") does not take a click: it is disabled"},
        {WithId("hiddenBack"), [](const NodeHandle& h) { h.Click(); }, "does not take a click: it is hidden"},
        {WithId("title"), [](const NodeHandle& h) { h.Type("x"); }, "does not take typed text: a Text does not take typed text"},
    };
    for (const auto& c : cases) {
        const NodeHandle handle = tree.One(c.matcher);
        EXPECT_NONFATAL_FAILURE(c.act(handle), c.reason);
    }
}

}  // namespace
