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

// The host's file-name helpers.
class CFileName {
public:
    // Special folder 5 is the application-data folder (flag 1: created when
    // missing); others are unknown here and give "".
    static std::string GetSpecialDirectory(int folder, int flag);
    // Whether anything (file, folder or link) exists at the path.
    static bool IsExists(const std::string& path);
};

}  // namespace Vek
