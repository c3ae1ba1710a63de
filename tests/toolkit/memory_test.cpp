// How values, descriptions and mounted nodes hold their memory: whatever
// storage a value lands in, it reads, compares and prints the same, and a
// node stays sound when it outlives its tree.
#include <gtest/gtest.h>

#include <hUI/hui.h>
#include <vekbase/run_loop.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

enum class Shade : int { light = 1, dark = 2 };

const std::string kLongText(200, 'x');  // too long for the lasting table

// The same value in every storage an any has: inline, a shared holder and a
// lasting text read by address.
TEST(AnyStorageTest, EveryStorageReadsComparesAndPrintsTheSame) {
    struct Case {
        const char* what;
        hui::any a;
        hui::any sameValue;  // equal, made another way (another storage where there is one)
        hui::any other;      // unequal
        std::string printed;
    };
    const std::vector<Case> cases = {
        {"flag", hui::any(true), hui::any(true), hui::any(false), "true"},
        {"number", hui::any(2.5f), hui::any(2.5f), hui::any(3.f), "2.5"},
        {"code", hui::any(Shade::dark), hui::any(Shade::dark), hui::any(Shade::light), "2"},
        {"insets", hui::any(Layout::EdgeInsets{1, 2, 3, 4}), hui::any(Layout::EdgeInsets{1, 2, 3, 4}),
         hui::any(Layout::EdgeInsets{1, 2, 3, 5}), "(1, 2, 3, 4)"},
        {"text held / lasting", hui::any(std::string("label")), hui::detail::ConstantAny(std::string("label")),
         hui::any(std::string("other")), "label"},
        {"lasting / held", hui::detail::ConstantAny(std::string("label")), hui::any("label"),
         hui::detail::ConstantAny(std::string("other")), "label"},
        {"long text", hui::detail::ConstantAny(kLongText), hui::any(kLongText), hui::any(std::string("x")), kLongText},
        {"list", hui::any(std::vector<std::string>{"a", "b"}), hui::any(std::vector<std::string>{"a", "b"}),
         hui::any(std::vector<std::string>{"a"}), "<value>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(c.a == c.sameValue);
        EXPECT_TRUE(c.sameValue == c.a);
        EXPECT_FALSE(c.a == c.other);
        EXPECT_FALSE(c.a == hui::any());
        EXPECT_EQ(c.a.type(), c.sameValue.type());
        EXPECT_EQ(c.a.ToString(), c.printed);
        // Copies and moves keep the value; the moved-from any is empty.
        hui::any copy = c.a;
        hui::any moved = std::move(copy);
        EXPECT_TRUE(moved == c.a);
        EXPECT_FALSE(copy.has_value());  // NOLINT(bugprone-use-after-move): moved-from is empty by contract
        copy = moved;
        moved = c.other;
        EXPECT_TRUE(copy == c.a);
        EXPECT_TRUE(moved == c.other);
    }
}

TEST(AnyStorageTest, ExtractionIsCheckedWhateverTheStorage) {
    const hui::any lasting = hui::detail::ConstantAny(std::string("token"));
    ASSERT_NE(lasting.get_if<std::string>(), nullptr);
    EXPECT_EQ(*lasting.get_if<std::string>(), "token");
    EXPECT_EQ(lasting.get_if<int>(), nullptr);
    const hui::any inlined(7);
    EXPECT_EQ(inlined.get_if<std::string>(), nullptr);
    EXPECT_EQ(inlined.get_if<float>(), nullptr);
    EXPECT_EQ(inlined.get_if<unsigned>(), nullptr);
    EXPECT_EQ(inlined.value_or(0), 7);
    EXPECT_EQ(hui::any().type(), typeid(void));
}

TEST(AnyStorageTest, TheLastingTableKeepsShortTextsOnceAndNoLongOnes) {
    const std::string* first = hui::detail::LastingText("Show meeting timer");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(hui::detail::LastingText(std::string("Show meeting timer")), first);
    EXPECT_EQ(hui::detail::LastingText(kLongText), nullptr);
}

class DescriptionMemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vek::RunLoop::Main().Reset();
        hui::Environment::Instance().Reset();
    }
};

// More properties than a description holds inline, set out of order and
// again: a copy changed later leaves the original as it was.
TEST_F(DescriptionMemoryTest, ManyPropertiesKeepTheirOrderAndCopiesStayApart) {
    hui::State<std::string> name("n");
    hui::View original = hui::Text("t")
                             .tooltip("tip")
                             .id("a")
                             .accessibilityName(name)
                             .testId("first")
                             .accessibilityHelp("help")
                             .testId("second");
    hui::View changed = hui::View(original).tooltip("other").accessibilityDescription("d");
    auto one = hui::Mount(original);
    auto two = hui::Mount(changed);
    EXPECT_EQ(one->Print(), "Text#a \"t\" accessibilityHelp=\"help\" accessibilityName=\"n\" testId=\"second\" tooltip=\"tip\"\n");
    EXPECT_EQ(two->Print(),
              "Text#a \"t\" accessibilityDescription=\"d\" accessibilityHelp=\"help\" accessibilityName=\"n\" "
              "testId=\"second\" tooltip=\"other\"\n");
    name = "m";
    EXPECT_EQ(one->Root()->Get(hui::props::kAccessibilityName), "m");
    EXPECT_EQ(two->Root()->Get(hui::props::kAccessibilityName), "m");
}

