#include "hVideoUIVelum/SettingDialog/phone_bridge/json_auto_converter.h"

#include <array>
#include <charconv>
#include <memory>
#include <sstream>

#include <vekbase/refused_input.h>

#include "hui_json_settings.h"

bool isMemberWithValidFormat(const Json::Value& v, const std::string& key) {
    return v.isObject() && v.isMember(key);
}

namespace json_auto {

namespace {

std::unique_ptr<Json::StreamWriter> NewCompactWriter() {
    Json::StreamWriterBuilder builder = hui_json::CompactWriterSettings();
    // Texts go out byte for byte: escaping would replace a peer's invalid
    // UTF-8 with U+FFFD, so a value sent back would differ from the one read.
    builder["emitUTF8"] = true;
    return std::unique_ptr<Json::StreamWriter>(builder.newStreamWriter());
}

std::unique_ptr<Json::CharReader> NewReader() {
    Json::CharReaderBuilder builder = hui_json::ReaderSettings();
    // Deeper input makes JsonCpp throw, which ParseText turns into a refusal.
    builder["stackLimit"] = kMaxNestingDepth;
    return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

}  // namespace

std::string WriteCompact(const Json::Value& value) {
    // Writers keep state while they write; one per thread is never shared.
    thread_local const std::unique_ptr<Json::StreamWriter> writer = NewCompactWriter();
    std::ostringstream out;
    if (!writer || writer->write(value, &out) != 0) return {};
    return std::move(out).str();
}

bool ParseText(std::string_view text, Json::Value& out) {
    if (text.empty() || text.size() > kMaxTextBytes) return false;
    // JsonCpp reports some malformed input (nesting beyond its stack limit)
    // by throwing; no exception may leave the library.
    try {
        thread_local const std::unique_ptr<Json::CharReader> reader = NewReader();
        if (!reader) return false;
        Json::Value parsed;
        if (!reader->parse(text.data(), text.data() + text.size(), &parsed, nullptr)) return false;
        out = std::move(parsed);
        return true;
    } catch (...) {
        return false;
    }
}

void AppendQuoted(std::string& out, std::string_view text) {
    // JsonCpp's escapes with UTF-8 emitted as it is; the bytes between
    // escapes go out as one run.
    static const char kHex[] = "0123456789abcdef";
    static constexpr auto kEscaped = [] {
        std::array<bool, 256> escaped{};
        for (int c = 0; c < 0x20; ++c) escaped[static_cast<std::size_t>(c)] = true;
        escaped['"'] = escaped['\\'] = true;
        return escaped;
    }();
    out += '"';
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end) {
        const char* run = p;
        while (p != end && !kEscaped[static_cast<unsigned char>(*p)]) ++p;
        out.append(run, p);
        if (p == end) break;
        const auto c = static_cast<unsigned char>(*p++);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: {
                const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xf]};
                out.append(escape, sizeof escape);
                break;
            }
        }
    }
    out += '"';
}

void AppendText(std::string& out, std::int32_t n) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

void WarnListTooLong(std::size_t size) {
    logging::ReportRefusedInput("phone bridge", "a list of " + std::to_string(size) + " elements (at most " +
                                                    std::to_string(kMaxListElements) + ")");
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
