/*
 * Composes calendar texts in the user's locale through ICU, giving the empty text whenever a step
 * fails. Each call looks up the locale afresh, opens a formatter for it, takes a symbol or formats
 * a date, and converts the UTF-16 result to UTF-8. Nothing is cached, so a changed locale takes
 * effect on the next call. Dates become a day count at noon UTC, and the formatters use UTC too,
 * so the machine's time zone plays no part.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_locale.h"

#include <unicode/udat.h>
#include <unicode/udatpg.h>
#include <unicode/ures.h>
#include <unicode/ustring.h>

#include <cstdint>
#include <memory>

#include <Velum/app_system.h>

namespace holiday_locale {

namespace {

constexpr std::size_t kMaxLocaleLength = 64;
constexpr int32_t kBufferChars = 256;
const UChar kUtc[] = {u'U', u'T', u'C', 0};

// The locale to format in, or "" when ICU would only give root data.
std::string UsableLocale() {
    // The identifier's length is bounded before it reaches ICU.
    std::string id = VHVLocale::CurrentIdentifier();
    if (id.empty() || id.size() > kMaxLocaleLength) return {};
    UErrorCode status = U_ZERO_ERROR;
    UResourceBundle* bundle = ures_open(nullptr, id.c_str(), &status);
    // Falling back from a region to its language is accepted, since that is still the user's
    // language. Only the default warning, which says that nothing for the locale was found, counts
    // as unusable along with real failures.
    const bool rootOnly = U_FAILURE(status) || status == U_USING_DEFAULT_WARNING;
    // Closed on every path, since a bundle can be returned together with a warning.
    if (bundle) ures_close(bundle);
    return rootOnly ? std::string() : id;
}

std::string ToUtf8(const UChar* text, int32_t length) {
    if (length <= 0) return {};
    // One UTF-16 unit needs at most three bytes of UTF-8; a surrogate pair needs four for its two
    // units. Callers pass fewer than 256 units, so at most 765 of the 768 bytes are used and the
    // terminator fits.
    char buffer[kBufferChars * 3];
    int32_t written = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8(buffer, sizeof buffer, &written, text, length, &status);
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING || written <= 0) return {};
    return std::string(buffer, static_cast<std::size_t>(written));
}

struct FormatCloser {
    void operator()(UDateFormat* f) const { udat_close(f); }
};
using Format = std::unique_ptr<UDateFormat, FormatCloser>;

// With a pattern, ICU requires the pattern style for both time and date; without one, the time
// style is none and dateStyle decides. The result owns the formatter, and null means failure. The
// length -1 tells ICU that the zone name is zero-terminated.
Format Open(const std::string& locale, UDateFormatStyle dateStyle, const UChar* pattern = nullptr,
            int32_t patternLength = 0) {
    UErrorCode status = U_ZERO_ERROR;
    UDateFormat* f = udat_open(pattern ? UDAT_PATTERN : UDAT_NONE, pattern ? UDAT_PATTERN : dateStyle,
                               locale.c_str(), kUtc, -1, pattern, patternLength, &status);
    if (U_FAILURE(status)) {
        if (f) udat_close(f);
        return nullptr;
    }
    return Format(f);
}

std::string Symbol(UDateFormatSymbolType type, int32_t index) {
    const std::string locale = UsableLocale();
    if (locale.empty()) return {};
    // No date or time style is needed, because the formatter is opened only to read its symbol
    // table.
    Format f = Open(locale, UDAT_NONE);
    if (!f) return {};
    UChar buffer[kBufferChars];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = udat_getSymbols(f.get(), type, index, buffer, kBufferChars, &status);
    // A text of exactly the buffer's length brings only a warning, not a failure, so the length is
    // tested as well. The same test guards the other ICU calls that fill a buffer.
    if (U_FAILURE(status) || length >= kBufferChars) return {};
    return ToUtf8(buffer, length);
}

// Days from 1970-01-01 to a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // lets one formula give the day of the year. For 2000-03-01, era is 5 and yoe, doy and doe are
    // 0, so the result is 5 * 146097 - 719468 = 11017.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// After the Gregorian reform, so ICU's calendar and the day count agree.
bool Composable(int year, int month, int day) {
    // The day is checked against 31 and not against the month's length. The day count simply runs
    // on, so 31 February 2026 would be formatted as 3 March.
    return year >= 1600 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

std::string FormatWith(const Format& f, int year, int month, int day) {
    // Noon, so no zone rule could move the date.
    const UDate when = static_cast<UDate>(DaysFromCivil(year, static_cast<unsigned>(month),
                                                        static_cast<unsigned>(day)) *
                                              86400000.0 +
                                          43200000.0);
    UErrorCode status = U_ZERO_ERROR;
    UChar buffer[kBufferChars];
    const int32_t length = udat_format(f.get(), when, buffer, kBufferChars, nullptr, &status);
    if (U_FAILURE(status) || length >= kBufferChars) return {};
    return ToUtf8(buffer, length);
}

}  // namespace

std::string WeekdayName(int weekday, int width) {
    if (weekday < 0 || weekday > 6) return {};
    // A width other than 1 or 2 gives the full name.
    const UDateFormatSymbolType type =
        width == 2 ? UDAT_NARROW_WEEKDAYS : (width == 1 ? UDAT_SHORT_WEEKDAYS : UDAT_WEEKDAYS);
    return Symbol(type, weekday + 1);  // ICU counts Sunday as 1
}

std::string MonthName(int month, int width) {
    if (month < 1 || month > 12) return {};
    // ICU counts months from 0, unlike weekdays, so January is index 0. Width 2 has no narrow form
    // here and gives the full name.
    return Symbol(width == 1 ? UDAT_SHORT_MONTHS : UDAT_MONTHS, month - 1);
}

std::string LongDate(int year, int month, int day) {
    if (!Composable(year, month, day)) return {};
    const std::string locale = UsableLocale();
    if (locale.empty()) return {};
    Format f = Open(locale, UDAT_LONG);
    return f ? FormatWith(f, year, month, day) : std::string();
}

std::string SkeletonDate(const std::string& skeleton, int year, int month, int day) {
    // UTF-8 text never has more UTF-16 units than bytes, so 32 bytes fit the 40-unit buffer below
    // with room for the terminator.
    if (!Composable(year, month, day) || skeleton.empty() || skeleton.size() > 32) return {};
    const std::string locale = UsableLocale();
    if (locale.empty()) return {};
    UErrorCode status = U_ZERO_ERROR;
    UDateTimePatternGenerator* generator = udatpg_open(locale.c_str(), &status);
    if (U_FAILURE(status)) {
        if (generator) udatpg_close(generator);
        return {};
    }
    UChar skeletonText[40];
    int32_t skeletonLength = 0;
    u_strFromUTF8(skeletonText, 40, &skeletonLength, skeleton.c_str(), static_cast<int32_t>(skeleton.size()), &status);
    UChar pattern[kBufferChars];
    int32_t patternLength = 0;
    // A failed conversion skips the pattern lookup but still reaches the close below, so the
    // generator is released on every path.
    if (U_SUCCESS(status))
        patternLength = udatpg_getBestPattern(generator, skeletonText, skeletonLength, pattern, kBufferChars, &status);
    udatpg_close(generator);
    if (U_FAILURE(status) || patternLength <= 0 || patternLength >= kBufferChars) return {};
    // The skeleton only names the wanted fields; the pattern found for it sets their order and
    // punctuation. For English, "yMMMM" becomes "MMMM y", giving "January 2026".
    Format f = Open(locale, UDAT_NONE, pattern, patternLength);
    return f ? FormatWith(f, year, month, day) : std::string();
}

}  // namespace holiday_locale
