/*
 * Mounts small view trees of the hui toolkit and checks what the nodes show, how they answer input
 * and when they are let go. A typical test creates State objects, describes views bound to them,
 * hands the description to hui::Mount, then finds nodes by id, test id or text and compares them
 * after a state write or a simulated click. State handles copied into views, lambdas and rows
 * share one value with the test, so writes show on both sides. Checks follow the writes directly;
 * only the test of posted tasks has to drain the run loop.
 */
#include <gtest/gtest.h>

#include <hUI/hui.h>
#include <vekbase/run_loop.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Equality covers id and title together. The row's click handler relies on it to find its own
// entry in the list, so a row whose title has changed no longer matches.
struct Item {
    int id;
    std::string title;
    bool operator==(const Item&) const = default;
};

class MountTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The main loop and the environment are process-wide and outlive a test. Later checks
        // count on a fresh start: one expects exactly one recorded FocusToView call, another
        // expects no openUrl function yet.
        Vek::RunLoop::Main().Reset();
        hui::Environment::Instance().Reset();
    }
};

// A row that counts its builds and destructions and can remove itself.
struct RowView : hui::CustomView<RowView> {
    Item item;
    // A handle to the same list the loop watches, not a private copy of the rows: writing through
    // it changes what the test sees in its own state.
    hui::State<std::vector<Item>> list;
    // Both counters are shared pointers because a row is copied on its way into the tree; every
    // copy must add to the integers the test holds, and they must outlive the row.
    std::shared_ptr<int> built = std::make_shared<int>(0);
    std::shared_ptr<int> destroyed = std::make_shared<int>(0);
    RowView(Item i, hui::State<std::vector<Item>> l, std::shared_ptr<int> b, std::shared_ptr<int> d)
        : item(std::move(i)), list(l), built(b), destroyed(d) {}
    bool mounted = false;  // only the toolkit's own copies are built
    // A copy takes the mounted flag as it stands, so only copies taken before Build stay out of
    // the destroyed count.
    RowView(const RowView&) = default;
    ~RowView() override {
        // Rows returned by the loop's factory that never reach Build are skipped here; otherwise
        // the temporaries would raise the count as well.
        if (mounted) ++*destroyed;
    }
    hui::View Build() override {
        mounted = true;
        ++*built;
        return hui::HorizontalStack{
            hui::Text(item.title).id("title." + std::to_string(item.id)),
            hui::BasicButton("Remove").id("remove." + std::to_string(item.id)).onClick([this] {
                // Removes this very row while its handler runs; the row must
                // still be alive to read its own fields afterwards.
                auto v = list.Get();
                // Erases by equality, so it has to run while the title is still the one in the
                // list; the title is changed only after the write.
                std::erase(v, item);
                // This write makes the mounted loop drop the row whose handler is still running.
                // Releasing the object has to wait until the handler returns, since the next line
                // still touches a member.
                list = v;
                item.title += " (removed)";
            }),
        };
    }
};

TEST_F(MountTest, PropertiesFollowTheirBindings) {
    hui::State<std::string> title("Hello");
    hui::State<bool> shown(true);
    // One text is bound to the state itself, the other to a computed value. The lambda copies the
    // state handle and reads it at each evaluation, so "Bye" becomes "Bye!" without a write to the
    // second text.
    auto tree = hui::Mount(hui::VerticalStack{
        hui::Text(title).id("t").visible(shown),
        hui::Text(hui::calc([=] { return title.Get() + "!"; })).id("c"),
    });
    EXPECT_EQ(tree->FindById("t")->Text(), "Hello");
    title = "Bye";
    EXPECT_EQ(tree->FindById("t")->Text(), "Bye");
    EXPECT_EQ(tree->FindById("c")->Text(), "Bye!");
    shown.SetWithoutNotify(false);  // a quiet set still refreshes views
    EXPECT_FALSE(tree->FindById("t")->IsShown());
}

TEST_F(MountTest, ConditionalSwitchesBranches) {
    hui::State<bool> advanced(false);
    // Count the mounting and unmounting of the "adv" branch alone. The value goes false, true,
    // false, so each handler has to run exactly once.
    int appeared = 0, disappeared = 0;
    auto tree = hui::Mount(hui::VerticalStack{hui::Conditional(
        advanced,
        hui::Text("Advanced").id("adv").onAppear([&] { ++appeared; }).onDisappear([&] { ++disappeared; }),
        hui::Text("Main").id("main"))});
    EXPECT_NE(tree->FindById("main"), nullptr);
    // The branch not chosen is absent from the tree, not merely hidden, so a look-up gives null.
    EXPECT_EQ(tree->FindById("adv"), nullptr);
    advanced = true;
    EXPECT_EQ(tree->FindById("main"), nullptr);
    EXPECT_NE(tree->FindById("adv"), nullptr);
    advanced = false;
    EXPECT_EQ(appeared, 1);
    EXPECT_EQ(disappeared, 1);
}

