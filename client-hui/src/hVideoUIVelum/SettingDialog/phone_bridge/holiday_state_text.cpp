/*
 * Reads the JSON text of a holiday hours state straight into a HolidayHoursStateDTO, without a
 * JsonCpp value tree in between. It works in two passes: Parser checks the text and lays its
 * values out in one flat vector of nodes, then Filler walks that vector and converts the members
 * it knows. The passes share the nodes, the text and a buffer of decoded strings, so these must
 * outlive the Filler; what lands in the state is copied. A refusal in either pass comes back as
 * false and not as an exception, and one in the second pass can leave the state partly filled.
 */
#include "hVideoUIVelum/SettingDialog/phone_bridge/holiday_state_text.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "hVideoUIVelum/SettingDialog/phone_bridge/holiday_hours_messages.h"

namespace halvo_sipcall_app {

namespace {

// One value of the text, in the types JsonCpp gives it.
enum class Kind : std::uint8_t { kNull, kFalse, kTrue, kInt, kUInt, kReal, kString, kArray, kObject };

// A decoded string: its offset in the text, or (with kDecoded set) in the
// decoded strings.
struct Span {
    static constexpr std::uint32_t kDecoded = 0x80000000u;
    std::uint32_t at;
    std::uint32_t size;
};

// Values inside a value are found by index: the first of node n is n + 1, and the next one starts
// at the previous one's `end`. For {"a":[1,2],"b":3} the object is node 0 with end 5, the array
// node 1 with end 4, its elements nodes 2 and 3, and the value of b node 4.
struct Node {
    Span key{};             // a member's key
    std::uint32_t end = 0;  // the index after this value's own values
    Kind kind = Kind::kNull;
    // `kind` tells which member may be read: i for kInt, u for kUInt, d for kReal, text for
    // kString, size for kArray and kObject. Null and the booleans use none.
    union {
        std::int64_t i;
        std::uint64_t u;
        double d;
        Span text;           // a string
        std::uint32_t size;  // elements, or members with duplicates counted
    } v{};
};
// Eight bytes of key, four of end, one of kind with three of padding, and eight of value. A field
// added carelessly would grow every node.
static_assert(sizeof(Node) == 24);

// The values of a text in document order; a value's own values follow it.
// Strings without escapes stay in the text, the others go to `decoded`.
//
// The rules are those of JsonCpp's reader with ParseText's settings, quirks
// included, since a text must be accepted here exactly when it is there.
class Parser {
public:
    // Keeps references to `nodes` and `decoded` and pointers into the text, so all three must
    // outlive the parser. Parse clears `nodes` but only appends to `decoded`.
    Parser(std::string_view text, std::vector<Node>& nodes, std::string& decoded)
        : begin_(text.data()), cur_(text.data()), end_(text.data() + text.size()), nodes_(nodes), decoded_(decoded) {}

    // The texts the spans of the values refer to.
    struct Texts {
        const char* text;
        // The string itself and not a pointer to its bytes: the base is looked up at each call, so
        // a span stays good after `decoded` has grown and moved.
        const std::string& decoded;
        // The view refers to the text or to `decoded` and owns nothing. A span with `at`
        // 0x80000005 and size 3 stands for bytes 5 to 7 of `decoded`.
        std::string_view operator()(Span span) const {
            const char* base = span.at & Span::kDecoded ? decoded.data() : text;
            return {base + (span.at & ~Span::kDecoded), span.size};
        }
    };
    Texts Strings() const { return {begin_, decoded_}; }

    // Node 0 is the root and is appended first, because ReadValue fills a node that already
    // exists. After false the nodes must not be walked: a container gets its kind and `end` only
    // when it closes.
    bool Parse() {
        // A UTF-8 byte order mark is stepped over. Spans still count from begin_, so their offsets
        // include its three bytes.
        if (end_ - begin_ >= 3 && std::memcmp(begin_, "\xEF\xBB\xBF", 3) == 0) cur_ += 3;
        nodes_.clear();
        nodes_.emplace_back();
        // Whatever follows the value is not read.
        return ReadValue(0, 1);
    }

private:
    enum class Tok : std::uint8_t {
        kObjectBegin,
        kObjectEnd,
        kArrayBegin,
        kArrayEnd,
        kString,
        kNumber,
        kTrue,
        kFalse,
        kNull,
        kComma,
        kColon,
        kComment,
        kEnd,
        kError,
    };
    // The range from start up to end in the text, for a string with both quotes. Reading a token
    // only finds its limits; strings and numbers are decoded later, by the caller that wants their
    // value.
    struct Token {
        Tok type = Tok::kError;
        const char* start = nullptr;
        const char* end = nullptr;
    };

