// The multi-pass form of the disclaimer text rules (one step per rule, each
// over the whole text), kept as the oracle the fuzz target compares with.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace disclaimer_reference {
namespace {

constexpr std::size_t kNone = std::string::npos;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Case-insensitive match of a lower-case ASCII word at `at`.
bool MatchesAt(std::string_view s, std::size_t at, std::string_view lowerWord) {
    if (at > s.size() || s.size() - at < lowerWord.size()) return false;
    for (std::size_t i = 0; i < lowerWord.size(); ++i) {
        if (Lower(s[at + i]) != lowerWord[i]) return false;
    }
    return true;
}

// next[i] = the first index >= i where pred holds, or kNone.
template <class Pred>
std::vector<std::size_t> NextIndex(std::string_view s, Pred pred) {
    std::vector<std::size_t> next(s.size() + 1, kNone);
    for (std::size_t i = s.size(); i-- > 0;) next[i] = pred(i) ? i : next[i + 1];
    return next;
}

// Anchors: <a\s[^>]*href\s*=\s*["']([^"']*)["'][^>]*>(.*?)</a>, ignoring case,
// become "text (address)". The body may not cross a line break. Where a tag
// names href more than once, the last one that completes a match wins, as a
// backtracking matcher would have it.
std::string ReplaceAnchors(std::string_view s) {
    const std::size_t n = s.size();
    const auto nextGt = NextIndex(s, [&](std::size_t i) { return s[i] == '>'; });
    const auto nextQuote = NextIndex(s, [&](std::size_t i) { return s[i] == '"' || s[i] == '\''; });
    const auto nextBreak = NextIndex(s, [&](std::size_t i) { return s[i] == '\n' || s[i] == '\r'; });
    const auto nextClose = NextIndex(s, [&](std::size_t i) { return MatchesAt(s, i, "</a>"); });

    struct Hit {
        std::size_t href, valueBegin, valueEnd, bodyBegin, bodyEnd;
    };
    std::vector<Hit> hits;  // in ascending href order
    for (std::size_t h = 0; h < n; ++h) {
        if (!MatchesAt(s, h, "href")) continue;
        std::size_t p = h + 4;
        while (p < n && IsSpace(s[p])) ++p;
        if (p >= n || s[p] != '=') continue;
        ++p;
        while (p < n && IsSpace(s[p])) ++p;
        if (p >= n || (s[p] != '"' && s[p] != '\'')) continue;
        const std::size_t valueBegin = p + 1;
        const std::size_t valueEnd = nextQuote[valueBegin];
        if (valueEnd == kNone) continue;
        const std::size_t gt = nextGt[valueEnd + 1];
        if (gt == kNone) continue;
        const std::size_t bodyBegin = gt + 1;
        const std::size_t close = nextClose[bodyBegin];
        if (close == kNone) continue;
        const std::size_t lineBreak = nextBreak[bodyBegin];
        if (lineBreak != kNone && lineBreak < close) continue;
        hits.push_back(Hit{h, valueBegin, valueEnd, bodyBegin, close});
    }
    // lastHit[i]: the last hit whose href starts before i.
    std::vector<std::size_t> lastHit(n + 1, kNone);
    for (std::size_t i = 0, k = 0; i < n; ++i) {
        lastHit[i + 1] = lastHit[i];
        if (k < hits.size() && hits[k].href == i) lastHit[i + 1] = k++;
    }

    std::string out;
    out.reserve(n);
    std::size_t i = 0;
    while (i < n) {
        if (s[i] == '<' && i + 2 < n && Lower(s[i + 1]) == 'a' && IsSpace(s[i + 2])) {
            const std::size_t attrs = i + 3;
            const std::size_t tagGt = nextGt[attrs];
            // "href" must start within the attribute run, before the first '>'.
            const std::size_t idx = lastHit[tagGt == kNone ? n : tagGt];
            if (idx != kNone && hits[idx].href >= attrs) {
                const Hit& hit = hits[idx];
                out.append(s.substr(hit.bodyBegin, hit.bodyEnd - hit.bodyBegin));
                out += " (";
                out.append(s.substr(hit.valueBegin, hit.valueEnd - hit.valueBegin));
                out += ')';
                i = hit.bodyEnd + 4;
                continue;
            }
        }
        out += s[i];
        ++i;
    }
    return out;
}

// Block tags (p, div, br, li, ul, ol, h1-h6, tr, td, th, blockquote, pre, hr,
// opening or closing, matched as a name prefix and ignoring case) become one
// space; every other tag is dropped.
bool StartsBlockTag(std::string_view s, std::size_t lt) {
    std::size_t p = lt + 1;
    if (p < s.size() && s[p] == '/') ++p;
    static constexpr std::string_view kNames[] = {"p",  "div", "br", "li", "ul", "ol", "tr", "td",
                                                  "th", "blockquote", "pre", "hr"};
    for (std::string_view name : kNames) {
        if (MatchesAt(s, p, name)) return true;
    }
    return p + 1 < s.size() && Lower(s[p]) == 'h' && s[p + 1] >= '1' && s[p + 1] <= '6';
}

std::string ReplaceTags(std::string_view s, bool blockTags) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t lt = s.find('<', i);
        if (lt == kNone) break;
        out.append(s.substr(i, lt - i));
        if (blockTags && !StartsBlockTag(s, lt)) {
            out += '<';
            i = lt + 1;
            continue;
        }
        const std::size_t gt = s.find('>', lt + 1);
        if (gt == kNone) {  // no tag can close any more
            i = lt;
            break;
        }
        if (blockTags) out += ' ';
        i = gt + 1;
    }
    if (i < s.size()) out.append(s.substr(i));
    return out;
}

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    for (std::size_t at = s.find(from); at != kNone; at = s.find(from, i)) {
        out.append(s.substr(i, at - i));
        out.append(to);
        i = at + from.size();
    }
    out.append(s.substr(i));
    return out;
}

std::string DecodeEntities(std::string s) {
    s = ReplaceAll(s, "&lt;", "<");
    s = ReplaceAll(s, "&gt;", ">");
    s = ReplaceAll(s, "&quot;", "\"");
    s = ReplaceAll(s, "&nbsp;", " ");
    // "&#39;" and "&apos;" in one pass, so neither's output feeds the other.
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        if (s.compare(i, 5, "&#39;") == 0) {
            out += '\'';
            i += 5;
        } else if (s.compare(i, 6, "&apos;") == 0) {
            out += '\'';
            i += 6;
        } else {
            out += s[i++];
        }
    }
    return ReplaceAll(out, "&amp;", "&");
}

std::string CollapseAndTrim(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    bool inSpace = false;
    for (char c : s) {
        if (IsSpace(c)) {
            inSpace = true;
            continue;
        }
        if (inSpace && !out.empty()) out += ' ';
        inSpace = false;
        out += c;
    }
    return out;
}

}  // namespace

std::string PlainText(const std::string& html) {
    const std::string anchors = ReplaceAnchors(html);
    const std::string blocks = ReplaceTags(anchors, true);
    const std::string text = ReplaceTags(blocks, false);
    return CollapseAndTrim(DecodeEntities(text));
}

}  // namespace disclaimer_reference
