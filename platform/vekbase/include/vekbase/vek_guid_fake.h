#pragma once
// Control side of the GUID stand-in, for tests: make every new GUID's text
// repeat. Not part of the host's API.
#include <string>

namespace vekbase_fake::guid {

// While set (not empty), every GUID made afterwards gives this text in every format.
void SetRepeatedText(const std::string& text);
// Fresh random GUIDs again.
void Reset();

}  // namespace vekbase_fake::guid