// Handlers small enough to sit in the description and ones that do not both
// survive copies of the view, and a handler may replace its own view.
TEST_F(DescriptionMemoryTest, HandlersOfEverySizeSurviveCopiesAndReplacingTheirView) {
    int small = 0;
    std::vector<int> big(64, 1);
    int sum = 0;
    hui::State<bool> second(false);
    hui::View button = hui::BasicButton("b").id("b").onClick([&] {
        ++small;
        second = true;  // drops the node whose handler runs
    });
    hui::View large = hui::BasicButton("c").id("c").on(hui::events::kClick, [&, big](const hui::any&) {
        for (int v : big) sum += v;
    });
    hui::View copy = button;
    button = hui::View();
    auto tree = hui::Mount(hui::VerticalStack{hui::Conditional(second, large, copy)});
    ASSERT_TRUE(tree->FindById("b")->Click());
    EXPECT_EQ(small, 1);
    ASSERT_NE(tree->FindById("c"), nullptr);
    EXPECT_TRUE(tree->FindById("c")->Click());
    EXPECT_EQ(sum, 64);
}

// A node kept by a caller outlives its tree: it still reads its values, and
// its states no longer reach it.
TEST_F(DescriptionMemoryTest, ANodeOutlivesItsTree) {
    hui::State<std::string> title("before");
    std::shared_ptr<hui::Node> kept;
    std::weak_ptr<hui::Node> weak;
    {
        auto tree = hui::Mount(hui::VerticalStack{hui::Text(title).id("t"), hui::Text("plain").id("p")});
        kept = tree->FindById("t")->shared_from_this();
        weak = tree->FindById("p")->weak_from_this();
    }
    EXPECT_TRUE(weak.expired());
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->IsMounted());
    EXPECT_EQ(kept->Text(), "before");
    EXPECT_EQ(title.WatcherCount(), 0u);
    title = "after";
    EXPECT_EQ(kept->Text(), "before");
    kept.reset();
}

// Views described while a tree mounts (a custom view's body, a popover's
// content) take their memory from the tree. One kept past the tree stays
// whole: it prints, fires its handler, copies apart and mounts again.
struct KeepsItsBody : hui::CustomView<KeepsItsBody> {
    std::shared_ptr<std::vector<hui::View>> kept;
    std::shared_ptr<int> clicks;
    hui::View Build() override {
        // More properties than a description holds inline, and a handler.
        hui::View body = hui::BasicButton("kept")
                             .id("k")
                             .testId("t")
                             .tooltip("tip")
                             .accessibilityName("spoken")
                             .accessibilityHelp("help")
                             .telemetryId("tel")
                             .onClick([c = clicks] { ++*c; })
                             .popover([k = kept] {
                                 hui::View content = hui::Text("inside").id("inside").tooltip("pop");
                                 k->push_back(content);
                                 return content;
                             });
        kept->push_back(body);
        return body;
    }
};

TEST_F(DescriptionMemoryTest, ViewsDescribedWhileMountingOutliveTheirTree) {
    KeepsItsBody prototype;
    prototype.kept = std::make_shared<std::vector<hui::View>>();
    prototype.clicks = std::make_shared<int>(0);
    std::string printed;
    {
        auto tree = hui::Mount(hui::VerticalStack{hui::View(prototype)});
        ASSERT_TRUE(tree->FindById("k")->OpenPopover());
        ASSERT_NE(tree->FindById("inside"), nullptr);
        printed = hui::PrintNode(*tree->FindById("k"));
    }
    ASSERT_EQ(prototype.kept->size(), 2u);
    const hui::View body = (*prototype.kept)[0];
    const hui::View content = (*prototype.kept)[1];
    prototype.kept->clear();  // the kept views alone hold the tree's memory now

    hui::View changed = hui::View(body).tooltip("changed");
    auto again = hui::Mount(hui::VerticalStack{body, content, changed.id("c")});
    EXPECT_EQ(hui::PrintNode(*again->FindById("k")), printed.substr(0, printed.find('\n') + 1));
    EXPECT_EQ(again->FindById("k")->Get(hui::props::kTooltip), "tip");
    EXPECT_EQ(again->FindById("c")->Get(hui::props::kTooltip), "changed");
    EXPECT_EQ(again->FindById("inside")->Get(hui::props::kTooltip), "pop");
    EXPECT_TRUE(again->FindById("k")->Click());
    EXPECT_EQ(*prototype.clicks, 1);
    ASSERT_TRUE(again->FindById("c")->OpenPopover());
    EXPECT_EQ(prototype.kept->size(), 1u);  // built in the new tree, kept past it as well
}

