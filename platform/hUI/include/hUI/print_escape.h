#pragma once
// Printable forms of texts that come from pages, the host or a user. A
// printed tree or echo goes to a terminal, where a raw control byte could
// clear the screen, retitle the window or forge a line; every C0 control
// byte and DEL is therefore written as an escape, and so is the backslash
// that starts one, so the printed form reads back unambiguously.
#include <string>
#include <string_view>

namespace hui {

// The text with "\\", "\n", "\r", "\t" and every other C0 byte or DEL as "\xNN".
std::string EscapeForPrint(std::string_view text);

// The text in double quotes, escaped as above and with '"' as "\"".
std::string QuoteForPrint(std::string_view text);

// An id as it follows "#" on a tree line: unchanged when it is one word of
// visible characters, else quoted, so that it can neither end the line nor
// pass for the text or a property of the node.
std::string IdForPrint(std::string_view id);

}  // namespace hui
