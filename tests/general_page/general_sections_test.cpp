// Every control of the application, assistant, navigation-bar, Brava, auto-call,
// apps and classic Home tab sections, acted on as a user would, and what
// reaches the host.
#include <functional>
#include <string>
#include <vector>

#include "general_panel_fixture.h"

namespace general_page_tests {
namespace {

// One row of the table below. The test seeds the host, builds the page, applies afterBuild, mounts
// the section, clears the logs and then acts. The last four fields are the complete expected
// output, so an empty one means that nothing of that kind may reach the host.
struct ControlCase {
    const char* name;
    // Host state before the build.
    std::function<void(fake_host::FakeHost&, fake_host::FakeConfApp&, fake_host::FakePTApp&)> seed;
    // States no library operation fills, set as the host would after the build.
    std::function<void(CGeneralSettingDataModel&)> afterBuild;
    // Takes the panel as an argument, because the table exists before a fixture has created one.
    std::function<hui::View(SettingPanelGeneral&)> section;
    // The user's action; false when the control was not there to act on.
    std::function<bool(hui::MountedTree&)> act;
    // Pairs of policy id and stored value as text: {107, "false"} means that policy 107 was set to
    // false.
    PolicyWrites writes;
    // Pairs of event number and payload text, where an empty text stands for an event without
    // content.
    Events events;
    UpdateWrites updates;
    std::vector<bool> autoCallSets;
};

using Host = fake_host::FakeHost;
using Conf = fake_host::FakeConfApp;
using PT = fake_host::FakePTApp;

void NoSeed(Host&, Conf&, PT&) {}
void NoAfter(CGeneralSettingDataModel&) {}

hui::Node* Near(hui::MountedTree& t, const std::string& key, const std::string& kind) {
    return ControlNear(t, Res(key), kind);
}
// A missing control gives false instead of a null access, so the test can fail with a print of the
// tree.
bool ClickNear(hui::MountedTree& t, const std::string& key, const std::string& kind) {
    hui::Node* c = Near(t, key, kind);
    return c && c->Click();
}
bool ClickRadio(hui::MountedTree& t, const std::string& key) {
    hui::Node* r = RadioOf(t, Res(key));
    return r && r->Click();
}

// Offers what the channel group needs: automatic update on and two channels, with "0" current.
// Choosing the fast one must therefore write "1".
void SeedUpdates(Host& host, Conf&, PT&) {
    fake_host::AutoUpdateService::State s;
    s.showUpdateSetting = true;
    s.au2Configured = true;
    s.au2Enabled = true;
    s.channels = {{"0", "slow"}, {"1", "fast"}};
    s.updatingChannel = "0";
    host.AutoUpdate().Set(s);
}
void SeedDiagnostics(Host& h, Conf&, PT&) {
    h.SeedBool(38, true);
    // Starts as true, so that one click on the toggle has to store false.
    h.SeedBool(107, true);
}
void SeedMeetingAssistant(Host&, Conf&, PT& pt) { pt.UserProfile().SetUserOptionsA(Bits({13, 43})); }
// The bits are a parameter because the case for the hide checkbox needs 52 in addition to 13.
void SeedPhoneAssistant(Host&, Conf&, PT& pt, std::initializer_list<int> bits) {
    pt.UserProfile().SetUserOptionsA(Bits(bits));
    // The host decides whether the phone option is offered; nothing here reads it.
    CGeneralSettingDataModel::GetInstance()->phoneAssistantItem.visible.SetWithoutNotify(true);
}
void SeedNavigation(Host& h, Conf& c, PT&) {
    // Without flag 251 the navigation section stays hidden, as SectionsHideWithTheirStates shows.
    c.DefaultInst().Context().SetFlag(251, true);
    h.FeatureToggles().Seed("toggleUserProportionRecycleWebview", "1");
    // The memory saver starts switched on, so one click on its toggle writes false to 156.
    h.SeedBool(156, true);
}
void SeedBrava(Host&, Conf& c, PT&) {
    c.DefaultInst().Context().SetBravaSectionAvailable(true);
    // Availability alone shows the section with a disabled button, as in
    // BravaLockedShowsDisabledWithTooltip. This second flag is what makes the button clickable.
    c.DefaultInst().Context().SetBravaAlwaysUsable(true);
}
void SeedAutoCall(Host&, Conf& c, PT&) {
    c.DefaultInst().Context().SetAutoCallAvailable(true);
    c.DefaultInst().Context().SetAutoCallValue(true);
}

// These small functions fit the section field, so a table row can name its section directly.
hui::View Application(SettingPanelGeneral& p) { return p.GetHalvoSuiteView(); }
hui::View Assistant(SettingPanelGeneral& p) { return p.GetHalvoAssistantView(); }
hui::View ClassicHome(SettingPanelGeneral& p) { return p.GetFallbackToNativeHomeView(); }
hui::View Navigation(SettingPanelGeneral& p) { return p.GetNavigationBarView(); }
hui::View Brava(SettingPanelGeneral& p) { return p.GetBravaView(); }
hui::View AutoCall(SettingPanelGeneral& p) { return p.GetScheduleMeetingView(); }
hui::View Apps(SettingPanelGeneral& p) { return p.GetHalvoAppsView(); }

// An example row: HidePhoneWidget seeds bits 13 and 52, clicks the checkbox near its label, and
// expects policy 94 written as "true" and event 16 with "true", but no update write and no
// auto-call change. A control that stores a policy without telling the host has an empty events
// field, as DiagnosticsOff does.
const ControlCase kCases[] = {
    {"AutoUpdateOff", SeedUpdates, NoAfter, Application,
     [](hui::MountedTree& t) { return ClickNear(t, "LN_HUIST_Update_App_Automatically_819462", "Toggle"); },
     {}, {}, {{"AU2", "false"}}, {}},
    {"FastChannel", SeedUpdates, NoAfter, Application,
     [](hui::MountedTree& t) { return ClickRadio(t, "LN_HUIST_Fast_More_819462"); },
     {}, {}, {{"Channel", "1"}}, {}},
    {"DiagnosticsOff", SeedDiagnostics, NoAfter, Application,
     [](hui::MountedTree& t) { return ClickNear(t, "LN_HUIST_Enable_Diagnostic_819462", "Toggle"); },
     {{107, "false"}}, {}, {}, {}},
    {"DiagnosticViewer", SeedDiagnostics, NoAfter, Application,
     [](hui::MountedTree& t) {
         // The viewer is opened by a link inside a text, so it is followed with ClickLink and not
         // with Click.
         hui::Node* link = t.FindByText(Res("LN_Setting_Diagnostic_Open_Diagnostic_Data_Viewer_687129"));
         return link && link->ClickLink();
     },
     {}, {{10, ""}}, {}, {}},
    {"MeetingAssistantOn", SeedMeetingAssistant, NoAfter, Assistant,
     [](hui::MountedTree& t) { return ClickNear(t, "LN_HUIST_Use_Halvo_Assistant_Meeting_819462", "Toggle"); },
     {}, {{14, "true"}}, {}, {}},
    {"PhoneAssistantOn", [](Host& h, Conf& c, PT& p) { SeedPhoneAssistant(h, c, p, {13}); }, NoAfter, Assistant,
     [](hui::MountedTree& t) { return ClickNear(t, "LN_HUIST_Use_Halvo_Assistant_Phone_819462", "Toggle"); },
     {}, {{15, "true"}}, {}, {}},
    {"HidePhoneWidget", [](Host& h, Conf& c, PT& p) { SeedPhoneAssistant(h, c, p, {13, 52}); }, NoAfter, Assistant,
     [](hui::MountedTree& t) { return ClickNear(t, "LN_PowerUser_Setting_Phone_Hide_Title_760833", "Checkbox"); },
     {{94, "true"}}, {{16, "true"}}, {}, {}},
    {"ClassicHomeTab", NoSeed, NoAfter, ClassicHome,
     [](hui::MountedTree& t) {
         hui::Node* n = t.FindByText("Revert to classic Home tab");
         // Climbs from the title until an ancestor contains a toggle and clicks that one, so the
         // nearest toggle wins. The loop ends with false if the title is missing or the root is
         // passed.
         for (; n; n = n->Parent())
             if (hui::Node* c = n->FindByKind("Toggle")) return c->Click();
         return false;
     },
     {{660, "true"}}, {}, {}, {}},
    {"ResetNavigationBar", SeedNavigation, NoAfter, Navigation,
     [](hui::MountedTree& t) { return ClickNear(t, "LN_HUIST_Reset_Halvo_Suite_819462", "BasicButton"); },
     {{95, ""}}, {{3, ""}}, {}, {}},
    {"MemorySaverOff", SeedNavigation, NoAfter, Navigation,
     [](hui::MountedTree& t) { return ClickNear(t, "LN_HUI_Memory_Saver_1142470", "Toggle"); },
     {{156, "false"}}, {}, {}, {}},
    {"FasterPerformance", SeedNavigation, NoAfter, Navigation,
     [](hui::MountedTree& t) { return ClickRadio(t, "LN_HUI_Faster_Performance_1142470"); },
     {{157, "3"}}, {}, {}, {}},
    {"ShorterTabLoad", SeedNavigation, NoAfter, Navigation,
     [](hui::MountedTree& t) { return ClickRadio(t, "LN_HUI_Shorter_Tab_Load_1142470"); },
     {{157, "1"}}, {}, {}, {}},
    {"ManageBrava", SeedBrava, NoAfter, Brava,
     [](hui::MountedTree& t) { return ClickNear(t, "LN_BVA_Set_Up_1082856", "BasicButton"); },
     {}, {{24, ""}}, {}, {}},
    {"AutoCallOff", SeedAutoCall, NoAfter, AutoCall,
     [](hui::MountedTree& t) { return ClickNear(t, "LN_Enable_Auto_Call_725658", "Toggle"); },
     {}, {}, {}, {false}},
    {"ClearAppsData", NoSeed, [](CGeneralSettingDataModel& m) { m.halvoAppsVisible.Set(true); }, Apps,
     [](hui::MountedTree& t) { return ClickNear(t, "LN_HUIST_Clear_Local_Halvo_App_Data_819462", "BasicButton"); },
     {}, {{2, ""}}, {}, {}},
};

class SectionControlTest : public GeneralPanelTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(SectionControlTest, WritesWhatTheModelSays) {
    const ControlCase& c = GetParam();
    // Comes before the first mount, because the build reads the host into the model. Seeded later,
    // the values would not be in the sections.
    c.seed(host, conf, pt);
    // The page builds first (it keeps the channel group's offer current),
    // then the host places the section.
    MountPage();
    // Has to follow the page build and precede the section, so that the state is in place when the
    // section is first shown.
    c.afterBuild(*CGeneralSettingDataModel::GetInstance());
    hui::MountedTree& section = MountView(c.section(Panel()));
    // From here on the logs hold only what the user's action causes.
    ClearOutputs();

