/*
 * Tests how the theme manager works out two results, dark mode for the application and dark mode
 * for meetings, from the requested mode, the system's mode, policy 686 and the meeting colour mode
 * held by the host. A test sets these inputs on the fake host and then triggers Update, a system
 * colour change or a colour event from the option store. The outcome is read back through the
 * getters, the bindings and the SetDarkMode calls recorded by the toolkit. The hub tests also
 * check that the theme is registered with the option store only while the hub exists.
 */
#include <gtest/gtest.h>

#include <fake_host/fake_host.h>
#include <fake_host/universal_ui_fakes.h>
#include <hUI/environment.h>
#include <hUIModule/HUIClientMgr.h>
#include <hUIModule/hResString.h>
#include <hUIModule/hui_video_mgr_hub.h>
#include <hUIModule/theme_mgr.h>
#include <hVideoUIVelum/SettingDialog/meeting_setting_mgr.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr hpref::hPolicyId kAlwaysDarkInMeetings = 686;

class ThemeTest : public ::testing::Test {
protected:
    static hui::ThemeMgr* theme() { return hui::ThemeMgr::GetInstance(); }
    // Looks only at the latest call; "none" stands for no call or a call without arguments, and so
    // matches neither "true" nor "false".
    static std::string LastToolkitDarkMode() {
        auto calls = hui::Environment::Instance().CallsNamed("SetDarkMode");
        return calls.empty() || calls.back().args.empty() ? "none" : calls.back().args[0];
    }

    fake_host::FakeHost host;
    // Initialised from host, so it has to stay declared after it.
    fake_host::FakeUniversalUi* uui_ = &host.UniversalUi();
};

TEST_F(ThemeTest, IsDarkModeAsksTheApplication) {
    host.Application().SetIsDarkMode(1);
    EXPECT_TRUE(hResString::IsDarkMode());
    host.Application().SetIsDarkMode(2);  // only 1 means yes
    EXPECT_FALSE(hResString::IsDarkMode());
    host.Application().SetIsDarkMode(1);
    // The stored answer is still 1 here, so the false result comes from the application not
    // responding to the question. The next step restores that and takes the application away
    // instead.
    host.Application().SetRespondsToIsDarkMode(false);
    EXPECT_FALSE(hResString::IsDarkMode());
    host.Application().SetRespondsToIsDarkMode(true);
    host.Application().SetPresent(false);
    EXPECT_FALSE(hResString::IsDarkMode());
}

TEST(ThemeTruthTable, AppAndMeetingDarkModes) {
    // Every row follows two rules. The app is dark when 2 is requested, or when 3 is requested and
    // the system is dark. The meeting is dark when the app is dark, when the policy is on or has
    // no value, or when the meeting mode is 2. Host modes 0 and 1 become meeting modes 1 and 2,
    // while 2 and 9 become 3. For example, request 1, dark system, policy off and host mode 2 give
    // meeting mode 3 and both results light.
    struct Case {
        int requested;
        bool systemDark;
        std::optional<bool> policy686;  // nullopt: no value
        int hostMeetingMode;
        int meetingMode;
        bool appDark;
        bool meetingDark;
    } cases[] = {
        {1, true, false, 0, 1, false, false},
        {2, false, false, 0, 1, true, true},
        {3, true, false, 0, 1, true, true},
        {3, false, false, 0, 1, false, false},
        {0, true, false, 0, 1, false, false},  // never set counts as light
        {7, true, false, 0, 1, false, false},
        {1, false, true, 0, 1, false, true},
        {1, false, std::nullopt, 0, 1, false, true},  // no value reads as on
        {2, false, std::nullopt, 0, 1, true, true},
        {1, false, false, 1, 2, false, true},
        {1, true, false, 2, 3, false, false},  // meeting follows the system: the app's mode decides
        {3, true, false, 2, 3, true, true},
        {1, false, false, 9, 3, false, false},
    };
    for (const Case& c : cases) {
        fake_host::FakeHost host;  // fresh policies, theme and toolkit records
        auto& uui = host.UniversalUi();
        auto* theme = hui::ThemeMgr::GetInstance();
        host.Application().SetIsDarkMode(c.systemDark ? 1 : 0);
        // A row without a policy value leaves the id unseeded, which differs from seeding false:
        // the manager reads the absent value as on, as value_or(true) expects below.
        if (c.policy686) host.SeedBool(kAlwaysDarkInMeetings, *c.policy686);
        uui.OptionStore().SetMeetingColorMode(c.hostMeetingMode);
        theme->SetRequestedAppColorMode(c.requested);

        theme->Update();

        std::string row = "requested " + std::to_string(c.requested) + ", system " + (c.systemDark ? "dark" : "light") +
                          ", 686 " + (c.policy686 ? (*c.policy686 ? "on" : "off") : "none") + ", host mode " +
                          std::to_string(c.hostMeetingMode);
        // The getter returns the requested number unchanged, even for 0 and 7, which are treated
        // as light only when the dark state is worked out.
        EXPECT_EQ(theme->GetAppColorMode(), c.requested) << row;
        EXPECT_EQ(theme->GetMeetingColorMode(), c.meetingMode) << row;
        EXPECT_EQ(theme->IsMeetingDarkByPolicy(), c.policy686.value_or(true)) << row;
        EXPECT_EQ(theme->IsAppDark(), c.appDark) << row;
        EXPECT_EQ(theme->IsMeetingDark(), c.meetingDark) << row;
        auto told = hui::Environment::Instance().CallsNamed("SetDarkMode");
        // Exactly one call also shows that storing the requested mode tells the toolkit nothing by
        // itself; Update does.
        ASSERT_EQ(told.size(), 1u) << row;
        EXPECT_EQ(told[0].args, std::vector<std::string>{c.appDark ? "true" : "false"}) << row;
        EXPECT_EQ(theme->GetSettingDarkMode(false).Get(), c.appDark) << row;
        EXPECT_EQ(theme->GetMeetingDarkMode().Get(), c.meetingDark) << row;
    }
}

