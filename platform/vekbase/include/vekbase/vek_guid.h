#pragma once
// Globally unique identifiers: each default-constructed GUID is a fresh
// random one (version 4).
#include <array>
#include <cstdint>

#include <vekbase/vek_string.h>

namespace Vek {

class VekGUID {
public:
    VekGUID();

    // The GUID as text: format 0 gives 32 lower-case hex digits, format 1 the
    // 8-4-4-4-12 groups joined by hyphens, any other format format 1 in braces.
    CStringT<char> GetStr(int format) const;

    friend bool operator==(const VekGUID&, const VekGUID&) = default;

private:
    std::array<std::uint8_t, 16> bytes_{};
    // Set by the test control (vekbase/vek_guid_fake.h) to make GUIDs repeat.
    CStringT<char> fixedText_;
};

}  // namespace Vek
