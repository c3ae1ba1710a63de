// How a binding holds and hands out its value: constant texts are shared,
// not copied, reads are in place and stay current, and a custom view given
// up by its caller goes into its description without a copy.
#include <gtest/gtest.h>

#include <hUI/hui.h>
#include <vekbase/run_loop.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(BindTextTest, ConstantTextsAreSharedAndAWriteTouchesOnlyItsBinding) {
    const hui::Bind<std::string> label(std::string("Show meeting timer"));
    const hui::Bind<std::string> copy = label;
    // One text in the lasting table, read in place by every copy.
    EXPECT_EQ(&label.Get(), hui::detail::LastingText("Show meeting timer"));
    EXPECT_EQ(&copy.Get(), &label.Get());
    EXPECT_EQ(label.GetAny().get_if<std::string>(), &label.Get());

    hui::Bind<std::string> written = label;
    EXPECT_TRUE(written.Write("Hide meeting timer"));
    EXPECT_EQ(written.Get(), "Hide meeting timer");
    EXPECT_EQ(label.Get(), "Show meeting timer");

    // A text too long for the table is the binding's own, and copies agree.
    const std::string longText(300, 'x');
    const hui::Bind<std::string> held(longText);
    const hui::Bind<std::string> heldCopy = held;
    EXPECT_EQ(heldCopy.Get(), longText);
    EXPECT_NE(&heldCopy.Get(), &held.Get());
    EXPECT_EQ(hui::Bind<std::string>().Get(), "");
}

TEST(BindTextTest, ReadsInPlaceFollowTheirStateAndComputation) {
    Vek::RunLoop::Main().Reset();
    hui::State<std::string> name("Ada");
    const hui::Bind<std::string> state(name);
    const std::string& read = state.Get();
    name = "Byron";
    EXPECT_EQ(read, "Byron");  // the state's own value, not a copy

    int runs = 0;
    const hui::Bind<std::string> greeting(hui::calc([name, &runs] {
        ++runs;
        return "Hello " + name.Get();
    }));
    const hui::Bind<std::string> sameCalc = greeting;
    EXPECT_EQ(greeting.Get(), "Hello Byron");
    name = "Cleo";
    // Every read computes again: the kept result is never stale.
    EXPECT_EQ(sameCalc.Get(), "Hello Cleo");
    EXPECT_EQ(greeting.Get(), "Hello Cleo");
    EXPECT_EQ(runs, 3);
    auto tree = hui::Mount(hui::Text(greeting));
    name = "Dora";
    EXPECT_EQ(tree->Root()->Text(), "Hello Dora");
    EXPECT_EQ(greeting.Get(), "Hello Dora");
}

struct CountedView : hui::CustomView<CountedView> {
    static inline int copies = 0;
    std::string title = "Counted";
    CountedView() = default;
    CountedView(const CountedView& o) : hui::CustomView<CountedView>(o), title(o.title) { ++copies; }
    CountedView(CountedView&&) = default;
    hui::View Build() override { return hui::Text(title); }
};

TEST(BindTextTest, ACustomViewGivenUpIsMovedIntoItsDescription) {
    Vek::RunLoop::Main().Reset();
    CountedView::copies = 0;
    hui::View moved{CountedView()};
    EXPECT_EQ(CountedView::copies, 0);
    CountedView kept;
    kept.title = "Kept";
    hui::View copied(kept);
    EXPECT_EQ(CountedView::copies, 1);
    EXPECT_EQ(kept.title, "Kept");  // the caller's widget is left as it was
    auto one = hui::Mount(moved);
    auto two = hui::Mount(copied);
    EXPECT_NE(one->FindByText("Counted"), nullptr);
    EXPECT_NE(two->FindByText("Kept"), nullptr);
}

// A row that counts its builds in what it shows: a copy of a prototype that
// already built would show a count above one.
struct CountingRow : hui::CustomView<CountingRow> {
    static inline int copies = 0;
    explicit CountingRow(std::string t) : title(std::move(t)) {}
    CountingRow(const CountingRow& o) : hui::CustomView<CountingRow>(o), title(o.title), builds(o.builds) { ++copies; }
    CountingRow(CountingRow&&) = default;
    hui::View Build() override { return hui::Text(title + " " + std::to_string(++builds)); }
    std::string title;
    int builds = 0;
};
struct RowsPage : hui::CustomView<RowsPage> {
    explicit RowsPage(hui::State<bool> s) : shown(std::move(s)) {}
    hui::View Build() override {
        return hui::VerticalStack{CountingRow("plain"), hui::Conditional(shown, hui::View(CountingRow("branch")))};
    }
    hui::State<bool> shown;
};

TEST(BindTextTest, ARowMountedOnceIsNotCopiedAndOneMountedAgainIsCopiedFresh) {
    Vek::RunLoop::Main().Reset();
    CountingRow::copies = 0;
    hui::State<bool> shown{true};
    auto tree = hui::Mount(RowsPage(shown));
    EXPECT_NE(tree->FindByText("plain 1"), nullptr);
    EXPECT_NE(tree->FindByText("branch 1"), nullptr);
    EXPECT_EQ(CountingRow::copies, 1);  // the branch only: it can show again

    // Shown again, the branch mounts a fresh copy of its prototype.
    shown.Set(false);
    EXPECT_EQ(tree->FindByText("branch 1"), nullptr);
    shown.Set(true);
    EXPECT_NE(tree->FindByText("branch 1"), nullptr);
    EXPECT_EQ(CountingRow::copies, 2);

    // A loop's row is built afresh for each new element; a builder's kept
    // view is copied each time it mounts.
    const hui::View keptRow{CountingRow("kept row")};
    hui::State<std::vector<int>> elements(std::vector<int>{1});
    auto loop = hui::Mount(hui::VerticalStack{hui::Loop(hui::TypedListModel<int>(elements), [&](const int& e) {
        return e == 1 ? hui::View(CountingRow("row " + std::to_string(e))) : keptRow;
    })});
    EXPECT_EQ(CountingRow::copies, 2);
    elements = std::vector<int>{2};
    EXPECT_NE(loop->FindByText("kept row 1"), nullptr);
    EXPECT_EQ(CountingRow::copies, 3);
    elements = std::vector<int>{1};
    EXPECT_NE(loop->FindByText("row 1 1"), nullptr);
    EXPECT_EQ(CountingRow::copies, 3);

    // A view its caller keeps mounts a copy each time.
    const hui::View kept{CountingRow("kept")};
    auto first = hui::Mount(kept);
    auto second = hui::Mount(kept);
    EXPECT_NE(first->FindByText("kept 1"), nullptr);
    EXPECT_NE(second->FindByText("kept 1"), nullptr);
    EXPECT_EQ(CountingRow::copies, 5);
}

// A computed binding with an update function of its own, moved onto itself
// (a swap with itself, say), still reads its computation.
TEST(BindTextTest, AComputedBindingMovedOntoItselfStaysSound) {
    Vek::RunLoop::Main().Reset();
    hui::State<int> n{1};
    hui::Bind<int> doubled(hui::calc([n] { return n.Get() * 2; }));
    doubled.SetUpdate([](const int&) {});
    hui::Bind<int>& same = doubled;
    doubled = std::move(same);
    n = 2;
    EXPECT_EQ(doubled.Get(), 4);
}

}  // namespace
