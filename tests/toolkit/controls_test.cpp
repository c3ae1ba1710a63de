// Control behaviours: what a user write shows, a control kind of one's own,
// keys, and keyboard focus per window.
#include <gtest/gtest.h>

#include <hUI/hui.h>
#include <vekbase/run_loop.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

namespace {

// The tests mount small view trees, act on their nodes as a user would (click, type, pick, press a
// key, focus), and then compare the node, the bound state and the handlers' records. A user write
// goes from the node through its binding into the state, and the node then shows what the state
// holds, which may differ from what was written. The fixture clears the main run loop and the
// shared environment before a test and closes the windows after it. StepperBehavior and
// UserValueDoor extend the toolkit's own behaviour class to reach the write path from outside.
class ControlsTest : public ::testing::Test {
protected:
    // The run loop and the environment are reached through static accessors, so work or handlers
    // left by one test would otherwise carry over into the next.
    void SetUp() override {
        Vek::RunLoop::Main().Reset();
        hui::Environment::Instance().Reset();
    }
    void TearDown() override { hui::HUIWindow::CloseAll(); }
};

TEST_F(ControlsTest, AfterAUserWriteTheControlShowsWhatItsBindingHolds) {
    struct Case {
        const char* name;
        // Takes the state by reference because the second case installs an update hook on the very
        // model that the loop then mounts.
        std::function<hui::Bind<bool>(hui::State<bool>&)> bind;
        bool shown;  // after the click
    };
    const std::vector<Case> cases = {
        {"state", [](hui::State<bool>& s) { return hui::Bind<bool>(s); }, true},
        {"state whose model refuses",
         [](hui::State<bool>& s) {
             // The hook gets the value the click wrote and answers true by putting false back, so
             // the click is handled but the toggle ends up off.
             s.SetUpdate([model = &s](const bool& v) {
                 if (v) *model = false;
             });
             return hui::Bind<bool>(s);
         },
         false},
        {"calc", [](hui::State<bool>& s) { return hui::Bind<bool>(hui::calc([s] { return s.Get(); })); }, false},
        {"constant", [](hui::State<bool>&) { return hui::Bind<bool>(false); }, false},
    };
    // The handler hears true in all four cases, even where the binding refuses or cannot take the
    // value. What the user did and what the control shows are therefore checked separately.
    for (const Case& c : cases) {
        hui::State<bool> model(false);
        std::vector<bool> changes;
        auto tree = hui::Mount(hui::Toggle(c.bind(model)).onChange([&](bool on) { changes.push_back(on); }));
        hui::Node* toggle = tree->Root();
        EXPECT_TRUE(toggle->Click()) << c.name;
        // The fallback is the opposite of the expected value, so a toggle without the property
        // fails here instead of passing by luck.
        EXPECT_EQ(toggle->PropOr(hui::props::kOn, !c.shown), c.shown) << c.name;
        EXPECT_EQ(changes, std::vector<bool>{true}) << c.name;  // the handler hears what the user did
        EXPECT_NE(tree->Print().find(c.shown ? "on=true" : "on=false"), std::string::npos) << c.name;
    }

    // A model that normalises what is typed is what the field shows.
    hui::State<std::string> name;
    // For "Ada   " the last non-blank is at index 2, so substr(0, 3) keeps "Ada". For text of
    // blanks only, npos + 1 wraps to 0 and the result is empty.
    name.SetUpdate([model = &name](const std::string& v) { *model = v.substr(0, v.find_last_not_of(' ') + 1); });
    auto field = hui::Mount(hui::InputField(name));
    EXPECT_TRUE(field->Root()->Type("Ada   "));
    EXPECT_EQ(name.Get(), "Ada");
    EXPECT_EQ(field->Root()->Text(), "Ada");
}

// The behaviours' door into a node, opened for these tests.
struct UserValueDoor : hui::ControlBehavior {
    using ControlBehavior::WriteUserValue;
};

// A control kind of its own: a stepper whose clicks count up and whose
// "Down" key counts down. It declares its keys: the count the user changes
// and a step size printed with the layout.
constexpr hui::Prop<int> kStepCount{"count", hui::PropRole::userValue};
// The style role keeps this key out of the user's reach: WriteUserValue refuses it, while it
// accepts kStepCount. It also shows up only when the layout is printed.
constexpr hui::Prop<int> kStepSize{"stepSize", hui::PropRole::style};

// The behaviour holds no data of its own. It works on the node passed to each call, so a single
// registered instance can serve any number of steppers.
class StepperBehavior final : public hui::ControlBehavior {
public:
    bool Click(hui::Node& node) const override { return Step(node, 1); }
    // Only "Down" is handled here. Other keys must still go to the base class, or the keys that
    // controls share would stop working for this kind.
    bool Key(hui::Node& node, const std::string& key) const override {
        return key == "Down" ? Step(node, -1) : ControlBehavior::Key(node, key);
    }
    // This text is what Print puts in quotes and what FindByText matches, so it has to be derived
    // from the current count.
    std::string Text(const hui::Node& node) const override { return std::to_string(node.Get(kStepCount)); }

private:
    // Adds the signed step to the current count: with a count of 10, a step size of 5 and
    // direction -1 it writes 5. Without a step size it moves by 1. The result of the write is
    // returned, so Click and Key report whether the write was accepted.
    static bool Step(hui::Node& node, int direction) {
        return WriteUserValue(node, kStepCount, hui::any(node.Get(kStepCount) + direction * node.PropOr(kStepSize, 1)));
    }
};

// Four drop-downs share one index state, so a single assignment shows how each form treats an
// index inside or outside its list.
TEST_F(ControlsTest, ADropdownShowsTheEntryAtItsIndexAndNothingOutsideTheList) {
    hui::State<int> index(1);
    auto tree = hui::Mount(hui::VerticalStack{
        hui::Dropdown(std::vector<std::string>{"15", "10"}, index).id("plain"),
        hui::Dropdown(std::string()).DoOptionArgs(hui::Text("Styled")).select(index).id("rows"),
        hui::Dropdown(std::string("Closed text")).select(index).id("text"),
        hui::Dropdown(std::vector<std::string>{"15", "10"}, index).placeholder(std::string("Pick")).id("placeholder"),
    });
    hui::Node* plain = tree->FindById("plain");
    hui::Node* placeholder = tree->FindById("placeholder");
    // The placeholder gives way to the entry as long as the index names one.
    EXPECT_EQ(placeholder->Text(), "10");
    EXPECT_EQ(plain->Text(), "10");
    // The "placeholder" drop-down shows "10" as well; the search returns the one that comes first
    // in the tree.
    EXPECT_EQ(tree->FindByText("10"), plain);
    EXPECT_EQ(tree->FindById("rows")->Text(), "");  // one row: index 1 is outside
    EXPECT_EQ(tree->FindById("text")->Text(), "Closed text");
    // 15 is also the text of an entry, which shows that the number is used as a position and not
    // matched against the texts. -1 and 2 lie just outside the two entries on either side.
    for (int outside : {15, -1, 2}) {
        index = outside;
        EXPECT_EQ(plain->Text(), "") << outside;
        EXPECT_EQ(placeholder->Text(), "Pick") << outside;
        EXPECT_EQ(index.Get(), outside) << "the bound value is not changed";
    }
    // Index 0 is valid for the one-row list too, so both lists recover from the same write.
    index = 0;
    EXPECT_EQ(plain->Text(), "15");
    EXPECT_EQ(tree->FindById("rows")->Text(), "Styled");
}

TEST_F(ControlsTest, ASearchDropdownReportsTypedTextAndPicksOnlyEnabledBoundRows) {
    using Rows = std::vector<std::vector<hui::Text>>;
    // Each inner vector is one row made of several texts. The row starts as a disabled notice with
    // an empty second text.
    hui::State<Rows> rows(Rows{{hui::Text(std::string("No data")).enabled(false), hui::Text(std::string())}});
    hui::State<int> picked(-1);
    std::vector<std::string> typed;
    std::vector<int> changes;
    auto tree = hui::Mount(hui::Dropdown(std::string())
                               .style(hui::Dropdown::styleSearch)
                               .mixedStyleOption(rows)
                               .select(picked)
                               .label(std::string("Search"))
                               .onEditTextChanged([&](const std::string& t) { typed.push_back(t); })
                               .onChange([&](int i) { changes.push_back(i); })
                               .id("search"));
    hui::Node* search = tree->FindById("search");
    // Reads the rows from the live node on each call, so it can be used again after the bound rows
    // are replaced. Disabled rows would be marked with "|off".
    auto rowTexts = [&] {
        std::vector<std::string> out;
        for (hui::Node* row : search->VisualChildren()) out.push_back(row->Text() + (row->IsEnabled() ? "" : "|off"));
        return out;
    };
    // There is no "|off" here: the row node itself counts as enabled although its first text is
    // disabled, so the refusal below comes from that text. The empty second text adds no trailing
    // space.
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"No data"}));
    EXPECT_FALSE(search->Select(0)) << "a row whose first text is disabled cannot be picked";
    EXPECT_EQ(picked.Get(), -1);

    ASSERT_TRUE(search->Type("al"));
    // Typed text goes to its own handler and stays apart from the index, so onChange and picked
    // are left alone until a row is picked.
    EXPECT_EQ(typed, (std::vector<std::string>{"al"}));
    EXPECT_EQ(picked.Get(), -1) << "typing leaves the selection";
    EXPECT_EQ(search->Text(), "al");

    // Replacing the state's value swaps the rows of the mounted drop-down without mounting it
    // again.
    rows = Rows{{hui::Text(std::string("Alma")), hui::Text(std::string("-Ext. 12"))},
                {hui::Text(std::string("Alba")), hui::Text(std::string())}};
    // The texts of a row are joined with one space and empty ones are left out.
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"Alma -Ext. 12", "Alba"}));
    // A single text inside a row can be found too, not just the joined text of the row.
    EXPECT_TRUE(tree->FindByText("-Ext. 12"));
    // Picking writes the index to the bound state, runs onChange once and shows the row's text.
    ASSERT_TRUE(search->Select(1));
    EXPECT_EQ(picked.Get(), 1);
    EXPECT_EQ(changes, (std::vector<int>{1}));
    EXPECT_EQ(search->Text(), "Alba") << "a pick replaces the typed text";
    EXPECT_EQ(typed.size(), 1u) << "a pick is not reported as typed text";
    // There are two rows, so index 2 is one past the end.
    EXPECT_FALSE(search->Select(2));

    // A plain drop-down takes no typing.
    auto plain = hui::Mount(hui::Dropdown(std::vector<std::string>{"a"}, picked).id("plain"));
    EXPECT_FALSE(plain->FindById("plain")->Type("x"));
}