    ASSERT_TRUE(c.act(section)) << section.Print();
    // Each case compares the four kinds of output, so a control that also triggers something
    // unexpected fails as well.
    EXPECT_EQ(Writes(), c.writes);
    EXPECT_EQ(SentEvents(), c.events);
    EXPECT_EQ(AutoUpdateWrites(), c.updates);
    EXPECT_EQ(conf.DefaultInst().Context().AutoCallSets(), c.autoCallSets);
}

// The name field becomes part of the test name, so googletest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Controls, SectionControlTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ControlCase>& info) { return std::string(info.param.name); });

using SectionTest = GeneralPanelTest;

TEST_F(SectionTest, ResetStoresTheEmptyLayoutBeforeTellingTheHost) {
    SeedNavigation(host, conf, pt);
    Model();
    hui::MountedTree& t = MountView(Panel().GetNavigationBarView());
    std::string storedAtEvent = "<none>";
    host.SettingEvents().SetListener([&](const fake_host::RecordingSettingEventHandler::Event& e) {
        if (e.event != 3) return;
        auto stored = host.StoredPolicy(95);
        storedAtEvent = stored ? stored->AsText() : "<none>";
    });
    ASSERT_TRUE(ClickNear(t, "LN_HUIST_Reset_Halvo_Suite_819462", "BasicButton"));
    // The listener refers to a local variable, and the host outlives this function, so it is
    // removed before that variable goes.
    host.SettingEvents().SetListener(nullptr);
    EXPECT_EQ(storedAtEvent, "");
}

TEST_F(SectionTest, ChannelGroupFollowsAutomaticUpdateAndLock) {
    SeedAutoUpdate(/*channelLocked=*/true);
    // Mounts the page and does not just call Model(), because the page build is what keeps the
    // channel group's visibility up to date.
    MountPage();
    hui::MountedTree& t = MountView(Panel().GetHalvoSuiteView());

    hui::Node* slow = RadioOf(t, Res("LN_HUIST_Slow_Fewer_819462"));
    hui::Node* fast = RadioOf(t, Res("LN_HUIST_Fast_More_819462"));
    ASSERT_TRUE(slow && fast) << t.Print();
    // Locked: shown with the current channel selected, but not changeable.
    EXPECT_TRUE(slow->IsShown());
    EXPECT_TRUE(slow->Get(hui::props::kIsSelected));
    EXPECT_FALSE(fast->Get(hui::props::kIsSelected));
    // The lock refuses the click, and the empty list below confirms that the service was not
    // written to.
    EXPECT_FALSE(fast->Click());
    EXPECT_TRUE(host.AutoUpdate().Writes().empty());

    // Turning automatic update off hides the group.
    ASSERT_TRUE(ClickNear(t, "LN_HUIST_Update_App_Automatically_819462", "Toggle"));
    // The helper, the model and the tree must agree that the group is gone. The radio button is
    // looked up anew because the pointers taken earlier belong to the group that was just removed.
    EXPECT_FALSE(CGeneralPanelViewHelper::GetInstance()->autoUpdateSpeedVisible.Get());
    EXPECT_FALSE(CGeneralSettingDataModel::GetInstance()->updateChannelItem.visible.Get());
    EXPECT_EQ(RadioOf(t, Res("LN_HUIST_Slow_Fewer_819462")), nullptr);
}

TEST_F(SectionTest, DiagnosticsOffHidesTheViewerLink) {
    SeedDiagnostics(host, conf, pt);
    // Reads the seeded policies into the model, which is enough here because the section is
    // mounted without the page.
    Model();
    hui::MountedTree& t = MountView(Panel().GetHalvoSuiteView());
    hui::Node* link = t.FindByText(Res("LN_Setting_Diagnostic_Open_Diagnostic_Data_Viewer_687129"));
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->IsShown());
    ASSERT_TRUE(ClickNear(t, "LN_HUIST_Enable_Diagnostic_819462", "Toggle"));
    EXPECT_FALSE(link->IsShown());
    // The link's node stays in the tree, so the old pointer is still usable, but a hidden link
    // must refuse the click.
    EXPECT_FALSE(link->ClickLink());
}

TEST_F(SectionTest, LearnMoreOpensTheArticleOfTheCloud) {
    std::vector<std::string> opened;
    // Replaces the function that opens addresses with one that records them, so the three calls
    // can be compared by position.
    hui::Environment::Instance().RegisterFunc(hui::Environment::openUrl,
                                              [&](const std::string& url) { opened.push_back(url); });
    Panel().OnClickLearnMoreAboutUpdate();
    // This flag selects the other article, so the second address must differ from the first.
    conf.DefaultInst().Context().SetFlag(960, true);
    Panel().OnClickLearnMoreAboutUpdate();
    conf.RemoveContext();
    Panel().OnClickLearnMoreAboutUpdate();
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_NE(opened[0], opened[1]);
    EXPECT_EQ(opened[2], opened[0]);  // without a context: the general article

    // Also drops the recorder, which refers to the local list, before that list goes out of scope.
    hui::Environment::Instance().RegisterFunc(hui::Environment::openUrl, nullptr);
    Panel().OnClickLearnMoreAboutUpdate();  // nothing registered: nothing happens
    EXPECT_EQ(opened.size(), 3u);
}

TEST_F(SectionTest, SectionsHideWithTheirStates) {
    // Nothing offered: no profile bits, no flag 251, no Brava, no auto call.
    pt.UserProfile().SetUserOptionsA(0);
    Model();
    SettingPanelGeneral& p = Panel();
    // The views are built after Model() has read the host with nothing offered. Each must still
    // mount with a root node, and that root must be hidden.
    for (hui::View v : {p.GetHalvoAssistantView(), p.GetNavigationBarView(), p.GetBravaView(),
                        p.GetPresenceStatusView(), p.GetScheduleMeetingView(), p.GetHalvoAppsView()}) {
        hui::MountedTree& t = MountView(v);
        EXPECT_FALSE(t.Root()->IsShown()) << t.Print();
    }
}

TEST_F(SectionTest, BravaLockedShowsDisabledWithTooltip) {
    // Only the availability is set, so the section shows while bravaEnabled stays false.
    conf.DefaultInst().Context().SetBravaSectionAvailable(true);
    CGeneralSettingDataModel& m = Model();
    ASSERT_FALSE(m.bravaEnabled.Get());
    hui::MountedTree& t = MountView(Panel().GetBravaView());
    EXPECT_TRUE(t.Root()->IsShown());
    hui::Node* button = Near(t, "LN_BVA_Set_Up_1082856", "BasicButton");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->Click());
    // The refused click must not send the event that ManageBrava expects from an enabled button.
    EXPECT_TRUE(host.SettingEvents().Events().empty());
    EXPECT_EQ(m.bravaLockedTooltip.Get(), Res("LN_BVA_Setting_Locked_1082856"));
}

