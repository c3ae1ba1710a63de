// The business-hours dialog, opened through the phone model's hosting and used
// as the user would; saving goes through the fake call-handling API.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_business_hours_dialogs.h>

#include "phone_model_fixture.h"

namespace phone_tests {
namespace {

using ::testing::ElementsAre;
using halvo_sipcall_app::VekBusinessHourEx;
using Row = CPhoneSettingDataModel::CustomHours;

// Row indexes count from Sunday at 0, the order in which the model's weekday names are walked, so
// Monday is 1.
constexpr int kMonday = 1;

// Drives a real dialog window and compares two sets of rows: the dialog's own, which the controls
// edit, and the model's, which change after the host confirms a save. Tests fill the model first
// with ModelRows, then call Open, because the dialog takes its starting values from the model.
class BusinessHoursDialogTest : public PhoneModelTest {
protected:
    // The model's rows from (open, from, to), Sunday first; days not given stay closed.
    void ModelRows(const std::vector<std::tuple<int, const char*, const char*>>& rows, int type = 0) {
        std::vector<hui::any> out;
        // The loop runs over the weekday names, so a short list still yields a full week, and
        // entries past the last weekday are ignored.
        for (std::size_t i = 0; i < Model().weekdayNames.size(); ++i) {
            Row r(Model().weekdayNames[i]);
            if (i < rows.size()) {
                r.openStatus.Set(std::get<0>(rows[i]));
                r.fromTime.Set(std::get<1>(rows[i]));
                r.toTime.Set(std::get<2>(rows[i]));
            }
            out.emplace_back(r);
        }
        // A new vector replaces the old rows as a whole. The type goes in separately: 0 is custom
        // hours and shows the rows, 1 is open all week and hides them.
        Model().customHours.Set(out);
        Model().businessHoursType.Set(type);
    }
    void Open() {
        // Opening again while the window is up is allowed, and several tests do so to get a dialog
        // that starts afresh from the model.
        Model().NotifyPopupDialog(hui::kDialogBusinessHours, DialogData{1, 0});
        // A fatal assertion in a helper ends the helper, not the test that called it, so a failure
        // here is reported and the test runs on.
        ASSERT_TRUE(Window());
    }
    // Looked up in the model on each call. The result is null once the model has let the window
    // go, so a test that wants to look at a closed window must keep its own pointer beforehand.
    std::shared_ptr<hui::HUIWindow> Window() { return Model().DialogWindow(hui::kDialogBusinessHours); }
    // Needs an open window, as the pointer is used without a check.
    hui::Node* Find(const std::string& id) { return Window()->Content()->FindById(id); }
    // Builds the id of one control in one day's row: part "from" and day "Mon" give
    // "businessHours.from.Mon".
    hui::Node* Find(const std::string& part, const std::string& day) { return Find("businessHours." + part + "." + day); }
    SettingBusinessHoursDialog& Dialog() {
        // Reaches the dialog object behind the content's root node. The cast must succeed, so this
        // is for use while the business-hours window is open.
        return *dynamic_cast<SettingBusinessHoursDialog*>(Window()->Content()->Root()->Custom());
    }
    // The dialog's working row, which holds edits before Save; ModelRow reads the same day from
    // the model. Comparing the two shows whether an edit has leaked out early.
    Row DialogRow(int index) { return Row::Of(Dialog().rows.Get()[static_cast<std::size_t>(index)]); }
    Row ModelRow(int index) { return Row::Of(Model().customHours.Get()[static_cast<std::size_t>(index)]); }
    std::vector<std::string> Options(const std::string& part, const std::string& day) {
        // A control without an options property gives an empty list, so callers check the size
        // before they index into it.
        return Find(part, day)->PropOr(hui::props::kOptions, std::vector<std::string>());
    }
    void Answer(std::function<void(fake_host::FakeCallHandlingSettingsAPI::Listener&)> fn) {
        Api().PostToListeners(std::move(fn));
        // The answer is only posted by the line above; running the pending work delivers it, so
        // the checks after this call see its effects.
        host.RunPending();
    }
    void Save() {
        ASSERT_TRUE(Find("businessHours.save")->Click());
        // Lets the work started by the click finish, so that the request can be counted in the
        // fake as soon as Save returns.
        host.RunPending();
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        // A summary line without a value is turned into an empty string, which keeps the number
        // and order of the lines comparable.
        for (const auto& l : Model().businessHoursLines.Get()) out.push_back(l.value_or(std::string()));
        return out;
    }
    // Monday open 9 to 5 in the dialog, by the user's hand.
    void EditMonday() {
        // The rows are hidden while the type is open all week, so custom hours are chosen before
        // the row is touched.
        ASSERT_TRUE(Find("businessHours.custom")->Click());
        // The click toggles the box, so Monday must be closed in the model when this helper
        // starts; otherwise it would be closed here.
        ASSERT_TRUE(Find("day", "Mon")->Click());
        // The start list has half-hour steps from 12:00 AM, so index 18 is 18 x 30 = 540 minutes,
        // or 9:00 AM.
        ASSERT_TRUE(Find("from", "Mon")->Select(18));  // 9:00 AM
        // The end list begins half an hour after the start, so the start has to be picked first.
        // From 9:30 AM, index 15 adds 450 minutes and gives 5:00 PM.
        ASSERT_TRUE(Find("to", "Mon")->Select(15));    // 5:00 PM
    }
};

TEST_F(BusinessHoursDialogTest, TheTypeShowsOrHidesTheRowsWhichKeepTheirEdits) {
    ModelRows({}, 1);
    Open();
    EXPECT_FALSE(Find("businessHours.rows")->IsShown());
    ASSERT_TRUE(Find("businessHours.custom")->Click());
    EXPECT_EQ(Dialog().hoursType.Get(), 0);
    ASSERT_TRUE(Find("businessHours.rows")->IsShown());
    ASSERT_TRUE(Find("day", "Wed")->Click());
    ASSERT_TRUE(Find("from", "Wed")->Select(2));  // 1:00 AM
    // Switching to open all week and back hides the rows without resetting them, which the checks
    // on Wednesday below confirm in both the controls and the dialog's data.
    ASSERT_TRUE(Find("businessHours.allWeek")->Click());
    EXPECT_FALSE(Find("businessHours.rows")->IsShown());
    ASSERT_TRUE(Find("businessHours.custom")->Click());
    // The fallback is the opposite of the expected value, so a box without a status property fails
    // the check instead of passing by default.
    EXPECT_EQ(Find("day", "Wed")->PropOr(hui::Checkbox::kStatus, hui::Checkbox::unchecked), hui::Checkbox::checked);
    EXPECT_EQ(Find("from", "Wed")->Text(), "1:00 AM");
    EXPECT_EQ(DialogRow(3).fromTime.Get(), "1:00 AM");
    EXPECT_EQ(ModelRow(3).openStatus.Get(), 0);  // nothing reaches the model before Save
    EXPECT_EQ(Model().businessHoursType.Get(), 1);
}

TEST_F(BusinessHoursDialogTest, ADayNotOpenInTheModelShowsTheDefaultTimes) {
    // Status 0, 1 and 2 for Sunday, Monday and Tuesday, each with times that differ from the
    // defaults, so a row that shows 10:30 AM to 7:30 PM has clearly dropped its stored times.
    ModelRows({{0, "6:00 AM", "9:00 PM"}, {1, "8:00 AM", "4:00 PM"}, {2, "7:00 AM", "8:00 PM"}});
    Open();
    EXPECT_EQ(Find("from", "Sun")->Text(), "10:30 AM");
    EXPECT_EQ(Find("to", "Sun")->Text(), "7:30 PM");
    EXPECT_EQ(Find("from", "Mon")->Text(), "8:00 AM");
    EXPECT_EQ(Find("to", "Mon")->Text(), "4:00 PM");
    EXPECT_EQ(Find("day", "Mon")->PropOr(hui::Checkbox::kStatus, hui::Checkbox::unchecked), hui::Checkbox::checked);
    // Only an open day (1) keeps its times; the box shows anything else as not ticked.
    EXPECT_EQ(Find("from", "Tue")->Text(), "10:30 AM");
    EXPECT_EQ(Find("day", "Tue")->PropOr(hui::Checkbox::kStatus, hui::Checkbox::checked), hui::Checkbox::unchecked);
}

TEST_F(BusinessHoursDialogTest, TheEndOptionsAreTheDayAfterTheStartWithTheNextWeekday) {
    // Expected lists for one start time. For 10:30 AM the start index is 21, as 10 hours are 20
    // steps and the half hour is one more. The 48 end options run from 11:00 AM; index 23 lies
    // 11.5 hours later at 10:30 PM and index 47 lies 23.5 hours later at 10:30 AM on Tuesday. The
    // 26 options before midnight carry no suffix, which leaves 22 that do.
    struct Case {
        int day;
        const char* from;
        std::string firstFrom;  // the start list's first option
        int fromIndex;
        std::string firstTo, at23, lastTo;
        std::size_t suffixed;  // options on the next day
    };
    const std::vector<Case> cases = {
        {1, "10:30 AM", "12:00 AM", 21, "11:00 AM", "10:30 PM", "10:30 AM (Tue)", 22},
        {1, "10:15 AM", "10:15 AM", 0, "10:30 AM", "10:00 PM", "10:00 AM (Tue)", 21},  // off the grid: listed first
        {1, "11:30 PM", "12:00 AM", 47, "12:00 AM (Tue)", "11:30 AM (Tue)", "11:30 PM (Tue)", 48},
        {1, "12:00 AM", "12:00 AM", 0, "12:30 AM", "12:00 PM", "12:00 AM (Tue)", 1},
        {1, "12:00 PM", "12:00 AM", 24, "12:30 PM", "12:00 AM (Tue)", "12:00 PM (Tue)", 25},
        {6, "9:45 PM", "9:45 PM", 0, "10:00 PM", "9:30 AM (Sun)", "9:30 PM (Sun)", 44},  // Saturday wraps to Sunday
    };
    for (const auto& c : cases) {
        // The other days are closed with default times, so the day under test is the one row whose
        // start comes from the case.
        std::vector<std::tuple<int, const char*, const char*>> rows(7, {0, "10:30 AM", "7:30 PM"});
        rows[static_cast<std::size_t>(c.day)] = {1, c.from, "7:30 PM"};
        ModelRows(rows);
        Open();
        const std::string day = Model().weekdayNames[static_cast<std::size_t>(c.day)];
        const auto from = Options("from", day);
        ASSERT_FALSE(from.empty()) << c.from;
        EXPECT_EQ(from.front(), c.firstFrom) << c.from;
        // The fallback of -1 is no valid index, so a missing property cannot match an expected
        // index of 0.
        EXPECT_EQ(Find("from", day)->PropOr(hui::props::kSelectedIndex, -1), c.fromIndex) << c.from;
        EXPECT_EQ(Find("from", day)->Text(), c.from) << c.from;
        const auto to = Options("to", day);
        // The length is 48 for a start on or off the half-hour grid, a full day of steps. It is a
        // fatal check because fixed positions are read next.
        ASSERT_EQ(to.size(), 48u) << c.from;
        EXPECT_EQ(to.front(), c.firstTo) << c.from;
        EXPECT_EQ(to[23], c.at23) << c.from;
        EXPECT_EQ(to.back(), c.lastTo) << c.from;
        // The weekday suffix is found by its opening " (", so the count tells where midnight falls
        // in the list.
        EXPECT_EQ(static_cast<std::size_t>(std::count_if(to.begin(), to.end(),
                                                         [](const std::string& t) { return t.find(" (") != t.npos; })),
                  c.suffixed)
            << c.from;
    }
}

TEST_F(BusinessHoursDialogTest, ChangingTheStartKeepsTheEndAndTheStoredEndHasNoSuffix) {
    ModelRows({{0, "", ""}, {1, "9:00 AM", "5:00 PM"}});
    Open();
    EXPECT_EQ(Find("to", "Mon")->Text(), "5:00 PM");
    // Index 26 is 13 hours after midnight. The end list is rebuilt to begin at 1:30 PM, and 5:00
    // PM is still in it, so the chosen end survives.
    ASSERT_TRUE(Find("from", "Mon")->Select(26));  // 1:00 PM
    EXPECT_EQ(DialogRow(kMonday).fromTime.Get(), "1:00 PM");
    EXPECT_EQ(Options("to", "Mon").front(), "1:30 PM");
    EXPECT_EQ(Find("to", "Mon")->Text(), "5:00 PM");
    EXPECT_EQ(DialogRow(kMonday).toTime.Get(), "5:00 PM");

    // A start after the end: the same end is offered on the next day.
    ASSERT_TRUE(Find("from", "Mon")->Select(40));  // 8:00 PM
    // The list now begins at 8:30 PM, so 5:00 PM is reached on Tuesday. The suffix belongs to the
    // option's text; the row stores the bare time.
    EXPECT_EQ(Find("to", "Mon")->Text(), "5:00 PM (Tue)");
    EXPECT_EQ(DialogRow(kMonday).toTime.Get(), "5:00 PM");

    // From 8:30 PM, nine half-hour steps add 4.5 hours and give 1:00 AM on Tuesday.
    ASSERT_TRUE(Find("to", "Mon")->Select(9));  // 1:00 AM the next day
    EXPECT_EQ(Find("to", "Mon")->Text(), "1:00 AM (Tue)");
    EXPECT_EQ(DialogRow(kMonday).toTime.Get(), "1:00 AM");
}

TEST_F(BusinessHoursDialogTest, RepeatShowsOnHoverOrFocusAndCopiesTheTimesToEveryDay) {
    // Monday and Tuesday are open with different times, so copying Monday's row can be seen on an
    // open day as well as on closed ones.
    ModelRows({{0, "", ""}, {1, "8:00 AM", "6:00 PM"}, {1, "9:00 AM", "5:00 PM"}});
    Open();
    ASSERT_TRUE(Find("businessHours.custom")->Click());
    hui::Node* repeat = Find("repeat", "Mon");
    EXPECT_FALSE(repeat->IsShown());
    Find("row", "Mon")->Hover(true);
    EXPECT_TRUE(repeat->IsShown());
    EXPECT_FALSE(Find("repeat", "Tue")->IsShown());
    Find("row", "Mon")->Hover(false);
    EXPECT_FALSE(repeat->IsShown());
    // Focus on the box, the start or the end is enough to show the button, so it can be reached
    // without a mouse; losing focus hides it again.
    for (const char* part : {"day", "from", "to"}) {
        ASSERT_TRUE(Find(part, "Mon")->Focus()) << part;
        EXPECT_TRUE(repeat->IsShown()) << part;
        ASSERT_TRUE(Find(part, "Mon")->Blur()) << part;
        EXPECT_FALSE(repeat->IsShown()) << part;
    }

    Find("row", "Mon")->Hover(true);
    // Repeat rebuilds the rows, so the checks from here on look controls up again by id and no
    // longer use the pointer taken before the click.
    ASSERT_TRUE(repeat->Click());
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(DialogRow(i).fromTime.Get(), "8:00 AM") << i;
        EXPECT_EQ(DialogRow(i).toTime.Get(), "6:00 PM") << i;
        // Repeat copies the times but not the open state: Monday and Tuesday stay open and the
        // other days stay closed.
        EXPECT_EQ(DialogRow(i).openStatus.Get(), i == 1 || i == 2 ? 1 : 0) << i;
        const std::string day = Model().weekdayNames[static_cast<std::size_t>(i)];
        EXPECT_EQ(Find("from", day)->Text(), "8:00 AM") << i;
        EXPECT_EQ(Find("to", day)->Text(), "6:00 PM") << i;
    }
    // The rebuilt rows edit the dialog's new rows.
    ASSERT_TRUE(Find("from", "Mon")->Select(20));  // 10:00 AM
    ASSERT_TRUE(Find("day", "Sun")->Click());
    EXPECT_EQ(DialogRow(kMonday).fromTime.Get(), "10:00 AM");
    EXPECT_EQ(DialogRow(0).openStatus.Get(), 1);
    EXPECT_EQ(ModelRow(kMonday).fromTime.Get(), "8:00 AM");
}

TEST_F(BusinessHoursDialogTest, RebuildsAndRepeatsLeaveNoUpdateFunctionsBehind) {
    ModelRows({{1, "8:00 AM", "6:00 PM"}});
    // The counts are taken before the dialog opens, so they are the level the model's states must
    // return to once it has closed. These states outlive the dialog, and a function left on them
    // would still be called.
    const std::size_t typeFns = Model().businessHoursType.UpdateCount();
    const std::size_t rowsFns = Model().customHours.UpdateCount();
    Open();
    const auto counts = [&] {
        std::vector<std::size_t> out;
        for (int i = 0; i < 7; ++i) {
            // Reads the row in place by reference, because the functions registered on the
            // dialog's own states are what is being counted.
            const Row& row = *Dialog().rows.Get()[static_cast<std::size_t>(i)].get_if<Row>();
            out.push_back(row.openStatus.UpdateCount() + row.fromTime.UpdateCount() + row.toTime.UpdateCount());
        }
        return out;
    };
    const auto first = counts();
    EXPECT_EQ(first[0], 2u);  // the row's start and end functions
    int start = 0;
    for (int round = 0; round < 5; ++round) {
        ASSERT_TRUE(Find("businessHours.custom")->Click());
        for (const char* day : {"Sun", "Wed", "Sat"}) {
            // The index runs from 1 to 15 over five rounds of three days, 12:30 AM to 7:30 AM, so
            // no pick repeats an earlier one and each Repeat has something to copy.
            ASSERT_TRUE(Find("from", day)->Select(++start));  // each Repeat brings new times
            Find("row", day)->Hover(true);
            ASSERT_TRUE(Find("repeat", day)->Click());
            host.RunPending();
        }
        EXPECT_EQ(counts(), first) << round;
        // Opening over the open window must replace the old registrations, not add to them.
        Open();
        EXPECT_EQ(counts(), first) << round;
    }
    Model().CloseDialog(hui::kDialogBusinessHours);
    host.RunPending();
    EXPECT_EQ(Model().businessHoursType.UpdateCount(), typeFns);
    EXPECT_EQ(Model().customHours.UpdateCount(), rowsFns);
}

TEST_F(BusinessHoursDialogTest, SaveWithoutConflictClosesAndTheModelFollowsOnlyASuccessfulUpdate) {
    // Starts as open all week, so a change to 0 later can come only from the saved custom hours.
    ModelRows({}, 1);
    // Builds the summary now, so that the lines kept for comparison match the model's present
    // hours.
    Model().UpdateBusinessHoursText();
    const auto before = Lines();
    Open();
    EditMonday();
    Save();
    ASSERT_EQ(Api().CountNamed("CheckBusinessHour"), 1u);
    // Kept to show that the update sends exactly the record that was checked, and that the model
    // ends up with it.
    const auto checked = *Api().RequestsNamed("CheckBusinessHour")[0].args.as<VekBusinessHourEx>();
    EXPECT_EQ(Model().businessHoursType.Get(), 1);  // not before the host has saved them
    EXPECT_FALSE(Window()->IsClosed());

    // Holds the window past its closing, so IsClosed can still be asked after the answer.
    auto window = Window();
    // Result 0 with false as the last argument means no conflict, so the dialog closes and sends
    // the update without asking the user.
    Answer([](auto& l) { l.OnRequestCheckBusinessHourDone("c", 0, "", false); });
    EXPECT_TRUE(window->IsClosed());
    ASSERT_EQ(Api().CountNamed("UpdateBusinessHourEx"), 1u);
    EXPECT_EQ(*Api().RequestsNamed("UpdateBusinessHourEx")[0].args.as<VekBusinessHourEx>(), checked);
    EXPECT_EQ(Model().businessHoursType.Get(), 1);

    // A refused update leaves the model's hours and summary as they were.
    Answer([](auto& l) { l.OnUpdateBusinessHourExDone("u", 3, "Not saved", VekBusinessHourEx{}); });
    EXPECT_EQ(Model().businessHoursType.Get(), 1);
    EXPECT_EQ(Lines(), before);
    EXPECT_EQ(Helper().errorText.Get(), "Not saved");

    // Saved: the host returns no record, so the hours as sent are applied.
    Open();
    EditMonday();
    Save();
    Answer([](auto& l) { l.OnRequestCheckBusinessHourDone("c", 0, "", false); });
    Answer([](auto& l) { l.OnUpdateBusinessHourExDone("u", 0, "", VekBusinessHourEx{}); });
    EXPECT_EQ(Model().businessHoursType.Get(), 0);
    EXPECT_EQ(ModelRow(kMonday).openStatus.Get(), 1);
    EXPECT_EQ(ModelRow(kMonday).fromTime.Get(), "9:00 AM");
    EXPECT_EQ(ModelRow(kMonday).toTime.Get(), "5:00 PM");
    EXPECT_EQ(ModelRow(0).openStatus.Get(), 0);
    EXPECT_THAT(Lines(), ElementsAre("9:00 AM - 5:00 PM Mon"));
    EXPECT_EQ(Model().businessHourSetting, checked);
}

TEST_F(BusinessHoursDialogTest, TheHostsReturnedRecordWinsOverTheSentHours) {
    ModelRows({}, 1);
    Open();
    EditMonday();
    Save();
    Answer([](auto& l) { l.OnRequestCheckBusinessHourDone("c", 0, "", false); });
    VekBusinessHourEx returned;
    // Always open contradicts the custom hours that were sent, and the one day makes the record
    // differ from the empty one that counts as no record.
    returned.alwaysOpen = true;
    returned.days.resize(1);
    Answer([&](auto& l) { l.OnUpdateBusinessHourExDone("u", 0, "", returned); });
    // The sent hours would have turned the type to 0. As 1 is also the starting value, the next
    // check is the one that shows the returned record was stored.
    EXPECT_EQ(Model().businessHoursType.Get(), 1);
    EXPECT_EQ(Model().businessHourSetting, returned);
}

TEST_F(BusinessHoursDialogTest, AConflictsCancelKeepsTheModelAndItsConfirmSaves) {
    ModelRows({}, 1);
    Open();
    EditMonday();
    Save();
    // True as the last argument reports a conflict: the question opens on top and the
    // business-hours window stays, with no update sent yet.
    Answer([](auto& l) { l.OnRequestCheckBusinessHourDone("c", 0, "", true); });
    ASSERT_TRUE(Model().DialogWindow(hui::kDialogBusinessHoursConflict));
    EXPECT_FALSE(Window()->IsClosed());
    ASSERT_TRUE(
        Model().DialogWindow(hui::kDialogBusinessHoursConflict)->Content()->FindById("businessHoursConflict.cancel")->Click());
    EXPECT_EQ(Model().businessHoursType.Get(), 1);
    EXPECT_EQ(ModelRow(kMonday).openStatus.Get(), 0);
    EXPECT_EQ(Api().CountNamed("UpdateBusinessHourEx"), 0u);

    Save();  // the edits are still there
    Answer([](auto& l) { l.OnRequestCheckBusinessHourDone("c", 0, "", true); });
    ASSERT_TRUE(Model()
                    .DialogWindow(hui::kDialogBusinessHoursConflict)
                    ->Content()
                    ->FindById("businessHoursConflict.confirm")
                    ->Click());
    // Confirm closes the business-hours window as well, and sends a single update although the
    // hours were checked twice.
    EXPECT_FALSE(Window());
    ASSERT_EQ(Api().CountNamed("UpdateBusinessHourEx"), 1u);
    Answer([](auto& l) { l.OnUpdateBusinessHourExDone("u", 0, "", VekBusinessHourEx{}); });
    EXPECT_EQ(Model().businessHoursType.Get(), 0);
    EXPECT_EQ(ModelRow(kMonday).fromTime.Get(), "9:00 AM");
}

TEST_F(BusinessHoursDialogTest, WithoutTheServiceSaveSaysSoAndCommitsNothing) {
    ModelRows({}, 1);
    Open();
    EditMonday();
    // The service goes away after the edits, so the failure is met at Save. The window stays open
    // with the model untouched.
    Sip().SetCallHandlingSettingsAPI(nullptr);
    Save();
    EXPECT_TRUE(Helper().errorWindow);
    EXPECT_EQ(Helper().errorText.Get(), "Your business hours could not be saved. Please try again.");
    EXPECT_EQ(Model().businessHoursType.Get(), 1);
    EXPECT_EQ(ModelRow(kMonday).openStatus.Get(), 0);
    EXPECT_FALSE(Window()->IsClosed());
    Sip().SetCallHandlingSettingsAPI(&Api());
}

TEST_F(BusinessHoursDialogTest, CancelClosesAndSavesNothingEvenWhenACheckIsOnItsWay) {
    ModelRows({}, 1);
    Open();
    EditMonday();
    ASSERT_TRUE(Find("businessHours.cancel")->Click());
    EXPECT_FALSE(Window());
    // Cancelling before Save must not even start a check.
    EXPECT_EQ(Api().CountNamed("CheckBusinessHour"), 0u);

    Open();
    EditMonday();
    Save();
    // The check is already with the host when the user cancels. Its answer arrives afterwards
    // without a conflict, which would normally send the update, and must now be ignored.
    ASSERT_TRUE(Find("businessHours.cancel")->Click());
    Answer([](auto& l) { l.OnRequestCheckBusinessHourDone("c", 0, "", false); });
    EXPECT_EQ(Api().CountNamed("UpdateBusinessHourEx"), 0u);
    EXPECT_EQ(Model().businessHoursType.Get(), 1);
}

}  // namespace
}  // namespace phone_tests
