// The whole general page: what it shows, the versions sub-page opened from
// the version entry and left again, the watch fields and rebuilding.
#include <functional>
#include <map>
#include <string>

#include <vekbiz/vekbiz_fake.h>

#include "general_panel_fixture.h"

namespace general_page_tests {
namespace {

using PanelTest = GeneralPanelTest;

// Finds the button by its icon. A null result means that the sub-page is not in the tree, which
// the tests use as a check.
hui::Node* BackButton(hui::MountedTree& t) {
    return t.Root()->FindFirst([](const hui::Node& n) {
        return n.Kind() == "IconButton" && n.Get(hui::props::kIcon) == "_VelumIcon_ArrowLeftSmall";
    });
}

// An absent scroll view counts the same as a hidden one, so callers do not depend on how the page
// takes its main view away.
bool MainViewShown(hui::MountedTree& t) {
    hui::Node* scroll = t.FindById("general.scrollView");
    return scroll && scroll->IsShown();
}

TEST_F(PanelTest, AssistantSectionFollowsTheProfile) {
    struct Case {
        const char* name;
        std::uint64_t optionsA;
        bool shown;
    };
    // The section needs both bits: 13 and 43 together show it, while 43 without 13 does not.
    for (const Case& c : {Case{"no assistant bits", 0, false}, Case{"meeting assistant offered", Bits({13, 43}), true},
                          Case{"offered but not allowed", Bits({43}), false}}) {
        SCOPED_TRACE(c.name);
        // The old tree goes before the profile changes, and the new mount then reads the new bits.
        // The panel object itself is kept across the rounds.
        trees.clear();
        pt.UserProfile().SetUserOptionsA(c.optionsA);
        hui::MountedTree& t = MountPage();
        ASSERT_TRUE(MainViewShown(t));
        // The section's node is in the tree even when hidden, so its presence and its visibility
        // are checked separately.
        hui::Node* assistant = t.FindById("general.assistantView");
        ASSERT_NE(assistant, nullptr);
        EXPECT_EQ(assistant->IsShown(), c.shown);
        // The appearance section and the classic Home tab card are always there.
        EXPECT_NE(t.FindByText(Res("LN_Appearance_643379")), nullptr);
        hui::Node* classic = t.FindByText("Revert to classic Home tab");
        ASSERT_NE(classic, nullptr);
        EXPECT_TRUE(classic->IsShown());
    }
}

TEST_F(PanelTest, AssistantSectionHidesLiveOnSignOut) {
    pt.UserProfile().SetUserOptionsA(Bits({13, 43}));
    hui::MountedTree& t = MountPage();
    hui::Node* assistant = t.FindById("general.assistantView");
    ASSERT_TRUE(assistant && assistant->IsShown());
    // Calls the model's sign-out handler while the tree stays mounted. The same node pointer is
    // checked afterwards, so the section has to hide without a rebuild.
    CGeneralSettingDataModel::GetInstance()->OnPTLogout();
    EXPECT_FALSE(assistant->IsShown());
}

TEST_F(PanelTest, VersionEntryOpensTheSubPageAndBackReturns) {
    hui::MountedTree& page = MountPage();
    // The version entry lives in the application section, mounted here as a second tree. The two
    // trees are linked through the model: the click sets versionsPageShown there, and the page
    // tree swaps its view in response.
    hui::MountedTree& app = MountView(Panel().GetHalvoSuiteView());
    ASSERT_TRUE(MainViewShown(page));
    EXPECT_EQ(BackButton(page), nullptr);

    hui::Node* entry = app.FindById("general.versionNumberView");
    ASSERT_NE(entry, nullptr) << app.Print();
    hui::Node* more = entry->FindByKind("BasicButton");
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->Text(), Res("LN_SMS_MoreInfo_117771"));
    ASSERT_TRUE(more->Click());

    EXPECT_TRUE(CGeneralSettingDataModel::GetInstance()->versionsPageShown.Get());
    EXPECT_FALSE(MainViewShown(page));
    hui::Node* back = BackButton(page);
    ASSERT_NE(back, nullptr) << page.Print();
    ASSERT_TRUE(back->Click());
    // The sub-page queued its focus request when it appeared, and this is the first chance for it
    // to run, after Back was clicked. The checks below therefore also cover that late run.
    host.RunPending();

