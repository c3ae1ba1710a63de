// Derived values, Notify, the order of notifications and what a computed
// value subscribes to.
#include <gtest/gtest.h>

#include <hUI/hui.h>
#include <vekbase/run_loop.h>

#include <string>
#include <vector>

namespace {

TEST(Derived, RecomputesWhenAStateItReadChangesAndRefusesWrites) {
    hui::State<std::string> first("Ada"), last("Lovelace");
    hui::State<bool> initialOnly(false);
    int computed = 0;
    hui::Derived<std::string> name([=, &computed] {
        ++computed;
        return initialOnly.Get() ? first.Get().substr(0, 1) + ". " + last.Get() : first.Get() + " " + last.Get();
    });
    EXPECT_EQ(name.Get(), "Ada Lovelace");
    EXPECT_EQ(computed, 1);

    std::vector<std::string> seen;
    name.SetUpdate([&](const std::string& v) { seen.push_back(v); });
    auto tree = hui::Mount(hui::VerticalStack{hui::Text(name).id("a"), hui::Text(name).id("b"),
                                              hui::InputField(name).id("in")});
    EXPECT_EQ(computed, 1);  // views share the value; nothing recomputes to mount them

    initialOnly.SetWithoutNotify(true);  // quiet sets are followed too
    EXPECT_EQ(tree->FindById("a")->Text(), "A. Lovelace");
    EXPECT_EQ(tree->FindById("b")->Text(), "A. Lovelace");
    last = "Byron";
    EXPECT_EQ(seen, (std::vector<std::string>{"A. Lovelace", "A. Byron"}));
    EXPECT_EQ(computed, 3);

    first = "Augusta";  // same initial: recomputed, but nothing changed
    EXPECT_EQ(seen.size(), 2u);

    // Controls cannot write it: the field shows the computed text again.
    EXPECT_TRUE(tree->FindById("in")->Type("Someone else"));
    EXPECT_EQ(tree->FindById("in")->Text(), "A. Byron");
    EXPECT_EQ(name.Get(), "A. Byron");
    hui::Bind<std::string> bound = name;
    EXPECT_TRUE(bound.IsComputed());
    EXPECT_FALSE(bound.Write("x"));
}

TEST(Derived, ViewOfAStateAndWhatItLeavesBehind) {
    hui::State<int> count(1);
    {
        hui::Derived<int> shown(count);  // read-only view of the state
        hui::Derived<bool> many([=] { return count.Get() > 1; });
        EXPECT_FALSE(many.Get());
        count = 2;
        EXPECT_EQ(shown.Get(), 2);
        EXPECT_TRUE(many.Get());
        EXPECT_EQ(count.WatcherCount(), 1u);  // the computation's
    }
    EXPECT_EQ(count.WatcherCount(), 0u);
}

TEST(State, NotifyRunsEverythingWithTheValueItHolds) {
    hui::State<std::vector<int>> list(std::vector<int>{1, 2});
    std::vector<std::string> order;
    list.SetUpdate([&](const std::vector<int>& v) { order.push_back("update " + std::to_string(v.size())); });
    list.SetViewUpdate([&](const std::vector<int>& v) { order.push_back("view " + std::to_string(v.size())); });
    auto sub = hui::Bind<std::vector<int>>(list).Watch([&] { order.push_back("watcher"); });
    list.Notify();
    EXPECT_EQ(order, (std::vector<std::string>{"watcher", "view 2", "update 2"}));
    EXPECT_EQ(list.Get(), (std::vector<int>{1, 2}));
}

// A function that sets the state again makes the newer value the one every
// remaining function sees; the older run stops.
TEST(State, LastWriteWins) {
    hui::State<int> s(0);
    std::vector<std::string> calls;
    s.SetViewUpdate([&](const int& v) { calls.push_back("view " + std::to_string(v)); });
    s.SetUpdate([&](const int& v) {
        calls.push_back("clamp " + std::to_string(v));
        if (v > 1) s = 1;
    });
    s.SetUpdate([&](const int& v) { calls.push_back("write-back " + std::to_string(v)); });
    auto text = hui::Mount(hui::Text(hui::calc([=] { return std::to_string(s.Get()); })));

    s = 2;
    EXPECT_EQ(s.Get(), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"view 2", "clamp 2", "view 1", "clamp 1", "write-back 1"}));
    EXPECT_EQ(text->Root()->Text(), "1");

    // The same holds for a set made by a bound view's watcher.
    calls.clear();
    hui::State<int> other(0);
    auto mirror = hui::Bind<int>(other).Watch([&] { s = other.Get() * 10; });
    other = 3;
    EXPECT_EQ(s.Get(), 1);
    EXPECT_EQ(calls.back(), "write-back 1");
}

TEST(Calc, KeepsTheSubscriptionsOfStatesItStillReads) {
    hui::State<bool> useA(true);
    hui::State<int> a(1), b(2);
    hui::Bind<int> pick = hui::calc([=] { return useA.Get() ? a.Get() : b.Get(); });
    std::vector<std::string> order;
    auto calcSub = pick.Watch([&] { order.push_back("calc"); });
    auto plainSub = hui::Bind<bool>(useA).Watch([&] { order.push_back("plain"); });

    a = 5;  // re-evaluates: useA and a are still read
    useA = false;
    EXPECT_EQ(a.WatcherCount(), 0u);
    EXPECT_EQ(b.WatcherCount(), 1u);
    // useA kept its place ahead of the later watcher: it was not subscribed anew.
    order.clear();
    useA = true;
    EXPECT_EQ(order, (std::vector<std::string>{"calc", "plain"}));
    EXPECT_EQ(useA.WatcherCount(), 2u);
}

TEST(Subscription, WatchersRemovedWhileTheListRunsAreSkipped) {
    hui::State<int> s(0);
    std::vector<hui::Subscription> subs(100);
    // The first watcher drops every other later one while the list runs.
    hui::Subscription dropper = hui::Bind<int>(s).Watch([&] {
        for (std::size_t i = 0; i < subs.size(); i += 2) subs[i].Reset();
    });
    int runs = 0;
    for (auto& sub : subs) sub = hui::Bind<int>(s).Watch([&] { ++runs; });
    s = 1;
    EXPECT_EQ(runs, 50);
    EXPECT_EQ(s.WatcherCount(), 51u);
    subs.clear();
    dropper.Reset();
    EXPECT_EQ(s.WatcherCount(), 0u);
}

}  // namespace