    // At the end of the text this gives '\0' and stays put, so callers can switch on the result
    // without a bounds check.
    char Next() { return cur_ == end_ ? '\0' : *cur_++; }

    void SkipSpaces() {
        while (cur_ != end_ && (*cur_ == ' ' || *cur_ == '\t' || *cur_ == '\r' || *cur_ == '\n')) ++cur_;
    }

    // Checks the rest of a literal whose first letter is already taken, and moves on only after a
    // full match. The byte behind it is not looked at: in truex the x starts the next token.
    bool Match(const char* rest, std::ptrdiff_t n) {
        if (end_ - cur_ < n || std::memcmp(cur_, rest, static_cast<std::size_t>(n)) != 0) return false;
        cur_ += n;
        return true;
    }

    // A NUL byte outside a string ends the text as its end does.
    bool ReadToken(Token& token) {
        SkipSpaces();
        token.start = cur_;
        bool ok = true;
        // The first byte alone settles the type. Next has consumed it, so the readers called below
        // start at the second byte.
        switch (Next()) {
            case '{': token.type = Tok::kObjectBegin; break;
            case '}': token.type = Tok::kObjectEnd; break;
            case '[': token.type = Tok::kArrayBegin; break;
            case ']': token.type = Tok::kArrayEnd; break;
            case '"':
                token.type = Tok::kString;
                ok = ReadString();
                break;
            case '/':
                token.type = Tok::kComment;
                ok = ReadComment();
                break;
            case '0': case '1': case '2': case '3': case '4':
            case '5': case '6': case '7': case '8': case '9':
                token.type = Tok::kNumber;
                ReadNumber(false);
                break;
            case '-':
            case '+':
                token.type = Tok::kNumber;
                ok = ReadNumber(true);
                break;
            case 't':
                token.type = Tok::kTrue;
                ok = Match("rue", 3);
                break;
            case 'f':
                token.type = Tok::kFalse;
                ok = Match("alse", 4);
                break;
            case 'n':
                token.type = Tok::kNull;
                ok = Match("ull", 3);
                break;
            case ',': token.type = Tok::kComma; break;
            case ':': token.type = Tok::kColon; break;
            case '\0': token.type = Tok::kEnd; break;
            default: ok = false; break;
        }
        // Replaces the type set above, so that a caller may ignore the result and test the type
        // alone, as ReadValue does.
        if (!ok) token.type = Tok::kError;
        token.end = cur_;
        return ok;
    }

    // Up to the first quote no backslash escapes; false at the end of the text.
    // The strings of a state are short: a plain loop beats searching.
    bool ReadString() {
        // The flag describes the latest string token only. DecodeString relies on it and so must
        // run before another string token is read, which both of its callers take care of.
        escaped_ = false;
        while (cur_ != end_) {
            const char c = *cur_++;
            if (c == '"') return true;
            if (c == '\\') {
                // The escaped byte is skipped whatever it is.
                escaped_ = true;
                if (cur_ == end_) return false;
                // Otherwise an escaped quote would close the string: "a\"b" is one token of six
                // bytes.
                ++cur_;
            }
        }
        return false;
    }

    // Called with the first slash consumed. It fails when neither a star nor a second slash
    // follows, or when a block comment is not closed.
    bool ReadComment() {
        const char c = Next();
        if (c == '*') {
            // As JsonCpp reads it: the last byte of the text may close it alone.
            while (end_ - cur_ > 1) {
                if (Next() == '*' && *cur_ == '/') break;
            }
            return Next() == '/';
        }
        if (c != '/') return false;
        // A line comment ends with \n, \r or the pair \r\n, or with the text itself.
        while (cur_ != end_) {
            const char d = Next();
            if (d == '\n') break;
            if (d == '\r') {
                if (cur_ != end_ && *cur_ == '\n') ++cur_;
                break;
            }
        }
        return true;
    }

