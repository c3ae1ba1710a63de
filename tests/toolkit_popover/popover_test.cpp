// Popover content that closes its own popover, self-opening popovers, focus
// by one id, layout priority and bound badge styles.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <hUI/controls.h>
#include <hUI/environment.h>
#include <hUI/mount.h>
#include <hUI/popover_close.h>

namespace {

class PopoverTest : public ::testing::Test {
protected:
    ~PopoverTest() override { hui::Environment::Instance().Reset(); }
};

hui::PopupContentBuilder ClosingContent(int* builds) {
    return [builds](hui::PopupContext& context) {
        ++*builds;
        auto close = context.GetCloseFunc();
        return std::make_shared<hui::View>(
            hui::VerticalStack{hui::BasicButton(std::string("Done")).id("done").onClick([close] { close(); })});
    };
}

TEST_F(PopoverTest, ContentClosesItsOwnPopoverButNotALaterOne) {
    int builds = 0;
    auto tree = hui::Mount(hui::Text(std::string("Anchor")).id("anchor").popover(ClosingContent(&builds)));
    hui::Node* anchor = tree->FindById("anchor");
    ASSERT_TRUE(anchor->OpenPopover());
    EXPECT_EQ(builds, 1);
    ASSERT_TRUE(tree->FindById("done")->Click());  // closes from inside its own click
    EXPECT_FALSE(anchor->Popover());

    // A close kept from the first opening leaves the second one open.
    std::function<void()> stale;
    auto tree2 = hui::Mount(hui::Text(std::string("A")).id("a").popover(hui::PopupContentBuilder(
        [&stale](hui::PopupContext& context) {
            if (!stale) stale = context.GetCloseFunc();
            EXPECT_TRUE(context.HasCloseFunc());
            return std::make_shared<hui::View>(hui::Text(std::string("body")));
        })));
    hui::Node* a = tree2->FindById("a");
    a->OpenPopover();
    a->ClosePopover();
    a->OpenPopover();
    stale();
    EXPECT_TRUE(a->Popover());
    // An empty content pointer shows nothing.
    auto tree3 = hui::Mount(hui::Text(std::string("B")).id("b").popover(hui::PopupContentBuilder(
        [](hui::PopupContext&) { return std::shared_ptr<hui::View>(); })));
    EXPECT_FALSE(tree3->FindById("b")->OpenPopover());
}

TEST_F(PopoverTest, ASelfOpeningPopoverOpensWhileItsShownFlagIsFalse) {
    hui::State<bool> shown{false};
    hui::State<bool> present{false};
    int events = 0;
    auto anchor = hui::Text(std::string("New")).id("tip")
                      .popover(hui::View(hui::Text(std::string("tip body"))))
                      .popoverAutoShow(true)
                      .popoverShown(shown)
                      .popoverWindowTitle(std::string("Tip"))
                      .popoverDirection(hui::popoverFeatureTip)
                      .onPopoverShown([&] {
                          ++events;
                          shown.Set(true);
                      });
    auto tree = hui::Mount(hui::VerticalStack{hui::Conditional(present, anchor)});
    EXPECT_EQ(events, 0);
    present.Set(true);  // comes into the tree
    hui::Node* tip = tree->FindById("tip");
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->Popover());
    EXPECT_EQ(events, 1);
    EXPECT_EQ(tip->Get(hui::props::kPopoverWindowTitle), "Tip");
    tip->ClosePopover();
    present.Set(false);
    present.Set(true);  // shown already: stays closed
    tip = tree->FindById("tip");
    EXPECT_FALSE(tip->Popover());
    shown.Set(false);  // asked again
    EXPECT_TRUE(tip->Popover());
    EXPECT_EQ(events, 2);

