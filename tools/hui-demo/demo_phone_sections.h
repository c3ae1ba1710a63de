#pragma once
// The phone sections' states in the demo: the canned account's values and
// the `phone set` names that change them as the host would.
#include <string>
#include <vector>

#include <hUI/view.h>

namespace hui_demo {

// The phone page on the canned account: every section has something to show.
hui::View BuildPhonePageWithSections();

// Assigns the named state; false for an unknown name. `ok` tells whether the
// value could be read.
bool SetPhoneSectionState(const std::string& name, const std::string& value, bool& ok);
std::vector<std::string> PhoneSectionStateNames();

}  // namespace hui_demo
