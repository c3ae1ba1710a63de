#pragma once
// The settings models' reads and writes of the user's policies. A read keeps
// the fallback when the policy has no value; "locked" (may be null) tells
// whether an administrator enforces it. Writes store the user's setting.
#include <vekbiz/policy.h>

namespace setting_policy {

inline bool QueryBool(hpref::hPolicyId id, bool fallback, bool* locked = nullptr) {
    int value = fallback ? 1 : 0;
    Vek::QueryBooleanPolicyValueFromMemory(id, value, locked, nullptr, nullptr);
    return value != 0;
}

inline int QueryInt(hpref::hPolicyId id, int fallback, bool* locked = nullptr) {
    int value = fallback;
    Vek::QueryInt32PolicyValueFromMemory(id, value, locked, nullptr, nullptr);
    return value;
}

inline void WriteBool(hpref::hPolicyId id, bool on) {
    const int value = on ? 1 : 0;
    Vek::UpdateUserSettingAsBoolean(id, value, 1, nullptr);
}

inline void WriteInt(hpref::hPolicyId id, int value) { Vek::UpdateUserSettingAsInt32(id, value, 1, nullptr); }

}  // namespace setting_policy
