/*
 * Walks the text by position and copies either the value of the first pair whose placeholder
 * starts there or a single byte; replacing all occurrences is the same walk with one pair.
 */
#include "hUIModule/hUIModule/hui_placeholders.h"

std::string FillPlaceholders(const std::string& text, const std::vector<std::pair<std::string, std::string>>& values,
                             PlaceholderFill fill) {
    std::vector<bool> used(values.size(), false);
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        bool replaced = false;
        // Pairs are tried in list order, so a longer placeholder must come before its own prefix:
        // with "@1" listed ahead of "@10", the text "@10" becomes the value of "@1" followed by
        // "0".
        for (std::size_t k = 0; k < values.size(); ++k) {
            const std::string& placeholder = values[k].first;
            // An empty placeholder would match at every position without moving i, and the loop
            // would not end.
            if (placeholder.empty() || (fill == PlaceholderFill::kFirst && used[k])) continue;
            if (text.compare(i, placeholder.size(), placeholder) != 0) continue;
            out += values[k].second;
            i += placeholder.size();
            used[k] = true;
            replaced = true;
            break;
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

void ReplaceAllOccurrences(std::string& text, const std::string& pattern, const std::string& replacement) {
    if (pattern.empty()) return;
    text = FillPlaceholders(text, {{pattern, replacement}}, PlaceholderFill::kEvery);
}
