// Changes of a mounted tree: callbacks raised while it changes, keyed loops,
// and teardown.
#include <gtest/gtest.h>

#include <hUI/hui.h>
#include <vekbase/run_loop.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Equality covers id and title, so {2, "two"} and {2, "deux"} share the key the loops below use
// and still count as a change.
struct UpdatedItem {
    int id;
    std::string title;
    bool operator==(const UpdatedItem&) const = default;
};

class TreeUpdateTest : public ::testing::Test {
protected:
    // Both objects are process-wide, so each test starts by clearing what the one before may have
    // left in them.
    void SetUp() override {
        Vek::RunLoop::Main().Reset();
        hui::Environment::Instance().Reset();
    }
};

// Picks Text nodes by kind, which keeps button captions out of the comparisons. The tests rely on
// the nodes coming back in display order.
std::vector<std::string> Texts(const hui::MountedTree& tree) {
    std::vector<std::string> out;
    for (hui::Node* n : tree.FindAll([](const hui::Node& n) { return n.Kind() == "Text"; })) out.push_back(n->Text());
    return out;
}

// The appear handler of A sets the condition to false while the tree is still being mounted. The
// tree must end with B alone, and A must hear that it disappears before B appears.
TEST_F(TreeUpdateTest, ConditionalFlippingItsOwnConditionInAppearEndsOnOneBranch) {
    hui::State<bool> first(true);
    std::vector<std::string> events;
    auto tree = hui::Mount(hui::VerticalStack{hui::Conditional(
        first,
        hui::Text("A").onAppear([&] {
            events.push_back("A appears");
            first = false;
        }).onDisappear([&] { events.push_back("A disappears"); }),
        hui::Text("B").onAppear([&] { events.push_back("B appears"); }))});
    EXPECT_EQ(Texts(*tree), std::vector<std::string>{"B"});
    EXPECT_EQ(events, (std::vector<std::string>{"A appears", "A disappears", "B appears"}));

    // This time the tree is already mounted: A replaces B, its handler sets the condition back,
    // and so B is shown and first reads false again.
    first = true;  // the same from a later change
    EXPECT_EQ(Texts(*tree), std::vector<std::string>{"B"});
    EXPECT_FALSE(first.Get());
}

