// Fuzzes the demo host's policy-file reader: every input must end in seeds
// or in one single-line message, nothing may throw, and what is accepted
// must be what the file says.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "demo_policies.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "policies_fuzzer: %s: '%s'\n", what, detail.substr(0, 400).c_str());
    std::abort();
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// Matches the reader's messages by their exact wording, so rewording one in ParsePolicies makes
// this target abort until the list here follows.
bool IsKnownMessage(const std::string& m) {
    if (m == "JSON exceeds the maximum size" || m == "expected an object of policy id -> value") return true;
    if (StartsWith(m, "not valid JSON: ")) return true;
    // The tail is 20 bytes and the opening quote makes 21, so an empty id still passes. The length
    // test also keeps size() - 20 from wrapping on short texts.
    if (StartsWith(m, "\"") && m.size() >= 21 && m.compare(m.size() - 20, 20, "\" is not a policy id") == 0) return true;
    for (const char* tail : {": unknown member \"", ": missing \"value\"", ": \"locked\" must be true or false",
                             ": the value must be true/false, a 32-bit integer or a string"}) {
        const auto at = m.find(tail);
        // A tail at position 0 has no id before it, and the digit loop below would accept that
        // empty id.
        if (at == std::string::npos || at == 0) continue;
        bool digits = true;
        // For '12: missing "value"', at is 2 and only the characters 1 and 2 are tested.
        for (std::size_t i = 0; i < at; ++i) digits = digits && m[i] >= '0' && m[i] <= '9';
        if (digits) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string json(reinterpret_cast<const char*>(data), size);
    std::vector<hui_demo::PolicySeed> seeds;
    std::string error;
    const bool ok = hui_demo::ParsePolicies(json, &seeds, &error);
    if (!ok) {
        if (!seeds.empty()) Fail("refused file gave seeds", json);
        if (!IsKnownMessage(error)) Fail("unknown error message", error);
        // Size takes precedence over any other complaint, even when the oversized text is also
        // broken JSON.
        if (json.size() > hui_demo::kMaxPolicyFileBytes && error != "JSON exceeds the maximum size")
            Fail("oversized file not refused for its size", json);
        return 0;
    }
    if (json.size() > hui_demo::kMaxPolicyFileBytes) Fail("oversized file accepted", json);
    std::set<hpref::hPolicyId> ids;
    for (const auto& seed : seeds) {
        if (seed.id < 0) Fail("negative policy id accepted", json);
        if (!ids.insert(seed.id).second) Fail("policy id seeded twice", json);
        // The id must stand in the file as a key.
        if (json.find('"' + std::to_string(seed.id)) == std::string::npos && json.find("\\u") == std::string::npos)
            Fail("seeded id not in the file", json);
    }
    // Reading the same text into a fresh list must succeed again with as many seeds, which catches
    // state kept between calls.
    std::vector<hui_demo::PolicySeed> again;
    std::string error2;
    if (!hui_demo::ParsePolicies(json, &again, &error2) || again.size() != seeds.size())
        Fail("second read differs", json);
    return 0;
}
