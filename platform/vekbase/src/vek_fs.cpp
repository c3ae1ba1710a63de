#include <vekbase/vek_fs.h>

#include <filesystem>
#include <system_error>

#include <vekbase/folders.h>

namespace fs = std::filesystem;

Vek::CStringT<char> vek_fs_tmppath() {
    std::string folder = Vek::SpecialFolders::GetTempFolder();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return Vek::CStringT<char>(folder);
}

bool vek_safe_path(const Vek::CStringT<char>& path) {
    const std::string text = path.str();
    const std::string folder = vek_fs_tmppath().str();
    if (text.empty() || folder.empty() || text.find('\0') != std::string::npos) return false;
    const fs::path given(text);
    if (!given.is_absolute()) return false;
    std::error_code ec;
    // Links resolved on both sides: a link inside the folder that points out
    // leads out, and a folder reached through a link is still the folder.
    const fs::path root = fs::weakly_canonical(fs::path(folder), ec);
    if (ec || root.empty()) return false;
    const fs::path target = fs::weakly_canonical(given, ec);
    if (ec) return false;
    auto r = root.begin();
    auto t = target.begin();
    for (; r != root.end(); ++r, ++t) {
        if (t == target.end() || *r != *t) return false;
    }
    // Something below the folder, not the folder itself.
    for (; t != target.end(); ++t)
        if (!t->empty()) return true;
    return false;
}

bool vek_fs_delete(const Vek::CStringT<char>& path) {
    const std::string text = path.str();
    if (text.empty()) return false;
    std::error_code ec;
    const auto status = fs::symlink_status(text, ec);
    if (ec || status.type() == fs::file_type::not_found || status.type() == fs::file_type::directory) return false;
    return fs::remove(text, ec) && !ec;
}
