/*
 * Reads numbers through the C library's strto functions, which show a missing number by an end
 * pointer that has not moved and an out-of-range one by errno.
 */
#include "hUIModule/hUIModule/hui_number_text.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

std::optional<long long> ParseLeadingInt64(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // Cleared first because strtoll never resets errno on success: an old ERANGE would refuse a
    // good number.
    errno = 0;
    const long long v = std::strtoll(begin, &end, 10);
    if (end == begin || errno == ERANGE) return std::nullopt;
    return v;
}

std::optional<int> ParseLeadingInt(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(begin, &end, 10);
    // Where long is wider than int, 3000000000 passes strtol and is refused only by the INT_MAX
    // test.
    if (end == begin || errno == ERANGE || v < INT_MIN || v > INT_MAX) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<double> ParseLeadingDouble(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(begin, &end);
    if (end == begin || errno == ERANGE) return std::nullopt;
    return v;
}
