// The scrolling list: cells only for the rows in the viewport, scrolling,
// and changes of the list while it is shown.
#include <gtest/gtest.h>

#include <hUI/hui.h>
#include <hUI/list.h>
#include <vekbase/run_loop.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

class ListTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vek::RunLoop::Main().Reset();
        hui::Environment::Instance().Reset();
    }

    // A list of n numbered rows and a counter of the cells built.
    static std::vector<std::string> Rows(int n) {
        std::vector<std::string> rows;
        for (int i = 0; i < n; ++i) rows.push_back("row " + std::to_string(i));
        return rows;
    }
    hui::List MakeList(hui::State<std::vector<std::string>> rows) {
        return hui::List(hui::Bind<std::vector<std::string>>(rows), 56.f,
                         [built = built](const std::string& text, std::size_t index) {
                             ++*built;
                             return hui::Text(text).id("cell." + std::to_string(index));
                         })
            .id("list");
    }
    static std::vector<std::string> Shown(hui::MountedTree& tree) {
        std::vector<std::string> out;
        for (hui::Node* cell : tree.FindById("list")->VisualChildren()) out.push_back(cell->Text());
        return out;
    }

    std::shared_ptr<int> built = std::make_shared<int>(0);
};

TEST_F(ListTest, MountsOnlyTheRowsInItsViewport) {
    hui::State<std::vector<std::string>> rows(Rows(10000));
    auto tree = hui::Mount(MakeList(rows).size(568, 280));
    hui::Node* list = tree->FindById("list");
    ASSERT_NE(list, nullptr);
    // Five full rows of 56 in 280 and one partly shown below them.
    EXPECT_EQ(Shown(*tree), (std::vector<std::string>{"row 0", "row 1", "row 2", "row 3", "row 4", "row 5"}));
    EXPECT_EQ(*built, 6);
    EXPECT_EQ(list->Get(hui::props::kRowCount), 10000);
    EXPECT_EQ(list->Get(hui::props::kContentHeight), 560000.f);
    EXPECT_EQ(list->Get(hui::props::kHeight), 280.f);
    // The builder is handed each row's position in the whole list.
    EXPECT_NE(tree->FindById("cell.5"), nullptr);
}

TEST_F(ListTest, ScrollingMovesTheWindowAndStaysInsideTheContent) {
    hui::State<std::vector<std::string>> rows(Rows(500));
    auto tree = hui::Mount(MakeList(rows).size(568, 280));
    hui::Node* list = tree->FindById("list");
    struct Case {
        float offset;
        float kept;  // the offset the list keeps
        std::string first;
        std::size_t cells;
    };
    const Case cases[] = {
        {560.f, 560.f, "row 10", 6},
        {590.f, 590.f, "row 10", 6},  // part of row 10 still shows
        {-40.f, 0.f, "row 0", 6},
        {1e9f, 500 * 56.f - 280.f, "row 495", 5},  // the last page, no row past the end
        {std::numeric_limits<float>::quiet_NaN(), 0.f, "row 0", 6},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(list->Fire(hui::events::kScroll, hui::any(c.offset))) << c.offset;
        EXPECT_EQ(list->PropOr(hui::props::kScrollOffset, -1.f), c.kept) << c.offset;
        auto shown = Shown(*tree);
        ASSERT_EQ(shown.size(), c.cells) << c.offset;
        EXPECT_EQ(shown.front(), c.first) << c.offset;
    }
    EXPECT_EQ(Shown(*tree).back(), "row 5");
    ASSERT_TRUE(list->Fire(hui::events::kScroll, hui::any(1e9f)));
    EXPECT_EQ(Shown(*tree).back(), "row 499");
}

TEST_F(ListTest, FollowsChangesOfItsListAndKeepsUnchangedCells) {
    hui::State<std::vector<std::string>> rows(Rows(20));
    auto tree = hui::Mount(MakeList(rows).size(568, 112));
    EXPECT_EQ(Shown(*tree), (std::vector<std::string>{"row 0", "row 1", "row 2"}));
    hui::Node* kept = tree->FindById("cell.0");
    *built = 0;

    auto next = rows.Get();
    next[1] = "changed";
    rows.Set(next);
    EXPECT_EQ(Shown(*tree), (std::vector<std::string>{"row 0", "changed", "row 2"}));
    EXPECT_EQ(*built, 1);  // only the changed row
    EXPECT_EQ(tree->FindById("cell.0"), kept);

    rows.Set({"only"});
    EXPECT_EQ(Shown(*tree), std::vector<std::string>{"only"});
    EXPECT_EQ(tree->FindById("list")->Get(hui::props::kRowCount), 1);
    rows.Set({});
    EXPECT_TRUE(Shown(*tree).empty());
}

TEST_F(ListTest, ScrolledPastTheEndOfAShorterListShowsItsLastRows) {
    hui::State<std::vector<std::string>> rows(Rows(100));
    auto tree = hui::Mount(MakeList(rows).size(568, 112));
    hui::Node* list = tree->FindById("list");
    ASSERT_TRUE(list->Fire(hui::events::kScroll, hui::any(56.f * 90)));
    EXPECT_EQ(Shown(*tree).front(), "row 90");
    rows.Set(Rows(4));
    EXPECT_EQ(Shown(*tree), (std::vector<std::string>{"row 2", "row 3"}));
    EXPECT_EQ(list->PropOr(hui::props::kScrollOffset, -1.f), 112.f);
    // Grown back, it stays on the page it showed, not on the row the user left.
    rows.Set(Rows(100));
    EXPECT_EQ(Shown(*tree), (std::vector<std::string>{"row 2", "row 3", "row 4"}));
    EXPECT_EQ(list->PropOr(hui::props::kScrollOffset, -1.f), 112.f);
}

TEST_F(ListTest, WithoutAViewportEveryRowIsMounted) {
    hui::State<std::vector<std::string>> rows(Rows(8));
    auto tree = hui::Mount(MakeList(rows));
    EXPECT_EQ(Shown(*tree).size(), 8u);
}

}  // namespace