    // The bytes JsonCpp takes for a number; whether they are one is decided later.
    bool ReadNumber(bool signOrDigit) {
        const char* p = cur_;
        // A sign followed by I, the start of -Infinity, is refused at once.
        if (signOrDigit && p != end_ && *p == 'I') {
            cur_ = p + 1;
            return false;
        }
        // cur_ trails p by one byte and stands on the character just returned, so the character
        // that stops the scan stays unread. For 12, the scan stops with the comma in c and cur_ on
        // it. At the end of the text '\0' stops every loop.
        auto step = [&] { return (cur_ = p) < end_ ? *p++ : '\0'; };
        char c = '0';
        while (c >= '0' && c <= '9') c = step();
        if (c == '.') {
            c = step();
            while (c >= '0' && c <= '9') c = step();
        }
        if (c == 'e' || c == 'E') {
            c = step();
            if (c == '+' || c == '-') c = step();
            while (c >= '0' && c <= '9') c = step();
        }
        return true;
    }

    // Fills the node at `index`, already appended by the caller. Arrays and objects call back here
    // with depth + 1 for each value inside them, so the nesting limit also bounds the recursion.
    // Scalars count as a level too: in [[1]] the 1 has depth 3.
    bool ReadValue(std::uint32_t index, int depth) {
        // Deeper input makes JsonCpp throw, which ParseText refuses.
        if (depth > json_auto::kMaxNestingDepth) return false;
        Token token;
        do {
            ReadToken(token);
        } while (token.type == Tok::kComment);
        // This reference is good only for the scalar cases, which append no nodes. ReadObject and
        // ReadArray get the index instead, since appending can move the vector.
        Node& node = nodes_[index];
        switch (token.type) {
            case Tok::kObjectBegin: return ReadObject(index, depth);
            case Tok::kArrayBegin: return ReadArray(index, depth);
            case Tok::kNumber:
                if (!DecodeNumber(token, node)) return false;
                break;
            case Tok::kString: {
                Span text{};
                if (!DecodeString(token, text)) return false;
                node.kind = Kind::kString;
                node.v.text = text;
                break;
            }
            case Tok::kTrue: node.kind = Kind::kTrue; break;
            case Tok::kFalse: node.kind = Kind::kFalse; break;
            case Tok::kNull: node.kind = Kind::kNull; break;
            default: return false;
        }
        // A scalar has no values of its own, so the next sibling follows directly.
        node.end = index + 1;
        return true;
    }

    // Entered behind the opening bracket. The test for the closing one skips blanks but not
    // comments: a comment after an element is accepted, while an array holding nothing but a
    // comment is refused, because ReadValue skips the comment and then meets the bracket.
    bool ReadArray(std::uint32_t index, int depth) {
        std::uint32_t count = 0;
        for (;;) {
            SkipSpaces();
            // An empty array, or a comma before the end.
            if (cur_ != end_ && *cur_ == ']') {
                ++cur_;
                break;
            }
            const auto child = static_cast<std::uint32_t>(nodes_.size());
            nodes_.emplace_back();
            ++count;
            if (!ReadValue(child, depth + 1)) return false;
            Token token;
            bool ok = ReadToken(token);
            while (token.type == Tok::kComment && ok) ok = ReadToken(token);
            if (!ok || (token.type != Tok::kComma && token.type != Tok::kArrayEnd)) return false;
            if (token.type == Tok::kArrayEnd) break;
        }
        Node& node = nodes_[index];
        node.kind = Kind::kArray;
        node.v.size = count;
        // Everything appended since belongs to this array, nested values included, so the current
        // size is the index behind its last one.
        node.end = static_cast<std::uint32_t>(nodes_.size());
        return true;
    }