TEST_F(TreeUpdateTest, RowAppendingInAppearIsShownInOrder) {
    // Both forms of Loop have to cope with a list that grows while its rows are being added.
    for (bool keyed : {false, true}) {
        hui::State<std::vector<int>> items(std::vector<int>{1});
        // Each row that appears loads the next one, up to six.
        auto row = [items](const int& v) {
            return hui::Text(std::to_string(v)).onAppear([items, v]() mutable {
                auto list = items.Get();
                // Only the last row extends the list: 1 adds 2, 2 adds 3, and so on until 6 adds
                // nothing. The assignment below then stores an equal list, which notifies nobody
                // and ends the chain.
                if (v < 6 && list.back() == v) list.push_back(v + 1);
                items = list;
            });
        };
        hui::TypedListModel<int> model(items);
        auto tree = keyed ? hui::Mount(hui::VerticalStack{hui::Loop(model, [](const int& v) { return v; }, row)})
                          : hui::Mount(hui::VerticalStack{hui::Loop(model, row)});
        EXPECT_EQ(Texts(*tree), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"})) << keyed;
    }
}

// A row with state of its own, following its element and position.
struct CounterRow : hui::CustomView<CounterRow> {
    // A Derived and not a plain element, so the label can follow a new title without another
    // Build.
    hui::Derived<UpdatedItem> item;
    hui::Derived<std::size_t> index;
    // Shared with the test, which reads from it how often Build ran over all rows.
    std::shared_ptr<int> builds;
    hui::State<int> clicks{0};
    CounterRow(hui::Derived<UpdatedItem> i, hui::Derived<std::size_t> at, std::shared_ptr<int> b)
        : item(std::move(i)), index(std::move(at)), builds(std::move(b)) {}
    hui::View Build() override {
        ++*builds;
        // Reading the id once is enough, because the loop below uses it as the key: a kept row
        // does not meet an element with another id.
        const int id = item.Get().id;
        // Captures copies of the handles and not this, so the computation does not depend on how
        // long the row object lives. It reads all three: position 0, title "three" and two clicks
        // give "0:three:2".
        auto label = hui::calc([i = item, at = index, c = clicks] {
            return std::to_string(at.Get()) + ":" + i.Get().title + ":" + std::to_string(c.Get());
        });
        hui::State<int> c = clicks;
        return hui::HorizontalStack{
            hui::Text(label).id("label." + std::to_string(id)),
            hui::BasicButton("+").id("plus." + std::to_string(id)).onClick([c]() mutable { c = c.Get() + 1; }),
        };
    }
};

TEST_F(TreeUpdateTest, KeyedLoopMovesRowsWithTheirNodesAndState) {
    hui::State<std::vector<UpdatedItem>> items(std::vector<UpdatedItem>{{1, "one"}, {2, "two"}, {3, "three"}});
    auto builds = std::make_shared<int>(0);
    auto tree = hui::Mount(hui::VerticalStack{hui::Loop(
        hui::TypedListModel<UpdatedItem>(items), [](const UpdatedItem& i) { return i.id; },
        [builds](const hui::Derived<UpdatedItem>& item, const hui::Derived<std::size_t>& index) {
            return CounterRow(item, index, builds);
        })});
    // One click on row 1 and two on row 3 mark the rows: a row built anew by the move would show 0
    // clicks.
    ASSERT_TRUE(tree->FindById("plus.1")->Click());
    ASSERT_TRUE(tree->FindById("plus.3")->Click());
    ASSERT_TRUE(tree->FindById("plus.3")->Click());
    std::map<int, hui::Node*> nodes;
    // Remembers the node addresses, since equal texts after the move would not prove that the same
    // nodes were kept.
    for (int id : {1, 2, 3}) nodes[id] = tree->FindById("label." + std::to_string(id));

    items = std::vector<UpdatedItem>{{3, "three"}, {2, "two"}, {1, "one"}};
    EXPECT_EQ(Texts(*tree), (std::vector<std::string>{"0:three:2", "1:two:0", "2:one:1"}));
    for (int id : {1, 2, 3}) EXPECT_EQ(tree->FindById("label." + std::to_string(id)), nodes[id]) << id;
    EXPECT_EQ(*builds, 3);

    // A changed element under the same key refreshes its row in place.
    items = std::vector<UpdatedItem>{{3, "three"}, {2, "deux"}, {4, "four"}};
    EXPECT_EQ(Texts(*tree), (std::vector<std::string>{"0:three:2", "1:deux:0", "2:four:0"}));
    EXPECT_EQ(tree->FindById("label.2"), nodes[2]);
    EXPECT_EQ(tree->FindById("label.1"), nullptr);
    EXPECT_EQ(*builds, 4);  // only the new row was built
}

TEST_F(TreeUpdateTest, KeyedRowsBuiltFromTheirValue) {
    // Two elements share key 2, so the key alone cannot tell their rows apart.
    hui::State<std::vector<UpdatedItem>> items(std::vector<UpdatedItem>{{1, "one"}, {2, "two"}, {2, "second two"}});
    int builds = 0;
    auto tree = hui::Mount(hui::VerticalStack{hui::Loop(hui::TypedListModel<UpdatedItem>(items),
                                                        [](const UpdatedItem& i) { return i.id; },
                                                        [&](const UpdatedItem& i) {
                                                            // This row gets the element itself and not a
                                                            // Derived, so its text is fixed once built. The
                                                            // count is 3 from mounting plus 1 when "one" turns
                                                            // into "uno".
                                                            ++builds;
                                                            return hui::Text(i.title);
                                                        })});
    hui::Node* one = tree->FindByText("one");
    hui::Node* two = tree->FindByText("two");
    // Moved rows are kept; rows sharing a key are matched in order; a row
    // that cannot follow its changed element is built again.
    items = std::vector<UpdatedItem>{{2, "two"}, {1, "uno"}, {2, "second two"}};
    EXPECT_EQ(Texts(*tree), (std::vector<std::string>{"two", "uno", "second two"}));
    EXPECT_EQ(tree->FindByText("two"), two);
    EXPECT_NE(tree->FindByText("uno"), one);
    EXPECT_EQ(builds, 4);
}

TEST_F(TreeUpdateTest, UnmountingManyBoundNodesLeavesNoWatcherBehind) {
    hui::State<std::string> title("x");
    hui::State<std::vector<int>> rows;
    std::vector<int> ids;
    for (int i = 0; i < 5000; ++i) ids.push_back(i);
    rows = ids;
    // Declared outside the block, so its own watch on title outlives the tree and is the 1 still
    // counted at the end.
    hui::Derived<std::string> upper([=] { return title.Get() + "!"; });
    {
        auto tree = hui::Mount(hui::VerticalStack{hui::Loop(
            hui::TypedListModel<int>(rows), [](const int& i) { return i; }, [=](const int&) {
                return hui::HorizontalStack{hui::Text(title), hui::Text(upper),
                                            hui::Text(hui::calc([=] { return title.Get() + "?"; }))};
            })});
        // Two of the three texts in a row watch title directly. The third watches upper, which
        // holds a single watch on title however many texts use it, so the sum is 10001, and 5001
        // once half the rows are gone.
        EXPECT_EQ(title.WatcherCount(), 5000u * 2 + 1);  // plain and calc bindings, and the Derived
        rows = std::vector<int>(ids.begin(), ids.begin() + 2500);
        EXPECT_EQ(title.WatcherCount(), 2500u * 2 + 1);
        EXPECT_EQ(upper.WatcherCount(), 2500u);
        title = "y";
        // Index 1 is the second text of the first row, the one bound to upper, so it shows that
        // the Derived still reaches the rows that were kept.
        EXPECT_EQ(Texts(*tree)[1], "y!");
    }
    EXPECT_EQ(title.WatcherCount(), 1u);
    EXPECT_EQ(upper.WatcherCount(), 0u);
    // The loop's own watch on the list has to go with the tree too, not just those of its rows.
    EXPECT_EQ(rows.WatcherCount(), 0u);
}

}  // namespace