TEST_F(ControlsTest, ALinkReportsTheDestinationKindItWasGiven) {
    std::vector<std::pair<int, std::string>> clicks;
    // The kind is stored as an int, so it can be compared with the plain 0 that is expected for
    // the link without a kind.
    auto record = [&](hui::Link::DestType kind, const std::string& target) { clicks.emplace_back(kind, target); };
    std::vector<std::string> opened;
    hui::Environment::Instance().RegisterFunc(hui::Environment::openUrl,
                                              [&](const std::string& url) { opened.push_back(url); });
    // One link sets its callback before the destination and the other after it, so the order of
    // the chained calls must not matter.
    auto tree = hui::Mount(hui::VerticalStack{
        hui::Link(std::string("Web")).onLinkClicked(record).destination(std::string("https://a")).destinationType(
            hui::Link::kWebAddress),
        hui::Link(std::string("Plain")).destination(std::string("act")).onLinkClicked(record),
    });
    EXPECT_TRUE(tree->FindByText("Web")->ClickLink());
    EXPECT_TRUE(tree->FindByText("Plain")->ClickLink());
    // The registered function refers to the local vector, so it is removed before that vector goes
    // out of scope.
    hui::Environment::Instance().RegisterFunc(hui::Environment::openUrl, nullptr);
    // A link given no destination type reports 0.
    EXPECT_EQ(clicks, (std::vector<std::pair<int, std::string>>{{hui::Link::kWebAddress, "https://a"}, {0, "act"}}));
    // Only the web address reaches the openUrl function; "act" goes to the link's own callback
    // alone.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://a"}));
}