    // Entered behind the opening brace; each round reads a name, a colon, a value and a separator.
    // Only a closing brace gives true; an unreadable token, a name that is not a string or the end
    // of the text refuses the object. Unlike an array, an object holding only a comment is
    // accepted as empty.
    bool ReadObject(std::uint32_t index, int depth) {
        std::uint32_t count = 0;
        Token name;
        while (ReadToken(name)) {
            bool ok = true;
            while (name.type == Tok::kComment && ok) ok = ReadToken(name);
            if (!ok) break;
            // An empty object, or a comma before the end.
            if (name.type == Tok::kObjectEnd) {
                Node& node = nodes_[index];
                node.kind = Kind::kObject;
                node.v.size = count;
                node.end = static_cast<std::uint32_t>(nodes_.size());
                return true;
            }
            if (name.type != Tok::kString) break;
            Span key{};
            if (!DecodeString(name, key)) return false;
            Token colon;
            // A comment between the name and the colon is refused, while one behind the colon is
            // skipped by ReadValue.
            if (!ReadToken(colon) || colon.type != Tok::kColon) return false;
            const auto child = static_cast<std::uint32_t>(nodes_.size());
            nodes_.emplace_back();
            // Written before the value is read; ReadValue fills the other fields and leaves the
            // key alone.
            nodes_[child].key = key;
            // A repeated key gets a node of its own each time; which one counts is settled in
            // Filler::Members.
            ++count;
            if (!ReadValue(child, depth + 1)) return false;
            Token comma;
            if (!ReadToken(comma) ||
                (comma.type != Tok::kObjectEnd && comma.type != Tok::kComma && comma.type != Tok::kComment))
                return false;
            // After a comment JsonCpp takes any one token, good or bad, for the comma.
            bool more = true;
            while (comma.type == Tok::kComment && more) more = ReadToken(comma);
            if (comma.type == Tok::kObjectEnd) {
                Node& node = nodes_[index];
                node.kind = Kind::kObject;
                node.v.size = count;
                node.end = static_cast<std::uint32_t>(nodes_.size());
                return true;
            }
        }
        return false;
    }

    // Takes exactly four digits of either case and moves p past them. `end` is the closing quote,
    // so an escape cannot borrow digits from behind the string. 00e9 gives 14 * 16 + 9 = 233.
    static bool Hex4(const char*& p, const char* end, unsigned& out) {
        if (end - p < 4) return false;
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *p++;
            value *= 16;
            if (c >= '0' && c <= '9') value += static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') value += static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') value += static_cast<unsigned>(c - 'A' + 10);
            else return false;
        }
        out = value;
        return true;
    }

    // 0x20ac takes the three-byte branch and becomes E2 82 AC. A low surrogate on its own takes
    // that branch too and is not refused. A joined pair reaches at most 0x10ffff, the limit of the
    // last branch.
    void AppendUtf8(unsigned cp) {
        if (cp <= 0x7f) {
            decoded_ += static_cast<char>(cp);
        } else if (cp <= 0x7ff) {
            decoded_ += static_cast<char>(0xc0 | (0x1f & (cp >> 6)));
            decoded_ += static_cast<char>(0x80 | (0x3f & cp));
        } else if (cp <= 0xffff) {
            decoded_ += static_cast<char>(0xe0 | (0xf & (cp >> 12)));
            decoded_ += static_cast<char>(0x80 | (0x3f & (cp >> 6)));
            decoded_ += static_cast<char>(0x80 | (0x3f & cp));
        } else if (cp <= 0x10ffff) {
            decoded_ += static_cast<char>(0xf0 | (0x7 & (cp >> 18)));
            decoded_ += static_cast<char>(0x80 | (0x3f & (cp >> 12)));
            decoded_ += static_cast<char>(0x80 | (0x3f & (cp >> 6)));
            decoded_ += static_cast<char>(0x80 | (0x3f & cp));
        }
    }

