#pragma once
// The holiday-hours state read straight from its text. A peer publishes the
// whole list of holidays on every change, so this text is read far more often
// and is far longer than any other message: it skips JsonCpp's value tree.
//
// The text is accepted exactly when json_auto::ParseText accepts it (JsonCpp's
// default reader with comments, trailing commas and text after the value, the
// same size and nesting limits), and the state is filled exactly as FromJson
// fills it from the parsed value: the last of duplicate keys counts, numbers
// convert as JsonCpp converts them, a refused member keeps its value. Nothing
// is changed when the text is refused, and no exception leaves.
#include <string_view>

namespace halvo_sipcall_app {

struct HolidayHoursStateDTO;

bool ReadHolidayHoursStateText(std::string_view text, HolidayHoursStateDTO& state);

}  // namespace halvo_sipcall_app
