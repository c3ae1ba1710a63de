/*
 * Works out the host's folders from one mutex-guarded root, which falls back to a folder under the
 * system temp directory. Subfolders are created each time they are asked for, so a changed root
 * takes effect on the next call.
 */
#include <vekbase/folders.h>

#include <filesystem>
#include <mutex>
#include <system_error>

namespace Vek {

namespace {

std::mutex g_mu;
std::string g_root;  // empty = default

std::filesystem::path DefaultRoot() {
    std::error_code ec;
    std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    if (ec || tmp.empty()) tmp = "/tmp";
    return tmp / "hui-host";
}

std::string Sub(const char* name) {
    // GetRoot takes g_mu itself, so this must not be called with that lock held.
    std::filesystem::path dir = std::filesystem::path(SpecialFolders::GetRoot()) / name;
    std::error_code ec;
    // The error code overload keeps a failure from throwing; the path is returned regardless.
    std::filesystem::create_directories(dir, ec);
    return dir.string();
}

}  // namespace

void SpecialFolders::SetRoot(const std::string& path) {
    std::lock_guard<std::mutex> lock(g_mu);
    g_root = path;
}

std::string SpecialFolders::GetRoot() {
    {
        std::lock_guard<std::mutex> lock(g_mu);
        if (!g_root.empty()) return g_root;
    }
    return DefaultRoot().string();
}

std::string SpecialFolders::GetTempFolder() { return Sub("temp"); }
std::string SpecialFolders::GetAppDataFolder() { return Sub("appdata"); }

std::string CFileName::GetSpecialDirectory(int folder, int flag) {
    (void)flag;
    return folder == 5 ? SpecialFolders::GetAppDataFolder() : std::string();
}

bool CFileName::IsExists(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone still counts as
    // existing. A failed lookup gives false.
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found && !ec;
}

}  // namespace Vek
