// The holiday list (dialog 8) mounted through the dialog hosting, as a user
// meets it, over the simulated phone application.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fake_host/phone_application_fake.h>
#include <hVideoUIVelum/SettingDialog/phone_bridge/holiday_hours_service.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_ui_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_holiday_hours_row_view.h>
#include <vekbase/time.h>

#include "../phone_model/phone_model_fixture.h"

namespace phone_tests {
namespace {

using namespace halvo_sipcall_app;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Drives the holiday list from the outside: a state goes out as a phone event, the tests read the
// mounted tree and click its buttons, then look at the shared UI model, the dialog windows and the
// calls recorded by the phone fake. The fixture fetches the holiday service first, so a state
// published before the dialog opens can already be there when it mounts. Row lookups go through
// the open dialog without a null check, so a test has to open the list before it asks for a row.
// RunPending lets queued work finish before results are read.
HolidayHourView ListedHoliday(const std::string& id, const std::string& name, const std::string& start,
                              const std::string& end, bool allDay = false) {
    HolidayHourView view;
    view.holidayHourId = id;
    view.draft.description = name;
    view.draft.startTime = start;
    view.draft.endTime = end;
    view.draft.allDay = allDay;
    return view;
}

// Ids run from h0 to h(n-1), so no two rows share one. The dates are all alike because the limit
// test cares about the number of holidays, not their content.
std::vector<HolidayHourView> Many(int n) {
    std::vector<HolidayHourView> out;
    for (int i = 0; i < n; ++i) out.push_back(ListedHoliday("h" + std::to_string(i), "Day", "2027-02-01", "2027-02-01", true));
    return out;
}

class HolidayListTest : public PhoneModelTest {
protected:
    // The feature flag is set before the service is fetched, and the fetch is made for its effect,
    // its result being thrown away. RunPending then finishes what that queued, so a test begins
    // with a settled host.
    HolidayListTest() {
        Model().holidayHoursEnabled.Set(true);
        (void)GetHolidayHoursService();
        host.RunPending();
    }
    static HolidayHoursUiDataModel& Holidays() { return HolidayHoursUiDataModel::GetInstance(); }
    // Sends a complete list, not a change: a holiday left out of the next call loses its row. The
    // state travels in its JSON form, so serialisation is exercised too, and pending work is run
    // before returning so that callers can look at the rows at once.
    void Publish(const std::vector<HolidayHourView>& holidays) {
        HolidayHoursStateDTO state;
        state.holidayHours = holidays;
        phone.Publish("phone.holiday_hours.state", state.ToJson());
        host.RunPending();
    }
    // Asks for the dialog as a popup, lets the host mount it, then looks the window up. Null means
    // that no window came up.
    hui::MountedTree* Open() {
        Model().NotifyPopupDialog(hui::kDialogHolidayHours, {1, 0});
        host.RunPending();
        auto window = Model().DialogWindow(hui::kDialogHolidayHours);
        return window ? window->Content() : nullptr;
    }
    // Finds the tree of a dialog that is already open and does not open one; null once it has been
    // closed.
    hui::MountedTree* List() {
        auto window = Model().DialogWindow(hui::kDialogHolidayHours);
        return window ? window->Content() : nullptr;
    }
    // Gives null for an id without a row, which is how a test sees that a row has gone. Look the
    // row up again after a Publish instead of keeping its pointer.
    hui::Node* Row(const std::string& id) { return List()->FindById("holidayRow." + id); }
    // Keeps visible, non-empty texts in the order FindAll returns them, so an exact match checks
    // what a row says, in which order, and that hidden parts add nothing.
    std::vector<std::string> Shown(hui::Node* row) {
        std::vector<std::string> out;
        for (hui::Node* n : row->FindAll([](const hui::Node& node) { return node.IsShown() && !node.Text().empty(); }))
            out.push_back(n->Text());
        return out;
    }
    // False covers both a row without a divider node and a row whose divider is hidden.
    bool DividerShown(hui::Node* row) {
        hui::Node* d = row->FindByKind("Divider");
        return d && d->IsShown();
    }

