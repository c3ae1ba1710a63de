/*
 * Tests the meetings settings page: its switches, radio choices, buttons and links, the advanced
 * page, focus moves and the cleanup when the page is rebuilt. A table gives for each switch the
 * policy writes, setter calls, telemetry and events that one click must cause, and one test walks
 * through that table. The other tests change the fake host or the model directly and read the node
 * tree, or click and read what the host recorded. Many of them also check that nothing is written
 * back when the change did not come from the user.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "meetings_page_fixture.h"

namespace meetings_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Gives the text form in which the host and the conference fakes record a bool, so expected and
// recorded values can be compared as strings.
std::string B(bool v) { return v ? "true" : "false"; }

// A policy write as id and text. Comparing a whole list of these checks the order of the writes
// too.
struct PolicyWrite {
    hpref::hPolicyId id;
    std::string value;
    bool operator==(const PolicyWrite&) const = default;
};
std::ostream& operator<<(std::ostream& os, const PolicyWrite& w) { return os << w.id << "=" << w.value; }

// The payload is kept as text so that an event without one differs from an event that carries
// false.
struct SentEvent {
    int event;
    std::string value;  // empty: no payload
    bool operator==(const SentEvent&) const = default;
};
std::ostream& operator<<(std::ostream& os, const SentEvent& e) { return os << e.event << "(" << e.value << ")"; }

// One telemetry report without its extra text, which the table test checks to be empty on its own.
struct Telemetry {
    int id;
    std::string text;
    bool operator==(const Telemetry&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Telemetry& t) { return os << t.id << ":" << t.text; }

// What one click on a row's switch must write, given the new value v.
struct ToggleRowCase {
    // Passed through Res to get the shown title, by which the test finds the row.
    const char* titleKey;
    const char* rowId;  // the row's view id; "setting.item." where the row has no name
    // A pointer to member, not a reference, because the model instance is released after each row.
    // It is applied to whichever instance is current.
    BoolSettingItemState CMeetingSettingDataModel::*item;
    // True for rows on the advanced page, which has to be open before the page is mounted for the
    // row to exist.
    bool advanced;
    // The four expectations are functions of the new value because the test flips whatever value
    // the row starts with, and so does not know the direction beforehand.
    std::function<std::vector<PolicyWrite>(bool)> policies;
    std::function<std::vector<std::string>(bool)> setters;
    std::function<std::vector<Telemetry>(bool)> telemetry;
    std::function<std::vector<SentEvent>(bool)> events;
};

// These state that a click must cause nothing of that kind. The empty list is compared like any
// other, so an unexpected write fails the row.
auto NoPolicy = [](bool) { return std::vector<PolicyWrite>{}; };
auto NoSetter = [](bool) { return std::vector<std::string>{}; };
auto NoTelemetry = [](bool) { return std::vector<Telemetry>{}; };
auto NoEvent = [](bool) { return std::vector<SentEvent>{}; };
auto Policy = [](hpref::hPolicyId id) {
    return [id](bool v) { return std::vector<PolicyWrite>{{id, B(v)}}; };
};
// With negate, the setter takes the opposite of what the switch shows. For the video preview row,
// switching on (v is true) expects SetPreviewOffWhenJoining(false).
auto Setter = [](const std::string& name, bool negate = false) {
    return [name, negate](bool v) { return std::vector<std::string>{name + "(" + B(negate ? !v : v) + ")"}; };
};
// The id is fixed per row and the text follows the new value: Track(31) expects 31:Checked after
// switching on.
auto Track = [](int id) {
    return [id](bool v) { return std::vector<Telemetry>{{id, v ? "Checked" : "Unchecked"}}; };
};
// Expects the event without a payload, whichever way the switch went. For event 29 that is 29 with
// empty text, not 29 with false.
auto Event = [](int n) { return [n](bool) { return std::vector<SentEvent>{{n, ""}}; }; };
// Expects the new value as payload: EventWithValue(47) gives 47(true) after switching on.
auto EventWithValue = [](int n) { return [n](bool v) { return std::vector<SentEvent>{{n, B(v)}}; }; };

using M = CMeetingSettingDataModel;

// Built on the first call and shared afterwards. To cover a new switch, add an entry here. The
// order of the entries is the order in which the one test clicks them.
const std::vector<ToggleRowCase>& ToggleRows() {
    static const std::vector<ToggleRowCase> rows = {
        // Main list.
        {"LN_HUIST_Show_Video_Preview_First_819462", "setting.item.MeetShowVideoPreview", &M::previewVideoItem, false,
         NoPolicy, Setter("SetPreviewOffWhenJoining", true), NoTelemetry, NoEvent},
        {"LN_HUIST_Keep_My_Camera_Off_819462", "setting.item.MeetKeepCameraOff", &M::keepCameraOffItem, false, NoPolicy,
         Setter("SetJoinWithCameraOff"), NoTelemetry, NoEvent},
        {"LN_HUIST_Keep_My_Microphone_Muted_819462", "setting.item.MeetKeepMicMuted", &M::keepMicMutedItem, false,
         NoPolicy, Setter("SetJoinMuted"), NoTelemetry, NoEvent},
        {"LN_HUIST_Automatically_Connect_819462", "setting.item.MeetAutoConnectAudio", &M::autoConnectAudioItem, false,
         NoPolicy, Setter("SetAutoJoinComputerAudio"),
         [](bool v) {
             // This row reports its own wording, so Track, which knows only the two plain texts,
             // cannot be used.
             return std::vector<Telemetry>{
                 {36, v ? "Checked. From Join Audio Dialog" : "Unchecked. From Join Audio Dialog"}};
         },
         NoEvent},
        {"LN_HUIST_Enter_Full_Screen_819462", "setting.item.MeetAutoFullScreen", &M::autoFullScreenItem, false,
         Policy(216), NoSetter, Track(31), NoEvent},
        {"LN_Auto_Start_My_Notes", "setting.item.", &M::autoStartNotesItem, false, NoPolicy,
         [](bool v) { return std::vector<std::string>{"SetAutoStartNotes(" + B(v) + ", 0)"}; }, NoTelemetry, NoEvent},
        // Switching to dual windows the first time also turns full screen on.
        {"Use dual monitors", "setting.item.", &M::dualMonitorItem, false,
         [](bool v) {
             // The order counts, as the lists are compared element by element: 208 first, then
             // 216. Switching off writes 208 alone and leaves full screen as it is.
             std::vector<PolicyWrite> w{{208, B(v)}};
             if (v) w.push_back({216, "true"});
             return w;
         },
         NoSetter, Track(10), Event(29)},
        {"LN_HUIST_Keep_Participant_Name_819462", "setting.item.MeetKeepParticipantNames", &M::keepNamesItem, false,
         NoPolicy, Setter("ApplyAlwaysDisplayParticipantName"), Track(35), Event(30)},
        {"LN_HUIST_Show_Meeting_Tmer_819462", "setting.item.MeetShowTimer", &M::showTimerItem, false, Policy(219),
         NoSetter, NoTelemetry, Event(31)},
        {"LN_HUIST_Show_Participant_Profile_819462", "setting.item.MeetShowProfilePictures",
         &M::showProfilePicturesItem, false, Policy(606), NoSetter, NoTelemetry, Event(32)},
        {"LN_HUIST_Show_The_Number_819462", "setting.item.", &M::showTheNumberItem, false, Policy(278), NoSetter,
         NoTelemetry, NoEvent},
        {"LN_HUIST_Keep_Meeting_Controls_819462", "setting.item.", &M::alwaysShowControlsItem, false, Policy(215),
         NoSetter, NoTelemetry, Event(33)},
        {"LN_SettingsEnablePushToTalk_167323", "setting.item.MeetSpaceToUnmute", &M::spaceToUnmuteItem, false, NoPolicy,
         Setter("SetHoldSpaceToUnmute"), NoTelemetry, EventWithValue(47)},
        {"LN_HUIST_Play_Audio_Chime_819462", "setting.item.MeetPlayChimeMute", &M::playChimeItem, false, NoPolicy,
         Setter("SetMuteChime"), NoTelemetry, NoEvent},
        {"LN_HUIST_Automatically_Copy_Link_819462", "setting.item.MeetAutoCopyInvite", &M::autoCopyInviteItem, false,
         Policy(344), NoSetter, Track(34), NoEvent},
        {"LN_HUIST_Show_Me_AS_819462", "setting.item.MeetShowAsSpeaker", &M::showMeAsSpeakerItem, false, NoPolicy,
         Setter("SetShowMeAsActiveSpeaker"), NoTelemetry, Event(35)},
        {"LN_HUIST_Stop_Audio_And_Video_819462", "setting.item.MeetStopOnLock", &M::stopOnLockItem, false, Policy(256),
         NoSetter, NoTelemetry, NoEvent},
        {"Show Non-Video Participants", "setting.item.MeetShowNonVideoParticipants", &M::showNonVideoItem, false,
         NoPolicy, Setter("ApplyHideNonVideoParticipants", true), NoTelemetry, Event(36)},
        {"LN_HUIST_Show_Reactions_Above_819462", "setting.item.MeetShowReactionsAboveToolbar",
         &M::reactionsAboveToolbarItem, false, NoPolicy, Setter("SetReactionsAboveToolbar"), NoTelemetry, Event(38)},
        {"LN_HUIST_Animate_Emojis_819462", "setting.item.MeetAnimateEmojis", &M::animateEmojisItem, false, NoPolicy,
         Setter("SetAnimateEmojis"), NoTelemetry, Event(39)},
        {"LN_HUIST_Use_Hand_Gestures_819462", "setting.item.MeetHandGestureReactions", &M::handGesturesItem, false,
         NoPolicy, NoSetter, NoTelemetry, EventWithValue(40)},
        {"LN_Setting_Play_Chime_CheckBox_426408", "setting.item.MeetPlayChimeHandRaised", &M::raiseHandChimeItem, false,
         NoPolicy, Setter("SetRaiseHandChime"), NoTelemetry, NoEvent},
        {"LN_HUIST_Ask_Me_To_Confirm_819462", "setting.item.MeetConfirmLeave", &M::confirmLeaveItem, false, Policy(218),
         NoSetter, NoTelemetry, NoEvent},
        {"LN_HUIST_Keep_My_Halvo_Apps_819462", "setting.item.MeetKeepAppsOpen", &M::keepAppsOpenItem, false, NoPolicy,
         NoSetter, NoTelemetry, EventWithValue(28)},
        // Advanced page.
        {"LN_Setting_EnableStopIncomingVideoFeature_NewIM", "setting.item.MeetStopIncomingVideo",
         &M::stopIncomingVideoItem, true, NoPolicy, Setter("SetStopIncomingVideo"), NoTelemetry, EventWithValue(41)},
        {"LN_HUIST_Skip_Audio_Prompts_819462", "setting.item.MeetSkipAudioPromptsThirdParty", &M::skipAudioPromptsItem,
         true, NoPolicy, Setter("SetSkipAudioPrompts"), NoTelemetry, NoEvent},
        {"LN_DontAutoEndMeeting_Setting_1041113", "setting.item.", &M::notAutoEndItem, true, NoPolicy,
         Setter("UpdateInactiveMeetingAutoEndOption"), NoTelemetry, NoEvent},
        {"LN_HUIST_Optimize_Incoming_Video_819462", "setting.item.MeetOptInVideoSR", &M::optimizeIncomingVideoItem, true,
         NoPolicy, Setter("SetOptimizeIncomingVideo"), NoTelemetry, NoEvent},
        {"LN_HUIST_Optimize_Outgoing_Video_819462", "setting.item.MeetOptOutVideoDN", &M::optimizeOutgoingVideoItem,
         true, NoPolicy, Setter("SetOptimizeOutgoingVideo"), NoTelemetry, NoEvent},
        {"LN_HUIST_Receiving_Video_819462", "", &M::hwAccelReceivingItem, true, NoPolicy,
         [](bool v) { return std::vector<std::string>{"SetHwAcceleration(0, " + B(v) + ")"}; }, NoTelemetry, NoEvent},
        {"LN_HUIST_Sending_Video_819462", "", &M::hwAccelSendingItem, true, NoPolicy,
         [](bool v) { return std::vector<std::string>{"SetHwAcceleration(1, " + B(v) + ")"}; }, NoTelemetry, NoEvent},
    };
    return rows;
}

// The row of a title: the nearest ancestor of the title text that carries
// the row's view id (the hardware-acceleration rows have an empty one).
hui::Node* RowAbove(hui::Node* n, bool emptyId) {
    while (n) {
        // Rows with an empty id are recognised by shape: a horizontal stack that contains a switch
        // and has the id property set, even though it is empty. For the others the prefix is
        // enough, so a row whose id is just "setting.item." matches as well, and the caller
        // compares the full id.
        if (emptyId ? (n->Kind() == "HorizontalStack" && n->FindByKind("Toggle") && n->Has(hui::props::kId))
                    : n->Id().rfind("setting.item.", 0) == 0)
            return n;
        n = n->Parent();
    }
    return nullptr;
}

// Clicks each switch in the table once and compares all that reached the host with the table. Each
// row gets a freshly built page and a model instance of its own.
TEST_F(MeetingsPageTest, EachToggleRowWritesWhatItsRowSays) {
    for (const auto& row : ToggleRows()) {
        SCOPED_TRACE(row.titleKey);
        // Set before mounting so that the page is built with the sub-page that holds this row.
        Model().showAdvancedPage = row.advanced;
        MountPage();
        // The host may not offer every row; the view's part is to follow the record.
        BoolSettingItemState& item = Model().*row.item;
        item.visible = true;
        item.enabled = true;
        Model().advancedMeetingVisible = true;
        // Mounting and the forced visibility may have queued work. It runs now and is then
        // cleared, so what is compared later comes from the click alone.
        host.RunPending();
        host.ClearPolicyWrites();
        host.SettingEvents().Clear();
        ClearSetterCalls();
        // The reports are not cleared between rows. The count is remembered, and only the reports
        // after it are compared.
        const auto telemetryBefore = confApp.TelemetryReports().size();

        const std::string title = Res(row.titleKey);
        ASSERT_FALSE(title.empty());
        // An empty row id in the table selects the search by shape, used for the two hardware
        // acceleration rows.
        hui::Node* rowNode = RowAbove(tree->FindByText(title), std::string(row.rowId).empty());
        ASSERT_NE(rowNode, nullptr);
        EXPECT_EQ(rowNode->Id(), row.rowId);
        hui::Node* toggle = rowNode->FindByKind("Toggle");
        ASSERT_NE(toggle, nullptr);
        const bool before = item.value.Get();
        // The fallback is the opposite of the expected value, so a switch without the property
        // fails the check instead of passing by luck. The same trick is used after the click.
        EXPECT_EQ(toggle->PropOr(hui::props::kOn, !before), before);

        ASSERT_TRUE(toggle->Click());
        host.RunPending();
        const bool v = !before;
        EXPECT_EQ(item.value.Get(), v);
        EXPECT_EQ(toggle->PropOr(hui::props::kOn, before), v);

        std::vector<PolicyWrite> policies;
        for (const auto& w : host.PolicyWrites()) policies.push_back({w.id, w.value});
        EXPECT_THAT(policies, ElementsAreArray(row.policies(v)));

        EXPECT_THAT(SetterCalls(), ElementsAreArray(row.setters(v)));

        std::vector<Telemetry> telemetry;
        const auto& reports = confApp.TelemetryReports();
        // Starts at the first report made after the click: with 5 reports before and 6 now, only
        // index 5 is read.
        for (auto i = telemetryBefore; i < reports.size(); ++i) {
            EXPECT_EQ(reports[i].extra, "");
            telemetry.push_back({reports[i].eventId, reports[i].value});
        }
        EXPECT_THAT(telemetry, ElementsAreArray(row.telemetry(v)));

        std::vector<SentEvent> events;
        for (const auto& e : host.SettingEvents().Events()) {
            EXPECT_FALSE(e.extra.has_value());
            // An event without payload gives empty text, a payload equal to the new value gives
            // that value, and a different payload gives "?". If v is true and the event carries
            // false, the "?" matches no table entry.
            events.push_back({e.event, e.value.has_value() ? (e.value.value_or(!v) == v ? B(v) : "?") : ""});
        }
        EXPECT_THAT(events, ElementsAreArray(row.events(v)));
        tree.reset();
        // The next row starts with a new model, so nothing set here, such as forced visibility,
        // carries over. The page must be gone first, and item refers into the released instance,
        // so it must not be used after this.
        CMeetingSettingDataModel::ReleaseInstance();
    }
}

// Loading values into the switches must not look like the user changing them, or opening the
// settings would write them back to the host.
TEST_F(MeetingsPageTest, BuildingThePageReadsTheHostAndWritesNothingBack) {
    host.SeedBool(219, true);
    host.SeedBool(344, true);
    // Changes the stored value without adding to the recorded setter calls, as the empty list
    // expected below requires.
    confApp.DefaultInst().Audio().SetJoinMutedValue(true);
    MountPage();
    host.RunPending();
    EXPECT_TRUE(ToggleOfTitle(Res("LN_HUIST_Show_Meeting_Tmer_819462"))->Get(hui::props::kOn));
    EXPECT_TRUE(ToggleOfTitle(Res("LN_HUIST_Automatically_Copy_Link_819462"))->Get(hui::props::kOn));
    EXPECT_TRUE(ToggleOfTitle(Res("LN_HUIST_Keep_My_Microphone_Muted_819462"))->Get(hui::props::kOn));
    EXPECT_THAT(host.PolicyWrites(), IsEmpty());
    EXPECT_THAT(SetterCalls(), IsEmpty());
    EXPECT_THAT(host.SettingEvents().Events(), IsEmpty());

    // Building again reads again, still without writing.
    host.SeedBool(219, false);
    MountPage();
    host.RunPending();
    EXPECT_FALSE(ToggleOfTitle(Res("LN_HUIST_Show_Meeting_Tmer_819462"))->PropOr(hui::props::kOn, true));
    EXPECT_THAT(host.PolicyWrites(), IsEmpty());
    EXPECT_THAT(host.SettingEvents().Events(), IsEmpty());
}

TEST_F(MeetingsPageTest, PolicyChangeUpdatesTheRowWithoutWriting) {
    MountPage();
    // The node is kept for the whole test: a policy change has to update the existing switch, not
    // replace it.
    hui::Node* timer = ToggleOfTitle(Res("LN_HUIST_Show_Meeting_Tmer_819462"));
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->PropOr(hui::props::kOn, true));

    host.SeedBool(219, true);
    // Only the id is passed on. The model reads the new value and the lock from the host itself,
    // so the host must be changed before this call.
    Model().OnPolicyUpdated(219);
    host.RunPending();
    EXPECT_TRUE(timer->Get(hui::props::kOn));
    EXPECT_TRUE(timer->IsEnabled());
    EXPECT_THAT(host.PolicyWrites(), IsEmpty());
    EXPECT_THAT(host.SettingEvents().Events(), IsEmpty());

    // Locked by an administrator: the row is disabled and a click changes nothing.
    host.SeedBool(219, false, /*locked=*/true);
    Model().OnPolicyUpdated(219);
    host.RunPending();
    EXPECT_FALSE(timer->PropOr(hui::props::kOn, true));
    EXPECT_FALSE(timer->IsEnabled());
    EXPECT_THAT(tree->Print(), ::testing::HasSubstr("[disabled]"));
    // The click reports false because the switch is disabled. The checks after it make sure that
    // neither the model nor the host was touched.
    EXPECT_FALSE(timer->Click());
    host.RunPending();
    EXPECT_FALSE(Model().showTimerItem.value.Get());
    EXPECT_THAT(host.PolicyWrites(), IsEmpty());
    EXPECT_THAT(host.SettingEvents().Events(), IsEmpty());
}

