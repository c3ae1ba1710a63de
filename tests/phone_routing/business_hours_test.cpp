// Business hours in the phone model, driven by the fake host's answers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vekbase/logging.h>

#include "../phone_model/phone_model_fixture.h"

namespace phone_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using halvo_sipcall_app::VekBusinessHourDay;
using halvo_sipcall_app::VekBusinessHourEx;
using Row = CPhoneSettingDataModel::CustomHours;

// Tests how the phone model turns business-hour answers into weekday rows and summary lines, and
// how it turns the rows back into a record to check and save. A test posts an answer to the API's
// listeners through Answer, or fills the rows through SetRows, then reads the model, the helper or
// the recorded requests. Entries number the days from 1 for Sunday while rows start at 0, so
// Day(2, ...) belongs to row 1. An entry built without times leaves from and to unset, which the
// model treats differently from midnight.
VekBusinessHourDay Day(int day, int type, const char* from = nullptr, const char* to = nullptr) {
    VekBusinessHourDay d;
    d.dayOfWeek = day;
    d.type = type;
    if (from) d.from = Text(from);
    if (to) d.to = Text(to);
    return d;
}

class BusinessHoursTest : public PhoneModelTest {
protected:
    BusinessHoursTest() {
        Model().Initialize();
        host.Advance(10000);  // well past any earlier generation
    }
    // Runs the posted callback before returning, so a test can capture its locals by reference and
    // check the model on the next line.
    void Answer(std::function<void(fake_host::FakeCallHandlingSettingsAPI::Listener&)> fn) {
        Api().PostToListeners(std::move(fn));
        host.RunPending();
    }
    // A line without a value becomes an empty string instead of being dropped, so a matcher on the
    // result still sees it.
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (const auto& l : Model().businessHoursLines.Get()) out.push_back(l.value_or(std::string()));
        return out;
    }
    // The index is not checked: it must be a row that exists, with 0 for Sunday.
    Row RowOf(int index) { return Row::Of(Model().customHours.Get()[static_cast<std::size_t>(index)]); }
    // Sets the rows from (open, from, to) per weekday, Sunday first.
    void SetRows(const std::vector<std::tuple<int, const char*, const char*>>& rows) {
        std::vector<hui::any> out;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The row takes its name from weekdayNames at this moment, so a test that changes a
            // name has to do so before calling SetRows.
            Row r(Model().weekdayNames[i]);
            r.openStatus.Set(std::get<0>(rows[i]));
            r.fromTime.Set(std::get<1>(rows[i]));
            r.toTime.Set(std::get<2>(rows[i]));
            out.emplace_back(r);
        }
        Model().customHours = out;
        // Type 0 makes the summary use the rows; with type 1 it reads as always open whatever the
        // rows hold.
        Model().businessHoursType = 0;
    }
};

TEST_F(BusinessHoursTest, EachEntryTypeAppliedToItsRow) {
    VekBusinessHourEx hours;
    hours.alwaysOpen = false;
    // Day 9 has no row and must be skipped without touching another one. Day(4, 2) opens row 3 but
    // sends no times.
    hours.days = {Day(1, 0), Day(2, 2, "09:00", "17:30"), Day(3, 1), Day(9, 2, "01:00", "02:00"), Day(4, 2)};
    hours.days.push_back(VekBusinessHourDay{});  // no day: skipped
    Answer([&](auto& l) { l.OnRequestBusinessHourExDone("x", 0, "", hours); });
    EXPECT_EQ(Model().businessHoursType.Get(), 0);
    EXPECT_EQ(RowOf(0).openStatus.Get(), 0);
    EXPECT_EQ(RowOf(1).openStatus.Get(), 1);
    EXPECT_EQ(RowOf(1).fromTime.Get(), "9:00 AM");
    EXPECT_EQ(RowOf(1).toTime.Get(), "5:30 PM");
    EXPECT_EQ(RowOf(2).fromTime.Get(), "12:00 AM");
    EXPECT_EQ(RowOf(2).toTime.Get(), "12:00 AM");
    EXPECT_EQ(RowOf(3).openStatus.Get(), 1);
    EXPECT_EQ(RowOf(3).fromTime.Get(), "10:30 AM");  // no times sent: the row keeps its own
    // The record is kept as received, including the two entries that matched no row.
    EXPECT_EQ(Model().businessHourSetting, hours);
    // Closed rows are left out, and a row running from 12:00 AM to 12:00 AM reads as 24 hours.
    EXPECT_THAT(Lines(), ElementsAre("9:00 AM - 5:30 PM Mon", "24 hours Tue", "10:30 AM - 7:30 PM Wed"));
}

