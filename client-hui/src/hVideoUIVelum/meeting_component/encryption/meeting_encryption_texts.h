#pragma once
// Text helpers of the security popover's builders.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace encryption_text {

// Each placeholder's first occurrence in text replaced by its value, all in
// one pass over the original text: an inserted value is never searched again.
// A placeholder the text lacks is skipped.
std::string ReplacePlaceholders(const std::string& text,
                                const std::vector<std::pair<std::string, std::string>>& replacements);

// A host name made plain for a sentence that is read as link markup: its
// brackets become parentheses, so it can open no link of its own.
std::string NeutraliseLinkMarkup(const std::string& name);

// The eight groups of a security code: each half (the first n / 2
// characters, then the rest) cut into four groups of five.
std::vector<std::string> CodeGroups(const std::string& code);

// How long ago the code changed, for the code page's footer.
std::string CodeTimeText(std::uint64_t seconds);

}  // namespace encryption_text