    EXPECT_FALSE(CGeneralSettingDataModel::GetInstance()->versionsPageShown.Get());
    EXPECT_TRUE(MainViewShown(page));
}

TEST_F(PanelTest, VersionEntryDescribesTheClientVersion) {
    // Set before the mount, because the build fills the helper's versionText from it.
    host.ProcessInfo().SetDisplayVersion("6.1.2 (3456)");
    MountPage();
    hui::MountedTree& app = MountView(Panel().GetHalvoSuiteView());
    hui::Node* entry = app.FindById("general.versionNumberView");
    ASSERT_NE(entry, nullptr);
    const std::string line = CGeneralPanelViewHelper::GetInstance()->versionText;
    // The display version is only a part of the line, so it is searched for. The entry is then
    // compared with the complete line.
    EXPECT_NE(line.find("6.1.2 (3456)"), std::string::npos) << line;
    EXPECT_NE(entry->FindByText(line), nullptr) << app.Print();
}

TEST_F(PanelTest, BuildingAgainShowsTheMainView) {
    MountPage();
    // This state belongs to the model singleton and so outlives the trees. Both the removal of the
    // old tree and the next build come before the check, which demands the main view whatever
    // state the page was left in.
    CGeneralSettingDataModel::GetInstance()->versionsPageShown.Set(true);
    trees.clear();
    hui::MountedTree& again = MountPage();
    EXPECT_TRUE(MainViewShown(again));
    EXPECT_FALSE(CGeneralSettingDataModel::GetInstance()->versionsPageShown.Get());
}

TEST_F(PanelTest, AutoCallTooltipFollowsTheOption) {
    conf.DefaultInst().Context().SetAutoCallAvailable(true);
    conf.DefaultInst().Context().SetAutoCallValue(true);
    MountPage();
    hui::MountedTree& section = MountView(Panel().GetScheduleMeetingView());
    // The text names the change the user could not make: with the option on it says it cannot be
    // turned off, and after the click it says the opposite. It is kept current even while the tip
    // is hidden.
    EXPECT_EQ(Panel().autoCallTip.Get(), Res("LN_HUIST_You_Cannot_Turn_Off_819462"));
    EXPECT_FALSE(Panel().autoCallTipVisible.Get());

    hui::Node* toggle = section.FindByKind("Toggle");
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(toggle->Click());
    EXPECT_EQ(Panel().autoCallTip.Get(), Res("LN_HUIST_You_Cannot_Turn_On_819462"));

    // Locked by the host: the switch alone is disabled and the tip is shown.
    CGeneralSettingDataModel::GetInstance()->autoCallItem.enabled.Set(false);
    EXPECT_TRUE(Panel().autoCallTipVisible.Get());
    EXPECT_FALSE(toggle->IsEnabled());
    // A disabled switch refuses the click, which is reported as false.
    EXPECT_FALSE(toggle->Click());
}

// Looks the card up by telemetry id, because the picture is the property that changes during the
// test.
hui::Node* ColorModeCard(hui::MountedTree& t, const std::string& telemetryId) {
    return t.Root()->FindFirst([&](const hui::Node& n) {
        return n.Kind() == "SelectiveCard" && n.Get(hui::props::kTelemetryId) == telemetryId;
    });
}

// The host moves to another accent theme while the page shows: the theme is
// read quietly, and the light and system pictures follow all the same.
TEST_F(PanelTest, ThemePicturesFollowTheHostsTheme) {
    struct Case {
        const char* name;
        // Runs after the mount and moves policy 634 from 0 to 2, once through a policy notice and
        // once through the sign-in handler.
        std::function<void()> change;
    };
    const Case cases[] = {
        {"policy notice",
         [this] {
             host.Policies().SetFromHost(634, 2);
             // The notice reaches the model through the host's queue, so the pictures cannot be
             // checked before this has run.
             host.RunPending();
         }},
        {"sign-in",
         [this] {
             host.SeedInt(634, 2);
             CGeneralSettingDataModel::GetInstance()->OnPTLogin();
         }},
    };
    host.StartLibrary();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trees.clear();
        panel.reset();
        // The previous round leaves the policy at 2. Without this reset the next page would start
        // with the rose pictures and fail the check for the classic one.
        host.SeedInt(634, 0);
        hui::MountedTree& t = MountPage();
        hui::Node* light = ColorModeCard(t, "65dzv6r8");
        hui::Node* dark = ColorModeCard(t, "17s4dmfy");
        hui::Node* system = ColorModeCard(t, "dxlem3va");
        ASSERT_TRUE(light && dark && system) << t.Print();
        ASSERT_EQ(light->Get(hui::props::kFillImage), "icon_theme_light_classic.svg");
        // Drops what the mount recorded, so the empty logs expected at the end speak for the
        // change alone.
        ClearOutputs();

        c.change();
        EXPECT_EQ(light->Get(hui::props::kFillImage), "icon_theme_light_rose.svg");
        EXPECT_EQ(system->Get(hui::props::kFillImage), "icon_theme_system_rose.svg");
        // The dark picture is the same for both themes.
        EXPECT_EQ(dark->Get(hui::props::kFillImage), "icon_theme_dark.svg");
        // The value came from the host, so taking it over must not write it back or send an event.
        EXPECT_TRUE(Writes().empty());
        EXPECT_TRUE(SentEvents().empty());
    }
}

