// The display and controls pages of the meeting window's settings panel, met
// as a user meets them: the panel mounted, the meeting-experience page opened
// from the main list and the page opened from it.
#include <gmock/gmock.h>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/pt_app_fakes.h>
#include <host/conf_app.h>
#include <host/pt_app.h>

#include "hUIModule/HUIClientMgr.h"
#include "hVideoUIVelum/SettingDialog/meeting_setting/meeting_sub_pages.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_setting_data_model.h"
#include "meeting_settings_fixture.h"

namespace meeting_settings_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Texts = std::vector<std::string>;

// The same id appears as the text "208=..." in the expected writes below, so both spellings have
// to change together.
constexpr hpref::hPolicyId kDualWindowPolicy = 208;

// Turns the host's separate logs into lists of text that a test can compare whole, order included.
// The usual course is Open, Forget, one click, host.RunPending, then Policies, Setters, Telemetry
// and Events: Forget marks the starting point, and RunPending lets queued work reach the logs
// before they are read.
class DisplayControlsTest : public MeetingSettingsTest {
public:
    fake_host::FakeConfApp& Conf() { return host.ConfApp(); }
    static CMeetingSettingDataModel& Model() { return *CMeetingSettingDataModel::GetInstance(); }

    // What the conference offers for every row of the two pages to show and
    // take a click.
    void OfferEveryRow() {
        Conf().DefaultInst().Video().SetWindowModeOutputs(0, 1);
        Conf().DefaultInst().Context().SetMeetingSettingRowVisible(kMeetingRowAlwaysShowToolbar, true);
        host.PTApp().SettingUI().SetRowVisible(kPTSettingRowShowParticipantCount, true);
        // With nobody allowed, the controls page has no Manage button; a later test sees it appear
        // at a count of 1.
        Conf().SetAllowedUnmuteCount(2);
    }

    // From the main list through the meeting-experience page, by their rows.
    // The panel shown again keeps its page: back up to the list first.
    void Open(const char* pageKey) {
        Show();
        // backHiddenState turns true on the main list, which ends the loop. From the display page
        // two steps are needed: backArrowState is true there, so the first click goes to the arrow
        // icon; on the meeting-experience page it is false, so the second goes to the other icon.
        // Starting from a page one level deeper would need a higher limit.
        for (int up = 0; up < 2 && !Mgr().backHiddenState.Get(); ++up) {
            hui::Node* back = ShownIconButton(Mgr().backArrowState.Get() ? "sp_back_new.svg" : "_VelumIcon_Setting");
            ASSERT_TRUE(back && back->Click());
            host.Advance(0);
        }
        // The ASSERT macros leave just this function, with a plain return, so Open has to stay
        // void and its caller carries on after a failure in here.
        ASSERT_EQ(Mgr().GetCurrentPage(), kMeetingSettingMain);
        ASSERT_TRUE(Clickable(Res("LN_Toolbar_Setting_Display_Controls_1060393")));
        ASSERT_TRUE(Clickable(Res("LN_Toolbar_Setting_Display_Controls_1060393"))->Click());
        host.Advance(0);
        ASSERT_TRUE(Clickable(Res(pageKey))) << pageKey;
        ASSERT_TRUE(Clickable(Res(pageKey))->Click());
        host.Advance(0);
    }

    // The shown switch of the row with this title.
    hui::Node* Switch(const std::string& title) {
        // The title is compared with the accessibility name, not with visible text. A match that
        // is not shown is passed over, so null means that no such switch is on display, which is
        // how the tests check that a row is hidden.
        for (hui::Node* n : tree->FindAll([&](const hui::Node& x) {
                 return x.Kind() == "Toggle" && x.Get(hui::props::kAccessibilityName) == title;
             }))
            if (n->IsShown()) return n;
        return nullptr;
    }