TEST_F(MeetingsPageTest, RadioChoicesWriteTheirValues) {
    MountPage();
    Model().selfViewModeItem.visible = true;
    host.RunPending();
    // A choice is made by clicking its text. Collapsing stores 2 and hiding stores 1.
    tree->FindByText(Res("LN_HUIST_Collapse_Your_Self_1225524"))->Click();
    EXPECT_EQ(Model().selfViewModeItem.value.Get(), 2);
    tree->FindByText(Res("LN_HUIST_Hide_Your_Self_1225524"))->Click();
    EXPECT_EQ(Model().selfViewModeItem.value.Get(), 1);
    auto calls = SetterCalls();
    // Compares only the first recorded call, the one caused by the click on collapse.
    EXPECT_THAT(std::vector<std::string>(calls.begin(), calls.begin() + 1), ElementsAre("SetSelfViewMode(2)"));

    // The window choice and the dual-monitor toggle never show together.
    for (bool windowView : {false, true}) {
        // The page is mounted again in each round because the conference's answer is read while
        // the page is built.
        confApp.DefaultInst().Context().SetWindowViewRowVisible(windowView);
        MountPage();
        const bool radioShown = tree->FindByText(Res("LN_HUIST_Dual_Window_819462"))->IsShown();
        const bool toggleShown = RowOfTitle(Res("Use dual monitors"))->IsShown();
        // Both nodes exist in the tree either way, and exactly one of them must be shown.
        // Comparing for difference covers both directions, and the flag is printed on failure.
        EXPECT_NE(radioShown, toggleShown) << windowView;
    }
}

