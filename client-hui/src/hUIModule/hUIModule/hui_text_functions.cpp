/*
 * Parses and formats clock times, shortens sound and path names and adjusts volumes with functions
 * that share no state. The two converters cut their text at the colon and run ReadInt over whole
 * fields, giving "" for a field it rejects. ParseClockTimeText instead lets ReadInt move one view
 * forward from part to part and keeps what was read before a failure.
 */
#include "hUIModule/hUIModule/hui_text_functions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace {

// The cast matters for bytes above 127, such as UTF-8 text: where char is signed they are
// negative, and std::isspace is undefined for those.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view SkipBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    return s;
}

// Reads a decimal integer after optional blanks. On success advances s past
// it; with wholeField, only blanks may follow.
bool ReadInt(std::string_view& s, int& value, bool wholeField) {
    // Works on a copy, so s stays where it was when the read fails.
    std::string_view rest = SkipBlanks(s);
    const char* begin = rest.data();
    const char* end = rest.data() + rest.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // Accepts a minus sign but no plus sign, and reports a number too large for int as a failure.
    if (ec != std::errc() || ptr == begin) return false;
    rest.remove_prefix(static_cast<std::size_t>(ptr - begin));
    if (wholeField && !SkipBlanks(rest).empty()) return false;
    s = rest;
    return true;
}

std::string TwoDigits(int hour, int minute) {
    // Room for two ints of any size: at most 11 characters each, the colon and the terminator make
    // 24.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", hour, minute);
    return buf;
}

}  // namespace

std::string ConvertTo24HourTime(const std::string& text) {
    const std::size_t p = text.find(':');
    if (p == std::string::npos || text.size() - p - 1 < 2) return "";
    std::string_view hourField(text.data(), p);
    // Exactly two characters are taken, so "1:05 PM" gives "05", and "1:5 PM" gives "5 ", which
    // reads as 5 because blanks may follow.
    std::string_view minuteField(text.data() + p + 1, 2);
    int hour = 0;
    int minute = 0;
    if (!ReadInt(hourField, hour, true) || !ReadInt(minuteField, minute, true)) return "";
    const bool pm = text.find("PM") != std::string::npos;
    const bool am = text.find("AM") != std::string::npos;
    // Out of range gives "" rather than a time that does not exist (and
    // keeps hour + 12 from overflowing).
    if (hour < 0 || hour > ((am || pm) ? 12 : 23) || minute < 0 || minute > 59) return "";
    // 12 PM stays 12 and 12 AM becomes 0; 1 to 11 PM move up by 12.
    if (hour != 12 && pm) {
        hour += 12;
    } else if (am && hour == 12) {
        hour = 0;
    }
    return TwoDigits(hour, minute);
}

std::string ConvertTo12HourTime(const std::string& text) {
    const std::size_t p = text.find(':');
    if (p == std::string::npos) return "";
    std::string_view hourField(text.data(), p);
    const std::size_t minuteEnd = text.find(':', p + 1);
    // Kept as text because the result repeats it as written: "13:07:45" keeps "07", where a number
    // would lose the zero.
    const std::string minuteText =
        text.substr(p + 1, minuteEnd == std::string::npos ? std::string::npos : minuteEnd - p - 1);
    std::string_view minuteField(minuteText);
    int hour = 0;
    int minute = 0;
    if (!ReadInt(hourField, hour, true) || hour < 0 || !ReadInt(minuteField, minute, true)) return "";
    const char* suffix = hour < 12 ? "AM" : "PM";
    // Hours 0 and 12 both leave remainder 0, which a 12-hour clock shows as 12.
    int h12 = hour % 12;
    if (h12 == 0) h12 = 12;
    return std::to_string(h12) + ":" + minuteText + " " + suffix;
}

// Does not wrap at midnight: 1440 gives "24:00".
std::string FormatMinutesAsClockTime(int minutes) { return TwoDigits(minutes / 60, minutes % 60); }

int ParseClockTimeText(const std::string& text) {
    // Read in order, as a stream would: after the first part that cannot be
    // read, the remaining parts count as 0.
    std::string_view s(text);
    int hour = 0;
    int minute = 0;
    std::string suffix;
    if (ReadInt(s, hour, false)) {
        s = SkipBlanks(s);
        if (!s.empty()) {
            s.remove_prefix(1);  // the separator
            if (ReadInt(s, minute, false)) {
                s = SkipBlanks(s);
                while (!s.empty() && !IsBlank(s.front())) {
                    suffix += static_cast<char>(std::toupper(static_cast<unsigned char>(s.front())));
                    s.remove_prefix(1);
                }
            }
        }
    }
    // Must come before the PM offset: "12:30 PM" is 0 * 60 + 30 + 720 = 750.
    if (hour == 12) hour = 0;
    // Computed in long long because hour may be any int, and hour * 60 could overflow before the
    // clamp.
    const long long total = static_cast<long long>(hour) * 60 + minute + (suffix == "PM" ? 720 : 0);
    return static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
}

std::string StripMp3Extension(const std::string& text) {
    const std::size_t p = text.find(".mp3");
    return p == std::string::npos ? text : text.substr(0, p);
}

std::string ExtractFileNameFromPath(const std::string& text) {
    if (text.empty()) return "";
    const std::size_t p = text.find_last_of("/\\");
    if (p == std::string::npos || p + 1 == text.size()) return text;
    return text.substr(p + 1);
}

float AdjustVolumeForPercentDisplay(float volume) {
    // Far outside the host scale there is nothing to nudge (and no integer part to take).
    if (!std::isfinite(volume) || std::fabs(volume) > 1e9f) return std::min(volume, 255.0f);
    // Truncates to a whole percent. For 127.5 the target is 50; 127.5 cut to 127 gives only 49,
    // while 128.5 cut to 128 gives 50, so 128.5 is chosen.
    auto percentOf = [](double v) { return static_cast<long long>(v / 255.0 * 100.0); };
    const long long target = percentOf(volume);
    float chosen = volume + 2.0f;
    for (float candidate : {volume, volume + 1.0f, volume + 2.0f}) {
        if (percentOf(static_cast<double>(static_cast<long long>(candidate))) >= target) {
            chosen = candidate;
            break;
        }
    }
    return std::min(chosen, 255.0f);
}