    // Everything the host saw since the last Forget.
    Texts Policies() {
        Texts out;
        for (const auto& w : host.PolicyWrites()) out.push_back(std::to_string(w.id) + "=" + w.value);
        return out;
    }
    Texts Setters() {
        Texts all;
        auto& inst = Conf().DefaultInst();
        // The result is grouped by source, not by time: context, audio, video, video device, then
        // the display options. A display call made before an audio call still comes after it. The
        // "display " prefix keeps the option store's calls apart from the conference's setters.
        for (const Texts* calls : {&inst.Context().SetterCalls(), &inst.Audio().SetterCalls(),
                                   &inst.Video().SetterCalls(), &inst.Video().Device().SetterCalls()})
            all.insert(all.end(), calls->begin(), calls->end());
        for (const std::string& call : Options().Calls()) all.push_back("display " + call);
        return all;
    }
    Texts Telemetry() {
        Texts out;
        const auto& reports = Conf().TelemetryReports();
        // Forget does not clear the conference's reports but remembers how many there were. If 3
        // existed then, the list starts at index 3, the first report made since.
        for (std::size_t i = telemetryFrom_; i < reports.size(); ++i)
            out.push_back(std::to_string(reports[i].eventId) + ":" + reports[i].value);
        return out;
    }
    Texts Events() {
        Texts out;
        // An event without a value is its bare number, such as "29"; one with a value has it in
        // brackets, such as "47(true)".
        for (const auto& e : host.SettingEvents().Events())
            out.push_back(std::to_string(e.event) + (e.value.has_value() ? "(" + Describe(e.value) + ")" : ""));
        return out;
    }
    static std::string Describe(const hui::any& v) {
        // Only bool values are spelled out. Another type gives "?", so an event that changes its
        // value type turns into "47(?)" and no longer matches.
        if (const bool* b = v.get_if<bool>()) return *b ? "true" : "false";
        return "?";
    }
    void Forget() {
        // Queued work has to run before the logs are cleared; otherwise its writes would land
        // afterwards and be counted against the next step.
        host.RunPending();
        host.ClearPolicyWrites();
        host.SettingEvents().Clear();
        auto& inst = Conf().DefaultInst();
        inst.Context().ClearSetterCalls();
        inst.Audio().ClearSetterCalls();
        inst.Video().ClearSetterCalls();
        inst.Video().Device().ClearSetterCalls();
        Options().Clear();
        delegate.Clear();
        telemetryFrom_ = Conf().TelemetryReports().size();
    }

private:
    std::size_t telemetryFrom_ = 0;
};

// What switching a row on writes, page by page.
TEST_F(DisplayControlsTest, EachRowWritesWhatItsRowSays) {
    // One row's expected output. An empty list is a check too: nothing may be written to that log.
    struct Row {
        const char* pageKey;  // the row that opens the page
        const char* titleKey;
        Texts policies, setters, telemetry, events;
    };
    const char* display = "LN_HUIST_Display_819462";
    const char* controls = "LN_HUIST_Controls_819462";
    // The rows share one host, so what an earlier row switched on stays on for the later ones.
    // That is why "216=true" belongs to a first use of dual windows and would not fit a second
    // one.
    const Row rows[] = {
        // The first switch to dual windows also turns full screen on.
        {display, "Use dual monitors", {"208=true", "216=true"}, {}, {"10:Checked"}, {"29"}},
        {display, "LN_HUIST_Keep_Participant_Name_819462", {}, {"ApplyAlwaysDisplayParticipantName(true)"},
         {"35:Checked"}, {"30"}},
        {display, "LN_HUIST_Show_Meeting_Tmer_819462", {"219=true"}, {}, {}, {"31"}},
        {display, "LN_HUIST_Show_Participant_Profile_819462", {"606=true"}, {}, {}, {"32"}},
        {display, "LN_HUIST_Show_The_Number_819462", {"278=true"}, {}, {}, {}},
        {display, "LN_Toolbar_Show_Participants_Local_Time_1060393", {}, {"display SetOption(3, true)"}, {}, {}},
        {controls, "LN_HUIST_Keep_Meeting_Controls_819462", {"215=true"}, {}, {}, {"33"}},
        {controls, "LN_SettingsEnablePushToTalk_167323", {}, {"SetHoldSpaceToUnmute(true)"}, {}, {"47(true)"}},
        {controls, "LN_HUIST_Play_Audio_Chime_819462", {}, {"SetMuteChime(true)"}, {}, {}},
        {controls, "LN_HUIST_Automatically_Copy_Link_819462", {"344=true"}, {}, {"34:Checked"}, {}},
    };
    OfferEveryRow();
    // The three fields act as visible, enabled and value, so {1, 1, 0} is a row that is shown, can
    // be clicked and is off.
    Options().SetOptionState(3, {1, 1, 0});
    for (const Row& r : rows) {
        SCOPED_TRACE(r.titleKey);
        Open(r.pageKey);
        EXPECT_EQ(Mgr().pageTitleState.Get(), Res(r.pageKey));
        hui::Node* sw = Switch(Res(r.titleKey));
        ASSERT_TRUE(sw);
        // With true as the fallback, a switch that carries no on-state at all fails here instead
        // of passing for one that is off.
        ASSERT_FALSE(sw->PropOr(hui::props::kOn, true));
        Forget();
        ASSERT_TRUE(sw->Click());
        // (The notified policy makes a row re-read its source afterwards.)
        EXPECT_TRUE(sw->Get(hui::props::kOn));
        host.RunPending();
        EXPECT_THAT(Policies(), ElementsAreArray(r.policies));
        EXPECT_THAT(Setters(), ElementsAreArray(r.setters));
        EXPECT_THAT(Telemetry(), ElementsAreArray(r.telemetry));
        EXPECT_THAT(Events(), ElementsAreArray(r.events));
        // Unmounts the panel before the next Open. Show assigns the new tree only after mounting
        // it, so without this line the old one would still be alive during the mount.
        tree.reset();
    }
}

