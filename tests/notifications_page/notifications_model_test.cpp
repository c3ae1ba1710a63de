// The notifications model: quiet reading, its update functions, the readers'
// locks and fallbacks when host parts are missing.
#include <functional>
#include <string>
#include <vector>

#include <vekbase/logging.h>

#include "notifications_fixture.h"

namespace notifications_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// Checks the traffic between the model and the host in both directions: what reading takes from
// policies, account, ringtone, sharing and recording interfaces, and what a change of a state
// sends back. The host is seeded first, Initialized() reads it quietly, and a later Set runs the
// update function that writes a policy, sends an event or calls an interface. Writes and events
// are compared as pairs of a number and a text. SetWithoutNotify prepares a state without any
// output. Where a case must not inherit values from the one before, the model is released in
// between.
class NotificationsModelTest : public NotificationsTest {};

TEST_F(NotificationsModelTest, ReadingIsQuietAndHandlersAreInstalledOnce) {
    host.SeedBool(348, false);
    host.SeedBool(696, true);
    host.SeedInt(709, 10);
    host.SeedInt(710, 1);
    // These seeds come before the first Initialize(), so each one would show up as an output if
    // reading went through the update functions.
    Share().SetSilenceNotificationWhenSharing(true);
    Ringtones().SetVolumes(120.f, 30.f);
    Ringtones().SetContactCenterMode(2);
    Profile().SetMeetingReminder(1, false);
    Model* m = Model::GetInstance();
    m->Initialize();
    // The second call must not install the handlers again; otherwise the one Set at the end of the
    // test would write policy 348 twice.
    m->Initialize();
    host.RunPending();
    EXPECT_THAT(Writes(), IsEmpty());
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_TRUE(Share().SilenceWrites().empty());
    EXPECT_TRUE(Ringtones().CallsOf("Set").empty());
    EXPECT_FALSE(m->playNewChatMessageSoundItem.value.Get());
    EXPECT_TRUE(m->openNewChatWindowItem.value.Get());
    // The state holds a place in the list of choices, not minutes: the stored 10 is entry 4.
    EXPECT_EQ(m->reminderMinutesIndex.Get(), 4);
    EXPECT_EQ(m->upcomingMeetingsScope.Get(), 1);
    EXPECT_TRUE(m->silenceWhenSharingItem.value.Get());
    EXPECT_FLOAT_EQ(m->ringtoneVolumeItem.value.Get(), 120.f);
    // Mode 2 of the ringtone interface is choice 1 on the page.
    EXPECT_EQ(m->contactCenterNotificationItem.value.Get(), 1);
    EXPECT_TRUE(m->upcomingMeetingsItem.value.Get());

    m->playNewChatMessageSoundItem.value.Set(true);
    EXPECT_THAT(Writes(), ElementsAre(Pair(348, "true")));
}

// What one change of a state sends to the host.
struct HandlerCase {
    const char* name;
    std::function<void(Model&)> change;
    // The complete list of expected policy writes as number and text; left empty, it demands that
    // nothing is written.
    PolicyWrites writes;
    Events events;
    // Gets the fixture so that it can look at calls which are neither policy writes nor events; it
    // may be empty.
    std::function<void(NotificationsTest&)> hostCheck;
};

