/*
 * Exercises shared state handles, the bindings and computed values built on them, and the
 * type-erased any. The tests install counting or recording functions, set a value and compare what
 * ran and in which order. A set runs watchers first, then view functions and, unless it is quiet,
 * update functions; an equal value runs nothing where the type can be compared. Functions belong
 * to the handle or binding that installed them, so several tests end a handle's life with an inner
 * block and then set again.
 */
#include <gtest/gtest.h>

#include <hUI/hui.h>

#include <string>
#include <vector>

namespace {

struct Record {
    int id;
    std::string name;
    bool operator==(const Record&) const = default;
};
// Has no operator==, so a set cannot tell a repeated value from a new one: setting NoEquality{1}
// twice runs the update function twice.
struct NoEquality {
    int x;
};

TEST(State, EqualValueIsInert) {
    hui::State<int> s(3);
    int updates = 0, views = 0;
    s.SetUpdate([&] { ++updates; });
    s.SetViewUpdate([&] { ++views; });
    s = 3;
    s.SetWithoutNotify(3);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(views, 0);
}

TEST(State, NotifyingSetRunsBothQuietSetOnlyViews) {
    hui::State<std::string> s;
    std::vector<std::string> seen;
    s.SetUpdate([&](const std::string& v) { seen.push_back("update:" + v); });
    s.SetViewUpdate([&](const std::string& v) { seen.push_back("view:" + v); });
    s = "a";
    s.SetWithoutNotify("b");
    // For "a" the view function runs first although the update function was installed first. The
    // quiet "b" adds a view entry only.
    EXPECT_EQ(seen, (std::vector<std::string>{"view:a", "update:a", "view:b"}));
    EXPECT_EQ(s.Get(), "b");
}

TEST(State, CopiesShareTheValue) {
    hui::State<int> a(1);
    hui::State<int> b = a;
    int runs = 0;
    a.SetUpdate([&] { ++runs; });
    // Written through b, yet the function installed through a runs: both handles stand for one
    // value.
    b = 7;
    EXPECT_EQ(a.Get(), 7);
    EXPECT_EQ(runs, 1);
    // A clone is a separate value, so the 9 set through c leaves a at 7.
    hui::State<int> c = a.Clone();
    c = 9;
    EXPECT_EQ(a.Get(), 7);
    EXPECT_FALSE(c.SameAs(a));
}

TEST(State, FunctionsChainInOrderAndAreRemovedPerHandle) {
    hui::State<int> model(0);
    std::vector<std::string> order;
    model.SetUpdate([&] { order.push_back("model1"); });
    model.SetUpdate([&] { order.push_back("model2"); });
    {
        hui::State<int> view = model;  // a view's own handle
        view.SetUpdate([&] { order.push_back("view"); });
        model = 1;
        EXPECT_EQ(order, (std::vector<std::string>{"model1", "model2", "view"}));
        // The count covers the functions of both handles, two from model and one from view.
        EXPECT_EQ(model.UpdateCount(), 3u);
    }
    // The view's handle is gone: only its function went with it.
    order.clear();
    model = 2;
    EXPECT_EQ(order, (std::vector<std::string>{"model1", "model2"}));

    // A null function adds no entry; it clears what this handle installed, here both model1 and
    // model2.
    model.SetUpdate(nullptr);
    model = 3;
    EXPECT_EQ(model.UpdateCount(), 0u);
}

TEST(State, EmptyFunctionRemovesOnlyThatHandles) {
    hui::State<int> a(0);
    hui::State<int> b = a;
    int runsA = 0, runsB = 0;
    a.SetUpdate([&] { ++runsA; });
    b.SetUpdate([&] { ++runsB; });
    // An empty std::function acts as null does. It clears the list of b alone, so the function of
    // a still runs.
    b.SetUpdate(std::function<void()>());
    a = 1;
    EXPECT_EQ(runsA, 1);
    EXPECT_EQ(runsB, 0);
}

TEST(State, SetsFromInsideUpdateFunctionsAndRemovalWhileRunning) {
    hui::State<int> s(0);
    hui::State<int> mirror(0);
    s.SetUpdate([&](const int& v) { mirror = v * 10; });
    // Lives on the heap so that an update function can end this handle in the middle of a run.
    auto* victim = new hui::State<int>(s);
    int victimRuns = 0;
    // Must be installed before the victim's own function. Functions run in the order they were
    // added, so the handle goes while its function is still waiting; the other way round
    // victimRuns would be 1.
    s.SetUpdate([&] { delete victim; victim = nullptr; });
    victim->SetUpdate([&] { ++victimRuns; });
    s = 2;
    EXPECT_EQ(mirror.Get(), 20);
    EXPECT_EQ(victimRuns, 0);  // removed by an earlier function of the same run
}

TEST(State, RecordsWithoutEqualityAlwaysNotify) {
    hui::State<NoEquality> s;
    int runs = 0;
    s.SetUpdate([&] { ++runs; });
    s = NoEquality{1};
    s = NoEquality{1};
    EXPECT_EQ(runs, 2);
}

TEST(Any, CheckedExtractionAndEquality) {
    hui::any empty;
    hui::any i = 5;
    hui::any r = Record{1, "x"};
    EXPECT_FALSE(empty.has_value());
    EXPECT_EQ(i.get_if<std::string>(), nullptr);
    EXPECT_EQ(i.value_or(0), 5);
    // Reads go by the exact stored type: an int does not come out as a long, even where the number
    // would fit.
    EXPECT_FALSE(i.as<long>().has_value());
    ASSERT_NE(r.get_if<Record>(), nullptr);
    EXPECT_EQ(r.get_if<Record>()->name, "x");
    EXPECT_EQ(r, hui::any(Record{1, "x"}));
    EXPECT_NE(r, hui::any(Record{2, "x"}));
    EXPECT_NE(i, hui::any(5L));  // same number, other type
    EXPECT_EQ(empty, hui::any());
    // With no operator== to compare by, even equal contents count as different.
    EXPECT_NE(hui::any(NoEquality{1}), hui::any(NoEquality{1}));
    EXPECT_EQ(hui::any("text").value_or(std::string()), "text");
}

TEST(Calc, RecomputesFromTheStatesItRead) {
    hui::State<bool> useFirst(true);
    hui::State<std::string> first("a"), second("b");
    // The lambda copies the handles, which share their values with the ones set below. Which
    // states it reads depends on useFirst, so the states it follows can change when it runs again:
    // useFirst and first to begin with, useFirst and second later.
    hui::Bind<std::string> b = hui::calc([=] { return useFirst.Get() ? first.Get() : second.Get(); });
    int changes = 0;
    auto sub = b.Watch([&] { ++changes; });
    EXPECT_EQ(b.Get(), "a");
    second = "B";  // not read now
    EXPECT_EQ(changes, 0);
    useFirst = false;
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(b.Get(), "B");
    second = "BB";  // read now
    EXPECT_EQ(changes, 2);
    first = "A";  // no longer read
    EXPECT_EQ(changes, 2);
}

TEST(Bind, UpdateFunctionsBelongToTheBind) {
    hui::State<std::string> text("x");
    int runs = 0;
    {
        hui::Bind<std::string> b = text;
        b.SetUpdate([&] { ++runs; });
        text = "y";
        EXPECT_EQ(runs, 1);
    }
    text = "z";
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(text.UpdateCount(), 0u);

    hui::State<int> n(1);
    std::vector<int> seen;
    {
        hui::Bind<int> doubled = hui::calc([=] { return n.Get() * 2; });
        doubled.SetUpdate([&](const int& v) { seen.push_back(v); });
        n = 2;
        // Equal to the 2 already held, so seen keeps its single 4. The set to 3 after the block
        // finds no binding left to hear it.
        n = 2;
    }
    n = 3;
    EXPECT_EQ(seen, (std::vector<int>{4}));
}

TEST(Bind, ViewUpdatesFollowQuietChangesAndBelongToTheBind) {
    // A model reads the host quietly: a view following the bound value must
    // hear that, while the write-back must not.
    hui::State<int> model(0);
    int writeBacks = 0;
    model.SetUpdate([&] { ++writeBacks; });
    std::vector<std::string> seen;
    {
        hui::Bind<int> viaState = model;
        viaState.SetViewUpdate([&](const int& v) { seen.push_back("state " + std::to_string(v)); });
        hui::Derived<int> doubled([=] { return model.Get() * 2; });
        hui::Bind<int> viaDerived = doubled;
        viaDerived.SetViewUpdate([&](const int& v) { seen.push_back("derived " + std::to_string(v)); });
        hui::Bind<int> viaCalc = hui::calc([=] { return model.Get() + 100; });
        viaCalc.SetUpdate([&] { seen.push_back("calc update"); });
        viaCalc.SetViewUpdate([&](const int& v) { seen.push_back("calc " + std::to_string(v)); });
        hui::Bind<int> constant = 5;
        constant.SetViewUpdate([&] { seen.push_back("constant"); });

        // Watchers (the derived value, the computations) run before a
        // state's view updates.
        model.SetWithoutNotify(1);
        EXPECT_EQ(writeBacks, 0);
        // For the quiet set to 1 the Derived gives 2, the calc gives 101 and the state's view
        // function gets 1. The update function of the calc binding runs all the same: a quiet set
        // holds back the update functions of model, not those of a value computed from it. Nothing
        // writes the constant, so it adds no entry.
        EXPECT_EQ(seen, (std::vector<std::string>{"derived 2", "calc update", "calc 101", "state 1"}));

        // Removing one list leaves the other.
        seen.clear();
        viaCalc.SetViewUpdate(nullptr);
        viaState.SetViewUpdate(nullptr);
        model = 2;
        EXPECT_EQ(writeBacks, 1);
        EXPECT_EQ(seen, (std::vector<std::string>{"derived 4", "calc update"}));
        viaState.SetViewUpdate([&] { seen.push_back("again"); });
        // Counts the function of viaState alone, as the Derived and the calc follow model as
        // watchers and not through view functions.
        EXPECT_EQ(model.ViewUpdateCount(), 1u);
    }
    // The bindings are gone, and so is everything they installed.
    seen.clear();
    model.SetWithoutNotify(3);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(model.ViewUpdateCount(), 0u);
    // The one left is the write-back, installed through model itself, which outlives the block.
    EXPECT_EQ(model.UpdateCount(), 1u);
}

TEST(Bind, WritesThroughStatesOnly) {
    hui::State<bool> on(false);
    int runs = 0;
    on.SetUpdate([&] { ++runs; });
    hui::Bind<bool> viaState = on;
    EXPECT_TRUE(viaState.Write(true));
    EXPECT_TRUE(on.Get());
    EXPECT_EQ(runs, 1);
    hui::Bind<bool> constant = false;
    // A constant binding accepts the write and holds the new value itself. The computed one below
    // refuses, since its value comes from its function.
    EXPECT_TRUE(constant.Write(true));
    EXPECT_TRUE(constant.Get());
    hui::Bind<bool> computed = hui::calc([=] { return !on.Get(); });
    EXPECT_FALSE(computed.Write(true));
}

}  // namespace
