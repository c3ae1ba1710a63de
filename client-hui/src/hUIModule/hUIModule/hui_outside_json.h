#pragma once
// The one reader of JSON texts that come from outside the library (a page, a
// host document): strict, bounded and without exceptions.
#include <cstddef>
#include <string>

namespace Json {
class Value;
}

namespace hui_json {

// The longest outside JSON text read, in bytes (the page limit).
inline constexpr std::size_t kMaxOutsideJsonBytes = 65536;

// Parses text into *out. False, with *out unspecified, for a text over
// kMaxOutsideJsonBytes (refused before parsing), malformed JSON, a key
// repeated in one object, or text after the value. Comments are accepted.
// No exception of the JSON library leaves it.
bool ReadOutsideJson(const std::string& text, Json::Value& out);

}  // namespace hui_json
