#pragma once
// The leave reason of a confirm-leave event's reason text, which the host
// fills from outside input.
#include <optional>
#include <string_view>

// Reasons above this are not leave reasons: the event is ignored.
inline constexpr int kMaxLeaveReason = 87;

// The decimal number before the first ";" (leading blanks and a sign
// allowed, anything after the digits ignored); 0 when the text has no number
// there. Nothing (the event is ignored) for a negative number, one beyond the
// int range or one above kMaxLeaveReason.
std::optional<int> ParseLeaveReason(std::string_view text);
