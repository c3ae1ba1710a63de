// The notifications page helper: visibility rules, the do-not-disturb time
// lists and the notification-permission warning.
#include <list>
#include <string>
#include <vector>

#include <fake_host/pt_post_meeting_fakes.h>

#include "notifications_fixture.h"

namespace notifications_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Checks how visibility rules keep the page's rows, groups and dividers consistent, how
// do-not-disturb times are listed, written and parsed, and when the system-permission warning
// shows. A test usually sets up the host, then Initialized() has the model read it and forgets the
// outputs of that read, so later checks see what the test itself caused. Model and helper are
// shared instances: the helper observes the model's states and derives its own from them. That is
// why the last tests release the model, count the observers and let an answer arrive late.
class NotificationsHelperTest : public NotificationsTest {};

TEST_F(NotificationsHelperTest, TeamChatOffUndoesChatRowsAtOnce) {
    Context().SetAccountOptionBits(test_support::Bits({14}));  // the account has no team chat
    Model& m = Initialized();
    EXPECT_FALSE(m.teamChatEnabled.Get());
    EXPECT_FALSE(m.hideChatNotificationsItem.visible.Get());
    EXPECT_FALSE(m.openNewChatWindowItem.visible.Get());
    EXPECT_FALSE(m.chatSectionVisible.Get());
    for (hui::State<bool>* visible : {&m.hideChatNotificationsItem.visible, &m.showMessagePreviewItem.visible,
                                      &m.playNewChatMessageSoundItem.visible, &m.policy720ChatItem.visible,
                                      &m.openNewChatWindowItem.visible}) {
        // The rule overrules whoever sets the state: it puts false back before Set returns, so the
        // next line needs no RunPending().
        visible->Set(true);
        EXPECT_FALSE(visible->Get());
    }
    // Team chat coming back shows them again.
    m.teamChatEnabled.Set(true);
    // The loop's Set(true) calls left no trace; the rows show again because the change of
    // teamChatEnabled recomputes them.
    EXPECT_TRUE(m.hideChatNotificationsItem.visible.Get());
    EXPECT_TRUE(m.openNewChatWindowItem.visible.Get());
    EXPECT_TRUE(H().teamChatEnabled.Get());
}

