// Fuzzes the plain text of disclaimer HTML: it is never longer than the
// markup, its white space is single spaces between words, and it is what the
// rules give applied one after another over the whole text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "hVideoUIVelum/Disclaimer/disclaimer_util.h"

namespace disclaimer_reference {
std::string PlainText(const std::string& html);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 16) return 0;
    const std::string html(reinterpret_cast<const char*>(data), size);
    const std::string text = DisclaimerUtil::HtmlToPlainText(html);
    if (text.size() > html.size()) {
        std::fprintf(stderr, "disclaimer_text_fuzzer: text longer than the markup\n");
        std::abort();
    }
    if (!text.empty() && (text.front() == ' ' || text.back() == ' ' || text.find("  ") != std::string::npos ||
                          text.find_first_of("\t\n\v\f\r") != std::string::npos)) {
        std::fprintf(stderr, "disclaimer_text_fuzzer: white space not collapsed\n");
        std::abort();
    }
    if (text != disclaimer_reference::PlainText(html)) {
        std::fprintf(stderr, "disclaimer_text_fuzzer: differs from the rules applied in turn\n");
        std::abort();
    }
    return 0;
}