TEST_F(MeetingsPageTest, ButtonsAndLinksSendTheirEvents) {
    MountPage();
    // The host may not offer these rows, so they are made visible by hand before their buttons are
    // clicked.
    Model().unmuteListItem.visible = true;
    Model().wallpaperVisible = true;
    host.RunPending();

    // Climbs from the title to its horizontal stack and from there to the nearest ancestor that
    // holds a button, as the button need not be in the same stack as the title. Gives null when
    // the title or the button is not found.
    auto buttonOfTitle = [&](const std::string& key) {
        hui::Node* n = tree->FindByText(Res(key));
        while (n && n->Kind() != "HorizontalStack") n = n->Parent();
        while (n && !n->FindByKind("BasicButton")) n = n->Parent();
        return n ? n->FindByKind("BasicButton") : nullptr;
    };
    ASSERT_TRUE(buttonOfTitle("LN_SettingsWhoCanUnmute_167323")->Click());
    ASSERT_TRUE(buttonOfTitle("LN_GalleryPlus_Personal_Wallpaper_725385")->Click());
    // The target is a link inside a text, so it is triggered with ClickLink instead of Click.
    ASSERT_TRUE(tree->FindByText(Res("LN_HUIST_Skin_Tone_For_React_819462"))->ClickLink());
    std::vector<int> events;
    for (const auto& e : host.SettingEvents().Events()) events.push_back(e.event);
    // The events come in the order of the clicks: 49 for the unmute list, 48 for the wallpaper and
    // 46 for the skin tone link.
    EXPECT_THAT(events, ElementsAre(49, 48, 46));
    // None of the three buttons may open a sub-page within the settings; the events are all they
    // cause.
    EXPECT_FALSE(Model().showOpenAppsView.Get());
    EXPECT_FALSE(Model().showAdvancedPage.Get());
    EXPECT_THAT(host.PolicyWrites(), IsEmpty());
}

