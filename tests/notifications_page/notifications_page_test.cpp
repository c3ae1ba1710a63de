// The notifications and sounds page as a user meets it: its faces, the
// recording-apps list and its way back, the activity-centre and
// contact-centre rows, and the row widgets.
#include <memory>
#include <string>
#include <vector>

#include <hUI/hui.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/setting_button_with_notifier_view.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/setting_panel_notifications.h"
#include "notifications_fixture.h"

namespace notifications_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Pair;
using test_support::Res;
using test_support::Str;

// Two products, so that a signed-out test can tell the row it expects ("Halvo") from the one that
// must stay away ("Team"). The "halvo" key comes back as the key of the stored choice.
constexpr const char kProducts[] =
    R"({"products": [{"key": "halvo", "name": "Halvo"}, {"key": "team", "name": "Team"}]})";

// The constructor seeds the host before a test body starts, so a test may still sign out or change
// a mode before it calls Mount(). The page is built from what is set by then.
class NotificationsPageTest : public NotificationsTest {
public:
    NotificationsPageTest() {
        host.SeedString(151, kProducts);
        Audio().SetFlag(213, true);
        Context().Features().SetCCIEnabled(true);
        // Setting 149 starts true, so the first click on the voice toggle is a switch to off and
        // writes "false".
        host.SeedBool(149, true);
    }
    // Pending host work runs before Clear(), because events or writes queued by the mounting
    // itself would otherwise be counted in the exact lists the tests compare with Sent() and
    // Writes().
    std::unique_ptr<hui::MountedTree> Mount() {
        auto tree = hui::Mount(SettingPanelNotifications());
        host.RunPending();
        Clear();
        return tree;
    }
    // Takes a resource key and looks the text up, so the checks do not depend on the wording of a
    // language.
    static bool Shows(hui::MountedTree& tree, const std::string& key) { return Shown(tree.FindByText(Res(key))); }
};

TEST_F(NotificationsPageTest, SignedOutFaceShowsOnlyTheDesktopNotifications) {
    // Signed out before mounting, so that the page is built with this face from the start and not
    // switched to it.
    SignIn(false);
    auto tree = Mount();
    ASSERT_NE(tree->FindById("notification.scrollView"), nullptr);
    EXPECT_TRUE(Shows(*tree, "LN_HUIST_Desktop_Notifications_819462"));
    EXPECT_FALSE(Shows(*tree, "LN_HUIST_Activity_Center_Notifications_819462"));
    EXPECT_FALSE(Shows(*tree, "LN_HUIST_Other_Notifications_819462"));
    ASSERT_NE(tree->FindByTestId("mynotes_auto_detect_voice_toggle"), nullptr);
    EXPECT_NE(tree->FindById("setting.item.noti.autoDetectedVoiceActivityView"), nullptr);
    // One app counted: the own product.
    EXPECT_EQ(test_support::OfKind(tree->Root(), "Notifier").at(0)->PropOr(hui::props::kCount, -1), 1);
}

// Follows subPageIndex through the round trip: 2 is the recording-apps list, 1 the signed-out
// face. A signed-in page rests at 0, so going back must not simply reset the index to 0.
TEST_F(NotificationsPageTest, ManageOpensTheRecordingAppsAndBackReturns) {
    SignIn(false);
    auto tree = Mount();
    hui::Node* manage = tree->FindByTestId("mynotes_auto_detect_voice_manage_button");
    ASSERT_NE(manage, nullptr);
    ASSERT_TRUE(manage->Click());
    host.RunPending();
    EXPECT_EQ(H().subPageIndex.Get(), 2);
    // Opening the list is navigation inside the page, so the host hears nothing of it. The
    // activity-centre button, in contrast, sends an event.
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_TRUE(Shows(*tree, "LN_Enable_notifications_Notes_HALVO_1127583"));
    EXPECT_FALSE(Shows(*tree, "LN_HUIST_Desktop_Notifications_819462"));
    EXPECT_NE(tree->FindById("notification.scrollView"), nullptr);
    EXPECT_TRUE(Shown(tree->FindByText("Halvo")));

    // Switching an app off writes its choice; signed out, only the own product's row shows.
    EXPECT_FALSE(Shown(test_support::ControlNear(*tree, "Team", "Toggle")));
    hui::Node* own = test_support::ControlNear(*tree, "Halvo", "Toggle");
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(own->Click());
    host.RunPending();
    // The stored flag is the reverse of the toggle: switching "halvo" off writes inBlacklist true
    // under 150. Anyone reading the value back has to invert it again.
    EXPECT_THAT(Writes(), ElementsAre(Pair(150, R"({"halvo":{"inBlacklist":true}})")));

    hui::Node* back = tree->FindById("noti.autoDetectedVoiceActivity.back");
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->Click());
    host.RunPending();
    EXPECT_EQ(H().subPageIndex.Get(), 1);
    EXPECT_TRUE(Shows(*tree, "LN_HUIST_Desktop_Notifications_819462"));
}

TEST_F(NotificationsPageTest, CountRowAndBlockFollowTheToggleAndAvailability) {
    SignIn(false);
    auto tree = Mount();
    Model& m = *Model::GetInstance();
    ASSERT_TRUE(tree->FindByTestId("mynotes_auto_detect_voice_toggle")->Click());
    host.RunPending();
    // One click has three effects, checked in turn: the model's value turns false, the count row
    // with its manage button goes, and 149 is written once.
    EXPECT_FALSE(m.autoDetectedVoiceItem.value.Get());
    EXPECT_FALSE(Shown(tree->FindByTestId("mynotes_auto_detect_voice_manage_button")));
    EXPECT_THAT(Writes(), ElementsAre(Pair(149, "false")));
    // Availability is set straight on the model and no pending work is run afterwards, so the
    // mounted page has to follow the state at once.
    m.autoDetectedVoiceAvailable.Set(false);
    EXPECT_FALSE(Shown(tree->FindByTestId("mynotes_auto_detect_voice_toggle")));
}

