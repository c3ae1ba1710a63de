#pragma once
// Conversions of clock times, volumes, file names and sound names for the
// phone pages. They never throw; malformed input gives the documented result.
#include <string>

// "1:05 PM" -> "13:05", "12:30 AM" -> "00:30". "" when there is no ":" or fewer
// than two characters follow it, when the hour or minute is not a number, or
// when either is out of range (hour 0 to 12 with AM or PM, else 0 to 23;
// minute 0 to 59).
std::string ConvertTo24HourTime(const std::string& text);

// "13:07" -> "1:07 PM", "00:30" -> "12:30 AM" (fields after the minute are
// ignored). "" when the hour is not a non-negative number or the minute not a number.
std::string ConvertTo12HourTime(const std::string& text);

// 75 -> "01:15".
std::string FormatMinutesAsClockTime(int minutes);

// Minutes since midnight of a 12-hour time: "12:30 AM" -> 30, "1:05 pm" -> 785.
// Parts that cannot be read count as 0.
int ParseClockTimeText(const std::string& text);

// The text before the first ".mp3"; the whole text without one.
std::string StripMp3Extension(const std::string& text);

// The part after the last '/' or '\\'; the whole text when there is none or
// when it ends with one; "" for "".
std::string ExtractFileNameFromPath(const std::string& text);

// A host volume (0 to 255) nudged up by at most 2 so that its percentage
// shown as a whole number does not fall below the percentage of volume itself;
// at most 255.
float AdjustVolumeForPercentDisplay(float volume);
