/*
 * Turns the text of a JSON object into policy seeds and refuses the whole text at the first entry
 * it cannot read. ParsePolicies checks the size, then the syntax through ReadJson, then each
 * member, with ParseId judging the key and ParseValue the value. Seeds gather in a local vector
 * that replaces the caller's after the last entry has passed, so a failed call leaves *seeds
 * untouched and says why in *error.
 */
#include "demo_policies.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <exception>
#include <memory>

#include <hui_json_settings.h>
#include <json/json.h>

namespace hui_demo {

namespace {

// Ten digits are enough for INT32_MAX, 2147483647. "2147483648" passes the length test and is
// refused by the range test at the end.
bool ParseId(const std::string& key, hpref::hPolicyId* id) {
    if (key.empty() || key.size() > 10) return false;
    for (char c : key)
        if (c < '0' || c > '9') return false;
    // One spelling per id: "0219" next to "219" would seed one policy twice.
    if (key.size() > 1 && key[0] == '0') return false;
    // strtoll reports overflow through errno but does not reset it, so a value left by an earlier
    // call would refuse a good id.
    errno = 0;
    const long long v = std::strtoll(key.c_str(), nullptr, 10);
    if (errno != 0 || v > INT32_MAX) return false;
    *id = static_cast<hpref::hPolicyId>(v);
    return true;
}

bool ParseValue(const Json::Value& v, vekbiz_fake::policy::Value* out) {
    using vekbiz_fake::policy::Kind;
    // isInt holds for a whole number within 32 bits, so 2.0 is taken as 2, while 2.5, 2147483648
    // and null end in the last branch.
    if (v.isBool()) {
        out->kind = Kind::Bool;
        out->number = v.asBool() ? 1 : 0;
    } else if (v.isInt()) {
        out->kind = Kind::Int;
        out->number = v.asInt();
    } else if (v.isString()) {
        out->kind = Kind::String;
        out->text = v.asString();
    } else {
        return false;
    }
    return true;
}

// JsonCpp's message on one line: its line breaks and indents become spaces.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) {
        const bool blank = c == '\n' || c == '\r' || c == '\t' || c == ' ';
        if (blank) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// JsonCpp throws for some malformed input (nesting beyond its stack limit);
// that is one more text that is not valid JSON.
bool ReadJson(const std::string& json, Json::Value* root, std::string* parseError) {
    try {
        Json::CharReaderBuilder builder = hui_json::ReaderSettings();
        // Text after the closing brace and a repeated key are errors here, instead of being
        // dropped without a word.
        builder["failIfExtra"] = true;
        builder["rejectDupKeys"] = true;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        return reader->parse(json.data(), json.data() + json.size(), root, parseError);
    } catch (const std::exception& e) {
        *parseError = e.what();
    } catch (...) {
        *parseError = "unreadable";
    }
    return false;
}

}  // namespace

bool ParsePolicies(const std::string& json, std::vector<PolicySeed>* seeds, std::string* error) {
    if (json.size() > kMaxPolicyFileBytes) {
        *error = "JSON exceeds the maximum size";
        return false;
    }
    Json::Value root;
    std::string parseError;
    if (!ReadJson(json, &root, &parseError)) {
        *error = "not valid JSON: " + OneLine(parseError);
        return false;
    }
    if (!root.isObject()) {
        *error = "expected an object of policy id -> value";
        return false;
    }
    std::vector<PolicySeed> parsed;
    for (const std::string& key : root.getMemberNames()) {
        PolicySeed seed;
        if (!ParseId(key, &seed.id)) {
            *error = "\"" + key + "\" is not a policy id";
            return false;
        }
        const Json::Value& v = root[key];
        // The plain form is read as it stands and the object form moves this pointer to its
        // "value" member, so both end in one ParseValue call. {"219": {"value": false, "locked":
        // true}} gives id 219, kind Bool, number 0, locked.
        const Json::Value* value = &v;
        if (v.isObject()) {
            // Other members are refused so that a misspelt "locked" is reported instead of seeding
            // an unlocked policy.
            for (const std::string& member : v.getMemberNames())
                if (member != "value" && member != "locked") {
                    *error = key + ": unknown member \"" + member + "\"";
                    return false;
                }
            if (!v.isMember("value")) {
                *error = key + ": missing \"value\"";
                return false;
            }
            if (v.isMember("locked")) {
                if (!v["locked"].isBool()) {
                    *error = key + ": \"locked\" must be true or false";
                    return false;
                }
                seed.value.locked = v["locked"].asBool();
            }
            value = &v["value"];
        }
        if (!ParseValue(*value, &seed.value)) {
            *error = key + ": the value must be true/false, a 32-bit integer or a string";
            return false;
        }
        parsed.push_back(seed);
    }
    *seeds = std::move(parsed);
    return true;
}

}  // namespace hui_demo