    // Bytes other than escapes are taken as they are, control bytes and
    // invalid UTF-8 included; a high surrogate takes the next \u escape,
    // whatever it holds, as its pair.
    bool DecodeString(const Token& token, Span& out) {
        // Both quotes are left out of the range.
        const char* p = token.start + 1;
        const char* end = token.end - 1;
        // The token was read just before: it says whether there is an escape.
        const char* slash =
            escaped_ ? static_cast<const char*>(std::memchr(p, '\\', static_cast<std::size_t>(end - p))) : nullptr;
        if (!slash) {
            // The usual case: the span points into the text and nothing is copied.
            out = {static_cast<std::uint32_t>(p - begin_), static_cast<std::uint32_t>(end - p)};
            return true;
        }
        // Decoded strings follow one another in a single buffer, so the start is noted before
        // appending. Each round below copies the plain bytes up to a backslash and then translates
        // one escape: a\tb appends three bytes.
        const std::size_t first = decoded_.size();
        while (slash) {
            decoded_.append(p, slash);
            p = slash + 1;
            if (p == end) return false;
            switch (*p++) {
                case '"': decoded_ += '"'; break;
                case '/': decoded_ += '/'; break;
                case '\\': decoded_ += '\\'; break;
                case 'b': decoded_ += '\b'; break;
                case 'f': decoded_ += '\f'; break;
                case 'n': decoded_ += '\n'; break;
                case 'r': decoded_ += '\r'; break;
                case 't': decoded_ += '\t'; break;
                case 'u': {
                    unsigned cp = 0;
                    if (!Hex4(p, end, cp)) return false;
                    if (cp >= 0xd800 && cp <= 0xdbff) {
                        if (end - p < 6) return false;
                        if (*p++ != '\\' || *p++ != 'u') return false;
                        unsigned low = 0;
                        if (!Hex4(p, end, low)) return false;
                        cp = 0x10000 + ((cp & 0x3ff) << 10) + (low & 0x3ff);
                    }
                    AppendUtf8(cp);
                    break;
                }
                default: return false;
            }
            slash = static_cast<const char*>(std::memchr(p, '\\', static_cast<std::size_t>(end - p)));
        }
        decoded_.append(p, end);
        out = {static_cast<std::uint32_t>(first) | Span::kDecoded, static_cast<std::uint32_t>(decoded_.size() - first)};
        return true;
    }

    // An integer that fits 64 bits is one (signed when it fits that), any
    // other number a double read as JsonCpp reads it.
    static bool DecodeNumber(const Token& token, Node& node) {
        const char* p = token.start;
        const bool negative = *p == '-';
        if (negative) ++p;
        constexpr std::uint64_t kNegativeLimit = std::uint64_t(1) << 63;
        // The limit is tested before each multiplication, so `value` never wraps. Without a sign
        // the threshold is 1844674407370955161 and the last digit 5: 18446744073709551615 stays an
        // integer, and 18446744073709551616 is read as a double. With a minus the limit is
        // 9223372036854775808.
        const std::uint64_t threshold = (negative ? kNegativeLimit : std::numeric_limits<std::uint64_t>::max()) / 10;
        const unsigned lastDigit =
            static_cast<unsigned>((negative ? kNegativeLimit : std::numeric_limits<std::uint64_t>::max()) % 10);
        std::uint64_t value = 0;
        while (p < token.end) {
            const char c = *p++;
            // A point, an exponent or a leading plus ends up here, so 1.0 and +5 become kReal
            // although they are whole. DecodeReal starts again from the first byte of the token.
            if (c < '0' || c > '9') return DecodeReal(token, node);
            const auto digit = static_cast<unsigned>(c - '0');
            if (value >= threshold && (value > threshold || p != token.end || digit > lastDigit))
                return DecodeReal(token, node);
            value = value * 10 + digit;
        }
        if (negative) {
            node.kind = Kind::kInt;
            // 2^63 does not fit a signed 64-bit integer, so it cannot be converted and negated
            // like the others.
            node.v.i = value == kNegativeLimit ? std::numeric_limits<std::int64_t>::min()
                                                    : -static_cast<std::int64_t>(value);
        } else if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            node.kind = Kind::kInt;
            node.v.i = static_cast<std::int64_t>(value);
        } else {
            // Only values from 9223372036854775808 up get this kind; Filler::Number refuses them,
            // Filler::Flag accepts them.
            node.kind = Kind::kUInt;
            node.v.u = value;
        }
        return true;
    }

    static bool DecodeReal(const Token& token, Node& node) {
        // Rare in this text; the stream reads it exactly as JsonCpp's does.
        double value = 0;
        std::istringstream in(std::string(token.start, token.end));
        // A number out of double's range fails as well, so 1e999 refuses the whole text.
        if (!(in >> value)) return false;
        node.kind = Kind::kReal;
        node.v.d = value;
        return true;
    }

    const char* begin_;
    const char* cur_;
    const char* end_;
    std::vector<Node>& nodes_;
    std::string& decoded_;
    bool escaped_ = false;  // the last string token holds a backslash
};

