/*
 * Keeps points and spans of time apart as two types over a millisecond count: subtracting two
 * points gives a span, and adding a span to a point gives a new point. Now() reads GetTickCount,
 * so its values follow the main loop's virtual clock, not real time.
 */
#pragma once
// Monotonic time points on the main loop's virtual clock.
#include <cstdint>

#include <vekbase/time.h>

namespace Vek {

class TimeDelta {
public:
    constexpr TimeDelta() = default;
    static constexpr TimeDelta FromMilliseconds(std::int64_t ms) { return TimeDelta(ms); }
    static constexpr TimeDelta FromSeconds(std::int64_t s) { return TimeDelta(s * 1000); }
    constexpr std::int64_t InMilliseconds() const { return ms_; }
    friend constexpr auto operator<=>(const TimeDelta&, const TimeDelta&) = default;

private:
    constexpr explicit TimeDelta(std::int64_t ms) : ms_(ms) {}
    std::int64_t ms_ = 0;
};

class TimeTicks {
public:
    // The null time point: before anything happened.
    constexpr TimeTicks() = default;
    static TimeTicks Now() { return TimeTicks(static_cast<std::int64_t>(GetTickCount())); }
    static constexpr TimeTicks FromMilliseconds(std::int64_t ms) { return TimeTicks(ms); }

    // Zero doubles as the null mark, so a Now() taken while the virtual clock still stands at 0 is
    // null too.
    constexpr bool is_null() const { return ms_ == 0; }
    constexpr std::int64_t InMilliseconds() const { return ms_; }

    // Signed: a point at 200 minus one at 500 gives -300 ms.
    friend constexpr TimeDelta operator-(const TimeTicks& a, const TimeTicks& b) {
        return TimeDelta::FromMilliseconds(a.ms_ - b.ms_);
    }
    friend constexpr TimeTicks operator+(const TimeTicks& a, const TimeDelta& d) {
        return TimeTicks(a.ms_ + d.InMilliseconds());
    }
    friend constexpr auto operator<=>(const TimeTicks&, const TimeTicks&) = default;

private:
    constexpr explicit TimeTicks(std::int64_t ms) : ms_(ms) {}
    std::int64_t ms_ = 0;
};

}  // namespace Vek
