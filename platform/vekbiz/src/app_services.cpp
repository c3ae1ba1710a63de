/*
 * Backs a group of small services with plain in-memory state: context values, feature toggles,
 * auto-update settings, boolean properties and process figures. The Vek and halvo_process_info
 * functions serve callers from that state, while the vekbiz_fake functions seed, inspect and reset
 * it. Each piece of state sits in a function-local static and is touched only while the one mutex
 * from M() is held. Setters on the service side first describe their call to an optional sink,
 * then lock, apply the write and, for auto-update and properties, log it even when it is turned
 * down.
 */
#include <functional>
#include <mutex>
#include <string>
#include <optional>
#include <utility>
#include <vector>
#include <variant>

#include <vekbiz/app_services.h>
#include <vekbiz/vekbiz_fake.h>

namespace {

using Key = std::pair<std::string, std::string>;  // domain, key

// One lock for the small services: none of them calls out while holding it.
std::mutex& M() {
    // Built on first use, so it is ready even for callers that run during static initialisation.
    // It isn't recursive: a function that holds it must not call another one here that locks.
    static std::mutex mutex;
    return mutex;
}

struct ContextState {
    // Ints and strings share one key space. Storing a string under a domain and key that held an
    // int replaces the int, and QueryInt then reports the key as missing.
    std::map<Key, std::variant<int, std::string>> values;
    // Checked only when GetAppContext is called; the values survive a spell of unavailability, and
    // a pointer handed out earlier keeps working.
    bool available = true;
};

ContextState& Context() {
    static ContextState state;
    return state;
}

std::map<std::string, std::string>& Toggles() {
    static std::map<std::string, std::string> toggles;
    return toggles;
}

struct AutoUpdateState {
    vekbiz_fake::auto_update::State state;
    // Holds refused attempts as well as applied ones, in call order.
    std::vector<vekbiz_fake::auto_update::Write> writes;
};

AutoUpdateState& AutoUpdate() {
    static AutoUpdateState state;
    return state;
}

struct PropsState {
    std::map<Key, bool> values;
    std::vector<vekbiz_fake::app_props::Write> writes;
    bool available = true;
};

PropsState& Props() {
    static PropsState state;
    return state;
}

struct ProcessState {
    std::string displayVersion;
    double cpu = 0.0;
    double memory = 0.0;
    // The process-information collection.
    std::uint64_t nextHandle = 1;
    // While set, registration returns 0 and uses up no handle.
    bool registrationFails = false;
    // Handles stay here after they are unregistered; comparing this list with the next one shows
    // what is still open.
    std::vector<std::uint64_t> registered;
    std::vector<std::uint64_t> unregistered;
    // Empty means the matching realtime query fails, which differs from a stored figure of 0.
    std::optional<std::uint64_t> realtimeCpu;
    std::optional<std::uint64_t> realtimeMem;
    std::uint32_t realtimeCount = 0;
};

ProcessState& Process() {
    static ProcessState state;
    return state;
}

std::function<void(const std::string&)>& ServiceCallSink() {
    static std::function<void(const std::string&)> sink;
    return sink;
}

// Told outside the lock: the sink may read the services.
void TellServiceCall(const std::string& call) {
    // Works on a copy, so the callable stays alive if another thread replaces the sink during the
    // call. A call already under way can therefore still reach the old sink after
    // SetServiceCallSink has returned.
    std::function<void(const std::string&)> sink;
    {
        std::lock_guard lock(M());
        sink = ServiceCallSink();
    }
    if (sink) sink(call);
}

// Adds the quotes without escaping, so a quote inside the text shows up as it is.
std::string Quoted(const Vek::CStringT<char>& text) { return "\"" + Vek::ToStd(text) + "\""; }

class AppContext final : public Vek::IAppContext {
public:
    // Succeeds only for a value stored as an int; a string such as "3" is not converted and counts
    // as missing. On failure result keeps what the caller put there.
    bool QueryInt(const Vek::CStringT<char>& key, int& result,
                  const Vek::CStringT<char>& domain) override {
        std::lock_guard lock(M());
        auto& values = Context().values;
        auto it = values.find({Vek::ToStd(domain), Vek::ToStd(key)});
        if (it == values.end() || !std::holds_alternative<int>(it->second)) return false;
        result = std::get<int>(it->second);
        return true;
    }

    // Mirrors QueryInt for strings: a stored int is a miss, and result is written only on success.
    bool QueryString(const Vek::CStringT<char>& key, Vek::CStringT<char>& result,
                     const Vek::CStringT<char>& domain) override {
        std::lock_guard lock(M());
        auto& values = Context().values;
        auto it = values.find({Vek::ToStd(domain), Vek::ToStd(key)});
        if (it == values.end() || !std::holds_alternative<std::string>(it->second)) return false;
        result = Vek::FromStd(std::get<std::string>(it->second));
        return true;
    }