    // Without the flag it opens at every mount; without autoShow never.
    auto plain = hui::Mount(hui::Text(std::string("x")).id("x").popover(hui::View(hui::Text(std::string("y")))).popoverAutoShow(true));
    EXPECT_TRUE(plain->FindById("x")->Popover());
    auto off = hui::Mount(hui::Text(std::string("x")).id("x").popover(hui::View(hui::Text(std::string("y")))).popoverShown(false));
    EXPECT_FALSE(off->FindById("x")->Popover());
    // A hidden anchor does not open.
    auto hidden = hui::Mount(
        hui::Text(std::string("x")).id("x").visible(false).popover(hui::View(hui::Text(std::string("y")))).popoverAutoShow(true));
    EXPECT_FALSE(hidden->FindById("x")->Popover());
}

TEST_F(PopoverTest, FocusToViewFindsAViewInAnyLiveTree) {
    auto tree = hui::Mount(hui::VerticalStack{hui::BasicButton(std::string("One")).id("one"),
                                              hui::BasicButton(std::string("Two")).id("two")});
    auto& env = hui::Environment::Instance();
    EXPECT_TRUE(env.FocusToView("two"));
    EXPECT_TRUE(tree->FindById("two")->IsFocused());
    EXPECT_TRUE(env.FocusToView(tree->FindById("one")->RuntimeId()));
    EXPECT_TRUE(tree->FindById("one")->IsFocused());
    EXPECT_FALSE(env.FocusToView("missing"));
    ASSERT_EQ(env.CallsNamed("FocusToView").size(), 3u);
    EXPECT_EQ(env.CallsNamed("FocusToView")[0].args, std::vector<std::string>{"two"});
}

TEST_F(PopoverTest, LayoutPriorityIsALayoutPropertyAndBadgeStylesFollowTheirState) {
    hui::State<hui::Badge::Style> style{hui::Badge::newBadge};
    auto tree = hui::Mount(hui::HorizontalStack{hui::Slider(0.5f).layoutPriority(2).id("s"),
                                                hui::Badge(std::string("NEW")).badgeStyle(style).id("b")});
    EXPECT_EQ(tree->FindById("s")->Get(hui::props::kLayoutPriority), 2);
    EXPECT_EQ(tree->Print().find("layoutPriority"), std::string::npos);
    hui::PrintOptions layout;
    layout.layout = true;
    EXPECT_NE(tree->Print(layout).find("layoutPriority=2"), std::string::npos);
    EXPECT_EQ(tree->FindById("b")->Get(hui::props::kBadgeStyle), 9);
    style.Set(hui::Badge::Style(3));
    EXPECT_EQ(tree->FindById("b")->Get(hui::props::kBadgeStyle), 3);
}

// A popover that closes on outside presses, with a nested popover in its
// content and a toggle beside it.
hui::View OutsideClosingRow(hui::PopoverClosePolicy policy, int* hidden, hui::State<bool> on = hui::State<bool>{false}) {
    auto press = [] {};
    auto inner = hui::BasicButton(std::string("Inner")).id("inner").popover(
        hui::View(hui::BasicButton(std::string("Deep")).id("deep").onClick(press)));
    hui::WithPopoverClosePolicy(inner, policy);
    auto anchor = hui::BasicButton(std::string("Open")).id("anchor").onPopoverHidden([hidden] { ++*hidden; });
    hui::WithPopoverClosePolicy(anchor, policy).popover(
        hui::View(hui::VerticalStack{hui::BasicButton(std::string("Pick")).id("pick").onClick(press), inner}));
    return hui::VerticalStack{anchor, hui::BasicButton(std::string("Elsewhere")).id("elsewhere").onClick(press),
                              hui::Toggle(on).id("toggle")};
}

