#pragma once
// The library's resources: a folder of strings, icons and images installed
// with the library. It is registered with the design-system registries when
// the library is loaded, so that localisation keys, icon names and image
// names used anywhere in the library resolve from it.
#include <functional>
#include <string>

// A folder of resource files.
class HUIBundle {
public:
    explicit HUIBundle(std::string folder) : folder_(std::move(folder)) {}
    virtual ~HUIBundle() = default;

    // The folder itself.
    const std::string& ResourcePath() const { return folder_; }

    // The path of the regular file "<name>.<type>" (or "<name>" when type is
    // empty) directly in the folder, else "". Plain names only: anything
    // that could leave the folder gives "".
    virtual std::string PathForResource(const std::string& name, const std::string& type) const;

private:
    std::string folder_;
};

// The path of resource `name` in `bundle`, or "" (null bundle, empty name, no
// such file). A name with a path separator, or "." / "..", is refused, so the
// result always lies inside the bundle's folder.
std::string FindResourcePathInBundle(const HUIBundle* bundle, const std::string& name);

class HUIClientResource {
public:
    // The library's resource folder, or "" when none was found. Looked up at
    // load: $HUI_RESOURCES_DIR when set, else "resources" next to the
    // library, else the installed data folder.
    static const std::string& ResourceDir();
    // The library's bundle, or null when no resource folder was found.
    static const HUIBundle* Bundle();

    // Uses `folder` as the library's resources from now on and registers it
    // with the design-system registries (folders registered before keep
    // their place in the registries' search order). False, and nothing
    // changed, unless `folder` is a directory.
    static bool SetResourceDirForTesting(const std::string& folder);

    // Asks the system whether the application may post notifications and
    // calls `callback` with the answer on the main loop (never inside this
    // call, whichever thread the system answers on). An empty callback is
    // never called.
    static void QueryNotificationAuthorization(std::function<void(bool authorized)> callback);
};
