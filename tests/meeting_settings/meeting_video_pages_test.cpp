// The video, my-video and participant-video pages of the meeting window's
// settings panel, reached as a user reaches them and acted on: what each row
// writes (the meetings model's policies, the conference's setters, events),
// which rows the conference's offer shows, and the host's embedded view.
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/video_setting_view_fake.h>
#include <hUI/external_view.h>

#include "hUIModule/HUIClientMgr.h"
#include "hVideoUIVelum/SettingDialog/meeting_setting/meeting_sub_pages.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_setting_data_model.h"
#include "meeting_settings_fixture.h"

namespace meeting_settings_test {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr int kSelfViewRow = 2;           // the conference context's row of the self-view modes
// Policy ids as they appear in the host's record of policy writes.
constexpr hpref::hPolicyId kStopOnLock = 256;
constexpr hpref::hPolicyId kLargeGallery = 363;

// Spells a bool as the fakes' logs and policy writes do; std::to_string would give "1" or "0".
std::string B(bool v) { return v ? "true" : "false"; }

// A comparable copy of a recorded policy write: the equality lets the gmock matchers compare it,
// and the stream operator makes a mismatch print as, say, 256=true.
struct Write {
    hpref::hPolicyId id;
    std::string value;
    bool operator==(const Write&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Write& w) { return os << w.id << "=" << w.value; }
using Event = std::pair<int, std::string>;  // number, value as text

// Reaches a page by clicking through the rows, then gives the tests three records to compare:
// policy writes, setter calls and events. The node helpers find controls by the text a user sees.
class VideoPagesTest : public MeetingSettingsTest {
public:
    fake_host::FakeConfInst& Inst() { return host.ConfApp().DefaultInst(); }
    fake_host::FakeVideoSettingAPI& Video() { return Inst().Video(); }

    // From the main list, through the meeting-experience page for 11 and 12,
    // by the rows' texts.
    void GoTo(MeetingSettingType page) {
        // The page is reset to the main list before mounting, so the walk starts there whatever
        // the previous case left behind.
        Mgr().SetCurrentPage(kMeetingSettingMain);
        Show();
        // The video page is one click from the main list; the other two take two clicks, by way of
        // the display-controls row.
        std::vector<const char*> rows{"LN_HUIST_Video_A_Effects_819462"};
        if (page == kMeetingSettingMyVideo) rows = {"LN_Toolbar_Setting_Display_Controls_1060393", "LN_MyVideo_60628"};
        if (page == kMeetingSettingParticipantVideo)
            rows = {"LN_Toolbar_Setting_Display_Controls_1060393", "LN_HUIST_Participant_Video_819462"};
        for (const char* key : rows) {
            hui::Node* row = Clickable(Res(key));
            // The ASSERT macros return from the enclosing function, so GoTo has to stay void, and
            // a failure here leaves GoTo, not the calling test.
            ASSERT_NE(row, nullptr) << "no row " << key;
            ASSERT_TRUE(row->Click());
            host.Advance(0);
        }
        ASSERT_EQ(Mgr().GetCurrentPage(), page);
        // Cleared after arrival, so the records hold what the test does on the page, not what the
        // setup or the walk caused.
        host.ClearPolicyWrites();
        host.SettingEvents().Clear();
        ClearSetterCalls();
    }

    // Joins the logs of the context, the video API and its device, in that order. Calls to
    // different objects therefore do not appear in the order they were made.
    std::vector<std::string> SetterCalls() {
        std::vector<std::string> all;
        for (const auto* log : std::vector<const fake_host::FakeSetterLog*>{&Inst().Context(), &Video(),
                                                                            &Video().Device()})
            all.insert(all.end(), log->SetterCalls().begin(), log->SetterCalls().end());
        return all;
    }
    // Must clear the same three logs that SetterCalls() reads, or calls from an earlier case would
    // show up in a later one.
    void ClearSetterCalls() {
        Inst().Context().ClearSetterCalls();
        Video().ClearSetterCalls();
        Video().Device().ClearSetterCalls();
    }
    std::vector<Write> PolicyWrites() {
        std::vector<Write> out;
        for (const auto& w : host.PolicyWrites()) out.push_back({w.id, w.value});
        return out;
    }
    // Turns each event into a number and text pair; an event expected without a value is written
    // as {34, ""}.
    std::vector<Event> Events() {
        std::vector<Event> out;
        for (const auto& [event, value] : host.SettingEvents().EventTexts()) out.emplace_back(event, value);
        return out;
    }

