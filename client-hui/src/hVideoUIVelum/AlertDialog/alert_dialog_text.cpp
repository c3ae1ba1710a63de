/*
 * Two stateless string helpers for the alerts: one substitutes an argument by plain search and
 * replace, the other escapes a name character by character.
 */
#include "hVideoUIVelum/AlertDialog/alert_dialog_text.h"

std::string FillTemplate(const std::string& tmpl, const std::string& argument, const std::string& conversion) {
    std::string out = tmpl;
    // Searching for an empty string matches at position 0, which would put the argument in front
    // of the text.
    if (conversion.empty()) return out;
    const std::size_t at = out.find(conversion);
    if (at != std::string::npos) out.replace(at, conversion.size(), argument);
    return out;
}

std::string FormatBoldHtmlName(const std::string& name) {
    std::string out = "<b>";
    out.reserve(name.size() + 8);
    for (char c : name) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c; break;
        }
    }
    out += "</b>";
    return out;
}