TEST_F(MeetingsPageTest, WallpaperTextFollowsTheModel) {
    MountPage();
    Model().wallpaperVisible = true;
    // Starts at the title text and ends at the nearest ancestor that holds the button, so from the
    // loop on this is the row and not the button itself.
    hui::Node* wallpaperButton = tree->FindByText(Res("LN_GalleryPlus_Personal_Wallpaper_725385"));
    while (wallpaperButton && !wallpaperButton->FindByKind("BasicButton")) wallpaperButton = wallpaperButton->Parent();
    ASSERT_NE(wallpaperButton, nullptr);
    hui::Node* button = wallpaperButton->FindByKind("BasicButton");
    const std::string help = button->Get(hui::props::kAccessibilityHelp);
    EXPECT_THAT(help, ::testing::HasSubstr(Res("LN_GalleryPlus_Personal_NoWallpaper_Tip_725385")));

    Model().hasWallpaper = true;
    // The help text is read again from the same button. The change has to reach it at once, since
    // no pending work is run in this test.
    EXPECT_THAT(button->Get(hui::props::kAccessibilityHelp),
                ::testing::HasSubstr(Res("LN_AU_ACC_Selected_484710") + " " +
                                     Res("LN_Share_Select_Layouts_Wallpaper_367896")));
    EXPECT_TRUE(tree->FindByText(Res("LN_HUIST_Selected_819462"))->IsShown());
    Model().hasWallpaper = false;
    // The text stays in the tree in both states and is only hidden, so it can be looked up without
    // a null check.
    EXPECT_FALSE(tree->FindByText(Res("LN_HUIST_Selected_819462"))->IsShown());

    // Set quietly, as the host may: the text follows the preview all the same.
    Model().hasWallpaper.SetWithoutNotify(true);
    EXPECT_TRUE(tree->FindByText(Res("LN_HUIST_Selected_819462"))->IsShown());
    EXPECT_THAT(button->Get(hui::props::kAccessibilityHelp),
                ::testing::HasSubstr(Res("LN_AU_ACC_Selected_484710") + " " +
                                     Res("LN_Share_Select_Layouts_Wallpaper_367896")));
}

