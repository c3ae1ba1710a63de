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
