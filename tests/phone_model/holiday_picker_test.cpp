// The holiday editor's date and time picker, opened from a button's popover
// as the editor opens it, and the model's date texts it writes on OK.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fake_host/host_locale.h>
#include <hUI/controls.h>
#include <hUI/mount.h>
#include <hUI/popover_close.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_ui_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_holiday_date_time_picker_view.h>
#include <vekbase/time.h>

#include "phone_model_fixture.h"

namespace phone_tests {
namespace {

// These ids name the anchor buttons, not the picker. Each popover hangs off its own anchor, so
// Open and IsOpen take one of these, while Find searches for the picker's own nodes by their
// shared prefix.
constexpr const char* kStartButton = "start";
constexpr const char* kEndButton = "end";
constexpr const char* kUntilButton = "until";

// Builds an anchor the way the editor does. The target number selects the text the picker edits: 0
// the start, 1 the end, 2 the recurrence end. The close policy is what lets a click on another
// button dismiss the popup.
hui::View PickerButton(const char* id, unsigned target) {
    auto button = hui::BasicButton(std::string(id)).id(id);
    return hui::WithPopoverClosePolicy(button, hui::kPopoverClosesOnOutsidePress)
        .popover(hui::PopupContentBuilder([target](hui::PopupContext& context) {
            // The picker gets the popup's close function, so its OK and Cancel can dismiss the
            // popover themselves. Tests set the model's texts after mounting and expect the picker
            // to show them, so the content has to be built on opening, not at mount.
            return std::make_shared<hui::View>(SettingHolidayDateTimePickerView(target, context.GetCloseFunc()));
        }));
}

// Mounts the three anchors under a fixed zone, locale and clock, and gives the tests helpers that
// read the picker back by node id. The ids are the same whichever anchor opened it, so a test
// keeps one picker open at a time.
class HolidayPickerTest : public PhoneModelTest {
protected:
    HolidayPickerTest() {
        // 2026-03-15 03:30 UTC is still the 14th, 23:30, in New York.
        fake_host::SetTimeZone("America/New_York");
        fake_host::SetLocaleIdentifier("en_US_POSIX");
        // The instant is chosen so that the UTC date and the local date differ: a picker that took
        // today from UTC would select the 15th instead of the 14th.
        Vek::WallClock::SetBaseUnixMs(1773545400000);
        // The last button lies outside every popover and has an empty click handler, which gives
        // the outside-click test something to press without touching the model.
        tree = hui::Mount(hui::VerticalStack{PickerButton(kStartButton, 0), PickerButton(kEndButton, 1),
                                             PickerButton(kUntilButton, 2),
                                             hui::BasicButton(std::string("Elsewhere")).id("elsewhere").onClick([] {})});
    }

    // The model is a singleton shared with the picker, so a text set here is what the next opened
    // picker reads, and what OK writes can be read back here.
    static HolidayHoursUiDataModel& M() { return HolidayHoursUiDataModel::GetInstance(); }
    // Opens the button's picker as a click does; null when it did not open.
    hui::Node* Open(const char* button) {
        hui::Node* anchor = tree->FindById(button);
        return anchor->Click() ? anchor->Popover() : nullptr;
    }
    bool IsOpen(const char* button) { return tree->FindById(button)->Popover() != nullptr; }
    // Returns null when the node is absent, which tests use to show that a picker has no time
    // part.
    hui::Node* Find(const std::string& id) { return tree->FindById("holiday_picker_" + id); }
    hui::Node* Day(int day) { return Find("day_" + std::to_string(day)); }
    // False means either that the node is missing or that it refused the click, so tests that care
    // which one check IsEnabled on the node as well.
    bool Click(const std::string& id) {
        hui::Node* n = Find(id);
        return n && n->Click();
    }
    // Needs an open picker, since the result of Find is used without a null check.
    std::string Title() { return Find("title")->Text(); }
    // The grid as shown: the day labels in order, "" for a blank cell.
    std::vector<std::string> Grid() {
        std::vector<std::string> cells;
        for (hui::Node* n : tree->FindAll([](const hui::Node& n) {
                 // rfind with position 0 matches only at the start of the id, so it works as a
                 // prefix test. Blank cells share one id and carry no day number.
                 return n.Id().rfind("holiday_picker_day_", 0) == 0 || n.Id() == "holiday_picker_blank";
             }))
            cells.push_back(n->Id() == "holiday_picker_blank" ? "" : n->Text());
        return cells;
    }
    // Labels of the selected day, hour and minute buttons (style 0).
    std::vector<std::string> Selected(const std::string& prefix) {
        std::vector<std::string> out;
        for (hui::Node* n : tree->FindAll([&prefix](const hui::Node& n) {
                 // The fallback of 2 keeps a button that has no style property from counting as
                 // selected.
                 return n.Id().rfind("holiday_picker_" + prefix, 0) == 0 && n.PropOr(hui::BasicButton::kStyle, hui::BasicButton::Style(2)) == 0;
             }))
            out.push_back(n->Text());
        return out;
    }
    // Sums up the picker in one string, such as "March 2025 day 10 at 09:05". The day is "-" when
    // the shown month has no selected day, and the " at" part is left out when the picker has no
    // time.
    std::string Shows() {
        std::string s = Title() + " day " + (Selected("day_").empty() ? "-" : Selected("day_")[0]);
        if (hui::Node* time = Find("time")) s += " at " + time->Text();
        return s;
    }

