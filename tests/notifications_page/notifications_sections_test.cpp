// The sounds and desktop-notifications sections of the signed-in page as a
// user meets them: volumes, ringtone drop-downs with their previews, the
// schedule, the notification options and the settings search over them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <hUI/hui.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/setting_panel_notifications.h"
#include "hVideoUIVelum/SettingDialog/setting_search/setting_search_data_model.h"
#include "notifications_fixture.h"

namespace notifications_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using test_support::Res;
using test_support::Str;

// Gives each test a downloaded catalogue and known volumes before the page is built. Rows that are
// hidden by default are switched on by the tests themselves, before they call Mount().
class NotificationsSectionsTest : public NotificationsTest {
public:
    NotificationsSectionsTest() {
        Ringtones().SetVolumes(100.f, 50.f);
        Ringtones().SetListAvailable(true);
        // The second tone has the id "10", which the video-calls row leaves out. The same position
        // therefore means different tones in different rows: 1 is "Three" for video calls but
        // "Ten" for a shared line group.
        Ringtones().SetCatalogue({{"1", "/tones/one.pcm", "One"}, {"10", "/tones/ten.pcm", "Ten"},
                                  {"3", "/tones/three.pcm", "Three"}});
    }
    // Clear() comes last, so that calls and events caused by building the page do not mix with
    // those of the first action.
    std::unique_ptr<hui::MountedTree> Mount() {
        auto tree = hui::Mount(SettingPanelNotifications());
        host.RunPending();
        Clear();
        return tree;
    }
    // The controls of the ringtone row with that title.
    hui::Node* RowControl(hui::MountedTree& tree, const std::string& title, const std::string& kind) {
        return test_support::ControlNear(tree, title, kind);
    }
    // Goes from the drop-down to its parent and takes the first icon button there. Rows with a
    // contact button have two of that kind, so this relies on the preview button coming first. It
    // gives null when the row is not found.
    hui::Node* PlayButton(hui::MountedTree& tree, const std::string& title) {
        hui::Node* dropdown = RowControl(tree, title, "Dropdown");
        return dropdown ? dropdown->Parent()->FindByKind("IconButton") : nullptr;
    }
    static std::vector<std::string> Options(hui::Node* dropdown) {
        return dropdown->Get(hui::props::kOptions);
    }
};

TEST_F(NotificationsSectionsTest, VolumeSlidersSetTheHostsVolumes) {
    auto tree = Mount();
    hui::Node* ringtone = tree->FindById("setting.item.SoundsRingtoneVolume");
    ASSERT_NE(ringtone, nullptr);
    // The id may belong to a node that holds the slider or to one beside it, so the slider is
    // searched inside first and by the row's title otherwise.
    hui::Node* slider = ringtone->FindByKind("Slider") ? ringtone->FindByKind("Slider")
                                                       : RowControl(*tree, Res("LN_HUIST_Ringtone_Volume_819462"), "Slider");
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->Get(hui::props::kValue), 100.f);
    // A fraction is used on purpose: 1.5 has to arrive as 1.5, without rounding to a whole number.
    ASSERT_TRUE(slider->Slide(1.5f));
    host.RunPending();
    EXPECT_THAT(Ringtones().Calls(), ElementsAre("SetRingtoneVolume(1.5)"));
    // The event carries no volume. The value goes through the call above, and 223 is the same
    // event that follows a ringtone choice.
    EXPECT_THAT(Sent(), ElementsAre(Pair(223, "")));
    // The call-waiting slider shows once the contact-centre integration is on.
    EXPECT_FALSE(Shown(RowControl(*tree, Res("LN_HUIST_Call_Waiting_Volume_819462"), "Slider")));
    Context().Features().SetCCIEnabled(true);
    // Makes the model read the feature again while the page stays mounted, so the slider has to
    // appear without a rebuild.
    Model::GetInstance()->UpdateCCIInfo();
    hui::Node* waiting = RowControl(*tree, Res("LN_HUIST_Call_Waiting_Volume_819462"), "Slider");
    ASSERT_TRUE(Shown(waiting));
    // Drops the records of the first slider, so the next list holds the call-waiting change alone.
    Clear();
    ASSERT_TRUE(waiting->Slide(0.5f));
    EXPECT_THAT(Ringtones().Calls(), ElementsAre("SetCallWaitingVolume(0.5)"));
    EXPECT_THAT(Sent(), ElementsAre(Pair(223, "")));
}

