/*
 * Builds display strings by scanning their input by hand from left to right, so a translated or
 * host-supplied text is only ever data. The public functions share no state and do not call one
 * another. One joins a title to a description that has first gone through a small tag and entity
 * decoder, one fills in numbers through a bounded parser for integer conversions, and one replaces
 * a single marker. An opening character that begins nothing recognisable is copied as ordinary
 * text, so the scans have no failure result.
 */
#include "hVideoUIVelum/conf_voice_translation/voice_translation_text.h"

#include <cstddef>
#include <string_view>

namespace {

struct Entity {
    std::string_view name;  // with "&" and ";"
    char value;
};

constexpr Entity kEntities[] = {{"&amp;", '&'},  {"&lt;", '<'},   {"&gt;", '>'},
                                {"&quot;", '"'}, {"&apos;", '\''}, {"&nbsp;", ' '}};

// Each entity yields one character and tags yield none, so the output never outgrows the reserved
// size. Decoded characters are not scanned again: "&lt;b&gt;" gives the text "<b>", not a tag to
// drop.
std::string DecodeBannerText(const std::string& in) {
    std::string out;
    out.reserve(in.size());
    const std::string_view s(in);
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '<') {
            const std::size_t close = s.find('>', i + 1);
            if (close != std::string_view::npos) {
                i = close + 1;
                continue;
            }
        } else if (c == '&') {
            bool known = false;
            for (const Entity& e : kEntities) {
                // substr cuts the length at the end of the text, so a truncated "&am" simply
                // compares unequal.
                if (s.substr(i, e.name.size()) == e.name) {
                    out.push_back(e.value);
                    i += e.name.size();
                    known = true;
                    break;
                }
            }
            if (known) continue;
            // Without a later ";" the "&" is kept, so "R&D" stays as it is.
            const std::size_t semi = s.find(';', i + 1);
            if (semi != std::string_view::npos) {
                i = semi + 1;
                continue;
            }
        }
        out.push_back(c);
        ++i;
    }
    return out;
}

bool IsFlag(char c) { return c == '-' || c == '+' || c == ' ' || c == '0' || c == '#'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string BuildBannerAccessibilityDescription(const std::string& title, const std::string& description) {
    const std::string text = description.empty() ? std::string() : DecodeBannerText(description);
    if (title.empty()) return text;
    // This also catches a description made only of tags, which would otherwise leave a trailing
    // space.
    if (text.empty()) return title;
    return title + " " + text;
}

std::string FormatPlaybackProgress(const std::string& text, std::uint32_t first, std::uint32_t second) {
    constexpr std::size_t kMaxWidth = 32;
    const std::uint32_t numbers[2] = {first, second};
    int used = 0;
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '%') {
            out.push_back(text[i++]);
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%') {
            out.push_back('%');
            i += 2;
            continue;
        }
        // Parse "%[flags][width][length]conv" without reading past the end.
        std::size_t j = i + 1;
        bool zero = false;
        bool left = false;
        while (j < text.size() && IsFlag(text[j])) {
            zero = zero || text[j] == '0';
            left = left || text[j] == '-';
            ++j;
        }
        std::size_t width = 0;
        bool widthTooLong = false;
        while (j < text.size() && IsDigit(text[j])) {
            // Adding stops once the width passes 32, so a long run of digits cannot overflow, yet
            // the digits are still consumed.
            if (!widthTooLong) width = width * 10 + static_cast<std::size_t>(text[j] - '0');
            if (width > kMaxWidth) widthTooLong = true;
            ++j;
        }
        while (j < text.size() && (text[j] == 'l' || text[j] == 'h' || text[j] == 'z')) ++j;
        const bool integer = j < text.size() && (text[j] == 'd' || text[j] == 'i' || text[j] == 'u');
        // Only the "%" is copied here; the scan resumes right after it and emits the rest as plain
        // text.
        if (!integer || widthTooLong || used >= 2) {
            out.push_back('%');
            ++i;
            continue;
        }
        std::string number = std::to_string(numbers[used++]);
        if (number.size() < width) {
            // With 7, "%03d" pads by 2 to "007" and "%-3d" gives "7" and two spaces. Left
            // alignment overrules the zero flag, since zeros on the right would change the number.
            const std::size_t pad = width - number.size();
            if (left)
                number.append(pad, ' ');
            else
                number.insert(0, pad, zero ? '0' : ' ');
        }
        out += number;
        i = j + 1;
    }
    return out;
}

std::string FormatWithLanguageName(const std::string& text, const std::string& name) {
    // Both markers are two characters long, which the fixed length in replace relies on.
    std::size_t at = text.find("%@");
    if (at == std::string::npos) at = text.find("%s");
    if (at == std::string::npos) return text;
    std::string out = text;
    out.replace(at, 2, name);
    return out;
}
