#pragma once
// Outside input that a reader drops says why, once.
//
// A reader of outside input (a page, a peer's message, host HTML) that
// refuses some of it calls ReportRefusedInput with where the input came from
// and why it was refused: one warning line goes to the log, its texts
// escaped and bounded, and the record goes to the sink the host installed
// (a test host keeps them, so a test can assert why input was dropped).
// Refusing is an expected outcome, never a failed check.
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace logging {

struct RefusedInput {
    std::string source;  // the reader, e.g. "json page", "phone sync"
    std::string reason;
    friend bool operator==(const RefusedInput&, const RefusedInput&) = default;
    friend std::ostream& operator<<(std::ostream& os, const RefusedInput& r) {
        return os << r.source << ": " << r.reason;
    }
};

// The longest source or reason kept, in bytes; longer ones are cut.
inline constexpr std::size_t kMaxRefusalText = 512;

void ReportRefusedInput(std::string_view source, std::string_view reason);

using RefusedInputSink = std::function<void(const RefusedInput&)>;
// Installs sink (an empty one: the log line only) and returns the previous.
RefusedInputSink SetRefusedInputSink(RefusedInputSink sink);

}  // namespace logging
