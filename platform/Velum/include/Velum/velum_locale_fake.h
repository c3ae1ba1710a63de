#pragma once
// Control of the user's formatting locale that VHVLocale answers, for tests
// and the demo host. The client library never includes this header.
#include <string>

namespace velum_fake::app {

// "" (the default, and after ResetSystem) answers the environment's.
void SetLocaleIdentifier(const std::string& identifier);

}  // namespace velum_fake::app