TEST_F(ThemeTest, FollowingTheSystemNotifiesOnAChange) {
    // Without an explicit false the missing policy value would count as on and keep the meeting
    // dark, hiding the change this test waits for.
    host.SeedBool(kAlwaysDarkInMeetings, false);
    uui_->OptionStore().SetMeetingColorMode(0);
    theme()->SetRequestedAppColorMode(hui::ThemeMgr::kFollowSystem);
    host.Application().SetIsDarkMode(1);
    HUIClientMgr::getInstance()->SetSystemColorMode(true);
    ASSERT_TRUE(theme()->IsAppDark());
    ASSERT_TRUE(theme()->IsMeetingDark());

    int appChanges = 0, meetingChanges = 0;
    auto appSub = theme()->GetSettingDarkMode(false).Watch([&] { ++appChanges; });
    auto meetingSub = theme()->GetMeetingDarkMode().Watch([&] { ++meetingChanges; });
    // Drops the calls made during setup, so the final count of 2 covers just the two system colour
    // changes below.
    hui::Environment::Instance().ClearCalls();

    // The application's answer changes before the client manager passes on the news, so both
    // sources agree when the theme is worked out.
    host.Application().SetIsDarkMode(0);
    HUIClientMgr::getInstance()->SetSystemColorMode(false);
    EXPECT_FALSE(theme()->IsAppDark());
    EXPECT_FALSE(theme()->IsMeetingDark());
    EXPECT_EQ(appChanges, 1);
    EXPECT_EQ(meetingChanges, 1);
    EXPECT_EQ(LastToolkitDarkMode(), "false");

    HUIClientMgr::getInstance()->SetSystemColorMode(false);  // unchanged: nobody notified
    EXPECT_EQ(appChanges, 1);
    EXPECT_EQ(meetingChanges, 1);
    EXPECT_EQ(hui::Environment::Instance().CallsNamed("SetDarkMode").size(), 2u);  // told every time
}

TEST_F(ThemeTest, WithoutAMeetingTheLastMeetingModeStands) {
    host.SeedBool(kAlwaysDarkInMeetings, false);
    theme()->SetRequestedAppColorMode(hui::ThemeMgr::kLight);
    uui_->OptionStore().SetMeetingColorMode(1);
    theme()->Update();
    ASSERT_EQ(theme()->GetMeetingColorMode(), hui::ThemeMgr::kDark);

    // With the option store gone there is no meeting mode to read, so the mode from the previous
    // Update is kept. The app is light and the policy is off, so that kept mode alone makes the
    // meeting dark.
    host.DropFamily<fake_host::FakeUniversalUi>();
    theme()->Update();
    EXPECT_EQ(theme()->GetMeetingColorMode(), hui::ThemeMgr::kDark);
    EXPECT_TRUE(theme()->IsMeetingDark());
    EXPECT_FALSE(theme()->IsAppDark());
}

