#include <hUI/html_text.h>

#include <cctype>
#include <cstdint>

namespace hui {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The tag name of the tag text between "<" and ">", lower-cased.
std::string TagName(std::string_view tag) {
    std::size_t i = 0;
    if (i < tag.size() && tag[i] == '/') ++i;
    std::string name;
    while (i < tag.size() && name.size() < 16 && std::isalnum(static_cast<unsigned char>(tag[i])))
        name.push_back(Lower(tag[i++]));
    return name;
}

bool BreaksLine(const std::string& name) {
    static const char* const names[] = {"br", "p", "div", "li", "tr", "h1", "h2", "h3", "h4", "h5", "h6"};
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Decodes the entity at html[i] ("&..."); returns its length, 0 when none.
std::size_t DecodeEntity(std::string_view html, std::size_t i, std::string& out) {
    struct Named {
        std::string_view name;
        const char* text;
    };
    static const Named named[] = {{"&lt;", "<"},    {"&gt;", ">"},    {"&amp;", "&"}, {"&quot;", "\""},
                                  {"&apos;", "'"},  {"&#39;", "'"},   {"&nbsp;", " "}};
    const std::string_view rest = html.substr(i);
    for (const Named& n : named) {
        if (rest.substr(0, n.name.size()) == n.name) {
            out += n.text;
            return n.name.size();
        }
    }
    if (rest.size() < 4 || rest[1] != '#') return 0;
    const bool hex = rest[2] == 'x' || rest[2] == 'X';
    std::size_t j = hex ? 3 : 2;
    std::uint32_t cp = 0;
    std::size_t digits = 0;
    // At most 7 digits: enough for U+10FFFF and no overflow.
    for (; j < rest.size() && digits < 8; ++j, ++digits) {
        const char c = rest[j];
        int v = -1;
        if (c >= '0' && c <= '9') v = c - '0';
        else if (hex && c >= 'a' && c <= 'f') v = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') v = c - 'A' + 10;
        if (v < 0) break;
        cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(v);
    }
    if (digits == 0 || digits > 7 || j >= rest.size() || rest[j] != ';') return 0;
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    AppendUtf8(out, cp);
    return j + 1;
}

}  // namespace

std::string VisibleTextOfHtml(std::string_view html) {
    std::string out;
    out.reserve(html.size());
    // Past this position no ">" follows, so no tag can close there.
    const std::size_t lastClose = html.rfind('>');
    std::size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (c == '<' && i + 1 < html.size() && lastClose != std::string_view::npos && i < lastClose) {
            const char next = html[i + 1];
            if (IsAsciiLetter(next) || next == '/' || next == '!' || next == '?') {
                const std::size_t close = html.find('>', i + 1);
                if (BreaksLine(TagName(html.substr(i + 1, close - i - 1))) && !out.empty() && out.back() != ' ')
                    out.push_back(' ');
                i = close + 1;
                continue;
            }
        }
        if (c == '&') {
            if (std::size_t used = DecodeEntity(html, i, out)) {
                i += used;
                continue;
            }
        }
        out.push_back(c);
        ++i;
    }
    return out;
}

}  // namespace hui