    // The switch of the row that shows this title.
    hui::Node* Toggle(const std::string& title) {
        // Starts from the title's text, climbs to the enclosing node whose id begins with
        // "setting.item.", and takes the switch inside it. Returns null when the title is not
        // shown or has no such ancestor, which tests use to tell that a row is absent.
        hui::Node* n = ShownText(title);
        while (n && n->Id().rfind("setting.item.", 0) != 0) n = n->Parent();
        return n ? n->FindByKind("Toggle") : nullptr;
    }
    hui::Node* Radio(const std::string& label) {
        // The node found by the label must itself be a radio button; the same text on another kind
        // of node gives null.
        hui::Node* n = ShownText(label);
        return n && n->Kind() == "RadioButton" ? n : nullptr;
    }
    // Climbs from the node to its group, which holds the selected value; null if there is none.
    static hui::Node* GroupOf(hui::Node* n) {
        while (n && n->Kind() != "RadioButtonGroup") n = n->Parent();
        return n;
    }
};

// One click on a row's switch, given the new value v.
struct ToggleCase {
    MeetingSettingType page;
    const char* titleKey;
    // A pointer to member, so the table can name a model item without holding the model; it is
    // applied to the singleton when the case runs.
    BoolSettingItemState CMeetingSettingDataModel::*item;
    // The expectations are functions of the new value because the direction of the click is known
    // only once the switch has been read.
    std::function<std::vector<Write>(bool)> policies;
    std::function<std::vector<std::string>(bool)> setters;
    std::function<std::vector<Event>(bool)> events;
};

// Each row is clicked once from whatever state it is in. All three records are compared in full,
// so an extra write fails as surely as a missing one.
TEST_F(VideoPagesTest, EachSwitchWritesWhatItsRowSays) {
    using M = CMeetingSettingDataModel;
    auto none = [](bool) { return std::vector<Write>{}; };
    auto noSetter = [](bool) { return std::vector<std::string>{}; };
    auto noEvent = [](bool) { return std::vector<Event>{}; };
    auto setter = [](const char* name, bool negate = false) {
        // `negate != v` flips the value when negate is set: turning the switch on (v true) with
        // negate expects "(false)", and without it "(true)".
        return [name, negate](bool v) { return std::vector<std::string>{std::string(name) + "(" + B(negate != v) + ")"}; };
    };
    auto event = [](int n) { return [n](bool) { return std::vector<Event>{{n, ""}}; }; };
    // The last row is the negated one: its title speaks of showing while its setter speaks of
    // hiding, so switching it on must call ApplyHideNonVideoParticipants(false).
    const std::vector<ToggleCase> rows = {
        // Shown while the conference offers no self-view modes.
        {kMeetingSettingMyVideo, "LN_HUIST_Hide_Your_Own_Video_819462", &M::hideMyVideoItem, none,
         setter("SetHideMyOwnVideo"), event(34)},
        {kMeetingSettingMyVideo, "LN_HUIST_Show_Me_AS_819462", &M::showMeAsSpeakerItem, none,
         setter("SetShowMeAsActiveSpeaker"), event(35)},
        {kMeetingSettingMyVideo, "LN_HUIST_Stop_Audio_And_Video_819462", &M::stopOnLockItem,
         [](bool v) { return std::vector<Write>{{kStopOnLock, B(v)}}; }, noSetter, noEvent},
        {kMeetingSettingParticipantVideo, "Show Non-Video Participants", &M::showNonVideoItem, none,
         setter("ApplyHideNonVideoParticipants", true), event(36)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.titleKey);
        GoTo(row.page);
        const auto telemetryBefore = host.ConfApp().TelemetryReports().size();
        hui::Node* toggle = Toggle(Res(row.titleKey));
        ASSERT_NE(toggle, nullptr) << tree->Print(hui::PrintOptions{false, true, true});
        // The expected value is the opposite of the current one.
        const bool v = !toggle->PropOr(hui::props::kOn, true);
        ASSERT_TRUE(toggle->Click());
        host.Advance(0);
        EXPECT_EQ((CMeetingSettingDataModel::GetInstance()->*row.item).value.Get(), v);
        // The fallback is the wrong value on purpose: if the property were missing, the check
        // would fail instead of passing by default.
        EXPECT_EQ(toggle->PropOr(hui::props::kOn, !v), v);
        EXPECT_THAT(PolicyWrites(), ElementsAreArray(row.policies(v)));
        EXPECT_THAT(SetterCalls(), ElementsAreArray(row.setters(v)));
        EXPECT_THAT(Events(), ElementsAreArray(row.events(v)));
        EXPECT_EQ(host.ConfApp().TelemetryReports().size(), telemetryBefore) << "no telemetry report";
        // Drops the panel before the next case mounts its own.
        tree.reset();
    }
}

// One radio button chosen from another value.
struct RadioCase {
    MeetingSettingType page;
    const char* labelKey;
    std::function<void(VideoPagesTest&)> offer;  // what the conference offers and holds before
    // The group's selected value after the click, which is not the button's position.
    int value;
    const char* telemetryId;  // "" for none
    std::vector<Write> policies;
    std::vector<std::string> setters;
    std::vector<Event> events;
};

TEST_F(VideoPagesTest, EachRadioButtonWritesWhatItsRowSays) {
    // Offers the self-view modes and sets the mode held before the click. It must differ from the
    // case's own value, so that the click is a real change.
    auto selfView = [](int from) {
        return [from](VideoPagesTest& t) {
            t.Inst().Context().SetMeetingSettingRowVisible(kSelfViewRow, true);
            t.Video().SetSelfViewModeValue(from);
        };
    };
    // Makes the 49 choice available and seeds the policy with the opposite of what the case
    // selects.
    auto gallery = [](bool large) {
        return [large](VideoPagesTest& t) {
            t.Video().SetLargeGalleryAvailability(1);
            t.host.SeedBool(kLargeGallery, large);
        };
    };
    // The values do not follow the telemetry suffixes: collapse is 2 with selfview02, but hide is
    // 1 with selfview03. The self-view buttons write through a setter and raise no event, while
    // the gallery buttons write a policy and raise event 37.
    const std::vector<RadioCase> cases = {
        {kMeetingSettingMyVideo, "LN_HUIST_Show_In_Video_1225524", selfView(1), 0, "selfview01", {},
         {"SetSelfViewMode(0)"}, {}},
        {kMeetingSettingMyVideo, "LN_HUIST_Collapse_Your_Self_1225524", selfView(0), 2, "selfview02", {},
         {"SetSelfViewMode(2)"}, {}},
        {kMeetingSettingMyVideo, "LN_HUIST_Hide_Your_Self_1225524", selfView(0), 1, "selfview03", {},
         {"SetSelfViewMode(1)"}, {}},
        {kMeetingSettingParticipantVideo, "LN_49Participants_199249", gallery(false), 1, "", {{kLargeGallery, "true"}},
         {}, {{37, ""}}},
        {kMeetingSettingParticipantVideo, "LN_25Participants_199249", gallery(true), 0, "", {{kLargeGallery, "false"}},
         {}, {{37, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.labelKey);
        // Runs before GoTo, so the page is built on this state and GoTo then clears the records.
        c.offer(*this);
        GoTo(c.page);
        hui::Node* radio = Radio(Res(c.labelKey));
        ASSERT_NE(radio, nullptr);
        EXPECT_EQ(radio->Get(hui::props::kTelemetryId), c.telemetryId);
        // Tests the first character, so an empty id skips the module check.
        if (*c.telemetryId) {
            EXPECT_EQ(radio->Get(hui::props::kTelemetryModule), 6);
        }
        ASSERT_TRUE(radio->Click());
        host.Advance(0);
        // -1 matches no case's value, so a group without a selection fails.
        EXPECT_EQ(GroupOf(radio)->PropOr(hui::props::kSelected, -1), c.value);
        EXPECT_THAT(PolicyWrites(), ElementsAreArray(c.policies));
        EXPECT_THAT(SetterCalls(), ElementsAreArray(c.setters));
        EXPECT_THAT(Events(), ElementsAreArray(c.events));
        tree.reset();
    }
}

// The conference's offer decides which control the page has: three radio buttons when modes are
// offered, otherwise the plain hide switch.
TEST_F(VideoPagesTest, TheSelfViewChoiceOrTheHideRowNeverBoth) {
    struct Offer {
        bool modesOffered;
        int reported;
        int selected;  // -1: no choice shown
    };
    // An unknown reported mode selects collapse.
    for (const Offer& o : std::vector<Offer>{{true, 0, 0}, {true, 1, 1}, {true, 2, 2}, {true, 5, 2}, {true, -1, 2},
                                              {false, 1, -1}}) {
        SCOPED_TRACE(std::to_string(o.modesOffered) + " " + std::to_string(o.reported));
        Inst().Context().SetMeetingSettingRowVisible(kSelfViewRow, o.modesOffered);
        Video().SetSelfViewModeValue(o.reported);
        GoTo(kMeetingSettingMyVideo);
        hui::Node* collapse = Radio(Res("LN_HUIST_Collapse_Your_Self_1225524"));
        hui::Node* hide = Toggle(Res("LN_HUIST_Hide_Your_Own_Video_819462"));
        // Comparing the two null tests for inequality demands exactly one of the controls; both
        // present or both absent would fail.
        EXPECT_NE(collapse == nullptr, hide == nullptr);
        EXPECT_EQ(collapse != nullptr, o.modesOffered);
        if (collapse) {
            // Modes 0, 1 and 2 select themselves; 5 and -1 both end up as 2.
            EXPECT_EQ(GroupOf(collapse)->PropOr(hui::props::kSelected, -1), o.selected);
        }
        EXPECT_NE(ShownText(Res("LN_HUIST_Show_Me_AS_819462")), nullptr) << "always shown";
        EXPECT_THAT(SetterCalls(), IsEmpty()) << "reading writes nothing back";
        tree.reset();
    }

    // Locked: the group is disabled and a click changes nothing.
    Inst().Context().SetMeetingSettingRowVisible(kSelfViewRow, true);
    // The held mode is 0, so the click on hide below, which is mode 1, would be a visible change
    // if the lock let it through.
    Video().SetSelfViewModeValue(0);
    Video().SetLocked(true);
    GoTo(kMeetingSettingMyVideo);
    hui::Node* hideSelf = Radio(Res("LN_HUIST_Hide_Your_Self_1225524"));
    ASSERT_NE(hideSelf, nullptr);
    EXPECT_FALSE(hideSelf->IsEnabled());
    EXPECT_FALSE(hideSelf->Click());
    EXPECT_THAT(SetterCalls(), IsEmpty());
    // The collapse help stays readable: its information button is not locked.
    hui::Node* info = ShownIconButton(hui::IconButton::kInformationIcon);
    ASSERT_NE(info, nullptr);
    // The button is named by the same help text that its popover shows.
    EXPECT_EQ(info->Get(hui::props::kAccessibilityName), Res("LN_HUIST_Your_Video_Will_1225524"));
    ASSERT_TRUE(info->OpenPopover());
    EXPECT_NE(info->Popover()->FindByText(Res("LN_HUIST_Your_Video_Will_1225524")), nullptr);
}

// Two separate reasons disable the group, and they differ in what it shows: without the 49 choice
// it falls back to 25, while a locked policy keeps showing its own value.
TEST_F(VideoPagesTest, WithoutTheFortyNineChoiceTheGroupShowsTwentyFiveAndCannotChange) {
    // `shown` is the selected value, 0 for 25 and 1 for 49. With the policy at true throughout,
    // {0, false} must show 0, and both cases with the choice available must show 1.
    struct Offer {
        int available;
        bool locked;
        bool enabled;
        int shown;
    };
    // Policy 363 holds true (49) throughout.
    for (const Offer& o : std::vector<Offer>{{0, false, false, 0}, {1, true, false, 1}, {1, false, true, 1}}) {
        SCOPED_TRACE(std::to_string(o.available) + (o.locked ? " locked" : ""));
        host.SeedBool(kLargeGallery, true, o.locked);
        Video().SetLargeGalleryAvailability(o.available);
        GoTo(kMeetingSettingParticipantVideo);
        hui::Node* fortyNine = Radio(Res("LN_49Participants_199249"));
        hui::Node* twentyFive = Radio(Res("LN_25Participants_199249"));
        ASSERT_TRUE(fortyNine && twentyFive);
        EXPECT_EQ(GroupOf(fortyNine)->PropOr(hui::props::kSelected, -1), o.shown);
        EXPECT_EQ(fortyNine->IsEnabled(), o.enabled);
        EXPECT_EQ(fortyNine->Get(hui::props::kAccessibilityName), Res("LN_HUIST_Maximum_Participant_819462"));
        // Both buttons are clicked because one of them is already selected: with 25 shown only the
        // click on 49 could change anything, and with 49 shown only the click on 25.
        if (!o.enabled) {
            EXPECT_FALSE(twentyFive->Click());
            EXPECT_FALSE(fortyNine->Click());
            EXPECT_EQ(GroupOf(fortyNine)->PropOr(hui::props::kSelected, -1), o.shown);
        }
        EXPECT_THAT(PolicyWrites(), IsEmpty()) << "forcing 25 writes nothing back";
        EXPECT_THAT(Events(), IsEmpty());
        tree.reset();
    }
}

TEST_F(VideoPagesTest, TheVideoPageEmbedsTheHostsViewStretchedToThePage) {
    // The fake view is handed to the manager before the page opens, and the page then embeds it by
    // its native handle.
    fake_host::FakeVideoSettingView hostView;
    hostView.HandTo(Mgr());
    GoTo(kMeetingSettingVideo);
    hui::Node* embedded = tree->FindByKind("ExternalView");
    ASSERT_NE(embedded, nullptr);
    EXPECT_EQ(hui::ExternalViewHandle(*embedded), hostView.GetNativeHandle());
    EXPECT_THAT(tree->Print(), HasSubstr("ExternalView handle=0x51de0"));
    ASSERT_NE(embedded->Parent(), nullptr);
    EXPECT_EQ(embedded->Parent()->Children().size(), 1u) << "the page has no controls of its own";

    // The whole page less 12 on the trailing edge.
    auto page = hui::Mount(VideoSettingView());
    hui::Node* alone = page->FindByKind("ExternalView");
    ASSERT_NE(alone, nullptr);
    // In a 360 by 500 page the view starts at 0 and is 360 - 12 = 348 wide, with the full height
    // of 500.
    EXPECT_EQ(hui::ExternalViewFrame(*alone, hui::Rect{0, 0, 360, 500}), (hui::Rect{0, 0, 348, 500}));

    // Without the manager the page is empty.
    page.reset();
    // Both mounted trees are released before the hub is torn down, so no view is still alive when
    // the manager goes.
    tree.reset();
    HUIClientMgr::getInstance()->UninitVideoMgrHub();
    ASSERT_EQ(GetMeetingSettingMgr(), nullptr);
    EXPECT_EQ(hui::Mount(VideoSettingView())->FindByKind("ExternalView"), nullptr);
}

// Checks each page separately that mounting and dropping the panel leaves the model's watcher and
// update counts unchanged.
TEST_F(VideoPagesTest, BuildingTheVideoPagesAgainAndAgainLeavesNoFunctionsBehind) {
    auto counts = [] {
        CMeetingSettingDataModel& m = *CMeetingSettingDataModel::GetInstance();
        std::vector<std::size_t> n;
        // The bool and int states are different template types, so they need separate loops; the
        // order stays fixed, which lets snapshots be compared whole.
        for (const hui::State<bool>* s :
             {&m.selfViewModeItem.visible, &m.selfViewModeItem.enabled, &m.hideMyVideoItem.value,
              &m.hideMyVideoItem.enabled, &m.showMeAsSpeakerItem.value, &m.stopOnLockItem.value,
              &m.showNonVideoItem.value, &m.maxParticipantsItem.enabled}) {
            n.push_back(s->WatcherCount());
            n.push_back(s->UpdateCount());
        }
        for (const hui::State<int>* s : {&m.selfViewModeItem.value, &m.maxParticipantsItem.value}) {
            n.push_back(s->WatcherCount());
            n.push_back(s->UpdateCount());
        }
        return n;
    };
    for (MeetingSettingType page : {kMeetingSettingVideo, kMeetingSettingMyVideo, kMeetingSettingParticipantVideo}) {
        SCOPED_TRACE(page);
        // Set before Show(), so the panel is built directly on this page, without the walk from
        // the main list.
        Mgr().SetCurrentPage(page);
        Show();
        tree.reset();
        // The baseline is taken per page after one build, so functions registered once and kept
        // are already in it. One left behind per build would add 100 by the end.
        const auto first = counts();
        for (int i = 0; i < 100; ++i) {
            Show();
            tree.reset();
        }
        EXPECT_EQ(counts(), first);
    }
}

}  // namespace
}  // namespace meeting_settings_test
