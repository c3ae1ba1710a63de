/*
 * Scans HTML text through views and appends what it decodes to a string the caller owns, without
 * clearing it first. No state is kept between calls. Entity decoding works on one '&' at a time
 * and signals failure by a length of zero, which the loop over a whole text turns back into a
 * literal '&'.
 */
#include "html_scan.h"
#include <hUI/utf8.h>

namespace hui::html_scan {

namespace {

// Returns -1 for anything that is not a digit of the base, which ends the digit loop in
// DecodeEntity.
int DigitValue(char c, bool hex) {
    if (c >= '0' && c <= '9') return c - '0';
    if (hex && c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

// Every failing path returns before out is touched, so the caller can append the '&' itself. For
// "&#x41;" the digits start at 3, the ';' is at 5, "A" is appended and 6 is returned.
std::size_t DecodeEntity(std::string_view html, std::size_t i, std::string& out, std::string_view nbsp) {
    struct Named {
        std::string_view name;
        std::string_view text;
    };
    static constexpr Named kNamed[] = {{"&amp;", "&"},   {"&lt;", "<"},    {"&gt;", ">"},
                                       {"&quot;", "\""}, {"&apos;", "'"}};
    const std::string_view rest = html.substr(i);
    for (const Named& n : kNamed) {
        // Names match by exact case and include the ';', so "&AMP;" and "&amp" stay text.
        if (rest.substr(0, n.name.size()) == n.name) {
            out += n.text;
            return n.name.size();
        }
    }
    if (rest.substr(0, 6) == "&nbsp;") {
        out += nbsp;
        return 6;
    }
    // The shortest numeric entity, "&#N;", has four characters; the size test also guards the
    // reads of rest[1] and rest[2].
    if (rest.size() < 4 || rest[1] != '#') return 0;
    const bool hex = rest[2] == 'x' || rest[2] == 'X';
    std::size_t j = hex ? 3 : 2;
    const std::size_t first = j;
    std::uint32_t cp = 0;
    // At most 7 digits: enough for U+10FFFF and no overflow.
    for (int v; j < rest.size() && j - first < 8 && (v = DigitValue(rest[j], hex)) >= 0; ++j)
        cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(v);
    const std::size_t digits = j - first;
    // The loop goes on to an eighth digit so that a longer number is refused here rather than cut
    // short.
    if (digits == 0 || digits > 7 || j >= rest.size() || rest[j] != ';') return 0;
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    AppendUtf8(out, cp);
    return j + 1;
}

void AppendDecoded(std::string& out, std::string_view text, std::string_view nbsp) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t amp = text.find('&', i);
        if (amp == std::string_view::npos) break;
        out.append(text.substr(i, amp - i));
        if (const std::size_t used = DecodeEntity(text, amp, out, nbsp)) {
            // Goes on behind the entity and never rereads the output: "&amp;lt;" gives "&lt;", not
            // "<".
            i = amp + used;
        } else {
            out += '&';
            i = amp + 1;
        }
    }
    out.append(text.substr(i));
}

// "/b" gives "b", "br/" gives "br" and "a href" gives "a"; a tag that starts with any other
// character, such as "!--", gives an empty name.
std::string_view TagName(std::string_view tag) {
    std::size_t begin = !tag.empty() && tag[0] == '/' ? 1 : 0;
    std::size_t end = begin;
    while (end < tag.size() && IsAsciiAlnum(tag[end])) ++end;
    return tag.substr(begin, end - begin);
}

bool EqualsLower(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Only text is folded, so an upper-case letter in lowerWord would never match.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerWord[i]) return false;
    }
    return true;
}

std::size_t NextMarkup(std::string_view text, std::size_t from) {
    while (from < text.size() && text[from] != '<' && text[from] != '&') ++from;
    return from;
}

}  // namespace hui::html_scan
