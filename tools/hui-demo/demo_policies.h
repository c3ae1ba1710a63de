#pragma once
// Policies the demo host seeds from a JSON file before the library starts:
//   {"216": true, "321": 2, "400": "text", "219": {"value": false, "locked": true}}
// Keys are policy ids; a plain value is unlocked, the object form can lock it.
#include <cstddef>
#include <string>
#include <vector>

#include <vekbiz/vekbiz_fake.h>

namespace hui_demo {

struct PolicySeed {
    hpref::hPolicyId id = 0;
    vekbiz_fake::policy::Value value;
};

// The largest policy file read.
inline constexpr std::size_t kMaxPolicyFileBytes = 65536;

// False with *error set when the text is not such an object or is larger
// than kMaxPolicyFileBytes. Never throws.
bool ParsePolicies(const std::string& json, std::vector<PolicySeed>* seeds, std::string* error);

}  // namespace hui_demo
