// Values derived from bindings that cost nothing when they read no state, and
// conditionals that build only the branches that can show.
#include <gtest/gtest.h>

#include <hUI/derive.h>
#include <hUI/hui.h>

#include <string>

namespace {

TEST(DeriveOrConstant, IsAConstantUnlessTheComputationReadsAState) {
    for (const bool calcKind : {false, true}) {
        SCOPED_TRACE(calcKind ? "calc" : "derived");
        auto make = [calcKind](auto fn) {
            return calcKind ? hui::CalcOrConstant<std::string>(fn) : hui::DeriveOrConstant<std::string>(fn);
        };
        int runs = 0;
        const hui::Bind<std::string> fixedTitle(std::string("Title"));
        auto fixed = make([&runs, fixedTitle] {
            ++runs;
            return fixedTitle.Get() + "!";
        });
        EXPECT_TRUE(fixed.IsConstant());
        EXPECT_EQ(fixed.Get(), "Title!");
        EXPECT_EQ(runs, 1);

        hui::State<std::string> title("Ada");
        const hui::Bind<std::string> bound(title);
        auto follows = make([fixedTitle, bound] { return bound.Get() + " / " + fixedTitle.Get(); });
        EXPECT_TRUE(follows.IsComputed());
        auto tree = hui::Mount(hui::VerticalStack{hui::Text(follows).id("t"), hui::Text(fixed).id("f")});
        EXPECT_EQ(tree->FindById("t")->Text(), "Ada / Title");
        title.SetWithoutNotify("Byron");  // quiet sets are followed, as by a Derived or calc made directly
        EXPECT_EQ(tree->FindById("t")->Text(), "Byron / Title");
        EXPECT_EQ(follows.Get(), "Byron / Title");
        EXPECT_EQ(tree->FindById("f")->Text(), "Title!");
    }
}

TEST(DeriveOrConstant, AReadInsideAnEnclosingComputationStillCounts) {
    hui::State<bool> flag(false);
    int outerRuns = 0;
    // The enclosing value must recompute when the state read by the inner
    // computation changes, whatever the inner one turned into.
    hui::Derived<bool> outer([&outerRuns, flag] {
        ++outerRuns;
        return hui::DeriveOrConstant<bool>([flag] { return !flag.Get(); }).Get();
    });
    EXPECT_TRUE(outer.Get());
    flag = true;
    EXPECT_FALSE(outer.Get());
    EXPECT_EQ(outerRuns, 2);
}

// Given the bindings it reads, a computation on constants is worked out
// directly; one given a state still becomes a constant when it did not read it.
TEST(DeriveOrConstant, GivenItsInputsFollowsOnlyTheStatesItReads) {
    hui::State<bool> on(true);
    const hui::Bind<bool> state(on), yes(true), no(false);
    struct Case {
        const char* what;
        hui::Bind<bool> gate;  // read first: false stops the read of the state
        hui::Bind<bool> second;
        bool computed;
        bool value;
    };
    for (const Case& c : {Case{"constants", yes, no, false, false}, Case{"state read", yes, state, true, true},
                          Case{"state given, not read", no, state, false, false}}) {
        SCOPED_TRACE(c.what);
        for (const bool calcKind : {false, true}) {
            auto fn = [gate = c.gate, second = c.second] { return gate.Get() && second.Get(); };
            auto bound = calcKind ? hui::CalcOrConstant<bool>(fn, c.gate, c.second)
                                  : hui::DeriveOrConstant<bool>(fn, c.gate, c.second);
            EXPECT_EQ(bound.IsComputed(), c.computed);
            EXPECT_EQ(bound.Get(), c.value);
            auto tree = hui::Mount(hui::Text("t").visible(bound));
            on = false;
            EXPECT_EQ(tree->Root()->Get(hui::props::kVisible), false);
            on = true;
            EXPECT_EQ(tree->Root()->Get(hui::props::kVisible), c.value);
        }
    }
}

TEST(ConditionalOf, BuildsOnlyTheBranchAConstantConditionShows) {
    struct Case {
        hui::Bind<bool> condition;
        int trueBuilds;
        int falseBuilds;
        const char* shown;
    };
    hui::State<bool> flag(true);
    for (Case c : {Case{true, 1, 0, "yes"}, Case{false, 0, 1, "no"}, Case{hui::Bind<bool>(flag), 1, 1, "yes"}}) {
        int trueBuilds = 0, falseBuilds = 0;
        auto view = hui::ConditionalOf(
            c.condition,
            [&] {
                ++trueBuilds;
                return hui::Text("yes");
            },
            [&] {
                ++falseBuilds;
                return hui::Text("no");
            });
        EXPECT_EQ(trueBuilds, c.trueBuilds) << c.shown;
        EXPECT_EQ(falseBuilds, c.falseBuilds) << c.shown;
        auto lean = hui::Mount(view);
        auto plain = hui::Mount(hui::Conditional(c.condition, hui::Text("yes"), hui::Text("no")));
        const hui::PrintOptions structure{.structure = true};
        EXPECT_EQ(lean->Print(structure), plain->Print(structure)) << c.shown;
        EXPECT_NE(lean->FindByText(c.shown), nullptr) << c.shown;
    }
    // A bound condition switches branches as a plain conditional does.
    auto tree = hui::Mount(hui::ConditionalOf(flag, [] { return hui::Text("yes"); }));
    flag = false;
    EXPECT_EQ(tree->FindByText("yes"), nullptr);
    flag = true;
    EXPECT_NE(tree->FindByText("yes"), nullptr);
}

}  // namespace