// Filling the state from the values, member by member as FromJson does.
class Filler {
public:
    Filler(const std::vector<Node>& nodes, Parser::Texts strings) : nodes_(nodes), strings_(strings) {}

    // To be called only after Parse has returned true. A root of null is accepted and changes
    // nothing; any other root that is not an object is refused.
    bool State(HolidayHoursStateDTO& s) {
        // A key's position here is the position of its slot in the array below, here and in the
        // Message overloads. Inserting a key shifts the slots behind it, and the indexes in the
        // calls must follow.
        static constexpr std::array<std::string_view, 2> kKeys{"holidayHours", "state"};
        std::array<std::uint32_t, 2> at{};
        if (!Members(0, kKeys, at)) return false;
        bool ok = true;
        // The call stands left of && so that it runs even after a refusal. A bad holidayHours
        // still lets `state` be filled, while the result stays false.
        ok = List(at[0], s.holidayHours) && ok;
        ok = Number(at[1], s.state) && ok;
        return ok;
    }

private:
    // Slots hold a node index plus one, which leaves the 0 of the zeroed arrays free for a key not
    // found. That is no error: the readers return true and the target keeps its value.
    static constexpr std::uint32_t kAbsent = 0;

    // The Message overloads take a node index, whereas the readers of single members take a slot.
    // Nested converts between them; List passes the index of its element.
    bool Message(std::uint32_t at, HolidayHourView& v) {
        static constexpr std::array<std::string_view, 9> kKeys{"canDelete",     "canEdit",    "draft",
                                                               "expired",       "holidayHourId", "inheritedFrom",
                                                               "occurrence",    "overridden", "source"};
        std::array<std::uint32_t, 9> m{};
        if (!Members(at, kKeys, m)) return false;
        bool ok = true;
        ok = Flag(m[0], v.canDelete) && ok;
        ok = Flag(m[1], v.canEdit) && ok;
        ok = Nested(m[2], v.draft) && ok;
        ok = Flag(m[3], v.expired) && ok;
        ok = Text(m[4], v.holidayHourId) && ok;
        ok = Text(m[5], v.inheritedFrom) && ok;
        ok = Nested(m[6], v.occurrence) && ok;
        ok = Flag(m[7], v.overridden) && ok;
        ok = Number(m[8], v.source) && ok;
        return ok;
    }

    // The times are taken as plain strings; their format is not looked at.
    bool Message(std::uint32_t at, HolidayHourDraft& d) {
        static constexpr std::array<std::string_view, 5> kKeys{"allDay", "description", "endTime", "recurrence",
                                                               "startTime"};
        std::array<std::uint32_t, 5> m{};
        if (!Members(at, kKeys, m)) return false;
        bool ok = true;
        ok = Flag(m[0], d.allDay) && ok;
        ok = Text(m[1], d.description) && ok;
        ok = Text(m[2], d.endTime) && ok;
        ok = Nested(m[3], d.recurrence) && ok;
        ok = Text(m[4], d.startTime) && ok;
        return ok;
    }

    // Only the kinds of the values are checked, not their ranges: a month of 13 is stored as it
    // comes.
    bool Message(std::uint32_t at, HolidayRecurrence& r) {
        static constexpr std::array<std::string_view, 8> kKeys{"count", "dayOfMonth", "interval",   "kind",
                                                               "month", "nthWeekday", "until",      "weekdays"};
        std::array<std::uint32_t, 8> m{};
        if (!Members(at, kKeys, m)) return false;
        bool ok = true;
        ok = Number(m[0], r.count) && ok;
        ok = Number(m[1], r.dayOfMonth) && ok;
        ok = Number(m[2], r.interval) && ok;
        ok = Number(m[3], r.kind) && ok;
        ok = Number(m[4], r.month) && ok;
        ok = Number(m[5], r.nthWeekday) && ok;
        ok = Text(m[6], r.until) && ok;
        ok = List(m[7], r.weekdays) && ok;
        return ok;
    }

