#pragma once
// The views' shorthand for a localised text. A source takes it with
// `using hres::Res;` in its anonymous namespace instead of defining its own,
// so that sources compiled in one translation unit (a unity build) share it.
#include <string>

#include "hUIModule/hResString.h"

namespace hres {
inline std::string Res(const char* key) { return hResString::LoadResString(key); }
inline std::string Res(const std::string& key) { return hResString::LoadResString(key); }
}  // namespace hres