TEST_F(PopoverTest, AnOutsideClosingPopoverClosesOnAPressElsewhereInItsTreeOnly) {
    int hidden = 0;
    auto tree = hui::Mount(OutsideClosingRow(hui::kPopoverClosesOnOutsidePress, &hidden));
    auto other = hui::Mount(hui::BasicButton(std::string("Other window")).id("other").onClick([] {}));
    hui::Node* anchor = tree->FindById("anchor");
    ASSERT_TRUE(anchor->Click());
    ASSERT_TRUE(anchor->Popover());
    // Presses inside the content, in a popover opened from it, and in
    // another tree keep both open.
    EXPECT_TRUE(tree->FindById("pick")->Click());
    ASSERT_TRUE(tree->FindById("inner")->Click());
    EXPECT_TRUE(tree->FindById("deep")->Click());
    EXPECT_TRUE(other->FindById("other")->Click());
    EXPECT_TRUE(tree->FindById("inner")->Popover());
    // A press in the content lies outside the nested popover, and so does the
    // outer anchor, whose own press keeps its popover open.
    EXPECT_TRUE(tree->FindById("pick")->Click());
    EXPECT_FALSE(tree->FindById("inner")->Popover());
    EXPECT_TRUE(anchor->Click());
    EXPECT_TRUE(anchor->Popover());
    EXPECT_EQ(hidden, 0);
    // Any other press closes it, and the control pressed still acts.
    EXPECT_TRUE(tree->FindById("toggle")->SetOn(true));
    EXPECT_FALSE(anchor->Popover());
    EXPECT_TRUE(tree->FindById("toggle")->Get(hui::props::kOn));
    EXPECT_EQ(hidden, 1);
    ASSERT_TRUE(anchor->Click());
    EXPECT_TRUE(tree->FindById("elsewhere")->Click());
    EXPECT_FALSE(anchor->Popover());
    EXPECT_EQ(hidden, 2);
}

// The press that closes a popover acts only if its control still takes
// input once the popover's hidden handler has run.
TEST_F(PopoverTest, APressThatClosesAPopoverActsOnlyIfItsControlStillTakesInput) {
    const std::function<bool(hui::Node&)> presses[] = {[](hui::Node& n) { return n.Click(); },
                                                       [](hui::Node& n) { return n.SetOn(true); }};
    for (const auto& press : presses) {
        hui::State<bool> enabled{true};
        hui::State<bool> on{false};
        auto anchor = hui::BasicButton(std::string("Open")).id("anchor").onPopoverHidden([enabled]() mutable {
            enabled.Set(false);
        });
        hui::WithPopoverClosePolicy(anchor, hui::kPopoverClosesOnOutsidePress)
            .popover(hui::View(hui::Text(std::string("body"))));
        auto tree = hui::Mount(hui::VerticalStack{anchor, hui::Toggle(on).id("toggle").enabled(enabled)});
        hui::Node* toggle = tree->FindById("toggle");
        ASSERT_TRUE(tree->FindById("anchor")->Click());
        EXPECT_FALSE(press(*toggle));
        EXPECT_FALSE(tree->FindById("anchor")->Popover());
        EXPECT_FALSE(on.Get());
        // With no popover open, the same press acts.
        enabled.Set(true);
        EXPECT_TRUE(press(*toggle));
        EXPECT_TRUE(on.Get());
    }
}

TEST_F(PopoverTest, ByDefaultAPopoverStaysOpenOnPressesElsewhere) {
    int hidden = 0;
    auto tree = hui::Mount(OutsideClosingRow(hui::kPopoverClosesByContent, &hidden));
    auto untagged = hui::Mount(hui::VerticalStack{
        hui::BasicButton(std::string("Open")).id("anchor").popover(hui::View(hui::Text(std::string("body")))),
        hui::BasicButton(std::string("Elsewhere")).id("elsewhere").onClick([] {})});
    for (auto* t : {tree.get(), untagged.get()}) {
        hui::Node* anchor = t->FindById("anchor");
        ASSERT_TRUE(anchor->Click());
        EXPECT_TRUE(t->FindById("elsewhere")->Click());
        EXPECT_TRUE(anchor->Popover());
    }
    EXPECT_EQ(hidden, 0);
}

}  // namespace