TEST_F(MountTest, MultiConditionalShowsTheCaseOfTheValue) {
    hui::State<int> page(0);
    auto tree = hui::Mount(hui::MultiConditional(page, {{0, hui::Text("zero")}, {2, hui::Text("two")}}));
    EXPECT_NE(tree->FindByText("zero"), nullptr);
    // No case exists for 1, so nothing is shown: the old branch goes and no other one steps in as
    // a default.
    page = 1;
    EXPECT_EQ(tree->FindByText("zero"), nullptr);
    EXPECT_EQ(tree->FindByText("two"), nullptr);
    page = 2;
    EXPECT_NE(tree->FindByText("two"), nullptr);
}

// A conditional that can never change branch and has nothing of its own
// leaves its place to the branch it shows; every other one keeps its node.
TEST_F(MountTest, AFixedConditionalLeavesItsPlaceToItsBranch) {
    hui::State<bool> flag(true);
    struct Case {
        const char* what;
        hui::View conditional;
        const char* parentOfShown;  // kind of the shown text's parent; null: nothing shown
    };
    // The shown text has the id "t" in each case that expects one, so a single look-up serves the
    // whole table. The last three cases each have one reason to keep the node: a bound condition,
    // an id, a handler.
    const Case cases[] = {
        {"constant true", hui::Conditional(true, hui::Text("t").id("t"), hui::Text("f").id("f")), "VerticalStack"},
        {"constant false", hui::Conditional(false, hui::Text("f").id("t")), nullptr},
        {"constant value", hui::MultiConditional(2, {{1, hui::Text("x")}, {2, hui::Text("t").id("t")}}), "VerticalStack"},
        {"value without a case", hui::MultiConditional(3, {{1, hui::Text("t").id("t")}}), nullptr},
        {"bound", hui::Conditional(flag, hui::Text("t").id("t")), "Conditional"},
        {"with an id", hui::Conditional(true, hui::Text("t").id("t")).id("c"), "Conditional"},
        {"with a handler", hui::Conditional(true, hui::Text("t").id("t")).onAppear([] {}), "Conditional"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The neighbours on both sides make the position visible: the branch has to land between
        // them, not at the end of the stack.
        auto tree = hui::Mount(hui::VerticalStack{hui::Text("before"), c.conditional, hui::Text("after")});
        const hui::Node* shown = tree->FindById("t");
        if (!c.parentOfShown) {
            EXPECT_EQ(shown, nullptr);
            // Nothing takes its place: the stack holds its other children only.
            EXPECT_EQ(tree->Root()->Children().size(), 2u);
            continue;
        }
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->Parent()->Kind(), c.parentOfShown);
        // The count is three whether the branch stands in the stack itself or inside a kept
        // Conditional node, and "after" stays at index 2 either way.
        ASSERT_EQ(tree->Root()->Children().size(), 3u);
        EXPECT_EQ(tree->Root()->Children()[2]->Text(), "after");
    }
    // The root keeps its node: the tree's owner holds it.
    auto root = hui::Mount(hui::Conditional(true, hui::Text("t").id("t")));
    EXPECT_EQ(root->Root()->Kind(), "Conditional");
    EXPECT_NE(root->FindById("t"), nullptr);
}

TEST_F(MountTest, LoopKeepsUnchangedRowsAndDropsRemovedOnes) {
    hui::State<std::vector<Item>> items(std::vector<Item>{{1, "one"}, {2, "two"}, {3, "three"}});
    auto built = std::make_shared<int>(0), destroyed = std::make_shared<int>(0);
    // The factory runs per item and passes the same counters to each row, so the totals cover the
    // whole loop.
    auto tree = hui::Mount(hui::VerticalStack{hui::Loop(hui::TypedListModel<Item>(items), [&](const Item& i) {
        return RowView(i, items, built, destroyed);
    })});
    EXPECT_EQ(*built, 3);
    // Rows are matched with the old list: 1 and 3 are equal to earlier items and keep their views,
    // 2 is gone, 4 is new. Builds go from 3 to 4; rebuilding everything would give 6.
    items = std::vector<Item>{{1, "one"}, {3, "three"}, {4, "four"}};
    EXPECT_EQ(*built, 4);      // only "four" is new
    EXPECT_EQ(*destroyed, 1);  // only "two" went
    EXPECT_EQ(tree->FindById("title.2"), nullptr);
    ASSERT_NE(tree->FindById("title.4"), nullptr);
    // The Remove buttons are not nodes of kind "Text", so three rows give three matches, and they
    // come in list order.
    auto order = tree->FindAll([](const hui::Node& n) { return n.Kind() == "Text"; });
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0]->Text(), "one");
    EXPECT_EQ(order[1]->Text(), "three");
    EXPECT_EQ(order[2]->Text(), "four");
}

