/*
 * Builds the one-line text of a call. CallText passes every argument to an Arg overload chosen by
 * its type and joins the results; types without an overload of their own are written through a
 * string stream.
 */
#pragma once
// A call as one text, "Name(arg, arg)": texts quoted, booleans as true and
// false, lists in braces.
#include <sstream>
#include <string>
#include <vector>

#include <vekbase/vek_string.h>

namespace fake_host {

namespace call_text {

inline std::string Arg(bool v) { return v ? "true" : "false"; }
inline std::string Arg(const std::string& v) { return "\"" + v + "\""; }
inline std::string Arg(const char* v) { return Arg(std::string(v ? v : "")); }
inline std::string Arg(const Vek::CStringT<char>& v) { return Arg(v.str()); }
// Streaming an unsigned char would print a character; as a number, 7 gives 7.
inline std::string Arg(unsigned char v) { return std::to_string(static_cast<unsigned>(v)); }
// Declared early so the vector overload can reach it for elements such as int.
template <class T>
std::string Arg(const T& v);
template <class T>
std::string Arg(const std::vector<T>& v) {
    std::string out = "{";
    for (std::size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + Arg(v[i]);
    return out + "}";
}
template <class T>
std::string Arg(const T& v) {
    std::ostringstream os;
    os << v;
    return os.str();
}

}  // namespace call_text

template <class... Args>
std::string CallText(const std::string& name, const Args&... args) {
    std::string out = name + "(";
    // Empty before the first argument, so no arguments give "Name()".
    [[maybe_unused]] const char* sep = "";
    ((out += sep + call_text::Arg(args), sep = ", "), ...);
    return out + ")";
}

}  // namespace fake_host