TEST_F(BusinessHoursTest, AnEmptyAnswerGeneratesDefaultsOnceAndIsThrottled) {
    VekBusinessHourEx empty;
    // A record without day entries counts as empty even though alwaysOpen is set.
    empty.alwaysOpen = true;
    logging::CapturedLogs logs;
    Answer([&](auto& l) { l.OnRequestBusinessHourExDone("x", 0, "", empty); });
    EXPECT_TRUE(logs.Contains("OnUpdateBusinessHourExDone: businessHours is empty"));
    ASSERT_EQ(Api().CountNamed("GenerateBusinessHourEx"), 1u);
    const auto record = *Api().RequestsNamed("GenerateBusinessHourEx")[0].args.as<VekBusinessHourEx>();
    ASSERT_EQ(record.days.size(), 7u);
    EXPECT_EQ(record.days[0].type, 0);
    EXPECT_EQ(record.days[1].type, 2);
    EXPECT_EQ(record.days[1].from, Text("09:00:00"));
    EXPECT_EQ(record.days[6].type, 0);
    EXPECT_TRUE(Helper().generateBusinessHourInFlight);

    Answer([&](auto& l) { l.OnRequestBusinessHourExDone("y", 0, "", empty); });  // in flight: nothing
    EXPECT_EQ(Api().CountNamed("GenerateBusinessHourEx"), 1u);
    // The in-flight flag is tested before the time limit, so a repeat during a running request is
    // dropped without the warning.
    EXPECT_FALSE(logs.Contains("GenerateBusinessHourEx called too frequently"));

    // A successful but still empty answer clears the flag and is logged. It must not start another
    // generation, or the two sides could loop.
    Answer([&](auto& l) { l.OnGenerateBusinessHourExDone("g", 0, "", empty); });
    EXPECT_FALSE(Helper().generateBusinessHourInFlight);
    EXPECT_TRUE(logs.Contains("GenerateBusinessHourEx succeeded but businessHours is still empty"));
    // The limit lies between 1500 and 2100 after the first request: this attempt is refused, the
    // one 600 later goes out. The refused attempt does not restart the wait.
    host.Advance(1500);
    Answer([&](auto& l) { l.OnRequestBusinessHourExDone("z", 0, "", empty); });
    EXPECT_EQ(Api().CountNamed("GenerateBusinessHourEx"), 1u);
    EXPECT_TRUE(logs.Contains("GenerateBusinessHourEx called too frequently"));
    host.Advance(600);
    Answer([&](auto& l) { l.OnRequestBusinessHourExDone("w", 0, "", empty); });
    EXPECT_EQ(Api().CountNamed("GenerateBusinessHourEx"), 2u);

    // A failure has to clear the flag too, otherwise later empty answers would be ignored as in
    // flight.
    Answer([&](auto& l) { l.OnGenerateBusinessHourExDone("g", 4, "failed", empty); });
    EXPECT_FALSE(Helper().generateBusinessHourInFlight);
}