TEST_F(MeetingsPageTest, AdvancedPageAndBackMoveFocus) {
    MountPage();
    // The text itself takes the click and, on the way back, is also the node that receives the
    // focus.
    hui::Node* advancedButton = tree->FindByText(Res("LN_Advanced_114898"));
    ASSERT_NE(advancedButton, nullptr);
    ASSERT_TRUE(advancedButton->Click());
    EXPECT_TRUE(Model().showAdvancedPage.Get());
    ASSERT_NE(tree->FindById("meeting.advanced"), nullptr);
    EXPECT_EQ(tree->FindById("meeting.scrollView"), nullptr);

    hui::Node* back = tree->FindById("meeting.advanced")->FindByKind("IconButton");
    ASSERT_NE(back, nullptr);
    auto calls = FocusCalls();
    // Nothing was cleared before this, so the single call also shows that mounting the main list
    // does not ask for focus.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[0], Helper().advancedScrollViewId.Get());
    EXPECT_EQ(calls[0].args[1], back->RuntimeId());
    EXPECT_EQ(hui::Environment::Instance().FocusedRuntimeId(), back->RuntimeId());

    // A page built again shows the sub-page shown last.
    MountPage();
    // Which sub-page is open is kept in the model and not in the page, so it survives the rebuild.
    ASSERT_NE(tree->FindById("meeting.advanced"), nullptr);
    // The first back button belonged to the destroyed tree and has to be replaced by the one of
    // the new page.
    back = tree->FindById("meeting.advanced")->FindByKind("IconButton");

    // The rebuild may have asked for focus itself, so only the calls from the click on back are
    // counted below.
    hui::Environment::Instance().ClearCalls();
    ASSERT_TRUE(back->Click());
    EXPECT_FALSE(Model().showAdvancedPage.Get());
    hui::Node* scroll = tree->FindById("meeting.scrollView");
    ASSERT_NE(scroll, nullptr);
    advancedButton = tree->FindByText(Res("LN_Advanced_114898"));
    calls = FocusCalls();
    ASSERT_EQ(calls.size(), 1u);
    // On this way back the container is named by its runtime id, whereas on the way in it was
    // named by the helper's view id.
    EXPECT_EQ(calls[0].args[0], scroll->RuntimeId());
    EXPECT_EQ(calls[0].args[1], advancedButton->RuntimeId());
    EXPECT_EQ(hui::Environment::Instance().FocusedRuntimeId(), advancedButton->RuntimeId());
    // Opening and leaving the advanced page stays within the view. No event goes to the host in
    // either direction.
    EXPECT_THAT(host.SettingEvents().Events(), IsEmpty());
}

