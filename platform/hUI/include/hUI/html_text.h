#pragma once
// The visible text of HTML markup, as a text view rendered as HTML shows it.
#include <string>
#include <string_view>

namespace hui {

// One pass over the markup, linear in its length and safe on any input:
// - a tag is "<" followed by a letter, "/", "!" or "?", up to the next ">";
//   it is dropped; br, p, div, li, tr and h1 to h6 tags leave one space
//   (none at the start or after a space already written);
// - a "<" that starts no tag, or whose tag never closes, is text;
// - the entities &lt; &gt; &amp; &quot; &apos; &#39; &nbsp; and numeric ones
//   (&#N; and &#xH; up to U+10FFFF, no surrogates or NUL) are decoded once,
//   so "&amp;lt;" shows "&lt;"; anything else after "&" stays as written.
std::string VisibleTextOfHtml(std::string_view html);

}  // namespace hui
