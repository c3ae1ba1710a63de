#include <fake_host/host_calls.h>

#include <utility>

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

}  // namespace fake_host
