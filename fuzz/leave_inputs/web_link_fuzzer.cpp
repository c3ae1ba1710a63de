// Fuzzes the web-link check: whatever it accepts must be a bounded http(s)
// address of printable ASCII with a host.
#include <hUIModule/hUIModule/hui_safe_link.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void Fail(const char* what, const std::string& url) {
    std::fprintf(stderr, "web_link_fuzzer: %s: '%s'\n", what, url.substr(0, 200).c_str());
    std::abort();
}

std::string Lower(std::string s) {
    // std::tolower is undefined for negative values other than EOF, hence the cast through
    // unsigned char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string url(reinterpret_cast<const char*>(data), size);
    if (!IsSafeWebLink(url)) return 0;
    if (url.size() > kMaxWebLinkLength) Fail("too long", url);
    for (char c : url) {
        const auto b = static_cast<unsigned char>(c);
        if (b <= 0x20 || b >= 0x7F) Fail("unprintable byte", url);
    }
    const std::string scheme = Lower(url.substr(0, 8));
    const std::size_t hostStart = scheme == "https://" ? 8 : scheme.compare(0, 7, "http://") == 0 ? 7 : 0;
    if (hostStart == 0) Fail("other scheme", url);
    if (hostStart >= url.size() || url[hostStart] == '/' || url[hostStart] == '?' || url[hostStart] == '#')
        Fail("no host", url);
    return 0;
}
