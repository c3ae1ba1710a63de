#pragma once
// How the demo host takes input from files and its terminal: bounded, so a
// device, a FIFO or an endless stream can neither hang nor exhaust it.
#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace hui_demo {

// The longest command line the interactive host reads.
inline constexpr std::size_t kMaxCommandLineBytes = 65536;

enum class FileRead {
    kOk,          // *text holds at most limit + 1 bytes of the file
    kNotRegular,  // a directory, FIFO, device or socket: refused before reading
    kFailed,      // missing, unreadable or a read error
};

// Reads the regular file at path, at most limit + 1 bytes, so that a parser
// with that limit still sees the file is too large. Refuses anything but a
// regular file without reading or waiting for it. On failure *error says why,
// naming the path.
FileRead ReadBoundedFile(const std::string& path, std::size_t limit, std::string* text, std::string* error);

// Reads one line (without its newline) of at most limit bytes. A longer line
// is skipped up to its newline and *tooLong set. False at the end of input
// with nothing read.
bool ReadBoundedLine(std::istream& in, std::size_t limit, std::string* line, bool* tooLong);

// A whole decimal number within [low, high].
bool ParseInt(const std::string& word, int low, int high, int& value);

// "true", "1" or "on" and "false", "0" or "off"; false for any other word.
bool ParseBool(const std::string& word, bool& value);

// The whitespace-separated words of a command's arguments.
std::vector<std::string> Words(const std::string& text);

// What follows the first n words of text, from the next word on (empty when
// text has no more).
std::string After(const std::string& text, std::size_t n);

}  // namespace hui_demo
