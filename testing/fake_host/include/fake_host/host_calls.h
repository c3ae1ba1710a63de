#pragma once
// Every call that reached the fake host on an interface that records its
// calls, in the order the calls came, each as one text
// ("SetJoinWithCameraOff(true)", "AppContext::SetInt(\"key\", 1, \"domain\")").
// The recorders add to it as they record (FakeSetterLog, CallLog and the
// alert logics' reports, the small services' call sink), so a reader that
// follows it hears a new interface too. Process-wide, like the services; the
// host empties it between tests. Policy writes, settings events and setting
// transfers keep their own records.
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include <fake_host/call_text.h>

namespace fake_host {

struct HostCall {
    std::string call;
    // The fake that recorded it (null for the small services), so a reader
    // can name the interface.
    const void* recorder = nullptr;
    // Its recorder's listener heard it as it was made.
    bool heard = false;
};

class HostCallJournal {
public:
    void Add(std::string call, const void* recorder = nullptr, bool heard = false);
    std::size_t Count() const;
    // The calls from index first on: a reader that follows the journal copies
    // only what it has not read.
    std::vector<HostCall> From(std::size_t first) const;
    void Clear();

private:
    mutable std::mutex mu_;
    std::vector<HostCall> calls_;
};

HostCallJournal& HostCalls();

// Adds "Name(arg, arg)" to the journal, as a settings interface's call.
template <class... Args>
void RecordHostCall(const std::string& name, const Args&... args) {
    HostCalls().Add(CallText(name, args...));
}

}  // namespace fake_host