TEST_F(BusinessHoursTest, CheckSendsTheRowsAndItsAnswerSavesOrOpensTheConflict) {
    VekBusinessHourEx hours;
    hours.alwaysOpen = false;
    hours.days = {Day(2, 2, "09:00", "17:00"), Day(3, 2, "09:00", "17:00")};
    Answer([&](auto& l) { l.OnRequestBusinessHourExDone("x", 0, "", hours); });
    // These rows differ from the stored entries on purpose: Monday has new times, Tuesday is now
    // closed, and Wednesday is open all day without a stored entry.
    SetRows({{0, "9:00 AM", "5:00 PM"}, {1, "8:30 AM", "4:00 PM"}, {0, "9:00 AM", "5:00 PM"},
             {1, "12:00 AM", "12:00 AM"}, {0, "9:00 AM", "5:00 PM"}, {0, "9:00 AM", "5:00 PM"},
             {0, "9:00 AM", "5:00 PM"}});
    Model().RequestCheckBusinessHour();
    const auto sent = *Api().RequestsNamed("CheckBusinessHour").back().args.as<VekBusinessHourEx>();
    EXPECT_EQ(sent.alwaysOpen, false);
    ASSERT_EQ(sent.days.size(), 7u);  // days without an entry are added from their rows
    // Finds an entry by its day, so the test doesn't depend on the order of the record. The result
    // is dereferenced unchecked, which the size check above makes reasonable.
    const auto day = [&](int d) {
        return *std::find_if(sent.days.begin(), sent.days.end(), [&](const auto& e) { return e.dayOfWeek == d; });
    };
    EXPECT_EQ(day(2).type, 2);
    // Row texts go back in 24-hour form with two-digit hours: "8:30 AM" becomes "08:30" and "4:00
    // PM" becomes "16:00".
    EXPECT_EQ(day(2).from, Text("08:30"));
    EXPECT_EQ(day(2).to, Text("16:00"));
    EXPECT_EQ(day(3).type, 0);
    EXPECT_EQ(day(4).type, 1);  // open all day goes back as all day

    auto dialog = Model().PopupDialog(hui::kDialogBusinessHours, DialogData{1, 0});
    // True reports a conflict: the second dialog opens, the first stays, and nothing is saved yet.
    Answer([](auto& l) { l.OnRequestCheckBusinessHourDone("c", 0, "", true); });
    ASSERT_TRUE(Model().DialogWindow(hui::kDialogBusinessHoursConflict));
    EXPECT_FALSE(dialog->IsClosed());
    EXPECT_EQ(Api().CountNamed("UpdateBusinessHourEx"), 0u);

    Answer([](auto& l) { l.OnRequestCheckBusinessHourDone("c", 6, "Check unavailable", false); });
    EXPECT_FALSE(dialog->IsClosed());
    EXPECT_EQ(Api().CountNamed("UpdateBusinessHourEx"), 0u);
    EXPECT_EQ(Helper().errorText.Get(), "Check unavailable");
    // The failed check dropped the hours: its late answer saves nothing, a new check does.
    Answer([](auto& l) { l.OnRequestCheckBusinessHourDone("c", 0, "", false); });
    EXPECT_FALSE(dialog->IsClosed());
    EXPECT_EQ(Api().CountNamed("UpdateBusinessHourEx"), 0u);
    Model().RequestCheckBusinessHour();

    Answer([](auto& l) { l.OnRequestCheckBusinessHourDone("c", 0, "", false); });
    EXPECT_TRUE(dialog->IsClosed());
    ASSERT_EQ(Api().CountNamed("UpdateBusinessHourEx"), 1u);
    // What is saved is the record that was checked. The rows did not change between the two
    // checks, so it equals the first one sent.
    EXPECT_EQ(*Api().RequestsNamed("UpdateBusinessHourEx")[0].args.as<VekBusinessHourEx>(), sent);
}

