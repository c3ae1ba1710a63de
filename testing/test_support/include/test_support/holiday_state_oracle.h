// The holiday-hours state read the way it was before it had a text reader of
// its own: JsonCpp's value, then FromJson. The reader's test and its fuzz
// target compare the two on every text. Header-only, so that the fuzz target
// takes it without the test framework.
#pragma once

#include <string>

#include "hVideoUIVelum/SettingDialog/phone_bridge/holiday_hours_messages.h"
#include "hVideoUIVelum/SettingDialog/phone_bridge/json_auto_converter.h"

namespace test_support {

inline bool ReadHolidayStateThroughJsonCpp(const std::string& text, halvo_sipcall_app::HolidayHoursStateDTO& state) {
    if (text.empty()) return false;
    Json::Value value;
    return json_auto::ParseText(text, value) && state.FromJson(value);
}

// A state with something in each member a read can keep or replace.
inline halvo_sipcall_app::HolidayHoursStateDTO FilledHolidayState() {
    halvo_sipcall_app::HolidayHoursStateDTO state;
    state.state = halvo_sipcall_app::HolidayHoursStatus(3);
    halvo_sipcall_app::HolidayHourView view;
    view.holidayHourId = "kept";
    view.draft.description = "kept";
    view.draft.recurrence.weekdays = {"monday"};
    view.draft.recurrence.interval = 9;
    view.canEdit = true;
    state.holidayHours = {view, view};
    return state;
}

}  // namespace test_support
