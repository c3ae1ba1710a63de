// The main page's holiday-hours card follows what the phone application publishes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fake_host/phone_application_fake.h>
#include <hVideoUIVelum/SettingDialog/phone_bridge/holiday_hours_messages.h>

#include "phone_page_fixture.h"

namespace phone_tests {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

halvo_sipcall_app::HolidayHourView Holiday(const std::string& name, const std::string& start, const std::string& end,
                                           bool allDay) {
    halvo_sipcall_app::HolidayHourView view;
    view.draft.description = name;
    view.draft.startTime = start;
    view.draft.endTime = end;
    view.draft.allDay = allDay;
    return view;
}

TEST_F(PhonePageTest, HolidayCardShowsOneLinePerPublishedHoliday) {
    auto& phone = host.Family<fake_host::FakePhoneApplication>();
    halvo_sipcall_app::HolidayHoursStateDTO state;
    state.holidayHours = {Holiday("New Year", "2027-01-01 00:00:00", "2027-01-01 23:59:59", true),
                          Holiday("Office move", "2027-03-15 09:00:00", "2027-03-15 17:00:00", false)};
    // The phone application answers the service's query with its holidays.
    phone.SetFieldValue("phone.holiday_hours.state", state.ToJson());
    phone.AnswerQueriesAutomatically(true);
    Sip().SetFeatureOptions(Options({23}, {28}));  // call handling and holiday hours
    MountPage();

    hui::Node* card = tree->FindById("setting.item.PhoneHolidayHours");
    ASSERT_TRUE(card && card->IsShown());
    const std::string shown = hui::PrintNode(*card);
    EXPECT_THAT(shown, HasSubstr("\"New Year\""));
    EXPECT_THAT(shown, HasSubstr("\"2027-01-01\""));
    EXPECT_THAT(shown, HasSubstr("\"2027-03-15 09:00:00 - 2027-03-15 17:00:00\""));

    // A later publication replaces the lines.
    state.holidayHours = {Holiday("Founders", "2027-06-01 00:00:00", "", true)};
    phone.Publish("phone.holiday_hours.state", state.ToJson());
    host.RunPending();
    const std::string after = hui::PrintNode(*tree->FindById("setting.item.PhoneHolidayHours"));
    EXPECT_THAT(after, HasSubstr("\"Founders\""));
    EXPECT_THAT(after, Not(HasSubstr("New Year")));
}

}  // namespace
}  // namespace phone_tests
