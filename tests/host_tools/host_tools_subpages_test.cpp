/*
 * Covers the rows on the share, whiteboard, docs, apps, captions and my-notes pages, plus the
 * breakout choice. The pattern is the same throughout: set the fake host's answer, call Init or
 * the matching report method, compare the row, then write to the row as the user would and compare
 * the recorded command. Choice rows add a translation between the visible index and the host's
 * value. Several rows depart from the pattern by reading back, inverting a value or depending on
 * another row, and they have tests of their own.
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
#include <utility>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using SubpageOption = ns_hv_conf_universal_ui::HostToolOptionState;
using Choice = ns_hv_conf_universal_ui::HostToolChoiceState;
using Tools = fake_host::FakeHostToolWindowLogic;

// Takes a std::string so that table entries and the shared key constants can both be passed.
std::string Text(const std::string& key) { return hResString::LoadResString(key); }

// The meeting-window hub started on the fake host; the host calls Init.
class HostToolsSubPages : public ::testing::Test {
protected:
    // Init starts the hub but not the manager's rows: each test calls Mgr().Init() itself after
    // setting the answers it needs.
    HostToolsSubPages() { hub.Init(); }
    ~HostToolsSubPages() override { hub.Uninit(); }
    CMeetingHostControlMgr& Mgr() { return *static_cast<CMeetingHostControlMgr*>(hub.GetHostControlMgr()); }
    Tools& Host() { return uui.MeetingControlLogic().HostTools(); }
    const std::vector<std::string>& Sent() { return Host().Calls(); }

    // The hub is declared last and so destroyed first, while the fakes it was started on still
    // exist.
    fake_host::FakeHost host;
    fake_host::FakeUniversalUi uui;
    fake_host::FakeConfApp conf;
    HuiVideoMgrHub hub;
};

struct ChoiceCase {
    const char* name;
    // Puts the given answer into the fake logic that feeds this row; the logics name their choices
    // differently, so each case brings its own setter.
    std::function<void(Tools&, const Choice&)> answer;
    std::function<HostToolChoiceStates&(CMeetingHostControlMgr&)> row;
    // Shorter than three where the row has no text for value 3; the labels then stop at value 2.
    std::vector<std::string> labelKeys;  // of the allowed values 1, 2, 3 that have a label
    std::string sent;                    // what choosing the first entry sends
};

// The return type is spelled out because a lambda would otherwise deduce a plain value, and writes
// would go to a copy of the row instead of the manager's.
#define ROW(member) [](CMeetingHostControlMgr& m) -> HostToolChoiceStates& { return m.member; }

// Shared by several choices, but not at a fixed value: the all-participants text is value 2 in the
// override rows and value 3 in the whiteboard initiate row.
const char kHostOnly[] = "LN_Share_Setting_Host_Only_149408";
const char kAll[] = "LN_Focus_Mode_All_Participants_284044";

// Every value choice: the host's answer shows, choosing an entry sends its
// 1-based value, an allowed value without a label is skipped.
TEST_F(HostToolsSubPages, ChoicesShowTheHostsValueAndSendTheChosenOne) {
    // The labels are listed in the order of values 1, 2, 3. A row with a new label or a new
    // meaning for a value has to change here as well, because the index sent to the host is
    // derived from that order.
    const ChoiceCase cases[] = {
        {"ShareViewers", [](Tools& t, const Choice& c) { t.Share().SetChoice("viewers", c); },
         ROW(viewSharedScreensChoice), {kHostOnly, kAll}, "share set viewers = 1"},
        {"ShareCount", [](Tools& t, const Choice& c) { t.Share().SetChoice("count", c); }, ROW(shareCountChoice),
         {"One participant can share at a time", "Multiple participants can share simultaneously"},
         "share set count = 1"},
        {"ShareOverride", [](Tools& t, const Choice& c) { t.Share().SetChoice("override", c); },
         ROW(shareOverrideChoice), {kHostOnly, kAll}, "share set override = 1"},
        {"WhiteboardOverride", [](Tools& t, const Choice& c) { t.Whiteboard().SetChoice("override", c); },
         ROW(whiteboardOverrideChoice), {kHostOnly, kAll}, "whiteboard set override = 1"},
        {"WhiteboardInitiate", [](Tools& t, const Choice& c) { t.Whiteboard().SetChoice("initiate", c); },
         ROW(whiteboardInitiateChoice), {kHostOnly, "LN_WB_Setting_Internal_Users_487798", kAll},
         "whiteboard set initiate = 1"},
        {"WhiteboardShareExisting", [](Tools& t, const Choice& c) { t.Whiteboard().SetChoice("share existing", c); },
         ROW(whiteboardShareExistingChoice),
         {kHostOnly, "LN_WB_Setting_Only_Users_In_Organization_1286703", kAll}, "whiteboard set share existing = 1"},
        {"DocsOverride", [](Tools& t, const Choice& c) { t.Docs().SetChoice("override", c); }, ROW(docsOverrideChoice),
         {kHostOnly, kAll}, "docs set override = 1"},
        {"DocsCreate", [](Tools& t, const Choice& c) { t.Docs().SetChoice("create", c); }, ROW(docsCreateChoice),
         {kHostOnly, "LN_Docs_Create_Doc_Option_Two_Meeting_V2_621469",
          "LN_Docs_Who_Can_Share_Option_Two_All_Meeting_621469"},
         "docs set create = 1"},
        {"AppsStartCollab", [](Tools& t, const Choice& c) { t.Apps().SetChoice("start collab", c); },
         ROW(appsStartCollabChoice), {kHostOnly, kAll}, "apps set start collab = 1"},
        {"AppsOverrideCollab", [](Tools& t, const Choice& c) { t.Apps().SetChoice("override collab", c); },
         ROW(appsOverrideCollabChoice), {kHostOnly, kAll}, "apps set override collab = 1"},
        {"NotesAudience", [](Tools& t, const Choice& c) { t.MyNotes().SetAudience(c); }, ROW(notesAudienceChoice),
         {"LN_BVA_Notes_Only_Participants_In_Your_Account_1301354",
          "LN_BVA_Notes_All_Participants_Including_Outside_Your_Account_1301354"},
         "my notes set audience = 1"},
        {"Breakout", [](Tools& t, const Choice& c) { t.Breakout().SetJoinChoice(c); }, ROW(breakoutChoice),
         {"LN_HUIST_Host_Tool_Only_Hosts_Cohosts_1402800", "LN_HUIST_Host_Tool_Anyone_1402800"},
         "breakout set join = 1"},
    };
    // Visible, disabled, value 2, allowed 1 to 3 and not locked. Every row gets the same answer,
    // so differences between the rows come from their label tables.
    for (const ChoiceCase& c : cases) c.answer(Host(), Choice{1, 0, 2, {1, 2, 3}, 0});
    Mgr().Init();
    EXPECT_THAT(Sent(), IsEmpty());
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        HostToolChoiceStates& row = c.row(Mgr());
        std::vector<std::string> labels;
        for (const std::string& key : c.labelKeys) labels.push_back(Text(key));
        EXPECT_EQ(row.labels, labels);
        // A text that failed to load would be empty on both sides of the comparison above, so the
        // first label is checked on its own.
        EXPECT_FALSE(row.labels.front().empty());
        EXPECT_EQ(row.selected.Get(), 1);  // the host's 2
        EXPECT_FALSE(row.enabled.Get());
        Host().Clear();
        // Index 0 stands for value 1, so the expected command ends in "= 1". The row is disabled
        // here, and the choice is sent nevertheless.
        row.selected = 0;
        EXPECT_THAT(Sent(), ElementsAre(c.sent));
        Host().Clear();
        // One past the last label: 2 for rows with two labels and 3 for rows with three. For
        // two-label rows the host does allow a value 3, but it has no entry the user could have
        // picked.
        row.selected = static_cast<int>(row.labels.size());  // no such entry
        EXPECT_THAT(Sent(), IsEmpty());
    }
}

// Mended: out-of-order allowed values show and send the entry the user sees.
TEST_F(HostToolsSubPages, OutOfOrderAllowedValuesKeepTheirLabels) {
    // The host's value 1 sits second in {2, 1}, so the selected index is 1, and choosing index 0
    // sends 2. Computing the value as index plus one would give the wrong result in both
    // directions.
    Host().Share().SetChoice("viewers", Choice{1, 1, 1, {2, 1}, 0});
    Mgr().Init();
    EXPECT_THAT(Mgr().viewSharedScreensChoice.labels, ElementsAre(Text(kAll), Text(kHostOnly)));
    EXPECT_EQ(Mgr().viewSharedScreensChoice.selected.Get(), 1);  // host-only
    Mgr().viewSharedScreensChoice.selected = 0;
    EXPECT_THAT(Sent(), ElementsAre("share set viewers = 2"));
}

// Labels are built the first time there is something to label and then kept, with the wording of
// the conference kind at that moment. Later reports move the selection but do not rebuild the
// texts.
TEST_F(HostToolsSubPages, LabelsAreBuiltOnceInTheConferenceKindOfThatTime) {
    conf.DefaultInst().Context().SetWebinar(true);
    Host().Share().SetChoice("count", Choice{1, 1, 1, {1, 2}, 0});
    Host().Apps().SetChoice("start collab", Choice{1, 1, 1, {}, 0});  // nothing to label yet
    Mgr().Init();
    EXPECT_THAT(Mgr().shareCountChoice.labels, ElementsAre(Text("One panelist can share at a time"),
                                                           Text("Multiple panelists can share simultaneously")));
    EXPECT_THAT(Mgr().appsStartCollabChoice.labels, IsEmpty());
    EXPECT_EQ(Mgr().appsStartCollabChoice.selected.Get(), -1);

    // The first answer had no allowed values, so nothing was fixed at Init and the labels are
    // built now. The conference is still a webinar, hence the panelist wording.
    Host().Apps().SetChoice("start collab", Choice{1, 1, 2, {1, 2}, 0});
    Mgr().OnAppsPanelUpdated();
    EXPECT_THAT(Mgr().appsStartCollabChoice.labels,
                ElementsAre(Text(kHostOnly), Text("LN_Apps_ShareApp_Host_Panelist_298773")));

    conf.DefaultInst().Context().SetWebinar(false);
    // The kind and the allowed list both change, yet the two panelist labels stay. The host's
    // value 2 is looked up in the values stored with those labels, so it gives index 1 although
    // the new list holds just 1.
    Host().Share().SetChoice("count", Choice{1, 1, 2, {1}, 0});
    Mgr().OnSharePanelUpdated();
    EXPECT_EQ(Mgr().shareCountChoice.labels.size(), 2u);
    EXPECT_EQ(Mgr().shareCountChoice.labels[0], Text("One panelist can share at a time"));
    EXPECT_EQ(Mgr().shareCountChoice.selected.Get(), 1);
}

// Screen sharing is a choice on the host's side but a toggle on the page: value 2 reads as on and
// value 1 as off, in both directions.
TEST_F(HostToolsSubPages, ScreenSharingLocksAndTheShareWarning) {
    // The last field is the lock flag. At 1 the toggle shows a lock tip with no text, while a
    // choice row shows its lock mark.
    Host().Share().SetChoice("screen sharing", Choice{1, 1, 2, {1, 2}, 1});
    Host().Share().SetChoice("count", Choice{1, 1, 1, {1, 2}, 1});
    Host().Share().SetChoice("override", Choice{1, 1, 1, {1, 2}, 2});  // only flag 1 locks
    // The pair is a flag and a reason: the flag decides whether the warning shows, the reason
    // picks its text.
    Host().Share().SetLock({1, 1});
    Mgr().Init();
    EXPECT_TRUE(Mgr().screenShareOption.value.Get());
    EXPECT_TRUE(Mgr().screenShareOption.lockTipShown.Get());
    EXPECT_EQ(Mgr().screenShareOption.lockTipText.Get(), "");
    EXPECT_TRUE(Mgr().shareCountChoice.lockShown.Get());
    EXPECT_FALSE(Mgr().shareOverrideChoice.lockShown.Get());
    EXPECT_TRUE(Mgr().shareWarningShown.Get());
    EXPECT_EQ(Mgr().shareWarningText.Get(), Text("LN_Toolbar_Share_Setting_Locked_By_Admin_1060393"));
    EXPECT_THAT(Sent(), IsEmpty());

    // The row was on, so both writes are real changes: off sends 1, on sends 2.
    Mgr().screenShareOption.value = false;
    Mgr().screenShareOption.value = true;
    EXPECT_THAT(Sent(), ElementsAre("share set screen sharing = 1", "share set screen sharing = 2"));

    Host().Share().SetLock({1, 2});
    // The warning is also read again on an alert report, without a full panel update.
    Mgr().OnShareAlertUpdated();
    EXPECT_EQ(Mgr().shareWarningText.Get(), Text("LN_Toolbar_Share_Disabled_By_All_Screens_Mode_1060393"));
    Host().Share().SetLock({0, 7});  // other reasons keep the text
    // The flag is now 0, so the warning hides. Reason 7 has no text of its own, and the previous
    // text stays behind the hidden warning.
    Mgr().OnSharePanelSettingUpdated();
    EXPECT_FALSE(Mgr().shareWarningShown.Get());
    EXPECT_EQ(Mgr().shareWarningText.Get(), Text("LN_Toolbar_Share_Disabled_By_All_Screens_Mode_1060393"));
}

// Toggle rows of three logics that name their options by string instead of number.
TEST_F(HostToolsSubPages, OptionRowsOfWhiteboardDocsAndApps) {
    struct Case {
        const char* name;
        std::function<void(Tools&, const SubpageOption&)> answer;
        std::function<SettingToggleItemStates&(CMeetingHostControlMgr&)> row;
        std::string sent;
        // False for a row that ignores the host's enabled field and stays enabled.
        bool followsEnabled;
    };
// Same shape as the choice accessor above, again with an explicit reference as return type so that
// the manager's own row is changed.
#define TOGGLE(member) [](CMeetingHostControlMgr& m) -> SettingToggleItemStates& { return m.member; }
    const Case cases[] = {
        {"WhiteboardShare", [](Tools& t, const SubpageOption& o) { t.Whiteboard().SetOption("share", o); },
         TOGGLE(whiteboardShareOption), "whiteboard set share = false", true},
        {"WhiteboardFacilitate", [](Tools& t, const SubpageOption& o) { t.Whiteboard().SetOption("facilitate", o); },
         TOGGLE(whiteboardFacilitateOption), "whiteboard set facilitate = false", true},
        {"Docs", [](Tools& t, const SubpageOption& o) { t.Docs().SetOption("share", o); }, TOGGLE(docsOption),
         "docs set share = false", true},
        // The apps rows take visible and checked only.
        {"AppsTimers", [](Tools& t, const SubpageOption& o) { t.Apps().SetOption("timers", o); }, TOGGLE(appsTimersOption),
         "apps set timers = false", false},
    };
#undef TOGGLE
    // Enabled is 0, which separates the two kinds of row: those that follow the field become
    // disabled, while the apps row stays enabled.
    for (const Case& c : cases) c.answer(Host(), SubpageOption{1, 0, 1, 0});
    Mgr().Init();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingToggleItemStates& row = c.row(Mgr());
        EXPECT_TRUE(row.value.Get());
        EXPECT_TRUE(row.visible.Get());
        EXPECT_EQ(row.enabled.Get(), !c.followsEnabled);
        Host().Clear();
        row.value = false;
        EXPECT_THAT(Sent(), ElementsAre(c.sent));
    }

    // Whiteboard and docs show their lock only for the administrator's reason 3.
    for (auto [lock, shown] : {std::pair{ns_hv_conf_universal_ui::HostToolLockState{1, 2}, false},
                               std::pair{ns_hv_conf_universal_ui::HostToolLockState{1, 3}, true},
                               std::pair{ns_hv_conf_universal_ui::HostToolLockState{0, 3}, false}}) {
        // Both logics get the same lock, and each page is refreshed by its own report. The last
        // pair, flag 0 with reason 3, shows that the reason alone is not enough.
        Host().Whiteboard().SetLock(lock);
        Host().Docs().SetLock(lock);
        Mgr().OnWhiteboardPanelUpdated();
        Mgr().OnDocsPanelUpdated();
        EXPECT_EQ(Mgr().whiteboardLockedShown.Get(), shown) << lock.flag << "/" << lock.reason;
        EXPECT_EQ(Mgr().docsLockedShown.Get(), shown) << lock.flag << "/" << lock.reason;
    }
}

// This row asks the host again right after sending and takes over its answer at once, so a refused
// change does not stay on screen until the next report.
TEST_F(HostToolsSubPages, RealtimeContentAppsAreReadBackAfterTheChange) {
    Host().Apps().SetOption("realtime", SubpageOption{1, 1, 0, 0});
    Mgr().Init();
    EXPECT_FALSE(Mgr().appsRealtimeContentOption.value.Get());
    // The host refuses: it still answers off, and now hides the row.
    Host().Apps().SetOption("realtime", SubpageOption{0, 1, 0, 0});
    // One write runs the whole round: true is sent, the host's answer is read, the value falls
    // back to false and the row is hidden. The fall back changes the value again, so it must be
    // kept from going out as a second command.
    Mgr().appsRealtimeContentOption.value = true;
    EXPECT_THAT(Sent(), ElementsAre("apps set realtime = true"));
    EXPECT_FALSE(Mgr().appsRealtimeContentOption.value.Get());
    EXPECT_FALSE(Mgr().appsRealtimeContentOption.visible.Get());
    EXPECT_EQ(Sent().size(), 1u);  // the read-back is not sent again
}

// Builds a visible, enabled language answer. The current language is passed by name and need not
// be in the list, which lets a test create an answer without a match.
ns_hv_conf_universal_ui::HostToolCaptionLanguages Languages(const std::string& current,
                                                            const std::vector<std::string>& names) {
    ns_hv_conf_universal_ui::HostToolCaptionLanguages out{1, 1, {Vek::FromStd(current)}, {}};
    for (const std::string& n : names) out.languages.push_back({Vek::FromStd(n)});
    return out;
}

// Walks the captions page through a series of host answers on one manager. Each part builds on the
// rows, labels and groups left by the one before, so steps cannot be moved freely.
TEST_F(HostToolsSubPages, CaptionOptionsLanguageAndGroups) {
    Host().Captions().SetOption(1, SubpageOption{1, 1, 1, 0});
    Host().Captions().SetOption(2, SubpageOption{1, 1, 1, 0});  // shown inverted
    // Hidden and off, so this row does not count towards the title and divider.
    Host().Captions().SetOption(3, SubpageOption{0, 1, 0, 0});
    Host().Captions().SetLanguages(Languages("German", {"English", "German"}));
    Mgr().Init();
    EXPECT_TRUE(Mgr().captionsOption.value.Get());
    EXPECT_FALSE(Mgr().speakingLanguageUpdateOption.value.Get());
    EXPECT_FALSE(Mgr().manualCaptionsOption.visible.Get());
    EXPECT_THAT(Mgr().captionsLanguageChoice.labels, ElementsAre("English", "German"));
    // The selection is found by matching the current language's name against the list: German is
    // second, so the index is 1.
    EXPECT_EQ(Mgr().captionsLanguageChoice.selected.Get(), 1);
    EXPECT_EQ(Mgr().languageUpdateOptionTitle.Get(), Text("LN_HUIST_Host_Tool_Update_Caption_Language_1402800"));
    EXPECT_EQ(Mgr().captionsLanguageChoiceTitle.Get(), Text("LN_Caption_Language_561362"));
    EXPECT_TRUE(Mgr().captionsTitleShown.Get());
    EXPECT_FALSE(Mgr().captionsDividerShown.Get());  // no action group
    EXPECT_THAT(Sent(), IsEmpty());

    Mgr().captionsOption.value = false;
    // Option 2 is inverted on the way out too: the row goes on, and the host is told false.
    Mgr().speakingLanguageUpdateOption.value = true;
    // The row is hidden at this point; the change is sent anyway, since visibility does not filter
    // writes.
    Mgr().manualCaptionsOption.value = true;
    EXPECT_THAT(Sent(), ElementsAre("captions set 1 = false", "captions set 2 = false", "captions set 3 = true"));

    // The language at the index in the host's list when chosen; nothing outside it.
    Host().Clear();
    Host().Captions().SetLanguages(Languages("German", {"French", "English", "German"}));
    // The host's list has changed without a report, so the page still shows English first. The
    // index is resolved against the host's list at this moment, where 0 is French.
    Mgr().captionsLanguageChoice.selected = 0;
    // The list has three languages, so 3 is just past its end. Like -1, which stands for no
    // selection, it sends nothing.
    Mgr().captionsLanguageChoice.selected = 3;
    Mgr().captionsLanguageChoice.selected = -1;
    EXPECT_THAT(Sent(), ElementsAre("captions set language = French"));

    // A current language missing from the list selects nothing; the mode names the rows.
    Host().Captions().SetLanguages(Languages("Klingon", {"English"}));
    // Mode 1 switches both titles from caption language to speaking language; they are read along
    // with the languages.
    Host().Captions().SetSpeakingLanguageMode(1);
    Mgr().OnCaptionsLanguageUpdated();
    EXPECT_EQ(Mgr().captionsLanguageChoice.selected.Get(), -1);
    EXPECT_THAT(Mgr().captionsLanguageChoice.labels, ElementsAre("English", "German"));  // built once
    EXPECT_EQ(Mgr().languageUpdateOptionTitle.Get(), Text("LN_HUIST_Host_Tool_Update_Speaking_Language_1402800"));
    EXPECT_EQ(Mgr().captionsLanguageChoiceTitle.Get(), Text("LN_Speaking_Language_423978"));

    // Groups: with rows and a group the divider shows; with a group alone only the title.
    Host().Captions().SetGroupAvailable(2, 1);
    Mgr().OnCaptionsAssignUpdated();
    EXPECT_FALSE(Mgr().captionsAssignShown.Get());
    EXPECT_TRUE(Mgr().captionsThirdPartyShown.Get());
    EXPECT_TRUE(Mgr().captionsDividerShown.Get());
    // Hides the two option rows that were still visible; the third has been hidden since the
    // start.
    for (int id : {1, 2}) Host().Captions().SetOption(id, SubpageOption{0, 1, 0, 0});
    // Hides the language row as well, so the third-party group is the only thing left under the
    // title.
    Host().Captions().SetLanguages({0, 1, {}, {}});
    Mgr().OnCaptionsOptionsUpdated();
    Mgr().OnCaptionsLanguageUpdated();
    EXPECT_TRUE(Mgr().captionsTitleShown.Get());
    EXPECT_FALSE(Mgr().captionsDividerShown.Get());
    // With the last group gone and no rows visible, the title has nothing to introduce and
    // disappears too.
    Host().Captions().SetGroupAvailable(2, 0);
    Mgr().OnCaptionsAssignUpdated();
    EXPECT_FALSE(Mgr().captionsTitleShown.Get());
}

// One host option, 27, feeds both the meetings row and the webinars row, and the conference kind
// decides which is visible. The audience choice depends on several answers at once, so the table
// changes one condition at a time.
TEST_F(HostToolsSubPages, MyNotesAudienceVisibilityAndTips) {
    struct Case {
        const char* name;
        bool webinar;
        int enabled;
        // The checked field of option 27, which also decides whether the audience row has a
        // purpose.
        std::uint32_t transcribeChecked;
        bool meetingsRow, webinarsRow, audience;
    };
    // The audience shows when three things hold: a meeting, my notes enabled and transcription
    // checked. The first case meets all of them, and each other case breaks exactly one.
    const Case cases[] = {
        {"Meeting", false, 1, 1, true, false, true},
        {"MeetingTranscriptionOff", false, 1, 0, true, false, false},
        {"MyNotesDisabled", false, 0, 1, true, false, false},
        {"Webinar", true, 1, 1, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        conf.DefaultInst().Context().SetWebinar(c.webinar);
        Host().MyNotes().SetEnabled(c.enabled);
        Host().MyNotes().SetOption(27, SubpageOption{1, 1, c.transcribeChecked, 0});
        // The transcript-request option gets the same answer in each case, so it cannot be the
        // cause of a difference.
        Host().MyNotes().SetOption(30, SubpageOption{1, 1, 1, 0});
        Host().MyNotes().SetAudience(Choice{1, 1, 2, {1, 2}, 0});
        Mgr().Init();
        EXPECT_EQ(Mgr().transcribeMeetingsOption.visible.Get(), c.meetingsRow);
        EXPECT_EQ(Mgr().transcribeWebinarsOption.visible.Get(), c.webinarsRow);
        EXPECT_EQ(Mgr().notesAudienceChoice.visible.Get(), c.audience);
        EXPECT_EQ(Mgr().myNotesEnabled.Get(), c.enabled != 0);
        EXPECT_TRUE(Mgr().notesDividerShown.Get());
        // The audience is unlocked in these cases, so its tip must stay off even where the row
        // itself is hidden.
        EXPECT_EQ(Mgr().notesAudienceTipTrigger.Get(), hui::popoverTipOff);
    }
    EXPECT_THAT(Sent(), IsEmpty());

    // In a meeting, the transcription row switches the audience with it.
    conf.DefaultInst().Context().SetWebinar(false);
    // Going from the webinar case back to a meeting needs a report, because the visible row is
    // chosen when the answers are read.
    Host().MyNotes().SetEnabled(1);
    Mgr().OnMyNotesPanelUpdated();
    EXPECT_TRUE(Mgr().notesAudienceChoice.visible.Get());
    // The audience hides at once, before any report from the host: it follows the row's own value
    // and not just the stored answer.
    Mgr().transcribeMeetingsOption.value = false;
    EXPECT_FALSE(Mgr().notesAudienceChoice.visible.Get());
    // The webinars row writes to the same option 27, which is why that command appears twice in
    // the expected list.
    Mgr().transcribeWebinarsOption.value = false;
    Mgr().transcriptRequestOption.value = false;
    // The audience is hidden by now, yet the choice is still translated and sent: index 0 is value
    // 1.
    Mgr().notesAudienceChoice.selected = 0;
    EXPECT_THAT(Sent(), ElementsAre("my notes set 27 = false", "my notes set 27 = false", "my notes set 30 = false",
                                    "my notes set audience = 1"));

    // Locks: reason 3 is the administrator's text; the audience tip names the chosen entry.
    Host().MyNotes().SetOption(27, SubpageOption{1, 1, 1, 3});
    // The last field carries the lock reason for this choice, not just a flag as in the share
    // choices.
    Host().MyNotes().SetAudience(Choice{1, 1, 2, {1, 2}, 3});
    Mgr().OnHostToolRefresh();  // my notes are re-read with every host-tool refresh
    EXPECT_TRUE(Mgr().transcribeMeetingsOption.lockTipShown.Get());
    EXPECT_EQ(Mgr().transcribeMeetingsOption.lockTipText.Get(), Text("LN_Locked_Due_To_Admin_Policy_1301354"));
    // Both rows take the lock text from option 27, although just the meetings row is visible in
    // this conference.
    EXPECT_EQ(Mgr().transcribeWebinarsOption.lockTipText.Get(), Text("LN_Locked_Due_To_Admin_Policy_1301354"));
    EXPECT_EQ(Mgr().notesAudienceTipTrigger.Get(), hui::popoverTipOn);
    EXPECT_EQ(Mgr().notesAudienceTipText.Get(), CMeetingHostControlMgr::GetAdminLockedText());
    // The label repeats the text of the chosen entry: host value 2 is the second of the two
    // labels.
    EXPECT_EQ(Mgr().notesAudienceLabel.Get(),
              Text("LN_BVA_Notes_All_Participants_Including_Outside_Your_Account_1301354"));
    // Another reason takes the lock-reason text; an unknown one shows no tip.
    Host().MyNotes().SetAudience(Choice{1, 1, 5, {1, 2}, 2});
    // Reason 9 has no text, and here that also suppresses the tip flag. The participant
    // permissions behave differently: there an unknown reason raises the flag with an empty text.
    Host().MyNotes().SetOption(27, SubpageOption{1, 1, 1, 9});
    Mgr().OnMyNotesPanelUpdated();
    // Reason 2 gives the same text as it does for the other locked options; just reason 3 is
    // worded specially on this page.
    EXPECT_EQ(Mgr().notesAudienceTipText.Get(), Text("LN_Specific_Request_Setting_700813"));
    EXPECT_EQ(Mgr().notesAudienceLabel.Get(), "");  // the host's value has no entry
    EXPECT_FALSE(Mgr().transcribeMeetingsOption.lockTipShown.Get());
    EXPECT_EQ(Mgr().transcribeMeetingsOption.lockTipText.Get(), "");
    // The four commands are still those of the user's changes above, so none of the reports in
    // between sent anything back.
    EXPECT_EQ(Sent().size(), 4u);

    // Without the transcription rows there is no divider.
    Host().MyNotes().SetOption(27, SubpageOption{0, 1, 1, 0});
    // Option 27 is hidden, which takes away the meetings and the webinars row together.
    Mgr().OnMyNotesPanelUpdated();
    EXPECT_FALSE(Mgr().notesDividerShown.Get());
}

// Each sub-page report re-reads its group; without its logic nothing changes
// and nothing is sent.
TEST_F(HostToolsSubPages, ReportsRefreshTheirGroupAndMissingLogicsChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(Tools&)> hide;     // the host hides the group's first row
        std::function<void(Tools&)> remove;   // the logic goes away
        std::function<void(CMeetingHostControlMgr&)> report;
        // Tells whether the row that hide acts on is visible; it is the sign that an answer was or
        // was not taken over.
        std::function<bool(CMeetingHostControlMgr&)> shown;
        std::function<void(CMeetingHostControlMgr&)> change;  // a user change the group would send
    };
    // Each change negates the current value, since writing the value a row already has would not
    // count as a change and would prove nothing. For share and apps it uses a different row from
    // the one whose visibility is watched.
    const Case cases[] = {
        {"Share", [](Tools& t) { t.Share().SetChoice("viewers", {0, 1, 1, {1, 2}, 0}); },
         [](Tools& t) { t.RemoveShareLogic(); }, [](CMeetingHostControlMgr& m) { m.OnSharePanelUpdated(); },
         [](CMeetingHostControlMgr& m) { return m.viewSharedScreensChoice.visible.Get(); },
         [](CMeetingHostControlMgr& m) { m.screenShareOption.value = !m.screenShareOption.value.Get(); }},
        {"Whiteboard", [](Tools& t) { t.Whiteboard().SetOption("share", {0, 1, 1, 0}); },
         [](Tools& t) { t.RemoveWhiteboardLogic(); }, [](CMeetingHostControlMgr& m) { m.OnWhiteboardPanelUpdated(); },
         [](CMeetingHostControlMgr& m) { return m.whiteboardShareOption.visible.Get(); },
         [](CMeetingHostControlMgr& m) { m.whiteboardShareOption.value = !m.whiteboardShareOption.value.Get(); }},
        {"Docs", [](Tools& t) { t.Docs().SetOption("share", {0, 1, 1, 0}); }, [](Tools& t) { t.RemoveDocsLogic(); },
         [](CMeetingHostControlMgr& m) { m.OnDocsPanelUpdated(); },
         [](CMeetingHostControlMgr& m) { return m.docsOption.visible.Get(); },
         [](CMeetingHostControlMgr& m) { m.docsOption.value = !m.docsOption.value.Get(); }},
        {"Apps", [](Tools& t) { t.Apps().SetOption("timers", {0, 1, 1, 0}); }, [](Tools& t) { t.RemoveAppsLogic(); },
         [](CMeetingHostControlMgr& m) { m.OnAppsPanelUpdated(); },
         [](CMeetingHostControlMgr& m) { return m.appsTimersOption.visible.Get(); },
         [](CMeetingHostControlMgr& m) { m.appsRealtimeContentOption.value = !m.appsRealtimeContentOption.value.Get(); }},
        {"Captions", [](Tools& t) { t.Captions().SetOption(1, {0, 1, 1, 0}); },
         [](Tools& t) { t.RemoveCaptionsLogic(); }, [](CMeetingHostControlMgr& m) { m.OnCaptionsOptionsUpdated(); },
         [](CMeetingHostControlMgr& m) { return m.captionsOption.visible.Get(); },
         [](CMeetingHostControlMgr& m) { m.captionsOption.value = !m.captionsOption.value.Get(); }},
        {"MyNotes", [](Tools& t) { t.MyNotes().SetOption(30, {0, 1, 1, 0}); },
         [](Tools& t) { t.RemoveMyNotesLogic(); }, [](CMeetingHostControlMgr& m) { m.OnMyNotesPanelUpdated(); },
         [](CMeetingHostControlMgr& m) { return m.transcriptRequestOption.visible.Get(); },
         [](CMeetingHostControlMgr& m) { m.transcriptRequestOption.value = !m.transcriptRequestOption.value.Get(); }},
    };
    Host().Captions().SetLanguages(Languages("English", {"English"}));
    Mgr().Init();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.shown(Mgr()));  // the fake answers all zero
        c.hide(Host());
        // First pass, with the logics in place: nothing has been shown yet, so the hidden answer
        // must leave the row hidden.
        c.report(Mgr());
        EXPECT_FALSE(c.shown(Mgr()));
    }
    // Shown again by the host, then the logic goes away.
    Host().Share().SetChoice("viewers", {1, 1, 1, {1, 2}, 0});
    // The answers change here, but the rows follow only when the loop below makes each group's
    // report.
    Host().Whiteboard().SetOption("share", {1, 1, 1, 0});
    Host().Docs().SetOption("share", {1, 1, 1, 0});
    Host().Apps().SetOption("timers", {1, 1, 1, 0});
    Host().Captions().SetOption(1, {1, 1, 1, 0});
    Host().MyNotes().SetOption(30, {1, 1, 1, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row has to become visible first, otherwise the check after the removal could not
        // tell an ignored report from one that was taken over.
        c.report(Mgr());
        EXPECT_TRUE(c.shown(Mgr()));
        c.hide(Host());
        // The hidden answer was set just before the logic goes, so the row staying visible means
        // that the report read nothing. The logics are not put back, so this loop has to come
        // last.
        c.remove(Host());
        c.report(Mgr());
        EXPECT_TRUE(c.shown(Mgr()));
        Host().Clear();
        // The handler is still installed from Init. It has to look up the logic when the value
        // changes and drop the command if there is none.
        c.change(Mgr());
        EXPECT_THAT(Sent(), IsEmpty());
    }
}

}  // namespace
