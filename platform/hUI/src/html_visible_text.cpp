/*
 * Reduces HTML to its text in one left-to-right pass: plain runs are copied, tags dropped and
 * entities decoded straight into the output. Tags that break lines leave a space, so words on
 * either side stay apart.
 */
#include <hUI/html_text.h>

#include "html_scan.h"

namespace hui {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool BreaksLine(std::string_view name) {
    static constexpr std::string_view kNames[] = {"br", "p", "div", "li", "tr", "h1", "h2", "h3", "h4", "h5", "h6"};
    for (std::string_view n : kNames)
        if (html_scan::EqualsLower(name, n)) return true;
    return false;
}

}  // namespace

std::string VisibleTextOfHtml(std::string_view html) {
    std::string out;
    out.reserve(html.size());
    // Past this position no ">" follows, so no tag can close there.
    const std::size_t lastClose = html.rfind('>');
    std::size_t i = 0;
    while (i < html.size()) {
        const std::size_t at = html_scan::NextMarkup(html, i);
        out.append(html.substr(i, at - i));
        i = at;
        if (i >= html.size()) break;
        if (html[i] == '<') {
            if (i + 1 < html.size() && lastClose != std::string_view::npos && i < lastClose) {
                const char next = html[i + 1];
                if (IsAsciiLetter(next) || next == '/' || next == '!' || next == '?') {
                    // The search cannot fail: i lies before lastClose, so a ">" follows. In "a < b
                    // > c" the space after "<" rules out a tag, and the text stays.
                    const std::size_t close = html.find('>', i + 1);
                    // Adjacent breaks add one space and a leading break none: "<p>a<br><br>b"
                    // gives "a b".
                    if (BreaksLine(html_scan::TagName(html.substr(i + 1, close - i - 1))) && !out.empty() &&
                        out.back() != ' ')
                        out.push_back(' ');
                    i = close + 1;
                    continue;
                }
            }
        } else if (const std::size_t used = html_scan::DecodeEntity(html, i, out, html_scan::kPlainSpace)) {
            i += used;
            continue;
        }
        // A "<" that opens no tag, or an entity that decodes to nothing used, is kept literally;
        // stepping one character keeps the loop moving.
        out.push_back(html[i++]);
    }
    return out;
}

}  // namespace hui