TEST_F(NotificationsModelTest, EachUpdateFunctionReachesTheHost) {
    const HandlerCase cases[] = {
        {"contact-centre choice", [](Model& m) { m.contactCenterNotificationItem.value.Set(1); }, {}, {{241, ""}},
         [](NotificationsTest& t) {
             // The choice counts from 0 and the interface from 1, so choice 1 becomes mode 2.
             EXPECT_THAT(t.Ringtones().Calls(), ElementsAre("SetContactCenterNotificationMode(2)"));
         }},
        {"silence while sharing", [](Model& m) { m.silenceWhenSharingItem.value.Set(false); }, {}, {},
         [](NotificationsTest& t) { EXPECT_THAT(t.Share().SilenceWrites(), ElementsAre(false)); }},
        {"reminders off", [](Model& m) { m.upcomingMeetingsItem.value.Set(false); }, {{24, "false"}}, {}, {}},
        {"reminder minutes", [](Model& m) { m.reminderMinutesIndex.Set(5); }, {{709, "15"}}, {}, {}},
        {"reminder scope", [](Model& m) { m.upcomingMeetingsScope.Set(1); }, {{710, "1"}}, {}, {}},
        {"chat sound", [](Model& m) { m.playNewChatMessageSoundItem.value.Set(false); }, {{348, "false"}}, {}, {}},
        {"do not disturb", [](Model& m) { m.dndItem.value.Set(false); }, {}, {{224, "false"}}, {}},
        {"schedule start", [](Model& m) { m.dndStartIndex.Set(4); }, {}, {{225, ""}}, {}},
        {"schedule end", [](Model& m) { m.dndEndIndex.Set(4); }, {}, {{226, ""}}, {}},
        {"incoming calls", [](Model& m) { m.incomingCallNotificationItem.value.Set(0); }, {}, {{228, "0"}}, {}},
        {"hide chat notifications", [](Model& m) { m.hideChatNotificationsItem.value.Set(false); }, {},
         {{229, "false"}}, {}},
        {"new chat window", [](Model& m) { m.openNewChatWindowItem.value.Set(true); }, {{696, "true"}}, {}, {}},
        {"hide incoming phone", [](Model& m) { m.hideIncomingPhoneItem.value.Set(true); }, {{593, "true"}}, {}, {}},
        {"hide calls on a call", [](Model& m) { m.hideIncomingCallsOnCallItem.value.Set(true); }, {{594, "true"}}, {},
         {}},
        {"message preview", [](Model& m) { m.showMessagePreviewItem.value.Set(false); }, {{721, "false"}}, {}, {}},
        {"policy 720", [](Model& m) { m.policy720ChatItem.value.Set(true); }, {{720, "true"}}, {}, {}},
        {"new chat messages", [](Model& m) { m.newChatMessagesItem.value.Set(false); }, {}, {{233, "false"}}, {}},
        {"chat messages scope", [](Model& m) { m.newChatMessagesScope.Set(1); }, {}, {{234, "1"}}, {}},
        {"ringtone volume", [](Model& m) { m.ringtoneVolumeItem.value.Set(200.f); }, {}, {{223, ""}},
         [](NotificationsTest& t) { EXPECT_THAT(t.Ringtones().Calls(), ElementsAre("SetRingtoneVolume(200)")); }},
        {"call-waiting volume", [](Model& m) { m.callWaitingVolumeItem.value.Set(40.f); }, {}, {{223, ""}},
         [](NotificationsTest& t) { EXPECT_THAT(t.Ringtones().Calls(), ElementsAre("SetCallWaitingVolume(40)")); }},
        {"new recordings", [](Model& m) { m.newRecordingsItem.value.Set(true); }, {}, {},
         [](NotificationsTest& t) { EXPECT_THAT(t.Recording().NewRecordingNotifyWrites(), ElementsAre(true)); }},
        {"early start", [](Model& m) { m.earlyStartNotificationItem.value.Set(true); }, {{161, "true"}}, {}, {}},
        {"voice activity", [](Model& m) { m.autoDetectedVoiceItem.value.Set(true); }, {{149, "true"}}, {}, {}},
    };
    for (const HandlerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Model& m = Initialized();
        // Gives these four states the opposite of what their cases set, so that each Set is a real
        // change whatever the host supplied. The quiet setter keeps this preparation out of the
        // outputs checked below.
        m.upcomingMeetingsItem.value.SetWithoutNotify(true);
        m.silenceWhenSharingItem.value.SetWithoutNotify(true);
        m.earlyStartNotificationItem.value.SetWithoutNotify(false);
        m.autoDetectedVoiceItem.value.SetWithoutNotify(false);
        c.change(m);
        // Outputs that wait for the main loop must have arrived before the lists are compared.
        host.RunPending();
        // Whole lists are compared, so an extra or repeated write fails as well as one that is
        // absent.
        EXPECT_EQ(Writes(), c.writes);
        EXPECT_EQ(Sent(), c.events);
        if (c.hostCheck) c.hostCheck(*this);
        // The next case then starts with a new model and newly installed handlers, not with states
        // changed here.
        Model::ReleaseInstance();
        // Puts the sharing option back to one known value for the next case, as it lives in the
        // host and outlasts the model.
        Share().SetSilenceNotificationWhenSharing(false);
    }
}

TEST_F(NotificationsModelTest, ReminderMinutesMapBothWays) {
    // Only 1, 2, 5, 10 and 15 minutes have an entry, numbered 1 to 5. Everything else, such as 3,
    // 20 or -1, reads as entry 0.
    const std::pair<int, int> stored[] = {{1, 1}, {2, 2}, {5, 3}, {10, 4}, {15, 5}, {3, 0}, {20, 0}, {-1, 0}};
    for (const auto& [minutes, index] : stored) {
        host.SeedInt(709, minutes);
        EXPECT_EQ(Initialized().reminderMinutesIndex.Get(), index) << minutes;
    }
    Model& m = Initialized();
    // Index 3 writes 5 minutes, while 0 and the unlisted 9 both write 0. The last stored -1 left
    // the index at 0, so starting with 3 makes every Set in this order a change.
    for (const auto& [index, minutes] : std::vector<std::pair<int, std::string>>{{3, "5"}, {0, "0"}, {9, "0"}}) {
        Clear();
        m.reminderMinutesIndex.Set(index);
        EXPECT_THAT(Writes(), ElementsAre(Pair(709, minutes))) << index;
    }
}

