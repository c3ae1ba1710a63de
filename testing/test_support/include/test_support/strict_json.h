#pragma once
// Plain JSON as any peer's reader takes it: no comments, nothing after the
// value, no key twice. A text the library writes must read this way; the
// library's own readers are more lenient, so they cannot be the check.
#include <memory>
#include <string>

#include <json/json.h>

namespace test_support {

inline bool ReadPlainJson(const std::string& text, Json::Value* out = nullptr) {
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    builder["strictRoot"] = false;  // a scalar is a whole text too
    Json::Value ignored;
    try {
        const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        return reader->parse(text.data(), text.data() + text.size(), out ? out : &ignored, nullptr);
    } catch (...) {
        return false;
    }
}

}  // namespace test_support