TEST_F(ControlsTest, SeveralClickCallbacksRunInOrderEvenWhenTheFirstRemovesTheView) {
    hui::State<bool> shown(true);
    std::vector<std::string> calls;
    // The empty entry in the middle must be skipped, since calling an empty std::function throws.
    auto button = hui::BasicButton(std::string("Go")).onClick(std::vector<std::function<void()>>{
        [&] {
            calls.push_back("first");
            // The button's node goes away while its callbacks are still running, so the remaining
            // ones must not depend on that node being alive.
            shown = false;  // unmounts the button
        },
        nullptr,
        [&] { calls.push_back("second"); },
    });
    auto tree = hui::Mount(hui::VerticalStack{hui::Conditional(shown, button)});
    ASSERT_TRUE(tree->FindByText("Go")->Click());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(tree->FindByText("Go"), nullptr);
}

TEST_F(ControlsTest, AControlKindOfItsOwn) {
    // Registration outlives the test, and a name can be taken only once. The static makes it
    // happen once per process, so a repeated run still finds true here.
    static const bool registered = hui::RegisterControl("TestStepper", std::make_unique<StepperBehavior>());
    ASSERT_TRUE(registered);
    EXPECT_FALSE(hui::RegisterControl("TestStepper", std::make_unique<StepperBehavior>()));

    hui::State<int> count(0);
    hui::View stepper = hui::View::OfKind("TestStepper").prop(kStepCount, count).prop(kStepSize, 5).id("s");
    auto tree = hui::Mount(stepper);
    hui::Node* node = tree->FindById("s");
    EXPECT_TRUE(node->Click());
    EXPECT_TRUE(node->Click());
    EXPECT_TRUE(node->PressKey("Down"));
    // Two clicks and one "Down" with a step of 5: 0 + 5 + 5 - 5 = 5.
    EXPECT_EQ(count.Get(), 5);
    // The plain print leaves out stepSize, as it has the style role; the layout print below
    // includes it.
    EXPECT_EQ(tree->Print(), "TestStepper#s \"5\" count=5\n");
    EXPECT_NE(tree->Print({.layout = true}).find("stepSize=5"), std::string::npos);
    EXPECT_NE(tree->FindByText("5"), nullptr);
    // Only the properties the kind lets the user write.
    EXPECT_FALSE(UserValueDoor::WriteUserValue(*node, kStepSize, hui::any(1)));
    EXPECT_EQ(node->Get(kStepSize), 5);
    // Neither the stepper nor the base class handles "Up", so the key is reported as not taken.
    EXPECT_FALSE(node->PressKey("Up"));
}

