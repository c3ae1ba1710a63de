#pragma once
// Policy values (settings that an administrator may enforce) and the user's
// own settings, as the host's business library exposes them.
//
// Every policy id holds at most one value: a number (boolean or 32-bit
// integer) or a text, plus a "locked" flag meaning an administrator enforces
// it. Queries read it; user-setting writes replace it unless it is locked.
//
// Observers registered with the provider hear about changed ids later on the
// main loop (Vek::RunLoop::Main()), never inside the call that changed them.
// All changes made before the loop runs reach an observer as one map, holding
// only ids that observer registered for. A write that stores the value
// already held (same kind, same value) is still logged but notifies nobody.
#include <cstdint>
#include <map>
#include <set>

#include <vekbase/vek_string.h>

namespace hpref {

using hPolicyId = std::int32_t;
using hPolicyScene = int;

// Describes a changed policy in a notification. The pointer is valid only for
// the duration of the OnPolicyUpdated call.
class IConfigItem {
public:
    virtual ~IConfigItem() = default;
};

class IPolicyUpdateObserver {
public:
    virtual ~IPolicyUpdateObserver() = default;
    virtual void OnPolicyUpdated(const std::map<hPolicyId, IConfigItem*>& changed) = 0;
};

class IPolicyProvider {
public:
    virtual ~IPolicyProvider() = default;
    // Adds ids to the observer's interest (an observer registered twice keeps
    // the union). Returns false for a null observer. The two numbers are
    // accepted and ignored by the stand-in.
    virtual bool RegisterObserver(IPolicyUpdateObserver* observer,
                                  const std::set<hPolicyId>& ids, int scene, int flags) = 0;
    // After this the observer is not called again, including for changes
    // already waiting on the loop. Unknown observers are ignored.
    virtual void UnregisterObserver(IPolicyUpdateObserver* observer) = 0;
};

// Null when the provider is unavailable.
IPolicyProvider* GetPolicyProvider();

}  // namespace hpref

namespace Vek {

// Queries: `value` holds the caller's default on entry and keeps it when the
// id has no value of a fitting kind (boolean and integer queries read either
// numeric kind; the string query reads only text). *locked is always written
// (false when there is no value). The two trailing flags are not modelled and
// are written false when given. Return non-zero when a value was found.
int QueryBooleanPolicyValueFromMemory(hpref::hPolicyId id, int& value, bool* locked,
                                      bool* extra1, bool* extra2);
int QueryInt32PolicyValueFromMemory(hpref::hPolicyId id, int& value, bool* locked,
                                    bool* extra1, bool* extra2);
int QueryStringPolicyValueFromMemory(hpref::hPolicyId id, CStringT<char>& value,
                                     bool* locked, bool* extra1, bool* extra2);

// User-setting writes. A locked id keeps its value and the attempt is logged
// as refused (returns false); otherwise the value is stored unlocked (returns
// true). `option` and `observer` are logged; notifications go to registered
// observers only, whoever wrote.
bool UpdateUserSettingAsBoolean(hpref::hPolicyId id, const int& value, int option,
                                hpref::IPolicyUpdateObserver* observer);
bool UpdateUserSettingAsInt32(hpref::hPolicyId id, const int& value, int option,
                              hpref::IPolicyUpdateObserver* observer);
bool UpdateUserSettingAsString(hpref::hPolicyId id, const CStringT<char>& value, int option,
                               hpref::IPolicyUpdateObserver* observer);

}  // namespace Vek
