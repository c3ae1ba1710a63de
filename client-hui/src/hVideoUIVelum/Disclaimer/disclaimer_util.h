#pragma once
// Helpers shared by the consolidated and the standalone disclaimer windows.
#include <string>

namespace DisclaimerUtil {

// The plain text of a disclaimer's HTML, for accessibility: an anchor becomes
// "text (address)", block tags a space, other tags nothing; the common
// entities are decoded once ("&amp;" last), white space runs collapse to one
// space and the ends are trimmed. One linear pass per step, so a long host
// text costs no more stack than a short one.
std::string HtmlToPlainText(const std::string& html);

}  // namespace DisclaimerUtil
