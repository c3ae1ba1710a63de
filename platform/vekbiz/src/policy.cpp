/*
 * Holds policy values in memory and tells observers on the main run loop when one changes. Host
 * changes and user writes go through StoreAndNotifyLocked, which ignores equal values, queues
 * changed ids per observer and posts one delivery task; seeding bypasses it and stays silent.
 * DeliverPending later looks up the current values and calls the observers without the store's
 * mutex, so a callback may query, write or unregister. Functions ending in Locked expect the
 * caller to hold that mutex. Reset raises a generation number that turns tasks posted earlier into
 * no-ops.
 */
#include <algorithm>
#include <mutex>
#include <utility>

#include <vekbase/run_loop.h>
#include <vekbiz/policy.h>
#include <vekbiz/vekbiz_fake.h>

namespace vekbiz_fake::policy {
namespace {

struct Registration {
    hpref::IPolicyUpdateObserver* observer = nullptr;
    // Only grows while the observer is registered; unregistering drops the whole set.
    std::set<hpref::hPolicyId> ids;
};

struct Store {
    std::mutex mutex;
    std::map<hpref::hPolicyId, Value> values;
    std::vector<Write> writes;
    std::vector<Registration> registrations;  // in registration order
    // Changed ids per observer, waiting for the next delivery task.
    std::map<hpref::IPolicyUpdateObserver*, std::set<hpref::hPolicyId>> pending;
    // True from posting until the task starts, so a burst of changes shares one task.
    bool deliveryPosted = false;
    std::uint64_t generation = 0;  // bumped by Reset: older tasks do nothing
    bool providerAvailable = true;
};

Store& S() {
    static Store store;
    return store;
}

// The pointer leads into the registrations vector. Use it only under the lock and before
// registrations are added or removed.
Registration* FindLocked(Store& s, hpref::IPolicyUpdateObserver* observer) {
    auto it = std::find_if(s.registrations.begin(), s.registrations.end(),
                           [&](const Registration& r) { return r.observer == observer; });
    return it == s.registrations.end() ? nullptr : &*it;
}

void DeliverPending(std::uint64_t generation);

// Queues id for its observers; the caller holds the lock.
void MarkChangedLocked(Store& s, hpref::hPolicyId id) {
    for (const Registration& r : s.registrations) {
        if (r.ids.count(id)) s.pending[r.observer].insert(id);
    }
    // An id nobody watches leaves pending empty and posts nothing. If three watched ids change in
    // a row, the first posts the task and the other two only join the queue.
    if (s.pending.empty() || s.deliveryPosted) return;
    s.deliveryPosted = true;
    Vek::RunLoop::Options options;
    options.location = "vekbiz policy notification";
    const std::uint64_t generation = s.generation;
    // Posted with the mutex held, so the task has to run later and not inside Post: DeliverPending
    // takes the same mutex.
    Vek::RunLoop::Main().Post([generation] { DeliverPending(generation); }, std::move(options));
}

void DeliverPending(std::uint64_t generation) {
    Store& s = S();
    std::vector<hpref::IPolicyUpdateObserver*> order;
    {
        std::lock_guard lock(s.mutex);
        if (generation != s.generation) return;
        // Cleared before any callback runs, so a change made inside a callback can post a new
        // task.
        s.deliveryPosted = false;
        // Walks the registrations because pending is sorted by pointer value, which would make the
        // order of callbacks arbitrary.
        for (const Registration& r : s.registrations) {
            if (s.pending.count(r.observer)) order.push_back(r.observer);
        }
    }
    for (hpref::IPolicyUpdateObserver* observer : order) {
        std::vector<ConfigItem> items;
        std::vector<hpref::hPolicyId> ids;
        {
            // Re-checked per observer: an earlier callback may have
            // unregistered this one or reset the store.
            std::lock_guard lock(s.mutex);
            if (generation != s.generation) return;
            auto it = s.pending.find(observer);
            Registration* reg = FindLocked(s, observer);
            if (it == s.pending.end() || !reg) continue;
            for (hpref::hPolicyId id : it->second) {
                if (!reg->ids.count(id)) continue;
                // Values are read now, not when the change was queued. An id that went from 1 to 2
                // to 3 before delivery is reported once, with 3.
                auto value = s.values.find(id);
                // Removed since it was queued, so there is no value to report.
                if (value == s.values.end()) continue;
                ids.push_back(id);
                items.emplace_back(value->second);
            }
            // Erased before the callback, so changes it causes are queued afresh and not lost.
            s.pending.erase(it);
        }
        // Reached when all queued ids were removed; the observer isn't called with an empty map.
        if (ids.empty()) continue;
        // Built only after items has stopped growing, since a reallocation would leave these
        // pointers dangling. They are valid just for the duration of the callback.
        std::map<hpref::hPolicyId, hpref::IConfigItem*> changed;
        for (std::size_t i = 0; i < ids.size(); ++i) changed[ids[i]] = &items[i];
        observer->OnPolicyUpdated(changed);
    }
}

// Stores v for id and queues notifications when it differs from what was held.
void StoreAndNotifyLocked(Store& s, hpref::hPolicyId id, const Value& v) {
    auto it = s.values.find(id);
    // A first value for an id counts as a change, whatever it is.
    if (it != s.values.end() && it->second == v) return;
    s.values[id] = v;
    MarkChangedLocked(s, id);
}

Value MakeBool(bool value, bool locked) {
    Value v;
    v.kind = Kind::Bool;
    // Bools live in the same field as ints, which lets both numeric queries read either kind.
    v.number = value ? 1 : 0;
    v.locked = locked;
    return v;
}

Value MakeInt(int value, bool locked) {
    Value v;
    v.kind = Kind::Int;
    v.number = value;
    v.locked = locked;
    return v;
}

Value MakeString(std::string value, bool locked) {
    Value v;
    v.kind = Kind::String;
    v.text = std::move(value);
    v.locked = locked;
    return v;
}

// Neither notifies nor logs, and overwrites a locked value too.
void Seed(hpref::hPolicyId id, Value v) {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    s.values[id] = std::move(v);
}

// Host changes ignore the lock and never enter the write log; they may set or lift the lock
// themselves.
void FromHost(hpref::hPolicyId id, const Value& v) {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    StoreAndNotifyLocked(s, id, v);
}

class Provider final : public hpref::IPolicyProvider {
public:
    // Registering again merges the ids: A and B followed by B and C leaves A, B and C, at the
    // original place in the order. Current values are not reported on registration.
    bool RegisterObserver(hpref::IPolicyUpdateObserver* observer,
                          const std::set<hpref::hPolicyId>& ids, int, int) override {
        if (!observer) return false;
        Store& s = S();
        std::lock_guard lock(s.mutex);
        if (Registration* reg = FindLocked(s, observer)) {
            reg->ids.insert(ids.begin(), ids.end());
        } else {
            s.registrations.push_back({observer, ids});
        }
        return true;
    }

