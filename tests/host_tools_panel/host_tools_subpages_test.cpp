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
    const char* override = "LN_HUIST_Host_Tool_Who_Can_Override_Sharing_1402800";
    for (bool webinar : {false, true}) {
        SCOPED_TRACE(webinar ? "webinar" : "meeting");
        Open(webinar);
        Mgr().whiteboardSection.visible = true;
        Mgr().docsSection.visible = true;
        Go(kHostControlShare);
        EXPECT_EQ(ShownPage(), Res("LN_Share_21795"));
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
        Go(kHostControlMain);
    }
}

TEST_F(HostToolsSubPages, ShareSectionsAndDividersFollowTheirStates) {
    Open();
    Go(kHostControlShare);
    auto dividers = [&] {
        return tree->FindAll([](const hui::Node& n) { return n.Kind() == "Divider" && n.IsShown(); }).size();
    };
    struct Case {
        bool whiteboards, docs;
        std::size_t dividers;
    };
    for (const Case& c : {Case{true, true, 2}, Case{false, true, 1}, Case{true, false, 1}, Case{false, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.whiteboards) + std::to_string(c.docs));
        Mgr().whiteboardSection.visible = c.whiteboards;
        Mgr().docsSection.visible = c.docs;
        EXPECT_EQ(Text(Res("LN_Whiteboards_194175")) != nullptr, c.whiteboards);
        EXPECT_EQ(Text(Res("LN_HUIST_Host_Tool_AI_Pro_Suite_1402800")) != nullptr, c.docs);
        EXPECT_EQ(dividers(), c.dividers);
    }
    // The warnings follow their flags and texts.
    Mgr().whiteboardSection.visible = true;
    Mgr().shareWarningText = "Sharing is off in all-screens mode";
    EXPECT_EQ(Text("Sharing is off in all-screens mode"), nullptr);
    Mgr().shareWarningShown = true;
    EXPECT_NE(Text("Sharing is off in all-screens mode"), nullptr);
    EXPECT_EQ(Text(Res("LN_Toolbar_Admin_Locked_1060393")), nullptr);
    Mgr().whiteboardLockedShown = true;
    EXPECT_NE(Text(Res("LN_Toolbar_Admin_Locked_1060393")), nullptr);
}

TEST_F(HostToolsSubPages, ShareLockIconsShowTheFixedAdminText) {
    Open();
    Go(kHostControlShare);
    const std::string adminText = Res("LN_Toolbar_Share_Disabled_By_Admin_1060393");
    const std::string screen = Res("LN_ShareScreen_124237");
    // The screen-share row shows the fixed text, not the record's tip.
    Mgr().screenShareOption.lockTipText = "a tip of the record";
    EXPECT_EQ(InfoIconOf(screen), nullptr);
    Mgr().screenShareOption.lockTipShown = true;
    hui::Node* icon = InfoIconOf(screen);
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(icon->OpenPopover());
    EXPECT_NE(icon->Popover()->FindByText(adminText), nullptr);
    EXPECT_EQ(icon->Popover()->FindByText("a tip of the record"), nullptr);

    // The locked drop-downs: the icon follows lock-shown and opens while the block is disabled.
    const std::string count = Res("LN_HUIST_Host_Tool_How_Many_Participants_Share_1402800");
    EXPECT_EQ(InfoIconOf(count), nullptr);
    Mgr().shareCountChoice.lockShown = true;
    Mgr().shareCountChoice.enabled = false;
    ASSERT_NE(InfoIconOf(count), nullptr);
    EXPECT_FALSE(ControlOf(count, "Dropdown")->IsEnabled());
    ASSERT_TRUE(InfoIconOf(count)->OpenPopover());
    EXPECT_NE(InfoIconOf(count)->Popover()->FindByText(adminText), nullptr);
    // The view-shared-screens choice has no lock icon.
    Mgr().viewSharedScreensChoice.lockShown = true;
    EXPECT_EQ(InfoIconOf(Res("LN_HUIST_Host_Tool_Who_Can_View_Shared_Screens_1402800")), nullptr);
}

TEST_F(HostToolsSubPages, TheDocumentsHeadingExplainsTheSuite) {
    Open();
    Mgr().docsSection.visible = true;
    Go(kHostControlShare);
    const std::string title = Res("LN_HUIST_Host_Tool_AI_Pro_Suite_1402800");
    hui::Node* heading = Text(title);
    ASSERT_NE(heading, nullptr);
    hui::Node* icon = heading->Parent()->FindByKind("IconButton");
    ASSERT_NE(icon, nullptr);
    std::string name = CSettingComponentString::GetInstance()->learnMoreAboutText;
    ASSERT_NE(name.find("%@"), std::string::npos);
    name.replace(name.find("%@"), 2, title);
    EXPECT_EQ(icon->Get(hui::props::kAccessibilityName), name);
    ASSERT_TRUE(icon->OpenPopover());
    EXPECT_NE(icon->Popover()->FindByText(Res("LN_HUIST_Host_Tool_AI_Pro_Suite_Tip_1402800")), nullptr);
}