    bool SetInt(const Vek::CStringT<char>& key, int value, const Vek::CStringT<char>& domain) override {
        // Reported before the key is checked, so the sink also sees calls that are then rejected.
        // SetInt with key zoom, value 3 and an empty domain gives AppContext::SetInt("zoom", 3,
        // "").
        TellServiceCall("AppContext::SetInt(" + Quoted(key) + ", " + std::to_string(value) + ", " + Quoted(domain) + ")");
        // Only the key has to be non-empty; an empty domain is an ordinary part of the map key.
        if (key.IsEmpty()) return false;
        std::lock_guard lock(M());
        Context().values[{Vek::ToStd(domain), Vek::ToStd(key)}] = value;
        return true;
    }

    bool SetString(const Vek::CStringT<char>& key, const Vek::CStringT<char>& value,
                   const Vek::CStringT<char>& domain) override {
        TellServiceCall("AppContext::SetString(" + Quoted(key) + ", " + Quoted(value) + ", " + Quoted(domain) + ")");
        // Same order as SetInt: the sink has heard of the call by now, but nothing is stored.
        if (key.IsEmpty()) return false;
        std::lock_guard lock(M());
        Context().values[{Vek::ToStd(domain), Vek::ToStd(key)}] = Vek::ToStd(value);
        return true;
    }
};

class AppProps final : public Vek::IHalvoAppPropDataApi {
public:
    bool QueryBool(const Vek::CStringT<char>& key, int& value, const Vek::CStringT<char>& domain,
                   int) override {
        std::lock_guard lock(M());
        auto& values = Props().values;
        auto it = values.find({Vek::ToStd(domain), Vek::ToStd(key)});
        if (it == values.end()) return false;
        // The interface passes booleans as int, so callers get exactly 1 or 0.
        value = it->second ? 1 : 0;
        return true;
    }

    bool WriteBool(const Vek::CStringT<char>& key, const int& value,
                   const Vek::CStringT<char>& domain, int option,
                   const Vek::CStringT<char>& extra) override {
        TellServiceCall("AppProps::WriteBool(" + Quoted(key) + ", " + std::to_string(value) + ", " + Quoted(domain) +
                        ", " + std::to_string(option) + ", " + Quoted(extra) + ")");
        std::lock_guard lock(M());
        // Logged ahead of the key check, with the caller's raw int. A write with an empty key
        // therefore appears in Writes() although it returns false.
        Props().writes.push_back(
            {Vek::ToStd(key), value, Vek::ToStd(domain), option, Vek::ToStd(extra)});
        if (key.IsEmpty()) return false;
        // Any non-zero value becomes true: writing 5 is logged as 5, stored as true and read back
        // by QueryBool as 1.
        Props().values[{Vek::ToStd(domain), Vek::ToStd(key)}] = value != 0;
        return true;
    }
};

}  // namespace