// The host's update policy changes while the page is open: the states are
// read quietly, and the channel group shows once there is something to offer.
TEST_F(PanelTest, ChannelGroupFollowsTheHostsUpdatePolicy) {
    // The group needs automatic update on and a filled channel list. Each case starts with one of
    // the two missing and supplies it later, together with the policy id that announces it.
    struct Case {
        const char* name;
        bool enabledBefore;
        std::map<std::string, std::string> channelsBefore;
        hpref::hPolicyId notice;
    };
    const std::map<std::string, std::string> channels = {{"0", "slow"}, {"1", "fast"}};
    const Case cases[] = {
        {"automatic update turned on", false, channels, 163},
        {"channel list filled", true, {}, 178},
    };
    // Carries a default value and serves both cases, so the expected result has to come from the
    // state set on the AutoUpdate fake and not from the notice.
    vekbiz_fake::policy::ConfigItem item(vekbiz_fake::policy::Value{});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trees.clear();
        panel.reset();
        fake_host::AutoUpdateService::State s;
        s.showUpdateSetting = true;
        s.au2Configured = true;
        s.au2Enabled = c.enabledBefore;
        s.channels = c.channelsBefore;
        s.updatingChannel = "0";
        host.AutoUpdate().Set(s);
        MountPage();
        hui::MountedTree& t = MountView(Panel().GetHalvoSuiteView());
        // Without an offer the radio buttons are not found at all, which is why they are looked up
        // again after the notice.
        ASSERT_EQ(RadioOf(t, Res("LN_HUIST_Slow_Fewer_819462")), nullptr) << t.Print();
        ClearOutputs();

        s.au2Enabled = true;
        s.channels = channels;
        // The service must hold the new state before the handler is called, because the handler
        // reads it from there.
        host.AutoUpdate().Set(s);
        CGeneralSettingDataModel::GetInstance()->OnUpdatesPolicyUpdated(
            std::map<hpref::hPolicyId, hpref::IConfigItem*>{{c.notice, &item}});

        hui::Node* slow = RadioOf(t, Res("LN_HUIST_Slow_Fewer_819462"));
        hui::Node* fast = RadioOf(t, Res("LN_HUIST_Fast_More_819462"));
        ASSERT_TRUE(slow && fast) << t.Print();
        EXPECT_TRUE(slow->IsShown());
        // The current channel is "0", the slow one, so its radio button must come up selected
        // without the channel being written.
        EXPECT_TRUE(slow->Get(hui::props::kIsSelected));
        EXPECT_TRUE(AutoUpdateWrites().empty());
        EXPECT_TRUE(Writes().empty());
        EXPECT_TRUE(SentEvents().empty());
    }
}

// Another build of the page reads the host's auto-call setting quietly: the
// tooltip of a page already shown follows it.
TEST_F(PanelTest, AutoCallTooltipFollowsTheHostsSetting) {
    conf.DefaultInst().Context().SetAutoCallAvailable(true);
    conf.DefaultInst().Context().SetAutoCallValue(true);
    MountPage();
    hui::MountedTree& section = MountView(Panel().GetScheduleMeetingView());
    hui::Node* info = test_support::IconButton(section, hui::IconButton::kInformationIcon);
    ASSERT_NE(info, nullptr) << section.Print();
    ASSERT_EQ(info->Get(hui::props::kAccessibilityDescription), Res("LN_HUIST_You_Cannot_Turn_Off_819462"));
    ClearOutputs();

    conf.DefaultInst().Context().SetAutoCallValue(false);
    // A second panel is built while the first stays mounted. Its build reads the changed setting
    // into the shared model, and the earlier section, reached through the info pointer taken
    // before, must follow.
    SettingPanelGeneral other;
    MountView(other);
    EXPECT_EQ(info->Get(hui::props::kAccessibilityDescription), Res("LN_HUIST_You_Cannot_Turn_On_819462"));
    EXPECT_FALSE(section.FindByKind("Toggle")->Get(hui::props::kOn));
    // Taking over the host's value must not call the setter again.
    EXPECT_TRUE(conf.DefaultInst().Context().AutoCallSets().empty());
    EXPECT_TRUE(Writes().empty());
}

