// Derived values, Notify, the order of notifications and what a computed
// value subscribes to.
#include <gtest/gtest.h>

#include <hUI/hui.h>
#include <vekbase/run_loop.h>

#include <algorithm>
#include <memory>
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

// Moving, assigning and absorbing hand watches over: each watch runs once,
// from the one subscription that holds it, until that one goes.
TEST(Subscription, WatchesFollowTheSubscriptionTheyAreHandedTo) {
    hui::State<int> s(0);
    int runs = 0;
    auto watch = [&] { return hui::Bind<int>(s).Watch([&] { ++runs; }); };
    hui::Subscription all = watch();
    for (int i = 0; i < 4; ++i) all.Absorb(watch());  // grows past its first block
    hui::Subscription moved(std::move(all));
    EXPECT_TRUE(all.Empty());
    s = 1;
    EXPECT_EQ(runs, 5);
    hui::Subscription other = watch();
    other = std::move(moved);  // drops other's own watch
    EXPECT_EQ(s.WatcherCount(), 5u);
    other.Absorb(hui::Subscription());
    EXPECT_EQ(s.WatcherCount(), 5u);
    other.Reset();
    EXPECT_EQ(s.WatcherCount(), 0u);
    EXPECT_TRUE(other.Empty());
    other.Absorb(watch());  // usable again after a reset
    EXPECT_EQ(s.WatcherCount(), 1u);
}

// A state's watchers removed in the orders teardowns and list updates remove
// them, with new ones added between: after each step a set reaches exactly
// the watchers still there, in the order they were added.
TEST(Subscription, AnyOrderOfRemovalLeavesTheRestRunningInOrder) {
    constexpr int kWatchers = 80;
    struct Order {
        const char* name;
        std::vector<int> removed;  // positions, in the order removed
    };
    std::vector<Order> orders{{"front to back", {}}, {"back to front", {}}, {"odd, then even", {}},
                              {"from the middle out", {}}};
    for (int i = 0; i < kWatchers; ++i) {
        orders[0].removed.push_back(i);
        orders[1].removed.push_back(kWatchers - 1 - i);
        orders[2].removed.push_back(i < kWatchers / 2 ? 2 * i + 1 : 2 * (i - kWatchers / 2));
        orders[3].removed.push_back(i % 2 ? kWatchers / 2 + (i + 1) / 2 - 1 : kWatchers / 2 - 1 - i / 2);
    }
    for (const Order& order : orders) {
        SCOPED_TRACE(order.name);
        hui::State<int> s(0);
        std::vector<int> heard;
        std::vector<hui::Subscription> subs;
        std::vector<int> expected;  // the positions still watching, in the order added
        for (int i = 0; i < kWatchers; ++i) {
            subs.push_back(hui::Bind<int>(s).Watch([&heard, i] { heard.push_back(i); }));
            expected.push_back(i);
        }
        int next = kWatchers;
        for (std::size_t step = 0; step < order.removed.size(); ++step) {
            const int gone = order.removed[step];
            subs[static_cast<std::size_t>(gone)].Reset();
            expected.erase(std::find(expected.begin(), expected.end(), gone));
            if (step % 20 == 19) {  // one added now and then: it runs last
                subs.push_back(hui::Bind<int>(s).Watch([&heard, n = next] { heard.push_back(n); }));
                expected.push_back(next++);
            }
            heard.clear();
            s = s.Get() + 1;
            ASSERT_EQ(heard, expected) << "after removing " << gone;
            ASSERT_EQ(s.WatcherCount(), expected.size());
        }
        subs.clear();
        EXPECT_EQ(s.WatcherCount(), 0u);
        // The emptied list takes new watchers as a new one would.
        int runs = 0;
        hui::Subscription again = hui::Bind<int>(s).Watch([&] { ++runs; });
        s = -1;
        EXPECT_EQ(runs, 1);
    }
}

// A watcher that drops most of the others and itself while the list runs:
// those it dropped are released once the run ends, and the list goes on
// working with what is left and what is added.
TEST(Subscription, AWatcherDroppingItselfAndMostOthersWhileRunning) {
    hui::State<int> s(0);
    std::vector<hui::Subscription> subs(60);
    int runs = 0;
    for (std::size_t i = 0; i < subs.size(); ++i) {
        subs[i] = hui::Bind<int>(s).Watch([&, i] {
            ++runs;
            if (i != 5) return;
            for (std::size_t j = 0; j < subs.size(); ++j)
                if (j % 10 != 9) subs[j].Reset();
        });
    }
    s = 1;
    EXPECT_EQ(runs, 6 + 6) << "the first six ran, then the survivors after the dropper";
    EXPECT_EQ(s.WatcherCount(), 6u);
    runs = 0;
    subs.push_back(hui::Bind<int>(s).Watch([&] { runs += 100; }));
    s = 2;
    EXPECT_EQ(runs, 6 + 100);
    subs.clear();
    EXPECT_EQ(s.WatcherCount(), 0u);
}

// A state that goes before its watchers: plain watches, a computation and a
// watch owned by another watcher's function (let go of while the state goes,
// in either order of the two) all let go of it later, and every slot is
// freed exactly once.
TEST(Subscription, AStateGoingBeforeItsWatchers) {
    const auto slotBytes = hui::detail::SlotBytesInUse();
    {
        auto s = std::make_unique<hui::State<int>>(0);
        hui::State<bool> readS(true);
        hui::State<int> other(1);
        int runs = 0;
        hui::Subscription plain = hui::Bind<int>(*s).Watch([&] { ++runs; });
        auto before = std::make_shared<hui::Subscription>(hui::Bind<int>(*s).Watch([&] { ++runs; }));
        auto after = std::make_shared<hui::Subscription>();
        hui::Subscription owner = hui::Bind<int>(*s).Watch([before, after] {});
        *after = hui::Bind<int>(*s).Watch([&] { ++runs; });
        before.reset();
        after.reset();
        hui::State<int>* raw = s.get();
        hui::Bind<int> sum = hui::calc([&, raw] { return readS.Get() ? raw->Get() + other.Get() : other.Get(); });
        int calcRuns = 0;
        hui::Subscription calcSub = sum.Watch([&] { ++calcRuns; });
        ASSERT_EQ(s->WatcherCount(), 5u);

        s.reset();
        readS = false;  // the computation drops the state that went
        other = 2;
        EXPECT_EQ(calcRuns, 2);
        EXPECT_EQ(runs, 0);
        EXPECT_EQ(other.WatcherCount(), 1u);
        plain.Reset();
    }
    EXPECT_EQ(hui::detail::SlotBytesInUse(), slotBytes);
}

// The state's last handle destroyed by its own function during a set: the
// set runs to its end on the value it stored, and the functions the handle
// installed after that one are gone with it.
TEST(State, AFunctionDroppingTheLastHandleDuringASet) {
    auto only = std::make_unique<hui::State<std::string>>(std::string("a"));
    std::vector<std::string> seen;
    hui::Subscription watch = hui::Bind<std::string>(*only).Watch([&] { seen.push_back("watcher"); });
    only->SetUpdate([&](const std::string& v) {
        seen.push_back(v);
        only.reset();
    });
    only->SetUpdate([&](const std::string& v) { seen.push_back(v + "!"); });
    EXPECT_TRUE(only->Set("b"));
    EXPECT_EQ(only, nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"watcher", "b"}));
}

}  // namespace