namespace Vek {

// The object is static and stays owned here, so callers must not delete it. Its state lives in
// Context(), which lets Reset change what an already held pointer sees.
IAppContext* GetAppContext() {
    static AppContext context;
    std::lock_guard lock(M());
    return Context().available ? &context : nullptr;
}

// Returns 1 for a toggle that exists, even if its value is an empty string, and 0 with result
// untouched otherwise. The second argument has no influence.
int QueryFeatureToggle(const CStringT<char>& name, const CStringT<char>&, CStringT<char>& result) {
    std::lock_guard lock(M());
    auto it = Toggles().find(ToStd(name));
    if (it == Toggles().end()) return 0;
    result = FromStd(it->second);
    return 1;
}

bool CSKTAutoUpdate_Policy::IsShowUpdateSetting() {
    std::lock_guard lock(M());
    return AutoUpdate().state.showUpdateSetting;
}

bool CSKTAutoUpdate_Policy::IsAU2Configured() {
    std::lock_guard lock(M());
    return AutoUpdate().state.au2Configured;
}

bool CSKTAutoUpdate_Policy::IsAU2Enabled(bool* locked) {
    std::lock_guard lock(M());
    const auto& st = AutoUpdate().state;
    // Callers that don't care about the lock may pass null.
    if (locked) *locked = st.au2Locked;
    return st.au2Enabled;
}

// The lock flag decides the outcome: when it is set the attempt is logged as refused and
// au2Enabled stays as it was. Setting the value it already has still counts as a successful write.
bool CSKTAutoUpdate_Policy::SetAU2(bool value, int option, void*) {
    TellServiceCall(std::string("AutoUpdate::SetAU2(") + (value ? "true" : "false") + ", " + std::to_string(option) + ")");
    std::lock_guard lock(M());
    auto& au = AutoUpdate();
    // Read once under the mutex, so the log entry and the return value can't disagree.
    const bool refused = au.state.au2Locked;
    au.writes.push_back({vekbiz_fake::auto_update::Write::What::AU2, value ? "true" : "false",
                         option, refused});
    if (refused) return false;
    au.state.au2Enabled = value;
    return true;
}

void CSKTAutoUpdate_Policy::GetAU2ChannelList(std::map<CStringT<char>, CStringT<char>>& out) {
    std::lock_guard lock(M());
    // Cleared first, so an empty channel map leaves out empty instead of keeping entries from an
    // earlier call.
    out.clear();
    for (const auto& [id, name] : AutoUpdate().state.channels) out.emplace(FromStd(id), FromStd(name));
}

CStringT<char> CSKTAutoUpdate_Policy::GetAU2UpdatingChannel(bool* locked) {
    std::lock_guard lock(M());
    const auto& st = AutoUpdate().state;
    if (locked) *locked = st.channelLocked;
    return FromStd(st.updatingChannel);
}

// Follows SetAU2 but obeys channelLocked, which is independent of au2Locked. The id is stored as
// given, without a lookup in the channel map.
bool CSKTAutoUpdate_Policy::SetAU2UpdatingChannel(const CStringT<char>& channelId, int option, void*) {
    TellServiceCall("AutoUpdate::SetAU2UpdatingChannel(" + Quoted(channelId) + ", " + std::to_string(option) + ")");
    std::lock_guard lock(M());
    auto& au = AutoUpdate();
    const bool refused = au.state.channelLocked;
    au.writes.push_back({vekbiz_fake::auto_update::Write::What::Channel, ToStd(channelId), option,
                         refused});
    if (refused) return false;
    au.state.updatingChannel = ToStd(channelId);
    return true;
}

bool CSKTAutoUpdate_Policy::IsUpdateSpecificVersion() {
    std::lock_guard lock(M());
    return AutoUpdate().state.updateSpecificVersion;
}

// The argument is ignored, so each value yields the same static object, or null while the
// properties are marked unavailable.
IHalvoAppPropDataApi* GetHalvoAppPropDataApi(int) {
    static AppProps props;
    std::lock_guard lock(M());
    return Props().available ? &props : nullptr;
}

CStringT<char> GetDisplayVersion() {
    std::lock_guard lock(M());
    return FromStd(Process().displayVersion);
}

double GetProcessCpuUsage() {
    std::lock_guard lock(M());
    return Process().cpu;
}

double GetProcessMemoryMB() {
    std::lock_guard lock(M());
    return Process().memory;
}

}  // namespace Vek

namespace halvo_process_info {

// Handles count up from 1, which leaves 0 free to signal failure. Two successful calls return 1
// and 2, a failing one returns 0, and the next success returns 3.
std::uint64_t RegisterProcessInfoCollection(int kind, int intervalMs) {
    (void)kind;
    (void)intervalMs;
    std::lock_guard lock(M());
    if (Process().registrationFails) return 0;
    const std::uint64_t handle = Process().nextHandle++;
    Process().registered.push_back(handle);
    return handle;
}

void UnregisterProcessInfoCollection(std::uint64_t handle) {
    std::lock_guard lock(M());
    // Recorded exactly as passed, including unknown or repeated handles, so that callers' mistakes
    // stay visible in Unregistrations().
    Process().unregistered.push_back(handle);
}

// Value and count are read under one lock and so come from the same SetRealtimeFigures call. On
// failure neither output is changed.
bool GetRealtimeAllProcCPUUsage(std::uint64_t& value, std::uint32_t& count) {
    std::lock_guard lock(M());
    if (!Process().realtimeCpu) return false;
    value = *Process().realtimeCpu;
    count = Process().realtimeCount;
    return true;
}

bool GetRealtimeAllProcMemUsage(std::uint64_t& value, std::uint32_t& count) {
    std::lock_guard lock(M());
    if (!Process().realtimeMem) return false;
    value = *Process().realtimeMem;
    // The count is shared with the CPU query; only the figure itself is separate.
    count = Process().realtimeCount;
    return true;
}

}  // namespace halvo_process_info

