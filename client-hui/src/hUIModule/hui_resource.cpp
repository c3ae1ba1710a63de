/*
 * Finds the library's resource folder, registers it with the registries for strings, SVG icons and
 * images, and looks up single files in it. One function-local static holds the folder and its
 * bundle; a namespace-scope object touches it during static initialisation, so the search runs at
 * load even if nobody asks for a resource. Lookups report a refused name and an absent file alike,
 * with an empty string. The notification query at the end uses none of this state.
 */
#include "hUIModule/hui_resource.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include <Velum/app_system.h>
#include <Velum/velum.h>
#include <hUI/environment.h>

namespace fs = std::filesystem;

#ifndef HUI_RESOURCES_RELATIVE_TO_LIBDIR
// Taken from the library's own folder: a library in /opt/x/lib gives
// /opt/x/share/hUIClient/resources once the ".." is resolved.
#define HUI_RESOURCES_RELATIVE_TO_LIBDIR "../share/hUIClient/resources"
#endif

namespace {

constexpr int kAuthorizedStatus = 2;

bool IsDirectory(const fs::path& p) {
    std::error_code ec;
    // The error_code overload makes an unreadable path count as no directory instead of throwing,
    // which matters because the first call runs during static initialisation.
    return !p.empty() && fs::is_directory(p, ec);
}

// A resource name, not a path.
bool IsPlainName(const std::string& name) {
    // An embedded NUL is refused because system calls would cut the path there and open a
    // different name from the one checked.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

// Anchors the lookup of the library's own file.
void LibraryAnchor() {}

std::string LibraryFolder() {
    Dl_info info{};
    // The address of a function in this library makes dladdr report the library's file rather than
    // the executable's.
    if (dladdr(reinterpret_cast<void*>(&LibraryAnchor), &info) == 0 || !info.dli_fname) return {};
    std::error_code ec;
    fs::path lib = fs::weakly_canonical(fs::path(info.dli_fname), ec);
    if (ec) lib = fs::path(info.dli_fname);
    return lib.parent_path().string();
}

std::string FindResourceDir() {
    if (const char* env = std::getenv("HUI_RESOURCES_DIR"); env && *env) {
        // A value that is not a directory is ignored and the search goes on beside the library.
        if (IsDirectory(env)) return env;
    }
    std::string libFolder = LibraryFolder();
    if (libFolder.empty()) return {};
    for (const fs::path& candidate : {fs::path(libFolder) / "resources",
                                     fs::path(libFolder) / HUI_RESOURCES_RELATIVE_TO_LIBDIR}) {
        if (IsDirectory(candidate)) {
            std::error_code ec;
            fs::path canonical = fs::weakly_canonical(candidate, ec);
            return (ec ? candidate : canonical).string();
        }
    }
    return {};
}

void RegisterWithRegistries(const std::string& folder) {
    VHVLocalized::RegisterBundle(folder);
    VHVSVGMgr::RegisterBundle(folder);
    VHVImageRegistry::RegisterBundle(folder);
}

struct ResourceState {
    ResourceState() {
        dir = FindResourceDir();
        if (dir.empty()) return;  // lookups are left to what the host registered
        bundle = std::make_unique<HUIBundle>(dir);
        RegisterWithRegistries(dir);
    }
    std::string dir;
    std::unique_ptr<HUIBundle> bundle;
};

// Set up on first use, at the latest when the library is loaded, so that
// a lookup from another static initialiser finds the resources too.
ResourceState& Resources() {
    static ResourceState state;
    return state;
}

struct LoadTimeRegistrar {
    LoadTimeRegistrar() { (void)Resources(); }
} const loadTimeRegistrar;

}  // namespace

std::string HUIBundle::PathForResource(const std::string& name, const std::string& type) const {
    if (!IsPlainName(name) || (!type.empty() && !IsPlainName(type)) || folder_.empty()) return {};
    // Name "logo" with type "png" gives "logo.png" in the folder.
    fs::path candidate = fs::path(folder_) / (type.empty() ? name : name + "." + type);
    std::error_code ec;
    return fs::is_regular_file(candidate, ec) ? candidate.string() : std::string();
}

std::string FindResourcePathInBundle(const HUIBundle* bundle, const std::string& name) {
    if (!bundle || !IsPlainName(name)) return {};
    // Only the last extension is split off: "icon.tar.gz" has 11 characters, so the first 11 - 2 -
    // 1 = 8, "icon.tar", become the name and "gz" the type.
    std::string ext = fs::path(name).extension().string();
    if (!ext.empty()) ext.erase(0, 1);  // the dot
    std::string found = ext.empty() ? bundle->PathForResource(name, "")
                                    : bundle->PathForResource(name.substr(0, name.size() - ext.size() - 1), ext);
    if (!found.empty()) return found;

    const std::string& folder = bundle->ResourcePath();
    if (folder.empty()) return {};
    // This second try also accepts a directory, which the regular-file check in PathForResource
    // refuses.
    fs::path candidate = fs::path(folder) / name;
    std::error_code ec;
    return fs::exists(candidate, ec) ? candidate.string() : std::string();
}

const std::string& HUIClientResource::ResourceDir() { return Resources().dir; }

const HUIBundle* HUIClientResource::Bundle() { return Resources().bundle.get(); }

bool HUIClientResource::SetResourceDirForTesting(const std::string& folder) {
    if (!IsDirectory(folder)) return false;
    // If this is the first use, the normal search runs here and registers its own folder before
    // the new one.
    ResourceState& state = Resources();
    state.dir = folder;
    // Replacing the bundle deletes the old one, so a pointer obtained earlier from Bundle() must
    // not be used afterwards.
    state.bundle = std::make_unique<HUIBundle>(folder);
    RegisterWithRegistries(folder);
    return true;
}

void HUIClientResource::QueryNotificationAuthorization(std::function<void(bool authorized)> callback) {
    if (!callback) return;
    // The system may answer on any thread: only read the status there and
    // hand the answer to the main loop before anything else is touched.
    VHVNotificationCenter::GetNotificationSettings(
        [callback = std::move(callback)](const VHVNotificationCenter::Settings& settings) {
            bool authorized = settings.authorizationStatus == kAuthorizedStatus;
            // The task holds its own copy of the callback, since it runs after the system's
            // handler may be gone.
            hui::Environment::Instance().PostTask([callback, authorized] { callback(authorized); });
        });
}
