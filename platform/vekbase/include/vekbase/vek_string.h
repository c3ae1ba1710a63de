/*
 * Wraps std::basic_string so that C strings, null ones included, can be passed, joined and
 * compared without a check at the call site. Null input is turned into empty text at each entry
 * point, and the operators then work on the wrapped string. ToStd and FromStd convert to and from
 * std::string by copying, while vek_astr_lwr works on a raw buffer in place.
 */
#pragma once
// The host's string value class: a thin wrapper over std::basic_string.
#include <cstddef>
#include <string>
#include <utility>

namespace Vek {

template <class T>
class CStringT {
public:
    using StdString = std::basic_string<T>;

    CStringT() = default;
    // The null test has to come first, as building a std::basic_string from a null pointer is
    // undefined.
    CStringT(const T* s) : s_(s ? StdString(s) : StdString()) {}  // NOLINT: host API takes C strings
    CStringT(const StdString& s) : s_(s) {}                        // NOLINT
    CStringT(StdString&& s) : s_(std::move(s)) {}                  // NOLINT
    // Takes len characters as they are, so embedded NULs are kept; a null pointer gives empty text
    // whatever len says.
    CStringT(const T* s, std::size_t len) : s_(s && len ? StdString(s, len) : StdString()) {}

    // The pointer is into the held string: it goes stale when this object is changed or destroyed.
    const T* GetString() const { return s_.c_str(); }
    std::size_t GetLength() const { return s_.size(); }
    bool IsEmpty() const { return s_.empty(); }
    void Empty() { s_.clear(); }
    StdString str() const { return s_; }

    CStringT& operator+=(const CStringT& o) {
        s_ += o.s_;
        return *this;
    }
    CStringT& operator+=(const T* o) {
        if (o) s_ += o;
        return *this;
    }

    // The left side is taken by value, so that copy collects the result and the caller's string
    // stays unchanged.
    friend CStringT operator+(CStringT a, const CStringT& b) { return a += b; }
    friend CStringT operator+(CStringT a, const T* b) { return a += b; }
    friend CStringT operator+(const T* a, const CStringT& b) { return CStringT(a) += b; }

    friend bool operator==(const CStringT& a, const CStringT& b) { return a.s_ == b.s_; }
    friend bool operator!=(const CStringT& a, const CStringT& b) { return a.s_ != b.s_; }
    friend bool operator<(const CStringT& a, const CStringT& b) { return a.s_ < b.s_; }
    // A null C string compares as empty.
    friend bool operator==(const CStringT& a, const T* b) { return a.s_ == (b ? b : Nul()); }
    friend bool operator==(const T* a, const CStringT& b) { return b == a; }
    friend bool operator!=(const CStringT& a, const T* b) { return !(a == b); }
    friend bool operator!=(const T* a, const CStringT& b) { return !(b == a); }
    friend bool operator<(const CStringT& a, const T* b) { return a.s_ < (b ? b : Nul()); }
    friend bool operator<(const T* a, const CStringT& b) { return (a ? a : Nul()) < b.s_; }

private:
    // A one-element array holding T() serves as the empty C string for whatever character type T
    // is, which a plain "" literal would not.
    static const T* Nul() {
        static const T nul[1] = {T()};
        return nul;
    }
    StdString s_;
};

using CStringA = CStringT<char>;

inline std::string ToStd(const CStringT<char>& s) { return s.str(); }
inline CStringT<char> FromStd(const std::string& s) { return CStringT<char>(s); }

}  // namespace Vek

// Lower-cases the ASCII letters of a NUL-terminated text in place; returns it.
inline char* vek_astr_lwr(char* s) {
    if (!s) return s;
    for (char* p = s; *p; ++p)
        if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
    return s;
}
