/*
 * Checks the assistant's settings page, whose cells are built from setting records the conference
 * supplies. The fixture keeps those records in settings, and Answer() hands them to the
 * conference; once the page is open, OnBvaPrivilegeSettingsChanged() makes the panel take up the
 * new answer. In the other direction, a choice made in a cell ends up in Sent() as a call with
 * setting id, option value and list of sub-item values. Several tests hold on to nodes and compare
 * their addresses to tell a rebuilt row from one that was kept.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <hVideoUIVelum/MeetingHostControl/bva_host_control_view.h>
#include <hVideoUIVelum/SettingDialog/setting_component_string.h>

#include "panel_fixture.h"

namespace host_tools_panel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The kind decides the control of the whole cell: the tests expect a drop-down for options of kind
// 1 and a check box per option for kind 2.
halvo_data::BVAPrivilegeSettingItem Option(const char* value, const char* label, std::uint32_t kind,
                                           bool selected, std::vector<halvo_data::BVAPrivilegeSubItem> subs = {}) {
    halvo_data::BVAPrivilegeSettingItem o;
    o.value = value;
    o.label = label;
    o.kind = kind;
    o.selected = selected ? 1 : 0;
    o.subItems = std::move(subs);
    return o;
}

halvo_data::BVAPrivilegeSubItem Sub(const char* value, const char* label, bool checked) {
    halvo_data::BVAPrivilegeSubItem s;
    s.value = value;
    s.label = label;
    s.checked = checked ? 1 : 0;
    return s;
}

// The tip is derived from the title, so "Summaries" gets "Summaries tip", which the information
// button tests look for.
halvo_data::BVASettingItem Setting(std::uint32_t id, const char* title, std::vector<halvo_data::BVAPrivilegeSettingItem> options,
                                   bool visible = true) {
    halvo_data::BVASettingItem s;
    s.id = id;
    s.title = title;
    s.titleTip = (std::string(title) + " tip").c_str();
    s.options = std::move(options);
    s.visible = visible ? 1 : 0;
    return s;
}

// Supplies two visible settings, one per kind of control, and a hidden third. The constructor
// fills in everything before a test opens the panel, so a test that needs other records changes
// them and calls Answer() before OpenAssistant().
class HostToolsBva : public PanelTest {
protected:
    HostToolsBva() {
        Tools().Participant().SetOption(19, State{1, 1, 1, 0});
        summary = Setting(1, "Summaries",
                          {Option("off", "Off", 1, false), Option("hosts", "Hosts", 1, false),
                           Option("all", "Everyone", 1, true, {Sub("chat", "Include chat", true), Sub("x", "X", true)})});
        // The descriptions must be set before summary is put into settings.items, since the list
        // takes a copy.
        summary.description = "Who gets the summary";
        summary.descriptionTip = "Sent after the meeting";
        questions = Setting(2, "Questions", {Option("hosts", "Hosts", 2, true), Option("all", "Everyone", 2, false)});
        // The items are copies: a later change to summary or questions has no effect until the
        // list is assigned again. Tests that edit settings.items directly skip that step, but
        // still need Answer().
        settings.items = {summary, questions, Setting(3, "Hidden", {Option("a", "A", 1, true)}, false)};
        settings.webSettingsText = "More settings on the web";
        settings.webSettingsAddress = "https://example.com/assistant";
        Answer();
        // State 1 is the live one, in which the cells are enabled; a test below switches to 2 for
        // an assistant that is not live.
        uui.Bva().SetBvaState(1);
    }
    void Answer() { conf.DefaultInst().Context().Bva().SetBvaPrivilegeSettings(settings); }
    void OpenAssistant() {
        Open();
        Go(kHostControlBva);
    }
    // The record is not cleared between steps, so a second expectation in the same test lists the
    // earlier calls too.
    std::vector<std::string> Sent() { return conf.DefaultInst().Status().Calls(); }
    // Only shown boxes match, so a hidden box counts as absent in the tests.
    static test_support::NodeMatcher Box(const std::string& label) {
        return test_support::OfKind("Checkbox") && test_support::WithText(label) && test_support::IsShown();
    }
    // Gives -1 when no shown box has the label, which differs from a box that is merely unchecked.
    // With several matches the first one counts.
    int StatusOf(const std::string& label) {
        const auto boxes = Panel().All(Box(label));
        return boxes.empty() ? -1 : boxes[0]->PropOr(hui::Checkbox::kStatus, hui::Checkbox::Status(-1));
    }

    halvo_data::BVASettingItem summary, questions;
    halvo_data::BVAPrivilegeSettings settings;
};

TEST_F(HostToolsBva, OneCellPerVisibleSettingByOptionKind) {
    OpenAssistant();
    EXPECT_EQ(ShownPage(), Res("LN_BVA_1082856"));
    // Three settings were supplied, but the one titled "Hidden" is not visible and gets no cell.
    ASSERT_EQ(Mgr().bvaSettingItems.Get().size(), 2u);
    EXPECT_TRUE(Panel().Contains(Text("Summaries")));
    EXPECT_TRUE(Panel().Contains(Text("Questions")));
    EXPECT_FALSE(Panel().Contains(Text("Hidden")));
    // The drop-down cell shows its first selected option and that option's sub-item.
    hui::Node* dropdown = tree->FindByKind("Dropdown");
    ASSERT_NE(dropdown, nullptr);
    // "Everyone" is the only selected option and stands third, hence index 2.
    EXPECT_EQ(dropdown->PropOr(hui::props::kSelectedIndex, -1), 2);
    EXPECT_EQ(dropdown->Get(hui::props::kOptions),
              (std::vector<std::string>{"Off", "Hosts", "Everyone"}));
    EXPECT_EQ(dropdown->Get(hui::props::kAccessibilityName), "Who gets the summary");
    EXPECT_EQ(StatusOf("Include chat"), hui::Checkbox::checked);
    // The check-box cell has no drop-down: a box per option, ticked where selected.
    EXPECT_EQ(tree->FindAll([](const hui::Node& n) { return n.Kind() == "Dropdown"; }).size(), 1u);
    EXPECT_EQ(StatusOf("Hosts"), hui::Checkbox::checked);
    EXPECT_EQ(StatusOf("Everyone"), hui::Checkbox::unchecked);
    // The request permission row, then the heading and divider above the cells.
    EXPECT_TRUE(Panel().Contains(ControlOf(Res("LN_Toolbar_Setting_Request_BVA_1060393"), "Toggle")));
    EXPECT_EQ(Panel().One(ControlOf(Res("LN_Toolbar_Setting_Request_BVA_1060393"), "Toggle"))->Get(hui::props::kTelemetryId),
              "o1xjzfwf");
    // The first of two cells draws its bottom divider, the last does not.
    auto bottomDividers = [&] {
        // The padding is what tells a cell's bottom divider from the other dividers on the page.
        return tree->FindAll([](const hui::Node& n) {
            return n.Kind() == "Divider" && n.IsShown() &&
                   n.PropOr(hui::props::kPadding, Layout::EdgeInsets{}) == Layout::EdgeInsets{0, 20, 0, 4};
        }).size();
    };
    EXPECT_EQ(bottomDividers(), 1u);
    // With one setting left, its cell is first and last at once, so the count falls from 1 to 0.
    settings.items = {summary};
    Answer();
    Mgr().OnBvaPrivilegeSettingsChanged();
    EXPECT_EQ(bottomDividers(), 0u);
}

TEST_F(HostToolsBva, TheInformationButtonsNameTheirSubject) {
    OpenAssistant();
    auto title = Panel().One(Text("Summaries"));
    hui::Node* icon = title->Parent()->FindByKind("IconButton");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Get(hui::props::kAccessibilityName),
              BvaSettingItemCellView::MakeInfoAccessibilityName("Summaries"));
    // The check above compares the helper with itself in effect, so this one makes sure that the
    // name really contains the title.
    EXPECT_NE(BvaSettingItemCellView::MakeInfoAccessibilityName("Summaries").find("Summaries"), std::string::npos);
    EXPECT_EQ(icon->Get(hui::props::kAccessibilityHelp), "Summaries tip");
    // A setting without a description has no description row.
    EXPECT_EQ(Panel().One(Text("Questions"))->Parent()->Parent()->FindByText("Who gets the summary"), nullptr);
}

TEST_F(HostToolsBva, PickingAnOptionSendsItAndShowsItsSubItem) {
    OpenAssistant();
    hui::Node* dropdown = tree->FindByKind("Dropdown");
    ASSERT_NE(dropdown, nullptr);
    // "Off" has no sub-items, so the call carries an empty list and the sub-item box disappears.
    ASSERT_TRUE(dropdown->Select(0));
    host.RunPending();
    EXPECT_THAT(Sent(), ElementsAre("SetBvaPrivilegeSetting(1, \"off\", {})"));
    EXPECT_FALSE(Panel().Contains(Box("Include chat")));
    // Back to the option with sub-items: its checked values travel with it.
    ASSERT_TRUE(tree->FindByKind("Dropdown")->Select(2));
    host.RunPending();
    // Both "chat" and "x" are checked under "Everyone", so both values go out although the user
    // touched only the drop-down.
    EXPECT_THAT(Sent(), ElementsAre("SetBvaPrivilegeSetting(1, \"off\", {})",
                                    "SetBvaPrivilegeSetting(1, \"all\", {\"chat\", \"x\"})"));
    EXPECT_EQ(StatusOf("Include chat"), hui::Checkbox::checked);
}

TEST_F(HostToolsBva, TheSubItemSendsTheNormalisedList) {
    // The values are out of order and one is empty. Ticking "m" must send b, m, z: sorted, with
    // the empty value left out although it is checked. Unticking it again leaves b, z.
    summary.options[2].subItems = {Sub("m", "Include chat", false), Sub("z", "Z", true), Sub("", "Empty", true),
                                   Sub("b", "B", true)};
    settings.items = {summary, questions};
    Answer();
    OpenAssistant();
    ASSERT_EQ(StatusOf("Include chat"), hui::Checkbox::unchecked);
    // The box belongs to the first sub-item, "m"; the other checked values are sent along with
    // each change, not just the one that moved.
    ASSERT_TRUE(Panel().One(Box("Include chat"))->SetStatus(hui::Checkbox::checked));
    host.RunPending();
    ASSERT_TRUE(Panel().One(Box("Include chat"))->SetStatus(hui::Checkbox::unchecked));
    host.RunPending();
    EXPECT_THAT(Sent(), ElementsAre("SetBvaPrivilegeSetting(1, \"all\", {\"b\", \"m\", \"z\"})",
                                    "SetBvaPrivilegeSetting(1, \"all\", {\"b\", \"z\"})"));
}

TEST_F(HostToolsBva, ALockedSettingDisablesItsControlsButNotItsInformation) {
    // One setting of each kind is locked, so the drop-down, its sub-item box and the option boxes
    // are all covered.
    summary.locked = 1;
    questions.locked = 1;
    settings.items = {summary, questions};
    Answer();
    OpenAssistant();
    EXPECT_FALSE(tree->FindByKind("Dropdown")->IsEnabled());
    EXPECT_FALSE(Panel().One(Box("Include chat"))->IsEnabled());
    EXPECT_FALSE(Panel().One(Box("Hosts"))->IsEnabled());
    EXPECT_FALSE(Panel().One(Box("Everyone"))->IsEnabled());
    hui::Node* icon = Panel().One(Text("Summaries"))->Parent()->FindByKind("IconButton");
    // The information button has to work while the controls around it are disabled, so that the
    // tip can still be read.
    ASSERT_TRUE(icon->OpenPopover());
    EXPECT_NE(icon->Popover()->FindByText("Summaries tip"), nullptr);
    // Opening the tip must not count as a choice.
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(HostToolsBva, TheCellsFollowTheAssistantsState) {
    OpenAssistant();
    const std::string heading = Res("LN_HUIST_Host_Tool_Participant_Permissions_1402800");
    EXPECT_TRUE(Panel().Contains(Text(heading)));
    EXPECT_TRUE(Panel().One(Box("Hosts"))->IsEnabled());
    // Not live: the cells stay but the loop is disabled; the heading and divider go.
    uui.Bva().SetBvaState(2);
    Mgr().OnBvaPrivilegeSettingsChanged();
    EXPECT_FALSE(Panel().One(Box("Hosts"))->IsEnabled());
    EXPECT_FALSE(Panel().Contains(Text(heading)));
    // Live again, but the permission hidden: heading and divider follow both.
    uui.Bva().SetBvaState(1);
    Mgr().OnBvaPrivilegeSettingsChanged();
    EXPECT_TRUE(Panel().Contains(Text(heading)));
    // The heading goes as soon as the value changes, without another settings notification. It
    // needs both a live assistant and a visible permission row.
    Mgr().requestBvaPermission.visible = false;
    EXPECT_FALSE(Panel().Contains(Text(heading)));
}

// A check box sends its option with an empty list, checked or not; the boxes
// then show what was sent, even when the host's answer matches the prediction.
TEST_F(HostToolsBva, CheckBoxesShowTheOptionSent) {
    OpenAssistant();
    // Clicking the selected box does not clear the choice: "hosts" is sent again, and the box is
    // ticked once more because it is the option sent.
    Panel().One(Box("Hosts")).Click();  // the selected one, unticked by the click
    host.RunPending();
    EXPECT_EQ(StatusOf("Hosts"), hui::Checkbox::checked);
    EXPECT_EQ(StatusOf("Everyone"), hui::Checkbox::unchecked);
    Panel().One(Box("Everyone")).Click();
    host.RunPending();
    EXPECT_EQ(StatusOf("Hosts"), hui::Checkbox::unchecked);
    EXPECT_EQ(StatusOf("Everyone"), hui::Checkbox::checked);
    EXPECT_THAT(Sent(), ElementsAre("SetBvaPrivilegeSetting(2, \"hosts\", {})", "SetBvaPrivilegeSetting(2, \"all\", {})"));
    // The host confirms the prediction: nothing is rebuilt and the boxes stay.
    settings.items[1].options[0].selected = 0;
    settings.items[1].options[1].selected = 1;
    Answer();
    auto before = Panel().One(Box("Everyone"));
    Mgr().OnBvaPrivilegeSettingsChanged();
    // The same node address means the row was kept; a rebuilt one would be a different node, as
    // the old handle is still held.
    EXPECT_EQ(Panel().One(Box("Everyone")).get(), before.get());
    EXPECT_EQ(StatusOf("Everyone"), hui::Checkbox::checked);
    EXPECT_EQ(StatusOf("Hosts"), hui::Checkbox::unchecked);
}

// A refresh rebuilds only the row of the setting that changed; the other row
// keeps its nodes and what the user opened in it.
TEST_F(HostToolsBva, ARefreshRebuildsOnlyTheRowOfAChangedSetting) {
    OpenAssistant();
    // The handles keep the nodes alive, so a rebuilt row never shares an address.
    const auto summaryTitle = Panel().One(Text("Summaries"));
    auto summaryDropdown = Panel().One(test_support::OfKind("Dropdown"));
    auto hostsBox = Panel().One(Box("Hosts"));
    hui::Node* icon = summaryTitle->Parent()->FindByKind("IconButton");
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(icon->OpenPopover());

    // Only the questions record changes. Its row must be new, while the summaries row keeps its
    // title node, its drop-down and the open popover.
    settings.items[1].title = "Questions asked";
    Answer();
    Mgr().OnBvaPrivilegeSettingsChanged();
    EXPECT_FALSE(Panel().Contains(Text("Questions")));
    EXPECT_TRUE(Panel().Contains(Text("Questions asked")));
    EXPECT_NE(Panel().One(Box("Hosts")).get(), hostsBox.get());
    EXPECT_EQ(Panel().One(Text("Summaries")).get(), summaryTitle.get());
    EXPECT_EQ(Panel().One(test_support::OfKind("Dropdown")).get(), summaryDropdown.get());
    EXPECT_NE(icon->Popover(), nullptr);

    // The other way round.
    hostsBox = Panel().One(Box("Hosts"));
    // Changing a single sub-item is enough to make the summaries row count as changed.
    settings.items[0].options[2].subItems[0].checked = 0;
    Answer();
    Mgr().OnBvaPrivilegeSettingsChanged();
    EXPECT_EQ(Panel().One(Box("Hosts")).get(), hostsBox.get());
    EXPECT_NE(Panel().One(test_support::OfKind("Dropdown")).get(), summaryDropdown.get());
    EXPECT_EQ(StatusOf("Include chat"), hui::Checkbox::unchecked);

    // A choice the host did not take: its row shows the host's choice again,
    // although the host's record of that setting did not change.
    summaryDropdown = Panel().One(test_support::OfKind("Dropdown"));
    // Picks "Off", but no Answer() follows, so the host's record still has "Everyone" selected.
    // The refresh must therefore bring the index back from 0 to 2 and leave the questions row
    // alone.
    summaryDropdown.Select(0);
    host.RunPending();
    // Makes sure the choice really went out; otherwise the return to index 2 would prove nothing.
    ASSERT_EQ(Sent().size(), 1u);
    Mgr().OnBvaPrivilegeSettingsChanged();
    EXPECT_EQ(Panel().One(test_support::OfKind("Dropdown"))->Get(hui::props::kSelectedIndex), 2);
    EXPECT_EQ(Panel().One(Box("Hosts")).get(), hostsBox.get());
}

TEST_F(HostToolsBva, TheFooterOpensTheHostsWebSettings) {
    OpenAssistant();
    hui::Node* footer = tree->FindById("hostTools.webSettings");
    ASSERT_NE(footer, nullptr);
    ASSERT_TRUE(footer->IsShown());
    EXPECT_EQ(footer->Text(), "More settings on the web");
    // Drops earlier environment calls, so that the single browser call found below comes from this
    // click.
    hui::Environment::Instance().ClearCalls();
    ASSERT_TRUE(footer->Click());
    const auto opened = hui::Environment::Instance().CallsNamed("OpenUrlWithDefaultBrowser");
    ASSERT_EQ(opened.size(), 1u);
    // The address is the one given with the settings records, which shows that the footer takes
    // its target from the host.
    EXPECT_EQ(opened[0].args, std::vector<std::string>{"https://example.com/assistant"});
}

}  // namespace
}  // namespace host_tools_panel