TEST_F(NotificationsSectionsTest, DropDownsOfferTheCatalogue) {
    Model* m = Model::GetInstance();
    // Set before the page exists, so there is nobody to notify yet. The page reads the value when
    // it is built.
    m->sharedLineGroupRingtoneVisible.SetWithoutNotify(true);
    auto tree = Mount();
    const std::string video = Res("LN_HUIST_Video_Calls_819462");
    const std::string group = Res("LN_Profile_Menu_SharedGroup_Title_507601");
    // "Ten" is missing here but present in the shared-group list below, so the filter belongs to
    // the row and not to the catalogue.
    EXPECT_EQ(Options(RowControl(*tree, video, "Dropdown")), (std::vector<std::string>{"One", "Three"}));
    EXPECT_EQ(Options(RowControl(*tree, group, "Dropdown")), (std::vector<std::string>{"One", "Ten", "Three"}));
    // Opening a list starts nothing.
    ASSERT_TRUE(RowControl(*tree, video, "Dropdown")->OpenList());
    EXPECT_THAT(Audio().SetterCalls(), IsEmpty());
    // Filling or opening a list must not look like a choice, or merely viewing the page would
    // overwrite stored settings.
    EXPECT_THAT(Writes(), IsEmpty());

    // Not downloaded: the default and the loading text.
    Ringtones().SetCatalogue({});
    // The model's list now holds the default entry alone. "Loading..." is an extra option added by
    // the row, with no tone behind it.
    m->UpdateRingtoneList();
    EXPECT_EQ(Options(RowControl(*tree, video, "Dropdown")), (std::vector<std::string>{"Default", "Loading..."}));
}

TEST_F(NotificationsSectionsTest, ChoosingATonesSavesItOnce) {
    Model* m = Model::GetInstance();
    m->sharedLineGroupRingtoneVisible.SetWithoutNotify(true);
    Model::RingtoneData contact;
    // The key and the title differ, so the test can tell them apart: the row is found by "Ann",
    // while the store must receive the key.
    contact.key = "ann@example.com";
    contact.title = "Ann";
    m->contactRingtones.SetWithoutNotify({hui::any(contact)});
    auto tree = Mount();

    // Position 1 of the filtered list is "Three", so id "3" must be stored. Taking position 1 of
    // the full catalogue would wrongly store "10".
    ASSERT_TRUE(RowControl(*tree, Res("LN_HUIST_Video_Calls_819462"), "Dropdown")->Select(1));
    host.RunPending();
    EXPECT_THAT(Ringtones().Calls(), ElementsAre("StoreVideoCallRingtone(\"3\")"));
    EXPECT_THAT(Sent(), ElementsAre(Pair(223, "")));

    Clear();
    // A contact row offers the full catalogue, so "Three" is at position 2 here, against 1 in the
    // video-calls row. Both end in the same id "3".
    ASSERT_TRUE(RowControl(*tree, "Ann", "Dropdown")->Select(2));
    EXPECT_THAT(Ringtones().Calls(), ElementsAre("StoreContactRingtone(\"ann@example.com\", \"3\")"));
    EXPECT_THAT(Sent(), ElementsAre(Pair(223, "")));

    // Before the catalogue is downloaded a pick snaps back to the default, saved once.
    Ringtones().SetCatalogue({});
    m->UpdateRingtoneList();
    Clear();
    hui::Node* video = RowControl(*tree, Res("LN_HUIST_Video_Calls_819462"), "Dropdown");
    // Position 1 is now "Loading...", which cannot be stored as a tone.
    ASSERT_TRUE(video->Select(1));
    host.RunPending();
    EXPECT_EQ(m->videoCallRingtone.selectedIndex.Get(), 0);
    // Model and drop-down are checked separately, as the control could go on showing "Loading..."
    // while the model is already back at 0.
    EXPECT_EQ(video->PropOr(hui::props::kSelectedIndex, -1), 0);
    // The default entry has an empty id, so that is what gets stored. Moving the selection back
    // from 1 to 0 is a change of its own and must not cause a second save.
    EXPECT_THAT(Ringtones().Calls(), ElementsAre("StoreVideoCallRingtone(\"\")"));
    EXPECT_THAT(Sent(), ElementsAre(Pair(223, "")));
}