    std::unique_ptr<hui::MountedTree> tree;
};

TEST_F(HolidayPickerTest, TheGridHasOneCellPerDayAfterBlanksUpToTheFirstWeekday) {
    struct Case {
        const char* text;
        const char* title;
        std::size_t rows;
        std::size_t leading;
        int days;
    };
    // Together the cases cover four, five and six rows and the leap year rule: 2024 and 2000 have
    // a 29 February, 2100 does not because it divides by 100 but not by 400. The 2000 case also
    // shows that a date before the 2019 floor still opens on its own month.
    const Case cases[] = {
        {"2026-02-10", "February 2026", 4, 0, 28},  // starts on a Sunday
        {"2026-03-10", "March 2026", 5, 0, 31},
        {"2026-08-10", "August 2026", 6, 6, 31},  // starts on a Saturday
        {"2024-02-10", "February 2024", 5, 4, 29},
        {"2100-02-10", "February 2100", 5, 1, 28},
        {"2000-02-10", "February 2000", 5, 2, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        M().startText.Set(std::string(c.text));
        ASSERT_TRUE(Open(kStartButton));
        EXPECT_EQ(Title(), c.title);
        const std::vector<std::string> grid = Grid();
        ASSERT_EQ(grid.size(), c.rows * 7);
        for (std::size_t i = 0; i < grid.size(); ++i) {
            // For August 2026, with 6 leading blanks, index 6 gives day 1 and index 36 gives day
            // 31; indexes 0 to 5 and 37 to 41 fall outside the month and must be blank. The casts
            // to int matter because the leading cells give zero or negative days.
            const int day = static_cast<int>(i) - static_cast<int>(c.leading) + 1;
            EXPECT_EQ(grid[i], day >= 1 && day <= c.days ? std::to_string(day) : "") << i;
        }
        EXPECT_EQ(Selected("day_"), std::vector<std::string>{"10"});
        // Closes the popover so that the next case opens a new picker on its own text.
        Click("cancel");
    }
}

TEST_F(HolidayPickerTest, OpensOnTheTargetsTextElseOnTodayAndNow) {
    struct Case {
        const char* start;
        const char* end;
        const char* until;
        const char* button;
        const char* shows;
    };
    // The end falls back to the start, and the recurrence end to the end and then the start,
    // before today is used. A bad time costs only the time, which becomes 00:00, while an
    // impossible month drops the whole text in favour of now.
    const Case cases[] = {
        {"", "", "", kStartButton, "March 2026 day 14 at 23:30"},  // today in the local zone
        {"2025-03-10 09:05", "", "", kEndButton, "March 2025 day 10 at 09:05"},
        {"2025-03-10 09:05", "2025-03-12 18:00", "", kEndButton, "March 2025 day 12 at 18:00"},
        {"2025-03-10 09:05", "2025-04-01", "", kUntilButton, "April 2025 day 1"},
        {"2025-03-10 09:05", "", "", kUntilButton, "March 2025 day 10"},
        {"2025-03-10", "2025-04-01", "2025-05-02", kUntilButton, "May 2025 day 2"},
        {"2025-03-10 25:70", "", "", kStartButton, "March 2025 day 10 at 00:00"},  // unreadable time
        {"2025-13-10", "", "", kStartButton, "March 2026 day 14 at 23:30"},        // impossible date
        {"a holiday", "", "", kStartButton, "March 2026 day 14 at 23:30"},
        {"2025-02-30", "", "", kStartButton, "February 2025 day - at 00:00"},  // fields valid, no such day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " | " + c.end + " | " + c.until + " | " + c.button);
        // All three texts are set in every case, empty ones included, because a value left from
        // the previous case would feed the fallback.
        M().startText.Set(std::string(c.start));
        M().endText.Set(std::string(c.end));
        M().pickerDate.Set(std::string(c.until));
        ASSERT_TRUE(Open(c.button));
        EXPECT_EQ(Shows(), c.shows);
        Click("cancel");
        EXPECT_FALSE(IsOpen(c.button));
    }
}

// The earliest day that can be picked is 22 January 2019, and January 2019 is the earliest month
// that can be reached by navigating. A stored date older than that is still displayed.
TEST_F(HolidayPickerTest, TheFloorsDisableEarlierDaysAndMonthsAndRefuseAnOlderSelection) {
    M().startText.Set(std::string("2019-01-10 08:00"));
    const int revision = M().pickerRevision.Get();
    ASSERT_TRUE(Open(kStartButton));
    EXPECT_EQ(Title(), "January 2019");
    // Days 22 to 31 are enabled by the floor. Day 10 is enabled only because it is the current
    // selection.
    for (int d = 1; d <= 31; ++d) EXPECT_EQ(Day(d)->IsEnabled(), d >= 22 || d == 10) << d;
    EXPECT_FALSE(Find("previous_month")->IsEnabled());
    EXPECT_FALSE(Find("previous_year")->IsEnabled());
    EXPECT_FALSE(Click("previous_month"));
    EXPECT_FALSE(Day(5)->Click());
    EXPECT_EQ(Title(), "January 2019");
    // The old date stays selected, but OK refuses it and the popup stays.
    EXPECT_EQ(Selected("day_"), std::vector<std::string>{"10"});
    Click("ok");
    EXPECT_TRUE(IsOpen(kStartButton));
    EXPECT_EQ(M().startText.Get(), "2019-01-10 08:00");
    // Unchanged text and revision together show that the refused OK wrote nothing, not even the
    // same value again.
    EXPECT_EQ(M().pickerRevision.Get(), revision);
    // Picking the first allowed day lets OK through.
    ASSERT_TRUE(Day(22)->Click());
    EXPECT_EQ(HolidayDayCellAccessibilityName(HolidayDayCell{"10", {2019, 1, 10}, false, false, true}),
              "January 10, 2019, not selected");
    // Once the selection has moved to the 22nd, the 10th loses its exemption and falls under the
    // floor like its neighbours.
    EXPECT_FALSE(Day(10)->IsEnabled());
    Click("ok");
    EXPECT_FALSE(IsOpen(kStartButton));
    // Only the day was picked, so the 08:00 read from the old text is carried over.
    EXPECT_EQ(M().startText.Get(), "2019-01-22 08:00");

    // From January 2020 the year step lands on the floor month, then stops.
    M().startText.Set(std::string("2020-01-15"));
    ASSERT_TRUE(Open(kStartButton));
    EXPECT_TRUE(Click("previous_year"));
    EXPECT_EQ(Title(), "January 2019");
    EXPECT_FALSE(Find("previous_year")->IsEnabled());
    EXPECT_TRUE(Click("next_year"));
    // Stepping back from January 2020 has to change the year as well as the month.
    EXPECT_TRUE(Click("previous_month"));
    EXPECT_EQ(Title(), "December 2019");
}

TEST_F(HolidayPickerTest, NavigatingKeepsTheSelectionAndOkWritesItWithTheTime) {
    M().startText.Set(std::string("2025-03-10 09:05"));
    M().endText.Set(std::string("2025-03-11 09:05"));
    ASSERT_TRUE(Open(kStartButton));
    ASSERT_TRUE(Day(20)->Click());
    ASSERT_TRUE(Click("hour_14"));
    ASSERT_TRUE(Click("minute_45"));
    EXPECT_EQ(Find("time")->Text(), "14:45");
    EXPECT_EQ(Selected("hour_"), std::vector<std::string>{"14"});
    EXPECT_EQ(Find("hour_14")->Get(hui::props::kAccessibilityName), "14 hour, selected");
    // An unselected hour or minute has no suffix, whereas an unselected day says "not selected".
    EXPECT_EQ(Find("minute_44")->Get(hui::props::kAccessibilityName), "44 minute");
    EXPECT_EQ(Day(20)->Get(hui::props::kAccessibilityName), "March 20, 2025, selected");
    EXPECT_EQ(Day(21)->Get(hui::props::kAccessibilityName), "March 21, 2025, not selected");
    ASSERT_TRUE(Click("next_month"));
    ASSERT_TRUE(Click("next_year"));
    EXPECT_EQ(Title(), "April 2026");
    // The selection is the full date 20 March 2025, not a day number, so the 20th of April 2026 is
    // not marked.
    EXPECT_TRUE(Selected("day_").empty());
    // Nothing reaches the model before OK.
    EXPECT_EQ(M().startText.Get(), "2025-03-10 09:05");
    const int revision = M().pickerRevision.Get();
    // OK is pressed while April 2026 is on show, so the text that follows proves it writes the
    // selected date and not the displayed month.
    Click("ok");
    EXPECT_FALSE(IsOpen(kStartButton));
    EXPECT_EQ(M().startText.Get(), "2025-03-20 14:45");
    EXPECT_EQ(M().endText.Get(), "2025-03-11 09:05");  // an end already set stays
    EXPECT_EQ(M().pickerRevision.Get(), revision + 1);

    // The navigation buttons carry the strings' names.
    ASSERT_TRUE(Open(kStartButton));
    EXPECT_EQ(Find("previous_year")->Get(hui::props::kAccessibilityName), "Previous year");
    EXPECT_EQ(Find("next_month")->Get(hui::props::kAccessibilityName), "Next month");
    // A click elsewhere closes the picker and writes nothing.
    tree->FindById("elsewhere")->Click();
    EXPECT_FALSE(IsOpen(kStartButton));
    EXPECT_EQ(M().startText.Get(), "2025-03-20 14:45");
}

TEST_F(HolidayPickerTest, OkOnTheStartDefaultsAnEmptyEndToTheNextDayAcrossTheYearEnd) {
    struct Case {
        bool allDay;
        const char* start;
        const char* end;
    };
    // The default end is the start plus one day at the same time, so 31 December rolls over both
    // month and year. In an all-day edit both texts are dates without a time.
    for (const Case& c : {Case{false, "2025-12-31 10:00", "2026-01-01 10:00"}, Case{true, "2025-12-31", "2026-01-01"}}) {
        SCOPED_TRACE(c.start);
        // Set before opening, because the picker shows its time part only when the edit is not
        // all-day.
        M().editingAllDay = c.allDay;
        M().startText.Set(std::string(c.start));
        M().endText.Set(std::string());
        ASSERT_TRUE(Open(kStartButton));
        EXPECT_EQ(Find("time") != nullptr, !c.allDay);
        Click("ok");
        EXPECT_EQ(M().startText.Get(), c.start);
        EXPECT_EQ(M().endText.Get(), c.end);
        EXPECT_EQ(M().rangeText.Get(), std::string(c.start) + " - " + c.end);
        EXPECT_FALSE(M().durationText.Get().empty());
    }
    // The end picker fills an empty start with its own text; the
    // recurrence end writes the picked date alone.
    M().editingAllDay = false;
    // Here the empty start receives exactly the end's text, with no one-day shift as in the other
    // direction.
    M().startText.Set(std::string());
    M().endText.Set(std::string("2026-06-01 12:30"));
    ASSERT_TRUE(Open(kEndButton));
    Click("ok");
    EXPECT_EQ(M().startText.Get(), "2026-06-01 12:30");
    EXPECT_EQ(M().endText.Get(), "2026-06-01 12:30");
    ASSERT_TRUE(Open(kUntilButton));
    EXPECT_EQ(Find("time"), nullptr);
    // The month on show is June 2026, taken from the texts already set, so day 9 becomes
    // 2026-06-09. The 12:30 of those texts is not carried into the result.
    ASSERT_TRUE(Day(9)->Click());
    Click("ok");
    EXPECT_EQ(M().pickerDate.Get(), "2026-06-09");
    EXPECT_EQ(M().endText.Get(), "2026-06-01 12:30");
}

TEST_F(HolidayPickerTest, EachModelOperationBumpsTheRevisionOnce) {
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* pickerDate;
    };
    // The revision counts operations, not changes: setting the same start twice bumps it both
    // times. Dates that can be read are stored as zero-padded year-month-day, so "3/7/2026"
    // becomes "2026-03-07", and text that is no valid date is kept as given.
    const Case cases[] = {
        {"start", [] { M().SetStartText("2026-03-07 10:00"); }, ""},
        {"same start", [] { M().SetStartText("2026-03-07 10:00"); }, ""},
        {"end", [] { M().SetEndText("2026-03-08 10:00"); }, ""},
        {"ranges", [] { M().UpdateRangeTexts(); }, ""},
        {"slashed date", [] { M().SetPickerSelectedDate("3/7/2026"); }, "2026-03-07"},
        {"dashed date", [] { M().SetPickerSelectedDate("2026-3-7"); }, "2026-03-07"},
        {"before 1970", [] { M().SetPickerSelectedDate("1969-12-31"); }, "1969-12-31"},
        {"month 13", [] { M().SetPickerSelectedDate("2026-13-01"); }, "2026-13-01"},
        {"no date", [] { M().SetPickerSelectedDate("soon"); }, "soon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = M().pickerRevision.Get();
        c.call();
        EXPECT_EQ(M().pickerRevision.Get(), before + 1);
        // An empty expected date marks a case that does not set the picker date, so only the
        // revision is checked there.
        if (*c.pickerDate) {
            EXPECT_EQ(M().pickerDate.Get(), c.pickerDate);
        }
    }
    // An empty start empties the range texts.
    M().startText.Set(std::string());
    // The start was set directly on the field, so the range texts are refreshed by an explicit
    // call before they are read.
    M().UpdateRangeTexts();
    EXPECT_EQ(M().rangeText.Get(), "");
    EXPECT_EQ(M().durationText.Get(), "");
}

}  // namespace
}  // namespace phone_tests
