#include <hUI/html_text.h>

#include <cctype>
#include <cstdint>

#include <hUI/mount.h>
#include <vekbase/refused_input.h>

namespace hui {

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes the entity at s[i] == '&'; returns the characters consumed (0: not
// an entity, the '&' stays literal).
std::size_t DecodeEntity(const std::string& s, std::size_t i, std::string& out) {
    const std::size_t semi = s.find(';', i + 1);
    if (semi == std::string::npos || semi - i > 12) return 0;
    const std::string name = s.substr(i + 1, semi - i - 1);
    static const struct {
        const char* name;
        const char* text;
    } kNamed[] = {{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\xC2\xA0"}};
    for (const auto& e : kNamed)
        if (name == e.name) {
            out += e.text;
            return semi - i + 1;
        }
    if (name.size() >= 2 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string digits = name.substr(hex ? 2 : 1);
        if (digits.empty() || digits.size() > 7) return 0;
        std::uint32_t cp = 0;
        for (char c : digits) {
            const auto u = static_cast<unsigned char>(c);
            if (hex ? !std::isxdigit(u) : !std::isdigit(u)) return 0;
            cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(std::isdigit(u) ? c - '0' : std::tolower(u) - 'a' + 10);
        }
        AppendUtf8(out, cp);
        return semi - i + 1;
    }
    return 0;
}

std::string DecodeText(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '&') {
            if (std::size_t n = DecodeEntity(s, i, out)) {
                i += n;
                continue;
            }
        }
        out += s[i++];
    }
    return out;
}

// The value of attribute `name` in a tag's inside text, entities decoded.
std::string AttributeValue(const std::string& tag, const std::string& name) {
    const std::string lower = Lower(tag);
    std::size_t pos = 0;
    while ((pos = lower.find(name, pos)) != std::string::npos) {
        const bool startsWord = pos > 0 && std::isspace(static_cast<unsigned char>(lower[pos - 1]));
        std::size_t j = pos + name.size();
        while (j < tag.size() && std::isspace(static_cast<unsigned char>(tag[j]))) ++j;
        if (!startsWord || j >= tag.size() || tag[j] != '=') {
            pos += name.size();
            continue;
        }
        ++j;
        while (j < tag.size() && std::isspace(static_cast<unsigned char>(tag[j]))) ++j;
        if (j >= tag.size()) return {};
        if (tag[j] == '"' || tag[j] == '\'') {
            const char q = tag[j];
            const std::size_t end = tag.find(q, j + 1);
            return DecodeText(tag.substr(j + 1, end == std::string::npos ? std::string::npos : end - j - 1));
        }
        std::size_t end = j;
        while (end < tag.size() && !std::isspace(static_cast<unsigned char>(tag[end]))) ++end;
        return DecodeText(tag.substr(j, end - j));
    }
    return {};
}

}  // namespace

bool IsWebUrl(const std::string& url) {
    const std::string l = Lower(url.substr(0, 8));
    return l.rfind("http://", 0) == 0 || l.rfind("https://", 0) == 0;
}

namespace {

// Finding and printing read the text often; only a reader of the segments
// (a link click, a test) reports what was refused.
std::vector<HtmlSegment> Segments(const std::string& html, bool report) {
    std::vector<HtmlSegment> out;
    if (html.size() > kMaxHtmlTextBytes) {
        if (report) logging::ReportRefusedInput("html text", "markup exceeds the maximum size; shown as plain text");
        out.push_back(HtmlSegment{html, false, false, {}});
        return out;
    }
    int boldDepth = 0;
    bool inLink = false;
    std::string href;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        HtmlSegment seg;
        seg.text = DecodeText(pending);
        seg.bold = boldDepth > 0;
        seg.isLink = inLink && IsWebUrl(href);
        if (seg.isLink) seg.href = href;
        if (report && inLink && !seg.isLink)
            logging::ReportRefusedInput("html text", "link target \"" + href + "\" is not a web address; shown as text");
        pending.clear();
        if (!out.empty() && out.back().bold == seg.bold && out.back().isLink == seg.isLink && out.back().href == seg.href &&
            !seg.isLink) {
            out.back().text += seg.text;
        } else {
            out.push_back(std::move(seg));
        }
    };
    for (std::size_t i = 0; i < html.size();) {
        if (html[i] != '<') {
            pending += html[i++];
            continue;
        }
        const std::size_t close = html.find('>', i + 1);
        if (close == std::string::npos) {  // a stray '<' is text
            pending += html.substr(i);
            break;
        }
        std::string inside = html.substr(i + 1, close - i - 1);
        i = close + 1;
        bool end = !inside.empty() && inside[0] == '/';
        std::string body = end ? inside.substr(1) : inside;
        std::size_t nameEnd = 0;
        while (nameEnd < body.size() && std::isalnum(static_cast<unsigned char>(body[nameEnd]))) ++nameEnd;
        const std::string name = Lower(body.substr(0, nameEnd));
        if (name == "br") {
            pending += "\n";
        } else if (name == "b" || name == "strong") {
            flush();
            boldDepth = end ? (boldDepth > 0 ? boldDepth - 1 : 0) : boldDepth + 1;
        } else if (name == "a") {
            flush();
            if (end) {
                inLink = false;
                href.clear();
            } else {
                inLink = true;
                href = AttributeValue(body, "href");
            }
        }
        // other tags: dropped
    }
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
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::vector<HtmlSegment> HtmlSegmentsOf(const Node& node) {
    if (node.Kind() != "Text" || !node.PropOr("html", false)) return {};
    return ParseHtmlText(node.PropOr<std::string>("text", ""));
}

bool ClickHtmlLink(Node& node, std::size_t link) {
    if (!node.IsMounted() || !node.IsShown() || !node.IsEnabled()) return false;
    std::size_t n = 0;
    for (const auto& s : HtmlSegmentsOf(node)) {
        if (!s.isLink) continue;
        if (n++ == link) return node.Fire("linkClicked", any(s.href));
    }
    return false;
}

}  // namespace hui