TEST_F(NotificationsSectionsTest, CustomRingtoneButtonsSendTheirEvents) {
    Model* m = Model::GetInstance();
    m->sharedLineGroupRingtoneVisible.SetWithoutNotify(true);
    m->callQueueRingtoneVisible.SetWithoutNotify(true);
    m->sharedLineAppearanceRingtoneVisible.SetWithoutNotify(true);
    auto tree = Mount();
    // Pairs each row's title with the event of its contact button. None of these events has a
    // payload, so the number alone tells which kind of ringtone is meant.
    const std::pair<const char*, int> rows[] = {{"LN_Profile_Menu_SharedGroup_Title_507601", 217},
                                                {"LN_Contact_Group_CallQueue_553657", 218},
                                                {"LN_Profile_Menu_SLA_Title_507601", 219}};
    for (const auto& [key, event] : rows) {
        Clear();
        hui::Node* dropdown = RowControl(*tree, Res(key), "Dropdown");
        ASSERT_NE(dropdown, nullptr) << key;
        hui::Node* contactButton = nullptr;
        // The preview button is of the same kind, so the contact button is recognised by its icon
        // and not by its place in the row.
        for (hui::Node* b : test_support::OfKind(dropdown->Parent(), "IconButton"))
            if (Str(b, hui::props::kIcon) == "IconBtnContact.svg") contactButton = b;
        ASSERT_NE(contactButton, nullptr) << key;
        ASSERT_TRUE(contactButton->Click());
        EXPECT_THAT(Sent(), ElementsAre(Pair(event, ""))) << key;
    }
    // The video-calls row has none.
    EXPECT_EQ(test_support::OfKind(RowControl(*tree, Res("LN_HUIST_Video_Calls_819462"), "Dropdown")->Parent(),
                                   "IconButton")
                  .size(),
              1u);
}

TEST_F(NotificationsSectionsTest, OnePreviewAtATime) {
    Model* m = Model::GetInstance();
    // A second visible row is needed to see that starting one preview ends another.
    m->sharedLineGroupRingtoneVisible.SetWithoutNotify(true);
    auto tree = Mount();
    const std::string video = Res("LN_HUIST_Video_Calls_819462");
    const std::string group = Res("LN_Profile_Menu_SharedGroup_Title_507601");
    hui::Node* videoPlay = PlayButton(*tree, video);
    hui::Node* groupPlay = PlayButton(*tree, group);
    ASSERT_NE(videoPlay, nullptr);
    ASSERT_NE(groupPlay, nullptr);

    ASSERT_TRUE(videoPlay->Click());
    // The row plays the tone it has selected, here the first one, at the ringtone volume of 100
    // set by the fixture. The player numbers its sounds from 500 upwards, so the ids below tell
    // successive previews of the same file apart.
    EXPECT_THAT(Audio().SetterCalls(), ElementsAre("PlaySoundFile(\"/tones/one.pcm\", 100) -> 500"));
    EXPECT_EQ(Str(videoPlay, hui::props::kIcon), "IconRingPause.svg");

    ASSERT_TRUE(groupPlay->Click());
    // The order matters: 500 is stopped before 501 starts. The other way round both would sound
    // together for a moment, and the id of the old sound could already be replaced.
    EXPECT_THAT(Audio().SetterCalls(), ElementsAre("PlaySoundFile(\"/tones/one.pcm\", 100) -> 500", "StopSound(500)",
                                                   "PlaySoundFile(\"/tones/one.pcm\", 100) -> 501"));
    EXPECT_EQ(Str(videoPlay, hui::props::kIcon), "IconRingPlay.svg");
    EXPECT_EQ(Str(groupPlay, hui::props::kIcon), "IconRingPause.svg");

    // A report for another sound changes nothing; the playing one's end resets the row.
    m->OnAudioDeviceStatusChanged(0, 0, 500);
    // Sound 500 was stopped when the second row started, and its report may come late. Without
    // comparing ids it would reset the row that is now playing 501.
    EXPECT_EQ(Str(groupPlay, hui::props::kIcon), "IconRingPause.svg");
    m->OnAudioDeviceStatusChanged(0, 0, 501);
    EXPECT_EQ(Str(groupPlay, hui::props::kIcon), "IconRingPlay.svg");

    // Play twice: idle again and stopped.
    Clear();
    ASSERT_TRUE(videoPlay->Click());
    ASSERT_TRUE(videoPlay->Click());
    // Clearing the records does not restart the numbering, so this preview gets 502. The second
    // click only stops it and does not start it again.
    EXPECT_THAT(Audio().SetterCalls(), ElementsAre("PlaySoundFile(\"/tones/one.pcm\", 100) -> 502", "StopSound(502)"));
    EXPECT_EQ(Str(videoPlay, hui::props::kIcon), "IconRingPlay.svg");

    // Changing the selection while playing stops the preview.
    Clear();
    ASSERT_TRUE(videoPlay->Click());
    ASSERT_TRUE(RowControl(*tree, video, "Dropdown")->Select(1));
    // The preview of the old tone ends, and the newly selected one is not played by itself: there
    // is no second PlaySoundFile call.
    EXPECT_THAT(Audio().SetterCalls(), ElementsAre("PlaySoundFile(\"/tones/one.pcm\", 100) -> 503", "StopSound(503)"));
    EXPECT_EQ(Str(videoPlay, hui::props::kIcon), "IconRingPlay.svg");

    // Custom contact ringtones stops a preview before its event.
    Clear();
    ASSERT_TRUE(videoPlay->Click());
    hui::Node* manage = test_support::ControlNear(*tree, Res("LN_HUIST_Custom_Contact_Ringtones_819462"), "BasicButton");
    ASSERT_NE(manage, nullptr);
    ASSERT_TRUE(manage->Click());
    // Looks at the last call only, since the list also holds the start of sound 504.
    EXPECT_EQ(Audio().SetterCalls().back(), "StopSound(504)");
    EXPECT_THAT(Sent(), ElementsAre(Pair(220, "")));
    EXPECT_EQ(Str(videoPlay, hui::props::kIcon), "IconRingPlay.svg");
}

