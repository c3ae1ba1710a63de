// Invariants the toolkit checks in debug builds: each broken one is a failed
// check with its reason, and the toolkit then refuses as a release build would.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <hUI/hui.h>
#include <vekbase/check.h>
#include <vekbase/run_loop.h>

#include <memory>
#include <string>

using ::testing::ElementsAre;

namespace {

class InvariantsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HUI_DCHECK_IS_ON) GTEST_SKIP() << "checks are off in this build";
        Vek::RunLoop::Main().Reset();
        hui::Environment::Instance().Reset();
    }
};

TEST_F(InvariantsTest, ASlotRemovedTwiceOrFromAnotherListIsRefused) {
    logging::CapturedDchecks checks;
    hui::detail::WatcherList list;
    hui::detail::WatcherList other;
    int runs = 0;
    hui::detail::WatcherSlot* kept = list.Add([&] { ++runs; });
    hui::detail::WatcherSlot* removed = list.Add([&] { runs += 10; });
    hui::detail::WatcherSlot* foreign = other.Add([] {});

    // Removed during a run, the slot stays allocated until the run ends, so a
    // second removal there still finds it.
    list.Run([&](auto&) {
        list.Remove(removed);
        list.Remove(removed);
    }, [] { return false; });
    list.Remove(foreign);
    list.Remove(nullptr);

    EXPECT_THAT(checks.Messages(), ElementsAre("slot removed twice", "slot removed from a list it is not in"));
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_EQ(other.Count(), 1u) << "the foreign slot stays in its own list";
    runs = 0;
    list.Run([](auto& fn) { fn(); }, [] { return false; });
    EXPECT_EQ(runs, 1);
    list.Remove(kept);
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(checks.Messages().size(), 2u) << "a sound removal passes";
}

// A control that writes a number where its property holds a flag.
class MistypedToggleBehavior final : public hui::ControlBehavior {
public:
    bool SetOn(hui::Node& node, bool on) const override {
        return WriteUserValue(node, hui::props::kOn, hui::any(on ? 1 : 0));
    }
};

// The behaviours' door into a node, opened for these tests.
struct InvariantsValueDoor : hui::ControlBehavior {
    using ControlBehavior::WriteUserValue;
};

TEST_F(InvariantsTest, APropertyWrittenWithAnotherTypeIsRefused) {
    static const bool registered = hui::RegisterControl("TestMistypedToggle", std::make_unique<MistypedToggleBehavior>());
    ASSERT_TRUE(registered);
    logging::CapturedDchecks checks;

    // Bound to a state: the state keeps its value and the node shows it.
    hui::State<bool> on(false);
    auto bound = hui::Mount(hui::View::OfKind("TestMistypedToggle").prop(hui::props::kOn, on));
    EXPECT_FALSE(bound->Root()->SetOn(true));
    EXPECT_FALSE(on.Get());
    EXPECT_EQ(bound->Root()->PropOr(hui::props::kOn, true), false) << "the node still shows what the model holds";

    // Unbound: the node keeps the value of the type it first took.
    auto loose = hui::Mount(hui::View::OfKind("TestMistypedToggle"));
    EXPECT_TRUE(InvariantsValueDoor::WriteUserValue(*loose->Root(), hui::props::kOn, hui::any(true)));
    EXPECT_FALSE(InvariantsValueDoor::WriteUserValue(*loose->Root(), hui::props::kOn, hui::any(0)));
    EXPECT_EQ(loose->Root()->PropOr(hui::props::kOn, false), true);

    EXPECT_THAT(checks.Messages(), ElementsAre("property written with a value of another type",
                                               "property written with a value of another type"));
}

TEST_F(InvariantsTest, AKindRegisteredTwiceAtLoadKeepsTheFirstBehaviour) {
    logging::CapturedDchecks checks;
    EXPECT_FALSE(hui::detail::RegisterControlAtLoad("Toggle", std::make_unique<MistypedToggleBehavior>()));
    EXPECT_FALSE(hui::detail::RegisterControlAtLoad("TestNoBehavior", nullptr));
    EXPECT_THAT(checks.Messages(), ElementsAre("control kind \"Toggle\" registered twice",
                                               "control kind \"TestNoBehavior\" registered without a behaviour"));

    hui::State<bool> on(false);
    auto tree = hui::Mount(hui::Toggle(on));
    EXPECT_TRUE(tree->Root()->SetOn(true));
    EXPECT_TRUE(on.Get()) << "the toolkit's own toggle still acts";
}

TEST_F(InvariantsTest, ACustomViewKnownThroughItsBaseMountsACopyOfIt) {
    struct Greeting : hui::CustomView<Greeting> {
        std::string text = "Hello";
        hui::View Build() override { return hui::Text(text).id("greeting"); }
    };
    Greeting prototype;
    const hui::CustomViewBase& base = prototype;
    hui::View view = hui::View::OfCustom(base);
    prototype.text = "Changed later";
    auto tree = hui::Mount(view);
    ASSERT_NE(tree->FindById("greeting"), nullptr);
    EXPECT_EQ(tree->FindById("greeting")->Text(), "Hello");
}

}  // namespace
