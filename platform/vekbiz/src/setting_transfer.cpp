/*
 * Passes setting messages between observers that live in one program but carry process names, so
 * traffic between processes can be played through. Send logs a message and posts it, while
 * InjectMessage only posts. Deliver runs later on the main run loop, picks the observers to reach
 * and calls them without the mutex. An observer takes its process name when it is added, so
 * SetCurrentProcess has to be called before AddObserver.
 */
#include <algorithm>
#include <mutex>
#include <utility>

#include <vekbase/run_loop.h>
#include <vekbiz/setting_transfer.h>
#include <vekbiz/vekbiz_fake.h>

namespace vekbiz_fake::transfer {
namespace {

struct Registration {
    hstref::ISettingTransferObserver* observer = nullptr;
    // Fixed at registration; a later SetCurrentProcess doesn't alter it.
    std::string process;
};

struct State {
    std::mutex mutex;
    std::vector<Registration> registrations;  // in registration order
    // Injected messages are not listed here.
    std::vector<Message> sent;
    std::string currentProcess;
    bool available = true;
    std::uint64_t generation = 0;  // bumped by Reset: older deliveries do nothing
};

State& S() {
    static State state;
    return state;
}

const Registration* FindLocked(const State& s, hstref::ISettingTransferObserver* observer) {
    auto it = std::find_if(s.registrations.begin(), s.registrations.end(),
                           [&](const Registration& r) { return r.observer == observer; });
    return it == s.registrations.end() ? nullptr : &*it;
}

// True when the registered observer should receive the message.
bool Reaches(const Registration& r, const Message& m) {
    // The sender is left out even when the message has no process name.
    if (m.sender && r.observer == m.sender) return false;
    // Messages go to other processes only: one from A reaches observers labelled B but not those
    // labelled A. An empty name reaches all labels.
    return m.process.empty() || r.process != m.process;
}

void Deliver(std::uint64_t generation, const Message& m) {
    State& s = S();
    std::vector<hstref::ISettingTransferObserver*> candidates;
    {
        std::lock_guard lock(s.mutex);
        if (generation != s.generation) return;
        // The candidates are settled before the first callback, so an observer added by a callback
        // misses this message.
        for (const Registration& r : s.registrations) {
            if (Reaches(r, m)) candidates.push_back(r.observer);
        }
    }
    const Vek::CStringT<char> payload = Vek::FromStd(m.payload);
    for (hstref::ISettingTransferObserver* observer : candidates) {
        {
            // An earlier observer may have removed this one or reset everything.
            std::lock_guard lock(s.mutex);
            if (generation != s.generation) return;
            if (!FindLocked(s, observer)) continue;
        }
        // Both calls run unlocked, so an observer may add, remove or send from within them.
        if (observer->InterestedIn(m.type)) observer->OnTransferSettingUpdated(m.scene, m.type, payload);
    }
}

void PostLocked(State& s, Message m) {
    Vek::RunLoop::Options options;
    options.location = "vekbiz setting transfer";
    const std::uint64_t generation = s.generation;
    // The task owns its message and the generation it was posted under. It must not run inside
    // Post, because the caller holds the mutex that Deliver takes.
    Vek::RunLoop::Main().Post([generation, m = std::move(m)] { Deliver(generation, m); },
                              std::move(options));
}

class Transfer final : public hstref::ISettingTransfer {
public:
    int IsObserverRegistered(hstref::ISettingTransferObserver* observer) override {
        State& s = S();
        std::lock_guard lock(s.mutex);
        return FindLocked(s, observer) ? 1 : 0;
    }

    void AddObserver(hstref::ISettingTransferObserver* observer) override {
        if (!observer) return;
        State& s = S();
        std::lock_guard lock(s.mutex);
        // Adding an observer twice has no effect: it keeps its position and its first process
        // name.
        if (!FindLocked(s, observer)) s.registrations.push_back({observer, s.currentProcess});
    }

    void RemoveObserver(hstref::ISettingTransferObserver* observer) override {
        State& s = S();
        std::lock_guard lock(s.mutex);
        std::erase_if(s.registrations,
                      [&](const Registration& r) { return r.observer == observer; });
    }
};

}  // namespace

void SetCurrentProcess(const std::string& name) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.currentProcess = name;
}

std::string CurrentProcess() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.currentProcess;
}

std::optional<std::string> ProcessOf(hstref::ISettingTransferObserver* observer) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    const Registration* r = FindLocked(s, observer);
    if (!r) return std::nullopt;
    return r->process;
}

std::vector<hstref::ISettingTransferObserver*> Observers() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    std::vector<hstref::ISettingTransferObserver*> out;
    for (const Registration& r : s.registrations) out.push_back(r.observer);
    return out;
}

void InjectMessage(hpref::hPolicyScene scene, unsigned int type, const std::string& payload) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // No process and no sender, so Reaches accepts each registered observer.
    PostLocked(s, Message{scene, type, payload, {}, nullptr});
}

std::vector<Message> SentMessages() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.sent;
}

std::size_t SentMessageCount() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.sent.size();
}

void ClearSentMessages() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.sent.clear();
}

void SetAvailable(bool available) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.available = available;
}

void Reset() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.registrations.clear();
    s.sent.clear();
    s.currentProcess.clear();
    s.available = true;
    // Raised, not zeroed, so that a message posted before the reset can't match the new state.
    ++s.generation;
}

namespace {

std::shared_ptr<hstref::ISettingTransfer> TransferOrEmpty() {
    static const auto transfer = std::make_shared<Transfer>();
    State& s = S();
    std::lock_guard lock(s.mutex);
    // Only affects new requests: a shared pointer obtained earlier still works, and Send doesn't
    // look at this flag.
    if (!s.available) return {};
    return transfer;
}

void Send(hpref::hPolicyScene scene, unsigned int type, std::string payload,
          hstref::ISettingTransferObserver* sender) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // A registered sender's own process name wins over the current one. If an observer was added
    // under A and the current process is now B, its message counts as coming from A; an
    // unregistered or null sender uses B.
    const Registration* r = sender ? FindLocked(s, sender) : nullptr;
    Message m{scene, type, std::move(payload), r ? r->process : s.currentProcess, sender};
    // Copied into the log first, since the next line moves the message away.
    s.sent.push_back(m);
    PostLocked(s, std::move(m));
}

}  // namespace
}  // namespace vekbiz_fake::transfer

namespace hstref {

std::shared_ptr<ISettingTransfer> GetSettingTransfer() {
    return vekbiz_fake::transfer::TransferOrEmpty();
}

void NotifySettingUpdate(hpref::hPolicyScene scene, unsigned int type,
                         const Vek::CStringT<char>& payload, ISettingTransferObserver* sender) {
    vekbiz_fake::transfer::Send(scene, type, Vek::ToStd(payload), sender);
}

}  // namespace hstref