TEST_F(MountTest, RowRemovesItselfFromItsOwnClickHandler) {
    hui::State<std::vector<Item>> items(std::vector<Item>{{1, "one"}, {2, "two"}});
    auto built = std::make_shared<int>(0), destroyed = std::make_shared<int>(0);
    auto tree = hui::Mount(hui::VerticalStack{hui::Loop(hui::TypedListModel<Item>(items), [&](const Item& i) {
        return RowView(i, items, built, destroyed);
    })});
    // The click erases item 1 from the list, which unmounts the row that owns the handler. Both
    // the tree and the test's own state must show the removal once Click returns.
    ASSERT_TRUE(tree->FindById("remove.1")->Click());
    EXPECT_EQ(*destroyed, 1);  // released after the handler returned
    EXPECT_EQ(tree->FindById("title.1"), nullptr);
    EXPECT_NE(tree->FindById("title.2"), nullptr);
    EXPECT_EQ(items.Get().size(), 1u);
}

TEST_F(MountTest, ClicksReachEnabledShownControlsOnly) {
    hui::State<bool> rowEnabled(true);
    hui::State<bool> on(false);
    int writes = 0, clicks = 0;
    // Runs when the toggle writes its binding, so the count tells a real write from a click that
    // was turned away.
    on.SetUpdate([&] { ++writes; });
    auto tree = hui::Mount(hui::HorizontalStack{
        hui::Toggle(on).testId("switch"),
        hui::BasicButton("Go").onClick([&] { ++clicks; }),
        hui::IconButton("_Info").id("info").forceEnabled().onClick([&] { ++clicks; }),
    }.enabled(rowEnabled));
    EXPECT_TRUE(tree->FindByTestId("switch")->Click());
    EXPECT_TRUE(on.Get());
    EXPECT_EQ(writes, 1);
    // Disabling the stack reaches the controls inside it, though none of them is bound to this
    // state itself. Click then reports false and neither the state nor the counters move.
    rowEnabled = false;
    EXPECT_FALSE(tree->FindByTestId("switch")->Click());
    EXPECT_FALSE(tree->FindByText("Go")->Click());
    EXPECT_TRUE(tree->FindById("info")->Click());  // forced: still takes input
    EXPECT_TRUE(on.Get());
    EXPECT_EQ(writes, 1);
    // The single click is the one on "info"; the press on "Go" never reached its handler.
    EXPECT_EQ(clicks, 1);
}

TEST_F(MountTest, ControlsWriteThroughTheirBindings) {
    hui::State<int> choice(0), radio(1);
    hui::State<float> volume(0.5f);
    hui::State<std::string> name;
    hui::State<hui::Checkbox::Status> agree(hui::Checkbox::unchecked);
    auto tree = hui::Mount(hui::VerticalStack{
        hui::Dropdown(std::vector<std::string>{"a", "b"}, choice).id("dd"),
        hui::Slider(volume).range(0, 100).id("sl"),
        hui::InputField(name).maxLength(3).id("in"),
        hui::Checkbox(agree, std::string("Agree")).id("cb"),
        hui::RadioButtonGroup(radio, {hui::RadioButton("One", 1), hui::RadioButton("Two", 2)}),
    });
    EXPECT_TRUE(tree->FindById("dd")->Select(1));
    // Two options have the indices 0 and 1. Index 2 is refused and the earlier choice stays.
    EXPECT_FALSE(tree->FindById("dd")->Select(2));
    EXPECT_EQ(choice.Get(), 1);
    // A value beyond the range is accepted but clamped: 150 is stored as the upper end, 100.
    EXPECT_TRUE(tree->FindById("sl")->Slide(150));
    EXPECT_EQ(volume.Get(), 100.f);
    // The limit of 3 counts characters, not bytes. The accented letter takes two bytes in UTF-8,
    // so a limit on bytes would already stop after it.
    EXPECT_TRUE(tree->FindById("in")->Type("h\xC3\xA9llo"));
    EXPECT_EQ(name.Get(), "h\xC3\xA9l");  // three characters, four bytes
    EXPECT_TRUE(tree->FindById("cb")->Click());
    EXPECT_EQ(agree.Get(), hui::Checkbox::checked);
    // Choosing a radio button writes that button's own value, 2, to the group's state, not its
    // position.
    EXPECT_TRUE(tree->FindByText("Two")->Click());
    EXPECT_EQ(radio.Get(), 2);
}

