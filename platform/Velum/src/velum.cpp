/*
 * Loads localised strings into memory and finds icon and image files on disk, by registered bundle
 * folder. A strings table is read and parsed once at registration, so text lookups touch only
 * memory, while icons and images keep just the folder names and check the disk at each lookup. The
 * three registries are separate function-local statics, each with its own mutex. File access and
 * parsing happen outside the locks, which cover only the lists.
 */
#include <Velum/velum.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Table = std::map<std::string, std::string>;

// Far above any strings table; a larger file is not one.
constexpr std::uintmax_t kMaxStringsFileBytes = 16u << 20;

// Reads the text in one pass with a cursor, p_, that only moves forward and never passes the end.
// For "OK" = "Fine"; Quoted takes OK, Expect takes the equals sign, Quoted takes Fine and Expect
// takes the semicolon. The text is held by reference and must outlive the parser.
class StringsParser {
public:
    explicit StringsParser(const std::string& text) : s_(text) {
        if (s_.compare(0, 3, "\xEF\xBB\xBF") == 0) p_ = 3;  // UTF-8 byte order mark
    }

    // Malformed entries are skipped up to the end of their line; a later
    // entry for the same key replaces an earlier one.
    Table Parse() {
        Table out;
        for (;;) {
            SkipSpaceAndComments();
            if (p_ >= s_.size()) break;
            std::string key, value;
            // The first part that fails stops the chain, and SkipLine goes on from there. It
            // consumes at least one character, so the loop ends on any input.
            if (!Quoted(key) || !Expect('=') || !Quoted(value)) {
                SkipLine();
                continue;
            }
            // The rest of the line is not skipped, so a second entry after the semicolon is read
            // as well.
            Expect(';');  // tolerated when missing
            out[std::move(key)] = std::move(value);
        }
        return out;
    }

private:
    void SkipSpaceAndComments() {
        while (p_ < s_.size()) {
            char c = s_[p_];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                ++p_;
            } else if (s_.compare(p_, 2, "//") == 0) {
                SkipLine();
            } else if (s_.compare(p_, 2, "/*") == 0) {
                std::size_t end = s_.find("*/", p_ + 2);
                p_ = end == std::string::npos ? s_.size() : end + 2;
            } else {
                break;
            }
        }
    }

    // Stops at a newline, so key, equals sign and value must share one line.
    void SkipInlineSpace() {
        while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\t')) ++p_;
    }

    void SkipLine() {
        std::size_t end = s_.find('\n', p_);
        p_ = end == std::string::npos ? s_.size() : end + 1;
    }

    bool Expect(char c) {
        SkipInlineSpace();
        if (p_ < s_.size() && s_[p_] == c) {
            ++p_;
            return true;
        }
        return false;
    }

    // A double-quoted string on one line.
    bool Quoted(std::string& out) {
        SkipInlineSpace();
        if (p_ >= s_.size() || s_[p_] != '"') return false;
        ++p_;
        while (p_ < s_.size()) {
            char c = s_[p_];
            // The newline is left unread, so the caller's SkipLine ends there and the following
            // line is not lost.
            if (c == '\n') return false;  // unterminated
            ++p_;
            if (c == '"') return true;
            if (c == '\\' && p_ < s_.size()) {
                char e = s_[p_];
                if (e == '"' || e == '\\') {
                    out += e;
                    ++p_;
                } else if (e == 'n') {
                    out += '\n';
                    ++p_;
                } else {
                    // Only the backslash is added; the next round reads the character after it, so
                    // \t gives a backslash and a t.
                    out += c;  // unknown escape: kept as written
                }
                continue;
            }
            out += c;
        }
        return false;
    }

    const std::string& s_;
    std::size_t p_ = 0;
};

bool IsDirectory(const std::string& folder) {
    // The error_code overload makes a missing or unreadable folder a plain false instead of an
    // exception.
    std::error_code ec;
    return !folder.empty() && fs::is_directory(folder, ec);
}

// A resource name, not a path: anything that could leave the bundle folder
// is not looked up.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

// Registration order is search order. Registering a folder again succeeds but keeps its first
// place. Folders are compared as spelled, so "/a" and "/a/" are two entries.
class FolderRegistry {
public:
    explicit FolderRegistry(const char* extension) : extension_(extension) {}

