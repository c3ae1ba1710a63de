#include <fake_host/host_calls.h>

#include <set>
#include <utility>

#include <fake_host/call_log.h>

namespace fake_host {

void HostCallJournal::Add(std::string call, const void* recorder, bool heard) {
    std::lock_guard lock(mu_);
    calls_.push_back({std::move(call), recorder, heard});
}

std::size_t HostCallJournal::Count() const {
    std::lock_guard lock(mu_);
    return calls_.size();
}

std::vector<HostCall> HostCallJournal::From(std::size_t first) const {
    std::lock_guard lock(mu_);
    if (first >= calls_.size()) return {};
    return {calls_.begin() + static_cast<std::ptrdiff_t>(first), calls_.end()};
}

void HostCallJournal::Clear() {
    std::lock_guard lock(mu_);
    calls_.clear();
}

HostCallJournal& HostCalls() {
    // Never destroyed: a service may still be called while statics go at exit.
    static HostCallJournal* journal = new HostCallJournal;
    return *journal;
}

namespace {

struct LiveLogs {
    std::mutex mu;
    std::set<CallLog*> logs;
};

LiveLogs& Logs() {
    // Never destroyed, as the journal: fakes may go while statics go at exit.
    static LiveLogs* logs = new LiveLogs;
    return *logs;
}

}  // namespace

void CallLog::Register(CallLog* log) {
    std::lock_guard lock(Logs().mu);
    Logs().logs.insert(log);
}

void CallLog::Unregister(CallLog* log) {
    std::lock_guard lock(Logs().mu);
    Logs().logs.erase(log);
}

void CallLog::ClearAll() {
    std::lock_guard lock(Logs().mu);
    for (CallLog* log : Logs().logs) log->Clear();
}

}  // namespace fake_host
