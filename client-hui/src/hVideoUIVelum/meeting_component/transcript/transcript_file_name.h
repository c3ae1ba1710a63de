#pragma once
// Cleaning a transcript file name before the host gets it.
#include <cstddef>
#include <string>

// Longest name handed to the host, in bytes.
inline constexpr std::size_t kMaxTranscriptFileNameBytes = 255;

// Replaces \ / : * ? " < > | ; tab CR LF, every other byte below 32 and a
// final "." by "_"; ends the name at an embedded NUL; keeps bytes of 128 and
// above; caps the result at kMaxTranscriptFileNameBytes without cutting a
// UTF-8 character.
std::string SanitizeTranscriptFileName(const std::string& name);
