/*
 * Carries a log line from the macros to a sink: a LogMessage gathers text in its stream, and its
 * destructor makes the record and hands it to the installed sink or the default one. The enable
 * flags and minimum level are read by the macros only, so a LogMessage made directly is delivered
 * whatever they say. CapturedLogs swaps in a collecting sink for its lifetime.
 */
#include <vekbase/logging.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace logging {

namespace {

std::atomic<bool> g_trace{true};
std::atomic<bool> g_client{true};
std::atomic<int> g_minLevel{LOG_INFO};

std::mutex& SinkMutex() {
    static std::mutex mu;
    return mu;
}

LogSink& Sink() {
    static LogSink sink;
    return sink;
}

void DefaultSink(const LogRecord& r) {
    // The environment is read once, at the first record that reaches this sink; later changes to
    // the variable have no effect.
    static const bool toStderr = [] {
        const char* v = std::getenv("HUI_LOG_STDERR");
        return v && std::strcmp(v, "1") == 0;
    }();
    if (!toStderr) return;
    // Escaping happens only here; an installed sink gets the text as it was streamed.
    std::fprintf(stderr, "[%d] %s:%d %s\n", r.severity, r.file.c_str(), r.line, EscapeForLog(r.text).c_str());
}

}  // namespace

// A log line quotes host and user text; on a terminal its control bytes
// (a line break included) are written as escapes, one record a line.
std::string EscapeForLog(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the "< 0x20" test;
        // the cast lets UTF-8 text through unchanged.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c == 0x7f) {
            // Room for a backslash, "x", two hex digits and the NUL: a line feed (10) becomes
            // \x0a.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += ch;
        }
    }
    return out;
}

bool IsTraceLogEnabled() { return g_trace.load(); }
bool IsClientLogEnabled() { return g_client.load(); }
int GetMinLogLevel() { return g_minLevel.load(); }
void SetTraceLogEnabled(bool enabled) { g_trace = enabled; }
void SetClientLogEnabled(bool enabled) { g_client = enabled; }
void SetMinLogLevel(int level) { g_minLevel = level; }

LogSink SetLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(SinkMutex());
    LogSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}

// Only the file pointer is kept, not a copy, so the name must outlive this object; __FILE__
// literals do.
LogMessage::LogMessage(const char* file, int line, int severity)
    : file_(file ? file : ""), line_(line), severity_(severity) {}

LogMessage::~LogMessage() {
    try {
        LogRecord r{file_, line_, severity_, stream_.str()};
        LogSink sink;
        {
            std::lock_guard<std::mutex> lock(SinkMutex());
            sink = Sink();
        }
        // Called outside the lock so a sink may itself log or swap sinks.
        if (sink) {
            sink(r);
        } else {
            DefaultSink(r);
        }
    } catch (...) {
        // A log line must never take the process down.
    }
}

CapturedLogs::CapturedLogs() : state_(std::make_shared<State>()) {
    // The sink co-owns the state, so a copy of it still running on another thread stays valid
    // after the capture ends.
    std::shared_ptr<State> state = state_;
    previous_ = SetLogSink([state](const LogRecord& r) {
        std::lock_guard<std::mutex> lock(state->mu);
        state->records.push_back(r);
    });
}

// Captures that overlap must end in reverse order, since each puts back the sink it found.
CapturedLogs::~CapturedLogs() { SetLogSink(std::move(previous_)); }

std::vector<std::string> CapturedLogs::Texts() const {
    std::lock_guard<std::mutex> lock(state_->mu);
    std::vector<std::string> out;
    out.reserve(state_->records.size());
    for (const auto& r : state_->records) out.push_back(r.text);
    return out;
}

bool CapturedLogs::Contains(const std::string& substr) const {
    std::lock_guard<std::mutex> lock(state_->mu);
    for (const auto& r : state_->records) {
        if (r.text.find(substr) != std::string::npos) return true;
    }
    return false;
}

}  // namespace logging