// The two flags are independent, and the page has to pick one when both are set. Closing the
// advanced page then uncovers the apps view and not the main list.
TEST_F(MeetingsPageTest, AdvancedPageWinsOverTheAppsView) {
    Model().showAdvancedPage = true;
    Model().showOpenAppsView = true;
    MountPage();
    EXPECT_NE(tree->FindById("meeting.advanced"), nullptr);
    Model().showAdvancedPage = false;
    EXPECT_EQ(tree->FindById("meeting.advanced"), nullptr);
    EXPECT_NE(tree->FindByText(Res("LN_Auto_Open_Selected_Halvo_Apps_1044325")), nullptr);
    EXPECT_EQ(tree->FindById("meeting.scrollView"), nullptr);
}

TEST_F(MeetingsPageTest, AdvancedRowsFollowTheirRecords) {
    Model().showAdvancedPage = true;
    MountPage();
    // This row depends on the general flag for advanced meeting options and is shown or hidden
    // along with it, without rebuilding the page.
    Model().advancedMeetingVisible = false;
    EXPECT_FALSE(RowOfTitle(Res("LN_DontAutoEndMeeting_Setting_1041113"))->IsShown());
    Model().advancedMeetingVisible = true;
    EXPECT_TRUE(RowOfTitle(Res("LN_DontAutoEndMeeting_Setting_1041113"))->IsShown());

    // Both records are set to hidden, but only the outgoing row disappears. The incoming row is
    // shown regardless of its record's visible value.
    Model().optimizeIncomingVideoItem.visible = false;
    Model().optimizeOutgoingVideoItem.visible = false;
    EXPECT_TRUE(RowOfTitle(Res("LN_HUIST_Optimize_Incoming_Video_819462"))->IsShown());
    EXPECT_FALSE(RowOfTitle(Res("LN_HUIST_Optimize_Outgoing_Video_819462"))->IsShown());
}

