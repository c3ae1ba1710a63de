#pragma once
// The calls a fake received, each as one text "Name(arg, arg)" in call order,
// so a test compares a whole sequence at once; a listener hears each call as
// it happens (the demo host prints them). Each is also in the host's journal
// (fake_host/host_calls.h).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fake_host/call_text.h>
#include <fake_host/host_calls.h>

namespace fake_host {

class CallLog {
public:
    CallLog() { Register(this); }
    CallLog(const CallLog& other) : calls_(other.calls_), listener_(other.listener_) { Register(this); }
    CallLog& operator=(const CallLog&) = default;
    ~CallLog() { Unregister(this); }

    // Empties every live log; their fakes keep their state (FakeHost::ForgetCalls).
    static void ClearAll();

    template <class... Args>
    void Record(const std::string& name, const Args&... args) {
        Add(CallText(name, args...));
    }
    void Add(std::string call) {
        HostCalls().Add(call, this, static_cast<bool>(listener_));
        calls_.push_back(std::move(call));
        if (listener_) listener_(calls_.back());
    }
    void SetListener(std::function<void(const std::string&)> listener) { listener_ = std::move(listener); }
    const std::vector<std::string>& Calls() const { return calls_; }
    // Calls whose text starts with prefix (a name, or "Name(").
    std::vector<std::string> CallsOf(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& c : calls_)
            if (c.compare(0, prefix.size(), prefix) == 0) out.push_back(c);
        return out;
    }
    void ClearCalls() { calls_.clear(); }
    void Clear() { calls_.clear(); }

private:
    static void Register(CallLog* log);
    static void Unregister(CallLog* log);

    std::vector<std::string> calls_;
    std::function<void(const std::string&)> listener_;
};

}  // namespace fake_host