TEST_F(NotificationsModelTest, ReadsOffTheTableAsTheirFallbacks) {
    // The policy stand-in reads a boolean policy as 0 or 1, so a stored 2 in
    // policy 721 cannot be told from 1 here.
    host.SeedInt(710, 2);
    host.SeedBool(721, false);
    // Seeded as a number but read as a boolean: 1 gives true.
    host.SeedInt(720, 1);
    Model& m = Initialized();
    EXPECT_EQ(m.upcomingMeetingsScope.Get(), 0);
    EXPECT_FALSE(m.showMessagePreviewItem.value.Get());
    EXPECT_TRUE(m.policy720ChatItem.value.Get());
    // The second value is read by a new model, so the 0 expected below is not left over from the
    // read of 2.
    Model::ReleaseInstance();
    host.SeedInt(710, -1);
    EXPECT_EQ(Initialized().upcomingMeetingsScope.Get(), 0);
}

TEST_F(NotificationsModelTest, ContactCentreModesAndIntegration) {
    Context().Features().SetCCIEnabled(true);
    // Modes 1 to 3 are choices 0 to 2. Mode 0 has no choice of its own and shows as choice 2, the
    // same as mode 3.
    for (const auto& [mode, choice] : std::vector<std::pair<int, int>>{{0, 2}, {1, 0}, {2, 1}, {3, 2}}) {
        Ringtones().SetContactCenterMode(mode);
        EXPECT_EQ(Initialized().contactCenterNotificationItem.value.Get(), choice) << mode;
    }
    Model& m = Initialized();
    EXPECT_TRUE(m.contactCenterEnabled.Get());
    EXPECT_TRUE(m.callWaitingVolumeItem.visible.Get());
    // The way back is choice + 1, so mode 0 is not written by any of these choices: read as choice
    // 2, it would go back as 3.
    for (const auto& [choice, mode] : std::vector<std::pair<int, std::string>>{{0, "1"}, {1, "2"}, {2, "3"}}) {
        // -1 is none of the choices, so the Set below is a change whatever mode was read before.
        m.contactCenterNotificationItem.value.SetWithoutNotify(-1);
        Clear();
        m.contactCenterNotificationItem.value.Set(choice);
        EXPECT_THAT(Ringtones().Calls(), ElementsAre("SetContactCenterNotificationMode(" + mode + ")"));
        EXPECT_THAT(Sent(), ElementsAre(Pair(241, "")));
    }
    // The integration going off hides the choice but not the call-waiting volume.
    Context().Features().SetCCIEnabled(false);
    Ringtones().SetContactCenterNotificationHidden(true);
    // Refreshes the contact-centre states in place, without another Initialize(), so the model
    // must pick up both host changes from this call alone.
    m.UpdateCCIInfo();
    EXPECT_FALSE(m.contactCenterEnabled.Get());
    EXPECT_FALSE(m.contactCenterNotificationItem.enabled.Get());
    EXPECT_FALSE(m.contactCenterNotificationItem.visible.Get());
    EXPECT_TRUE(m.callWaitingVolumeItem.visible.Get());
}

TEST_F(NotificationsModelTest, LocksDisableTheirRows) {
    // The last argument locks the policy. A locked value of true still disables its row, so it is
    // the lock and not the value that counts.
    host.SeedBool(348, true, true);
    host.SeedInt(732, 0, true);
    Share().SetLocked(true);
    Recording().SetLocked(true);
    Model& m = Initialized();
    EXPECT_FALSE(m.playNewChatMessageSoundItem.enabled.Get());
    EXPECT_FALSE(m.newChatMessagesItem.enabled.Get());
    EXPECT_FALSE(m.silenceWhenSharingItem.enabled.Get());
    EXPECT_FALSE(m.newRecordingsItem.enabled.Get());
    // No lock was set for this row, which shows that a lock reaches its own row and not the whole
    // page.
    EXPECT_TRUE(m.hideIncomingPhoneItem.enabled.Get());
}

