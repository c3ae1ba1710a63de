#include "hVideoUIVelum/meeting_component/transcript/transcript_file_name.h"

#include <cstring>

std::string SanitizeTranscriptFileName(const std::string& name) {
    // Handled as a C string: an embedded NUL ends it.
    std::string out = name.substr(0, std::strlen(name.c_str()));
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || std::strchr("\\/:*?\"<>|;", c)) c = '_';
    }
    if (out.size() > kMaxTranscriptFileNameBytes) {
        std::size_t cut = kMaxTranscriptFileNameBytes;
        // Step back over continuation bytes to the start of the cut character.
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
    }
    if (!out.empty() && out.back() == '.') out.back() = '_';
    return out;
}
