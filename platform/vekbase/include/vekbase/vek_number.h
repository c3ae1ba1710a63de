#pragma once
// Number to text conversions of the base library.
#include <charconv>
#include <cstdint>

#include <vekbase/vek_string.h>

namespace Vek {

// The decimal text of value; false, with out untouched, when it cannot be written.
inline bool Int64ToString(std::int64_t value, CStringT<char>& out) {
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return false;
    out = CStringT<char>(buffer, static_cast<std::size_t>(end - buffer));
    return true;
}

}  // namespace Vek