TEST_F(ControlsTest, OpeningADropdownListRunsItsHandlerOnly) {
    hui::State<int> selected{0};
    hui::State<bool> enabled{true};
    int opened = 0;
    auto tree = hui::Mount(hui::VerticalStack{
        hui::Dropdown(std::string("pick"))
            .option(std::list<std::string>{"a", "b"})
            .select(selected)
            .fullDisplay(true)
            .enabled(enabled)
            .onOpened([&opened] { ++opened; })
            .id("list"),
        hui::Text(std::string("not a list")).id("text"),
    });
    hui::Node* list = tree->FindById("list");
    // Opening is separate from picking: the handler runs, but the selected index stays as it was.
    ASSERT_TRUE(list->OpenList());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(selected.Get(), 0);
    EXPECT_TRUE(list->Get(hui::props::kFullDisplay));
    EXPECT_FALSE(tree->FindById("text")->OpenList());
    enabled = false;
    // The enabled binding is followed after mounting, so the same node now refuses to open and its
    // handler is not run again.
    EXPECT_FALSE(list->OpenList());
    EXPECT_EQ(opened, 1);
}

TEST_F(ControlsTest, KeysReachControlsAsClicks) {
    hui::State<bool> on(false);
    int clicks = 0;
    auto tree = hui::Mount(hui::VerticalStack{hui::Toggle(on).id("t"),
                                              hui::BasicButton("Go").id("b").onClick([&] { ++clicks; }),
                                              hui::BasicButton("Off").id("off").enabled(false).onClick([&] { ++clicks; })});
    EXPECT_TRUE(tree->FindById("t")->PressKey("Space"));
    EXPECT_TRUE(on.Get());
    EXPECT_TRUE(tree->FindById("b")->PressKey("Return"));
    EXPECT_FALSE(tree->FindById("b")->PressKey("Escape"));
    EXPECT_FALSE(tree->FindById("off")->PressKey("Return"));
    // Both buttons add to the same counter, so 1 means that "Escape" and the disabled button ran
    // nothing.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, EachWindowKeepsItsOwnKeyboardFocus) {
    // One instance backs one window. The onFocus handler keeps the page's address, so a page must
    // not be copied or moved in place of the one whose View was mounted.
    struct Page {
        hui::State<bool> firstFocused{false}, secondFocused{false};
        std::vector<std::string> heard;
        hui::View View() {
            return hui::VerticalStack{
                hui::InputField().id("first").focused(firstFocused).onFocus([this](bool f) {
                    heard.push_back(std::string("first ") + (f ? "in" : "out"));
                }),
                hui::InputField().id("second").focused(secondFocused),
            };
        }
    };
    Page mainPage, dialogPage;
    auto mainWindow = hui::HUIWindow::Create({});
    auto dialog = hui::HUIWindow::Create({});
    mainWindow->SetContent(mainPage.View());
    dialog->SetContent(dialogPage.View());
    auto& env = hui::Environment::Instance();

    hui::Node* mainFirst = mainWindow->Content()->FindById("first");
    ASSERT_TRUE(mainFirst->Focus());
    hui::Node* dialogSecond = dialog->Content()->FindById("second");
    ASSERT_TRUE(dialogSecond->Focus());
    // Focusing in the dialog leaves the main window's focus alone.
    EXPECT_EQ(mainWindow->FocusedNode(), mainFirst);
    EXPECT_EQ(dialog->FocusedNode(), dialogSecond);
    EXPECT_TRUE(mainPage.firstFocused.Get());
    EXPECT_TRUE(dialogPage.secondFocused.Get());
    EXPECT_EQ(mainPage.heard, std::vector<std::string>{"first in"});
    // The environment holds a single focused id, that of the node focused last, even though both
    // windows keep a focused node.
    EXPECT_EQ(env.FocusedRuntimeId(), dialogSecond->RuntimeId());

    // Within one window focus moves.
    ASSERT_TRUE(mainWindow->Content()->FindById("second")->Focus());
    // The field losing focus has false written to its bound state and its handler run with false.
    EXPECT_FALSE(mainPage.firstFocused.Get());
    EXPECT_EQ(mainPage.heard, (std::vector<std::string>{"first in", "first out"}));
    EXPECT_EQ(dialog->FocusedNode(), dialogSecond);

    // A window whose content goes has no focus; the other keeps its own.
    dialog->SetContent(hui::Text("Done"));
    // The focused field went away with the old content, and focus does not pass to the new
    // content.
    EXPECT_EQ(dialog->FocusedNode(), nullptr);
    EXPECT_EQ(mainWindow->FocusedNode(), mainWindow->Content()->FindById("second"));
}

