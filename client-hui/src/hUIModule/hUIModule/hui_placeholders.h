#pragma once
// Fills placeholders ("@1", "%@", ...) of a translated sentence in one pass
// from left to right: an inserted value is never searched again, so a name
// that holds a placeholder stays as it is.
#include <string>
#include <utility>
#include <vector>

enum class PlaceholderFill { kFirst, kEvery };

// Each pair is (placeholder, value); a placeholder missing from the text is
// simply not used. kFirst fills each placeholder's first occurrence only.
std::string FillPlaceholders(const std::string& text, const std::vector<std::pair<std::string, std::string>>& values,
                             PlaceholderFill fill);

// Replaces every occurrence of pattern in text, in place, searching on after
// each inserted replacement (a replacement holding the pattern stays as it
// is). An empty pattern changes nothing.
void ReplaceAllOccurrences(std::string& text, const std::string& pattern, const std::string& replacement);
