#pragma once
// Texts of the voice translator built from host or localised input. Plain
// string work only, so each can be fuzzed on its own.
#include <cstdint>
#include <string>

// The banner close button's accessibility description: the title, a space
// and the description's plain text (tags dropped, the usual entities decoded,
// any other entity dropped up to its ";"), either alone when the other is empty.
std::string BuildBannerAccessibilityDescription(const std::string& title, const std::string& description);

// The localised playback-progress text with its first two integer
// conversions (%d, %i, %u, with flags, a width up to 32 and length letters)
// replaced by the two numbers; "%%" gives "%", and every other "%" sequence
// stays as written. The text is never used as a format.
std::string FormatPlaybackProgress(const std::string& text, std::uint32_t first, std::uint32_t second);

// The text with its first "%@" (else its first "%s") replaced by name; the
// text unchanged without either.
std::string FormatWithLanguageName(const std::string& text, const std::string& name);