TEST_F(MountTest, LinksReportTheClickedTarget) {
    std::vector<std::string> targets;
    // A target in braces is reported in place of the visible words. Words in brackets inside
    // parentheses serve as their own target, and these parentheses do not appear in the text.
    auto tree = hui::Mount(hui::VerticalStack{
        hui::Link("Read [the terms]{terms} or ([help])")
            .onLinkClicked([&](hui::Link::DestType, const std::string& t) { targets.push_back(t); })
            .id("l"),
    });
    hui::Node* link = tree->FindById("l");
    EXPECT_EQ(link->Text(), "Read the terms or help");
    EXPECT_TRUE(link->ClickLink(0));
    EXPECT_TRUE(link->ClickLink(1));
    // Links are counted from zero in text order, so with two links index 2 does not exist and no
    // handler runs.
    EXPECT_FALSE(link->ClickLink(2));
    EXPECT_EQ(targets, (std::vector<std::string>{"terms", "help"}));
}

TEST_F(MountTest, BareBracketsLinkToTheLinksOwnDestination) {
    std::vector<std::string> targets;
    // Once the link has a destination, plain brackets report it, while braces still name their own
    // target. A bracket without a partner stays in the text and does not count as a link.
    auto tree = hui::Mount(hui::Link("Manage it in [web settings], see [x]{faq}. Stray ] and [ stay")
                               .destination("https://web.example/s")
                               .onLinkClicked([&](hui::Link::DestType, const std::string& t) { targets.push_back(t); })
                               .id("l"));
    hui::Node* link = tree->FindById("l");
    EXPECT_EQ(link->Text(), "Manage it in web settings, see x. Stray ] and [ stay");
    EXPECT_TRUE(link->ClickLink(0));
    EXPECT_TRUE(link->ClickLink(1));
    EXPECT_FALSE(link->ClickLink(2));
    EXPECT_EQ(targets, (std::vector<std::string>{"https://web.example/s", "faq"}));
}

TEST_F(MountTest, IdObserverFocusAndControlTree) {
    hui::State<std::string> rowId;
    hui::State<bool> focused(false);
    auto tree = hui::Mount(hui::ScrollView(hui::VerticalStack{
        hui::HorizontalStack{hui::Text("Camera"), hui::Toggle(true)}.id("setting.item.camera").idObserver(rowId).focused(focused),
        hui::Text("Hidden").id("setting.item.hidden").visible(false),
    }).id("page.scrollView"));
    // Mounting writes an identifier for the row into the observed state. The focus call below
    // needs it, so the test stops here if it is empty.
    ASSERT_FALSE(rowId.Get().empty());
    EXPECT_TRUE(hui::Environment::Instance().FocusToView("page.scrollView", rowId.Get()));
    // The focus request comes back through the binding: the row's state turns true without being
    // written by the test.
    EXPECT_TRUE(focused.Get());
    EXPECT_EQ(hui::Environment::Instance().CallsNamed("FocusToView").size(), 1u);

    hui::HUIControlNode root;
    root.id = "page.scrollView";
    // The caller passes in the node to be filled; the page's content arrives as its children.
    ASSERT_TRUE(hui::Environment::Instance().GetControlTree("page.scrollView", root));
    ASSERT_EQ(root.children.size(), 1u);  // the stack
    const auto& stack = root.children[0];
    ASSERT_EQ(stack.children.size(), 2u);
    EXPECT_EQ(stack.children[0].id, "setting.item.camera");
    EXPECT_EQ(stack.children[0].children[0].text, "Camera");
    // A hidden view keeps its place among the children and is told apart by its flag, so indices
    // do not shift with visibility.
    EXPECT_FALSE(stack.children[1].flag);
    EXPECT_FALSE(hui::Environment::Instance().GetControlTree("nowhere", root));
}