// What acting on one row of the notifications section sends.
struct RowCase {
    // Resource key of the row's title, by which the test finds the control to act on.
    const char* titleKey;
    // Events expected from the click, as number and payload. An empty list is a check too: the row
    // must not send anything.
    Events events;
    // Policies expected to be written, as number and value. In the table below a row fills either
    // this or the events, so a setting that takes both ways at once fails.
    PolicyWrites writes;
};

TEST_F(NotificationsSectionsTest, NotificationRowsReachTheModel) {
    Model* m = Model::GetInstance();
    Context().SetFlag(352, true);
    auto tree = Mount();
    // The values are those after one click, so they also show where each row starts: "false" means
    // it was on, "true" that it was off.
    const RowCase toggles[] = {
        {"LN_HUIST_Set_Do_Not_Disturb_819462", {{224, "false"}}, {}},
        {"LN_HUIST_Hide_Incoming_Phone_819462", {}, {{593, "true"}}},
        {"LN_Setting_Phone_Hide_Incoming_Calls_OnCall_875122", {}, {{594, "true"}}},
        {"LN_HUIST_Hide_Chat_Notifications_819462", {{229, "false"}}, {}},
        {"LN_HUIST_Open_New_Chat_Window_819462", {}, {{696, "true"}}},
        {"LN_HUIST_Show_Message_Preview_819462", {}, {{721, "false"}}},
        {"LN_HUIST_New_Chat_Messages_819462", {{233, "false"}}, {}},
    };
    for (const RowCase& c : toggles) {
        // Names the row in a failure message, which would otherwise show just the loop's lines.
        SCOPED_TRACE(c.titleKey);
        Clear();
        hui::Node* toggle = test_support::ControlNear(*tree, Res(c.titleKey), "Toggle");
        ASSERT_NE(toggle, nullptr);
        ASSERT_TRUE(toggle->Click());
        // Lets queued work finish before both lists are compared, so a late event or write is
        // caught in the row that caused it.
        host.RunPending();
        EXPECT_EQ(Sent(), c.events);
        EXPECT_EQ(Writes(), c.writes);
    }
    // These buttons send their event without a payload and store nothing themselves.
    const std::pair<const char*, int> buttons[] = {{"LN_HUIST_Except_These_Group_819462", 235},
                                                   {"LN_HUIST_Keywords_Mentioned_819462", 236},
                                                   {"LN_HUIST_Contacts_Mentioned_819462", 237}};
    for (const auto& [key, event] : buttons) {
        Clear();
        hui::Node* button = test_support::ControlNear(*tree, Res(key), "BasicButton");
        ASSERT_NE(button, nullptr) << key;
        ASSERT_TRUE(button->Click());
        EXPECT_THAT(Sent(), ElementsAre(Pair(event, ""))) << key;
    }
    EXPECT_NE(tree->FindById("setting.item.NotiChatKeywords"), nullptr);
    EXPECT_NE(tree->FindById("setting.item.NotiChatContacts"), nullptr);

    Clear();
    ASSERT_TRUE(tree->FindById("noti.incomingCallDropdown")->Select(0));
    // Here the chosen position is sent as text, "0", unlike the buttons above with their empty
    // payload.
    EXPECT_THAT(Sent(), ElementsAre(Pair(228, "0")));
    // The drop-down has no title of its own, so it borrows that of the row it belongs to.
    EXPECT_EQ(Str(tree->FindById("noti.incomingCallDropdown"), hui::props::kAccessibilityName),
              Res("LN_HUIST_Hide_Incoming_Phone_819462"));

    // Chat rows go with the chat section.
    m->chatSectionVisible.Set(false);
    // The section's visibility is changed on the model alone. The rows remain in the mounted page
    // and have to hide with it.
    EXPECT_FALSE(Shown(tree->FindById("setting.item.NotiChatKeywords")));
    EXPECT_FALSE(Shown(tree->FindById("setting.item.NotiNewChatMessages")));
}

