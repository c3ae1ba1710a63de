#pragma once
// Clocks driven by the main run loop's virtual time.
#include <cstdint>
#include <string>

namespace Vek {

// Milliseconds of virtual time since the main loop began.
std::uint64_t GetTickCount();

struct LocalDateTime {
    int year = 1970;
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;  // 0 = Sunday
};

class WallClock {
public:
    static constexpr std::int64_t kDefaultBaseUnixMs = 1767225600000;  // 2026-01-01T00:00:00Z

    // Base (default kDefaultBaseUnixMs) plus the main loop's virtual time.
    static std::int64_t NowUnixMs();
    static void SetBaseUnixMs(std::int64_t baseMs);
    static void SetTimeZoneOffsetMinutes(int minutes);
    static int GetTimeZoneOffsetMinutes();
    // A named zone ("Europe/Berlin"): local time then follows the C library's
    // rules for the process's zone (TZ), daylight saving included, which the
    // caller keeps equal to this name. "" (the default) converts by the
    // offset alone.
    static void SetTimeZoneName(const std::string& name);
    static std::string GetTimeZoneName();
    // NowUnixMs shifted by the time zone offset, as a calendar date and time
    // (in the named zone when one is set).
    static LocalDateTime LocalTime();
};

}  // namespace Vek
