// Reads each input as the holiday-hours state twice: with the state's own
// text reader and through JsonCpp's value and FromJson, the way the state was
// read before it had its own reader. Any difference in the result or in the
// state read (from a fresh state and from a filled one) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "test_support/holiday_state_oracle.h"

using halvo_sipcall_app::HolidayHoursStateDTO;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 16) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    static const HolidayHoursStateDTO filled = test_support::FilledHolidayState();
    for (const HolidayHoursStateDTO* start : {static_cast<const HolidayHoursStateDTO*>(nullptr), &filled}) {
        HolidayHoursStateDTO expected = start ? *start : HolidayHoursStateDTO();
        HolidayHoursStateDTO got = expected;
        const bool expectedOk = test_support::ReadHolidayStateThroughJsonCpp(text, expected);
        const bool ok = got.FromJsonString(text);
        if (ok != expectedOk || got.ToJsonString() != expected.ToJsonString()) {
            std::fprintf(stderr, "holiday_state_fuzzer: the text reader gives %s, JsonCpp's value %s%s\n%s\n%s\n",
                         ok ? "true" : "false", expectedOk ? "true" : "false", start ? " (filled state)" : "",
                         got.ToJsonString().c_str(), expected.ToJsonString().c_str());
            std::abort();
        }
    }
    return 0;
}