TEST_F(NotificationsSectionsTest, ScheduleRowShowsWithDoNotDisturb) {
    Model* m = Model::GetInstance();
    // Initialised before the times and the toggle are set, so that loading the stored values
    // cannot replace them afterwards.
    m->Initialize();
    // The schedule runs from 8:10 to 9:00. The start is off the grid of the picker on purpose, the
    // end is on it.
    m->SetDNDTimeIndices(8, 10, 9, 0, false);
    m->dndItem.value.SetWithoutNotify(false);
    auto tree = Mount();
    hui::Node* start = tree->FindById("noti.dndStart");
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(Shown(start));
    ASSERT_TRUE(test_support::ControlNear(*tree, Res("LN_HUIST_Set_Do_Not_Disturb_819462"), "Toggle")->Click());
    // The pickers appear as soon as the toggle is clicked, with no pending work run in between.
    EXPECT_TRUE(Shown(start));
    // A day has 24 x 4 = 96 quarter hours. 8:10 is none of them and is added as one more option,
    // which makes 97.
    EXPECT_EQ(Options(start).size(), 97u);
    EXPECT_EQ(Str(start, hui::props::kAccessibilityName), Res("LN_HUIST_Set_Do_Not_Disturb_819462") + " start time");

    // A time off the grid is listed and selected, in either form.
    for (bool form24 : {true, false}) {
        // The clock form is set silently and before the times, so it is the next line that brings
        // the texts up to date in the new form.
        m->use24HourClock.SetWithoutNotify(form24);
        m->SetDNDTimeIndices(8, 10, 22, 30, false);
        EXPECT_EQ(Options(start).size(), 97u);
        // The hour has no leading zero in the 24-hour form but has one in the 12-hour form. If
        // nothing were selected, the fallback of -1 would be out of range and fail the lookup
        // instead of matching some entry.
        EXPECT_EQ(Options(start).at(start->PropOr(hui::props::kSelectedIndex, -1)), form24 ? "8:10" : "08:10 AM");
        EXPECT_EQ(Options(tree->FindById("noti.dndEnd")).at(tree->FindById("noti.dndEnd")->PropOr(hui::props::kSelectedIndex, -1)),
                  form24 ? "22:30" : "10:30 PM");
    }
    Clear();
    ASSERT_TRUE(start->Select(40));
    // The event only tells that the schedule changed. The new time is not in its payload.
    EXPECT_THAT(Sent(), ElementsAre(Pair(225, "")));

    // The row hidden: neither toggle nor pickers nor the first divider.
    m->dndItem.visible.Set(false);
    // Do-not-disturb is still on from the click above, so this shows that the pickers need both:
    // the toggle on and the row visible.
    EXPECT_FALSE(Shown(start));
    EXPECT_FALSE(H().dndDividerVisible.Get());
}

