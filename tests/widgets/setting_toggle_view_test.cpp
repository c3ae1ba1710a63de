/*
 * Mounts toggle setting rows into a node tree and checks what a user or a screen reader meets: the
 * switch, the description, the information icon and its popover. The fixture owns one record of
 * value, enabled and visible states, and a bound row reads and writes those same states, so a test
 * changes one side and inspects the other. A change made by clicking passes through the record's
 * update callback into the list of writes, while a quiet read moves the switch without adding to
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <hVideoUIVelum/SettingDialog/setting_item_state.h>
#include <hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h>

#include "widget_test_support.h"

namespace {

using test_support::OfKind;
using test_support::Str;
using widget_tests::WidgetTest;

constexpr const char* kHover = "state/state-subtle-neutral-hover";

class ToggleViewTest : public WidgetTest {
protected:
    // A model's record with a write-back that counts what the user changed.
    void SetUp() override {
        WidgetTest::SetUp();
        // Installed before a row binds to the record, so the first click is already counted. The
        // callback runs for a user's change but not for SetCheckedWithoutNotify, which the first
        // test relies on.
        item.value.SetUpdate([this](const bool& v) { writes.push_back(v); });
    }

    // Returns the row by value, still bound to item, so a test can adjust it before mounting and
    // two rows from here share one record. The id sample becomes setting.item.sample once mounted,
    // while the test id is used as it stands.
    SettingToggleView Row(const std::string& title = "Title") {
        SettingToggleView row(title);
        row.BindItemStates(item);
        row.id = "sample";
        row.Extra().testId = "sample_toggle";
        return row;
    }

    hui::Node* Toggle(hui::MountedTree& tree) { return tree.FindByTestId("sample_toggle"); }
    // Matches on kind and icon together so that another icon button cannot be taken for it. Gives
    // the first match or null, and does not look at whether the node is shown.
    hui::Node* InfoIcon(hui::MountedTree& tree) {
        return tree.Root()->FindFirst([](const hui::Node& n) {
            return n.Kind() == "IconButton" && n.Get(hui::props::kIcon) == hui::IconButton::kInformationIcon;
        });
    }

    BoolSettingItemState item;
    std::vector<bool> writes;
};

TEST_F(ToggleViewTest, FlippingTheSwitchWritesTheRecordAndQuietReadsDoNot) {
    auto tree = hui::Mount(Row());
    hui::Node* row = tree->FindById("setting.item.sample");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->IsShown());
    hui::Node* toggle = Toggle(*tree);
    ASSERT_NE(toggle, nullptr);
    // The fallback is the opposite of the expected value, so a switch that lacks the property
    // fails here instead of passing.
    EXPECT_FALSE(toggle->PropOr(hui::props::kOn, true));

    EXPECT_TRUE(toggle->Click());
    EXPECT_TRUE(item.value.Get());
    EXPECT_EQ(writes, std::vector<bool>{true});

    item.SetCheckedWithoutNotify(false);  // the model reads the policy back
    EXPECT_FALSE(toggle->PropOr(hui::props::kOn, true));
    EXPECT_EQ(writes.size(), 1u);

    item.SetVisible(false);
    EXPECT_FALSE(row->IsShown());
    // Hiding the row also makes its switch refuse the click, although the switch itself was not
    // hidden.
    EXPECT_FALSE(toggle->Click());
    EXPECT_EQ(writes.size(), 1u);
}

TEST_F(ToggleViewTest, RowIdIsPrefixedUnlessGivenWhole) {
    struct Case {
        bool idIsFull;
        std::string id;
        std::string expected;
    };
    // noti.autoDetected gains the setting.item. prefix, and page.whole.id is kept because idIsFull
    // is set. The id belongs on the row's HorizontalStack, so it is checked there and also through
    // the lookup by id.
    for (const Case& c : std::vector<Case>{{false, "noti.autoDetected", "setting.item.noti.autoDetected"},
                                           {true, "page.whole.id", "page.whole.id"}}) {
        SettingToggleView view("Title");
        view.id = c.id;
        view.idIsFull = c.idIsFull;
        auto tree = hui::Mount(view);
        EXPECT_EQ(tree->Root()->FindByKind("HorizontalStack")->Id(), c.expected) << c.id;
        EXPECT_NE(tree->FindById(c.expected), nullptr) << c.id;
    }
}

TEST_F(ToggleViewTest, DescriptionIsALinkOnlyWithMarkupAndFeedsTheSwitchTexts) {
    struct Case {
        std::string description;
        bool asHelp;
        const char* shownKind;  // nullptr: no description line
        std::string name;
        std::string help;
    };
    // An empty description adds neither a line nor a trailing space to the name. Plain words go to
    // the name as Title Plain words, or to the help when asHelp is set, but not to both. A lone
    // opening brace is enough for a Link, and the name carries the markup as written.
    const std::vector<Case> cases = {
        {"", false, nullptr, "Title", ""},
        {"", true, nullptr, "Title", ""},
        {"Plain words", false, "Text", "Title Plain words", ""},
        {"Plain words", true, "Text", "Title", "Plain words"},
        {"See [help]{https://help.example/x}", false, "Link", "Title See [help]{https://help.example/x}", ""},
        {"Braces { only", false, "Link", "Title Braces { only", ""},
    };
    for (const Case& c : cases) {
        SettingToggleView view(std::string("Title"), c.description);
        view.Extra().testId = "t";
        view.descriptionAsHelp = c.asHelp;
        auto tree = hui::Mount(view);
        auto descriptionNodes = tree->FindAll([](const hui::Node& n) {
            return n.Get(hui::props::kTypography) == 24 && (n.Kind() == "Text" || n.Kind() == "Link");
        });
        if (c.shownKind == nullptr) {
            EXPECT_TRUE(descriptionNodes.empty()) << c.description;
        } else {
            ASSERT_EQ(descriptionNodes.size(), 1u) << c.description;
            EXPECT_EQ(descriptionNodes[0]->Kind(), c.shownKind) << c.description;
            EXPECT_EQ(descriptionNodes[0]->Get(hui::props::kColor), "text/text-neutral");
            if (std::string(c.shownKind) == "Text") {
                EXPECT_EQ(descriptionNodes[0]->Get(hui::props::kWrapMode), 1);
            }
        }
        hui::Node* toggle = tree->FindByTestId("t");
        EXPECT_EQ(Str(toggle, hui::props::kAccessibilityName), c.name) << c.description;
        EXPECT_EQ(Str(toggle, hui::props::kAccessibilityHelp), c.help) << c.description;
    }
}

TEST_F(ToggleViewTest, DescriptionFollowsItsStateAndReportsLinkClicks) {
    hui::State<std::string> description("");
    std::vector<std::string> clicked;
    SettingToggleView view(std::string("Title"), description);
    view.Extra().testId = "t";
    view.Extra().onDescriptionLinkClicked = [&](hui::Link::DestType, const std::string& target) { clicked.push_back(target); };
    auto tree = hui::Mount(view);
    EXPECT_EQ(tree->FindByKind("Link"), nullptr);

    description = "Read the [article]{https://help.example/a}";
    // Looked up after the change because the link did not exist until markup arrived. Its text
    // drops the braces and target, while the switch's name keeps them.
    hui::Node* link = tree->FindByKind("Link");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->Text(), "Read the article");
    EXPECT_EQ(Str(tree->FindByTestId("t"), hui::props::kAccessibilityName), "Title Read the [article]{https://help.example/a}");
    EXPECT_TRUE(link->ClickLink(0));
    EXPECT_EQ(clicked, std::vector<std::string>{"https://help.example/a"});

    description.SetWithoutNotify("Now plain");  // a quiet read is shown too
    EXPECT_EQ(tree->FindByKind("Link"), nullptr);
    EXPECT_NE(tree->FindByText("Now plain"), nullptr);
}

TEST_F(ToggleViewTest, NoInformationMeansNoIconAndClearsTheModelFlag) {
    hui::State<std::string> tip("");
    // Begins as true on purpose: with an empty tip the mounted row must write false back, which a
    // false start could not show.
    hui::State<bool> modelShown(true);
    auto view = Row();
    view.BindInfoTooltip(tip, modelShown);
    auto tree = hui::Mount(view);
    EXPECT_FALSE(modelShown.Get());
    EXPECT_EQ(InfoIcon(*tree), nullptr);

    tip = "Why this matters";
    EXPECT_TRUE(modelShown.Get());
    hui::Node* icon = InfoIcon(*tree);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(Str(icon, hui::props::kAccessibilityName), "Learn more about Title");
    EXPECT_EQ(Str(icon, hui::props::kAccessibilityDescription), "Why this matters");
    // A popover with text alone takes no focus. The link-only test below expects the opposite,
    // since a link has to be reachable.
    EXPECT_FALSE(icon->PropOr(hui::props::kPopoverCanFocus, true));
    ASSERT_TRUE(icon->Click());
    ASSERT_NE(icon->Popover(), nullptr);
    EXPECT_NE(icon->Popover()->FindByText("Why this matters"), nullptr);
    EXPECT_EQ(icon->Popover()->FindByKind("Link"), nullptr);
    // The title gives up 24 of its width while the icon is there: 412 with it and 436 once it is
    // gone.
    EXPECT_EQ(tree->FindByText("Title")->Get(hui::props::kMaxWidth), 412.f);

    tip.SetWithoutNotify("");  // a model's quiet read removes the icon again
    EXPECT_FALSE(modelShown.Get());
    EXPECT_EQ(InfoIcon(*tree), nullptr);
    EXPECT_EQ(tree->FindByText("Title")->Get(hui::props::kMaxWidth), 436.f);
}

TEST_F(ToggleViewTest, LinkOnlyInformationOpensTheRegisteredUrlFunction) {
    auto view = Row();
    view.Extra().linkText = "Learn more";
    view.Extra().linkUrl = "https://help.example/toggle";
    auto tree = hui::Mount(view);
    hui::Node* icon = InfoIcon(*tree);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->Get(hui::props::kPopoverCanFocus));
    EXPECT_EQ(Str(icon, hui::props::kAccessibilityDescription), "");
    EXPECT_EQ(Str(icon, hui::props::kAccessibilityName), "Learn more about Title");
    ASSERT_TRUE(icon->OpenPopover());
    hui::Node* popover = icon->Popover();
    auto texts = OfKind(popover, "Text");
    EXPECT_TRUE(texts.empty());  // no tooltip text, only the link
    hui::Node* link = popover->FindByKind("Link");
    ASSERT_NE(link, nullptr);

    EXPECT_TRUE(link->Click());  // nothing registered: nothing happens
    std::vector<std::string> opened;
    // Registered after the popover was opened, and the same link node is clicked again, so the
    // function must be looked up at the click and not when the link was built.
    hui::Environment::Instance().RegisterFunc(hui::Environment::openUrl,
                                              [&](const std::string& url) { opened.push_back(url); });
    EXPECT_TRUE(link->Click());
    EXPECT_EQ(opened, std::vector<std::string>{"https://help.example/toggle"});
}

TEST_F(ToggleViewTest, InformationIconNameAndVisibilityRules) {
    hui::State<bool> iconVisible(true);
    hui::State<std::string> title("Mute on join");
    SettingToggleView view(title, std::string());
    view.tooltip = std::string("Tip");
    view.Extra().infoIconVisible = iconVisible;
    auto tree = hui::Mount(view);
    hui::Node* icon = InfoIcon(*tree);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(Str(icon, hui::props::kAccessibilityName), "Learn more about Mute on join");
    title = "Mute when joining";
    EXPECT_EQ(Str(icon, hui::props::kAccessibilityName), "Learn more about Mute when joining");
    iconVisible = false;
    // Hidden through the state, the icon stays in the tree, unlike the icon of a row without
    // information, which is absent.
    EXPECT_FALSE(icon->IsShown());

    // A learn-more text without a place for the title names nothing.
    CSettingComponentString::GetInstance()->learnMoreAboutText = "Learn more";
    auto other = hui::Mount(view);
    EXPECT_EQ(Str(InfoIcon(*other), hui::props::kAccessibilityName), "");
}

TEST_F(ToggleViewTest, InformationOnTheSwitchUsesTriggerModes) {
    hui::State<bool> iconVisible(true);
    auto view = Row();
    view.tooltip = std::string("Explained here");
    view.Extra().infoOnToggle = true;
    view.Extra().infoIconVisible = iconVisible;
    auto tree = hui::Mount(view);
    EXPECT_EQ(InfoIcon(*tree), nullptr);
    hui::Node* toggle = Toggle(*tree);
    EXPECT_EQ(toggle->PropOr(hui::props::kPopoverTriggerMode, hui::PopoverTriggerMode(-1)), hui::popoverTipOn);
    EXPECT_TRUE(toggle->Get(hui::props::kForceFocusable));
    EXPECT_TRUE(toggle->Get(hui::props::kAccessibilityFocusable));
    EXPECT_EQ(Str(toggle, hui::props::kAccessibilityDescription), "Explained here");
    ASSERT_TRUE(toggle->OpenPopover());
    EXPECT_NE(toggle->Popover()->FindByText("Explained here"), nullptr);

    // For a separate icon this state hides the node; here it turns the switch's popover trigger
    // off.
    iconVisible = false;
    EXPECT_EQ(toggle->PropOr(hui::props::kPopoverTriggerMode, hui::PopoverTriggerMode(-1)), hui::popoverTipOff);

    auto bare = Row();
    bare.Extra().infoOnToggle = true;
    auto bareTree = hui::Mount(bare);
    EXPECT_EQ(Toggle(*bareTree)->PropOr(hui::props::kPopoverTriggerMode, hui::PopoverTriggerMode(-1)),
              hui::popoverTipOff);
}

TEST_F(ToggleViewTest, DisabledRowRefusesClicksButKeepsTitleAndInformation) {
    auto view = Row();
    view.tooltip = std::string("Locked by your administrator");
    auto tree = hui::Mount(view);
    hui::Node* title = tree->FindByText("Title");
    hui::Node* toggle = Toggle(*tree);
    EXPECT_EQ(Str(title, hui::props::kColor), "text/text-stronger-neutral");

    // Disabling goes through the record, so it reaches the row after mounting. The title changes
    // colour but its node stays enabled, and the icon still opens, so a user can read why the
    // setting is locked.
    item.SetEnabled(false);
    EXPECT_EQ(Str(title, hui::props::kColor), "text/text-neutral");
    EXPECT_TRUE(title->IsEnabled());  // not dimmed by the disabled row
    EXPECT_FALSE(toggle->IsEnabled());
    EXPECT_FALSE(toggle->Click());
    EXPECT_FALSE(item.value.Get());
    EXPECT_TRUE(writes.empty());
    hui::Node* icon = InfoIcon(*tree);
    ASSERT_TRUE(icon->Click());
    EXPECT_NE(icon->Popover(), nullptr);

    item.SetEnabled(true);
    EXPECT_EQ(Str(title, hui::props::kColor), "text/text-stronger-neutral");
    EXPECT_TRUE(toggle->Click());
    EXPECT_EQ(writes, std::vector<bool>{true});
}

TEST_F(ToggleViewTest, SwitchAloneDisabledRecoloursTheTitle) {
    // Separate from the record's enabled state: the row stays enabled and the switch alone
    // refuses, yet the title takes the disabled colour.
    hui::State<bool> switchEnabled(false);
    auto view = Row();
    view.Extra().toggleEnabled = switchEnabled;
    auto tree = hui::Mount(view);
    EXPECT_EQ(Str(tree->FindByText("Title"), hui::props::kColor), "text/text-neutral");
    EXPECT_TRUE(tree->FindById("setting.item.sample")->IsEnabled());
    EXPECT_FALSE(Toggle(*tree)->Click());
    switchEnabled = true;
    EXPECT_EQ(Str(tree->FindByText("Title"), hui::props::kColor), "text/text-stronger-neutral");
    EXPECT_TRUE(Toggle(*tree)->Click());
}

TEST_F(ToggleViewTest, HoverHighlightsEachMountedRowOnItsOwn) {
    auto view = Row();
    // One view is placed twice, so both rows have the same id and FindAll is needed to tell them
    // apart. Hover state has to belong to the mounted row and not to the view they share.
    auto tree = hui::Mount(hui::VerticalStack{view, view});
    auto rows = tree->FindAll([](const hui::Node& n) { return n.Id() == "setting.item.sample"; });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0]->Hover(true));
    EXPECT_EQ(Str(rows[0], hui::props::kBackground), kHover);
    EXPECT_EQ(Str(rows[1], hui::props::kBackground), "");
    rows[0]->Hover(false);
    EXPECT_EQ(Str(rows[0], hui::props::kBackground), "");
}

TEST_F(ToggleViewTest, InsetsLeadingIconAndHiddenSwitch) {
    auto plain = Row();
    auto compact = Row();
    compact.compactInsets = true;
    compact.Extra().leadingIcon = "icon_camera.svg";
    compact.toggleHidden = true;
    auto plainTree = hui::Mount(plain);
    auto compactTree = hui::Mount(compact);
    EXPECT_EQ(plainTree->FindById("setting.item.sample")->PropOr(hui::props::kPadding, Layout::EdgeInsets{}),
              (Layout::EdgeInsets{8, 8, 8, 8}));
    EXPECT_EQ(compactTree->FindById("setting.item.sample")->PropOr(hui::props::kPadding, Layout::EdgeInsets{}),
              (Layout::EdgeInsets{8, 6, 8, 6}));

    hui::Node* spacer = plainTree->FindByKind("Spacer");
    ASSERT_NE(spacer, nullptr);
    EXPECT_EQ(spacer->Get(hui::props::kHeight), 24.f);
    EXPECT_EQ(plainTree->FindByKind("Image"), nullptr);

    hui::Node* image = compactTree->FindByKind("Image");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(Str(image, hui::props::kImage), "icon_camera.svg");
    EXPECT_EQ(image->PropOr(hui::props::kPadding, Layout::EdgeInsets{}), (Layout::EdgeInsets{0, 0, 8, 0}));
    // toggleHidden keeps the switch in the tree, found by its test id, but it is neither shown nor
    // clickable.
    EXPECT_FALSE(Toggle(*compactTree)->IsShown());
    EXPECT_FALSE(Toggle(*compactTree)->Click());
}

TEST_F(ToggleViewTest, RowsLeaveNothingBehindOnLongLivedStates) {
    hui::State<std::string> title("Title");
    hui::State<std::string> description("");
    hui::State<std::string> tip("");
    hui::State<bool> modelShown(false);
    hui::State<bool> switchEnabled(true);
    // Order matters: the loop reads before[9], the tenth entry, as the watcher count of tip.
    // Adding or moving an entry above it shifts that index.
    auto counts = [&] {
        return std::vector<std::size_t>{
            item.value.UpdateCount(),    item.value.WatcherCount(),    item.enabled.UpdateCount(),
            item.enabled.WatcherCount(), item.visible.WatcherCount(),  title.WatcherCount(),
            title.UpdateCount(),         description.WatcherCount(),   description.UpdateCount(),
            tip.WatcherCount(),          tip.UpdateCount(),            modelShown.WatcherCount(),
            modelShown.UpdateCount(),    switchEnabled.WatcherCount(), switchEnabled.UpdateCount(),
        };
    };
    // Taken as a baseline because the counts need not be zero: SetUp has already installed an
    // update callback on item.value.
    const auto before = counts();
    for (int i = 0; i < 100; ++i) {
        SettingToggleView view(title, description);
        view.BindItemStates(item).BindInfoTooltip(tip, modelShown);
        view.Extra().toggleEnabled = switchEnabled;
        view.Extra().testId = "t";
        // Cycles of two and three give each pairing within six passes: pass 0 has the information
        // on the switch and an empty tip, pass 1 a separate icon and a tip.
        view.Extra().infoOnToggle = (i % 2) == 0;
        auto tree = hui::Mount(view);
        ASSERT_GT(tip.WatcherCount(), before[9]);  // the live row follows the tooltip
        tip = (i % 3) ? "tip" : "";
        description = "Description " + std::to_string(i);
        tree->FindByTestId("t")->Click();
        tree->Root()->FindFirst([](const hui::Node& n) { return n.Kind() == "HorizontalStack"; })->Hover(true);
    }
    // View and tree are gone at the end of each pass, so a count above the baseline would mean a
    // watcher or callback left behind.
    EXPECT_EQ(counts(), before);
    // Nothing of the destroyed rows runs any more.
    title = "Other";
    description = "";
    tip = "another tip";
    item.SetEnabled(false);
    // One write for each of the 100 clicks in the loop; the changes just above must add none.
    EXPECT_EQ(writes.size(), 100u);
}

}  // namespace
