#pragma once
// The one check of a web address that came from outside (another process,
// a host message) before the library opens it in the browser.
#include <cstddef>
#include <string_view>

inline constexpr std::size_t kMaxWebLinkLength = 2048;

// True for a well-formed http or https address: the scheme in any letter
// case, "://", a non-empty host, at most kMaxWebLinkLength bytes, and only
// printable ASCII without spaces (no control characters).
bool IsSafeWebLink(std::string_view url);
