/*
 * Tests the view in which apps are chosen to open by themselves in meetings, and the summary of
 * those apps on the main page. App records go into the shared data model, the page or a single
 * view is mounted, and the tests click or select in the node tree. They then compare the model,
 * the numbered events the fake host received and the calls the hui environment recorded. Rows are
 * rebuilt when the list changes, so the row helpers search the tree on each call. Spoken messages
 * are queued, and host.RunPending has to run before they can be read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <hVideoUIVelum/SettingDialog/setting_panel_meetings/selected_happ_overview.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_meetings/setting_open_selected_apps_view.h>

#include "meetings_page_fixture.h"

namespace meetings_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using App = CMeetingSettingDataModel::AppData;

// Name and icon path derive from the id, and AppRow relies on the "App " + id form to find a row.
// With the defaults the record is a plain app without a preset, whose row shows a switch. The
// tests use 0 for off, 1 for internal, 2 for external and 3 for all meetings, both for the current
// setting and for the preset in webType.
App MakeApp(const std::string& id, int autoOpen, int hasWeb = 0, int webType = 0, int webLocked = 0) {
    App a;
    a.appId = id;
    a.name = "App " + id;
    a.iconPath = "/icons/" + id + ".png";
    a.autoOpenType = autoOpen;
    a.hasWebSetting = hasWeb;
    a.webAutoOpenType = webType;
    a.webLocked = webLocked;
    return a;
}

// The model's list holds hui::any elements, so each record is boxed. The order is kept, and the
// tests that compare icon names depend on it.
std::vector<hui::any> Wrap(const std::vector<App>& apps) {
    std::vector<hui::any> out;
    for (const auto& a : apps) out.emplace_back(a);
    return out;
}

// One event about an app in comparable form. The defaulted equality lets ElementsAre check number,
// value and app id together.
struct Sent {
    int event;
    int value;
    std::string app;
    bool operator==(const Sent&) const = default;
};
// gtest uses this to print a readable value such as 43(3, a) when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Sent& s) {
    return os << s.event << "(" << s.value << ", " << s.app << ")";
}

class AppsViewTest : public MeetingsPageTest {
protected:
    // Opens the apps view and then forgets what opening caused. Pending work has to run before the
    // two clears, otherwise a queued announcement or event could arrive later and be counted as
    // the result of the test's first click.
    void OpenWith(const std::vector<App>& apps) {
        MountPage();
        Model().MarkCallbackDataReceived(true);
        Model().SetSelectedHalvoApps(Wrap(apps));
        Model().showOpenAppsView = true;
        host.RunPending();
        hui::Environment::Instance().ClearCalls();
        host.SettingEvents().Clear();
    }
    // The row of an app: the stack that holds its name and a control.
    hui::Node* AppRow(const std::string& id) {
        // Climbs from the name text to the nearest ancestor that holds a control and stops there,
        // before reaching a container with other rows. The result is null when no text with this
        // app's name is in the tree.
        hui::Node* n = tree->FindByText("App " + id);
        while (n && !(n->FindByKind("Toggle") || n->FindByKind("Dropdown"))) n = n->Parent();
        return n;
    }
    // The app must have a row in the tree. Call this again after a click instead of keeping the
    // pointer, because the click can replace the rows.
    hui::Node* AppToggle(const std::string& id) { return AppRow(id)->FindByKind("Toggle"); }
    hui::Node* AppDropdown(const std::string& id) { return AppRow(id)->FindByKind("Dropdown"); }
    // Reads the setting from the model, not from the view. Elements that hold something other than
    // an app are skipped, and -1, which no test uses as a setting, means that the id was not
    // found.
    int AutoOpenOf(const std::string& id) {
        for (const auto& e : Model().selectedApps.Get())
            if (auto* a = e.get_if<App>(); a && a->appId == id) return a->autoOpenType;
        return -1;
    }
    // Picks the events numbered 43 since the last clear. A missing value becomes -1 and a missing
    // app id "?", so an incomplete event fails the comparison with a readable entry.
    std::vector<Sent> AppEvents() {
        std::vector<Sent> out;
        for (const auto& e : host.SettingEvents().EventsNumbered(43))
            out.push_back({e.event, e.value.value_or(-1), e.extra.value_or(std::string("?"))});
        return out;
    }
    // The spoken texts in the order they were sent, taken from the first argument of each call. A
    // call without arguments gives an empty string, so it still shows up in a comparison.
    std::vector<std::string> Announcements() {
        std::vector<std::string> out;
        for (const auto& c : hui::Environment::Instance().CallsNamed("NotifyAccessibilityMessage"))
            out.push_back(c.args.empty() ? "" : c.args[0]);
        return out;
    }
};

// A plain app's switch knows two results: on stores 3 and off stores 0, whatever was stored
// before.
TEST_F(AppsViewTest, SwitchingAnAppOnStoresAllMeetings) {
    OpenWith({MakeApp("a", 1), MakeApp("b", 0)});
    // A plain app opened for internal meetings only shows as off.
    EXPECT_FALSE(AppToggle("a")->PropOr(hui::props::kOn, true));
    // The stored 1 is shown as off, so this click switches on and gives 3. Treating 1 as on would
    // have given 0.
    ASSERT_TRUE(AppToggle("a")->Click());
    EXPECT_EQ(AutoOpenOf("a"), 3);
    EXPECT_THAT(AppEvents(), ElementsAre(Sent{43, 3, "a"}));
    // The rows were made again from the new list; the new one is on.
    EXPECT_TRUE(AppToggle("a")->Get(hui::props::kOn));
    EXPECT_THAT(Announcements(), IsEmpty());  // spoken only when idle
    host.RunPending();
    EXPECT_THAT(Announcements(), ElementsAre("App a, " + Res("checked")));

    // Only the environment's calls are cleared, not the host's events. That is why the event check
    // below lists both clicks while the announcement check lists the second one alone.
    hui::Environment::Instance().ClearCalls();
    ASSERT_TRUE(AppToggle("a")->Click());
    host.RunPending();
    EXPECT_EQ(AutoOpenOf("a"), 0);
    EXPECT_THAT(AppEvents(), ElementsAre(Sent{43, 3, "a"}, Sent{43, 0, "a"}));
    EXPECT_THAT(Announcements(), ElementsAre("App a, " + Res("LN_Unchecked_386882")));
}

// At most five plain apps can be switched on. Apps 1 to 5 fill the limit, so the click on app 6
// ends at 0 again and brings up the notice about the maximum.
TEST_F(AppsViewTest, TheSixthPlainAppIsRefused) {
    // Five plain apps on, two preset apps on (not counted), one plain app off.
    OpenWith({MakeApp("1", 3), MakeApp("2", 3), MakeApp("3", 3), MakeApp("4", 3), MakeApp("5", 3),
              MakeApp("p1", 3, 1, 3, 0), MakeApp("p2", 3, 1, 3, 1), MakeApp("6", 0)});
    // Having exactly five on does not raise the flag yet; the refused sixth does.
    EXPECT_FALSE(Model().maxAppsReached.Get());
    // The notice is absent from the tree at this point, not just hidden, so it has to be searched
    // for again after the click.
    hui::Node* maxText = tree->FindByText(Res("LN_Max_Reached_1044325"));
    EXPECT_EQ(maxText, nullptr);

    ASSERT_TRUE(AppToggle("6")->Click());
    host.RunPending();
    EXPECT_EQ(AutoOpenOf("6"), 0);
    EXPECT_FALSE(AppToggle("6")->PropOr(hui::props::kOn, true));
    // The host hears only the final 0.
    EXPECT_THAT(AppEvents(), ElementsAre(Sent{43, 0, "6"}));
    // The user hears the state the switch ended in, unchecked, and hears it once, with no
    // "checked" before it.
    EXPECT_THAT(Announcements(), ElementsAre("App 6, " + Res("LN_Unchecked_386882")));
    EXPECT_TRUE(Model().maxAppsReached.Get());
    maxText = tree->FindByText(Res("LN_Max_Reached_1044325"));
    ASSERT_NE(maxText, nullptr);
    EXPECT_TRUE(maxText->IsShown());
}

TEST_F(AppsViewTest, AppsWithAPresetDoNotCount) {
    // Four plain apps are on and the click makes five, which is allowed. If p1, also at 3, were
    // counted, the click would be the sixth and would be refused.
    OpenWith({MakeApp("1", 3), MakeApp("2", 3), MakeApp("3", 3), MakeApp("4", 3), MakeApp("p1", 3, 1, 3, 0),
              MakeApp("p2", 1, 1, 1, 1), MakeApp("p3", 2, 1, 2, 0), MakeApp("5", 0)});
    ASSERT_TRUE(AppToggle("5")->Click());
    EXPECT_EQ(AutoOpenOf("5"), 3);
    EXPECT_THAT(AppEvents(), ElementsAre(Sent{43, 3, "5"}));
    EXPECT_FALSE(Model().maxAppsReached.Get());
}

// More plain apps on than allowed (as the host reported them): switching one
// off must still reach the host.
TEST_F(AppsViewTest, SwitchingOffOverTheLimitReachesTheHost) {
    OpenWith({MakeApp("1", 3), MakeApp("2", 3), MakeApp("3", 3), MakeApp("4", 3), MakeApp("5", 3), MakeApp("6", 3),
              MakeApp("7", 3)});
    // Six plain apps remain on after this click, still more than five. The limit must hold back
    // only switching on, or the user could never get below it.
    ASSERT_TRUE(AppToggle("7")->Click());
    host.RunPending();
    EXPECT_EQ(AutoOpenOf("7"), 0);
    EXPECT_THAT(AppEvents(), ElementsAre(Sent{43, 0, "7"}));
    EXPECT_THAT(Announcements(), ElementsAre("App 7, " + Res("LN_Unchecked_386882")));
}

TEST_F(AppsViewTest, PresetFormsAndTheirChoices) {
    // The ids spell the form: l or u for a locked or unlocked preset, then i, e or b for a preset
    // of 1, 2 or 3. The second argument is the current setting, which may differ from the preset:
    // le has an external preset but currently opens for all meetings.
    OpenWith({MakeApp("li", 1, 1, 1, 1), MakeApp("le", 3, 1, 2, 1), MakeApp("ui", 0, 1, 1, 0),
              MakeApp("ue", 1, 1, 2, 0), MakeApp("lb", 3, 1, 3, 1), MakeApp("ub", 2, 1, 3, 0)});
    // Locked internal: two entries, the first selected.
    hui::Node* li = AppDropdown("li");
    ASSERT_NE(li, nullptr);
    EXPECT_EQ(li->Text(), Res("LN_On_For_Internal_Meeting_Locked_By_Admin_1044325"));
    EXPECT_EQ(li->Children().size(), 2u);
    EXPECT_EQ(li->PropOr(hui::props::kSelectedIndex, -1), 0);
    // A locked preset offers the preset itself at index 0 and all meetings at index 1. This app is
    // at 3, so the second entry is selected.
    EXPECT_EQ(AppDropdown("le")->PropOr(hui::props::kSelectedIndex, -1), 1);
    // Unlocked: the entry of the current setting.
    EXPECT_EQ(AppDropdown("ui")->PropOr(hui::props::kSelectedIndex, -1), 3);
    // What an index means depends on the preset. Index 1 stands for internal meetings here, where
    // the preset is external, but for external meetings in the list of ui, where choosing it below
    // sends 2.
    EXPECT_EQ(AppDropdown("ue")->PropOr(hui::props::kSelectedIndex, -1), 1);
    // Preset for all meetings: a switch with its status text.
    EXPECT_THAT(PrintNode(*AppRow("lb")), HasSubstr(Res("LN_Locked_By_Admin_1044325")));
    EXPECT_FALSE(AppToggle("lb")->IsEnabled());
    // A locked switch refuses the click, and the empty event list below confirms that nothing was
    // sent.
    EXPECT_FALSE(AppToggle("lb")->Click());
    // The current setting 2 differs from the preset 3, so the row carries the modified text, and
    // the switch stays usable.
    EXPECT_THAT(PrintNode(*AppRow("ub")), HasSubstr(Res("LN_Modified_1044325")));
    EXPECT_TRUE(AppToggle("ub")->IsEnabled());
    EXPECT_THAT(AppEvents(), IsEmpty());

    // The dropdown is looked up for each choice, since the previous choice changed the list and
    // may have replaced the row. Going to entry 1 and back to 0 gives 3 and then 1, the preset.
    ASSERT_TRUE(AppDropdown("li")->Select(1));
    ASSERT_TRUE(AppDropdown("li")->Select(0));
    ASSERT_TRUE(AppDropdown("le")->Select(0));
    ASSERT_TRUE(AppDropdown("ui")->Select(1));
    EXPECT_THAT(AppEvents(), ElementsAre(Sent{43, 3, "li"}, Sent{43, 1, "li"}, Sent{43, 2, "le"}, Sent{43, 2, "ui"}));
    // All four announcements are still queued here. They come out in the order of the choices,
    // each with the text of the chosen entry.
    host.RunPending();
    EXPECT_THAT(Announcements(),
                ElementsAre(Res("LN_On_For_All_Meeting_1044325") + ", " + Res("LN_AU_ACC_Selected_484710"),
                            Res("LN_On_For_Internal_Meeting_Locked_By_Admin_1044325") + ", " +
                                Res("LN_AU_ACC_Selected_484710"),
                            Res("LN_On_For_External_Meeting_Locked_By_Admin_1044325") + ", " +
                                Res("LN_AU_ACC_Selected_484710"),
                            Res("LN_On_For_External_Meeting_1044325") + ", " + Res("LN_AU_ACC_Selected_484710")));
}

TEST_F(AppsViewTest, LoadingNoAppsAndRowsWithoutId) {
    // The flag is set before mounting, so the page opens directly on the apps view. The host's
    // data has not been marked as received, which is what separates loading from having no apps.
    Model().showOpenAppsView = true;
    MountPage();
    EXPECT_NE(tree->FindByKind("Loading"), nullptr);
    EXPECT_EQ(tree->FindByText(Res("LN_You_Have_No_Added_Apps_1044325")), nullptr);

    // The host's data arrives, empty.
    Model().MarkCallbackDataReceived(true);
    Model().SetSelectedHalvoApps({});
    EXPECT_EQ(tree->FindByKind("Loading"), nullptr);
    EXPECT_NE(tree->FindByText(Res("LN_You_Have_No_Added_Apps_1044325")), nullptr);

    // Then apps, one without an id and one element that is not an app.
    Model().SetSelectedHalvoApps({hui::any(MakeApp("x", 0)), hui::any(MakeApp("", 3)), hui::any(42)});
    EXPECT_EQ(tree->FindByText(Res("LN_You_Have_No_Added_Apps_1044325")), nullptr);
    EXPECT_NE(AppRow("x"), nullptr);
    // Three elements went in, but the record with an empty id and the number 42 get no row, so a
    // single switch exists.
    EXPECT_EQ(tree->FindAll([](const hui::Node& n) { return n.Kind() == "Toggle"; }).size(), 1u);
}

TEST_F(AppsViewTest, AppsRowOpensTheViewAndBackReturnsWithFocus) {
    MountPage();
    Model().MarkCallbackDataReceived(true);
    // Apps a and c are at 3 and b is at 0, so the summary has to count two and leave b out. The
    // preset of c makes no difference here, unlike for the limit.
    Model().SetSelectedHalvoApps(Wrap({MakeApp("a", 3), MakeApp("b", 0), MakeApp("c", 3, 1, 3, 0)}));
    Model().appsRowVisible = true;  // the host offers the row
    hui::Node* row = tree->FindById("setting.item.MeetOpenHalvoApps");
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->IsShown());

    // The summary under the row: count text and the icons of the apps that open.
    const std::string countText = Model().selectedAppsText.Get();
    EXPECT_THAT(countText, HasSubstr("(2)"));
    EXPECT_NE(tree->FindByText(countText), nullptr);
    // Only images with an accessibility name are taken, which leaves out any other image on the
    // page.
    auto icons = tree->FindAll([](const hui::Node& n) { return n.Kind() == "Image" && n.Has(hui::props::kAccessibilityName); });
    std::vector<std::string> iconNames;
    for (auto* i : icons) iconNames.push_back(i->Get(hui::props::kAccessibilityName));
    EXPECT_THAT(iconNames, ElementsAre("App a", "App c"));
    EXPECT_EQ(Helper().selectedAppsSummary.Get(), countText + ", App a, App c");
    hui::Node* manage = row->FindByKind("BasicButton");
    EXPECT_THAT(manage->Get(hui::props::kAccessibilityHelp), HasSubstr("App a, App c"));

    hui::Environment::Instance().ClearCalls();
    ASSERT_TRUE(manage->Click());
    EXPECT_TRUE(Model().showOpenAppsView.Get());
    // The main list is removed from the tree while the apps view is open, so nodes found in it
    // before must not be used any more.
    EXPECT_EQ(tree->FindById("meeting.scrollView"), nullptr);
    std::vector<int> events;
    for (const auto& e : host.SettingEvents().Events()) events.push_back(e.event);
    // Nothing was cleared since mounting, so this also shows that building the page and filling
    // the list sent no event.
    EXPECT_THAT(events, ElementsAre(44));
    hui::Node* back = tree->FindByKind("IconButton");
    ASSERT_NE(back, nullptr);
    auto calls = FocusCalls();
    // Opening moves the focus exactly once, to the back button, naming the container first and the
    // target second.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[0], Helper().openAppsViewId.Get());
    EXPECT_EQ(calls[0].args[1], back->RuntimeId());
    EXPECT_EQ(hui::Environment::Instance().FocusedRuntimeId(), back->RuntimeId());

    hui::Environment::Instance().ClearCalls();
    ASSERT_TRUE(back->Click());
    EXPECT_FALSE(Model().showOpenAppsView.Get());
    // The main list was built anew on return, so the button is looked up again. The focus must
    // land on this new node.
    manage = tree->FindById("setting.item.MeetOpenHalvoApps")->FindByKind("BasicButton");
    calls = FocusCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[0], "meeting.scrollView");
    EXPECT_EQ(calls[0].args[1], manage->RuntimeId());
    EXPECT_EQ(hui::Environment::Instance().FocusedRuntimeId(), manage->RuntimeId());
    events.clear();
    for (const auto& e : host.SettingEvents().Events()) events.push_back(e.event);
    EXPECT_THAT(events, ElementsAre(44, 45));
}

TEST_F(AppsViewTest, OverviewFollowsTheList) {
    // Here the list is filled before the page is mounted, so the overview starts from existing
    // data and not from a change. Both apps are off and give no icon.
    Model().SetSelectedHalvoApps(Wrap({MakeApp("a", 0), MakeApp("b", 0)}));
    MountPage();
    auto iconCount = [&] {
        return tree->FindAll([](const hui::Node& n) { return n.Kind() == "Image" && n.Has(hui::props::kAccessibilityName); })
            .size();
    };
    EXPECT_EQ(iconCount(), 0u);

    App a = MakeApp("a", 3);
    // An app without an icon path still gets its image node, which the downloaded file can then
    // fill.
    a.iconPath = "";
    Model().SetSelectedHalvoApps(Wrap({a, MakeApp("b", 0)}));
    ASSERT_EQ(iconCount(), 1u);
    // The path is matched to the app by id and reaches the view without the list being set again.
    Model().OnIconDownloaded(Vek::CStringT<char>("a"), Vek::CStringT<char>("/icons/fresh.png"));
    auto icons = tree->FindAll([](const hui::Node& n) { return n.Kind() == "Image" && n.Has(hui::props::kAccessibilityName); });
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->Get(hui::props::kImage), "/icons/fresh.png");
}

// The host turns apps off: the model empties its list quietly. The open-apps
// view and the overview, each mounted where a host places it, follow, and
// nothing is told back.
TEST_F(AppsViewTest, ViewsFollowTheHostTurningAppsOff) {
    Model().MarkCallbackDataReceived(true);
    Model().SetSelectedHalvoApps(Wrap({MakeApp("a", 3), MakeApp("b", 0)}));
    // Both views are mounted on their own and the fixture's tree stays empty, so no page can pass
    // the change on to them. They share selectedApps and showOpenAppsView with the model, and the
    // other states are placeholders for this test.
    auto openApps = hui::Mount(SettingOpenSelectedHalvoAppsView(Model().selectedApps, hui::State<bool>(false),
                                                                hui::State<bool>(false), Model().showOpenAppsView));
    auto overview = hui::Mount(SettingPanelSelectedHappOverview(hui::State<bool>(false), Model().showOpenAppsView,
                                                                Model().selectedApps, hui::State<std::string>(),
                                                                hui::State<std::vector<hui::any>>()));
    const std::string noApps = Res("LN_You_Have_No_Added_Apps_1044325");
    ASSERT_NE(openApps->FindByText("App a"), nullptr) << openApps->Print();
    ASSERT_EQ(openApps->FindByText(noApps), nullptr);
    auto overviewIcon = [&] {
        return overview->Root()->FindFirst([](const hui::Node& n) {
            return n.Kind() == "Image" && n.Get(hui::props::kAccessibilityName) == "App a";
        });
    };
    // This pointer is kept across the change on purpose: the stack is expected to stay in the tree
    // and only be hidden, whereas the icon inside it disappears.
    hui::Node* overviewStack = overview->Root()->FindByKind("VerticalStack");
    ASSERT_TRUE(overviewStack && overviewStack->IsShown()) << overview->Print();
    ASSERT_NE(overviewIcon(), nullptr);
    host.SettingEvents().Clear();
    // Filling the list and mounting may have left calls behind. From here on, anything recorded
    // comes from the host's change.
    ClearSetterCalls();

    Model().UpdateAppsItemShowState(halvo_apps::HappEnableState(1));
    EXPECT_TRUE(Model().selectedApps.Get().empty());
    EXPECT_NE(openApps->FindByText(noApps), nullptr) << openApps->Print();
    EXPECT_EQ(openApps->FindByText(Res("LN_Added_Apps_1044325")), nullptr);
    EXPECT_FALSE(overviewStack->IsShown());
    EXPECT_EQ(overviewIcon(), nullptr);
    // Events, setters and policies are the three ways back to the host. An entry in one of them
    // would mean that the views treated the host's change as a choice of the user.
    EXPECT_THAT(host.SettingEvents().Events(), IsEmpty());
    EXPECT_THAT(SetterCalls(), IsEmpty());
    EXPECT_THAT(host.PolicyWrites(), IsEmpty());
}

TEST_F(AppsViewTest, MarketplaceLinkSendsItsEvent) {
    OpenWith({MakeApp("a", 0)});
    hui::Node* link = tree->FindByText(Res("LN_Add_Apps_From_Marketplace_1044325"));
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(link->Click());
    // OpenWith cleared the events, so 50 has to be the only one the link causes.
    std::vector<int> events;
    for (const auto& e : host.SettingEvents().Events()) events.push_back(e.event);
    EXPECT_THAT(events, ElementsAre(50));
}

}  // namespace
}  // namespace meetings_tests
