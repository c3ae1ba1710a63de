#pragma once
// What the toolkit's readers of HTML share: entities, tag names and runs of
// text. Each reads its input forward once, by views, without a copy per byte.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace hui::html_scan {

// The text a no-break space entity decodes to: the character itself where
// text is shown, a plain space where it is matched as words.
inline constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
inline constexpr std::string_view kPlainSpace = " ";

// Decodes the entity at html[i] == '&' into out and returns its length, or
// returns 0 when none starts there (the '&' is text). Entities: &amp; &lt;
// &gt; &quot; &apos; &nbsp; and numeric ones, &#N; and &#xH; of 1 to 7
// digits naming U+0001 to U+10FFFF outside the surrogates.
std::size_t DecodeEntity(std::string_view html, std::size_t i, std::string& out, std::string_view nbsp);

// Appends text with each entity decoded once.
void AppendDecoded(std::string& out, std::string_view text, std::string_view nbsp);

// The name of a tag from the text between '<' and '>': the ASCII letters and
// digits after an optional '/'.
std::string_view TagName(std::string_view tag);

// Case-insensitive equality with a lower-case ASCII word.
bool EqualsLower(std::string_view text, std::string_view lowerWord);

// The position of the first '<' or '&' at or after from, or text.size().
std::size_t NextMarkup(std::string_view text, std::size_t from);

}  // namespace hui::html_scan