// A custom view that counts its builds, to find the toolkit's own copy.
class Counted : public hui::CustomView<Counted> {
public:
    hui::View Build() override {
        ++builds;
        return hui::Text("counted").id("counted");
    }
    int builds = 0;
};

// This test uses no fixture, so neither the reset before nor the closing of windows after applies
// to it.
TEST(ControlsBindingsTest, IconButtonSpinnerTabTitlesAndTheLiveCustomView) {
    hui::State<bool> busy{false};
    hui::State<std::string> title{std::string("Business hours")};
    hui::State<int> selected{0};
    Counted counted;
    auto tree = hui::Mount(hui::VerticalStack(
        {hui::IconButton("_Play").id("play").loading(busy),
         hui::TabView(selected).tab(title, hui::Text("first").id("first")).tab("Closed hours", hui::Text("second")),
         hui::View(counted).id("custom")}));
    hui::Node* play = tree->FindById("play");
    // The fallback is true, so false can only come from the bound state.
    EXPECT_FALSE(play->PropOr(hui::props::kLoading, true));
    busy.Set(true);
    EXPECT_TRUE(play->Get(hui::props::kLoading));

    // The title is kept on the node of the tab's content, which is why it is read from "first" and
    // not from the tab view.
    EXPECT_EQ(tree->FindById("first")->Get(hui::props::kTabTitle), "Business hours");
    title.Set("Open hours");
    EXPECT_EQ(tree->FindById("first")->Get(hui::props::kTabTitle), "Open hours");

    // The node holds the copy Build ran on, not the object the view was made from.
    hui::Node* custom = tree->FindById("custom");
    ASSERT_TRUE(custom && custom->Custom());
    auto* live = dynamic_cast<Counted*>(custom->Custom());
    ASSERT_TRUE(live);
    // One build on the live copy and none on the local object show that changes made to the local
    // object after mounting would not reach the screen.
    EXPECT_EQ(live->builds, 1);
    EXPECT_EQ(counted.builds, 0);
    // Nodes that do not come from a custom view give null, so callers have to check before
    // casting.
    EXPECT_EQ(tree->FindById("first")->Custom(), nullptr);
}

}  // namespace

