#include "hVideoUIVelum/SettingDialog/phone_bridge/json_auto_converter.h"

#include <memory>

bool isMemberWithValidFormat(const Json::Value& v, const std::string& key) {
    return v.isObject() && v.isMember(key);
}

namespace json_auto {

std::string WriteCompact(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    // Texts go out byte for byte: escaping would replace a peer's invalid
    // UTF-8 with U+FFFD, so a value sent back would differ from the one read.
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

bool ParseText(const std::string& text, Json::Value& out) {
    if (text.empty() || text.size() > kMaxTextBytes) return false;
    // JsonCpp reports some malformed input (nesting beyond its stack limit)
    // by throwing; no exception may leave the library.
    try {
        Json::CharReaderBuilder builder;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        if (!reader) return false;
        Json::Value parsed;
        if (!reader->parse(text.data(), text.data() + text.size(), &parsed, nullptr)) return false;
        out = std::move(parsed);
        return true;
    } catch (...) {
        return false;
    }
}

bool Read(const Json::Value& v, std::string& out) {
    if (!v.isString()) return false;
    out = v.asString();
    return true;
}

bool Read(const Json::Value& v, std::int32_t& out) {
    if (!v.isConvertibleTo(Json::intValue) && !v.isInt64()) return false;
    try {
        const auto wide = static_cast<std::uint64_t>(v.asInt64());
        out = static_cast<std::int32_t>(static_cast<std::uint32_t>(wide & 0xffffffffu));
        return true;
    } catch (...) {
        return false;
    }
}

bool Read(const Json::Value& v, bool& out) {
    if (!v.isConvertibleTo(Json::uintValue) && !v.isUInt64()) return false;
    try {
        out = v.asUInt64() != 0;
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace json_auto
