#include "hVideoUIVelum/Disclaimer/disclaimer_util.h"

#include <cstddef>
#include <cstring>
#include <string_view>

// The rules are those of a chain of regular-expression replacements (anchors,
// block tags, other tags, entities, white space), but outside input never
// meets a backtracking matcher: each step is a forward scan that looks every
// byte up a bounded number of times, and the tag, entity and white-space steps
// share one scan.
namespace {

constexpr std::size_t kNone = std::string_view::npos;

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

std::size_t FindChar(std::string_view s, std::size_t from, char c) {
    if (from >= s.size()) return kNone;
    const void* hit = std::memchr(s.data() + from, c, s.size() - from);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - s.data()) : kNone;
}

std::size_t FindQuote(std::string_view s, std::size_t from) {
    for (std::size_t i = from; i < s.size(); ++i)
        if (s[i] == '"' || s[i] == '\'') return i;
    return kNone;
}

// Where an anchor's body stops: the first "</a>" or line break at or after
// `from`. Only a "</a>" ends a body.
std::size_t FindBodyStop(std::string_view s, std::size_t from) {
    for (std::size_t i = from; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\n' || c == '\r' || (c == '<' && MatchesAt(s, i, "</a>"))) return i;
    }
    return kNone;
}

// The answer of a forward search, remembered: a query at or after the last
// one and not past its answer costs nothing, so queries that only move
// forward scan every byte once.
template <std::size_t (*Find)(std::string_view, std::size_t)>
class Cached {
public:
    explicit Cached(std::string_view s) : s_(s) {}
    std::size_t operator()(std::size_t from) {
        if (!valid_ || from < from_ || (at_ != kNone && from > at_)) {
            from_ = from;
            at_ = Find(s_, from);
            valid_ = true;
        }
        return at_;
    }

private:
    std::string_view s_;
    bool valid_ = false;
    std::size_t from_ = 0;
    std::size_t at_ = kNone;
};

std::size_t FindGt(std::string_view s, std::size_t from) { return FindChar(s, from, '>'); }

struct Anchor {
    std::size_t href = kNone;  // kNone: no anchor
    std::size_t valueBegin = 0, valueEnd = 0, bodyBegin = 0, bodyEnd = 0;
};

// Anchors: <a\s[^>]*href\s*=\s*["']([^"']*)["'][^>]*>(.*?)</a>, ignoring
// case, become "text (address)". The body may not cross a line break. Where a
// tag names href more than once, the last one that completes a match wins, as
// a backtracking matcher would have it.
//
// An anchor's tag runs from "<a" to the first '>' after it (its end). Of the
// hrefs in it only the last can have a value that runs past that '>'; every
// earlier one's value ends at the next href's opening quote, so its body
// starts right after the tag's end and fails or succeeds with all the others.
// So a tag end is decided by its last two hrefs, once for every "<a" before
// it.
class AnchorScanner {
public:
    explicit AnchorScanner(std::string_view s)
        : s_(s), nextGt_(s), lastValueEnd_(s), lastTagEnd_(s), bodyAtEnd_(s), bodyAfterValue_(s) {}

    // The anchor of the "<a" whose attributes start at `attrs`, or none.
    // Calls come in ascending order of `attrs`.
    Anchor At(std::size_t attrs) {
        const std::size_t gt = nextGt_(attrs);
        if (gt == kNone) return {};
        if (gt != memoGt_) {
            memoGt_ = gt;
            memo_ = Decide(attrs, gt);
        }
        return memo_.href != kNone && memo_.href >= attrs ? memo_ : Anchor{};
    }