TEST_F(SectionTest, PresenceDropdownFollowsTheAwayOption) {
    conf.DefaultInst().Context().SetFlag(251, true);
    conf.DefaultInst().Context().SetFlag(352, true);
    Model();
    CTeamChatSettingDataModel* chat = CTeamChatSettingDataModel::GetInstance();
    // Follows Model(), which initializes the chat model too, and precedes the mount, so the
    // section starts with the option on.
    chat->changeStatusEnabled.SetWithoutNotify(true);
    hui::MountedTree& t = MountView(Panel().GetPresenceStatusView());
    ASSERT_TRUE(t.Root()->IsShown());
    hui::Node* dropdown = t.FindByKind("Dropdown");
    ASSERT_NE(dropdown, nullptr);
    const auto options = dropdown->Get(hui::props::kOptions);
    const std::string m = Res("LN_minutes_NewIM");
    EXPECT_EQ(options, (std::vector<std::string>{"2 " + m, "5 " + m, "10 " + m, "15 " + m, "30 " + m, "60 " + m}));

    // Index 2 is the third entry, "10" minutes, and the model stores the index and not the
    // minutes.
    ASSERT_TRUE(dropdown->Select(2));
    EXPECT_EQ(chat->changeStatusMinutesIndex.Get(), 2);

    // The option started on, so one click turns it off. That disables the dropdown but must keep
    // the chosen index for when the option comes back.
    ASSERT_TRUE(ClickNear(t, "LN_HUIST_Change_Status_To_819462", "Toggle"));
    EXPECT_FALSE(chat->changeStatusEnabled.Get());
    EXPECT_FALSE(dropdown->IsEnabled());
    EXPECT_EQ(chat->changeStatusMinutesIndex.Get(), 2);
}

}  // namespace
}  // namespace general_page_tests