TEST_F(MeetingsPageTest, ResetButtonResetsDisclaimersOnlyWhereOffered) {
    Model().showAdvancedPage = true;
    MountPage();
    // Makes the button reachable in the view. Whether the reset may happen is asked of the
    // conference separately, which is what the rest of the test checks.
    Model().resetDisclaimersItem.visible = true;
    Model().advancedMeetingVisible = true;
    hui::Node* button = tree->FindById("setting.item.MeetResetDisclaimers")->FindByKind("BasicButton");
    ASSERT_NE(button, nullptr);

    confApp.DefaultInst().Context().SetFlag(251, true);
    // The button is still there, but the conference no longer offers the reset. The click is
    // accepted by the button and yet must reset nothing.
    confApp.DefaultInst().Context().SetResetDisclaimerRowVisible(false);
    ASSERT_TRUE(button->Click());
    EXPECT_EQ(confApp.DisclaimerResets(), 0);

    // With the offer restored, the same button causes exactly one reset, so the answer is asked
    // for at each click and not remembered.
    confApp.DefaultInst().Context().SetResetDisclaimerRowVisible(true);
    ASSERT_TRUE(button->Click());
    EXPECT_EQ(confApp.DisclaimerResets(), 1);
    EXPECT_THAT(host.SettingEvents().Events(), IsEmpty());
    EXPECT_THAT(host.PolicyWrites(), IsEmpty());
}

