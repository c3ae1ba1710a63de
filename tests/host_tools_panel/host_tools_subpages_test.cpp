/*
 * Checks the share, apps, recording and my-notes pages: their rows in order, their lock icons and
 * popovers, and how they follow the manager's records. A test opens the panel, goes to a page, and
 * compares the Controls() list or single nodes. Most record fields reach the open page at once,
 * but drop-down labels are copied when the page is built, so they have to be set before Go() or
 * followed by a trip over the main page. In the other direction, a choice or a flip is followed
 * into the manager's record or the Tools() log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <hUI/tokens.h>
#include <hVideoUIVelum/SettingDialog/setting_component_string.h>

#include "panel_fixture.h"

namespace host_tools_panel {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class HostToolsSubPages : public PanelTest {};

TEST_F(HostToolsSubPages, ShareHasItsThreeSectionsInOrder) {
    // Three drop-downs share this title, one per section, so in the list below only their
    // telemetry ids tell them apart.
    const char* override = "LN_HUIST_Host_Tool_Who_Can_Override_Sharing_1402800";
    for (bool webinar : {false, true}) {
        SCOPED_TRACE(webinar ? "webinar" : "meeting");
        Open(webinar);
        // Both sections are switched on before the page is opened, since Controls() leaves out
        // hidden rows and the list expects all twelve.
        Mgr().whiteboardSection.visible = true;
        Mgr().docsSection.visible = true;
        Go(kHostControlShare);
        EXPECT_EQ(ShownPage(), Res("LN_Share_21795"));
        // The comparison is ordered, so moving a row fails as surely as losing one. The rounds
        // differ in one row only: the count drop-down speaks of panelists in a webinar and of
        // participants in a meeting.
        EXPECT_THAT(Controls(),
                    ElementsAreArray(std::vector<Control>{
                        Toggle("LN_ShareScreen_124237", "6tll5lrd"),
                        Dropdown("LN_HUIST_Host_Tool_Who_Can_View_Shared_Screens_1402800", "huai0jp2"),
                        Dropdown(webinar ? "LN_HUIST_Host_Tool_How_Many_Panelists_Share_1402800"
                                         : "LN_HUIST_Host_Tool_How_Many_Participants_Share_1402800",
                                 "jq4v2avp"),
                        Dropdown(override, "0ro8t54d"),
                        Toggle("LN_HUIST_Host_Tool_Share_Whiteboard_1402800", "bwb1n6z3"),
                        Toggle("LN_HUIST_Host_Tool_Allow_Facilitate_WB_1402800", "q0rfggxv"),
                        Dropdown(override, "qd6m2vif"),
                        Dropdown("LN_HUIST_Host_Tool_Who_Can_Initiate_WB_1402800", "0x1n0131"),
                        Dropdown("LN_HUIST_Host_Tool_Who_Can_Share_Existing_WB_1402800", "", -1),
                        Toggle("LN_HUIST_Host_Tool_Share_AI_Pro_Suite_1402800", "83jltxsb"),
                        Dropdown(override, "v9mznu1u"),
                        Dropdown("LN_HUIST_Host_Tool_Who_Can_Create_Doc_1402800", "aj6zdvwi"),
                    }));
        // Back to the main page, so that the next round enters the share page anew with the
        // webinar wording.
        Go(kHostControlMain);
    }
}

TEST_F(HostToolsSubPages, ShareSectionsAndDividersFollowTheirStates) {
    Open();
    Go(kHostControlShare);
    // Searches the tree on each call and counts only shown dividers, so it can be asked again
    // after every change of state.
    auto dividers = [&] {
        return tree->FindAll([](const hui::Node& n) { return n.Kind() == "Divider" && n.IsShown(); }).size();
    };
    struct Case {
        bool whiteboards, docs;
        std::size_t dividers;
    };
    // Each visible section brings one divider: both give 2, one gives 1, none gives 0.
    for (const Case& c : {Case{true, true, 2}, Case{false, true, 1}, Case{true, false, 1}, Case{false, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.whiteboards) + std::to_string(c.docs));
        // The page stays open through all cases, so the sections have to appear and vanish without
        // a rebuild.
        Mgr().whiteboardSection.visible = c.whiteboards;
        Mgr().docsSection.visible = c.docs;
        EXPECT_EQ(Panel().Contains(Text(Res("LN_Whiteboards_194175"))), c.whiteboards);
        EXPECT_EQ(Panel().Contains(Text(Res("LN_HUIST_Host_Tool_AI_Pro_Suite_1402800"))), c.docs);
        EXPECT_EQ(dividers(), c.dividers);
    }
    // The warnings follow their flags and texts.
    Mgr().whiteboardSection.visible = true;
    Mgr().shareWarningText = "Sharing is off in all-screens mode";
    // The text alone shows nothing; the warning also needs its flag, set on the next line.
    EXPECT_FALSE(Panel().Contains(Text("Sharing is off in all-screens mode")));
    Mgr().shareWarningShown = true;
    EXPECT_TRUE(Panel().Contains(Text("Sharing is off in all-screens mode")));
    // The whiteboard warning has a flag of its own and doesn't come up with the share warning.
    EXPECT_FALSE(Panel().Contains(Text(Res("LN_Toolbar_Admin_Locked_1060393"))));
    Mgr().whiteboardLockedShown = true;
    EXPECT_TRUE(Panel().Contains(Text(Res("LN_Toolbar_Admin_Locked_1060393"))));
}

TEST_F(HostToolsSubPages, ShareLockIconsShowTheFixedAdminText) {
    Open();
    Go(kHostControlShare);
    const std::string adminText = Res("LN_Toolbar_Share_Disabled_By_Admin_1060393");
    const std::string screen = Res("LN_ShareScreen_124237");
    // The screen-share row shows the fixed text, not the record's tip.
    Mgr().screenShareOption.lockTipText = "a tip of the record";
    // A tip text is already set here, yet there is no icon until lockTipShown is true.
    EXPECT_FALSE(Panel().Contains(InfoIconOf(screen)));
    Mgr().screenShareOption.lockTipShown = true;
    auto icon = Panel().One(InfoIconOf(screen));
    // Fatal on failure, because the next lines go through Popover(), which needs an open popover.
    ASSERT_TRUE(icon->OpenPopover());
    EXPECT_NE(icon->Popover()->FindByText(adminText), nullptr);
    EXPECT_EQ(icon->Popover()->FindByText("a tip of the record"), nullptr);

    // The locked drop-downs: the icon follows lock-shown and opens while the block is disabled.
    const std::string count = Res("LN_HUIST_Host_Tool_How_Many_Participants_Share_1402800");
    EXPECT_FALSE(Panel().Contains(InfoIconOf(count)));
    Mgr().shareCountChoice.lockShown = true;
    // Disabling the choice must reach the drop-down but not the icon beside it, or users could not
    // read why the row is locked.
    Mgr().shareCountChoice.enabled = false;
    EXPECT_FALSE(Panel().One(ControlOf(count, "Dropdown"))->IsEnabled());
    ASSERT_TRUE(Panel().One(InfoIconOf(count))->OpenPopover());
    EXPECT_NE(Panel().One(InfoIconOf(count))->Popover()->FindByText(adminText), nullptr);
    // The view-shared-screens choice has no lock icon.
    Mgr().viewSharedScreensChoice.lockShown = true;
    EXPECT_FALSE(Panel().Contains(InfoIconOf(Res("LN_HUIST_Host_Tool_Who_Can_View_Shared_Screens_1402800"))));
}

TEST_F(HostToolsSubPages, TheDocumentsHeadingExplainsTheSuite) {
    Open();
    Mgr().docsSection.visible = true;
    Go(kHostControlShare);
    const std::string title = Res("LN_HUIST_Host_Tool_AI_Pro_Suite_1402800");
    auto heading = Panel().One(Text(title));
    // The icon is looked up through the heading's parent, so an icon button elsewhere on the page
    // can't be taken for it.
    hui::Node* icon = heading->Parent()->FindByKind("IconButton");
    // A local copy, so filling in the title leaves the shared string as it is. With a text "About
    // %@" and the title "Docs", find() gives 6, two characters are replaced, and the name becomes
    // "About Docs".
    std::string name = CSettingComponentString::GetInstance()->learnMoreAboutText;
    // Fatal, because replace() with npos as its position would throw.
    ASSERT_NE(name.find("%@"), std::string::npos);
    name.replace(name.find("%@"), 2, title);
    EXPECT_EQ(icon->Get(hui::props::kAccessibilityName), name);
    ASSERT_TRUE(icon->OpenPopover());
    EXPECT_NE(icon->Popover()->FindByText(Res("LN_HUIST_Host_Tool_AI_Pro_Suite_Tip_1402800")), nullptr);
}

TEST_F(HostToolsSubPages, DropdownLabelsAreCopiedWhenThePageIsBuilt) {
    Open();
    // Set before Go(), as the page takes its labels while it is being built.
    Mgr().appsStartCollabChoice.labels = {"Hosts", "Everyone"};
    Go(kHostControlApps);
    auto dropdown = Panel().One(ControlOf(Res("LN_HUIST_Host_Tool_Who_Can_Start_Collab_1402800"), "Dropdown"));
    ASSERT_EQ(dropdown->Children().size(), 2u);
    EXPECT_EQ(dropdown->Children()[1]->Text(), "Everyone");
    Mgr().appsStartCollabChoice.labels = {"Hosts", "Everyone", "Nobody"};
    // The record now has three labels, but the open page keeps the two it was built with.
    EXPECT_EQ(dropdown->Children().size(), 2u);
    // The selection follows the record at once; a choice writes the index.
    Mgr().appsStartCollabChoice.selected = 1;
    EXPECT_EQ(dropdown->PropOr(hui::props::kSelectedIndex, -1), 1);
    // The way back: choosing the first entry in the view sets the record's index from 1 to 0.
    ASSERT_TRUE(dropdown->Select(0));
    EXPECT_EQ(Mgr().appsStartCollabChoice.selected.Get(), 0);
    // A hidden record hides the block with its label.
    Mgr().appsStartCollabChoice.visible = false;
    EXPECT_FALSE(Panel().Contains(Text(Res("LN_HUIST_Host_Tool_Who_Can_Start_Collab_1402800"))));

    Go(kHostControlMain);
    Go(kHostControlApps);
    // The page was rebuilt while this record was hidden. It took the three labels all the same,
    // and showing the block needs no further rebuild.
    Mgr().appsStartCollabChoice.visible = true;
    // Looked up again, because the earlier handle belongs to the page as it was built before.
    dropdown = Panel().One(ControlOf(Res("LN_HUIST_Host_Tool_Who_Can_Start_Collab_1402800"), "Dropdown"));
    EXPECT_EQ(dropdown->Children().size(), 3u);
}

TEST_F(HostToolsSubPages, AppsShowsItsRowsAndKeepsHeadingAndDivider) {
    Open();
    Go(kHostControlApps);
    EXPECT_EQ(ShownPage(), Res("LN_Apps_Title_230400"));
    EXPECT_THAT(Controls(), ElementsAreArray(std::vector<Control>{
                                Toggle("LN_Apps_Security_Set_Timers_Menu_550809", "0dhgkb58"),
                                Toggle("LN_HUIST_Host_Tool_Share_Realtime_Content_Apps_1402800", "cl6myzwk"),
                                Dropdown("LN_HUIST_Host_Tool_Who_Can_Start_Collab_1402800", "qy2l0t1c"),
                                Dropdown("LN_HUIST_Host_Tool_Who_Can_Override_Collab_1402800", "rhigx3b2"),
                            }));
    // Hides every row of the page, the two options here and the two choices below. The heading and
    // the divider are not tied to the rows and have to stay.
    for (auto* option : {&Mgr().appsTimersOption, &Mgr().appsRealtimeContentOption}) option->visible = false;
    Mgr().appsStartCollabChoice.visible = false;
    Mgr().appsOverrideCollabChoice.visible = false;
    EXPECT_THAT(Controls(), IsEmpty());
    EXPECT_TRUE(Panel().Contains(Text(Res("LN_HUIST_Host_Tool_Participant_Permissions_1402800"))));
    EXPECT_TRUE(Panel().Contains(test_support::OfKind("Divider") && test_support::IsShown()));
}

TEST_F(HostToolsSubPages, RecordingPermissionsAreLockedRows) {
    Open();
    Go(kHostControlRecording);
    EXPECT_EQ(ShownPage(), Res("Recording"));
    EXPECT_THAT(Controls(),
                ElementsAreArray(std::vector<Control>{
                    Toggle("LN_Security_Start_Recording_Local_Files_479909", "hhwmrjj9"),
                    Toggle("LN_HUIST_Host_Tool_Request_Computer_Recording_1402800", "t49i0s46"),
                    Toggle("LN_HUIST_Host_Tool_Request_Cloud_Recording_1402800", "w9vx1c3b"),
                }));
    const std::string cloud = Res("LN_HUIST_Host_Tool_Request_Cloud_Recording_1402800");
    // An empty tip shows no icon, even while the lock tip is shown.
    Mgr().requestCloudRecordingPermission.lockTipShown = true;
    EXPECT_FALSE(Panel().Contains(InfoIconOf(cloud)));
    Mgr().requestCloudRecordingPermission.lockTipText = "Locked by your admin";
    // The icon appears on the open page as soon as the tip has a text, so both the flag and a text
    // are needed.
    EXPECT_TRUE(Panel().Contains(InfoIconOf(cloud)));
    // A flip reaches the conference as participant permission 24.
    Tools().Clear();
    Panel().One(ControlOf(cloud, "Toggle")).Click();
    EXPECT_THAT(Tools().Calls(), ElementsAre("participant set 24 = false"));
}

TEST_F(HostToolsSubPages, MyNotesLocksOnlyTheSwitch) {
    Open();
    Go(kHostControlMyNotes);
    EXPECT_EQ(ShownPage(), Res("LN_Mynotes_1192183"));
    const std::string meetings = Res("LN_HUIST_Host_Tool_Transcribe_Meetings_My_Notes_1402800");
    // The toggle and the drop-down below it carry the same name, the title of the option. The rows
    // here have an empty telemetry id.
    EXPECT_THAT(Controls(), ElementsAreArray(std::vector<Control>{
                                Toggle("LN_HUIST_Host_Tool_Transcribe_Meetings_My_Notes_1402800", "", 4),
                                {"Dropdown", meetings, "", -1},
                                // the webinar row of the same option shows in webinars only
                                Toggle("LN_BVA_Notes_Allow_Transcript_Meeting_Request_1363213", "", 4),
                            }));
    // A reference to the manager's record, so the changes below act on the page that is already
    // open.
    auto& option = Mgr().transcribeMeetingsOption;
    option.enabled = false;
    option.lockTipText = "Locked by your admin";
    option.lockTipShown = true;
    // The kind is given along with the name, since the drop-down of this option has the same name.
    auto toggle = Panel().One(ControlOf(meetings, "Toggle"));
    EXPECT_FALSE(toggle->IsEnabled());
    // Only the switch is disabled: the row around it stays enabled and the label keeps its neutral
    // colour.
    EXPECT_TRUE(Panel().One(RowOf(meetings))->IsEnabled());
    EXPECT_EQ(Panel().One(Text(meetings))->Get(hui::props::kColor), hui::textNeutral);
    auto icon = Panel().One(InfoIconOf(meetings));
    ASSERT_TRUE(icon->OpenPopover());
    EXPECT_NE(icon->Popover()->FindByText("Locked by your admin"), nullptr);
    // In a webinar: the webinar row and wording.
    Go(kHostControlMain);
    // The conference becomes a webinar while the main page is shown. The manager is told next, and
    // only then is the page opened again, so it comes up with the webinar wording.
    conf.DefaultInst().Context().SetWebinar(true);
    Mgr().OnMyNotesPanelUpdated();
    Go(kHostControlMyNotes);
    EXPECT_TRUE(Panel().Contains(Text(Res("LN_BVA_Notes_Allow_Transcript_Webinar_Request_1363213"))));
    EXPECT_TRUE(Panel().Contains(Text(Res("LN_HUIST_Host_Tool_Transcribe_Webinars_My_Notes_1402800"))));
    // The webinar title replaces the meeting title; the two are not shown side by side.
    EXPECT_FALSE(Panel().Contains(Text(meetings)));
}

TEST_F(HostToolsSubPages, TheAudiencePopoverFollowsItsTriggerAndText) {
    Open();
    // Labels go in before the page is built, or the drop-down would not have them.
    Mgr().notesAudienceChoice.labels = {"Everyone", "Only hosts"};
    Go(kHostControlMyNotes);
    // The kind is enough to find it, as this page shows a single drop-down.
    auto dropdown = Panel().One(test_support::OfKind("Dropdown") && test_support::IsShown());
    EXPECT_TRUE(dropdown->Get(hui::props::kForceFocusable));
    for (int mode : {2, 0}) {
        Mgr().notesAudienceTipTrigger = hui::PopoverTriggerMode(mode);
        // The fallback -1 is neither of the two modes tried, so a missing property can't pass for
        // one of them.
        EXPECT_EQ(dropdown->PropOr(hui::props::kPopoverTriggerMode, hui::PopoverTriggerMode(-1)), hui::PopoverTriggerMode(mode));
    }
    // With an empty text the popover still opens and still holds its Text node. That node is kept
    // and checked again below, which shows that an open popover takes new texts without being
    // reopened.
    Mgr().notesAudienceTipText = "";
    ASSERT_TRUE(dropdown->OpenPopover());
    hui::Node* tip = dropdown->Popover()->FindByKind("Text");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Text(), "");
    Mgr().notesAudienceTipText = "Applies to everyone";
    Mgr().notesAudienceLabel = "Everyone";
    EXPECT_EQ(tip->Text(), "Applies to everyone");
    // The label serves as the accessibility name, while the visible text comes from the tip.
    EXPECT_EQ(tip->Get(hui::props::kAccessibilityName), "Everyone");
    Mgr().notesAudienceChoice.enabled = false;
    EXPECT_FALSE(dropdown->IsEnabled());
}

}  // namespace
}  // namespace host_tools_panel