namespace vekbiz_fake {

namespace app_context {

// Skips both the sink and the empty-key check of SetInt. The map key is domain first, the reverse
// of the parameter order.
void SeedInt(const std::string& key, int value, const std::string& domain) {
    std::lock_guard lock(M());
    Context().values[{domain, key}] = value;
}

void SeedString(const std::string& key, const std::string& value, const std::string& domain) {
    std::lock_guard lock(M());
    Context().values[{domain, key}] = value;
}

// Gives nullopt both for an absent key and for one that holds a string.
std::optional<int> StoredInt(const std::string& key, const std::string& domain) {
    std::lock_guard lock(M());
    auto it = Context().values.find({domain, key});
    if (it == Context().values.end() || !std::holds_alternative<int>(it->second)) return std::nullopt;
    return std::get<int>(it->second);
}

std::optional<std::string> StoredString(const std::string& key, const std::string& domain) {
    std::lock_guard lock(M());
    auto it = Context().values.find({domain, key});
    if (it == Context().values.end() || !std::holds_alternative<std::string>(it->second)) {
        return std::nullopt;
    }
    return std::get<std::string>(it->second);
}

void SetAvailable(bool available) {
    std::lock_guard lock(M());
    Context().available = available;
}

void Reset() {
    std::lock_guard lock(M());
    // Assigning a fresh state drops the values and also turns availability back on through the
    // member default.
    Context() = {};
}

}  // namespace app_context

namespace feature_toggle {

void Seed(const std::string& name, const std::string& value) {
    std::lock_guard lock(M());
    Toggles()[name] = value;
}

void Remove(const std::string& name) {
    std::lock_guard lock(M());
    Toggles().erase(name);
}

void Reset() {
    std::lock_guard lock(M());
    Toggles().clear();
}

}  // namespace feature_toggle

namespace auto_update {

// Replaces all settings at once but keeps the write log. To change one field, call Get, edit the
// copy and pass it back; the lock isn't held between the two calls.
void Set(const State& state) {
    std::lock_guard lock(M());
    AutoUpdate().state = state;
}

State Get() {
    std::lock_guard lock(M());
    return AutoUpdate().state;
}

std::vector<Write> Writes() {
    std::lock_guard lock(M());
    return AutoUpdate().writes;
}

void ClearWrites() {
    std::lock_guard lock(M());
    AutoUpdate().writes.clear();
}

void Reset() {
    std::lock_guard lock(M());
    // Unlike Set and ClearWrites, this clears settings and log together.
    AutoUpdate() = {};
}

}  // namespace auto_update

namespace app_props {

// Leaves no entry in the write log, so Writes() shows only calls made through WriteBool.
void SeedBool(const std::string& key, bool value, const std::string& domain) {
    std::lock_guard lock(M());
    Props().values[{domain, key}] = value;
}

std::optional<bool> Stored(const std::string& key, const std::string& domain) {
    std::lock_guard lock(M());
    auto it = Props().values.find({domain, key});
    if (it == Props().values.end()) return std::nullopt;
    return it->second;
}

std::vector<Write> Writes() {
    std::lock_guard lock(M());
    return Props().writes;
}

void ClearWrites() {
    std::lock_guard lock(M());
    Props().writes.clear();
}

void SetAvailable(bool available) {
    std::lock_guard lock(M());
    Props().available = available;
}

void Reset() {
    std::lock_guard lock(M());
    Props() = {};
}

}  // namespace app_props

namespace process_info {

void SetDisplayVersion(const std::string& version) {
    std::lock_guard lock(M());
    Process().displayVersion = version;
}

void SetCpuUsage(double percent) {
    std::lock_guard lock(M());
    Process().cpu = percent;
}

void SetMemoryMB(double megabytes) {
    std::lock_guard lock(M());
    Process().memory = megabytes;
}

void SetRegistrationFails(bool fails) {
    std::lock_guard lock(M());
    Process().registrationFails = fails;
}

// Passing nullopt for one figure makes just that query fail, while the other keeps working with
// the same count.
void SetRealtimeFigures(std::optional<std::uint64_t> cpuPercent, std::optional<std::uint64_t> memoryMb,
                        std::uint32_t count) {
    std::lock_guard lock(M());
    Process().realtimeCpu = cpuPercent;
    Process().realtimeMem = memoryMb;
    Process().realtimeCount = count;
}

std::vector<std::uint64_t> Registrations() {
    std::lock_guard lock(M());
    return Process().registered;
}

std::vector<std::uint64_t> Unregistrations() {
    std::lock_guard lock(M());
    return Process().unregistered;
}

void Reset() {
    std::lock_guard lock(M());
    // Handle numbering starts again at 1, so a handle kept from before the reset may equal a new
    // one.
    Process() = {};
}

}  // namespace process_info

// An empty function switches reporting off. The old sink may be destroyed while the mutex is held,
// so destructors of what it captured must not call back into these services.
void SetServiceCallSink(std::function<void(const std::string&)> sink) {
    std::lock_guard lock(M());
    ServiceCallSink() = std::move(sink);
}

}  // namespace vekbiz_fake