TEST_F(BusinessHoursTest, FailedUpdateShowsItsTextAndAppliesNothing) {
    VekBusinessHourEx open;
    open.alwaysOpen = true;
    // One entry keeps this record from counting as empty, so the result code alone decides whether
    // it is applied.
    open.days = {Day(1, 1)};
    Model().businessHoursType = 0;
    Answer([&](auto& l) { l.OnUpdateBusinessHourExDone("u", 3, "Hours overlap a holiday", open); });
    EXPECT_EQ(Model().businessHoursType.Get(), 0);
    EXPECT_EQ(Helper().errorText.Get(), "Hours overlap a holiday");
    Answer([&](auto& l) { l.OnUpdateBusinessHourExDone("u", 0, "", open); });
    EXPECT_EQ(Model().businessHoursType.Get(), 1);
    EXPECT_THAT(Lines(), ElementsAre("Open 24 hours, 7 days a week"));
}

TEST_F(BusinessHoursTest, SummaryLines) {
    const auto closed = std::make_tuple(0, "9:00 AM", "6:00 PM");
    const auto weekday = std::make_tuple(1, "9:00 AM", "6:00 PM");
    SetRows({closed, weekday, weekday, weekday, weekday, weekday, closed});
    Model().UpdateBusinessHoursText();
    // Days with the same hours share one line, in week order.
    EXPECT_THAT(Lines(), ElementsAre("9:00 AM - 6:00 PM Mon, Tue, Wed, Thu, Fri"));

    SetRows({closed, {1, "9:00 AM", "5:00 PM"}, {1, "10:00 AM", "2:00 PM"}, closed, closed, closed,
             {1, "10:00 PM", "6:00 AM"}});
    Model().UpdateBusinessHoursText();
    // Saturday ends earlier than it starts, so the end falls on the next day, whose name follows
    // the time. The week wraps from Sat to Sun.
    EXPECT_THAT(Lines(), ElementsAre("9:00 AM - 5:00 PM Mon", "10:00 AM - 2:00 PM Tue", "10:00 PM - 6:00 AM (Sun) Sat"));

    SetRows({{1, "12:00 AM", "12:00 AM"}, closed, closed, closed, closed, closed, closed});
    Model().UpdateBusinessHoursText();
    EXPECT_THAT(Lines(), ElementsAre("24 hours Sun"));

    SetRows({closed, closed, closed, closed, closed, closed, closed});
    Model().UpdateBusinessHoursText();
    EXPECT_THAT(Lines(), ElementsAre("Closed on all days"));

    Model().businessHoursType = 1;
    Model().UpdateBusinessHoursText();
    EXPECT_THAT(Lines(), ElementsAre("Open 24 hours, 7 days a week"));

    EXPECT_EQ(Model().GetNextDay("Sat"), "Sun");
    EXPECT_EQ(Model().GetNextDay("Mon"), "Tue");
    // An unknown name gives an empty text instead of some default day.
    EXPECT_EQ(Model().GetNextDay("Someday"), "");
}

TEST_F(BusinessHoursTest, PlaceholdersAreReplacedAsPlainText) {
    Model().weekdayNames[1] = "%2$@day";  // a day name that looks like a placeholder
    SetRows({{0, "9:00 AM", "5:00 PM"}, {1, "9:00 AM", "5:00 PM"}, {1, "9:00 AM", "5:00 PM"}, {0, "", ""},
             {0, "", ""}, {0, "", ""}, {0, "", ""}});
    Model().UpdateBusinessHoursText();
    // The name must come through untouched. If inserted text were scanned again, its "%2$@" would
    // be taken for a placeholder and filled in.
    EXPECT_THAT(Lines(), ElementsAre("9:00 AM - 5:00 PM %2$@day, Tue"));
}

TEST_F(BusinessHoursTest, CopiesOfARowCopyItsValues) {
    Row a("Mon");
    a.openStatus.Set(1);
    Row b = a;
    b.fromTime.Set("8:00 AM");
    EXPECT_EQ(a.fromTime.Get(), "10:30 AM");
    // Equal values are not enough: each row needs its own field object, or a write to the copy
    // would also change the original.
    EXPECT_FALSE(a.openStatus.SameAs(b.openStatus));
    a = b;
    EXPECT_EQ(a.fromTime.Get(), "8:00 AM");
}

}  // namespace
}  // namespace phone_tests
