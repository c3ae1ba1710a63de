#pragma once
// Text rendered as HTML from a safe subset: plain text, <b>/<strong>, <br>,
// entities (named &amp; &lt; &gt; &quot; &apos; &nbsp; and numeric ones up to
// U+10FFFF, no surrogates or NUL; anything else after "&" stays text) and
// <a href="...">links</a>. Any other tag is dropped with its markup, its
// text kept. A link stays a link only when its target is http or https and
// holds no control byte; otherwise its text is plain. Nothing here throws.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hui {

class Node;

struct HtmlSegment {
    std::string text;
    bool bold = false;
    bool isLink = false;
    std::string href;  // set only for links
    friend bool operator==(const HtmlSegment&, const HtmlSegment&) = default;
};

// Inputs longer than this are rendered as plain text, unparsed.
inline constexpr std::size_t kMaxHtmlTextBytes = 64 * 1024;

std::vector<HtmlSegment> ParseHtmlText(const std::string& html);
// The text a reader sees: segments joined, <br> as "\n".
std::string PlainTextOfHtml(const std::string& html);
// True for an http:// or https:// URL (scheme in any case) without control
// bytes (below 0x20, or 0x7F).
bool IsWebUrl(const std::string& url);
// For putting outside text into HTML: as element text, as an attribute value.
std::string EscapeHtmlText(const std::string& text);
std::string EscapeHtmlAttribute(const std::string& text);

// The visible text of markup in one linear pass, safe on any input (the
// text a Text node with html on shows to finding and printing):
// - a tag is "<" followed by a letter, "/", "!" or "?", up to the next ">";
//   it is dropped; br, p, div, li, tr and h1 to h6 tags leave one space
//   (none at the start or after a space already written);
// - a "<" that starts no tag, or whose tag never closes, is text;
// - the entities &lt; &gt; &amp; &quot; &apos; &#39; &nbsp; and numeric ones
//   (&#N; and &#xH; up to U+10FFFF, no surrogates or NUL) are decoded once,
//   so "&amp;lt;" shows "&lt;"; anything else after "&" stays as written.
std::string VisibleTextOfHtml(std::string_view html);

// The segments of a mounted Text node with html on (empty otherwise).
std::vector<HtmlSegment> HtmlSegmentsOf(const Node& node);
// Clicks the link-th link segment of such a node: its "linkClicked" handler
// gets the href. False when there is no such link or the node takes no input.
bool ClickHtmlLink(Node& node, std::size_t link);

}  // namespace hui
