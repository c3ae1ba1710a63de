// The team chat model: the away status minutes both ways, the events of the
// user's changes with their payload types, the lock flags.
#include <functional>
#include <list>
#include <string>
#include <vector>

#include <hVideoUIVelum/SettingDialog/setting_panel_general/setting_panel_general.h>

#include "team_chat_fixture.h"

namespace team_chat_tests {
namespace {

using ::testing::IsEmpty;

class TeamChatModelTest : public TeamChatTest {};

// The value and extra of an event, read as the types the host expects.
template <class T>
std::optional<T> ValueOf(const Event& e) {
    return e.value.as<T>();
}
template <class T>
std::optional<T> ExtraOf(const Event& e) {
    return e.extra.as<T>();
}

TEST_F(TeamChatModelTest, StatusMinutesFromTheHostAreReadQuietly) {
    struct Case {
        int minutes;
        bool on;
        int index;
    };
    // The indexes stand for 2, 5, 10, 15, 30 and 60 minutes. A number outside that table, such as
    // 7 or 0, falls back to index 3 but leaves the setting on; a negative one also turns it off.
    const Case cases[] = {{10, true, 2}, {60, true, 5}, {2, true, 0}, {7, true, 3}, {0, true, 3}, {-5, false, 3}};
    Model& m = Initialized();
    for (const Case& c : cases) {
        // Both values first get something other than the expected result, so a call that writes
        // nothing fails. They are set without notifying, because a normal Set would send an event
        // and spoil the check below.
        m.changeStatusEnabled.SetWithoutNotify(!c.on);
        m.changeStatusMinutesIndex.SetWithoutNotify(c.index == 1 ? 0 : 1);
        m.SetChangeStatusMinutes(c.minutes);
        EXPECT_EQ(m.changeStatusEnabled.Get(), c.on) << c.minutes;
        EXPECT_EQ(m.changeStatusMinutesIndex.Get(), c.index) << c.minutes;
    }
    // The host hears nothing of its own value.
    EXPECT_THAT(Sent(), IsEmpty());

    // The context's idle minutes on every initialisation; -1 or no context: off at 15 minutes.
    Context().SetIdleMinutes(30);
    // Returns the same instance as m, so the checks through m see what this call has read.
    EXPECT_EQ(Initialized().changeStatusMinutesIndex.Get(), 4);
    EXPECT_TRUE(m.changeStatusEnabled.Get());
    Context().SetIdleMinutes(-1);
    EXPECT_EQ(Initialized().changeStatusMinutesIndex.Get(), 3);
    EXPECT_FALSE(m.changeStatusEnabled.Get());
    // Five minutes would give index 1. Getting index 3 after the context is removed shows that
    // this value was not used.
    Context().SetIdleMinutes(5);
    host.ConfApp().RemoveContext();
    EXPECT_EQ(Initialized().changeStatusMinutesIndex.Get(), 3);
    EXPECT_FALSE(m.changeStatusEnabled.Get());
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(TeamChatModelTest, UsersAwayChoiceOnTheGeneralPageSendsTheMinutes) {
    Context().SetFlag(251, true);
    Context().SetFlag(352, true);
    Model& m = Initialized();
    SettingPanelGeneral panel;
    auto tree = hui::Mount(panel.GetPresenceStatusView());
    hui::Node* toggle = test_support::ControlNear(*tree, test_support::Res("LN_HUIST_Change_Status_To_819462"), "Toggle");
    hui::Node* dropdown = tree->FindByKind("Dropdown");
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(dropdown, nullptr);

    // Chosen quietly, so the first event comes from the toggle and carries this choice.
    m.changeStatusMinutesIndex.SetWithoutNotify(1);
    ASSERT_TRUE(toggle->Click());  // on at 5 minutes
    ASSERT_TRUE(dropdown->Select(4));
    ASSERT_TRUE(toggle->Click());  // off
    m.changeStatusMinutesIndex.Set(2);  // a choice while off
    m.changeStatusEnabled.Set(true);
    m.changeStatusMinutesIndex.Set(9);  // the host wrote past the table
    std::vector<int> minutes;
    for (const Event& e : Sent()) {
        EXPECT_EQ(e.event, 195);
        // -100 marks a value that can't be read as an int; it is not among the expected minutes,
        // so it fails the comparison.
        minutes.push_back(ValueOf<int>(e).value_or(-100));
        EXPECT_FALSE(e.extra.has_value());
    }
    // In order: on at index 1 sends 5, index 4 sends 30, off sends -1, index 2 while off sends -1
    // again, on sends the stored choice of 10, and index 9 has no minutes, so it sends -1 although
    // the setting is on.
    EXPECT_EQ(minutes, (std::vector<int>{5, 30, -1, -1, 10, -1}));
}

// One update function: the change a view makes, the event and its payload.
struct HandlerCase {
    const char* name;
    std::function<void(Model&)> change;
    int event;
    hui::any value;
    hui::any extra;
};

TEST_F(TeamChatModelTest, EachChangeSendsItsEventWithTypedPayload) {
    // Most rows send their own new value, but three settings combine state. Away sends minutes: 15
    // when turned on at the default index 3, -1 while off. Bounce sends its switch as the value
    // and its mode as the extra, whichever of the two changed. Translation sends the language's
    // name with its index, so index 2 gives "French" and 2.
    const HandlerCase cases[] = {
        {"sidebar colour", [](Model& m) { m.sidebarColorItem.value.Set(2); }, 187, hui::any(2), {}},
        {"message grouping", [](Model& m) { m.messageGroupingItem.value.Set(1); }, 188, hui::any(1), {}},
        {"open sections", [](Model& m) { m.openSectionsItem.value.Set(1); }, 189, hui::any(1), {}},
        {"when viewing unread", [](Model& m) { m.whenViewingUnreadItem.value.Set(1); }, 191, hui::any(1), {}},
        {"replies to the bottom", [](Model& m) { m.moveRepliesToBottomItem.value.Set(true); }, 192, hui::any(true), {}},
        {"spelling", [](Model& m) { m.checkSpellingItem.value.Set(false); }, 197, hui::any(false), {}},
        {"grammar", [](Model& m) { m.checkGrammarItem.value.Set(false); }, 198, hui::any(false), {}},
        {"auto-correct", [](Model& m) { m.autoCorrectSpellingItem.value.Set(false); }, 199, hui::any(false), {}},
        {"read receipts", [](Model& m) { m.readReceiptsItem.value.Set(true); }, 193, hui::any(true), {}},
        {"away on", [](Model& m) { m.changeStatusEnabled.Set(true); }, 195, hui::any(15), {}},
        {"away minutes while off", [](Model& m) { m.changeStatusMinutesIndex.Set(0); }, 195, hui::any(-1), {}},
        {"bounce on", [](Model& m) { m.bounceIconItem.value.Set(true); }, 196, hui::any(true), hui::any(0)},
        {"bounce mode", [](Model& m) { m.bounceMode.Set(1); }, 196, hui::any(false), hui::any(1)},
        {"link previews", [](Model& m) { m.linkPreviewItem.value.Set(true); }, 203, hui::any(true), {}},
        {"translation language", [](Model& m) { m.translationLanguageIndex.Set(2); }, 204,
         hui::any(std::string("French")), hui::any(2)},
        {"chats badge", [](Model& m) { m.chatsBadgeItem.value.Set(1); }, 206, hui::any(1), {}},
        {"channels badge", [](Model& m) { m.channelsBadgeItem.value.Set(1); }, 207, hui::any(1), {}},
        {"meeting chats badge", [](Model& m) { m.meetingChatsBadgeItem.value.Set(1); }, 208, hui::any(1), {}},
        {"shared spaces badge", [](Model& m) { m.sharedSpacesBadgeItem.value.Set(1); }, 209, hui::any(1), {}},
        {"apps badge", [](Model& m) { m.appsBadgeItem.value.Set(1); }, 210, hui::any(1), {}},
        {"starred badge", [](Model& m) { m.starredBadgeItem.value.Set(1); }, 211, hui::any(1), {}},
        {"folders badge", [](Model& m) { m.foldersBadgeItem.value.Set(1); }, 212, hui::any(1), {}},
        {"unread channels", [](Model& m) { m.showUnreadChannelsItem.value.Set(true); }, 213, hui::any(true), {}},
        {"unread meetings", [](Model& m) { m.showUnreadMeetingsItem.value.Set(true); }, 214, hui::any(true), {}},
    };
    for (const HandlerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh model, so neither values nor handlers from the case before can
        // affect it.
        Model::ReleaseInstance();
        Model& m = Initialized();
        m.Initialize();  // a second initialisation installs nothing more
        // The language case needs a list to look its name up in; it is set quietly so as not to
        // add an event.
        m.translationLanguages.SetWithoutNotify({"English", "German", "French"});
        c.change(m);
        // Exactly one event: a handler installed twice by the second initialisation would give
        // two.
        ASSERT_EQ(Sent().size(), 1u);
        EXPECT_EQ(Sent()[0].event, c.event);
        EXPECT_EQ(Sent()[0].value, c.value);
        EXPECT_EQ(Sent()[0].extra, c.extra);
    }
}

TEST_F(TeamChatModelTest, TranslationIndexOutsideTheListSendsNothing) {
    Model& m = Initialized();
    // With three languages the valid indexes are 0 to 2, so 3 and -1 lie just outside at either
    // end.
    m.translationLanguages.SetWithoutNotify({"English", "German", "French"});
    m.translationLanguageIndex.Set(3);
    m.translationLanguageIndex.Set(-1);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(TeamChatModelTest, LockedPoliciesDisableTheirRows) {
    // The last argument is the lock. Setting 738 is seeded again below with the same value but
    // unlocked, and translation becomes available, so the lock decides and not the value.
    host.SeedString(738, "x", true);
    host.SeedInt(736, 0, true);
    host.SeedBool(734, false, true);
    Model& m = Initialized();
    EXPECT_FALSE(m.translationEnabled.Get());
    EXPECT_FALSE(m.whenViewingUnreadItem.enabled.Get());
    // A locked row can't be changed but stays on the page.
    EXPECT_TRUE(m.whenViewingUnreadItem.visible.Get());
    EXPECT_FALSE(m.showUnreadChannelsItem.enabled.Get());
    // Its own setting, 735, is not locked yet: the two unread rows are locked separately.
    EXPECT_TRUE(m.showUnreadMeetingsItem.enabled.Get());
    host.SeedBool(735, false, true);
    host.SeedString(738, "x", false);
    // The model reads the locks when it is initialised, so new seeds need another run; m is the
    // same instance and shows the result.
    Initialized();
    EXPECT_FALSE(m.showUnreadMeetingsItem.enabled.Get());
    EXPECT_TRUE(m.translationEnabled.Get());
}

}  // namespace
}  // namespace team_chat_tests
