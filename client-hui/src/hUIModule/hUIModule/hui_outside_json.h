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

// As ReadOutsideJson, for a caller that visits every object of the tree in
// any case, but a repeated key is not looked for while reading (a lookup per
// member): the later value replaces the earlier. Instead, on success,
// writtenMembers is set to the number of members the text writes. The text
// repeats a key exactly when the tree's objects hold fewer members
// (MembersInTree); the caller must refuse it then.
bool ReadOutsideJsonCountingMembers(const std::string& text, Json::Value& out, std::size_t& writtenMembers);

// The members of all objects in value and below it.
std::size_t MembersInTree(const Json::Value& value);

}  // namespace hui_json
