// Fuzzes the toolkit's HTML text subset and the assistant header's links:
// the input is split at NUL bytes into an info text, URLs and labels, as the
// host hands them over. Nothing may crash; every link the toolkit keeps must
// point to http(s); and every href the header puts in must be empty or http(s).
#include <hUI/html_text.h>
#include <hVideoUIVelum/meeting_component/bva_features/bva_header_html.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "html_text_fuzzer: %s: '%s'\n", what, detail.substr(0, 400).c_str());
    std::abort();
}

void CheckLinks(const std::string& html) {
    for (const auto& s : hui::ParseHtmlText(html)) {
        if (s.isLink && !hui::IsWebUrl(s.href)) Fail("link kept to a non-web target", s.href);
        if (!s.isLink && !s.href.empty()) Fail("plain segment with a target", s.href);
    }
    (void)hui::PlainTextOfHtml(html);
}

// The hrefs the composition wrote, decoded through the toolkit's parser: the
// host's own text holds no '<', so every "<a href=" in the output is ours.
void CheckComposedHrefs(const std::string& html) {
    const std::string open = "<a href=\"";
    for (std::size_t at = html.find(open); at != std::string::npos; at = html.find(open, at + 1)) {
        const std::size_t end = html.find('"', at + open.size());
        if (end == std::string::npos) Fail("unterminated href", html.substr(at));
        const std::string raw = html.substr(at + open.size(), end - at - open.size());
        const auto decoded = hui::ParseHtmlText("<a href=\"" + raw + "\">x</a>");
        const std::string href = decoded.empty() ? std::string() : decoded[0].href;
        if (!raw.empty() && (decoded.empty() || !decoded[0].isLink || !hui::IsWebUrl(href)))
            Fail("header href neither empty nor http(s)", raw);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    CheckLinks(input);
    (void)hui::EscapeHtmlText(input);

    std::string parts[3];
    std::size_t part = 0;
    for (char c : input) {
        if (c == '\0' && part < 2) {
            ++part;
            continue;
        }
        parts[part] += c;
    }
    std::string info = parts[0];
    const bool hostMarkup = info.find('<') != std::string::npos;
    if (ComposeHeaderInfoHtml(info, parts[1], parts[2])) {
        CheckLinks(info);
        if (!hostMarkup) CheckComposedHrefs(info);
        // An escaped label reads back as the label itself.
        const std::string plain = hui::PlainTextOfHtml(hui::EscapeHtmlText(parts[2]));
        if (parts[2].size() <= hui::kMaxHtmlTextBytes / 8 && plain != parts[2])
            Fail("escaped text does not read back", parts[2]);
    }
    return 0;
}
