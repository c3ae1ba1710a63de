#pragma once
// The views' shorthand for a localised text. A source takes it with
// `using hres::Res;` in its anonymous namespace instead of defining its own,
// so that sources compiled in one translation unit (a unity build) share it.
#include <string>

#include "hUIModule/hResString.h"

namespace hres {
// A literal key goes through one buffer kept for the purpose: the look-up
// takes a std::string, and a new one per text would allocate for every key
// longer than the short-string buffer.
inline std::string Res(const char* key) {
    thread_local std::string buffer;
    buffer.assign(key);
    return hResString::LoadResString(buffer);
}
inline std::string Res(const std::string& key) { return hResString::LoadResString(key); }
}  // namespace hres