TEST_F(NotificationsHelperTest, TeamChatNeedsSignInAndMessaging) {
    struct Case {
        const char* name;
        bool signedIn;
        bool messaging;
        bool teamChat;
    };
    const Case cases[] = {
        {"signed in with messaging", true, true, true},
        {"signed out", false, true, false},
        {"no messaging", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // There is no release between the cases, so Initialize() has to read the sign-in and
        // messaging gates again on the same model.
        SignIn(c.signedIn);
        Context().SetFlag(352, c.messaging);
        EXPECT_EQ(Initialized().teamChatEnabled.Get(), c.teamChat);
    }
    host.ConfApp().RemoveContext();
    EXPECT_FALSE(Initialized().teamChatEnabled.Get());
}

TEST_F(NotificationsHelperTest, MessagingUnavailableHidesDoNotDisturb) {
    Context().SetFlag(352, false);
    Model& m = Initialized();
    EXPECT_FALSE(H().imAvailable.Get());
    EXPECT_FALSE(m.dndItem.visible.Get());
    EXPECT_FALSE(H().dndVisible.Get());
    EXPECT_FALSE(H().dndDividerVisible.Get());
    // Messaging keeps the row hidden even against a direct Set, in the same way as the team chat
    // rule does for its rows.
    m.dndItem.visible.Set(true);
    EXPECT_FALSE(m.dndItem.visible.Get());
    EXPECT_FALSE(H().activityCenterVisible.Get());
}

TEST_F(NotificationsHelperTest, CardAndDividerFlagsFollowTheGroups) {
    Model& m = Initialized();
    EXPECT_TRUE(H().dndDividerVisible.Get());
    EXPECT_TRUE(H().chatWindowDividerVisible.Get());
    // Only the phone rows left.
    m.dndItem.visible.Set(false);
    // With these three rows and do-not-disturb hidden, the chat window group is empty. The phone
    // group still has rows, so the card stays, but both dividers go although one group is left.
    m.openNewChatWindowItem.visible.Set(false);
    m.showMessagePreviewItem.visible.Set(false);
    m.silenceWhenSharingItem.visible.Set(false);
    EXPECT_FALSE(H().chatWindowGroupVisible.Get());
    EXPECT_TRUE(H().phoneChatGroupVisible.Get());
    EXPECT_TRUE(H().preferencesCardVisible.Get());
    EXPECT_FALSE(H().chatWindowDividerVisible.Get());
    EXPECT_FALSE(H().dndDividerVisible.Get());
    // The phone group also holds the hide-chat-notifications row, so all four must go before the
    // card itself disappears.
    m.hideIncomingPhoneItem.visible.Set(false);
    m.hideIncomingCallsOnCallItem.visible.Set(false);
    m.incomingCallNotificationItem.visible.Set(false);
    m.hideChatNotificationsItem.visible.Set(false);
    EXPECT_FALSE(H().preferencesCardVisible.Get());
    // The activity centre follows its gate and messaging.
    m.activityCenterAllowed.Set(false);
    EXPECT_FALSE(H().activityCenterVisible.Get());
    m.activityCenterAllowed.Set(true);
    EXPECT_TRUE(H().activityCenterVisible.Get());
}

TEST_F(NotificationsHelperTest, ChatOptionOfTheMessengerHidesTheChatWindowRow) {
    // Option 2 together with flag 897 hides the chat window row and the chat section while team
    // chat stays on, which is why the hide-chat-notifications row remains.
    host.PTApp().Messenger().SetChatWindowOption(2);
    host.PTApp().Messenger().SetChatFlag897(1);
    Model& m = Initialized();
    EXPECT_TRUE(m.chatWindowOptionHidden.Get());
    EXPECT_FALSE(m.openNewChatWindowItem.visible.Get());
    EXPECT_FALSE(m.chatSectionVisible.Get());
    EXPECT_TRUE(m.hideChatNotificationsItem.visible.Get());
}

TEST_F(NotificationsHelperTest, ScheduleListsHoldTheChosenTimes) {
    Model& m = Initialized();
    // One entry for each quarter of an hour: 24 * 4 = 96. The index of a listed time is hour * 4 +
    // minute / 15 as long as no extra time is inserted.
    EXPECT_EQ(H().dndStartTimes.Get().size(), 96u);
    EXPECT_EQ(m.GetSelectedDNDTimeParam(), "17:00to9:00");

    // 8:10 is not on the quarter-hour grid, so it is inserted in order: 8:00 stays at 8 * 4 = 32,
    // 8:10 takes 33 and 8:15 moves to 34. 9:30 is already listed, so the end list keeps 96
    // entries. With true as the last argument both events go out, start before end.
    m.SetDNDTimeIndices(8, 10, 9, 30, true);
    const auto& starts = H().dndStartTimes.Get();
    EXPECT_EQ(starts.size(), 97u);
    EXPECT_EQ(Helper::GetDNDTimeAt(starts, 32), "8:00");
    EXPECT_EQ(Helper::GetDNDTimeAt(starts, 33), "8:10");
    EXPECT_EQ(Helper::GetDNDTimeAt(starts, 34), "8:15");
    EXPECT_EQ(m.dndStartIndex.Get(), 33);
    EXPECT_EQ(H().dndEndTimes.Get().size(), 96u);
    EXPECT_THAT(Sent(), ElementsAre(Pair(225, ""), Pair(226, "")));

    // An index beyond its list reads as the default time.
    m.dndStartIndex.SetWithoutNotify(500);
    // Only the start index is out of range, so only the start falls back to 17:00; the end hour
    // still comes from the chosen 9:30.
    int sh = 0, sm = 0, eh = 0, em = 0;
    m.GetDNDTimerParam(sh, sm, eh, em);
    EXPECT_EQ(sh, 17);
    EXPECT_EQ(sm, 0);
    EXPECT_EQ(eh, 9);

    // An invalid time is not listed and selects midnight.
    Clear();
    // Hour 25 and minute 70 are both out of range. The start list returns to 96 entries because
    // the 8:10 inserted earlier is dropped when the list is built again.
    m.SetDNDTimeIndices(25, 0, 9, 70, false);
    EXPECT_EQ(H().dndStartTimes.Get().size(), 96u);
    EXPECT_EQ(m.dndStartIndex.Get(), 0);
    EXPECT_EQ(m.dndEndIndex.Get(), 0);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(NotificationsHelperTest, TwelveHourTextsParseBack) {
    struct Case {
        int hour, minute;
        const char* text12;
        const char* text24;
    };
    // Midnight is written 00:00 AM, not 12:00 AM, while noon is 12:00 PM. The 12-hour form pads
    // the hour to two digits and the 24-hour form does not.
    const Case cases[] = {
        {0, 0, "00:00 AM", "0:00"}, {9, 15, "09:15 AM", "9:15"}, {12, 0, "12:00 PM", "12:00"},
        {13, 30, "01:30 PM", "13:30"}, {23, 45, "11:45 PM", "23:45"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Helper::FormatDNDTime(c.hour, c.minute, false), c.text12);
        EXPECT_EQ(Helper::FormatDNDTime(c.hour, c.minute, true), c.text24);
        // The parser is not told which form it gets, so 01:30 PM and 13:30 must both give 13 and
        // 30. Starting from -1 shows that the outputs were really written.
        for (const char* text : {c.text12, c.text24}) {
            int h = -1, mm = -1;
            EXPECT_TRUE(Helper::ParseDNDTime(text, h, mm)) << text;
            EXPECT_EQ(h, c.hour) << text;
            EXPECT_EQ(mm, c.minute) << text;
        }
    }
    int h = 0, mm = 0;
    // In turn: empty, no colon, no hour, a one-digit minute, minute above 59, an hour that is no
    // number, hour above 23.
    for (const char* bad : {"", "9", ":15", "9:5", "9:75", "x:15", "25:00"})
        EXPECT_FALSE(Helper::ParseDNDTime(bad, h, mm)) << bad;
}

TEST_F(NotificationsHelperTest, ClockFormChangeRebuildsTheListsKeepingTheTimes) {
    Model& m = Initialized();
    // 8:10 is an inserted time, so it would be lost if the change of clock form rebuilt the lists
    // from the quarter-hour grid alone.
    m.SetDNDTimeIndices(8, 10, 22, 30, false);
    m.use24HourClock.Set(false);
    EXPECT_EQ(Helper::GetDNDTimeAt(H().dndStartTimes.Get(), m.dndStartIndex.Get()), "08:10 AM");
    EXPECT_EQ(Helper::GetDNDTimeAt(H().dndEndTimes.Get(), m.dndEndIndex.Get()), "10:30 PM");
    // The parameter text keeps the 24-hour form whatever the lists display.
    EXPECT_EQ(m.GetSelectedDNDTimeParam(), "8:10to22:30");
}

TEST_F(NotificationsHelperTest, PermissionWarningFollowsTheSystemsAnswer) {
    // Reminders must be on, since reading the model asks the system for the permission only then.
    Profile().SetMeetingReminder(1, false);
    for (const auto& [status, warning] : std::vector<std::pair<int, bool>>{{2, false}, {1, true}}) {
        Model& m = Initialized();
        // Exactly one request is waiting after each read; status 1 raises the warning and status 2
        // does not.
        EXPECT_EQ(host.Notifications().CompleteAll(status), 1u);
        EXPECT_FALSE(m.systemNotificationsDisabledWarning.Get());  // the answer waits for the main loop
        host.RunPending();
        EXPECT_EQ(m.systemNotificationsDisabledWarning.Get(), warning) << status;
    }
    Model& m = Initialized();
    // The request made by the last read is still open here. Turning reminders off clears the
    // warning, and the answer that follows must not bring it back.
    m.upcomingMeetingsItem.value.Set(false);
    EXPECT_FALSE(m.systemNotificationsDisabledWarning.Get());
    host.Notifications().CompleteAll(1);
    host.RunPending();
    EXPECT_FALSE(m.systemNotificationsDisabledWarning.Get());
    // Reminders off ask nothing.
    m.RefreshUpcomingMeetingsNotificationPermission();
    EXPECT_EQ(host.Notifications().PendingCount(), 0u);
}

TEST_F(NotificationsHelperTest, LateAnswerAfterReleaseIsDropped) {
    Profile().SetMeetingReminder(1, false);
    Initialized();
    // The request is left open on purpose, and a new model exists before the answer comes. That
    // model has not asked anything, so an answer meant for the old one must not change it.
    Model::ReleaseInstance();
    Model& fresh = *Model::GetInstance();
    host.Notifications().CompleteAll(1);
    host.RunPending();
    EXPECT_FALSE(fresh.systemNotificationsDisabledWarning.Get());
}

TEST_F(NotificationsHelperTest, NewModelAfterReleaseGetsTheRules) {
    Initialized();
    const std::size_t observers = H().ObserverCount();
    Model::ReleaseInstance();
    // Release takes the observers off again; any left over would refer to states of a model that
    // is gone.
    EXPECT_EQ(H().ObserverCount(), 0u);
    Context().SetAccountOptionBits(test_support::Bits({14}));
    Model& m = Initialized();
    // The same count as for the first model means that no rule was lost and none was installed
    // twice.
    EXPECT_EQ(H().ObserverCount(), observers);
    m.hideChatNotificationsItem.visible.Set(true);
    EXPECT_FALSE(m.hideChatNotificationsItem.visible.Get());
    // A second initialisation installs nothing more.
    m.Initialize();
    EXPECT_EQ(H().ObserverCount(), observers);
    EXPECT_EQ(m.hideChatNotificationsItem.visible.UpdateCount(), 2u);  // its rule and the phone group's
}

}  // namespace
}  // namespace notifications_tests
