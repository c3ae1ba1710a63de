// Keyboard focus within a tree: a field that leaves the tree while focused
// is blurred, and at most one field of a tree holds the focus.
#include <gtest/gtest.h>

#include <hUI/hui.h>
#include <vekbase/run_loop.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class FocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vek::RunLoop::Main().Reset();
        hui::Environment::Instance().Reset();
    }
    void TearDown() override { hui::Environment::Instance().Reset(); }
};

using Heard = std::vector<std::string>;

// A field in a view of its own whose focus handler reads that view (the
// toolkit's copy): the view must still be there when the field goes.
struct FocusProbe : hui::CustomView<FocusProbe> {
    hui::State<bool> focused;
    std::shared_ptr<Heard> heard;
    std::string name = "field";
    FocusProbe(hui::State<bool> f, std::shared_ptr<Heard> h) : focused(std::move(f)), heard(std::move(h)) {}
    hui::View Build() override {
        return hui::InputField().id("field").focused(focused).onFocus(
            [this](bool in) { heard->push_back(name + (in ? " in" : " out")); });
    }
};

// A place the field can leave and come back to.
struct Place {
    hui::View view;
    std::function<void(hui::MountedTree&)> remove, restore;
};

TEST_F(FocusTest, AFieldThatLeavesTheTreeWhileFocusedIsBlurred) {
    const std::vector<std::pair<std::string, std::function<Place(hui::View)>>> places = {
        {"conditional",
         [](hui::View field) {
             hui::State<bool> show(true);
             return Place{hui::VerticalStack{hui::Conditional(show, field, hui::Text("gone"))},
                          [show](hui::MountedTree&) mutable { show = false; },
                          [show](hui::MountedTree&) mutable { show = true; }};
         }},
        {"keyed loop",
         [](hui::View field) {
             hui::State<std::vector<int>> rows(std::vector<int>{1, 2});
             auto loop = hui::Loop(hui::TypedListModel<int>(rows), [](const int& v) { return v; },
                                   [field](const int& v) { return v == 1 ? field : hui::View(hui::Text("other")); });
             return Place{hui::VerticalStack{loop},
                          [rows](hui::MountedTree&) mutable { rows = std::vector<int>{2}; },
                          [rows](hui::MountedTree&) mutable { rows = std::vector<int>{1, 2}; }};
         }},
        {"popover",
         [](hui::View field) {
             auto open = [](hui::MountedTree& tree) { ASSERT_TRUE(tree.FindById("anchor")->OpenPopover()); };
             return Place{hui::Text("Anchor").id("anchor").popover(field),
                          [](hui::MountedTree& tree) { tree.FindById("anchor")->ClosePopover(); }, open};
         }},
    };
    auto& env = hui::Environment::Instance();
    for (const auto& [name, make] : places) {
        SCOPED_TRACE(name);
        hui::State<bool> focused(false);
        auto heard = std::make_shared<Heard>();
        Place place = make(FocusProbe(focused, heard));
        auto tree = hui::Mount(place.view);
        if (name == "popover") place.restore(*tree);

        ASSERT_TRUE(tree->FindById("field")->Focus());
        EXPECT_TRUE(focused.Get());
        place.remove(*tree);
        ASSERT_EQ(tree->FindById("field"), nullptr);
        EXPECT_FALSE(focused.Get());
        EXPECT_EQ(*heard, (Heard{"field in", "field out"}));
        EXPECT_EQ(tree->FocusedNode(), nullptr);
        EXPECT_FALSE(env.HasFocusedRuntimeId());

        // Back and focused again, the screen hears it; a tree torn down
        // with the field focused blurs it too.
        place.restore(*tree);
        ASSERT_TRUE(tree->FindById("field")->Focus());
        EXPECT_TRUE(focused.Get());
        tree.reset();
        EXPECT_FALSE(focused.Get());
        EXPECT_EQ(*heard, (Heard{"field in", "field out", "field in", "field out"}));
    }
}

TEST_F(FocusTest, ABlurHandlerMayChangeOrDropTheTreeTheFieldLeft) {
    // The blur runs once the change is over: it can focus a field the
    // change brought, or drop the whole tree.
    hui::State<bool> showFirst(true), firstFocused(false), secondFocused(false);
    std::unique_ptr<hui::MountedTree> tree;
    bool dropTree = false;
    auto view = hui::VerticalStack{hui::Conditional(
        showFirst,
        hui::InputField().id("first").focused(firstFocused).onFocus([&](bool in) {
            if (in) return;
            if (dropTree) {
                tree.reset();
            } else {
                ASSERT_NE(tree->FindById("second"), nullptr);
                tree->FindById("second")->Focus();
            }
        }),
        hui::InputField().id("second").focused(secondFocused))};

    tree = hui::Mount(view);
    ASSERT_TRUE(tree->FindById("first")->Focus());
    showFirst = false;
    EXPECT_FALSE(firstFocused.Get());
    EXPECT_TRUE(secondFocused.Get());
    EXPECT_EQ(tree->FocusedNode(), tree->FindById("second"));

    showFirst = true;
    dropTree = true;
    ASSERT_TRUE(tree->FindById("first")->Focus());
    showFirst = false;
    EXPECT_EQ(tree, nullptr);
    EXPECT_FALSE(firstFocused.Get());
}

TEST_F(FocusTest, ABlurHandlerThatMovesTheFocusIsRespected) {
    struct Case {
        std::string moveTo;  // where the first field's blur handler sends the focus
        std::string holder;  // the one field focused after the user focuses "second"
    };
    const Case cases[] = {{"", "second"}, {"third", "third"}, {"second", "second"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moveTo);
        hui::State<bool> first(false), second(false), third(false);
        Heard heard;
        std::unique_ptr<hui::MountedTree> tree;
        auto field = [&](const std::string& id, hui::State<bool> focused) {
            return hui::InputField().id(id).focused(focused).onFocus([&, id](bool in) {
                heard.push_back(id + (in ? " in" : " out"));
                if (id == "first" && !in && !c.moveTo.empty()) tree->FindById(c.moveTo)->Focus();
            });
        };
        tree = hui::Mount(hui::VerticalStack{field("first", first), field("second", second), field("third", third)});
        ASSERT_TRUE(tree->FindById("first")->Focus());

        EXPECT_EQ(tree->FindById("second")->Focus(), c.holder == "second");
        EXPECT_EQ(tree->FocusedNode(), tree->FindById(c.holder));
        EXPECT_EQ(hui::Environment::Instance().FocusedRuntimeId(), tree->FindById(c.holder)->RuntimeId());
        EXPECT_FALSE(first.Get());
        EXPECT_EQ(second.Get(), c.holder == "second");
        EXPECT_EQ(third.Get(), c.holder == "third");
        EXPECT_EQ(heard, (Heard{"first in", "first out", c.holder + " in"}));
    }
}

}  // namespace
