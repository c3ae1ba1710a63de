/*
 * Derives tick counts and wall-clock time from the main run loop's own clock, which stands still
 * until that loop runs a later task, is advanced or is reset. A settable base turns loop
 * milliseconds into Unix milliseconds, and a minute offset shifts them for local time. The numbers
 * are atomics read without a lock, while the zone name is a string and needs its mutex.
 */
#include <vekbase/time.h>

#include <time.h>

#include <atomic>
#include <mutex>
#include <string>

#include <vekbase/run_loop.h>

namespace Vek {

namespace {


std::atomic<std::int64_t> g_baseUnixMs{WallClock::kDefaultBaseUnixMs};
std::atomic<int> g_offsetMinutes{0};

std::mutex& ZoneMutex() {
    static std::mutex mu;
    return mu;
}
std::string& ZoneName() {
    // Never freed, so the name stays usable while other statics are destroyed at exit.
    static std::string* name = new std::string;
    return *name;
}

// Rounds down where plain division truncates toward zero: -1 ms over 1000 gives second -1, not 0,
// which keeps moments before 1970 on the right day. b must not be zero.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace

std::uint64_t GetTickCount() { return static_cast<std::uint64_t>(RunLoop::Main().NowMs()); }

std::int64_t WallClock::NowUnixMs() { return g_baseUnixMs.load() + RunLoop::Main().NowMs(); }
void WallClock::SetBaseUnixMs(std::int64_t baseMs) { g_baseUnixMs = baseMs; }
void WallClock::SetTimeZoneOffsetMinutes(int minutes) { g_offsetMinutes = minutes; }
int WallClock::GetTimeZoneOffsetMinutes() { return g_offsetMinutes.load(); }

void WallClock::SetTimeZoneName(const std::string& name) {
    std::lock_guard lock(ZoneMutex());
    ZoneName() = name;
}

std::string WallClock::GetTimeZoneName() {
    std::lock_guard lock(ZoneMutex());
    return ZoneName();
}

LocalDateTime WallClock::LocalTime() {
    std::int64_t secs = FloorDiv(NowUnixMs(), 1000) + std::int64_t{g_offsetMinutes.load()} * 60;
    if (!GetTimeZoneName().empty()) {
        const time_t t = static_cast<time_t>(secs);
        struct tm parts{};
        if (localtime_r(&t, &parts)) {
            LocalDateTime local;
            local.year = parts.tm_year + 1900;
            local.month = parts.tm_mon + 1;
            local.day = parts.tm_mday;
            local.hour = parts.tm_hour;
            local.minute = parts.tm_min;
            local.second = parts.tm_sec;
            local.weekday = parts.tm_wday;
            return local;
        }
    }
    std::int64_t days = FloorDiv(secs, 86400);
    // Stays within 0 to 86399 even before 1970: secs = -1 gives day -1 and 86399, hence 23:59:59.
    std::int64_t sod = secs - days * 86400;

    // Days since 1970-01-01 to a proleptic Gregorian date, counting eras of
    // 400 years from 0000-03-01 so leap days fall at the end of each year.
    std::int64_t z = days + 719468;
    std::int64_t era = FloorDiv(z, 146097);
    std::int64_t doe = z - era * 146097;                                   // [0, 146096]
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);            // [0, 365]
    std::int64_t mp = (5 * doy + 2) / 153;                                 // [0, 11], March = 0
    std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the March-based year, so they belong to the next calendar year.
    // For days = 0, era 4, yoe 369 and mp 10 give month 1 and 369 + 1600 + 1 = 1970.
    std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);

    LocalDateTime t;
    t.year = static_cast<int>(y);
    t.month = static_cast<int>(m);
    t.day = static_cast<int>(d);
    t.hour = static_cast<int>(sod / 3600);
    t.minute = static_cast<int>((sod % 3600) / 60);
    t.second = static_cast<int>(sod % 60);
    t.weekday = static_cast<int>(days - FloorDiv(days + 4, 7) * 7 + 4);  // 1970-01-01 was a Thursday
    return t;
}

}  // namespace Vek
