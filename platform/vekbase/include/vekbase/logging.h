#pragma once
// Host logging: guarded stream macros over a replaceable sink.
//
// The sink is silent by default (set HUI_LOG_STDERR=1 to see lines on stderr);
// tests capture records with logging::CapturedLogs.
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace logging {

constexpr int LOG_INFO = 2;
constexpr int LOG_WARNING = 3;
constexpr int LOG_ERROR = 4;

bool IsTraceLogEnabled();
bool IsClientLogEnabled();
int GetMinLogLevel();

void SetTraceLogEnabled(bool enabled);
void SetClientLogEnabled(bool enabled);
void SetMinLogLevel(int level);

struct LogRecord {
    std::string file;
    int line = 0;
    int severity = 0;
    std::string text;
};

using LogSink = std::function<void(const LogRecord&)>;

// The text with "\\" and every C0 control byte or DEL as an escape, so that
// quoted outside text keeps a log record on one line.
std::string EscapeForLog(std::string_view text);

// Installs sink (an empty one restores the default) and returns the previous.
LogSink SetLogSink(LogSink sink);

// One log line; written to the sink when destroyed.
class LogMessage {
public:
    LogMessage(const char* file, int line, int severity);
    ~LogMessage();
    LogMessage(const LogMessage&) = delete;
    LogMessage& operator=(const LogMessage&) = delete;

    std::ostream& stream() { return stream_; }

private:
    const char* file_;
    int line_;
    int severity_;
    std::ostringstream stream_;
};

// Collects every record while alive; puts the previous sink back afterwards.
class CapturedLogs {
public:
    CapturedLogs();
    ~CapturedLogs();
    CapturedLogs(const CapturedLogs&) = delete;
    CapturedLogs& operator=(const CapturedLogs&) = delete;

    std::vector<std::string> Texts() const;
    bool Contains(const std::string& substr) const;

private:
    struct State {
        std::mutex mu;
        std::vector<LogRecord> records;
    };
    std::shared_ptr<State> state_;
    LogSink previous_;
};

}  // namespace logging

// `HUI_LOG(2) << "x";` — the stream expression is not evaluated when the
// guard is off. A for-statement keeps an unbraced caller's `else` unambiguous.
#define HUI_LOG(sev)                                                                          \
    for (bool hui_log_once_ = ::logging::IsTraceLogEnabled() && ::logging::GetMinLogLevel() <= (sev); \
         hui_log_once_; hui_log_once_ = false)                                                \
    ::logging::LogMessage(__FILE__, __LINE__, (sev)).stream()

#define HUI_CLIENT_LOG(sev)                                                             \
    for (bool hui_log_once_ = ::logging::IsClientLogEnabled(); hui_log_once_; hui_log_once_ = false) \
    ::logging::LogMessage(__FILE__, __LINE__, (sev)).stream()