    void UnregisterObserver(hpref::IPolicyUpdateObserver* observer) override {
        Store& s = S();
        std::lock_guard lock(s.mutex);
        std::erase_if(s.registrations,
                      [&](const Registration& r) { return r.observer == observer; });
        // Drops queued changes as well, so an observer that registers again before delivery
        // doesn't receive old ones.
        s.pending.erase(observer);
    }
};

// Logs a user write and stores it unless the id is locked.
bool UserWrite(hpref::hPolicyId id, Value v, int option, hpref::IPolicyUpdateObserver* observer) {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(id);
    // An id without a stored value can't be locked, so its first user write succeeds.
    const bool refused = it != s.values.end() && it->second.locked;
    // Logged before the decision takes effect, so refused writes are recorded with the text they
    // tried to store.
    s.writes.push_back({id, v.kind, v.AsText(), option, observer, refused});
    if (refused) return false;
    // A user write can't create a lock; only seeding and host changes do.
    v.locked = false;
    // The observer argument is merely logged. A writer that watches the id is notified of its own
    // change like the others.
    StoreAndNotifyLocked(s, id, v);
    return true;
}

// The stored value of id when its kind is one of the accepted ones.
std::optional<Value> Lookup(hpref::hPolicyId id, bool numeric) {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(id);
    if (it == s.values.end()) return std::nullopt;
    // Bool and Int both count as numeric. A stored int 5 answers the boolean query with 1 and the
    // int query with 5, while the string query fails.
    const bool isNumeric = it->second.kind != Kind::String;
    if (isNumeric != numeric) return std::nullopt;
    return it->second;
}

// Flags are written even when the lookup failed, and read false then, also if a locked value of
// the wrong kind exists. Null pointers are skipped.
void WriteFlags(const std::optional<Value>& v, bool* locked, bool* extra1, bool* extra2) {
    if (locked) *locked = v && v->locked;
    if (extra1) *extra1 = false;
    if (extra2) *extra2 = false;
}

}  // namespace

std::string Value::AsText() const {
    switch (kind) {
        case Kind::Bool: return number ? "true" : "false";
        case Kind::Int: return std::to_string(number);
        case Kind::String: return text;
    }
    // Reached only if kind holds something outside the enumerators.
    return {};
}

void SeedBool(hpref::hPolicyId id, bool value, bool locked) { Seed(id, MakeBool(value, locked)); }
void SeedInt(hpref::hPolicyId id, int value, bool locked) { Seed(id, MakeInt(value, locked)); }
void SeedString(hpref::hPolicyId id, const std::string& value, bool locked) {
    Seed(id, MakeString(value, locked));
}

// Silent towards observers. The lock goes with the value, so the next user write is accepted.
bool Remove(hpref::hPolicyId id) {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    return s.values.erase(id) > 0;
}

std::optional<Value> Stored(hpref::hPolicyId id) {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(id);
    if (it == s.values.end()) return std::nullopt;
    return it->second;
}

void SetFromHost(hpref::hPolicyId id, bool value, bool locked) { FromHost(id, MakeBool(value, locked)); }
void SetFromHost(hpref::hPolicyId id, int value, bool locked) { FromHost(id, MakeInt(value, locked)); }
void SetFromHost(hpref::hPolicyId id, const std::string& value, bool locked) {
    FromHost(id, MakeString(value, locked));
}
// Needed for string literals: without it they would pick the bool overload, since pointer to bool
// beats a conversion to std::string. Null is treated as empty text.
void SetFromHost(hpref::hPolicyId id, const char* value, bool locked) {
    FromHost(id, MakeString(value ? value : "", locked));
}

std::vector<Write> Writes() { return WritesFrom(0); }

std::size_t WriteCount() {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    return s.writes.size();
}

// Pairs with WriteCount: take the count, act, then ask from there. With a count of 3 and 5 writes
// afterwards in the log, the last two come back.
std::vector<Write> WritesFrom(std::size_t first) {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    // Also keeps the iterator arithmetic below in range, for example after ClearWrites.
    if (first >= s.writes.size()) return {};
    return {s.writes.begin() + static_cast<std::ptrdiff_t>(first), s.writes.end()};
}

void ClearWrites() {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    s.writes.clear();
}

bool IsRegistered(hpref::IPolicyUpdateObserver* observer) {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    return FindLocked(s, observer) != nullptr;
}

std::set<hpref::hPolicyId> ObservedIds(hpref::IPolicyUpdateObserver* observer) {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    const Registration* reg = FindLocked(s, observer);
    return reg ? reg->ids : std::set<hpref::hPolicyId>{};
}

void SetProviderAvailable(bool available) {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    s.providerAvailable = available;
}

// Clears field by field because the mutex keeps Store from being assigned as a whole; a new field
// needs its own line here.
void Reset() {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    s.writes.clear();
    s.registrations.clear();
    s.pending.clear();
    // The outdated task returns before it clears this flag, so leaving it set would block later
    // deliveries.
    s.deliveryPosted = false;
    ++s.generation;
    s.providerAvailable = true;
}

// Reached from the host-facing functions below.
namespace {

// The flag matters only at this call; a provider obtained earlier goes on accepting observers.
hpref::IPolicyProvider* ProviderOrNull() {
    static Provider provider;
    Store& s = S();
    std::lock_guard lock(s.mutex);
    return s.providerAvailable ? &provider : nullptr;
}

std::optional<Value> Find(hpref::hPolicyId id, bool numeric, bool* locked, bool* e1, bool* e2) {
    auto v = Lookup(id, numeric);
    WriteFlags(v, locked, e1, e2);
    return v;
}

Value BoolValue(bool b) { return MakeBool(b, false); }
Value IntValue(int n) { return MakeInt(n, false); }
Value StringValue(std::string t) { return MakeString(std::move(t), false); }

}  // namespace
}  // namespace vekbiz_fake::policy

