/*
 * Makes random identifiers and prints them as lowercase hex. Constructors share one engine, seeded
 * on first use, under a mutex that also guards an optional text; while that is set, new
 * identifiers carry it in place of their hex form.
 */
#include <mutex>
#include <random>
#include <string>

#include <vekbase/vek_guid.h>
#include <vekbase/vek_guid_fake.h>

namespace {

struct Source {
    std::mutex mutex;
    std::mt19937_64 engine{std::random_device{}()};
    std::string repeated;
};

Source& S() {
    static Source source;
    return source;
}

}  // namespace

namespace vekbase_fake::guid {

void SetRepeatedText(const std::string& text) {
    std::lock_guard lock(S().mutex);
    S().repeated = text;
}

// Empty text ends the repetition for later identifiers; the engine is not reseeded.
void Reset() { SetRepeatedText({}); }

}  // namespace vekbase_fake::guid

namespace Vek {

VekGUID::VekGUID() {
    Source& s = S();
    std::lock_guard lock(s.mutex);
    for (std::size_t i = 0; i < bytes_.size(); i += 8) {
        const std::uint64_t word = s.engine();
        for (std::size_t j = 0; j < 8; ++j) bytes_[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    // The low bits stay random: 0xab becomes 0x4b here, and 0xff becomes 0xbf in byte 8.
    bytes_[6] = static_cast<std::uint8_t>((bytes_[6] & 0x0f) | 0x40);  // version 4
    bytes_[8] = static_cast<std::uint8_t>((bytes_[8] & 0x3f) | 0x80);  // variant 1
    if (!s.repeated.empty()) fixedText_ = CStringT<char>(s.repeated);
}

CStringT<char> VekGUID::GetStr(int format) const {
    // A fixed text ignores format. Otherwise 0 gives bare digits, 1 adds dashes, and other values
    // add braces too.
    if (!fixedText_.IsEmpty()) return fixedText_;
    static const char kHex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        if (format != 0 && (i == 4 || i == 6 || i == 8 || i == 10)) text += '-';
        text += kHex[bytes_[i] >> 4];
        text += kHex[bytes_[i] & 0x0f];
    }
    if (format != 0 && format != 1) text = "{" + text + "}";
    return CStringT<char>(std::move(text));
}

}  // namespace Vek
