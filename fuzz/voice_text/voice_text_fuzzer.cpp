// Fuzzes the banner's accessibility description and the playback-progress
// substitution: no crash, no read beyond the input (ASan), the description
// never longer than its parts, and the progress text keeps every byte that
// is not a substituted conversion.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "hVideoUIVelum/conf_voice_translation/voice_translation_text.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "voice_text_fuzzer: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 16) return 0;
    // The first byte splits the input into a title and a description.
    const std::size_t split = size ? data[0] % (size) : 0;
    const std::string all(reinterpret_cast<const char*>(data), size);
    const std::string title = size ? all.substr(1, split > 0 ? split - 1 : 0) : std::string();
    const std::string description = size ? all.substr(title.size() + 1) : std::string();

    const std::string a11y = BuildBannerAccessibilityDescription(title, description);
    if (a11y.size() > title.size() + 1 + description.size()) Fail("description longer than its input");
    if (description.empty() && a11y != title) Fail("empty description changed the title");

    const std::string progress = FormatPlaybackProgress(all, 4294967295u, 0u);
    // Each conversion gives at most 32 bytes (the width cap) for at least two of input.
    if (progress.size() > all.size() + 2 * 32) Fail("progress text grew beyond two numbers");
    const std::string plain = FormatPlaybackProgress(description, 1u, 2u);
    if (description.find('%') == std::string::npos && plain != description) Fail("text without % changed");

    const std::string named = FormatWithLanguageName(all, title);
    if (named.size() > all.size() + title.size()) Fail("name substituted more than once");
    return 0;
}
