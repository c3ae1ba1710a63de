// Fuzzes the transcript file-name cleaning: no crash, no forbidden character,
// no final dot, never over the cap, and valid UTF-8 in gives valid UTF-8 out.
#include <hVideoUIVelum/meeting_component/transcript/transcript_file_name.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "transcript_name_fuzzer: %s: '%s'\n", what, detail.substr(0, 300).c_str());
    std::abort();
}

// Structurally valid UTF-8 (lead bytes and continuation counts).
bool IsUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string in(reinterpret_cast<const char*>(data), size);
    const std::string out = SanitizeTranscriptFileName(in);
    if (out.size() > kMaxTranscriptFileNameBytes) Fail("over the cap", out);
    if (!out.empty() && out.back() == '.') Fail("final dot", out);
    for (char c : out)
        if (static_cast<unsigned char>(c) < 32 || std::strchr("\\/:*?\"<>|;", c)) Fail("forbidden character", out);
    const std::string cString = in.substr(0, std::strlen(in.c_str()));
    if (IsUtf8(cString) && !IsUtf8(out)) Fail("valid UTF-8 came out broken", out);
    return 0;
}
