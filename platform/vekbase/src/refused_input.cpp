/*
 * Reports dropped input in two independent ways: a warning through the log macro, then the record
 * to the installed sink. Turning logging off therefore does not keep records from the sink.
 */
#include <vekbase/refused_input.h>

#include <vekbase/logging.h>

#include <mutex>
#include <utility>

namespace logging {

namespace {

std::mutex& RefusedSinkMutex() {
    static std::mutex mu;
    return mu;
}

RefusedInputSink& RefusedSink() {
    static RefusedInputSink sink;
    return sink;
}

// The cut is made before escaping, so it counts raw bytes: 512 line feeds are kept whole and take
// 2048 characters in the log line.
std::string Bounded(std::string_view text) { return std::string(text.substr(0, kMaxRefusalText)); }

}  // namespace

void ReportRefusedInput(std::string_view source, std::string_view reason) {
    RefusedInput record{Bounded(source), Bounded(reason)};
    HUI_LOG(LOG_WARNING) << "[RefusedInput] " << EscapeForLog(record.source) << ": " << EscapeForLog(record.reason);
    // Copied under the lock and called outside it, so a sink may replace itself.
    RefusedInputSink sink;
    {
        std::lock_guard<std::mutex> lock(RefusedSinkMutex());
        sink = RefusedSink();
    }
    if (!sink) return;
    try {
        sink(record);
    } catch (...) {
        // A report never takes the reader down.
    }
}

RefusedInputSink SetRefusedInputSink(RefusedInputSink sink) {
    std::lock_guard<std::mutex> lock(RefusedSinkMutex());
    RefusedInputSink previous = std::move(RefusedSink());
    RefusedSink() = std::move(sink);
    return previous;
}

}  // namespace logging