    bool Message(std::uint32_t at, HolidayOccurrence& o) {
        static constexpr std::array<std::string_view, 2> kKeys{"endTime", "startTime"};
        std::array<std::uint32_t, 2> m{};
        if (!Members(at, kKeys, m)) return false;
        bool ok = true;
        ok = Text(m[0], o.endTime) && ok;
        ok = Text(m[1], o.startTime) && ok;
        return ok;
    }

    // The value at `at` read as a keyed message: an object, or null as one
    // without members. Each key's last member lands at its key's place
    // (index + 1); false when the value is neither.
    template <std::size_t N>
    bool Members(std::uint32_t at, const std::array<std::string_view, N>& keys, std::array<std::uint32_t, N>& out) const {
        const Node& node = nodes_[at];
        if (node.kind == Kind::kNull) return true;
        if (node.kind != Kind::kObject) return false;
        // Going from `end` to `end` steps over whole values, so a key inside a nested object is
        // not taken for one of this object's.
        for (std::uint32_t child = at + 1; child < node.end; child = nodes_[child].end) {
            const std::string_view key = strings_(nodes_[child].key);
            for (std::size_t k = 0; k < N; ++k) {
                if (keys[k] == key) {
                    // A later duplicate overwrites the slot: {"state":1,"state":2} gives 2, and
                    // the first value is never converted, whatever its kind. Unknown keys fall
                    // through the loop and are ignored.
                    out[k] = child + 1;
                    break;
                }
            }
        }
        return true;
    }

    template <class M>
    bool Nested(std::uint32_t slot, M& message) {
        // Null is accepted for a nested message: Members finds no keys, and the message keeps what
        // it held.
        return slot == kAbsent || Message(slot - 1, message);
    }

    bool Text(std::uint32_t slot, std::string& out) const {
        if (slot == kAbsent) return true;
        const Node& node = nodes_[slot - 1];
        // Null is refused here, although Number and Flag read it as 0 and false.
        if (node.kind != Kind::kString) return false;
        // A string of its own size, as JsonCpp's copy would be.
        out = std::string(strings_(node.v.text));
        return true;
    }

