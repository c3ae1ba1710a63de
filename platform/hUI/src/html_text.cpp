/*
 * Reads a small subset of HTML into runs of text marked as bold or link, and escapes plain text
 * for the way back. One forward pass does all the parsing; the public readers differ in whether
 * they report what was refused. A link survives only if its target is a web address, otherwise its
 * words stay as plain text. Clicks count the link runs in the order of that same pass, so an index
 * is good only for the text it was taken from.
 */
#include <hUI/html_text.h>

#include <string_view>

#include <hUI/mount.h>
#include <vekbase/refused_input.h>

#include "html_scan.h"

namespace hui {

namespace {

using html_scan::EqualsLower;

// Spelled out so that the result does not depend on the locale, as std::isspace would.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The first position at or after from where the lower-case ASCII word starts,
// ignoring case, or npos.
std::size_t FindLower(std::string_view text, std::string_view lowerWord, std::size_t from) {
    // Adding to at, rather than subtracting from the size, avoids unsigned wrap-around when the
    // text is shorter than the word.
    for (std::size_t at = from; at + lowerWord.size() <= text.size(); ++at)
        if (EqualsLower(text.substr(at, lowerWord.size()), lowerWord)) return at;
    return std::string_view::npos;
}

void AppendText(std::string& out, std::string_view raw) { html_scan::AppendDecoded(out, raw, html_scan::kNoBreakSpace); }

// The value of attribute `name` (lower case) in a tag's inside text,
// entities decoded.
std::string AttributeValue(std::string_view tag, std::string_view name) {
    std::size_t pos = 0;
    while ((pos = FindLower(tag, name, pos)) != std::string_view::npos) {
        // The name must follow a space and lead to '=', so in a data-href="x" href="y" the search
        // for "href" passes over the first hit, which follows a '-', and returns "y".
        const bool startsWord = pos > 0 && IsSpace(tag[pos - 1]);
        std::size_t j = pos + name.size();
        while (j < tag.size() && IsSpace(tag[j])) ++j;
        if (!startsWord || j >= tag.size() || tag[j] != '=') {
            pos += name.size();
            continue;
        }
        ++j;
        while (j < tag.size() && IsSpace(tag[j])) ++j;
        if (j >= tag.size()) return {};
        std::string value;
        if (tag[j] == '"' || tag[j] == '\'') {
            const std::size_t end = tag.find(tag[j], j + 1);
            // With no closing quote, the value is the rest of the tag.
            AppendText(value, tag.substr(j + 1, end == std::string_view::npos ? std::string_view::npos : end - j - 1));
            return value;
        }
        // An unquoted value runs to the next space, so a '/' in an address belongs to it.
        std::size_t end = j;
        while (end < tag.size() && !IsSpace(tag[end])) ++end;
        AppendText(value, tag.substr(j, end - j));
        return value;
    }
    return {};
}

}  // namespace

bool IsWebUrl(const std::string& url) {
    // A control byte in an address is never a link's (it could hide what the
    // address says or end it early in a reader further on).
    for (char c : url) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) return false;
    }
    return FindLower(std::string_view(url).substr(0, 7), "http://", 0) == 0 ||
           FindLower(std::string_view(url).substr(0, 8), "https://", 0) == 0;
}

