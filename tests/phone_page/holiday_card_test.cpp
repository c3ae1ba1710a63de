// The main page's holiday-hours card follows what the phone application publishes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fake_host/phone_application_fake.h>
#include <hVideoUIVelum/SettingDialog/phone_bridge/holiday_hours_messages.h>
#include <hVideoUIVelum/SettingDialog/phone_bridge/holiday_hours_service.h>

#include "phone_page_fixture.h"

namespace phone_tests {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;

// Builds one holiday in the shape the phone publishes. The id comes from the name, so two holidays
// of the same name would share an id. All-day callers pass plain dates such as "2027-02-01", timed
// ones add the time, and an empty end is allowed.
halvo_sipcall_app::HolidayHourView Holiday(const std::string& name, const std::string& start, const std::string& end,
                                           bool allDay) {
    halvo_sipcall_app::HolidayHourView view;
    view.holidayHourId = "id-" + name;
    view.draft.description = name;
    view.draft.startTime = start;
    view.draft.endTime = end;
    view.draft.allDay = allDay;
    return view;
}

// Makes n all-day holidays of one day each, numbered from 1, with the day padded to two digits: 3
// gives "2027-02-03". The month is fixed to February 2027, so n above 28 would produce dates that
// do not exist.
std::vector<halvo_sipcall_app::HolidayHourView> Days(int n) {
    std::vector<halvo_sipcall_app::HolidayHourView> out;
    for (int i = 1; i <= n; ++i) {
        const std::string day = (i < 10 ? "0" : "") + std::to_string(i);
        out.push_back(Holiday("Day " + std::to_string(i), "2027-02-" + day, "2027-02-" + day, true));
    }
    return out;
}

class HolidayCardTest : public PhonePageTest {
protected:
    // A phone page with call handling, holiday hours and the edit flag.
    void MountWith(const std::vector<halvo_sipcall_app::HolidayHourView>& holidays, bool editable = true) {
        (void)halvo_sipcall_app::GetHolidayHoursService();
        // The holidays are published before the page is mounted, so the card has its data from its
        // first build.
        State(holidays);
        phone.AnswerQueriesAutomatically(true);
        // The fourth list carries the edit flag, 16; with editable false it is empty while the
        // other options stay the same.
        Sip().SetFeatureOptions(Options({23}, {28}, {}, editable ? std::vector<int>{16} : std::vector<int>{}));
        MountPage();
    }
    // Replaces the whole published list, not just the changed days, then runs the pending work so
    // that expectations can follow at once. Works both before the page is mounted and while it is
    // showing.
    void State(const std::vector<halvo_sipcall_app::HolidayHourView>& holidays) {
        halvo_sipcall_app::HolidayHoursStateDTO state;
        state.holidayHours = holidays;
        phone.Publish("phone.holiday_hours.state", state.ToJson());
        host.RunPending();
    }
    hui::Node* Card() { return tree->FindById("setting.item.PhoneHolidayHours"); }
    // The names of the listed holidays, in order.
    std::vector<std::string> Listed() {
        std::vector<std::string> out;
        // A row's name is a text ending in ": ", so "Gym: " is listed as "Gym". The length check
        // leaves out a bare ": ", and hidden texts are not counted.
        for (hui::Node* n : Card()->FindAll([](const hui::Node& node) {
                 return node.Kind() == "Text" && node.Text().size() > 2 &&
                        node.Text().compare(node.Text().size() - 2, 2, ": ") == 0;
             }))
            if (n->IsShown()) out.push_back(n->Text().substr(0, n->Text().size() - 2));
        return out;
    }
    hui::Node* Toggle() { return tree->FindById("setting.item.PhoneHolidayHours.more"); }
    // The Manage button's accessible name, as the tree prints it.
    std::string Spoken() {
        // The name is read out of the printed node: everything between the opening quote after the
        // key and the next quote. A holiday name containing a quote would cut the result short.
        const std::string printed = hui::PrintNode(*tree->FindById("setting.item.PhoneHolidayHours.manage"));
        const std::string key = "accessibilityName=\"";
        const auto at = printed.find(key);
        if (at == std::string::npos) return "";
        const auto from = at + key.size();
        return printed.substr(from, printed.find('"', from) - from);
    }

