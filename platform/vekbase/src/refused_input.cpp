#include <vekbase/refused_input.h>

#include <vekbase/logging.h>

#include <mutex>
#include <utility>

namespace logging {

namespace {

std::mutex& SinkMutex() {
    static std::mutex mu;
    return mu;
}

RefusedInputSink& Sink() {
    static RefusedInputSink sink;
    return sink;
}

std::string Bounded(std::string_view text) { return std::string(text.substr(0, kMaxRefusalText)); }

}  // namespace

void ReportRefusedInput(std::string_view source, std::string_view reason) {
    RefusedInput record{Bounded(source), Bounded(reason)};
    HUI_LOG(LOG_WARNING) << "[RefusedInput] " << EscapeForLog(record.source) << ": " << EscapeForLog(record.reason);
    RefusedInputSink sink;
    {
        std::lock_guard<std::mutex> lock(SinkMutex());
        sink = Sink();
    }
    if (!sink) return;
    try {
        sink(record);
    } catch (...) {
        // A report never takes the reader down.
    }
}

RefusedInputSink SetRefusedInputSink(RefusedInputSink sink) {
    std::lock_guard<std::mutex> lock(SinkMutex());
    RefusedInputSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}

}  // namespace logging