namespace {

// Finding and printing read the text often; only a reader of the segments
// (a link click, a test) reports what was refused.
std::vector<HtmlSegment> Segments(const std::string& html, bool report) {
    std::vector<HtmlSegment> out;
    // Markup over the limit becomes one plain segment with its tags visible, so it has no bold and
    // no links.
    if (html.size() > kMaxHtmlTextBytes) {
        if (report) logging::ReportRefusedInput("html text", "markup exceeds the maximum size; shown as plain text");
        out.push_back(HtmlSegment{html, false, false, {}});
        return out;
    }
    const std::string_view s = html;
    int boldDepth = 0;
    bool inLink = false;
    std::string href;
    // The raw text since the last segment: its entities are decoded once it
    // is complete, so an entity split by a dropped tag still decodes.
    std::string pending;
    // Closes the current run with the bold and link state as it stands, so it must be called
    // before a tag changes boldDepth, inLink or href. In "a<b>c</b>", the flush at <b> yields
    // plain "a" and the one at </b> yields bold "c".
    auto flush = [&] {
        if (pending.empty()) return;
        HtmlSegment seg;
        AppendText(seg.text, pending);
        seg.bold = boldDepth > 0;
        seg.isLink = inLink && IsWebUrl(href);
        if (seg.isLink) seg.href = href;
        if (report && inLink && !seg.isLink)
            logging::ReportRefusedInput("html text", "link target \"" + href + "\" is not a web address; shown as text");
        pending.clear();
        // Equal neighbours are joined, as in "a<b></b>c", but links never are: two adjacent links
        // to one target keep an index each. A link that is partly bold also makes several
        // segments, each counted by ClickHtmlLink.
        if (!out.empty() && out.back().bold == seg.bold && out.back().isLink == seg.isLink && out.back().href == seg.href &&
            !seg.isLink) {
            out.back().text += seg.text;
        } else {
            out.push_back(std::move(seg));
        }
    };
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t lt = s.find('<', i);
        const std::size_t close = lt == std::string_view::npos ? lt : s.find('>', lt + 1);
        // A '<' without a later '>' ends the scan, and all the rest is kept as text.
        if (close == std::string_view::npos) {  // a stray '<' is text
            pending.append(s.substr(i));
            break;
        }
        pending.append(s.substr(i, lt - i));
        const std::string_view inside = s.substr(lt + 1, close - lt - 1);
        i = close + 1;
        const bool end = !inside.empty() && inside[0] == '/';
        const std::string_view name = html_scan::TagName(inside);
        if (EqualsLower(name, "br")) {
            // A line break joins the pending run and does not split it.
            pending += '\n';
        } else if (EqualsLower(name, "b") || EqualsLower(name, "strong")) {
            flush();
            // Depth is counted because <b> and <strong> nest: after "<b><strong>x</b>" the text is
            // still bold. A closing tag too many leaves it at zero.
            boldDepth = end ? (boldDepth > 0 ? boldDepth - 1 : 0) : boldDepth + 1;
        } else if (EqualsLower(name, "a")) {
            flush();
            if (end) {
                inLink = false;
                href.clear();
            } else {
                // An <a> inside an open link replaces its target; there is no nesting, so one </a>
                // ends the link.
                inLink = true;
                href = AttributeValue(inside, "href");
            }
        }
        // other tags: dropped
    }
    // The last run has no tag behind it to close it.
    flush();
    return out;
}

}  // namespace

std::vector<HtmlSegment> ParseHtmlText(const std::string& html) { return Segments(html, true); }

std::string PlainTextOfHtml(const std::string& html) {
    std::string out;
    for (const auto& s : Segments(html, false)) out += s.text;
    return out;
}

// Quotes pass unchanged, so the result belongs between tags; inside a quoted attribute value use
// EscapeHtmlAttribute.
std::string EscapeHtmlText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string EscapeHtmlAttribute(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            // The numeric form is one that DecodeEntity reads back: 39 is the code of the single
            // quote.
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::vector<HtmlSegment> HtmlSegmentsOf(const Node& node) {
    if (node.Kind() != "Text" || !node.Get(props::kHtml)) return {};
    // Goes through the reporting reader, so each call, a click included, reports refused links
    // again.
    return ParseHtmlText(node.Get(props::kText));
}

bool ClickHtmlLink(Node& node, std::size_t link) {
    // Checked before parsing, so a node that can't be clicked neither fires nor reports anything.
    if (!node.IsMounted() || !node.IsShown() || !node.IsEnabled()) return false;
    std::size_t n = 0;
    for (const auto& s : HtmlSegmentsOf(node)) {
        if (!s.isLink) continue;
        // Only link segments advance n: in text, link, text, link, index 1 is the fourth segment.
        // An index past the last link returns false.
        if (n++ == link) return node.Fire(events::kLinkClicked, any(s.href));
    }
    return false;
}

}  // namespace hui
