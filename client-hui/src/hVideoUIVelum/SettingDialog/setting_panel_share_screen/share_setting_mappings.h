#pragma once
// How the share-screen page's list indexes stand for the host's values. Each
// option has one table of (list index, host value) pairs, read both ways; a
// value the table lacks takes the option's fallback.
#include <array>
#include <optional>
#include <utility>

namespace share_settings {

struct IndexHostPair {
    int index;
    int host;
};

// Windows shared: individual windows (host 1), all windows of the application (host 2).
inline constexpr std::array<IndexHostPair, 2> kWindowsShared{{{0, 1}, {1, 2}}};
// Capture mode: Auto, GPU copy with filter, ADA copy with filter, ADA copy
// without filter, Legacy.
inline constexpr std::array<IndexHostPair, 5> kCaptureMode{{{0, 0}, {1, 2}, {2, 3}, {3, 4}, {4, 1}}};
// Frame-rate limit, in frames per second.
inline constexpr std::array<IndexHostPair, 7> kFrameRate{{{0, 15}, {1, 10}, {2, 8}, {3, 6}, {4, 4}, {5, 2}, {6, 1}}};

template <std::size_t N>
constexpr std::optional<int> HostOf(const std::array<IndexHostPair, N>& table, int index) {
    for (const auto& p : table)
        if (p.index == index) return p.host;
    return std::nullopt;
}

template <std::size_t N>
constexpr std::optional<int> IndexOf(const std::array<IndexHostPair, N>& table, int host) {
    for (const auto& p : table)
        if (p.host == host) return p.index;
    return std::nullopt;
}

// An unknown index asks for host mode 0; an unknown host mode shows Auto.
constexpr int CaptureModeOfIndex(int index) { return HostOf(kCaptureMode, index).value_or(0); }
constexpr int IndexOfCaptureMode(int mode) { return IndexOf(kCaptureMode, mode).value_or(0); }
// An unknown index asks for 10 fps; an unknown host rate gives index 15,
// which names no entry: the drop-down then shows none.
constexpr int FpsOfIndex(int index) { return HostOf(kFrameRate, index).value_or(10); }
constexpr int IndexOfFps(int fps) { return IndexOf(kFrameRate, fps).value_or(15); }
// Unknown values have no counterpart: nothing is written, the index stays.
constexpr std::optional<int> WindowsSharedModeOfIndex(int index) { return HostOf(kWindowsShared, index); }
constexpr std::optional<int> IndexOfWindowsSharedMode(int mode) { return IndexOf(kWindowsShared, mode); }

}  // namespace share_settings