    bool Register(const std::string& folder) {
        if (!IsDirectory(folder)) return false;
        std::lock_guard<std::mutex> lock(mu_);
        if (std::find(folders_.begin(), folders_.end(), folder) == folders_.end()) folders_.push_back(folder);
        return true;
    }

    std::string Find(const std::string& name) const {
        if (!IsPlainName(name)) return {};
        std::vector<std::string> folders;
        {
            std::lock_guard<std::mutex> lock(mu_);
            // Works on a copy so that the disk checks below do not hold up other callers.
            folders = folders_;
        }
        for (const auto& folder : folders) {
            // The extension is appended, not replaced: "a.b" is looked up as "a.b.svg" among the
            // icons.
            fs::path candidate = fs::path(folder) / (name + extension_);
            std::error_code ec;
            if (fs::is_regular_file(candidate, ec)) return candidate.string();
        }
        return {};
    }

    void Reset() {
        std::lock_guard<std::mutex> lock(mu_);
        folders_.clear();
    }

private:
    std::string extension_;
    mutable std::mutex mu_;
    std::vector<std::string> folders_;
};

struct LocalizedState {
    std::mutex mu;
    std::vector<std::pair<std::string, Table>> bundles;  // folder, strings
};

LocalizedState& Strings() {
    static LocalizedState state;
    return state;
}

// Icons and images have separate registries, so a folder registered for one is not searched for
// the other.
FolderRegistry& Icons() {
    static FolderRegistry registry(".svg");
    return registry;
}

FolderRegistry& Images() {
    static FolderRegistry registry(".png");
    return registry;
}

}  // namespace

// Every failing return comes before the registry is touched, so a failed reload leaves the earlier
// table in use.
bool VHVLocalized::RegisterBundle(const std::string& folder) {
    if (folder.empty()) return false;
    // Only a regular file of a bounded size: a FIFO or device in its place
    // would block or never end.
    const fs::path path = fs::path(folder) / "strings" / "en.strings";
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (ec || !fs::is_regular_file(status)) return false;
    const auto size = fs::file_size(path, ec);
    if (ec || size > kMaxStringsFileBytes) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // One byte more than measured tells a file that grew meanwhile.
    std::string content(static_cast<std::size_t>(size) + 1, '\0');
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    // A short read sets eofbit and failbit, which is the normal case with the oversized buffer, so
    // only badbit counts as an error.
    if (in.bad()) return false;
    content.resize(static_cast<std::size_t>(in.gcount()));
    // With 10 bytes measured the buffer holds 11: reading 10 passes, reading 11 means the file
    // grew. A file that shrank is parsed as far as it was read.
    if (content.size() > size) return false;
    Table table = StringsParser(content).Parse();

    LocalizedState& state = Strings();
    std::lock_guard<std::mutex> lock(state.mu);
    for (auto& [registered, strings] : state.bundles) {
        if (registered == folder) {
            // The bundle keeps its position, and so its precedence over later ones.
            strings = std::move(table);  // re-registering reloads the table
            return true;
        }
    }
    state.bundles.emplace_back(folder, std::move(table));
    return true;
}

std::string VHVLocalized::Localized(const std::string& key) {
    return Find(key).value_or(key);
}

std::optional<std::string> VHVLocalized::Find(const std::string& key) {
    LocalizedState& state = Strings();
    std::lock_guard<std::mutex> lock(state.mu);
    for (const auto& [folder, strings] : state.bundles) {
        auto it = strings.find(key);
        // The text is copied while the lock is held, so a later reload or Reset cannot affect it.
        // An empty text still counts as found.
        if (it != strings.end()) return it->second;
    }
    return std::nullopt;
}

void VHVLocalized::Reset() {
    LocalizedState& state = Strings();
    std::lock_guard<std::mutex> lock(state.mu);
    state.bundles.clear();
}

bool VHVSVGMgr::RegisterBundle(const std::string& folder) { return Icons().Register(folder); }
std::string VHVSVGMgr::PathForIcon(const std::string& name) { return Icons().Find(name); }
void VHVSVGMgr::Reset() { Icons().Reset(); }

bool VHVImageRegistry::RegisterBundle(const std::string& folder) { return Images().Register(folder); }
std::string VHVImageRegistry::PathForImage(const std::string& name) { return Images().Find(name); }
void VHVImageRegistry::Reset() { Images().Reset(); }