namespace hpref {

IPolicyProvider* GetPolicyProvider() { return vekbiz_fake::policy::ProviderOrNull(); }

}  // namespace hpref

namespace Vek {

namespace fp = vekbiz_fake::policy;

// On a miss it returns 0 and leaves value alone, though the flags have been set to false by then.
int QueryBooleanPolicyValueFromMemory(hpref::hPolicyId id, int& value, bool* locked,
                                      bool* extra1, bool* extra2) {
    auto v = fp::Find(id, true, locked, extra1, extra2);
    if (!v) return 0;
    value = v->number != 0 ? 1 : 0;
    return 1;
}

int QueryInt32PolicyValueFromMemory(hpref::hPolicyId id, int& value, bool* locked,
                                    bool* extra1, bool* extra2) {
    auto v = fp::Find(id, true, locked, extra1, extra2);
    if (!v) return 0;
    value = v->number;
    return 1;
}

int QueryStringPolicyValueFromMemory(hpref::hPolicyId id, CStringT<char>& value, bool* locked,
                                     bool* extra1, bool* extra2) {
    auto v = fp::Find(id, false, locked, extra1, extra2);
    if (!v) return 0;
    value = FromStd(v->text);
    return 1;
}

bool UpdateUserSettingAsBoolean(hpref::hPolicyId id, const int& value, int option,
                                hpref::IPolicyUpdateObserver* observer) {
    return fp::UserWrite(id, fp::BoolValue(value != 0), option, observer);
}

bool UpdateUserSettingAsInt32(hpref::hPolicyId id, const int& value, int option,
                              hpref::IPolicyUpdateObserver* observer) {
    return fp::UserWrite(id, fp::IntValue(value), option, observer);
}

bool UpdateUserSettingAsString(hpref::hPolicyId id, const CStringT<char>& value, int option,
                               hpref::IPolicyUpdateObserver* observer) {
    return fp::UserWrite(id, fp::StringValue(ToStd(value)), option, observer);
}

}  // namespace Vek