TEST_F(NotificationsModelTest, AccountDecidesTheReminderAndEarlyStart) {
    struct Case {
        const char* name;
        bool policyLocked;
        int accountValue;
        bool accountLocked;
        bool checked;
        bool enabled;
    };
    // The policies are seeded false throughout. Unlocked, they give way to the account, so account
    // value 1 checks the row. An account lock keeps the account's value but disables the row. A
    // policy lock beats the account: the row is unchecked although the account says 1.
    const Case cases[] = {
        {"account value, editable", false, 1, false, true, true},
        {"account lock", false, 0, true, false, false},
        {"policy lock", true, 1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.SeedBool(24, false, c.policyLocked);
        host.SeedBool(161, false, c.policyLocked);
        Profile().SetMeetingReminder(c.accountValue, c.accountLocked);
        Profile().SetEarlyStartNotify(c.accountValue, c.accountLocked, true);
        Model& m = Initialized();
        EXPECT_EQ(m.upcomingMeetingsItem.value.Get(), c.checked);
        EXPECT_EQ(m.upcomingMeetingsItem.enabled.Get(), c.enabled);
        EXPECT_EQ(m.earlyStartNotificationItem.value.Get(), c.checked);
        EXPECT_EQ(m.earlyStartNotificationItem.enabled.Get(), c.enabled);
        Model::ReleaseInstance();
    }
    // The last argument decides whether the early-start row is shown at all, apart from its value
    // and its lock.
    Profile().SetEarlyStartNotify(0, false, false);
    EXPECT_FALSE(Initialized().earlyStartNotificationItem.visible.Get());
}

TEST_F(NotificationsModelTest, RefusedEarlyStartWriteIsLoggedAndKept) {
    // Has to exist before the change below, as it can only hold messages logged during its
    // lifetime.
    logging::CapturedLogs logs;
    host.SeedBool(161, false, true);
    Model& m = Initialized();
    // The lock on policy 161 does not stop the state itself from changing; it is the write behind
    // it that is refused, and the state is not rolled back.
    m.earlyStartNotificationItem.value.Set(true);
    EXPECT_TRUE(logs.Contains("Failed to persist EnableEarlyStartNotification policy"));
    EXPECT_TRUE(m.earlyStartNotificationItem.value.Get());
}

TEST_F(NotificationsModelTest, MissingHostPartsLeaveTheirFallbacks) {
    // The parts are taken away before the model is read, so reading has to get through with null
    // interfaces.
    host.PTApp().SetUserProfile(nullptr);
    host.PTApp().SetRingtoneAPI(nullptr);
    host.ConfApp().DefaultInst().SetRecordingAPI(nullptr);
    Context().SetAccount(nullptr);
    Model& m = Initialized();
    EXPECT_TRUE(m.upcomingMeetingsItem.value.Get());  // unread: as constructed
    // No minutes are seeded in this test; entry 3 is the one for 5 minutes.
    EXPECT_EQ(m.reminderMinutesIndex.Get(), 3);
    EXPECT_FALSE(m.newRecordingsItem.value.Get());
    EXPECT_FALSE(m.newRecordingsItem.visible.Get());
    EXPECT_FALSE(m.activityCenterAvailable.Get());
    EXPECT_FALSE(m.contactCenterEnabled.Get());
    // An assertion that ends the test, because the next line reads element 0.
    ASSERT_EQ(m.ringtoneList.Get().size(), 1u);  // only the built-in default
    EXPECT_EQ(m.ringtoneList.Get()[0].name.str(), "Default");
    m.ringtoneVolumeItem.value.Set(10.f);  // still an event; no interface to call
    EXPECT_THAT(Sent(), ElementsAre(Pair(223, "")));
}

TEST_F(NotificationsModelTest, NewRecordingsRowNeedsTheAccountsOffer) {
    Recording().SetNewRecordingNotifyValue(true);
    Context().Account().SetNewRecordingNotifyOffered(true);
    Context().Account().SetActivityCenterOffered(true);
    // The account's offer alone is not enough: without conference option bit 28 the row stays
    // hidden even though the recording value is already true.
    EXPECT_FALSE(Initialized().newRecordingsItem.visible.Get());
    Context().SetConfOptionBits(test_support::Bits({28}));
    // The same model reads again, so the added bit must turn the row visible on a repeated
    // Initialize().
    Model& m = Initialized();
    EXPECT_TRUE(m.newRecordingsItem.visible.Get());
    EXPECT_TRUE(m.newRecordingsItem.value.Get());
    EXPECT_TRUE(m.activityCenterAvailable.Get());
}

}  // namespace
}  // namespace notifications_tests
