#include "hUIModule/hUIModule/hui_outside_json.h"

#include <bit>
#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>

#include <json/reader.h>
#include <json/value.h>

#include "hui_json_settings.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hui_json {

namespace {

std::unique_ptr<Json::CharReader> NewStrictReader(bool rejectDupKeys) {
    Json::CharReaderBuilder builder = ReaderSettings();
    // The default reader keeps the last of two equal keys and ignores
    // text after the value: a document would act other than it reads.
    builder["rejectDupKeys"] = rejectDupKeys;
    builder["failIfExtra"] = true;
    return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

// Building a reader fills a settings tree; one of each kind per thread is
// kept, built on its first use (a reader holds state while it parses and
// restarts it on each parse).
Json::CharReader* StrictReader() {
    thread_local const std::unique_ptr<Json::CharReader> reader = NewStrictReader(true);
    return reader.get();
}

Json::CharReader* CountingReader() {
    thread_local const std::unique_ptr<Json::CharReader> reader = NewStrictReader(false);
    return reader.get();
}

bool Read(const std::string& text, Json::Value& out, bool rejectDupKeys) {
    if (text.size() > kMaxOutsideJsonBytes) return false;
    // JsonCpp reports some malformed input (nesting beyond its own stack
    // limit) by throwing; any throw counts as text it cannot parse.
    try {
        Json::CharReader* reader = rejectDupKeys ? StrictReader() : CountingReader();
        if (!reader) return false;
        return reader->parse(text.data(), text.data() + text.size(), &out, nullptr);
    } catch (const std::exception&) {
        return false;
    } catch (...) {
        return false;
    }
}

// The members a text the reader accepted writes: its ':' outside strings and
// comments. The reader's own rules for where those end are followed: a string
// at the first '"' not escaped by '\\', a "//" comment at a line break, a "/*"
// comment at the first "*/" after it (or the end of the text), and the text
// at a NUL byte outside them. A member's ':' follows its name with blanks at
// most (a comment there is refused); after a comment that follows a member's
// value the reader drops the next token as its ',' whatever it is, so a ':'
// there separates members and writes none.
std::size_t CountWrittenMembersByByte(std::string_view text) {
    std::size_t members = 0;
    const std::size_t n = text.size();
    std::size_t i = 0;
    bool afterComment = false;
    while (i < n) {
        const char c = text[i++];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        const bool comment = c == '/';
        if (c == ':') {
            if (!afterComment) ++members;
        } else if (c == '"') {
            while (i < n && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
            ++i;
        } else if (comment) {
            if (i < n && text[i] == '*') {
                const std::size_t close = text.find("*/", i + 1);
                if (close == std::string_view::npos) break;
                i = close + 2;
            } else {
                while (i < n && text[i] != '\n' && text[i] != '\r') ++i;
            }
        } else if (c == '\0') {
            break;
        }
        afterComment = comment;
    }
    return members;
}

#if defined(__SSE2__)
// The bytes of 64 at p equal to c, one bit each.
std::uint64_t BitsOf(const char* p, char c) {
    const __m128i v = _mm_set1_epi8(c);
    std::uint64_t bits = 0;
    for (int k = 0; k < 4; ++k) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        bits |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, v))))
                << (16 * k);
    }
    return bits;
}
#endif

// The same count, 64 bytes at a time for a text without '\\' (no escape: every
// '"' opens or closes a string) and, outside its strings, without '/' or NUL
// (no comment, no early end); the byte walk, a few times slower, reads any
// other text.
std::size_t CountWrittenMembers(std::string_view text) {
#if defined(__SSE2__)
    const std::size_t n = text.size();
    const char* p = text.data();
    std::size_t members = 0;
    std::uint64_t inString = 0;  // all ones while a string is open
    std::size_t i = 0;
    for (; i + 64 <= n; i += 64) {
        if (BitsOf(p + i, '\\')) return CountWrittenMembersByByte(text);
        // Bit k is set when byte k lies inside a string (its opening quote
        // included): the quotes up to it, xored.
        std::uint64_t inside = BitsOf(p + i, '"');
        for (int shift = 1; shift < 64; shift *= 2) inside ^= inside << shift;
        inside ^= inString;
        if ((BitsOf(p + i, '/') | BitsOf(p + i, '\0')) & ~inside) return CountWrittenMembersByByte(text);
        members += static_cast<std::size_t>(std::popcount(BitsOf(p + i, ':') & ~inside));
        inString = (inside >> 63) ? ~std::uint64_t{0} : 0;
    }
    bool open = inString != 0;
    for (; i < n; ++i) {
        const char c = p[i];
        if (c == '\\' || ((c == '/' || c == '\0') && !open)) return CountWrittenMembersByByte(text);
        if (c == '"') open = !open;
        if (c == ':' && !open) ++members;
    }
    return members;
#else
    return CountWrittenMembersByByte(text);
#endif
}

}  // namespace

bool ReadOutsideJson(const std::string& text, Json::Value& out) { return Read(text, out, true); }

bool ReadOutsideJsonCountingMembers(const std::string& text, Json::Value& out, std::size_t& writtenMembers) {
    if (!Read(text, out, false)) return false;
    writtenMembers = CountWrittenMembers(text);
    return true;
}

std::size_t MembersInTree(const Json::Value& value) {
    if (!value.isObject() && !value.isArray()) return 0;
    std::size_t members = value.isObject() ? value.size() : 0;
    for (auto it = value.begin(), last = value.end(); it != last; ++it) members += MembersInTree(*it);
    return members;
}

}  // namespace hui_json