// Conditionals' branches, popovers and custom prototypes sit in a block of
// their own, made on first use: a copy that gains, replaces or drops one
// leaves the view it was copied from as it was.
struct ShowsABody : hui::CustomView<ShowsABody> {
    hui::View Build() override { return hui::Text("body"); }
};

TEST_F(DescriptionMemoryTest, ACopyChangesItsRareMembersAlone) {
    hui::State<int> page(1);
    const hui::MultiConditional pages(page, {{0, hui::Text("zero")}, {1, hui::Text("one")}});
    hui::MultiConditional morePages = pages;
    morePages.add(1, hui::Text("first")).add(2, hui::Text("two"));
    const hui::View plain = hui::BasicButton("plain").id("b");
    const hui::View withPopover = hui::View(plain).popover(hui::View(hui::Text("inside").id("in")));
    const hui::View withoutAgain = hui::View(withPopover).popover(std::function<hui::View()>());

    // A prototype alone has a small block; a popover set on a copy takes the
    // prototype into the whole block of that copy only.
    const hui::View card = hui::View(ShowsABody()).id("card");
    const hui::View cardWithPopover = hui::View(card).popover(hui::View(hui::Text("card tip").id("tip")));
    // Likewise a conditional's selector and branches.
    hui::State<bool> yes(true);
    const hui::View choice = hui::Conditional(yes, hui::Text("yes"), hui::Text("no"));
    const hui::View choiceWithPopover = hui::View(choice).popover(hui::View(hui::Text("choice tip").id("ctip")));

    auto tree = hui::Mount(hui::VerticalStack{hui::VerticalStack{pages}.id("p"), hui::VerticalStack{morePages}.id("m"),
                                              plain, hui::View(withPopover).id("w"), hui::View(withoutAgain).id("x"),
                                              card, hui::View(cardWithPopover).id("cardPop"),
                                              hui::View(choice).id("choice"), hui::View(choiceWithPopover).id("choicePop")});
    auto shows = [&](const char* id) { return hui::PrintNode(*tree->FindById(id)); };
    EXPECT_EQ(shows("p"), "VerticalStack#p\n  Text \"one\"\n");
    EXPECT_EQ(shows("m"), "VerticalStack#m\n  Text \"first\"\n");
    page = 2;
    EXPECT_EQ(shows("p"), "VerticalStack#p\n");
    EXPECT_EQ(shows("m"), "VerticalStack#m\n  Text \"two\"\n");

    EXPECT_FALSE(tree->FindById("b")->HasPopover());
    EXPECT_FALSE(tree->FindById("x")->HasPopover());
    ASSERT_TRUE(tree->FindById("w")->OpenPopover());
    EXPECT_NE(tree->FindById("in"), nullptr);

    EXPECT_EQ(shows("card"), "Text \"body\"\n");
    EXPECT_EQ(shows("cardPop"), "Text \"body\"\n");
    EXPECT_FALSE(tree->FindById("card")->HasPopover());
    ASSERT_TRUE(tree->FindById("cardPop")->OpenPopover());
    EXPECT_NE(tree->FindById("tip"), nullptr);

    EXPECT_FALSE(tree->FindById("choice")->HasPopover());
    ASSERT_TRUE(tree->FindById("choicePop")->OpenPopover());
    EXPECT_NE(tree->FindById("ctip"), nullptr);
    yes = false;
    EXPECT_EQ(shows("choice"), "Text \"no\"\n");
    EXPECT_EQ(shows("choicePop").substr(0, 10), "Text \"no\"\n");
}

// A node reads its constants from the shared description; what it sets on
// one for itself (a custom view hiding itself) is its own.
struct HidesItsFirstCopy : hui::CustomView<HidesItsFirstCopy> {
    std::shared_ptr<int> built = std::make_shared<int>(0);
    hui::View Build() override {
        SetHidden(++*built == 1);
        return hui::Text("body");
    }
};

TEST_F(DescriptionMemoryTest, WhatANodeSetsOnAConstantStaysInThatNode) {
    const hui::View view = hui::View(HidesItsFirstCopy()).hidden(false).id("c");
    auto first = hui::Mount(view);
    auto second = hui::Mount(view);
    EXPECT_FALSE(first->Root()->IsShown());
    EXPECT_TRUE(second->Root()->IsShown());
    EXPECT_TRUE(first->Root()->Get(hui::props::kHidden));
    EXPECT_FALSE(second->Root()->Get(hui::props::kHidden));
    std::size_t hiddenEntries = 0;
    for (const auto& [key, value] : first->Root()->Props()) hiddenEntries += key->SameName(hui::props::kHidden) ? 1 : 0;
    EXPECT_EQ(hiddenEntries, 1u);
}

}  // namespace
