/*
 * Turns text into a printable form through one escaping loop shared by a plain and a quoted
 * variant, and quotes an identifier just when it holds a blank, control byte, quote or backslash.
 */
#include <hUI/print_escape.h>

namespace hui {

namespace {

void AppendEscaped(std::string& out, std::string_view text, bool quoted) {
    static const char kHex[] = "0123456789abcdef";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '\\': out += "\\\\"; continue;
            case '\n': out += "\\n"; continue;
            case '\r': out += "\\r"; continue;
            case '\t': out += "\\t"; continue;
            case '"':
                out += quoted ? "\\\"" : "\"";
                continue;
            default: break;
        }
        // Bytes from 0x80 up pass unchanged, so UTF-8 text stays readable; byte 0x1b comes out as
        // \x1b.
        if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        } else {
            out += ch;
        }
    }
}

}  // namespace

std::string EscapeForPrint(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendEscaped(out, text, false);
    return out;
}

std::string QuoteForPrint(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    AppendEscaped(out, text, true);
    out += '"';
    return out;
}

std::string IdForPrint(std::string_view id) {
    for (const char ch : id) {
        const auto c = static_cast<unsigned char>(ch);
        // The first such byte settles it; an empty id has none and comes back empty, without
        // quotes.
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '\\') return QuoteForPrint(id);
    }
    return std::string(id);
}

}  // namespace hui
