#pragma once
// The leading number of a text a user typed, read without exceptions: leading
// blanks and a sign are accepted, the rest after the number is ignored. No
// number at the start, or one out of the type's range, gives nothing.
#include <optional>
#include <string>

std::optional<long long> ParseLeadingInt64(const std::string& text);
std::optional<int> ParseLeadingInt(const std::string& text);
// Decimal, exponent, hexadecimal, "inf" and "nan" forms, as the C library reads them.
std::optional<double> ParseLeadingDouble(const std::string& text);