namespace {

// Media controls draw nothing here: their nodes keep what a player needs and
// follow their bindings, and the user cannot write them.
TEST_F(ControlsTest, MediaControlsFollowTheirBindings) {
    hui::State<bool> playing{false};
    hui::State<float> progress{0.25f};
    hui::State<std::string> barColor{std::string("fill/fill-primary")};
    auto tree = hui::Mount(hui::VerticalStack{
        hui::VideoPlayer(std::string("intro.mp4")).volume(0.5f).replayAtEnd(true).playing(playing).id("video"),
        hui::Image(std::string("a.gif")).animated(true).looping(true).playing(playing).contentMode(hui::Image::aspectFit).id("gif"),
        hui::Progress(progress).color(barColor).scale(hui::Progress::fraction).id("bar"),
    });
    hui::Node* video = tree->FindById("video");
    EXPECT_EQ(video->Get(hui::props::kPath), "intro.mp4");
    EXPECT_FLOAT_EQ(video->Get(hui::props::kVolume), 0.5f);
    EXPECT_TRUE(video->Get(hui::props::kReplay));
    // With true as the fallback, a missing property cannot pass for a paused player.
    EXPECT_FALSE(video->PropOr(hui::props::kPlaying, true));
    EXPECT_EQ(tree->FindById("gif")->PropOr(hui::props::kContentMode, -1), hui::Image::aspectFit);

    // One playing state drives both the video and the animated image, so a single write has to
    // reach both nodes.
    playing = true;
    progress = 0.75f;
    barColor = std::string("state/state-disable");
    EXPECT_TRUE(video->Get(hui::props::kPlaying));
    EXPECT_TRUE(tree->FindById("gif")->Get(hui::props::kPlaying));
    EXPECT_FLOAT_EQ(tree->FindById("bar")->Get(hui::props::kValue), 0.75f);
    EXPECT_EQ(tree->FindById("bar")->Get(hui::props::kColor), "state/state-disable");
    EXPECT_EQ(tree->FindById("bar")->Get(hui::props::kScale), hui::Progress::fraction);

    // The property is bound to a writable state, yet the write is refused because this kind does
    // not offer it to the user, and the state stays true.
    EXPECT_FALSE(UserValueDoor::WriteUserValue(*video, hui::props::kPlaying, hui::any(false)));
    EXPECT_TRUE(playing.Get());
}

}  // namespace
