#pragma once
// How the universal UI names a conference instance.
#include <cstdint>

namespace ns_hv_conf_universal_ui {

// Names a conference instance to the universal UI. The host passes it as one
// 64-bit value: type in the high 32 bits, id in the low 16, the bits between zero.
struct ConfInstParam {
    std::uint16_t instId = 0;
    std::int32_t instType = 0;

    constexpr std::uint64_t Packed() const {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(instType)) << 32) | instId;
    }
    static constexpr ConfInstParam FromPacked(std::uint64_t v) {
        return ConfInstParam{static_cast<std::uint16_t>(v & 0xFFFFu),
                             static_cast<std::int32_t>(static_cast<std::uint32_t>(v >> 32))};
    }
    friend constexpr bool operator==(const ConfInstParam&, const ConfInstParam&) = default;
};

}  // namespace ns_hv_conf_universal_ui
