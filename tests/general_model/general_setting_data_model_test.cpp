/*
 * Exercises CGeneralSettingDataModel against fake hosts. A test seeds policies, profile bits and
 * services, gets the model from Model(), then assigns its fields or calls an Update method and
 * compares the recorded policy writes, setting events and service calls. The build reads the host,
 * so a value has to be seeded before Model() or be followed by an explicit refresh. ClearOutputs
 * separates what the build recorded from what a change records, and ReleaseInstance lets a loop
 * build a new model for its next case.
 */
#include <functional>
#include <string>
#include <vector>

#include <hUIModule/hResString.h>
#include <hPTUIVelum/Login/hui_login_mgr.h>
#include <hPTUIVelum/Login/hui_login_tabs_introduction_view.h>
#include <hPTUIVelum/PTMgrHub/pt_mgr_hub.h>
#include <hUIModule/HUIClientMgr.h>
#include <hUIModule/theme_mgr.h>

#include "general_model_fixture.h"

namespace {

using general_model_tests::Events;
using general_model_tests::GeneralModelTest;
using general_model_tests::kThemeDomain;
using general_model_tests::kThemeKey;
using general_model_tests::PolicyWrites;

// Builds the mask for one profile bit. The 64-bit one matters because bits such as 43 and 52 lie
// beyond a 32-bit int; B(33) is 8589934592. The bit must be from 0 to 63.
constexpr std::uint64_t B(int bit) { return std::uint64_t{1} << bit; }

// Everything the model reads, set so that each read has something to find.
void SeedFullHost(fake_host::FakeHost& host, fake_host::FakeConfApp& conf, fake_host::FakePTApp& pt) {
    // Stored mode 2 is dark, which is why the test below expects the theme items and the
    // dark-meetings item to be disabled.
    host.AppContext().SeedInt(kThemeKey, 2, kThemeDomain);
    host.SeedInt(634, 1);
    host.SeedInt(425, 4);
    host.SeedBool(686, false);
    host.SeedInt(148, 1);
    host.SeedBool(38, true);
    // A locked policy still shows its item but disables it. The value false also keeps the
    // diagnostic viewer link hidden.
    host.SeedBool(107, false, /*locked=*/true);
    host.SeedBool(660, true);
    fake_host::AutoUpdateService::State au;
    au.showUpdateSetting = true;
    au.au2Configured = true;
    au.au2Enabled = true;
    au.channels = {{"0", "slow"}, {"1", "fast"}};
    // The current channel is given by id. Id "1" is the second key of the map above, so the model
    // should report index 1.
    au.updatingChannel = "1";
    host.AutoUpdate().Set(au);
    auto& context = conf.DefaultInst().Context();
    context.SetFlag(251, true);
    context.SetBravaSectionAvailable(true);
    context.SetAutoCallAvailable(true);
    context.SetAutoCallValue(false);
    // Assistant shown with both options, the hide-phone checkbox checked.
    pt.UserProfile().SetUserOptionsA(B(13) | B(43) | B(50) | B(52));
    pt.UserProfile().SetUserOptionsB(B(33));
    pt.UserProfile().SetUserOptionsC(B(10));
}

TEST_F(GeneralModelTest, ReadingTheHostWritesNothingAndSendsNothing) {
    // The first build installs the update functions; the host then changes
    // every value it read, and a second build reads them again.
    auto& model = Model();
    // Seeding after the first build is deliberate: the change handlers are in place by now, so a
    // refresh that ran them would leave writes or events in the recorders checked below.
    SeedFullHost(host, conf, pt);
    model.Initialize();
    model.UpdateGeneralUpdates();
    model.UpdateChannels();
    model.OnPTLogin();

    // The model reaches its hosts by five routes, and each has its own recorder: policies, setting
    // events, the auto update service, the meeting context and telemetry. An empty policy list
    // alone would not prove a silent read.
    EXPECT_EQ(Writes(), PolicyWrites{});
    EXPECT_EQ(SentEvents(), Events{});
    EXPECT_TRUE(host.AutoUpdate().Writes().empty());
    EXPECT_TRUE(conf.DefaultInst().Context().AutoCallSets().empty());
    EXPECT_TRUE(conf.TelemetryReports().empty());

    // ...while the states hold what was read.
    EXPECT_EQ(model.appearanceMode.Get(), 2);
    // These checks show that the second build did read the new values; without them a model that
    // ignored the host would pass the checks above.
    EXPECT_FALSE(model.themeItemsEnabled.Get());
    EXPECT_FALSE(model.darkThemeForMeetingsItem.enabled.Get());  // dark mode
    EXPECT_EQ(model.themeColor.Get(), 1);
    EXPECT_EQ(model.emojiSkinTone.Get(), 4);
    EXPECT_EQ(model.closeBehaviourItem.value.Get(), 1);
    EXPECT_TRUE(model.diagnosticsItem.visible.Get());
    EXPECT_FALSE(model.diagnosticsItem.enabled.Get());
    EXPECT_FALSE(model.diagnosticViewerVisible.Get());
    EXPECT_TRUE(model.classicHomeTab.Get());
    EXPECT_TRUE(model.autoUpdateItem.value.Get());
    EXPECT_EQ(model.updateChannelItem.value.Get(), 1);
    EXPECT_TRUE(model.assistantVisible.Get());
    EXPECT_TRUE(model.meetingAssistantItem.value.Get());
    EXPECT_TRUE(model.phoneAssistantItem.value.Get());
    EXPECT_EQ(model.hidePhoneAssistantCheckbox.status.Get(), hui::Checkbox::checked);
    EXPECT_TRUE(model.autoCallItem.visible.Get());
    EXPECT_FALSE(model.autoCallItem.value.Get());
    EXPECT_TRUE(model.bravaVisible.Get());
    // The section is available but was not marked as always usable, so it is visible, disabled,
    // and explains itself with a tooltip.
    EXPECT_FALSE(model.bravaEnabled.Get());
    EXPECT_FALSE(model.bravaLockedTooltip.Get().empty());
}

// A refresh may change the displayed value, but must not be taken for a user's choice and stored
// back to the service.
TEST_F(GeneralModelTest, ReadingTheAutoUpdatePolicyAgainDoesNotStoreItBack) {
    fake_host::AutoUpdateService::State au;
    au.au2Enabled = true;
    host.AutoUpdate().Set(au);
    auto& model = Model();
    // Makes sure that the value really goes from true to false below; starting from false, the
    // refresh would change nothing and the empty write list would prove nothing.
    ASSERT_TRUE(model.autoUpdateItem.value.Get());

    au.au2Enabled = false;
    au.au2Locked = true;
    host.AutoUpdate().Set(au);
    // Id 163 makes the model read the automatic update value and its lock again.
    model.OnUpdatesPolicyUpdated(163);

    EXPECT_FALSE(model.autoUpdateItem.value.Get());
    EXPECT_FALSE(model.autoUpdateItem.enabled.Get());
    // Automatic update is now off, which hides the channel group. This state lists no channels
    // either, and that hides the group by itself too.
    EXPECT_FALSE(model.updateChannelItem.visible.Get());
    EXPECT_TRUE(host.AutoUpdate().Writes().empty());
}

// One row of the table below. The writes and events are the complete expected records in order, so
// an empty list means that the change must not produce that kind of output.
struct HandlerCase {
    const char* name;
    // The rows pass generic lambdas; storing them in this signature fixes their auto& parameter to
    // the model type.
    std::function<void(CGeneralSettingDataModel&)> change;
    PolicyWrites writes;
    Events events;
};

TEST_F(GeneralModelTest, EachChangeWritesItsPolicyAndSendsItsEvent) {
    // The rows include the edges of the accepted ranges. Skin tones 1 to 6 are stored and
    // announced, so 3 gives {425, "3"} and event 8, while 0 and 7 produce nothing. An accent value
    // of 9 is likewise dropped without a write.
    const std::vector<HandlerCase> cases = {
        {"accent theme", [](auto& m) { m.themeColor = 2; }, {{634, "2"}}, {}},
        {"accent theme unknown", [](auto& m) { m.themeColor = 9; }, {}, {}},
        {"dark meetings", [](auto& m) { m.darkThemeForMeetingsItem.value = false; }, {{686, "false"}}, {}},
        {"skin tone", [](auto& m) { m.emojiSkinTone = 3; }, {{425, "3"}}, {{8, ""}}},
        {"skin tone 6", [](auto& m) { m.emojiSkinTone = 6; }, {{425, "6"}}, {{8, ""}}},
        {"skin tone 0", [](auto& m) { m.emojiSkinTone = 0; }, {}, {}},
        {"skin tone 7", [](auto& m) { m.emojiSkinTone = 7; }, {}, {}},
        {"checkbox 22", [](auto& m) { m.optionCheckbox22.status = hui::Checkbox::checked; }, {{22, "true"}}, {}},
        {"host option 9", [](auto& m) { m.hostOptionItem9.value = false; }, {}, {{9, "false"}}},
        {"close behaviour", [](auto& m) { m.closeBehaviourItem.value = 1; }, {{148, "1"}}, {}},
        {"diagnostics", [](auto& m) { m.diagnosticsItem.value = false; }, {{107, "false"}}, {}},
        {"meeting assistant", [](auto& m) { m.meetingAssistantItem.value = true; }, {}, {{14, "true"}}},
        {"phone assistant", [](auto& m) { m.phoneAssistantItem.value = true; }, {}, {{15, "true"}}},
        {"hide phone assistant",
         [](auto& m) { m.hidePhoneAssistantCheckbox.status = hui::Checkbox::checked; },
         {{94, "true"}},
         {{16, "true"}}},
        {"sidebar light then dark",
         [](auto& m) {
             // The event payload is the inverse of the field: assigning 1 sends "0", and assigning
             // 0 sends "1". Both directions are in one row so that the order of the events is
             // checked as well.
             m.sidebarColorMode = 1;
             m.sidebarColorMode = 0;
         },
         {},
         {{187, "0"}, {187, "1"}}},
        {"classic home tab", [](auto& m) { m.classicHomeTab = true; }, {{660, "true"}}, {}},
        {"appearance", [](auto& m) { m.appearanceMode = 2; }, {}, {{4, "2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model per row keeps the value assigned by one row from becoming the starting value
        // of the next.
        auto& model = Model();
        // Has to come after the build and before the change, so that the records hold the output
        // of this one assignment.
        ClearOutputs();
        c.change(model);
        EXPECT_EQ(Writes(), c.writes);
        EXPECT_EQ(SentEvents(), c.events);
        CGeneralSettingDataModel::ReleaseInstance();
    }
}

TEST_F(GeneralModelTest, ChangesReachTheirHostServices) {
    auto& model = Model();
    ClearOutputs();

    model.closeBehaviourItem.value = 1;
    // Stops the test before the element access below if nothing was reported, since indexing an
    // empty vector is undefined.
    ASSERT_EQ(conf.TelemetryReports().size(), 1u);
    EXPECT_EQ(conf.TelemetryReports()[0].eventId, 29);
    EXPECT_EQ(conf.TelemetryReports()[0].value, "ExitOnClose");
    model.closeBehaviourItem.value = 0;
    EXPECT_EQ(conf.TelemetryReports().back().value, "MinimizeToNotificationArea");

    model.autoCallItem.value = false;
    // The context records the values passed to it, so one false in the list means exactly one call
    // for the one change.
    EXPECT_EQ(conf.DefaultInst().Context().AutoCallSets(), std::vector<bool>{false});

    // Without a meeting context the change goes nowhere.
    conf.RemoveContext();
    model.autoCallItem.value = true;
    // The record still ends with the earlier false: the assignment made without a context added no
    // entry.
    EXPECT_EQ(conf.DefaultInst().Context().AutoCallSets(), std::vector<bool>{false});

    // The viewer link follows the diagnostics value only while allowed.
    model.diagnosticsItem.value = false;
    EXPECT_FALSE(model.diagnosticViewerVisible.Get());
    model.diagnosticViewerAllowed = false;
    // The value turns on again, yet the link stays hidden because the allowed flag was cleared
    // first. The value and the flag must both be true for the link to show.
    model.diagnosticsItem.value = true;
    EXPECT_FALSE(model.diagnosticViewerVisible.Get());
}

TEST_F(GeneralModelTest, ReleasingTheModelWritesNothing) {
    auto& model = Model();
    // Gives the model a changed value before its release. The write this causes is cleared on the
    // next line, so anything recorded afterwards would come from the release itself.
    model.themeColor = 3;
    ClearOutputs();
    CGeneralSettingDataModel::ReleaseInstance();
    EXPECT_EQ(Writes(), PolicyWrites{});
    EXPECT_EQ(SentEvents(), Events{});
}

// Pairs a value of policy 634 with the number the selector uses for the same theme. 0 and 1 agree,
// while 2 and 3 are swapped, so policy 2 is selector mode 3.
struct AccentCase {
    int policy;
    int selectorMode;
};

TEST_F(GeneralModelTest, AccentThemeMapsOntoTheSelectorsNumbering) {
    for (const AccentCase c : {AccentCase{0, 0}, AccentCase{1, 1}, AccentCase{2, 3}, AccentCase{3, 2}}) {
        SCOPED_TRACE(c.policy);
        host.SeedInt(634, c.policy);
        auto& model = Model();
        // themeColor keeps the policy's own number; the translation is applied to themeMode alone.
        EXPECT_EQ(model.themeColor.Get(), c.policy);
        EXPECT_EQ(model.themeMode.Get(), c.selectorMode);
        CGeneralSettingDataModel::ReleaseInstance();
    }

    // The user's choice sets the selector too; an unknown value leaves it.
    host.SeedInt(634, 0);
    auto& model = Model();
    model.themeColor = 3;
    EXPECT_EQ(model.themeMode.Get(), 2);
    host.SeedInt(634, 7);
    // A value read from the host is kept in themeColor even without a matching theme, so it
    // becomes 7. The selector has no number for 7 and stays at 2, left by the choice of 3.
    model.UpdateThemeColor();
    EXPECT_EQ(model.themeColor.Get(), 7);
    EXPECT_EQ(model.themeMode.Get(), 2);
}

TEST_F(GeneralModelTest, ThemeChoiceReachesTheThemeManagerAndLeavesStoringToTheHost) {
    host.AppContext().SeedInt(kThemeKey, 1, kThemeDomain);
    host.SeedBool(686, false);
    // Makes the system dark, so that mode 3 and mode 1 give different results below: following the
    // system is dark, and the explicit light mode is not.
    host.Application().SetIsDarkMode(1);
    auto* theme = hui::ThemeMgr::GetInstance();
    // The theme manager is a shared instance that may hold an earlier request. Setting 0 first
    // shows that the 1 checked below comes from the build.
    theme->SetRequestedAppColorMode(0);

    auto& model = Model();
    EXPECT_EQ(theme->GetRequestedAppColorMode(), 1);  // what the build read
    EXPECT_TRUE(model.darkThemeForMeetingsItem.enabled.Get());
    ClearOutputs();

    model.appearanceMode = 3;  // follow the (dark) system
    EXPECT_EQ(theme->GetRequestedAppColorMode(), 3);
    EXPECT_TRUE(theme->IsAppDark());
    EXPECT_EQ(SentEvents(), (Events{{4, "3"}}));
    // The item depends on the resulting appearance and not on the number 3: with a dark system the
    // app is dark already, so the choice for meetings has no use.
    EXPECT_FALSE(model.darkThemeForMeetingsItem.enabled.Get());
    // The host stores the choice when it handles the event; the library does not.
    EXPECT_EQ(host.AppContext().StoredInt(kThemeKey, kThemeDomain), 1);
    EXPECT_EQ(Writes(), PolicyWrites{});

    model.appearanceMode = 1;
    EXPECT_FALSE(theme->IsAppDark());
    EXPECT_TRUE(model.darkThemeForMeetingsItem.enabled.Get());
    EXPECT_TRUE(model.themeItemsEnabled.Get());  // follows only what a build reads
    // Puts the shared theme manager back to the request it had before the build.
    theme->SetRequestedAppColorMode(0);
}

TEST_F(GeneralModelTest, AppearanceChoiceReThemesTheLoginScreen) {
    auto* client = HUIClientMgr::getInstance();
    auto& model = Model();
    model.appearanceMode = 2;  // no main-window hub yet: nothing to re-theme
    client->InitPtMgrHub();
    auto* tabs = dynamic_cast<CLoginTabsIntroductionMgr*>(
        client->GetPTMgrHub()->GetLoginMgr()->GetLoginTabsIntroductionMgr());
    // The cast gives null if the hub holds another implementation; stop here, before the pointer
    // is used.
    ASSERT_NE(tabs, nullptr);
    // The mode is still 2 from the assignment made before the hub existed. Going to 1 first makes
    // the next 2 a real change that has to reach the login screen.
    model.appearanceMode = 1;
    EXPECT_FALSE(tabs->IsDarkThemeMode());
    model.appearanceMode = 2;
    EXPECT_TRUE(tabs->IsDarkThemeMode());
    // Mode 3 asks the system, which this test has not made dark, so the login screen turns light
    // again.
    model.appearanceMode = 3;
    EXPECT_FALSE(tabs->IsDarkThemeMode());
    client->UninitPtMgrHub();
    hui::ThemeMgr::GetInstance()->SetRequestedAppColorMode(0);
}

TEST_F(GeneralModelTest, AppearanceReadFollowsTheStoredModeAndItsFallbacks) {
    host.SeedBool(686, true, /*locked=*/true);
    auto& model = Model();
    EXPECT_EQ(model.appearanceMode.Get(), 1);  // nothing stored
    EXPECT_FALSE(model.darkThemeForMeetingsItem.enabled.Get());  // locked
    // The lock disables the item but does not hide its value.
    EXPECT_TRUE(model.darkThemeForMeetingsItem.value.Get());

    // Without the application context the mode stays light and the rest of
    // the read after auto call is skipped.
    CGeneralSettingDataModel::ReleaseInstance();
    // Seeded to true so that the false expected below can be explained by the skipped read alone.
    host.SeedBool(660, true);
    host.AppContext().SetAvailable(false);
    auto& again = Model();
    EXPECT_EQ(again.appearanceMode.Get(), 1);
    EXPECT_FALSE(again.classicHomeTab.Get());
}

// Policy 148 holds the behaviour, and a lock on policy 23 can override it. A lock on 148 comes
// first: with both locked the value stays 1. With just 23 locked, its false forces the value to 0.
// Either lock disables the item.
TEST_F(GeneralModelTest, CloseBehaviourFollowsBothLocks) {
    struct Case {
        int value;
        bool behaviourLocked;
        bool closeLocked;
        int expectValue;
        bool expectEnabled;
    };
    for (const Case c : {Case{1, true, false, 1, false}, Case{1, false, true, 0, false},
                         Case{1, true, true, 1, false}, Case{1, false, false, 1, true}}) {
        SCOPED_TRACE(testing::Message() << c.behaviourLocked << c.closeLocked);
        host.SeedInt(148, c.value, c.behaviourLocked);
        // The value is false in every case and the lock alone varies. In the last case the
        // unlocked false leaves the 1 from policy 148 in place.
        host.SeedBool(23, false, c.closeLocked);
        auto& model = Model();
        EXPECT_EQ(model.closeBehaviourItem.value.Get(), c.expectValue);
        EXPECT_EQ(model.closeBehaviourItem.enabled.Get(), c.expectEnabled);
        CGeneralSettingDataModel::ReleaseInstance();
    }
}

// Policy values 1 and 2 both read as on and 0 as off, and the item stays editable. Profile flag 25
// takes precedence: it turns the item on despite policy 0 and disables it.
TEST_F(GeneralModelTest, OutlookPresenceTakesTheProfileOrThePolicy) {
    struct Case {
        int policy;
        std::uint64_t flags;
        bool expectValue;
        bool expectEnabled;
    };
    pt.UserProfile().SetOutlookOptions(B(52));
    for (const Case c : {Case{2, 0, true, true}, Case{1, 0, true, true}, Case{0, 0, false, true},
                         Case{0, B(25), true, false}}) {
        SCOPED_TRACE(c.policy);
        host.SeedInt(25, c.policy);
        pt.UserProfile().SetOutlookFlags(c.flags);
        auto& model = Model();
        model.UpdateHalvoPresenceWithOutlook();
        EXPECT_EQ(model.outlookPresenceItem.value.Get(), c.expectValue);
        EXPECT_EQ(model.outlookPresenceItem.enabled.Get(), c.expectEnabled);
        CGeneralSettingDataModel::ReleaseInstance();
    }
}

TEST_F(GeneralModelTest, AssistantSectionFollowsTheProfileBits) {
    // Nothing that allows the assistant: hidden.
    pt.UserProfile().SetUserOptionsA(B(52));
    auto& model = Model();
    EXPECT_FALSE(model.assistantVisible.Get());

    // Meeting assistant offered, locked.
    pt.UserProfile().SetUserOptionsA(B(13) | B(43) | B(51) | B(53));
    model.UpdateHalvoAssistant(true);
    EXPECT_TRUE(model.assistantVisible.Get());
    EXPECT_TRUE(model.meetingAssistantItem.visible.Get());
    EXPECT_FALSE(model.meetingAssistantItem.enabled.Get());
    EXPECT_FALSE(model.phoneAssistantItem.enabled.Get());
    EXPECT_FALSE(model.hidePhoneAssistantCheckbox.enabled.Get());

    // The profile bits are left as they were, so it is the logout itself that hides the section.
    model.OnPTLogout();
    EXPECT_FALSE(model.assistantVisible.Get());
}

TEST_F(GeneralModelTest, BravaSectionAndItsTooltip) {
    auto& context = conf.DefaultInst().Context();
    context.SetBravaSectionAvailable(true);
    context.SetBravaAlwaysUsable(true);
    auto& model = Model();
    EXPECT_TRUE(model.bravaVisible.Get());
    EXPECT_TRUE(model.bravaEnabled.Get());
    EXPECT_EQ(model.bravaLockedTooltip.Get(), "");

    context.SetBravaAlwaysUsable(false);
    // The test changes the context and then asks for a new read; the new state is expected in the
    // model after this call.
    model.UpdateBravaBarUI();
    EXPECT_FALSE(model.bravaEnabled.Get());
    EXPECT_EQ(model.bravaLockedTooltip.Get(), hResString::LoadResString("LN_BVA_Setting_Locked_1082856"));

    // Losing the context hides the section altogether, instead of leaving it visible and locked.
    conf.RemoveContext();
    model.UpdateBravaBarUI();
    EXPECT_FALSE(model.bravaVisible.Get());
}

TEST_F(GeneralModelTest, VersionsListAndText) {
    auto& model = Model();
    EXPECT_EQ(model.GetHalvoSuiteVersionsText(), "");
    model.SetHalvoSuiteVersions({{"Meetings", "m.png", "6.1"}, {"Chat", "c.png", "2.0"}});
    EXPECT_EQ(model.halvoSuiteVersions.Get().size(), 2u);
    // The text has one "name: version" line per entry, without the image and without a line break
    // at the end.
    EXPECT_EQ(model.GetHalvoSuiteVersionsText(), "Meetings: 6.1\nChat: 2.0");

    model.versionsPageShown = true;
    model.Initialize();  // a new build shows the main view
    EXPECT_FALSE(model.versionsPageShown.Get());
}

}  // namespace