TEST_F(NotificationsPageTest, FullFaceAndARebuildResettingTheFace) {
    // No SignIn() call here: the signed-in page is what the base fixture gives by default.
    auto tree = Mount();
    EXPECT_TRUE(Shows(*tree, "LN_HUIST_Activity_Center_Notifications_819462"));
    EXPECT_TRUE(Shows(*tree, "LN_HUIST_Other_Notifications_819462"));
    // The signed-out view must be absent from the tree, not merely hidden, hence the comparison
    // with null instead of Shown().
    EXPECT_EQ(tree->FindById("noti.logoutView"), nullptr);
    // Sets the index by hand, with the same value 2 that the manage button leads to.
    H().subPageIndex.Set(2);
    EXPECT_TRUE(Shows(*tree, "LN_Enable_notifications_Notes_HALVO_1127583"));
    // The first page is destroyed before the second is mounted, so the index left at 2 can only be
    // put right by the new build.
    tree.reset();
    auto rebuilt = Mount();
    // The index goes from 2 back to 0: a rebuilt page opens on its full face and does not resume
    // in the recording-apps list.
    EXPECT_EQ(H().subPageIndex.Get(), 0);
    EXPECT_TRUE(Shows(*rebuilt, "LN_HUIST_Other_Notifications_819462"));
}

TEST_F(NotificationsPageTest, ActivityCentreManageSendsItsEvent) {
    auto tree = Mount();
    // The printed tree is kept to compare it whole after the click, which catches a change in
    // places that a check of single nodes would miss.
    const std::string before = tree->Print();
    ASSERT_TRUE(tree->FindById("noti.activityCenter.manage")->Click());
    host.RunPending();
    // The event has an empty payload, and the page stays as it was, since this button does not
    // open a sub-page of its own.
    EXPECT_THAT(Sent(), ElementsAre(Pair(239, "")));
    EXPECT_EQ(tree->Print(), before);
    H().activityCenterVisible.Set(false);
    EXPECT_FALSE(Shown(tree->FindById("noti.activityCenter.manage")));
}

TEST_F(NotificationsPageTest, ContactCentreChoiceIsWrittenThroughTheHost) {
    // Starts from mode 1, because the mute option stands for mode 2 in the call expected below.
    // The click is therefore a real change.
    Ringtones().SetContactCenterMode(1);
    auto tree = Mount();
    hui::Node* mute = test_support::RadioOf(*tree, Res("LN_CCI_Notification_Mute_818747"));
    ASSERT_NE(mute, nullptr);
    // The spoken name is joined with ", " in a fixed order: section title, "radio group", option,
    // description. A screen reader user thus hears which group the option belongs to.
    EXPECT_EQ(Str(mute, hui::props::kAccessibilityName),
              Res("LN_HUIST_Contact_Center_Notification_819462") + ", " + Res("radio group") + ", " +
                  Res("LN_CCI_Notification_Mute_818747") + ", " + Res("LN_CCI_Notification_Mute_Description_818747"));
    ASSERT_TRUE(mute->Click());
    host.RunPending();
    // The chosen mode travels in the ringtone interface's call. Event 241 goes along without a
    // payload, so its receiver gets no mode from it.
    EXPECT_THAT(Ringtones().Calls(), ElementsAre("SetContactCenterNotificationMode(2)"));
    EXPECT_THAT(Sent(), ElementsAre(Pair(241, "")));

    // Without the integration the section is hidden as a whole.
    Context().Features().SetCCIEnabled(false);
    // The feature switch is read again through this call, after which the mounted section must
    // disappear without a rebuild.
    Model::GetInstance()->UpdateCCIInfo();
    EXPECT_FALSE(Shows(*tree, "LN_HUIST_Other_Notifications_819462"));
}

TEST_F(NotificationsPageTest, NotifierRowFollowsItsCount) {
    // Declared before the row and the tree, so it is destroyed after them and outlives whatever
    // watches it.
    hui::State<unsigned int> count{0u};
    SettingButtonWithNotifierView row("Reminders", count, "Manage");
    auto tree = hui::Mount(row);
    hui::Node* button = tree->FindByText("Manage");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Str(button, hui::props::kAccessibilityDescription), "Reminders 0");
    // No name was passed for the row, so its id is the bare prefix "setting.item.".
    EXPECT_NE(tree->FindById("setting.item."), nullptr);
    count.Set(4u);
    // The node found before the change is asked again: going from 0 to 4 updates the same button
    // in place, and its description and the notifier's count both follow the one state.
    EXPECT_EQ(Str(button, hui::props::kAccessibilityDescription), "Reminders 4");
    EXPECT_EQ(test_support::OfKind(tree->Root(), "Notifier").at(0)->PropOr(hui::props::kCount, -1), 4);
    // The row is highlighted while the pointer is over it.
    hui::Node* rowNode = tree->FindById("setting.item.");
    rowNode->Hover(true);
    EXPECT_EQ(Str(rowNode, hui::props::kBackground), "state/state-subtle-neutral-hover");
    rowNode->Hover(false);
    // Leaving the row must clear the background to empty again, not to some other resting colour.
    EXPECT_EQ(Str(rowNode, hui::props::kBackground), "");
}

}  // namespace
}  // namespace notifications_tests
