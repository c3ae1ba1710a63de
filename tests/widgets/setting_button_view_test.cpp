/*
 * Mounts the two button row widgets and checks their layout, accessibility texts, callbacks, hover
 * highlight and bound flags. A test fills in a view, mounts it, then either acts on the nodes or
 * changes a bound state and reads the same tree again. Most of the rules concern how title,
 * description and extra texts are joined and which accessibility property receives them. Rows
 * without callbacks are mounted too, to show that a click on them does nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <hVideoUIVelum/SettingDialog/setting_item_state.h>
#include <hVideoUIVelum/SettingDialog/setting_widgets/setting_button_view.h>

#include "widget_test_support.h"

namespace {

using test_support::OfKind;
using test_support::Str;
using widget_tests::WidgetTest;

constexpr const char* kButtonHover = "state/state-subtle-neutral-hover";

// Both helpers return the first node of their kind, or null when there is none. That suffices
// because a row holds one button and at most one information icon.
class ButtonViewTest : public WidgetTest {
protected:
    static hui::Node* Button(hui::MountedTree& tree) { return tree.FindByKind("BasicButton"); }
    static hui::Node* InfoIcon(hui::MountedTree& tree) { return tree.FindByKind("IconButton"); }
};

TEST_F(ButtonViewTest, TitleLineWithAndWithoutTooltip) {
    SettingButtonView plain(std::string("Recording folder"), std::string("Open"));
    plain.id = "recording.folder";
    auto tree = hui::Mount(plain);
    ASSERT_NE(tree->FindById("setting.item.recording.folder"), nullptr);
    EXPECT_EQ(InfoIcon(*tree), nullptr);
    // Without a tooltip, a spacer is present in place of the icon; the row with a tooltip below
    // has the icon and no spacer.
    hui::Node* spacer = tree->FindByKind("Spacer");
    ASSERT_NE(spacer, nullptr);
    EXPECT_EQ(spacer->Get(hui::props::kHeight), 24.f);
    EXPECT_EQ(tree->FindByText("Recording folder")->Get(hui::props::kMaxWidth), 388.f);
    EXPECT_EQ(tree->FindByText("Recording folder")->Get(hui::props::kTypography), 22);

    BoolSettingItemState item;
    SettingButtonView withTip(std::string("Recording folder"), std::string("Open"));
    withTip.tooltip = std::string("Where recordings are kept");
    withTip.BindItemStates(item);
    int clicks = 0;
    withTip.onClick = [&] { ++clicks; };
    auto tipTree = hui::Mount(withTip);
    EXPECT_EQ(tipTree->FindByKind("Spacer"), nullptr);
    // 28 less than the 388 allowed without a tooltip, as the icon now shares the line with the
    // title.
    EXPECT_EQ(tipTree->FindByText("Recording folder")->Get(hui::props::kMaxWidth), 360.f);
    hui::Node* icon = InfoIcon(*tipTree);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(Str(icon, hui::props::kAccessibilityName), "Learn more about Recording folder");

    // Changes the record after mounting, so the refused click also shows that the button follows
    // the bound flag.
    item.SetEnabled(false);
    EXPECT_FALSE(Button(*tipTree)->Click());
    EXPECT_EQ(clicks, 0);
    ASSERT_TRUE(icon->Click());  // the popover opens on a disabled row too
    ASSERT_NE(icon->Popover(), nullptr);
    EXPECT_NE(icon->Popover()->FindByText("Where recordings are kept"), nullptr);
}

TEST_F(ButtonViewTest, AccessibilityTexts) {
    struct Case {
        std::string description;
        bool descriptionAsHelp;
        bool titleAsDescription;
        std::string extraDescription;
        std::string extraHelp;
        std::string name;
        std::string descriptionText;
        std::string help;
    };
    // By default the name is title plus description. descriptionAsHelp moves the description to
    // the help text, and titleAsDescription moves what is left of the name to the description
    // property. Extra texts are appended after a space, and an empty part adds no space. In the
    // last row the title goes to the description property as "Title extra", the details to help as
    // "Details more help", and the name stays empty.
    const std::vector<Case> cases = {
        {"", false, false, "", "", "Title", "", ""},
        {"Details", false, false, "", "", "Title Details", "", ""},
        {"Details", true, false, "", "", "Title", "", "Details"},
        {"Details", false, true, "", "", "", "Title Details", ""},
        {"Details", true, true, "", "", "", "Title", "Details"},
        {"", false, false, "extra", "more help", "Title", "extra", "more help"},
        {"Details", true, true, "extra", "more help", "", "Title extra", "Details more help"},
    };
    for (const Case& c : cases) {
        SettingButtonView view(std::string("Title"), c.description, std::string("Go"));
        view.descriptionAsHelp = c.descriptionAsHelp;
        view.titleAsDescription = c.titleAsDescription;
        view.accessibilityExtraDescription = c.extraDescription;
        view.accessibilityExtraHelp = c.extraHelp;
        auto tree = hui::Mount(view);
        hui::Node* button = Button(*tree);
        // Names the failing case; the third row, for example, gives "Details/10/".
        const std::string label = c.description + "/" + std::to_string(c.descriptionAsHelp) +
                                  std::to_string(c.titleAsDescription) + "/" + c.extraDescription;
        EXPECT_EQ(Str(button, hui::props::kAccessibilityName), c.name) << label;
        EXPECT_EQ(Str(button, hui::props::kAccessibilityDescription), c.descriptionText) << label;
        EXPECT_EQ(Str(button, hui::props::kAccessibilityHelp), c.help) << label;
    }
}

TEST_F(ButtonViewTest, BoundTextsKeepDescriptionLineAndNamesCurrent) {
    hui::State<std::string> title("Audio");
    hui::State<std::string> description("");
    hui::State<std::string> extraHelp("");
    SettingButtonView view(title, description, std::string("Test"));
    view.accessibilityExtraHelp = extraHelp;
    view.tooltip = std::string("tip");
    auto tree = hui::Mount(view);
    // Searches afresh on each call, because the description line is in the tree only while its
    // text isn't empty. A pointer taken before the text changed would be null.
    auto descriptionLine = [&] {
        return tree->Root()->FindFirst([](const hui::Node& n) { return n.Get(hui::props::kTypography) == 24; });
    };
    EXPECT_EQ(descriptionLine(), nullptr);
    EXPECT_EQ(Str(Button(*tree), hui::props::kAccessibilityName), "Audio");

    description = "Speaker and microphone";
    ASSERT_NE(descriptionLine(), nullptr);
    EXPECT_EQ(descriptionLine()->Text(), "Speaker and microphone");
    EXPECT_EQ(descriptionLine()->Get(hui::props::kWidth), 388.f);
    EXPECT_EQ(Str(Button(*tree), hui::props::kAccessibilityName), "Audio Speaker and microphone");

    // Skips the update callback but not the views: both the button's name and the icon's name are
    // rebuilt from the new title.
    title.SetWithoutNotify("Sound");
    EXPECT_EQ(Str(Button(*tree), hui::props::kAccessibilityName), "Sound Speaker and microphone");
    EXPECT_EQ(Str(InfoIcon(*tree), hui::props::kAccessibilityName), "Learn more about Sound");
    extraHelp = "Opens a dialog";
    EXPECT_EQ(Str(Button(*tree), hui::props::kAccessibilityHelp), "Opens a dialog");
}

// onAfterClick runs second, so it can count on onClick having finished.
TEST_F(ButtonViewTest, ClickRunsBothCallbacksInOrderAndNothingWithoutThem) {
    std::vector<std::string> calls;
    SettingButtonView view(std::string("Title"), std::string("Open"));
    view.onClick = [&] { calls.push_back("click"); };
    view.onAfterClick = [&] { calls.push_back("after"); };
    auto tree = hui::Mount(view);
    EXPECT_TRUE(Button(*tree)->Click());
    EXPECT_EQ(calls, (std::vector<std::string>{"click", "after"}));

    SettingButtonView bare(std::string("Title"), std::string("Open"));
    auto bareTree = hui::Mount(bare);
    ExpectClickChangesNothing(*bareTree, Button(*bareTree));
    // Still the two entries from the first row; the bare row has no callback that could add one.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ButtonViewTest, HoverClearsOnLeaveAndOnDisappear) {
    SettingButtonView view(std::string("Title"), std::string("Open"));
    auto tree = hui::Mount(view);
    hui::Node* row = tree->FindById("setting.item.");
    ASSERT_NE(row, nullptr);
    row->Hover(true);
    EXPECT_EQ(Str(row, hui::props::kBackground), kButtonHover);
    row->Hover(false);
    EXPECT_EQ(Str(row, hui::props::kBackground), "");
    row->Hover(true);
    // No pointer-leave comes first, so the row has to clear the highlight itself. Otherwise it
    // could come back still highlighted.
    row->Fire(hui::events::kDisappear);  // what the toolkit sends when the row goes away
    EXPECT_EQ(Str(row, hui::props::kBackground), "");
}

TEST_F(ButtonViewTest, BindsFlagsOfEitherRecordKindAndReportsTheButtonId) {
    IntSettingItemState choice;  // its flags stand as enabled, then visible
    hui::State<std::string> buttonId("");
    SettingButtonView view(std::string("Title"), std::string("Open"));
    view.BindItemStates(choice);
    view.buttonIdObserver = buttonId;
    view.id = "whole.id";
    // Uses the id as it stands, without the "setting.item." prefix, which is why the lookup below
    // passes "whole.id" alone.
    view.idIsFull = true;
    view.ignoreSelfText = true;
    view.telemetryId = "ov1t2set";
    auto tree = hui::Mount(view);
    hui::Node* row = tree->FindById("whole.id");
    ASSERT_NE(row, nullptr);
    hui::Node* button = Button(*tree);
    // The observer state is filled by mounting; no click or focus is needed.
    EXPECT_EQ(buttonId.Get(), button->RuntimeId());
    EXPECT_TRUE(button->Get(hui::props::kAccessibilityIgnoreSelfText));
    EXPECT_EQ(Str(button, hui::props::kTelemetryId), "ov1t2set");
    EXPECT_EQ(button->Get(hui::props::kTelemetryModule), 4);

    // The flags are changed one at a time to show that they are bound to the right places: a
    // disabled row stays visible, and only the second flag hides it.
    choice.enabled = false;
    EXPECT_TRUE(row->IsShown());
    EXPECT_FALSE(button->IsEnabled());
    choice.visible = false;
    EXPECT_FALSE(row->IsShown());
}

TEST_F(ButtonViewTest, SecondRowShowsTextsSideBySide) {
    hui::State<std::string> description("Ext. 1001");
    hui::State<bool> shown(true);
    int clicks = 0;
    // The description comes last here, after the button text, while SettingButtonView takes it in
    // the middle. All three are texts, so swapped arguments would still compile.
    SettingButtonView2 view(std::string("Direct line"), std::string("Copy"), description);
    view.onClick = [&] { ++clicks; };
    view.visible = shown;
    auto tree = hui::Mount(view);
    hui::Node* row = tree->FindById("setting.item.");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(tree->FindByText("Ext. 1001")->Get(hui::props::kMaxWidth), 462.f);
    hui::Node* button = Button(*tree);
    EXPECT_EQ(Str(button, hui::props::kAccessibilityName), "Direct line Ext. 1001");
    EXPECT_EQ(Str(button, hui::props::kAccessibilityDescription), "");
    description = "";
    // The separating space goes together with the description.
    EXPECT_EQ(Str(button, hui::props::kAccessibilityName), "Direct line");
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(clicks, 1);
    row->Hover(true);
    EXPECT_EQ(Str(row, hui::props::kBackground), kButtonHover);
    shown = false;
    // The flag was set on the view, yet the button inside reports itself as hidden too.
    EXPECT_FALSE(button->IsShown());

    SettingButtonView2 asDescription(std::string("Direct line"), std::string("Copy"), std::string("Ext. 1001"));
    asDescription.titleAsDescription = true;
    auto other = hui::Mount(asDescription);
    EXPECT_EQ(Str(Button(*other), hui::props::kAccessibilityName), "");
    // The joined text moves as a whole to the description property, leaving the name empty.
    EXPECT_EQ(Str(Button(*other), hui::props::kAccessibilityDescription), "Direct line Ext. 1001");
    SettingButtonView2 bare(std::string("T"), std::string("B"), std::string(""));
    auto bareTree = hui::Mount(bare);
    ExpectClickChangesNothing(*bareTree, Button(*bareTree));
}

}  // namespace
