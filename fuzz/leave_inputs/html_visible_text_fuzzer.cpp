// Fuzzes the visible text of HTML markup: it never grows beyond the markup
// (every tag and entity shrinks or keeps its length), and text without
// markup passes unchanged.
#include <hUI/html_text.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string html(reinterpret_cast<const char*>(data), size);
    const std::string visible = hui::VisibleTextOfHtml(html);
    if (visible.size() > html.size()) {
        std::fprintf(stderr, "html_text_fuzzer: visible text longer than the markup\n");
        std::abort();
    }
    if (html.find_first_of("<&") == std::string::npos && visible != html) {
        std::fprintf(stderr, "html_text_fuzzer: plain text changed\n");
        std::abort();
    }
    return 0;
}
