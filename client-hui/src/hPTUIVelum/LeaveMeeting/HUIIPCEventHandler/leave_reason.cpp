/*
 * Reads the leave reason in one pass over the text, cutting it at the semicolon first: "43;7"
 * gives 43, "-0" gives 0 and "88" gives nothing.
 */
#include "hPTUIVelum/LeaveMeeting/HUIIPCEventHandler/leave_reason.h"

#include <limits>

std::optional<int> ParseLeaveReason(std::string_view text) {
    const std::size_t semicolon = text.find(';');
    if (semicolon != std::string_view::npos) text = text.substr(0, semicolon);
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    bool digits = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        digits = true;
        // Checked after each digit, so value stays far below the long long limit however long the
        // number is.
        value = value * 10 + (text[i] - '0');
        // Beyond the int range: ignored like any reason above the table.
        if (value > std::numeric_limits<int>::max()) return std::nullopt;
    }
    // A lone sign or leading letters also end here, so "-" gives 0.
    if (!digits) return 0;
    if (negative && value != 0) return std::nullopt;
    if (value > kMaxLeaveReason) return std::nullopt;
    return static_cast<int>(value);
}
