#pragma once
// Per-user folders of the host, all under one settable root.
#include <string>

namespace Vek {

class SpecialFolders {
public:
    // An empty path restores the default root (<system temp>/hui-host).
    static void SetRoot(const std::string& path);
    static std::string GetRoot();
    // Created on demand; the path is returned even if creating it failed.
    static std::string GetTempFolder();
    static std::string GetAppDataFolder();
};

}  // namespace Vek
