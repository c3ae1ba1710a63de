/*
 * Checks how the host control panel shows and changes the assistant settings, with simulated
 * conference and universal UI applications in place of the real ones. Settings are read from the
 * conference context into the manager's list, entry and link, either by Init() or a refresh, or
 * when the host reports a change. A change made here goes the other way: it is sent through the
 * status API, counted as in flight, and kept as a prediction of the host's next answer. A report
 * is compared with that prediction, so records are rebuilt only where needed. The tests follow
 * this by comparing record addresses and the calls the fake recorded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/universal_ui_fakes.h>

#include <hUIModule/HUIClientMgr.h>
#include <hVideoUIVelum/MeetingHostControl/meeting_host_control_bva_helper.h>
#include <hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using halvo_data::BVAPrivilegeSettingItem;
using halvo_data::BVAPrivilegeSettings;
using halvo_data::BVAPrivilegeSubItem;
using halvo_data::BVASettingItem;

// The value also fills the third field, and checked is 1 or 0.
BVAPrivilegeSubItem Sub(const char* value, std::uint32_t checked) { return {value, "second", value, 7, checked}; }

// Every option is given the drop-down kind, including those without sub-items.
BVAPrivilegeSettingItem Option(const char* value, std::uint32_t selected, std::vector<BVAPrivilegeSubItem> subs = {}) {
    return {value, "second", value, halvo_data::kBvaOptionDropdown, selected, std::move(subs)};
}

// The title is derived from the id, so setting 3 is "title 3". A visible value of 0 keeps the
// setting out of the manager's list.
BVASettingItem Setting(std::uint32_t id, std::uint32_t visible, std::vector<BVAPrivilegeSettingItem> options = {}) {
    return {0, id, "title " + std::to_string(id), "tip", "description", "", std::move(options), visible};
}

// Three settings, the second hidden; setting 3 has a drop-down with sub-items.
BVAPrivilegeSettings HostSettings() {
    return {{Setting(1, 1, {Option("on", 1), Option("off", 0)}), Setting(2, 0),
             Setting(3, 1, {Option("some", 1, {Sub("a", 1), Sub("b", 0), Sub("z", 0)}), Option("none", 0)})},
            "Web settings",
            "https://example.test/settings"};
}

// Notes how long the settings list is at the moment the page change is announced, which shows
// whether the list was read again before or after. The manager pointer must be set before any page
// change, as it is dereferenced there.
struct RecordingDelegate : IHostToolPanelDelegate {
    std::vector<std::size_t> itemsWhenTold;
    CMeetingHostControlMgr* mgr = nullptr;
    void OnPageChanged(int) override { itemsWhenTold.push_back(mgr->bvaSettingItems.Get().size()); }
    void RequestClose() override {}
    void RequestTogglePopOut() override {}
};

// The helper reaches the manager of the client manager's meeting-window hub.
class HostToolsBva : public ::testing::Test {
protected:
    // The window is initialised before the host's settings and state are filled in, and nothing is
    // refreshed here. A test therefore calls Init() or RefreshPrivilegeStates() before it looks at
    // the list.
    HostToolsBva() {
        HUIClientMgr::getInstance()->DoInitAfterObjCreated(&meetingWindow);
        Settings() = HostSettings();
        uui.Bva().SetBvaState(1);
    }
    // This body runs before the members are destroyed, so the fakes still exist while the window
    // is taken down.
    ~HostToolsBva() override { HUIClientMgr::getInstance()->DoUninitBeforeObjDestroyed(&meetingWindow); }
    CMeetingHostControlMgr& Mgr() { return *GetMeetingHostControlMgr(); }
    CMeetingHostControlBvaHelper& Helper() { return *CMeetingHostControlBvaHelper::GetInstance(); }
    // A reference into the fake's context, so a test can edit the host's answer in place. The
    // panel does not follow until a refresh or a report makes it read again.
    BVAPrivilegeSettings& Settings() { return conf.DefaultInst().Context().Bva().BvaPrivilegeSettings(); }
    const std::vector<std::string>& Sent() { return conf.DefaultInst().Status().Calls(); }
    // The record the page shows at a position of the list.
    const BVASettingItem* Shown(std::size_t i) {
        const std::vector<hui::any>& items = Mgr().bvaSettingItems.Get();
        // Gives null past the end of the list and for a record of another type. Tests compare the
        // returned addresses: the same address means the record was kept, a new one that it was
        // rebuilt.
        return i < items.size() ? HostToolRecordOf<BVASettingItem>(items[i]).get() : nullptr;
    }
    // The host reports a change on the assistant sink the hub registered.
    void HostReportsChange() {
        // The notification carries no settings, so whatever changed has to be read back from the
        // conference.
        uui.Bva().Raise([](ns_hv_conf_universal_ui::IBvaUniversalUiSink& s) { s.OnBvaPrivilegeSettingsChanged(); });
    }

    // Declared first, so it is built before the other fakes and destroyed after them.
    fake_host::FakeHost host;
    fake_host::FakeUniversalUi uui;
    fake_host::FakeConfApp conf;
    veklib_fake::Module meetingWindow{"com.halvous.module.ConfUI"};
};

TEST_F(HostToolsBva, InitListsTheVisibleSettingsAndFillsTheLink) {
    Mgr().Init();
    ASSERT_EQ(Mgr().bvaSettingItems.Get().size(), 2u);
    EXPECT_EQ(Shown(0)->id, 1u);
    // Setting 2 is hidden, so the second place in the list belongs to id 3. Positions here differ
    // from those in the host's own items, where setting 3 is at index 2.
    EXPECT_EQ(Shown(1)->id, 3u);
    EXPECT_EQ(HostToolRecordOf<BVAPrivilegeSettingItem>(Mgr().bvaSettingItems.Get()[0]), nullptr);  // another type
    EXPECT_TRUE(Mgr().bvaEntry.visible.Get());
    EXPECT_TRUE(Mgr().bvaEntry.enabled.Get());
    EXPECT_TRUE(Mgr().bvaEntryShown.Get());
    EXPECT_EQ(uui.Bva().LastBvaStateInst(), (ns_hv_conf_universal_ui::ConfInstParam{0, 1}));
    EXPECT_EQ(Mgr().webSettingsLink.text.Get(), "Web settings");
    EXPECT_EQ(Mgr().webSettingsLinkAddress, "https://example.test/settings");
    EXPECT_TRUE(Mgr().webSettingsLink.enabled.Get());
    EXPECT_EQ(Mgr().webSettingsLink.icon.Get(), "IconSettingPrimaryDark.svg");
    // Filling the panel only reads; no change may be sent to the conference.
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(HostToolsBva, TheEntryIsLiveOnlyInStateOneWithSettings) {
    struct Case {
        const char* name;
        int state;
        bool removeApi;
        bool emptyList;
        bool live;
    };
    const Case cases[] = {
        {"Live", 1, false, false, true},
        {"OtherState", 2, false, false, false},
        {"NoSettings", 1, false, true, false},
        {"NoAssistantApi", 1, true, false, false},
    };
    // The case that removes the assistant API has to come last, because nothing puts it back and
    // each case begins by setting its state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uui.Bva().SetBvaState(c.state);
        if (c.removeApi) uui.RemoveBva();
        // The items are restored each time, since the NoSettings case empties them.
        Settings().items = c.emptyList ? std::vector<BVASettingItem>() : HostSettings().items;
        Helper().RefreshPrivilegeStates();
        EXPECT_EQ(Mgr().bvaEntry.visible.Get(), c.live);
        EXPECT_EQ(Mgr().bvaEntry.enabled.Get(), c.live);
        EXPECT_EQ(Mgr().bvaSettingItems.Get().size(), c.emptyList ? 0u : 2u);  // filled even when not live
    }
    // An empty address disables the link.
    Settings().webSettingsAddress = "";
    Helper().RefreshPrivilegeStates();
    EXPECT_FALSE(Mgr().webSettingsLink.enabled.Get());
    EXPECT_EQ(Mgr().webSettingsLinkAddress, "");
}

TEST_F(HostToolsBva, AChangeIsNormalisedSentAndPredicted) {
    Mgr().Init();
    // Empty values and duplicates are dropped and the rest is sorted, so "z", "", "a", "z" is sent
    // as "a", "z".
    Helper().ApplyPrivilegeSetting(3, "some", {"z", "", "a", "z"});
    EXPECT_THAT(Sent(), ElementsAre(R"(SetBvaPrivilegeSetting(3, "some", {"a", "z"}))"));
    EXPECT_EQ(Helper().RequestsInFlight(), 1);
    EXPECT_TRUE(Helper().HasPendingLocalChange());
    const BVAPrivilegeSettings& predicted = Helper().PredictedSettings();
    ASSERT_EQ(predicted.items.size(), 3u);  // the whole host answer, hidden settings too
    const BVASettingItem& three = predicted.items[2];
    EXPECT_EQ(three.options[0].selected, 1u);
    EXPECT_EQ(three.options[1].selected, 0u);
    std::vector<std::uint32_t> checked;
    for (const BVAPrivilegeSubItem& s : three.options[0].subItems) checked.push_back(s.checked);
    // In the order a, b, z: a stays checked, b stays unchecked and z becomes checked.
    EXPECT_THAT(checked, ElementsAre(1u, 0u, 1u));
    EXPECT_EQ(predicted.items[0].options[0].selected, 1u);  // other settings as fetched
    EXPECT_EQ(predicted.webSettingsText, "Web settings");

    // Choosing another option unchecks the first one's sub-items.
    Helper().ApplyPrivilegeSetting(3, "none", {"a"});
    EXPECT_EQ(Helper().PredictedSettings().items[2].options[0].selected, 0u);
    EXPECT_EQ(Helper().PredictedSettings().items[2].options[0].subItems[0].checked, 0u);
    EXPECT_EQ(Helper().RequestsInFlight(), 2);

    // An unknown id is still sent; the prediction stays as fetched.
    Helper().ApplyPrivilegeSetting(9, "x", {});
    EXPECT_EQ(Sent().size(), 3u);
    // Each prediction starts again from the host's answer. The fake's settings were never changed,
    // so "some" is selected again and nothing of the "none" prediction remains.
    EXPECT_EQ(Helper().PredictedSettings().items[2].options[0].selected, 1u);
}

// An id of 0, an empty option value, a missing status API and a missing context each stop a change
// before it is sent, counted or predicted.
TEST_F(HostToolsBva, ChangesThatCannotBeSentLeaveEverythingAsItWas) {
    Mgr().Init();
    Helper().ApplyPrivilegeSetting(0, "on", {});
    Helper().ApplyPrivilegeSetting(1, "", {"a"});
    conf.DefaultInst().SetStatusAPI(nullptr);
    Helper().ApplyPrivilegeSetting(1, "off", {});
    // The API is restored before the context is removed, so the last attempt can fail only for
    // want of a context.
    conf.DefaultInst().SetStatusAPI(&conf.DefaultInst().Status());
    conf.DefaultInst().RemoveContext();
    Helper().ApplyPrivilegeSetting(1, "off", {});
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_EQ(Helper().RequestsInFlight(), 0);
    EXPECT_FALSE(Helper().HasPendingLocalChange());
    EXPECT_TRUE(Helper().PredictedSettings().items.empty());
}

TEST_F(HostToolsBva, AReportMatchingThePredictionRebuildsNothing) {
    Mgr().Init();
    const BVASettingItem* before = Shown(1);
    Helper().ApplyPrivilegeSetting(3, "none", {});
    Settings() = Helper().PredictedSettings();  // the conference applied it as predicted
    HostReportsChange();
    // The report matches, so the old record stays. It is also the answer to the one request, which
    // brings the count to 0, while the local change stays pending until a differing report is
    // read.
    EXPECT_EQ(Shown(1), before);
    EXPECT_TRUE(Helper().HasPendingLocalChange());
    EXPECT_EQ(Helper().RequestsInFlight(), 0);

    // Another change of the host's own is read: the renamed setting anew, and
    // the one changed here too, whatever the host says of it.
    const BVASettingItem* first = Shown(0);
    // This makes the host's answer differ from the prediction, which ends the local change.
    // Setting 3 is rebuilt along with the renamed one, and only now does its record show "none" as
    // selected.
    Settings().items[0].title = "renamed";
    HostReportsChange();
    EXPECT_NE(Shown(0), first);
    EXPECT_EQ(Shown(0)->title, "renamed");
    EXPECT_NE(Shown(1), before);
    EXPECT_EQ(Shown(1)->options[1].selected, 1u);
    EXPECT_FALSE(Helper().HasPendingLocalChange());
    // Without a change of ours a report keeps every unchanged record.
    const BVASettingItem* now0 = Shown(0);
    const BVASettingItem* now1 = Shown(1);
    HostReportsChange();
    EXPECT_EQ(Shown(0), now0);
    EXPECT_EQ(Shown(1), now1);
    // With no local change pending, records are compared one by one, so checking z replaces
    // setting 3 and leaves setting 1 alone.
    Settings().items[2].options[0].subItems[2].checked = 1;
    HostReportsChange();
    EXPECT_EQ(Shown(0), now0);
    EXPECT_NE(Shown(1), now1);
    EXPECT_EQ(Shown(1)->options[0].subItems[2].checked, 1u);
}

// While changes are in flight the host may report older checked sub-items:
// those are ignored until every change sent is answered.
TEST_F(HostToolsBva, CheckedSubItemsCountOnlyOnceEveryChangeIsAnswered) {
    Mgr().Init();
    const BVASettingItem* before = Shown(1);
    Helper().ApplyPrivilegeSetting(3, "some", {"a", "b"});
    Settings() = Helper().PredictedSettings();
    // The prediction has a and b checked, the host only a. The first report arrives with one
    // request in flight, so the difference is ignored and the count drops to 0. The second finds
    // nothing in flight, so the same difference counts and the record is rebuilt.
    Settings().items[2].options[0].subItems[1].checked = 0;  // b not (yet) checked
    HostReportsChange();
    EXPECT_EQ(Shown(1), before);
    EXPECT_EQ(Helper().RequestsInFlight(), 0);
    HostReportsChange();  // the same difference, nothing in flight
    EXPECT_NE(Shown(1), before);
    EXPECT_EQ(Shown(1)->options[0].subItems[1].checked, 0u);
    EXPECT_FALSE(Helper().HasPendingLocalChange());
    EXPECT_EQ(Helper().RequestsInFlight(), 0);  // never below zero
}

// The helper outlives meeting windows; what it counts and predicts does not.
TEST_F(HostToolsBva, AMeetingWindowStartsAndEndsWithNoChangeInFlight) {
    auto* client = HUIClientMgr::getInstance();
    auto expectNothingCounted = [&](const char* when) {
        EXPECT_EQ(Helper().RequestsInFlight(), 0) << when;
        EXPECT_FALSE(Helper().HasPendingLocalChange()) << when;
        EXPECT_TRUE(Helper().PredictedSettings().items.empty()) << when;
    };
    Mgr().Init();
    Helper().ApplyPrivilegeSetting(3, "some", {"a"});
    ASSERT_EQ(Helper().RequestsInFlight(), 1);
    client->DoUninitBeforeObjDestroyed(&meetingWindow);
    expectNothingCounted("after the window went");
    // Anything this leaves in the helper must be cleared when the next window starts, not only
    // when a window ends.
    Helper().ApplyPrivilegeSetting(1, "off", {});  // sent with no window to show it
    // This also gives the fixture's destructor an initialised window to take down.
    client->DoInitAfterObjCreated(&meetingWindow);
    expectNothingCounted("in the next window");
}

TEST_F(HostToolsBva, WithoutAContextTheAssistantControlsAreHidden) {
    Mgr().Init();
    Helper().ApplyPrivilegeSetting(1, "off", {});
    conf.DefaultInst().RemoveContext();
    HostReportsChange();  // only refreshes
    EXPECT_THAT(Mgr().bvaSettingItems.Get(), IsEmpty());
    EXPECT_FALSE(Mgr().bvaEntry.visible.Get());
    EXPECT_FALSE(Mgr().bvaEntry.enabled.Get());
    EXPECT_EQ(Mgr().webSettingsLink.text.Get(), "");
    EXPECT_EQ(Mgr().webSettingsLinkAddress, "");
    EXPECT_FALSE(Mgr().webSettingsLink.enabled.Get());
    // The prediction is dropped although its request is still counted as in flight.
    EXPECT_FALSE(Helper().HasPendingLocalChange());
    EXPECT_EQ(Helper().RequestsInFlight(), 1);  // a report without context does not count
    // The section flags follow: no assistant entry any more.
    EXPECT_FALSE(Mgr().bvaEntryShown.Get());
}

TEST_F(HostToolsBva, EnteringTheAssistantPageReReadsBeforeTheDelegateHears) {
    Mgr().Init();
    RecordingDelegate delegate;
    delegate.mgr = &Mgr();
    Mgr().SetDelegate(&delegate);
    // Added after Init(), so the list still holds two records. The delegate can see three only if
    // entering the page reads the settings before announcing it.
    Settings().items.push_back(Setting(4, 1));
    Mgr().NavigateToPage(kHostControlBva);
    EXPECT_THAT(delegate.itemsWhenTold, ElementsAre(3u));
    EXPECT_TRUE(Mgr().webSettingsLink.visible.Get());
    Mgr().NavigateToPage(kHostControlMain);
    EXPECT_FALSE(Mgr().webSettingsLink.visible.Get());
    // The delegate is a local object and the manager is still there after this body ends, so it is
    // detached first.
    Mgr().SetDelegate(nullptr);
}

}  // namespace