TEST_F(DisplayControlsTest, ExactlyOneOfTheWindowModeBlockAndTheDualMonitorRow) {
    OfferEveryRow();
    const std::string dualWindow = Res("LN_HUIST_Dual_Window_819462");
    // The order matters: the last pass has the window controls on, so the tree it leaves behind is
    // the one with the radio buttons used below.
    for (bool windowControls : {false, true}) {
        SCOPED_TRACE(windowControls);
        Conf().DefaultInst().Context().SetWindowViewRowVisible(windowControls);
        Open("LN_HUIST_Display_819462");
        EXPECT_EQ(ShownText(dualWindow) != nullptr, windowControls);
        EXPECT_EQ(Switch(Res("Use dual monitors")) != nullptr, !windowControls);
    }

    // The block: choosing dual windows writes the policy and event 29 (and full
    // screen the first time); single window writes false.
    hui::Node* group = tree->FindByKind("RadioButtonGroup");
    ASSERT_TRUE(group && group->IsShown());
    hui::Node* single = nullptr;
    hui::Node* dual = nullptr;
    // Choice value 1 is the dual-window button. Any other button counts as single, including one
    // without a choice value, because the fallback is -1.
    for (hui::Node* n : tree->FindAll([](const hui::Node& x) { return x.Kind() == "RadioButton"; }))
        (n->PropOr(hui::props::kChoiceValue, -1) == 1 ? dual : single) = n;
    ASSERT_TRUE(single && dual);
    EXPECT_EQ(dual->Get(hui::props::kAccessibilityName), Res("LN_HUIST_Meeting_Window_View_819462"));
    EXPECT_EQ(dual->Get(hui::props::kAccessibilityDescription), Res("LN_HUIST_Separate_Windows_819462"));
    Forget();
    ASSERT_TRUE(dual->Click());
    host.RunPending();
    EXPECT_THAT(Policies(), ElementsAre("208=true", "216=true"));
    EXPECT_THAT(Events(), ElementsAre("29"));
    Forget();
    ASSERT_TRUE(single->Click());
    host.RunPending();
    // Going back leaves full screen, policy 216, as it is. Event 29 is sent for either choice and
    // carries no value, so it does not tell them apart.
    EXPECT_THAT(Policies(), ElementsAre("208=false"));
    EXPECT_THAT(Events(), ElementsAre("29"));

    // Locked by an administrator: the choice is disabled and takes no click.
    host.Policies().SetFromHost(kDualWindowPolicy, false, /*locked=*/true);
    host.RunPending();
    // Drops whatever the lock itself caused, so that the empty lists below speak for the refused
    // click alone.
    Forget();
    EXPECT_FALSE(dual->IsEnabled());
    EXPECT_FALSE(dual->Click());
    EXPECT_THAT(Policies(), IsEmpty());
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(DisplayControlsTest, ControlsPageLabelsPushToTalkAndManageSendsOnlyItsEvent) {
    // A wrong text is planted first because the model is a shared instance: a title left there by
    // earlier use would otherwise let the check pass without the page setting it.
    Model().spaceToUnmuteTitle = std::string("stale");
    Open("LN_HUIST_Controls_819462");
    // The label stays in the model for the other views of the row.
    EXPECT_EQ(Model().spaceToUnmuteTitle.Get(), Res("LN_SettingsEnablePushToTalk_167323"));
    EXPECT_NE(Switch(Res("LN_SettingsEnablePushToTalk_167323")), nullptr);

    const std::string manage = Res("LN_Manage_467888");
    EXPECT_EQ(Clickable(manage), nullptr) << "no one listed: no row";
    Conf().SetAllowedUnmuteCount(1);
    // The count changed while the panel was already mounted. InitStates runs again before the
    // button is looked for, and the same tree has to show it without a new mount.
    Mgr().InitStates();
    host.RunPending();
    hui::Node* button = Clickable(manage);
    ASSERT_TRUE(button);
    // The accessible name sits on the enclosing "Custom" node, not on the button, so the loop
    // climbs to the nearest such parent. It ends with null if there is none.
    hui::Node* row = button;
    while (row && row->Kind() != "Custom") row = row->Parent();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Get(hui::props::kAccessibilityName), Res("LN_SettingsWhoCanUnmute_167323") + ", " + manage);
    Forget();
    ASSERT_TRUE(button->Click());
    host.RunPending();
    EXPECT_THAT(Events(), ElementsAre("49"));
    EXPECT_THAT(Policies(), IsEmpty());
    EXPECT_THAT(Setters(), IsEmpty());
    EXPECT_EQ(Mgr().GetCurrentPage(), kMeetingSettingControls);
    // Forget also emptied the delegate's list, so the page switches made by Open do not count
    // here.
    EXPECT_THAT(delegate.Calls(), IsEmpty());
}