    // Anything JsonCpp converts to int, or any 64-bit integer, cut to its low 32 bits.
    bool Number(std::uint32_t slot, std::int32_t& out) const {
        if (slot == kAbsent) return true;
        const Node& node = nodes_[slot - 1];
        std::int64_t wide = 0;
        switch (node.kind) {
            case Kind::kNull:
            case Kind::kFalse: wide = 0; break;
            case Kind::kTrue: wide = 1; break;
            case Kind::kInt: wide = node.v.i; break;
            case Kind::kReal: {
                const double d = node.v.d;
                // Within the int range a fraction is cut off: 2.9 gives 2 and -2.9 gives -2.
                const bool inInt = d >= static_cast<double>(std::numeric_limits<std::int32_t>::min()) &&
                                   d <= static_cast<double>(std::numeric_limits<std::int32_t>::max());
                // Beyond the int range only whole numbers pass: 3000000000.0 does, 3000000000.5
                // does not. The upper bound is strict because the largest int64 becomes 2^63 as a
                // double, which the cast below could not hold.
                const bool isInt64 = d >= static_cast<double>(std::numeric_limits<std::int64_t>::min()) &&
                                     d < static_cast<double>(std::numeric_limits<std::int64_t>::max()) && Integral(d);
                if (!inInt && !isInt64) return false;
                wide = static_cast<std::int64_t>(d);
                break;
            }
            default: return false;  // an integer beyond int64, a string, an array or an object
        }
        // 4294967297 becomes 1, and 3000000000 becomes -1294967296.
        out = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide) & 0xffffffffu));
        return true;
    }

    template <class E>
        requires std::is_enum_v<E>
    bool Number(std::uint32_t slot, E& out) const {
        std::int32_t n = 0;
        if (slot == kAbsent) return true;
        if (!Number(slot, n)) return false;
        // The number is not compared with the enumerators, so users of the state must expect
        // values that E does not name.
        out = static_cast<E>(n);
        return true;
    }

    // Null, booleans and non-negative numbers; true when not 0.
    bool Flag(std::uint32_t slot, bool& out) const {
        if (slot == kAbsent) return true;
        const Node& node = nodes_[slot - 1];
        switch (node.kind) {
            case Kind::kNull:
            case Kind::kFalse: out = false; return true;
            case Kind::kTrue: out = true; return true;
            case Kind::kInt:
                if (node.v.i < 0) return false;
                out = node.v.i != 0;
                return true;
            case Kind::kUInt: out = node.v.u != 0; return true;
            case Kind::kReal: {
                const double d = node.v.d;
                const bool inUInt = d >= 0 && d <= static_cast<double>(std::numeric_limits<std::uint32_t>::max());
                // The bound is strict for the same reason as in Number: the largest uint64 becomes
                // 2^64 as a double.
                const bool isUInt64 =
                    d >= 0 && d < static_cast<double>(std::numeric_limits<std::uint64_t>::max()) && Integral(d);
                if (!inUInt && !isUInt64) return false;
                // The fraction is cut off before the comparison, so 0.5 gives false and 1.5 gives
                // true.
                out = static_cast<std::uint64_t>(d) != 0;
                return true;
            }
            default: return false;
        }
    }

    static bool Integral(double d) {
        double whole = 0;
        return std::modf(d, &whole) == 0.0;
    }

    // Null, [] and {} leave the list as it is; otherwise it is refilled and
    // the first refused element ends the reading.
    template <class U>
    bool List(std::uint32_t slot, std::vector<U>& list) {
        if (slot == kAbsent) return true;
        const std::uint32_t at = slot - 1;
        const Node& node = nodes_[at];
        if (node.kind == Kind::kNull) return true;
        if ((node.kind == Kind::kArray || node.kind == Kind::kObject) && node.v.size == 0) return true;
        if (node.kind != Kind::kArray) return false;
        // Checked before the list is touched, so a list that is too long costs no allocation and
        // leaves the old elements in place.
        if (node.v.size > json_auto::kMaxListElements) {
            json_auto::WarnListTooLong(node.v.size);
            return false;
        }
        // From here on the old elements are gone; a refusal below leaves the new ones read so far.
        list.clear();
        list.reserve(node.v.size);
        for (std::uint32_t child = at + 1; child < node.end; child = nodes_[child].end) {
            if constexpr (std::is_same_v<U, std::string>) {
                if (nodes_[child].kind != Kind::kString) return false;
                list.emplace_back(strings_(nodes_[child].v.text));
            } else {
                // An element must be an object (null or an array is refused).
                if (nodes_[child].kind != Kind::kObject) return false;
                U& element = list.emplace_back();
                if (!Message(child, element)) {
                    // Takes the half-filled element out again, so the list keeps only elements
                    // that were read in full.
                    list.pop_back();
                    return false;
                }
            }
        }
        return true;
    }

    const std::vector<Node>& nodes_;
    Parser::Texts strings_;
};

}  // namespace

// A text refused by its size or by Parse leaves `state` untouched, since only the Filler writes to
// it.
bool ReadHolidayHoursStateText(std::string_view text, HolidayHoursStateDTO& state) {
    if (text.empty() || text.size() > json_auto::kMaxTextBytes) return false;
    try {
        std::vector<Node> nodes;
        // About one value per 16 bytes in a typical state.
        nodes.reserve(text.size() / 16 + 4);
        std::string decoded;
        Parser parser(text, nodes, decoded);
        if (!parser.Parse()) return false;
        return Filler(nodes, parser.Strings()).State(state);
    } catch (...) {
        // Covers what the containers throw, such as std::bad_alloc, so the caller has one kind of
        // failure to handle.
        return false;
    }
}

}  // namespace halvo_sipcall_app

namespace halvo_sipcall_app {

// Fills this object in place, and members the text does not mention keep their earlier values. To
// get what the text alone says, call it on a newly made object.
bool HolidayHoursStateDTO::FromJsonString(const std::string& text) { return ReadHolidayHoursStateText(text, *this); }

}  // namespace halvo_sipcall_app
