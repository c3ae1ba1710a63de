/*
 * Reads files and lines with a fixed upper bound and splits or parses the words of typed commands.
 * ReadBoundedFile checks the file type by name and again on the open descriptor, then copies in
 * chunks until the bound or the end of the file. ReadBoundedLine takes bytes straight from the
 * stream's buffer so that an overlong line never grows in memory. The remaining helpers work on
 * strings and report bad input through their result instead of throwing.
 */
#include "demo_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <sstream>

#include <hUI/print_escape.h>

namespace hui_demo {

namespace {

// Has no case for a regular file, because both uses come after an S_ISREG test has failed.
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "a special file";
}

std::string NotRegular(const std::string& shown, mode_t mode) {
    return shown + " is " + KindOf(mode) + ", not a regular file";
}

// Owns one descriptor and closes it on every return path. A negative value from a failed open is
// held but not closed, and copying is disabled because two owners would close the same descriptor
// twice.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

FileRead ReadBoundedFile(const std::string& path, std::size_t limit, std::string* text, std::string* error) {
    const std::string shown = hui::EscapeForPrint(path);
    // The name is looked at first, so that a device is not even opened; the
    // open is non-blocking, so that a FIFO swapped in meanwhile does not wait
    // for a writer, and what was opened is checked again.
    struct stat st {};
    // A failing stat is not reported here; the open below then fails as a rule too and supplies
    // the errno for the message.
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        *error = NotRegular(shown, st.st_mode);
        return FileRead::kNotRegular;
    }
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) {
        *error = "cannot read " + shown + ": " + std::strerror(errno);
        return FileRead::kFailed;
    }
    if (!S_ISREG(st.st_mode)) {
        *error = NotRegular(shown, st.st_mode);
        return FileRead::kNotRegular;
    }
    std::string out;
    // One byte beyond the limit is wanted, except at the largest size_t, where adding one would
    // wrap to 0 and nothing would be read.
    const std::size_t want = limit == std::numeric_limits<std::size_t>::max() ? limit : limit + 1;
    char buffer[16384];
    while (out.size() < want) {
        // With a limit of 20000, want is 20001: the first chunk is at most 16384 bytes and, if
        // that was filled, the next at most 3617. A short read just leads to another round.
        const std::size_t chunk = std::min(sizeof buffer, want - out.size());
        const ssize_t got = ::read(fd.get(), buffer, chunk);
        if (got < 0) {
            // A signal interrupted the read before any data arrived, so it is tried again instead
            // of being reported as a failure.
            if (errno == EINTR) continue;
            *error = "cannot read " + shown + ": " + std::strerror(errno);
            return FileRead::kFailed;
        }
        if (got == 0) break;
        out.append(buffer, static_cast<std::size_t>(got));
    }
    *text = std::move(out);
    return FileRead::kOk;
}

bool ReadBoundedLine(std::istream& in, std::size_t limit, std::string* line, bool* tooLong) {
    line->clear();
    *tooLong = false;
    std::streambuf* buf = in.rdbuf();
    if (!buf || !in.good()) return false;
    bool any = false;
    for (;;) {
        const int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            // A last line without a newline still counts as a line. The end-of-file bit set above
            // makes the next call return false at its good() test.
            return any;
        }
        any = true;
        if (c == '\n') return true;
        // The newline is tested before the length, so a line of exactly limit bytes is accepted.
        // With limit 3, "abc" is returned, while the d of "abcd" triggers this branch and the rest
        // of the line is discarded.
        if (line->size() == limit) {
            *tooLong = true;
            line->clear();
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            return true;
        }
        line->push_back(static_cast<char>(c));
    }
}

// The match is case-sensitive, and value keeps its old content when the word is not recognised.
bool ParseBool(const std::string& word, bool& value) {
    if (word == "true" || word == "1" || word == "on") return value = true, true;
    if (word == "false" || word == "0" || word == "off") return value = false, true;
    return false;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Each round skips the blanks before a word and then the word itself. After("state key  a b", 2)
// gives "a b": the gap before the result is dropped, but blanks inside and after it are kept.
std::string After(const std::string& text, std::size_t n) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n; ++i) {
        pos = text.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) return {};
        pos = text.find_first_of(" \t", pos);
        if (pos == std::string::npos) return {};
    }
    pos = text.find_first_not_of(" \t", pos);
    return pos == std::string::npos ? std::string() : text.substr(pos);
}

// value may be overwritten even when the result is false, for example by a number outside the
// range, so callers must check the result first. "12x" is refused because not all of it was used.
bool ParseInt(const std::string& word, int low, int high, int& value) {
    try {
        std::size_t used = 0;
        value = std::stoi(word, &used);
        return used == word.size() && value >= low && value <= high;
    } catch (...) {
        return false;
    }
}

}  // namespace hui_demo