TEST_F(NotificationsSectionsTest, PermissionBannerAndReminderRows) {
    Profile().SetMeetingReminder(1, false);
    auto tree = Mount();
    // Answers the outstanding notification requests with 1. The banner depends on that answer, and
    // the pending work has to run before the page can show it.
    host.Notifications().CompleteAll(1);
    host.RunPending();
    ASSERT_TRUE(Shown(tree->FindById("noti.permissionWarning")));
    ASSERT_TRUE(tree->FindById("noti.openSystemSettings")->ClickLink());
    EXPECT_THAT(Sent(), ElementsAre(Pair(240, "")));

    // Ten minutes before: policy 709 holds 10.
    Clear();
    hui::Node* minutes = test_support::ControlNear(*tree, Res("LN_HUI_Notify_Me_1134351"), "Dropdown");
    ASSERT_NE(minutes, nullptr);
    // Position 4 has to be stored as 10, the minutes themselves. Writing the position would give a
    // wrong time.
    ASSERT_TRUE(minutes->Select(4));
    EXPECT_THAT(Writes(), ElementsAre(Pair(709, "10")));

    Clear();
    ASSERT_TRUE(test_support::ControlNear(*tree, Res("LN_Upcoming_Meetings_25955"), "Toggle")->Click());
    host.RunPending();
    EXPECT_THAT(Writes(), ElementsAre(Pair(24, "false")));
    // The banner and the two reminder rows hang on this one toggle: with upcoming meetings off,
    // there is no reminder for which a permission would be needed.
    EXPECT_FALSE(Shown(tree->FindById("noti.permissionWarning")));
    EXPECT_FALSE(Shown(test_support::ControlNear(*tree, Res("LN_HUI_Notify_Me_1134351"), "Dropdown")));
    EXPECT_FALSE(
        Shown(test_support::ControlNear(*tree, Res("LN_HUIST_MEETING_EARLY_START_NOTIFICATION_1341546"), "Toggle")));
}

TEST_F(NotificationsSectionsTest, ManageOfTheVoiceRowOpensTheRecordingApps) {
    // The products are seeded before mounting, so the list is filled by the time the manage button
    // opens it.
    host.SeedString(151, R"({"products": [{"key": "halvo", "name": "Halvo"}]})");
    Audio().SetFlag(213, true);
    Notes().SetValue(15, 1);  // the notes service has the reminders on
    auto tree = Mount();
    hui::Node* manage = tree->FindByTestId("mynotes_auto_detect_voice_manage_button");
    ASSERT_NE(manage, nullptr);
    ASSERT_TRUE(manage->Click());
    // The same index 2 as on the signed-out page: both faces lead to one recording-apps list.
    EXPECT_EQ(H().subPageIndex.Get(), 2);
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_TRUE(Shown(tree->FindByText("Halvo")));
}

TEST_F(NotificationsSectionsTest, RebuildsLeaveNoFunctionsBehind) {
    Model* m = Model::GetInstance();
    std::size_t watchers = 0;
    for (int i = 0; i < 5; ++i) {
        auto tree = Mount();
        // Counted while the first page is still alive. The tree is destroyed at the end of each
        // round, so a later count would find no watchers.
        if (i == 0) watchers = m->ringtoneList.WatcherCount() + m->previewingRingtoneTitle.WatcherCount();
    }
    // Each page has to take its watchers along when it goes. One left behind would be called for a
    // page that no longer exists.
    EXPECT_EQ(m->ringtoneList.WatcherCount() + m->previewingRingtoneTitle.WatcherCount(), 0u);
    auto tree = Mount();
    // Compared with the first build rather than with a fixed number, so a new row may add watchers
    // without breaking the test, while an increase from build to build still fails.
    EXPECT_EQ(m->ringtoneList.WatcherCount() + m->previewingRingtoneTitle.WatcherCount(), watchers);
    // Six pages were built in all, yet the value was updated once, so mounting again does not load
    // it again.
    EXPECT_EQ(m->dndItem.value.UpdateCount(), 1u);
    // Building a drop-down must not write its selection back, since that could pass for a choice
    // by the user.
    EXPECT_EQ(m->videoCallRingtone.selectedIndex.UpdateCount(), 0u);
}

TEST_F(NotificationsSectionsTest, SearchFindsRowsOfEachSection) {
    // Kept alive during the searches, so that they run with the page mounted.
    auto tree = Mount();
    CSettingSearchDataModel* search = CSettingSearchDataModel::GetInstance();
    // A hit counts only if both the row's id and the scroll view match. The search can then lead
    // to the right page and not just to a row with a similar text.
    auto found = [&](const std::string& word, const std::string& id) {
        search->Search(word);
        for (const auto& r : search->Results())
            if (r.id == id && r.scrollViewId == "notification.scrollView") return true;
        return false;
    };
    // One word for each part of the page: the sounds, the do-not-disturb row and the meeting
    // reminders. A section that is missing from the search fails its own line.
    EXPECT_TRUE(found("Sounds", "setting.item.AudioSoundSettings"));
    EXPECT_TRUE(found("disturb", "setting.item.noti.dndView"));
    EXPECT_TRUE(found("Upcoming", "setting.item.NotiUpcomingMeetings"));
}

}  // namespace
}  // namespace notifications_tests