// Every function a page installed on a model state leaves with the page.
TEST_F(MeetingsPageTest, RebuildingThePageLeavesNoFunctionsBehind) {
    // Takes three numbers per state in a flat list, so two snapshots can be compared with one
    // check. In a failure message the index tells the state: index 4 is 4 / 3 = 1, the second
    // state, hasWallpaper, and 4 % 3 = 1, its view updates.
    auto counts = [&] {
        auto& m = Model();
        std::vector<std::size_t> out;
        // Generic because the states hold different types; only the three counters are used.
        auto add = [&](const auto& state) {
            out.push_back(state.UpdateCount());
            out.push_back(state.ViewUpdateCount());
            out.push_back(state.WatcherCount());
        };
        add(m.selectedApps);
        add(m.hasWallpaper);
        add(m.hasSelectedApps);
        add(m.showOpenAppsView);
        add(m.showAdvancedPage);
        add(m.selectedAppsText);
        add(m.maxAppsReached);
        add(m.spaceToUnmuteTitle);
        add(m.previewVideoItem.value);
        add(m.stopIncomingVideoItem.value);
        add(m.windowModeItem.value);
        add(Helper().manageAppsButtonId);
        return out;
    };
    CMeetingSettingDataModel::AppData app;
    app.appId = "app.1";
    app.name = "One";
    app.autoOpenType = 3;
    // One app that opens gives the overview an icon and the apps view a row, so their functions
    // are part of the counts as well.
    Model().SetSelectedHalvoApps({hui::any(app)});

    // Each round shows all three views once.
    auto round = [&] {
        MountPage();
        Model().showOpenAppsView = true;
        Model().showOpenAppsView = false;
        Model().showAdvancedPage = true;
        Model().showAdvancedPage = false;
        tree.reset();
        // Runs what the round queued after its page is gone, so nothing left over from one round
        // reaches the next.
        host.RunPending();
    };
    round();
    // The baseline is taken after a full round and not before it, so anything that is set up only
    // once, on first use, is already included.
    const auto afterFirst = counts();
    MountPage();
    // A second baseline with the page mounted, to notice a page that installs more functions each
    // time although it removes some on the way out.
    const auto mountedFirst = counts();
    tree.reset();
    // A function left behind per rebuild shows after the second round
    // already; a few more catch one left behind only now and then.
    for (int i = 0; i < 9; ++i) round();
    // One function left behind per mounted page would raise a count by ten here: one for the mount
    // above and nine for the rounds.
    EXPECT_EQ(counts(), afterFirst);
    MountPage();
    EXPECT_EQ(counts(), mountedFirst);

    // Nothing runs for a destroyed page.
    tree.reset();
    hui::Environment::Instance().ClearCalls();
    // Turning the app off changes the list, the summary text and the overview, so a function that
    // outlived the page would have a reason to run.
    app.autoOpenType = 0;
    Model().SetSelectedHalvoApps({hui::any(app)});
    Model().hasWallpaper = true;
    // Any call recorded here would come from work done for a page that no longer exists.
    EXPECT_THAT(hui::Environment::Instance().Calls(), IsEmpty());
}

}  // namespace
}  // namespace meetings_tests