// The conference's and the administrator's changes move the shown rows and
// write nothing back.
TEST_F(DisplayControlsTest, RefreshesMoveTheRowsSilently) {
    OfferEveryRow();
    Options().SetOptionState(3, {1, 1, 0});
    Open("LN_HUIST_Display_819462");
    const std::string localTime = Res("LN_Toolbar_Show_Participants_Local_Time_1060393");
    ASSERT_TRUE(Switch(localTime));
    EXPECT_FALSE(Switch(localTime)->PropOr(hui::props::kOn, true));
    // The only Forget in this test: the four empty lists at the end therefore cover each refresh
    // and page change from here on.
    Forget();

    // Display option 3 counts any non-zero field.
    Options().SetOptionState(3, {2, 2, 2});
    // The new option state is announced to the panel by this notification; setting it in the store
    // is not enough for a mounted page.
    Control().RaiseDisplayPanelChanged();
    EXPECT_TRUE(Switch(localTime)->Get(hui::props::kOn));
    EXPECT_TRUE(Switch(localTime)->IsEnabled());
    // The first field is 0, so the row disappears although the other two still say enabled and on.
    Options().SetOptionState(3, {0, 1, 1});
    Control().RaiseDisplayPanelChanged();
    EXPECT_EQ(Switch(localTime), nullptr);

    host.Policies().SetFromHost(219, true);
    host.Policies().SetFromHost(kDualWindowPolicy, true);
    host.RunPending();
    EXPECT_TRUE(Switch(Res("LN_HUIST_Show_Meeting_Tmer_819462"))->Get(hui::props::kOn));
    EXPECT_TRUE(Switch(Res("Use dual monitors"))->Get(hui::props::kOn));
    // A lock keeps the value and takes away the click: the policy stays true while its switch is
    // disabled.
    host.Policies().SetFromHost(219, true, /*locked=*/true);
    host.RunPending();
    EXPECT_FALSE(Switch(Res("LN_HUIST_Show_Meeting_Tmer_819462"))->IsEnabled());

    // Entering the display page re-reads option 3, unasked.
    ASSERT_TRUE(ShownIconButton("sp_back_new.svg")->Click());
    host.Advance(0);
    // Changed while the parent page shows, with no notification raised. If entering did not read
    // it again, the row would still be hidden by {0, 1, 1} and Switch would return null.
    Options().SetOptionState(3, {1, 1, 0});
    ASSERT_TRUE(Clickable(Res("LN_HUIST_Display_819462"))->Click());
    host.Advance(0);
    EXPECT_FALSE(Switch(localTime)->PropOr(hui::props::kOn, true));

    // The controls page follows the conference's always-show-toolbar flag.
    ASSERT_TRUE(ShownIconButton("sp_back_new.svg")->Click());
    host.Advance(0);
    ASSERT_TRUE(Clickable(Res("LN_HUIST_Controls_819462"))->Click());
    host.Advance(0);
    const std::string keepControls = Res("LN_HUIST_Keep_Meeting_Controls_819462");
    ASSERT_TRUE(Switch(keepControls));
    EXPECT_FALSE(Switch(keepControls)->PropOr(hui::props::kOn, true));
    // The row takes its value from this flag; the policy 215 notification that follows is what
    // makes it read the flag again.
    Conf().DefaultInst().Context().SetAlwaysShowToolbar(true);
    host.Policies().SetFromHost(215, true);
    host.RunPending();
    EXPECT_TRUE(Switch(keepControls)->Get(hui::props::kOn));

    EXPECT_THAT(Policies(), IsEmpty());
    EXPECT_THAT(Setters(), IsEmpty());
    EXPECT_THAT(Telemetry(), IsEmpty());
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(DisplayControlsTest, WithoutAManagerOnlyTheDisplayPageIsEmpty) {
    // With the hub gone there is no manager, so Mgr(), Show and Open, which dereference it, cannot
    // be used from here on. The two pages are mounted directly instead.
    HUIClientMgr::getInstance()->UninitVideoMgrHub();
    ASSERT_EQ(GetMeetingSettingMgr(), nullptr);
    auto displayPage = hui::Mount(DisplaySettingView());
    EXPECT_EQ(displayPage->FindByKind("Toggle"), nullptr);
    auto controlsPage = hui::Mount(ControlsSettingView());
    EXPECT_NE(controlsPage->FindByText(Res("LN_HUIST_Automatically_Copy_Link_819462")), nullptr);
}

}  // namespace
}  // namespace meeting_settings_test