    // No '>' at or after `from`: no anchor can match there.
    bool NoTagEndFrom(std::size_t from) { return nextGt_(from) == kNone; }

private:
    // href\s*=\s*["'] at h: the position of the quote, or kNone.
    std::size_t OpeningQuote(std::size_t h, std::size_t end) const {
        if (!MatchesAt(s_, h, "href")) return kNone;
        std::size_t p = h + 4;
        while (p < end && IsSpace(s_[p])) ++p;
        if (p >= end || s_[p] != '=') return kNone;
        ++p;
        while (p < end && IsSpace(s_[p])) ++p;
        return p < end && (s_[p] == '"' || s_[p] == '\'') ? p : kNone;
    }

    std::size_t BodyEnd(std::size_t stop) const { return stop != kNone && s_[stop] == '<' ? stop : kNone; }

    Anchor Decide(std::size_t attrs, std::size_t gt) {
        // The last two hrefs in [attrs, gt) that reach their opening quote.
        std::size_t last = kNone, lastQuote = kNone, previous = kNone, previousQuote = kNone;
        for (std::size_t h = attrs; h + 4 <= gt; ++h) {
            if (Lower(s_[h]) != 'h') continue;
            const std::size_t q = OpeningQuote(h, gt);
            if (q == kNone) continue;
            previous = last;
            previousQuote = lastQuote;
            last = h;
            lastQuote = q;
        }
        if (last == kNone) return {};
        const std::size_t valueEnd = lastValueEnd_(lastQuote + 1);
        if (valueEnd != kNone) {
            Anchor a{last, lastQuote + 1, valueEnd, 0, 0};
            std::size_t bodyEnd = kNone;
            if (valueEnd < gt) {
                a.bodyBegin = gt + 1;
                bodyEnd = BodyEnd(bodyAtEnd_(a.bodyBegin));
            } else if (const std::size_t tagEnd = lastTagEnd_(valueEnd + 1); tagEnd != kNone) {
                a.bodyBegin = tagEnd + 1;
                bodyEnd = BodyEnd(bodyAfterValue_(a.bodyBegin));
            }
            if (bodyEnd != kNone) {
                a.bodyEnd = bodyEnd;
                return a;
            }
        }
        if (previous == kNone) return {};
        // Its value ends at the latest at the last href's opening quote.
        const std::size_t bodyEnd = BodyEnd(bodyAtEnd_(gt + 1));
        if (bodyEnd == kNone) return {};
        return Anchor{previous, previousQuote + 1, FindQuote(s_, previousQuote + 1), gt + 1, bodyEnd};
    }

    std::string_view s_;
    // Each asked at ascending positions only.
    Cached<FindGt> nextGt_;
    Cached<FindQuote> lastValueEnd_;
    Cached<FindGt> lastTagEnd_;
    Cached<FindBodyStop> bodyAtEnd_;
    Cached<FindBodyStop> bodyAfterValue_;
    std::size_t memoGt_ = kNone;
    Anchor memo_;
};

