#pragma once
// The process's time zone and the user's formatting locale, as a test or the
// demo sets them. Between tests the host puts back "UTC" and "en_US_POSIX",
// so dates and names do not follow the machine.
#include <string>

namespace fake_host {

// TZ (with tzset) and the wall clock's zone together, so the C library's
// local time and Vek::WallClock agree.
void SetTimeZone(const std::string& name);
// What VHVLocale answers.
void SetLocaleIdentifier(const std::string& identifier);

}  // namespace fake_host