// What the model's states carry: update functions, view updates and watchers.
std::map<std::string, std::size_t> Installed(CGeneralSettingDataModel& m) {
    std::map<std::string, std::size_t> out;
    // Stores three counts per state under keys such as "autoCall.updates". The test below builds
    // the same keys by hand, so the names must match. A state that is not added here is not
    // watched for leftovers.
    auto add = [&out](const std::string& name, const auto& s) {
        out[name + ".updates"] = s.UpdateCount();
        out[name + ".viewUpdates"] = s.ViewUpdateCount();
        out[name + ".watchers"] = s.WatcherCount();
    };
    add("appearanceMode", m.appearanceMode);
    add("themeColor", m.themeColor);
    add("darkThemeForMeetings", m.darkThemeForMeetingsItem.value);
    add("emojiSkinTone", m.emojiSkinTone);
    add("autoUpdate", m.autoUpdateItem.value);
    add("autoUpdateVisible", m.autoUpdateItem.visible);
    add("updateChannel", m.updateChannelItem.value);
    add("updateChannelEnabled", m.updateChannelItem.enabled);
    add("updateChannels", m.updateChannels);
    add("diagnostics", m.diagnosticsItem.value);
    add("diagnosticViewerVisible", m.diagnosticViewerVisible);
    add("meetingAssistant", m.meetingAssistantItem.value);
    add("phoneAssistant", m.phoneAssistantItem.value);
    add("hidePhone", m.hidePhoneAssistantCheckbox.status);
    add("assistantVisible", m.assistantVisible);
    add("autoCall", m.autoCallItem.value);
    add("autoCallEnabled", m.autoCallItem.enabled);
    add("sidebarColorMode", m.sidebarColorMode);
    add("classicHomeTab", m.classicHomeTab);
    add("bravaEnabled", m.bravaEnabled);
    add("versionsPageShown", m.versionsPageShown);
    add("halvoSuiteVersions", m.halvoSuiteVersions);
    return out;
}

TEST_F(PanelTest, HundredBuildsLeaveNothingBehind) {
    // Offers the channels and the auto-call option, so that the repeated builds include the parts
    // which watch those states.
    SeedAutoUpdate();
    conf.DefaultInst().Context().SetAutoCallAvailable(true);
    MountPage();
    trees.clear();
    panel.reset();
    CGeneralSettingDataModel& m = *CGeneralSettingDataModel::GetInstance();
    // The baseline is taken after one complete build and removal, because the first build installs
    // functions in the model that are meant to stay. Later builds are compared with this and not
    // with an untouched model.
    const auto afterFirst = Installed(m);

    for (int i = 0; i < 100; ++i) {
        MountPage();
        MountView(Panel().GetHalvoSuiteView());
        MountView(Panel().GetScheduleMeetingView());
        // Trees go before the panel whose view they were built from, the same order as in
        // TearDown.
        trees.clear();
        panel.reset();
    }
    // Compares the complete maps, so one leftover watcher or update function on a listed state is
    // enough to fail.
    EXPECT_EQ(Installed(m), afterFirst);

    // The page follows each watched state with one view update, not one per
    // earlier build, and adds nothing to the model's write-back.
    MountPage();
    const auto withPage = Installed(m);
    for (const char* name : {"themeColor", "updateChannels", "autoUpdate", "autoCall", "autoCallEnabled"}) {
        SCOPED_TRACE(name);
        const std::string n = name;
        // One live page adds exactly one view update to each of these states. A leftover from the
        // loop would raise the count further, by up to a hundred.
        EXPECT_EQ(withPage.at(n + ".viewUpdates"), afterFirst.at(n + ".viewUpdates") + 1);
        EXPECT_EQ(withPage.at(n + ".updates"), afterFirst.at(n + ".updates"));
    }
}

}  // namespace
}  // namespace general_page_tests