// Returns the markup with its anchors replaced, in `buffer` (or `s` itself
// when it has none).
std::string_view ReplaceAnchors(std::string_view s, std::string& buffer) {
    const std::size_t n = s.size();
    AnchorScanner anchors(s);
    std::size_t copied = 0;
    for (std::size_t lt = FindChar(s, 0, '<'); lt != kNone; lt = FindChar(s, lt + 1, '<')) {
        if (lt + 2 >= n || Lower(s[lt + 1]) != 'a' || !IsSpace(s[lt + 2])) continue;
        if (anchors.NoTagEndFrom(lt + 3)) break;
        const Anchor a = anchors.At(lt + 3);
        if (a.href == kNone) continue;
        if (copied == 0) buffer.reserve(n);
        buffer.append(s.substr(copied, lt - copied));
        buffer.append(s.substr(a.bodyBegin, a.bodyEnd - a.bodyBegin));
        buffer += " (";
        buffer.append(s.substr(a.valueBegin, a.valueEnd - a.valueBegin));
        buffer += ')';
        copied = a.bodyEnd + 4;
        lt = copied - 1;
    }
    if (copied == 0) return s;
    buffer.append(s.substr(copied));
    return buffer;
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

// Tags out: a block tag is replaced by a space first; then any other tag
// (its '<' up to the first '>' that no block tag took) goes with the block
// tags inside it. A '<' with no such '>' after it is text, and so is every
// '<' after it.
std::string StripTags(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    bool tagsClose = true;  // false once a tag found no end
    while (i < s.size()) {
        const std::size_t lt = FindChar(s, i, '<');
        if (lt == kNone) break;
        out.append(s.substr(i, lt - i));
        if (StartsBlockTag(s, lt)) {
            const std::size_t gt = FindChar(s, lt + 1, '>');
            if (gt == kNone) {  // nothing can close any more
                i = lt;
                break;
            }
            out += ' ';
            i = gt + 1;
            continue;
        }
        if (tagsClose) {
            // The first '>' after lt that is not a block tag's own.
            std::size_t j = lt + 1;
            std::size_t end = kNone;
            while (j < s.size()) {
                const std::size_t k = s.find_first_of("<>", j);
                if (k == kNone) break;
                if (s[k] == '>') {
                    end = k;
                    break;
                }
                if (!StartsBlockTag(s, k)) {
                    j = k + 1;
                    continue;
                }
                const std::size_t gt = FindChar(s, k + 1, '>');
                if (gt == kNone) break;
                j = gt + 1;
            }
            if (end != kNone) {
                i = end + 1;
                continue;
            }
            tagsClose = false;
        }
        out += '<';
        i = lt + 1;
    }
    if (i < s.size()) out.append(s.substr(i));
    return out;
}

// The entity at s[i] == '&' and its length, or 0.
std::size_t Entity(std::string_view s, std::size_t i, char& decoded) {
    struct Named {
        std::string_view name;
        char text;
    };
    static constexpr Named kNamed[] = {{"&lt;", '<'},   {"&gt;", '>'},   {"&quot;", '"'}, {"&nbsp;", ' '},
                                       {"&#39;", '\''}, {"&apos;", '\''}, {"&amp;", '&'}};
    const std::string_view rest = s.substr(i, 6);
    for (const Named& e : kNamed) {
        if (rest.substr(0, e.name.size()) == e.name) {
            decoded = e.text;
            return e.name.size();
        }
    }
    return 0;
}

// Bytes that DecodeAndCollapse looks at: '&' and white space.
struct SpecialBytes {
    bool at[256] = {};
    constexpr SpecialBytes() {
        for (char c : std::string_view("& \t\n\v\f\r")) at[static_cast<unsigned char>(c)] = true;
    }
};
constexpr SpecialBytes kSpecial;

// Entities decoded once, white-space runs as one space, the ends trimmed;
// in place, as the text only shrinks.
void DecodeAndCollapse(std::string& text) {
    const std::string_view s = text;
    char* const out = text.data();
    const std::size_t n = s.size();
    std::size_t w = 0;
    bool space = false;
    for (std::size_t r = 0; r < n;) {
        char c = s[r];
        if (!kSpecial.at[static_cast<unsigned char>(c)]) {
            if (space) out[w++] = ' ';
            space = false;
            do {
                out[w++] = c;
                c = ++r < n ? s[r] : '&';
            } while (!kSpecial.at[static_cast<unsigned char>(c)]);
            continue;
        }
        std::size_t used = 1;
        if (c == '&') {
            if (const std::size_t len = Entity(s, r, c)) used = len;
        }
        r += used;
        if (IsSpace(c)) {
            space = w > 0;
            continue;
        }
        if (space) out[w++] = ' ';
        space = false;
        out[w++] = c;
    }
    text.resize(w);
}

}  // namespace

namespace DisclaimerUtil {

std::string HtmlToPlainText(const std::string& html) {
    std::string anchored;
    std::string text = StripTags(ReplaceAnchors(html, anchored));
    DecodeAndCollapse(text);
    return text;
}

}  // namespace DisclaimerUtil
