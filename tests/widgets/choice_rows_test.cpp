/*
 * Mounts radio and drop-down setting rows into a node tree, acts on them as a user would, and
 * checks the texts, sizes, accessibility values and choices that result. Both fixtures own an
 * integer state that rows are bound to, and a list filled by that state's update callback, so a
 * test can tell a user's pick from a silent change. View fields are set before mounting, because
 * the tree is built from the view at that moment; later changes go through the bound states.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <list>
#include <string>
#include <vector>

#include <fake_host/fake_host.h>
#include <hUI/hui.h>
#include <hVideoUIVelum/SettingDialog/setting_widgets/setting_dropdown_view.h>
#include <hVideoUIVelum/SettingDialog/setting_widgets/setting_radio_view.h>

#include <test_support/test_support.h>

namespace {

using test_support::OfKind;
using test_support::ShownTexts;
using test_support::Str;

constexpr const char* kChoiceHover = "state/state-subtle-neutral-hover";

// Radio ----------------------------------------------------------------------

class RadioViewTest : public ::testing::Test {
protected:
    // Declared ahead of the state, so it is constructed before it and destroyed after it.
    fake_host::FakeHost host;
    hui::State<int> windowSize{0};
    std::vector<int> writes;
    void SetUp() override {
        // Runs when a pick writes the state, but not for SetWithoutNotify, so writes holds the
        // user's picks in order.
        windowSize.SetUpdate([this](const int& v) { writes.push_back(v); });
    }
    // Returns the view unmounted, so a test can still set fields such as enabled. windowSize
    // starts at 0, which equals firstValue, so the first button begins as chosen.
    SettingRadioView Share() {
        SettingRadioView view("Window size when viewing a shared screen", "", "Keep current size",
                              "Enter full screen");
        view.groupValue = windowSize;
        view.firstValue = 0;
        view.secondValue = 1;
        view.idSuffix = "ShareWindowSize";
        return view;
    }
    // Which buttons a user sees as chosen.
    static std::vector<bool> Chosen(hui::MountedTree& tree) {
        // The two fallbacks differ on purpose: with -99 for the group and -98 for a button, a
        // missing selection never matches a missing button value, and such a button counts as not
        // chosen.
        const int selected = tree.FindByKind("RadioButtonGroup")->PropOr(hui::props::kSelected, -99);
        std::vector<bool> out;
        for (hui::Node* b : OfKind(tree.Root(), "RadioButton")) out.push_back(b->PropOr(hui::props::kChoiceValue, -98) == selected);
        return out;
    }
};

TEST_F(RadioViewTest, PickingAButtonWritesItsValueAndBothCarryTheGroupName) {
    auto tree = hui::Mount(Share());
    auto buttons = OfKind(tree->Root(), "RadioButton");
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->Text(), "Keep current size");
    EXPECT_EQ(buttons[1]->Text(), "Enter full screen");
    for (hui::Node* b : buttons)
        EXPECT_EQ(Str(b, hui::props::kAccessibilityName), "Window size when viewing a shared screen, radio group");
    EXPECT_EQ(buttons[0]->PropOr(hui::props::kPadding, Layout::EdgeInsets{}), (Layout::EdgeInsets{0, 4, 0, 0}));
    EXPECT_EQ(tree->FindById("setting.item.ShareWindowSize")->Text(), "Window size when viewing a shared screen");
    // No description: the heading is the title alone.
    EXPECT_EQ(ShownTexts(tree->Root()), std::vector<std::string>{"Window size when viewing a shared screen"});
    EXPECT_EQ(Chosen(*tree), (std::vector<bool>{true, false}));

    EXPECT_TRUE(buttons[1]->Click());
    EXPECT_EQ(windowSize.Get(), 1);
    EXPECT_EQ(Chosen(*tree), (std::vector<bool>{false, true}));
    EXPECT_TRUE(buttons[0]->Click());
    // The second button wrote 1, then the first wrote 0; each click reported exactly once.
    EXPECT_EQ(writes, (std::vector<int>{1, 0}));

    windowSize.SetWithoutNotify(1);  // the model reads the policy back
    EXPECT_EQ(Chosen(*tree), (std::vector<bool>{false, true}));
    // The silent set moved the chosen mark without adding a third write.
    EXPECT_EQ(writes.size(), 2u);
}

// Leaves firstValue, secondValue and idSuffix unset. The state holds 0, which matches neither
// default value, and the row's id is then the bare prefix "setting.item.".
TEST_F(RadioViewTest, DefaultsSelectNothingAndEmptySuffixKeepsThePrefix) {
    SettingRadioView view("Title", "Some words", "One", "Two");
    view.groupValue = windowSize;
    auto tree = hui::Mount(view);
    EXPECT_EQ(Chosen(*tree), (std::vector<bool>{false, false}));
    EXPECT_NE(tree->FindById("setting.item."), nullptr);
    EXPECT_NE(tree->FindByText("Some words"), nullptr);
    EXPECT_EQ(tree->FindByKind("VerticalStack")->Get(hui::props::kMaxWidth), std::numeric_limits<float>::infinity());

    // A value equal to neither button shows neither as chosen; picking one
    // writes that button's own value.
    OfKind(tree->Root(), "RadioButton")[1]->Click();
    // This is the default of secondValue, far from the small numbers that settings here use, so an
    // unset button isn't chosen by accident.
    EXPECT_EQ(windowSize.Get(), INT_MIN + 1);
    EXPECT_EQ(Chosen(*tree), (std::vector<bool>{false, true}));
}

// The flag is bound rather than copied: setting it to true later enables the buttons of the tree
// that is already mounted. A refused click returns false and writes nothing.
TEST_F(RadioViewTest, DisablingTheOptionDisablesBothButtons) {
    hui::State<bool> enabled{false};
    SettingRadioView view = Share();
    view.enabled = enabled;
    auto tree = hui::Mount(view);
    for (hui::Node* b : OfKind(tree->Root(), "RadioButton")) {
        EXPECT_FALSE(b->IsEnabled());
        EXPECT_FALSE(b->Click());
    }
    EXPECT_TRUE(writes.empty());
    enabled = true;
    EXPECT_TRUE(OfKind(tree->Root(), "RadioButton")[1]->Click());
    EXPECT_EQ(writes, std::vector<int>{1});
}

// Drop-downs -----------------------------------------------------------------

class DropDownTest : public ::testing::Test {
protected:
    fake_host::FakeHost host;
    hui::State<int> choice{-1};
    std::vector<int> writes;
    void SetUp() override {
        choice.SetUpdate([this](const int& v) { writes.push_back(v); });
    }
    static std::list<hui::Text> Rows(const std::vector<std::string>& names) {
        std::list<hui::Text> rows;
        for (const auto& n : names) rows.push_back(hui::Text(n).typography(hui::Text::itemTitle));
        return rows;
    }
    // Looks the button up by its icon. The node is found even when the row has no tooltip, so
    // callers check IsShown rather than a null result.
    static hui::Node* InfoButton(hui::MountedTree& tree) {
        return test_support::IconButton(tree, hui::IconButton::kInformationIcon);
    }
};

TEST_F(DropDownTest, StyledRowsAreOptionsAndChoosingOneWritesItsIndex) {
    SettingDropDownView view("Echo cancellation", "Removes echo from your audio",
                             Rows({"Auto", "Aggressive", "Off"}), choice);
    // Appends to the prefix the view already carries, giving
    // "setting.item.AudioAdvancedEchoCancel"; a plain assignment would lose the prefix.
    view.id += "AudioAdvancedEchoCancel";
    view.accessibilityName = "Echo cancellation";
    view.telemetryId = "ov1t2ech";
    auto tree = hui::Mount(view);
    hui::Node* row = tree->FindById("setting.item.AudioAdvancedEchoCancel");
    ASSERT_NE(row, nullptr);
    hui::Node* control = tree->FindByKind("Dropdown");
    ASSERT_NE(control, nullptr);

    // Nothing selected: no index, and the control's own text is empty.
    EXPECT_EQ(control->Get(hui::props::kSelectedIndex), -1);
    EXPECT_EQ(control->Text(), "");
    EXPECT_EQ(ShownTexts(control), (std::vector<std::string>{"Auto", "Aggressive", "Off"}));
    // No width was set on the view, so this is the default.
    EXPECT_EQ(control->Get(hui::props::kWidth), 88.f);
    EXPECT_EQ(Str(control, hui::props::kAccessibilityName), "Echo cancellation");
    EXPECT_EQ(Str(control, hui::props::kAccessibilityHelp), "Removes echo from your audio");
    EXPECT_EQ(Str(control, hui::props::kTelemetryId), "ov1t2ech");
    EXPECT_EQ(control->Get(hui::props::kTelemetryModule), 4);
    EXPECT_EQ(row->Children()[0]->Get(hui::props::kMaxWidth), std::numeric_limits<float>::infinity());

    // Select returns whether the choice was accepted. Three options allow indexes 0 to 2, so 3 and
    // -1 below are refused and leave no entry in writes.
    EXPECT_TRUE(control->Select(2));
    EXPECT_EQ(choice.Get(), 2);
    EXPECT_FALSE(control->Select(3));  // past the last option
    EXPECT_FALSE(control->Select(-1));
    EXPECT_EQ(writes, std::vector<int>{2});
    // A silent change of the state still moves the control's selection.
    choice.SetWithoutNotify(0);
    EXPECT_EQ(control->PropOr(hui::props::kSelectedIndex, -1), 0);
}

TEST_F(DropDownTest, InformationButtonAndDescriptionFollowTheirTexts) {
    struct Case {
        std::string tooltip;
        std::string description;
        bool infoShown;
        std::string infoName;
    };
    // The tooltip alone decides whether the information button shows, and the description alone
    // decides whether the second text line does. The button's spoken name is built from the row
    // title and stays empty while there is no tooltip.
    for (const Case& c : std::vector<Case>{{"", "", false, ""},
                                           {"What it does", "", true, "Learn more about Ringtone"},
                                           {"", "Under the title", false, ""}}) {
        SettingDropDownView view("Ringtone", c.description, Rows({"Bell"}));
        view.tooltip = c.tooltip;
        auto tree = hui::Mount(view);
        hui::Node* info = InfoButton(*tree);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->IsShown(), c.infoShown) << c.tooltip;
        EXPECT_EQ(Str(info, hui::props::kAccessibilityName), c.infoName) << c.tooltip;
        // Typography 24 tells the description line from the title. The line stays in the tree when
        // the description is empty and is only hidden, hence the check on IsShown after the null
        // check.
        hui::Node* desc = tree->Root()->FindFirst(
            [](const hui::Node& n) { return n.Kind() == "Text" && n.Get(hui::props::kTypography) == 24; });
        ASSERT_NE(desc, nullptr);
        EXPECT_EQ(desc->IsShown(), !c.description.empty());
        EXPECT_EQ(Str(tree->FindByKind("Dropdown"), hui::props::kAccessibilityHelp), c.description);
        if (c.infoShown) {
            EXPECT_TRUE(info->Click());
            ASSERT_NE(info->Popover(), nullptr);
            EXPECT_NE(info->Popover()->FindByText(c.tooltip), nullptr);
        }
    }
}

// The enabled flag reaches the drop-down but not the information button, so a user can still read
// about an option that can't be changed.
TEST_F(DropDownTest, DisabledRowRefusesChoicesButKeepsItsInformation) {
    hui::State<bool> enabled{false};
    SettingDropDownView view("Ringtone", "", Rows({"Bell", "Chime"}), choice);
    view.tooltip = "Plays for incoming calls";
    view.enabled = enabled;
    auto tree = hui::Mount(view);
    hui::Node* control = tree->FindByKind("Dropdown");
    EXPECT_FALSE(control->Select(1));
    EXPECT_TRUE(writes.empty());
    hui::Node* info = InfoButton(*tree);
    EXPECT_TRUE(info->IsEnabled());
    EXPECT_TRUE(info->Click());
    EXPECT_NE(info->Popover(), nullptr);
    enabled = true;
    EXPECT_TRUE(control->Select(1));
    EXPECT_EQ(writes, std::vector<int>{1});
}

// Contrasts the two forms. The styled row copies its options out of the state when it is built,
// while the plain row keeps following the state after mounting.
TEST_F(DropDownTest, StyledOptionsAreReadPerBuildWhilePlainOptionsFollowTheirList) {
    hui::State<std::list<hui::Text>> rows{Rows({"Speaker A"})};
    SettingDropDownView first("Speaker", "", rows, choice);
    auto firstTree = hui::Mount(first);
    rows = Rows({"Speaker A", "Speaker B"});
    EXPECT_EQ(ShownTexts(firstTree->FindByKind("Dropdown")), std::vector<std::string>{"Speaker A"});
    // The mounted control still has one option, so index 1 is out of range although the state now
    // lists two.
    EXPECT_FALSE(firstTree->FindByKind("Dropdown")->Select(1));
    auto rebuilt = hui::Mount(first);  // built again: the new list shows
    EXPECT_EQ(ShownTexts(rebuilt->FindByKind("Dropdown")), (std::vector<std::string>{"Speaker A", "Speaker B"}));
    EXPECT_TRUE(rebuilt->FindByKind("Dropdown")->Select(1));

    hui::State<std::list<std::string>> names{std::list<std::string>{"Greeting 1"}};
    SettingDropDownView2 second("Greeting", "", names);
    second.selectedIndex = choice;
    auto secondTree = hui::Mount(second);
    hui::Node* control = secondTree->FindByKind("Dropdown");
    using Names = std::vector<std::string>;
    EXPECT_EQ(control->PropOr(hui::props::kOptions, Names{}), Names{"Greeting 1"});
    EXPECT_FALSE(control->Select(1));
    names = std::list<std::string>{"Greeting 1", "Greeting 2"};
    EXPECT_EQ(control->PropOr(hui::props::kOptions, Names{}), (Names{"Greeting 1", "Greeting 2"}));
    // The same tree refused index 1 three lines earlier; the longer list makes it valid. The state
    // already holds 1 from the styled row's pick, and choosing it again is still accepted.
    EXPECT_TRUE(control->Select(1));
    // With accessibilityName left unset, the title is used.
    EXPECT_EQ(Str(control, hui::props::kAccessibilityName), "Greeting");
    // An empty description and telemetry id leave the properties off the control altogether.
    EXPECT_FALSE(control->Has(hui::props::kAccessibilityHelp));
    EXPECT_FALSE(control->Has(hui::props::kTelemetryId));
}

TEST_F(DropDownTest, WidthsOfControlAndTextColumn) {
    struct Case {
        float width;
        float column;  // of the plain-text form
    };
    // Control and text column share 480 in the plain form: 88 + 392, 196 + 284 and 230 + 250. A
    // wider control narrows the text by the same amount.
    for (const Case& c : std::vector<Case>{{88, 392}, {196, 284}, {230, 250}}) {
        SettingDropDownView2 plain("Title", "", std::list<std::string>{"a"});
        plain.width = c.width;
        auto tree = hui::Mount(plain);
        hui::Node* row = tree->FindById("setting.item.");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Children()[0]->Get(hui::props::kWidth), c.column) << c.width;
        EXPECT_EQ(tree->FindByKind("Dropdown")->Get(hui::props::kWidth), c.width);

        SettingDropDownView styled("Title", "", Rows({"a"}));
        styled.width = c.width;
        auto styledTree = hui::Mount(styled);
        EXPECT_EQ(styledTree->FindByKind("Dropdown")->Get(hui::props::kWidth), c.width);
        // The styled form gives its text column no fixed width, whatever the control's width.
        EXPECT_FALSE(styledTree->FindById("setting.item.")->Children()[0]->Has(hui::props::kWidth));
    }
}

// Hover belongs to each mounted copy and not to the view value: both trees come from one view with
// the same id, yet only the row that was entered is highlighted.
TEST_F(DropDownTest, HoverHighlightsOnlyTheRowUnderThePointer) {
    SettingDropDownView2 view("Title", "", std::list<std::string>{"a"});
    view.id += "x";
    auto a = hui::Mount(view);
    auto b = hui::Mount(view);  // the same widget placed twice
    hui::Node* rowA = a->FindById("setting.item.x");
    hui::Node* rowB = b->FindById("setting.item.x");
    EXPECT_EQ(Str(rowA, hui::props::kBackground), "");
    EXPECT_TRUE(rowA->Hover(true));
    EXPECT_EQ(Str(rowA, hui::props::kBackground), kChoiceHover);
    EXPECT_EQ(Str(rowB, hui::props::kBackground), "");
    rowA->Hover(false);
    EXPECT_EQ(Str(rowA, hui::props::kBackground), "");
    EXPECT_EQ(rowA->PropOr(hui::props::kPadding, Layout::EdgeInsets{}), (Layout::EdgeInsets{8, 8, 8, 8}));
    EXPECT_EQ(rowA->Get(hui::props::kBorderRadius), 4.f);
}

}  // namespace