TEST_F(HostToolsSubPages, DropdownLabelsAreCopiedWhenThePageIsBuilt) {
    Open();
    Mgr().appsStartCollabChoice.labels = {"Hosts", "Everyone"};
    Go(kHostControlApps);
    hui::Node* dropdown = ControlOf(Res("LN_HUIST_Host_Tool_Who_Can_Start_Collab_1402800"), "Dropdown");
    ASSERT_NE(dropdown, nullptr);
    ASSERT_EQ(dropdown->Children().size(), 2u);
    EXPECT_EQ(dropdown->Children()[1]->Text(), "Everyone");
    Mgr().appsStartCollabChoice.labels = {"Hosts", "Everyone", "Nobody"};
    EXPECT_EQ(dropdown->Children().size(), 2u);
    // The selection follows the record at once; a choice writes the index.
    Mgr().appsStartCollabChoice.selected = 1;
    EXPECT_EQ(dropdown->PropOr(hui::props::kSelectedIndex, -1), 1);
    ASSERT_TRUE(dropdown->Select(0));
    EXPECT_EQ(Mgr().appsStartCollabChoice.selected.Get(), 0);
    // A hidden record hides the block with its label.
    Mgr().appsStartCollabChoice.visible = false;
    EXPECT_EQ(Text(Res("LN_HUIST_Host_Tool_Who_Can_Start_Collab_1402800")), nullptr);

    Go(kHostControlMain);
    Go(kHostControlApps);
    Mgr().appsStartCollabChoice.visible = true;
    dropdown = ControlOf(Res("LN_HUIST_Host_Tool_Who_Can_Start_Collab_1402800"), "Dropdown");
    ASSERT_NE(dropdown, nullptr);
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
    for (auto* option : {&Mgr().appsTimersOption, &Mgr().appsRealtimeContentOption}) option->visible = false;
    Mgr().appsStartCollabChoice.visible = false;
    Mgr().appsOverrideCollabChoice.visible = false;
    EXPECT_THAT(Controls(), IsEmpty());
    EXPECT_NE(Text(Res("LN_HUIST_Host_Tool_Participant_Permissions_1402800")), nullptr);
    EXPECT_NE(ShownWith([](const hui::Node& n) { return n.Kind() == "Divider"; }), nullptr);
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
    EXPECT_EQ(InfoIconOf(cloud), nullptr);
    Mgr().requestCloudRecordingPermission.lockTipText = "Locked by your admin";
    EXPECT_NE(InfoIconOf(cloud), nullptr);
    // A flip reaches the conference as participant permission 24.
    Tools().Clear();
    ASSERT_TRUE(ControlOf(cloud, "Toggle")->Click());
    EXPECT_THAT(Tools().Calls(), ElementsAre("participant set 24 = false"));
}

TEST_F(HostToolsSubPages, MyNotesLocksOnlyTheSwitch) {
    Open();
    Go(kHostControlMyNotes);
    EXPECT_EQ(ShownPage(), Res("LN_Mynotes_1192183"));
    const std::string meetings = Res("LN_HUIST_Host_Tool_Transcribe_Meetings_My_Notes_1402800");
    EXPECT_THAT(Controls(), ElementsAreArray(std::vector<Control>{
                                Toggle("LN_HUIST_Host_Tool_Transcribe_Meetings_My_Notes_1402800", "", 4),
                                {"Dropdown", meetings, "", -1},
                                // the webinar row of the same option shows in webinars only
                                Toggle("LN_BVA_Notes_Allow_Transcript_Meeting_Request_1363213", "", 4),
                            }));
    auto& option = Mgr().transcribeMeetingsOption;
    option.enabled = false;
    option.lockTipText = "Locked by your admin";
    option.lockTipShown = true;
    hui::Node* toggle = ControlOf(meetings, "Toggle");
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->IsEnabled());
    EXPECT_TRUE(RowOf(meetings)->IsEnabled());
    EXPECT_EQ(Text(meetings)->Get(hui::props::kColor), hui::textNeutral);
    hui::Node* icon = InfoIconOf(meetings);
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(icon->OpenPopover());
    EXPECT_NE(icon->Popover()->FindByText("Locked by your admin"), nullptr);
    // In a webinar: the webinar row and wording.
    Go(kHostControlMain);
    conf.DefaultInst().Context().SetWebinar(true);
    Mgr().OnMyNotesPanelUpdated();
    Go(kHostControlMyNotes);
    EXPECT_NE(Text(Res("LN_BVA_Notes_Allow_Transcript_Webinar_Request_1363213")), nullptr);
    EXPECT_NE(Text(Res("LN_HUIST_Host_Tool_Transcribe_Webinars_My_Notes_1402800")), nullptr);
    EXPECT_EQ(Text(meetings), nullptr);
}

TEST_F(HostToolsSubPages, TheAudiencePopoverFollowsItsTriggerAndText) {
    Open();
    Mgr().notesAudienceChoice.labels = {"Everyone", "Only hosts"};
    Go(kHostControlMyNotes);
    hui::Node* dropdown = tree->FindByKind("Dropdown");
    ASSERT_NE(dropdown, nullptr);
    EXPECT_TRUE(dropdown->Get(hui::props::kForceFocusable));
    for (int mode : {2, 0}) {
        Mgr().notesAudienceTipTrigger = hui::PopoverTriggerMode(mode);
        EXPECT_EQ(dropdown->PropOr(hui::props::kPopoverTriggerMode, hui::PopoverTriggerMode(-1)), hui::PopoverTriggerMode(mode));
    }
    Mgr().notesAudienceTipText = "";
    ASSERT_TRUE(dropdown->OpenPopover());
    hui::Node* tip = dropdown->Popover()->FindByKind("Text");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Text(), "");
    Mgr().notesAudienceTipText = "Applies to everyone";
    Mgr().notesAudienceLabel = "Everyone";
    EXPECT_EQ(tip->Text(), "Applies to everyone");
    EXPECT_EQ(tip->Get(hui::props::kAccessibilityName), "Everyone");
    Mgr().notesAudienceChoice.enabled = false;
    EXPECT_FALSE(dropdown->IsEnabled());
}

}  // namespace
}  // namespace host_tools_panel
