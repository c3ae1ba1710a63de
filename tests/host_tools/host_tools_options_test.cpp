/*
 * Checks how the manager's rows mirror the host's answers and which commands they send back. Data
 * runs both ways: a test sets an answer on the fake logic and calls Init or a report method to
 * copy it into the rows, and a write to a row's value or selection stands for the user and should
 * appear in the fake's call list. The two directions must stay apart, so many checks assert that
 * copying an answer sends nothing. Init has to come before the user's changes, because rows send
 * nothing until then.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/universal_ui_fakes.h>

#include <hUIModule/hResString.h>
#include <hUIModule/hui_video_mgr_hub.h>
#include <hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using State = ns_hv_conf_universal_ui::HostToolOptionState;

// The meeting-window hub started on the fake host; the host calls Init.
class HostToolsOptions : public ::testing::Test {
protected:
    // The hub owns the manager under test. Uninit runs in the destructor body, while the fakes
    // declared below are still alive.
    HostToolsOptions() { hub.Init(); }
    ~HostToolsOptions() override { hub.Uninit(); }
    CMeetingHostControlMgr& Mgr() { return *static_cast<CMeetingHostControlMgr*>(hub.GetHostControlMgr()); }
    fake_host::FakeHostToolWindowLogic& Tools() { return uui.MeetingControlLogic().HostTools(); }
    const std::vector<std::string>& Sent() { return Tools().Calls(); }

    // Members are destroyed in reverse order, so the hub goes first and the fakes it was started
    // on outlive it.
    fake_host::FakeHost host;
    fake_host::FakeUniversalUi uui;
    fake_host::FakeConfApp conf;
    HuiVideoMgrHub hub;
};

struct RowCase {
    const char* name;
    bool participant;  // participant logic, else host-control logic
    int id;
    // A function and not a pointer, because the manager exists only inside the fixture; it returns
    // a reference so that a write reaches the real row.
    std::function<SettingToggleItemStates&(CMeetingHostControlMgr&)> row;
};

// Runs one table through both directions: host answer to row, then row to host. A new toggle that
// follows the common pattern needs its id, its logic and its accessor here.
TEST_F(HostToolsOptions, RowsShowTheHostsAnswerAndSendOnlyTheUsersChange) {
    const RowCase cases[] = {
        {"Lock", false, 1, [](auto& m) -> SettingToggleItemStates& { return m.lockOption; }},
        {"WaitingRoom", false, 2, [](auto& m) -> SettingToggleItemStates& { return m.waitingRoomOption; }},
        {"HideAvatar", false, 3, [](auto& m) -> SettingToggleItemStates& { return m.hideAvatarOption; }},
        {"FocusMode", false, 7, [](auto& m) -> SettingToggleItemStates& { return m.focusModeOption; }},
        {"QA", false, 8, [](auto& m) -> SettingToggleItemStates& { return m.qaOption; }},
        {"AllScreens", false, 9, [](auto& m) -> SettingToggleItemStates& { return m.allScreensModeOption; }},
        {"VideoWatermark", false, 10, [](auto& m) -> SettingToggleItemStates& { return m.videoWatermarkOption; }},
        {"ScreenWatermark", false, 11, [](auto& m) -> SettingToggleItemStates& { return m.screenWatermarkOption; }},
        {"Watermark", false, 12, [](auto& m) -> SettingToggleItemStates& { return m.watermarkOption; }},
        {"UpdateLanguage", false, 28, [](auto& m) -> SettingToggleItemStates& { return m.updateLanguageOption; }},
        {"Chat", true, 14, [](auto& m) -> SettingToggleItemStates& { return m.chatPermission; }},
        {"RenameSelf", true, 15, [](auto& m) -> SettingToggleItemStates& { return m.renameSelfPermission; }},
        {"UnmuteSelf", true, 16, [](auto& m) -> SettingToggleItemStates& { return m.unmuteSelfPermission; }},
        {"StartVideo", true, 17, [](auto& m) -> SettingToggleItemStates& { return m.startVideoPermission; }},
        {"Reactions", true, 18, [](auto& m) -> SettingToggleItemStates& { return m.sendReactionsPermission; }},
        {"RequestBva", true, 19, [](auto& m) -> SettingToggleItemStates& { return m.requestBvaPermission; }},
        {"Backstage", true, 21, [](auto& m) -> SettingToggleItemStates& { return m.backstagePermission; }},
        {"LocalRecording", true, 22, [](auto& m) -> SettingToggleItemStates& { return m.localRecordingPermission; }},
        {"RequestLocal", true, 23, [](auto& m) -> SettingToggleItemStates& { return m.requestLocalRecordingPermission; }},
        {"RequestCloud", true, 24, [](auto& m) -> SettingToggleItemStates& { return m.requestCloudRecordingPermission; }},
        {"RaiseHand", true, 25, [](auto& m) -> SettingToggleItemStates& { return m.raiseHandPermission; }},
        {"ParticipantCount", true, 26,
         [](auto& m) -> SettingToggleItemStates& { return m.viewParticipantCountPermission; }},
        {"UpdateLanguagePermission", true, 29,
         [](auto& m) -> SettingToggleItemStates& { return m.updateLanguagePermission; }},
    };
    // All answers are in place before the single Init. Enabled is 0 while visible and checked are
    // 1, so mixing up enabled with either of the others would show.
    for (const RowCase& c : cases) {
        if (c.participant) {
            Tools().Participant().SetOption(c.id, State{1, 0, 1, 0});
        } else {
            Tools().HostControl().SetOption(c.id, State{1, 0, 1, 0});
        }
    }
    Mgr().Init();
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        SettingToggleItemStates& row = c.row(Mgr());
        EXPECT_TRUE(row.value.Get());
        EXPECT_FALSE(row.enabled.Get());
        EXPECT_TRUE(row.visible.Get());
    }
    EXPECT_THAT(Sent(), IsEmpty());  // nothing echoed back

    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per row, so the exact match below also proves that changing one row does not
        // make another one send.
        Tools().Clear();
        // The row is disabled at this point and the change is sent all the same: enabled controls
        // the display and does not filter writes to the value.
        c.row(Mgr()).value = false;  // the user's change
        EXPECT_THAT(Sent(), ElementsAre(std::string(c.participant ? "participant" : "host-control") + " set " +
                                        std::to_string(c.id) + " = false"));
    }

    // A host change is copied without a send.
    Tools().Clear();
    // The loop above left this row off, while the host now answers hidden but checked. The value
    // therefore really moves from false to true, which is the case where an echo could occur.
    Tools().HostControl().SetOption(2, State{0, 1, 1, 0});
    Mgr().OnHostToolRefresh();
    EXPECT_TRUE(Mgr().waitingRoomOption.value.Get());
    EXPECT_FALSE(Mgr().waitingRoomOption.visible.Get());
    EXPECT_THAT(Sent(), IsEmpty());
}

// Maps each lock reason to its text through one permission row. Reason 5 has a meeting and a
// webinar wording, reason 4 uses the conference's own description, and an unlisted reason such as
// 7 still raises the flag but leaves the text empty.
TEST_F(HostToolsOptions, LockTips) {
    conf.DefaultInst().Context().SetLockDescription("Locked by your admin");
    struct Case {
        std::uint32_t reason;
        bool webinar;
        std::string tip;
    };
    const Case cases[] = {
        {1, false, hResString::LoadResString("LN_Specific_Record_Setting_700813")},
        {2, false, hResString::LoadResString("LN_Specific_Request_Setting_700813")},
        {3, false, hResString::LoadResString("LN_Request_CMR_Locked_608899")},
        {4, false, "Locked by your admin"},
        {5, false, hResString::LoadResString("LN_Use_Meeting_Transcript_Tip_114069")},
        {5, true, hResString::LoadResString("LN_User_Webinar_Transcript_Tip_114069")},
        {7, false, ""},
    };
    for (const Case& c : cases) {
        conf.DefaultInst().Context().SetWebinar(c.webinar);
        Tools().Participant().SetOption(14, State{1, 1, 1, c.reason});
        // Init is repeated to read the new reason and conference kind. The text is replaced on
        // each pass, so the last case also shows that the earlier tip does not linger.
        Mgr().Init();
        EXPECT_TRUE(Mgr().chatPermission.lockTipShown.Get()) << c.reason;
        EXPECT_EQ(Mgr().chatPermission.lockTipText.Get(), c.tip) << c.reason;
    }
    EXPECT_EQ(conf.DefaultInst().Context().LockDescriptionArgs(), (std::pair<int, int>{2, 3}));
    // With an empty description, reason 4 falls back to a fixed text. The function reads the
    // description at the time of the call, so no Init is needed here.
    conf.DefaultInst().Context().SetLockDescription("");
    EXPECT_EQ(GetLockReasonText(4),
              hResString::LoadResString("LN_VoiceNotes_ToolTip_Participants_AllowTranscribing_1142930"));

    // Option 13 gets the flag without a text; option 28 neither.
    Tools().HostControl().SetOption(13, State{1, 1, 0, 1});
    // Both options get the same lock reason 1, so the different results come from the rows and not
    // from the host's answer.
    Tools().HostControl().SetOption(28, State{1, 1, 0, 1});
    Mgr().Init();
    EXPECT_TRUE(Mgr().deepfakeDetectionOption.lockTipShown.Get());
    EXPECT_EQ(Mgr().deepfakeDetectionOption.lockTipText.Get(), "");
    EXPECT_FALSE(Mgr().updateLanguageOption.lockTipShown.Get());
}

// Unlike the rows in the table above, this one does not keep the user's change. Setting it to true
// sends the command, then the value returns to the host's false; it turns true once the host
// reports checked, and that copy is not sent back.
TEST_F(HostToolsOptions, DeepfakeDetectionWaitsForTheHostsReport) {
    Tools().HostControl().SetOption(13, State{1, 1, 0, 0});
    Mgr().Init();
    Mgr().deepfakeDetectionOption.value = true;
    EXPECT_THAT(Sent(), ElementsAre("host-control set 13 = true"));
    EXPECT_FALSE(Mgr().deepfakeDetectionOption.value.Get());
    Tools().HostControl().SetOption(13, State{1, 1, 1, 0});
    Mgr().OnHostToolRefresh();
    EXPECT_TRUE(Mgr().deepfakeDetectionOption.value.Get());
    // Still the one command from the user's change: neither the return to false nor the host's
    // report added another.
    EXPECT_EQ(Sent().size(), 1u);
}

// Covers two silent states: a manager that has not run Init, and one that has but finds no
// host-tool window logic.
TEST_F(HostToolsOptions, BeforeInitNothingIsSentAndWithoutLogicsNothingChanges) {
    Mgr().lockOption.value = false;
    EXPECT_THAT(Sent(), IsEmpty());

    uui.MeetingControlLogic().SetHostToolWindowLogic(nullptr);
    // The fake's answer can still be set after the logic is withdrawn. It says hidden, so the row
    // staying visible below proves that the answer was not read.
    Tools().HostControl().SetOption(1, State{0, 0, 0, 0});
    Mgr().Init();
    Mgr().OnHostToolRefresh();
    EXPECT_TRUE(Mgr().lockOption.visible.Get());
    // The row was set to false at the top, so this is a real change of value and would be sent if
    // a logic were there.
    Mgr().lockOption.value = true;
    EXPECT_THAT(Sent(), IsEmpty());
}

// Entry pairs are visible and enabled: 5 is share, 10 is apps and 2 is advanced. The recording
// entry is not seeded by an entry id; it appears here because option 23, a recording permission,
// is visible and enabled.
TEST_F(HostToolsOptions, EntryRowsTurnAllOffAndRecordingEntry) {
    Tools().HostControl().SetEntry(5, {1, 1});
    Tools().HostControl().SetEntry(10, {0, 1});
    Tools().HostControl().SetEntry(2, {0, 1});
    Tools().Participant().SetOption(23, State{1, 1, 0, 0});
    // Visible but disabled, so the two flags of the button can be told apart.
    Tools().Participant().SetTurnOffAll(1, {1, 0});
    Mgr().Init();
    EXPECT_TRUE(Mgr().shareEntry.visible.Get());
    EXPECT_TRUE(Mgr().shareEntry.enabled.Get());
    EXPECT_FALSE(Mgr().appsEntry.visible.Get());
    EXPECT_TRUE(Mgr().advancedEntry.enabled.Get());
    EXPECT_TRUE(Mgr().recordingEntry.visible.Get());
    EXPECT_TRUE(Mgr().recordingEntry.enabled.Get());
    EXPECT_TRUE(Mgr().turnAllOffButton.visible.Get());
    EXPECT_FALSE(Mgr().turnAllOffButton.enabled.Get());

    Tools().Participant().SetTurnOffAll(1, {1, 1});
    // The answer is now enabled, but a report for panel 2 leaves the button as it was; the report
    // for 1, the id the answer is stored under, makes the manager read it again.
    Mgr().OnParticipantPanelUpdated(2);
    EXPECT_FALSE(Mgr().turnAllOffButton.enabled.Get());
    Mgr().OnParticipantPanelUpdated(1);
    EXPECT_TRUE(Mgr().turnAllOffButton.enabled.Get());
}

// Headings and dividers are derived from which rows are visible and from the conference kind. The
// test starts with almost everything hidden and adds rows step by step, so the order of the steps
// matters.
TEST_F(HostToolsOptions, SectionFlagsInMeetingsAndWebinars) {
    // Everything hidden but the apps entry and the breakout choice.
    Tools().HostControl().SetEntry(10, {1, 1});
    // The fields are visible, enabled, the host's value, the allowed values and the lock flag.
    Tools().Breakout().SetJoinChoice({1, 1, 1, {1, 2}, 0});
    Mgr().Init();
    EXPECT_TRUE(Mgr().participantPermissionsShown.Get());
    EXPECT_FALSE(Mgr().panelistPermissionsShown.Get());
    // The advanced entry (kept by the breakout choice) is a meeting control.
    EXPECT_TRUE(Mgr().meetingControlsShown.Get());
    EXPECT_TRUE(Mgr().controlsDividerShown.Get());

    // The breakout choice keeps the advanced entry in a meeting, but no divider without an advanced option.
    EXPECT_TRUE(Mgr().advancedEntry.visible.Get());
    EXPECT_FALSE(Mgr().advancedDividerShown.Get());
    // Both options are shown in the same step, so the checks pin their joint effect and not which
    // of them brings the divider.
    Tools().HostControl().SetOption(8, State{1, 1, 1, 0});
    Tools().HostControl().SetOption(1, State{1, 1, 1, 0});
    Mgr().OnHostToolRefresh();
    EXPECT_TRUE(Mgr().advancedDividerShown.Get());
    EXPECT_TRUE(Mgr().controlsDividerShown.Get());

    // In a webinar the participant section is the reactions row alone.
    conf.DefaultInst().Context().SetWebinar(true);
    // Reactions are hidden while raise-hand (25) and unmute-self (16) are shown. That empties the
    // participant section and fills the panelist and attendee ones.
    Tools().Participant().SetOption(18, State{0, 1, 1, 0});
    Tools().Participant().SetOption(25, State{1, 1, 1, 0});
    Tools().Participant().SetOption(16, State{1, 1, 1, 0});
    // A refresh is enough to switch the section flags to webinar rules; Init is not called again.
    Mgr().OnHostToolRefresh();
    EXPECT_FALSE(Mgr().participantPermissionsShown.Get());
    EXPECT_TRUE(Mgr().panelistPermissionsShown.Get());
    EXPECT_TRUE(Mgr().attendeePermissionsShown.Get());
    EXPECT_TRUE(Mgr().panelistDividerShown.Get());
    EXPECT_TRUE(Mgr().meetingControlsShown.Get());
    // The attendee divider needs an entry row after it.
    EXPECT_TRUE(Mgr().attendeeDividerShown.Get());  // the assistant entry
    // Written directly on the row, and the refresh works out the divider from it. The apps entry
    // is still seeded as visible, yet it does not keep the attendee divider in a webinar.
    Mgr().bvaEntry.visible = false;
    Mgr().OnHostToolRefresh();
    EXPECT_FALSE(Mgr().attendeeDividerShown.Get());
    EXPECT_FALSE(Mgr().participantDividerShown.Get());
}

}  // namespace

namespace {

// Follows the route the host itself takes: from the list of registered sinks to the window sink
// and on to the panel sinks. The same manager object has to stand behind all of the sinks compared
// with it.
TEST_F(HostToolsOptions, TheHostReachesTheManagerThroughEachSink) {
    namespace ns = ns_hv_conf_universal_ui;
    // The hub registered the manager's meeting-control sink (among other
    // managers' sinks); the host asks it for the rest.
    CMeetingHostControlMgr* mgr = &Mgr();
    ns::IMeetingControlUniversalUiSink* control = nullptr;
    // The manager's own sink is recognised by the window sink it returns. The manager is cast to
    // that interface first, because an object with several bases can have a different address for
    // each of them.
    for (ns::IMeetingControlUniversalUiSink* sink : uui.MeetingControlLogic().SinkList().Sinks())
        if (sink->GetHostToolWindowSink() == static_cast<ns::IUuiHostToolWindowSink*>(mgr)) control = sink;
    ASSERT_NE(control, nullptr);
    ns::IUuiHostToolWindowSink* window = control->GetHostToolWindowSink();
    EXPECT_EQ(control->GetSettingWindowSink(), nullptr);
    EXPECT_EQ(window->GetHostToolPanelSink(), static_cast<ns::IUuiHostToolPanelSink*>(mgr));
    EXPECT_EQ(window->GetParticipantPanelSink(), static_cast<ns::IUuiHostToolParticipantPanelSink*>(mgr));
    EXPECT_EQ(window->GetBoPanelSink(), static_cast<ns::IUuiHostToolBoPanelSink*>(mgr));
    EXPECT_EQ(window->GetSharePanelSink(), static_cast<ns::IUuiHostToolSharePanelSink*>(mgr));
    EXPECT_EQ(window->GetCaptionsPanelSink(), static_cast<ns::IUuiHostToolCaptionsPanelSink*>(mgr));
    EXPECT_EQ(window->GetDocsPanelSink(), static_cast<ns::IUuiHostToolDocsPanelSink*>(mgr));
    EXPECT_EQ(window->GetMyNotesPanelSink(), static_cast<ns::IUuiHostToolMyNotesPanelSink*>(mgr));
    EXPECT_EQ(window->GetWhiteboardPanelSink(), static_cast<ns::IUuiHostToolWhiteboardPanelSink*>(mgr));
    EXPECT_EQ(window->GetAppsPanelSink(), static_cast<ns::IUuiHostToolAppsPanelSink*>(mgr));
    EXPECT_EQ(static_cast<ns::IShareUniversalUiSink*>(mgr)->GetShareAlertSink(),
              static_cast<ns::IShareAlertUniversalUiSink*>(mgr));

    // Reports on those sinks refresh the rows.
    Mgr().Init();
    // From here on, each step changes an answer and then reports through a sink obtained above, so
    // a sink wired to the wrong object would leave the row unchanged.
    Tools().HostControl().SetOption(1, State{0, 1, 1, 0});
    window->GetHostToolPanelSink()->OnHostToolRefresh();
    EXPECT_FALSE(Mgr().lockOption.visible.Get());
    Tools().HostControl().SetEntry(5, {1, 1});
    window->OnHostControlPanelUpdated();
    EXPECT_TRUE(Mgr().shareEntry.visible.Get());
    Tools().Participant().SetOption(14, State{0, 1, 1, 0});
    // The my-notes sink reports a host-tool refresh, and the chat permission follows. The refresh
    // therefore reads the participant options too, not just my notes.
    window->GetMyNotesPanelSink()->OnHostToolRefresh();
    EXPECT_FALSE(Mgr().chatPermission.visible.Get());
    EXPECT_THAT(Sent(), IsEmpty());

    // Without the host-tool window logic a report changes nothing.
    uui.MeetingControlLogic().SetHostToolWindowLogic(nullptr);
    // The answer would show the lock row again. It stays hidden, which is what the last successful
    // report left.
    Tools().HostControl().SetOption(1, State{1, 1, 1, 0});
    window->OnHostToolRefresh();
    EXPECT_FALSE(Mgr().lockOption.visible.Get());
}

}  // namespace

namespace {

// The row keeps labels and allowed values as parallel lists, so the index the user sees has to be
// translated to a host value and back.
TEST_F(HostToolsOptions, BreakoutChoiceFollowsTheAllowedValues) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> allowed;
        int hostValue;
        std::vector<std::string> labels;
        // Index into the labels after the host's answer, or -1 when the host's value has no entry.
        int selected;
        // Index the user picks afterwards; one outside the labels must send nothing.
        int chosenIndex;
        std::vector<std::string> sent;
    };
    const std::string hosts = hResString::LoadResString("LN_HUIST_Host_Tool_Only_Hosts_Cohosts_1402800");
    const std::string anyone = hResString::LoadResString("LN_HUIST_Host_Tool_Anyone_1402800");
    // For {2, 1} with host value 2, the selected index is 0, and picking index 1 sends 1. For {3,
    // 2}, value 3 has no label and is dropped, so value 2 moves to index 0 and index 1 no longer
    // exists.
    const Case cases[] = {
        {"InOrder", {1, 2}, 2, {hosts, anyone}, 1, 0, {"breakout set join = 1"}},
        // Out of order: the row shows and sends the entry the user sees.
        {"OutOfOrder", {2, 1}, 2, {anyone, hosts}, 0, 1, {"breakout set join = 1"}},
        {"GapWithoutLabel", {3, 2}, 2, {anyone}, 0, 1, {}},  // no entry at 1
        {"ValueNotAllowed", {1, 2}, 5, {hosts, anyone}, -1, 7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tools().Breakout().SetJoinChoice({1, 1, c.hostValue, c.allowed, 0});
        Tools().Clear();
        // Labels are built once per manager; start each case without them.
        Mgr().breakoutChoice.labels.clear();
        // Cleared together with the labels, since an index is looked up in both lists.
        Mgr().breakoutChoice.allowedValues.clear();
        // Init runs once per case on the same manager. The sent list still holds at most one
        // command, so repeated calls do not pile up handlers.
        Mgr().Init();
        EXPECT_EQ(Mgr().breakoutChoice.labels, c.labels);
        EXPECT_EQ(Mgr().breakoutChoice.selected.Get(), c.selected);
        EXPECT_THAT(Sent(), IsEmpty());
        Mgr().breakoutChoice.selected = c.chosenIndex;  // the user's choice
        EXPECT_EQ(Sent(), c.sent);
    }
}

}  // namespace