TEST_F(MountTest, PrintsOneNodeALine) {
    hui::State<bool> on(true);
    auto tree = hui::Mount(hui::VerticalStack{
        hui::Text("Title").id("t").typography(hui::Text::itemTitle),
        hui::Toggle(on).testId("sw").enabled(false),
        hui::Text("gone").visible(false),
    });
    // Depth is shown by two spaces a level. The id follows the kind, and departures from the
    // normal state stand in square brackets. The typography set on the title is not part of this
    // plain form.
    EXPECT_EQ(tree->Print(),
              "VerticalStack\n"
              "  Text#t \"Title\"\n"
              "  Toggle [disabled] on=true testId=\"sw\"\n"
              "  Text \"gone\" [hidden]\n");
}

TEST_F(MountTest, PopoverContentMountsWhenOpened) {
    auto tree = hui::Mount(hui::IconButton("_Info").id("i").popover(hui::Text("More about it")));
    // The popover's content is no part of the tree until it opens, and closing takes it out again,
    // so the same look-up gives null, a node, then null.
    EXPECT_EQ(tree->FindByText("More about it"), nullptr);
    EXPECT_TRUE(tree->FindById("i")->Click());  // icon buttons open their popover
    EXPECT_NE(tree->FindByText("More about it"), nullptr);
    tree->FindById("i")->ClosePopover();
    EXPECT_EQ(tree->FindByText("More about it"), nullptr);
}

TEST_F(MountTest, DestroyedTreeLeavesNoWatchersBehind) {
    hui::State<std::string> title("x");
    {
        // Covers both ways of watching a state, directly and through a computed value. The state
        // outlives the block, so its count can still be read after the tree has gone.
        auto tree = hui::Mount(hui::VerticalStack{hui::Text(title), hui::Text(hui::calc([=] { return title.Get(); }))});
        EXPECT_GT(title.WatcherCount(), 0u);
    }
    EXPECT_EQ(title.WatcherCount(), 0u);
}

// A conditional with bound properties keeps its own watch beside theirs: all
// follow while mounted, on every remount, and all go with the tree.
TEST_F(MountTest, ANodeWatchingMoreThanItsPropertiesFollowsAndLetsGoOfAll) {
    hui::State<bool> advanced(false), hidden(false);
    hui::State<std::string> name("a");
    hui::View page = hui::VerticalStack{hui::Conditional(advanced, hui::Text("Advanced"), hui::Text("Main"))
                                            .id("c")
                                            .hidden(hidden)
                                            .accessibilityName(name)};
    // The same description is mounted twice. A second total of exactly three shows that the first
    // tree let go of its watches and that the description can still set up new ones.
    for (int mount = 0; mount < 2; ++mount) {
        auto tree = hui::Mount(page);
        EXPECT_EQ(advanced.WatcherCount() + hidden.WatcherCount() + name.WatcherCount(), 3u);
        // The first pass goes from false to true, the second from true to false, so each pass
        // switches the branch and needs no reset for this state.
        advanced = mount == 0;
        hidden = true;
        name = "b";
        hui::Node* c = tree->FindById("c");
        EXPECT_EQ(c->VisualChildren().at(0)->Text(), mount == 0 ? "Advanced" : "Main");
        EXPECT_TRUE(c->Get(hui::props::kHidden));
        EXPECT_EQ(c->Get(hui::props::kAccessibilityName), "b");
        // Puts these two back so that the writes in the second pass are real changes again.
        hidden = false;
        name = "a";
    }
    EXPECT_EQ(advanced.WatcherCount() + hidden.WatcherCount() + name.WatcherCount(), 0u);
}

TEST_F(MountTest, EnvironmentTasksRunLaterOnTheLoop) {
    auto& env = hui::Environment::Instance();
    std::vector<std::string> order;
    // Posted first but expected last: idle work waits until ordinary tasks are done, whatever the
    // order of posting.
    env.PostTaskIdle([&] { order.push_back("idle"); });
    env.PostTask([&] { order.push_back("task"); });
    // Posting only queues the work; nothing runs inside the call.
    EXPECT_TRUE(order.empty());
    Vek::RunLoop::Main().RunUntilIdle();
    EXPECT_EQ(order, (std::vector<std::string>{"task", "idle"}));
    std::string opened;
    // An unregistered function comes back empty and tests as false, so callers can check before
    // calling it.
    EXPECT_FALSE(env.GetFunc(hui::Environment::openUrl));
    env.RegisterFunc(hui::Environment::openUrl, [&](const std::string& u) { opened = u; });
    env.GetFunc(hui::Environment::openUrl)("https://example.invalid/help");
    EXPECT_EQ(opened, "https://example.invalid/help");
}

}  // namespace