    // Default member initialisers run before the constructor body, so the fake has been requested
    // from the host by the time the service is fetched.
    fake_host::FakePhoneApplication& phone = host.Family<fake_host::FakePhoneApplication>();
};

// One dialog stays open across three published states, so the checks cover rows being updated as
// well as rows being built.
TEST_F(HolidayListTest, ShowsTheEmptyViewThenRowsThatFollowTheState) {
    hui::MountedTree* list = Open();
    ASSERT_TRUE(list);
    EXPECT_EQ(Model().DialogWindow(hui::kDialogHolidayHours)->GetTitle(), "Holiday hours");
    EXPECT_TRUE(list->FindById("holidayHoursDialog.empty")->IsShown());
    EXPECT_TRUE(list->FindByText("No holidays scheduled yet")->IsShown());
    EXPECT_TRUE(list->FindById("holidayHoursDialog.add")->IsEnabled());

    auto yearly = ListedHoliday("y", "New Year", "2027-01-01", "2027-01-01", true);
    yearly.draft.recurrence.kind = kHolidayYearlyOnDate;
    yearly.draft.recurrence.month = 1;
    yearly.draft.recurrence.dayOfMonth = 1;
    // Two yearly dates counted from Jan 1, 2027 end on Jan 1, 2028, which is the until date
    // expected in the row's text.
    yearly.draft.recurrence.count = 2;
    auto admin = ListedHoliday("a", "Site day", "2027-05-01 09:00:00", "2027-05-01 09:00:00");
    admin.source = HolidayHourSource(2);
    Publish({ListedHoliday("old", "Old", "2025-12-24 09:00:00", "2025-12-24 17:30:00"), yearly, admin});
    // With rows to show, the empty view has left the tree altogether; it is not merely hidden.
    ASSERT_FALSE(list->FindById("holidayHoursDialog.empty"));

    EXPECT_THAT(Shown(Row("old")), ElementsAre("Ended", "Old", "Edit", "Delete",
                                               "Dec 24, 2025, 9:00 AM - Dec 24, 2025, 5:30 PM  (8h 30m)"));
    // An all-day holiday that starts and ends on the same date counts as one day, hence (1d).
    EXPECT_THAT(Shown(Row("y")), ElementsAre("New Year", "Edit", "Delete", "Jan 1, 2027  (1d)",
                                             "Annually on January 1, 2 times, until Jan 1, 2028"));
    // No duration for an empty span; the admin's badge in place of the buttons.
    EXPECT_THAT(Shown(Row("a")), ElementsAre("Site day", "Set by your admin", "May 1, 2027, 9:00 AM"));
    EXPECT_TRUE(DividerShown(Row("old")));
    EXPECT_TRUE(DividerShown(Row("y")));
    EXPECT_FALSE(DividerShown(Row("a")));

    // Another state while open: the last row changes, and so does the divider.
    Publish({ListedHoliday("old", "Old", "2025-12-24 09:00:00", "2025-12-24 17:30:00"), yearly});
    EXPECT_FALSE(Row("a"));
    EXPECT_FALSE(DividerShown(Row("y")));

    // Rows with empty ids: only the very last one has no divider.
    Publish({ListedHoliday("", "One", "2027-01-01", "", true), ListedHoliday("", "Two", "2027-01-02", "", true)});
    // With empty ids Row cannot tell the two rows apart, so the dividers are gathered from the
    // whole tree in order.
    std::vector<bool> dividers;
    for (hui::Node* d : List()->FindAll([](const hui::Node& n) { return n.Kind() == "Divider"; }))
        dividers.push_back(d->IsShown());
    EXPECT_THAT(dividers, ElementsAre(true, false));

    ASSERT_TRUE(List()->FindById("holidayHoursDialog.close")->Click());
    EXPECT_FALSE(Model().DialogWindow(hui::kDialogHolidayHours));
}

// The odd fields are the lowest 32-bit integer and a year far beyond four digits. A start or end
// that is no date appears as its raw text, the duration is left out, and no row gets the Ended
// badge.
TEST_F(HolidayListTest, DatesOutsideTheStoredRangeShowNoDurationAndNoEnd) {
    Publish({ListedHoliday("far", "Far", "2026-06-01 09:00:00", "300000000-01-01 09:00:00"),
             ListedHoliday("min", "Min", "-2147483648-01-01", "2026-06-01", true),
             ListedHoliday("month", "Month", "2026-06-01 09:00:00", "2026--2147483648-01 10:00:00")});
    ASSERT_TRUE(Open());
    EXPECT_THAT(Shown(Row("far")), ElementsAre("Far", "Edit", "Delete", "Jun 1, 2026, 9:00 AM - 300000000-01-01 09:00:00"));
    EXPECT_THAT(Shown(Row("min")), ElementsAre("Min", "Edit", "Delete", "-2147483648-01-01 - Jun 1, 2026"));
    // In the raw end the first hyphen separates year and month, and the second is the month's
    // minus sign.
    EXPECT_THAT(Shown(Row("month")),
                ElementsAre("Month", "Edit", "Delete", "Jun 1, 2026, 9:00 AM - 2026--2147483648-01 10:00:00"));
}

TEST_F(HolidayListTest, AddPreparesANewHolidayFromTheWallClock) {
    // Fifty minutes before midnight on the last day of the year, so the default end one day later
    // has to change day, month and year at once.
    Vek::WallClock::SetBaseUnixMs(1767222600000);  // 2025-12-31 23:10 UTC
    // Leftovers of an earlier edit are planted in the shared model; Add has to replace both.
    Holidays().endText.Set(std::string("stale"));
    Holidays().isEditing.Set(true);
    hui::MountedTree* list = Open();
    // Read after the dialog has opened, so the difference checked below counts just the steps that
    // follow the click.
    const int revision = Holidays().pickerRevision.Get();
    ASSERT_TRUE(list->FindById("holidayHoursDialog.add")->Click());
    host.RunPending();

    auto& h = Holidays();
    EXPECT_FALSE(h.isEditing.Get());
    EXPECT_EQ(h.editingEntry, HolidayHoursEntry());
    EXPECT_EQ(h.editingRecurrence.ToJson(), HolidayRecurrence().ToJson());
    EXPECT_EQ(h.startText.Get(), "2025-12-31 23:10");
    EXPECT_EQ(h.endText.Get(), "2026-01-01 23:10");
    EXPECT_EQ(h.rangeText.Get(), "2025-12-31 23:10 - 2026-01-01 23:10");
    EXPECT_EQ(h.durationText.Get(), "1d");
    EXPECT_EQ(h.pickerRevision.Get(), revision + 3);  // the reset, the start, the editor's default recurrence end
    ASSERT_TRUE(Model().DialogWindow(hui::kDialogHolidayHoursEditor));
    EXPECT_EQ(Model().DialogWindow(hui::kDialogHolidayHoursEditor)->GetTitle(), "Add a new holiday");
}

// Editing begins from the series' own start, not from the date its row shows. Taking the
// occurrence of March 2 would begin the series eight weeks after January 5.
TEST_F(HolidayListTest, EditStartsFromTheHolidaysOwnTimesAndRule) {
    auto weekly = ListedHoliday("w", "Gym", "2026-01-05 18:00:00", "2026-01-05 19:30:00");
    weekly.draft.recurrence.kind = kHolidayWeekly;
    weekly.draft.recurrence.weekdays = {"monday"};
    weekly.occurrence.startTime = "2026-03-02 18:00:00";  // the row shows the next one
    weekly.occurrence.endTime = "2026-03-02 19:30:00";
    Publish({weekly, ListedHoliday("d", "Bare", "2025-07-04", ""), ListedHoliday("u", "Odd", "soon", "later")});
    hui::MountedTree* list = Open();

    struct Case {
        std::string id, start, end, range;
        int kind;
    };
    // The weekly holiday goes first, so a rule or time left over from it would show up in the two
    // plain ones. An empty end takes the start, which gives d 2025-07-04 00:00 twice, while
    // unreadable texts leave start, end and range empty.
    const Case cases[] = {
        {"w", "2026-01-05 18:00", "2026-01-05 19:30", "2026-01-05 18:00 - 2026-01-05 19:30", kHolidayWeekly},
        {"d", "2025-07-04 00:00", "2025-07-04 00:00", "2025-07-04 00:00 - 2025-07-04 00:00", 0},
        {"u", "", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Closing the editor of the previous pass ensures that the window found below was opened
        // by this pass's click.
        Model().CloseDialog(hui::kDialogHolidayHoursEditor);
        ASSERT_TRUE(Row(c.id)->FindById("holidayRow.edit")->Click());
        host.RunPending();
        auto& h = Holidays();
        EXPECT_TRUE(h.isEditing.Get());
        EXPECT_EQ(h.editingEntry.id, c.id);
        EXPECT_EQ(h.startText.Get(), c.start);
        EXPECT_EQ(h.endText.Get(), c.end);
        EXPECT_EQ(h.rangeText.Get(), c.range);
        EXPECT_EQ(h.editingRecurrence.kind, c.kind);
        ASSERT_TRUE(Model().DialogWindow(hui::kDialogHolidayHoursEditor));
        EXPECT_EQ(Model().DialogWindow(hui::kDialogHolidayHoursEditor)->GetTitle(), "Edit holiday");
    }
    // The last pass edited u: its entry keeps the raw text although the start field is blank.
    EXPECT_EQ(Holidays().editingEntry.start, "soon");
    EXPECT_TRUE(list);
}

TEST_F(HolidayListTest, AnEditOfAHolidayGoneFromTheStateUsesTheRow) {
    auto gone = ListedHoliday("g", "Gone", "2026-01-05 18:00:00", "2026-01-05 19:00:00");
    gone.draft.recurrence.kind = kHolidayDaily;
    // This state goes straight to the model, past the service, so the two disagree on whether g
    // exists.
    HolidayHoursStateDTO shown;
    shown.holidayHours = {gone};
    Publish({gone});
    Open();
    Publish({});  // the service forgets it; the model keeps a stale list
    Holidays().ApplyHolidayHoursState(shown);
    host.RunPending();
    ASSERT_TRUE(Row("g")->FindById("holidayRow.edit")->Click());
    EXPECT_EQ(Holidays().startText.Get(), "2026-01-05 18:00");
    // The row supplies the start but not the daily rule, so the edit begins as not recurring.
    EXPECT_EQ(Holidays().editingRecurrence.kind, kHolidayNotRecurring);
}

// Delete on a row stores the id and name and opens the confirmation; the confirmation's own button
// sends the remove call.
TEST_F(HolidayListTest, DeleteAsksThenRemovesThroughThePhoneApplication) {
    Publish({ListedHoliday("h1", "May Day", "2027-05-01", "", true)});
    Open();
    ASSERT_TRUE(Row("h1")->FindById("holidayRow.delete")->Click());
    host.RunPending();
    EXPECT_EQ(Holidays().pendingDeleteId.Get(), "h1");
    EXPECT_EQ(Holidays().pendingDeleteName.Get(), "May Day");
    auto confirm = Model().DialogWindow(hui::kDialogHolidayHoursDelete);
    ASSERT_TRUE(confirm);
    ASSERT_TRUE(confirm->Content()->FindById("holidayDeleteDialog.delete")->Click());
    host.RunPending();
    auto call = phone.LatestCall("phone.holiday_hours.remove");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->args[0]["holidayHourId"].asString(), "h1");
    // The fake is driven by hand: the state without the holiday arrives before the call is
    // answered, and the list must end up empty in that order.
    Publish({});
    phone.Resolve(call->id);
    host.RunPending();
    EXPECT_TRUE(List()->FindById("holidayHoursDialog.empty")->IsShown());
    EXPECT_TRUE(Model().DialogWindow(hui::kDialogHolidayHours));  // the list stays open
}

TEST_F(HolidayListTest, AddFollowsTheLiveLimitAndKindSevenCannotBeEdited) {
    Publish(Many(100));
    hui::MountedTree* list = Open();
    hui::Node* add = list->FindById("holidayHoursDialog.add");
    EXPECT_FALSE(add->IsEnabled());
    EXPECT_EQ(add->Get(hui::props::kTooltip), "You have reached the maximum of 100 holidays.");
    // A disabled button refuses the click: it returns false and no editor opens.
    EXPECT_FALSE(add->Click());
    EXPECT_FALSE(Model().DialogWindow(hui::kDialogHolidayHoursEditor));

    auto odd = ListedHoliday("k7", "Shown once", "2027-01-01", "", true);
    odd.draft.recurrence.kind = kHolidayShownWithoutRecurrence;
    // 98 plain holidays and the odd one make 99, one below the maximum, so Add has to be enabled
    // again.
    auto list99 = Many(98);
    list99.push_back(odd);
    Publish(list99);  // one deleted while the window is open
    add = List()->FindById("holidayHoursDialog.add");
    EXPECT_TRUE(add->IsEnabled());
    // The fallback "x" tells a tooltip set to empty from one that is not set, which would return
    // "x" and fail.
    EXPECT_EQ(add->PropOr(hui::props::kTooltip, "x"), "");
    ASSERT_TRUE(add->Click());
    host.RunPending();
    EXPECT_TRUE(Model().DialogWindow(hui::kDialogHolidayHoursEditor));

    // A rule the editor cannot show: Edit disabled, Delete kept.
    EXPECT_FALSE(Row("k7")->FindById("holidayRow.edit")->IsEnabled());
    EXPECT_TRUE(Row("k7")->FindById("holidayRow.delete")->IsEnabled());
}

// Seconds are cut, not rounded: 09:05:59 becomes 09:05. An unreadable time becomes midnight, but
// an unreadable date empties the whole text.
TEST_F(HolidayListTest, DraftTimesNormaliseToMinutes) {
    const std::pair<std::string, std::string> cases[] = {
        {"2025-07-04", "2025-07-04 00:00"},      {"2025-07-04 09:05:59", "2025-07-04 09:05"},
        {"7/4/2025", "2025-07-04 00:00"},        {"2025-07-04 ab", "2025-07-04 00:00"},
        {"", ""},                                {"soon", ""},
    };
    for (const auto& [text, normal] : cases) EXPECT_EQ(NormalizeHolidayDraftTime(text), normal) << text;
}

}  // namespace
}  // namespace phone_tests