TEST_F(ThemeTest, HubRegistersTheThemeForMeetingColourChanges) {
    host.SeedBool(kAlwaysDarkInMeetings, false);
    theme()->SetRequestedAppColorMode(hui::ThemeMgr::kLight);
    auto& store = uui_->OptionStore();
    store.SetMeetingColorMode(0);
    theme()->Update();
    ASSERT_FALSE(theme()->IsMeetingDark());

    auto* client = HUIClientMgr::getInstance();
    EXPECT_EQ(client->GetVideoMgrHub(), nullptr);
    EXPECT_EQ(GetMeetingSettingMgr(), nullptr);
    client->InitVideoMgrHub();
    IHuiVideoMgrHub* hub = client->GetVideoMgrHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(GetMeetingSettingMgr(), nullptr);
    // The cast converts to the interface type the hub returns, so the comparison is between
    // pointers to the same object.
    EXPECT_EQ(static_cast<IHUIMeetingSettingMgr*>(GetMeetingSettingMgr()), hub->GetSettingMgr());
    EXPECT_TRUE(store.IsRegistered(theme()));

    client->InitVideoMgrHub();  // a second start changes nothing
    EXPECT_EQ(client->GetVideoMgrHub(), hub);
    EXPECT_EQ(store.RegisterCalls(), 1);

    // No Update is called here: the event reaches the theme through the registration the hub made.
    store.SetMeetingColorModeAndFire(1);
    EXPECT_TRUE(theme()->IsMeetingDark());
    EXPECT_FALSE(theme()->IsAppDark());

    client->UninitVideoMgrHub();
    EXPECT_EQ(client->GetVideoMgrHub(), nullptr);
    EXPECT_EQ(GetMeetingSettingMgr(), nullptr);
    EXPECT_FALSE(store.IsRegistered(theme()));
    client->UninitVideoMgrHub();  // without a hub: nothing
    // The second shutdown must not remove the theme again, so the count stays at 1.
    EXPECT_EQ(store.RemoveCalls(), 1);
}

TEST_F(ThemeTest, HubWithoutUniversalUiStillCreatesTheSettingsManager) {
    host.DropFamily<fake_host::FakeUniversalUi>();
    HUIClientMgr::getInstance()->InitVideoMgrHub();
    EXPECT_NE(GetMeetingSettingMgr(), nullptr);
    HUIClientMgr::getInstance()->UninitVideoMgrHub();
    EXPECT_EQ(GetMeetingSettingMgr(), nullptr);
}

TEST_F(ThemeTest, SettingDarkModeFollowsTheInMeetingItems) {
    host.Application().SetIsDarkMode(0);
    theme()->SetRequestedAppColorMode(hui::ThemeMgr::kLight);
    theme()->Update();

    // Without the meeting window's settings manager: the application's dark mode.
    hui::Bind<bool> outside = theme()->GetSettingDarkMode(true);
    EXPECT_TRUE(outside.IsState());
    EXPECT_FALSE(outside.Get());

    HUIClientMgr::getInstance()->InitVideoMgrHub();
    CMeetingSettingMgr* mgr = GetMeetingSettingMgr();
    ASSERT_NE(mgr, nullptr);
    // While the first item is visible its value decides; once it is hidden, the right panel item's
    // value does. Starting with visible, true and false, the binding gives true.
    mgr->alwaysDarkMeetingItem.visible.SetWithoutNotify(true);
    mgr->alwaysDarkMeetingItem.value.SetWithoutNotify(true);
    mgr->darkRightPanelItem.value.SetWithoutNotify(false);

    hui::Bind<bool> inMeeting = theme()->GetSettingDarkMode(true);
    // The result is computed from the two items only when the argument is true and the settings
    // manager exists; otherwise it is the application's plain state.
    EXPECT_TRUE(inMeeting.IsComputed());
    EXPECT_FALSE(theme()->GetSettingDarkMode(false).IsComputed());
    EXPECT_TRUE(inMeeting.Get());

    int changes = 0;
    auto sub = inMeeting.Watch([&] { ++changes; });
    mgr->alwaysDarkMeetingItem.visible.SetWithoutNotify(false);  // the second item decides
    EXPECT_FALSE(inMeeting.Get());
    mgr->darkRightPanelItem.value.SetWithoutNotify(true);
    EXPECT_TRUE(inMeeting.Get());
    // The binding went true to false when the first item was hidden, and back to true with the
    // second item. Both changes reach the watcher although the items were set with
    // SetWithoutNotify.
    EXPECT_EQ(changes, 2);
    mgr->alwaysDarkMeetingItem.value.SetWithoutNotify(false);  // hidden item: no effect
    EXPECT_TRUE(inMeeting.Get());

    // The binding outlives the manager safely.
    HUIClientMgr::getInstance()->UninitVideoMgrHub();
    EXPECT_TRUE(inMeeting.Get());
    EXPECT_TRUE(theme()->GetSettingDarkMode(true).IsState());
}

}  // namespace
