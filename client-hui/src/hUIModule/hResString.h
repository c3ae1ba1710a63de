#pragma once
// Localised texts by key, and the application's appearance.
#include <string>

class hResString {
public:
    // The localised text of key; "" when no registered bundle has one.
    static std::string LoadResString(const std::string& key);
    // The text of formatKey with every "%@" replaced by the text of argKey;
    // "" when either key has no text. The replacement is literal: nothing
    // in either text is interpreted as a format.
    static std::string LoadResString(const std::string& formatKey, const std::string& argKey);
    // Loads the shared widget texts (CSettingComponentString).
    static void LoadComponentResString();
    // Whether the application shows a dark appearance now; false without an
    // application object or when it cannot tell.
    static bool IsDarkMode();
};

// The views' shorthand for a localised text. A source takes it with
// `using hres::Res;` in its anonymous namespace instead of defining its own,
// so that sources compiled in one translation unit (a unity build) share it.
namespace hres {
inline std::string Res(const char* key) { return hResString::LoadResString(key); }
inline std::string Res(const std::string& key) { return hResString::LoadResString(key); }
}  // namespace hres