    fake_host::FakePhoneApplication& phone = host.Family<fake_host::FakePhoneApplication>();
};

TEST_F(HolidayCardTest, ListsFiveThenAllWithTheToggle) {
    struct Case {
        int count;
        std::size_t listed;
        bool toggle;
    };
    // Five is the limit: 5 holidays are all listed without a toggle, while 6 list only five and
    // bring the toggle up.
    for (const Case& c : {Case{0, 0, false}, Case{5, 5, false}, Case{6, 5, true}}) {
        SCOPED_TRACE(c.count);
        MountWith(Days(c.count));
        ASSERT_TRUE(Card() && Card()->IsShown());
        EXPECT_EQ(Listed().size(), c.listed);
        EXPECT_EQ(Toggle()->IsShown(), c.toggle);
        // The empty-list text may be missing from the tree or merely hidden; both count as not
        // shown.
        EXPECT_EQ(tree->FindByText("No scheduled holidays") != nullptr && tree->FindByText("No scheduled holidays")->IsShown(),
                  c.count == 0);
        // Each count needs a page of its own, so the tree goes before the next round publishes its
        // holidays.
        tree.reset();
    }
}

TEST_F(HolidayCardTest, TheToggleExpandsAndStaysExpandedWhileHolidaysGo) {
    MountWith(Days(7));
    EXPECT_EQ(Toggle()->Text(), "View more");
    ASSERT_TRUE(Toggle()->Click());
    host.RunPending();
    EXPECT_EQ(Listed().size(), 7u);
    EXPECT_EQ(Toggle()->Text(), "View less");

    State(Days(6));  // one deleted while expanded
    EXPECT_EQ(Listed().size(), 6u);
    EXPECT_EQ(Toggle()->Text(), "View less");
    State(Days(5));
    EXPECT_EQ(Listed().size(), 5u);
    EXPECT_FALSE(Toggle()->IsShown());

    // The expansion outlives the toggle's absence at five holidays. With six again, one click
    // collapses the list to five; had the expansion been forgotten, the same click would have
    // opened it to six.
    State(Days(6));
    ASSERT_TRUE(Toggle()->Click());
    host.RunPending();
    EXPECT_EQ(Listed().size(), 5u);
    EXPECT_EQ(Toggle()->Text(), "View more");
}

TEST_F(HolidayCardTest, RowsShowDatesBadgesKindsAndASpokenSummary) {
    auto weekly = Holiday("Gym", "2027-01-04 18:00:00", "2027-01-04 19:00:00", false);
    weekly.draft.recurrence.kind = halvo_sipcall_app::kHolidayWeekly;
    weekly.draft.recurrence.weekdays = {"monday"};
    auto old = Holiday("Old", "2025-12-24", "2025-12-26", true);  // ended before the clock's 2026-01-01
    // Four holidays are needed because the spoken name spells out three and counts the rest, so
    // "Fourth" appears there only as "and 1 more".
    MountWith({old, weekly, Holiday("Trip", "2027-03-15 09:00:00", "2027-03-15 17:00:00", false),
               Holiday("Fourth", "2027-04-01", "", true)});
    const std::string shown = hui::PrintNode(*Card());
    // The quotes in these expectations pin the whole text: an all-day range has no times, and
    // "Trip" ends right after "5:00 PM" because it does not repeat.
    EXPECT_THAT(shown, HasSubstr("\"Dec 24, 2025 - Dec 26, 2025\""));
    EXPECT_THAT(shown, HasSubstr("\"Jan 4, 2027, 6:00 PM - Jan 4, 2027, 7:00 PM (Weekly)\""));
    EXPECT_THAT(shown, HasSubstr("\"Mar 15, 2027, 9:00 AM - Mar 15, 2027, 5:00 PM\""));
    std::vector<bool> badges;
    // Each row has an "Ended" badge and only its visibility differs, so the result is one flag per
    // holiday in published order.
    for (hui::Node* b : Card()->FindAll([](const hui::Node& n) { return n.Kind() == "Badge" && n.Text() == "Ended"; }))
        badges.push_back(b->IsShown());
    EXPECT_THAT(badges, ElementsAreArray({true, false, false, false}));
    // The spoken form leaves out the "(Weekly)" that the row shows.
    EXPECT_EQ(Spoken(),
              "Holiday hours, Old Dec 24, 2025 - Dec 26, 2025, Gym Jan 4, 2027, 6:00 PM - Jan 4, 2027, 7:00 PM, "
              "Trip Mar 15, 2027, 9:00 AM - Mar 15, 2027, 5:00 PM, and 1 more");

    State({});
    EXPECT_EQ(Spoken(), "Holiday hours, No scheduled holidays");
    EXPECT_THAT(hui::PrintNode(*Card()), Not(HasSubstr("Gym")));
}

TEST_F(HolidayCardTest, ManageRefreshesAndOpensTheListOnlyWhileEnabled) {
    MountWith(Days(1));
    // Forgets the calls made while mounting, so the refresh found below must come from the click.
    phone.ClearReceived();
    hui::Node* manage = tree->FindById("setting.item.PhoneHolidayHours.manage");
    ASSERT_TRUE(manage->Click());
    host.RunPending();
    EXPECT_TRUE(Model().DialogWindow(hui::kDialogHolidayHours));
    EXPECT_TRUE(phone.LatestCall("phone.holiday_hours.refresh"));
    // Closed here so that the last expectation, that no dialog is open, is not upset by this first
    // half.
    Model().CloseDialog(hui::kDialogHolidayHours);
    tree.reset();

    // Without the edit flag the card is disabled and Manage does nothing.
    MountWith(Days(1), false);
    EXPECT_FALSE(tree->FindById("setting.item.PhoneHolidayHours.manage")->Click());
    host.RunPending();
    EXPECT_FALSE(Model().DialogWindow(hui::kDialogHolidayHours));
}

}  // namespace
}  // namespace phone_tests
