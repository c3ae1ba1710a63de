#pragma once
// Design-system registries. The client registers its resource folder (a
// "bundle") with each at load; lookups search bundles in registration order.
#include <optional>
#include <string>

// Localised strings from <bundle>/strings/en.strings, lines of the form
//   "KEY" = "text";
// with \" \\ and \n escapes; // and /* */ comments and blank lines are skipped.
class VHVLocalized {
public:
    // False when the strings table cannot be read; the bundle is then ignored.
    static bool RegisterBundle(const std::string& folder);
    // The text for key, or key itself when no bundle knows it.
    static std::string Localized(const std::string& key);
    // The text for key, or nothing when no bundle knows it (unlike
    // Localized, a key whose text is the key itself is told apart).
    static std::optional<std::string> Find(const std::string& key);
    static void Reset();
};

// Icons: <bundle>/<name>.svg.
class VHVSVGMgr {
public:
    static bool RegisterBundle(const std::string& folder);  // false unless a directory
    // Path of the icon in the first bundle that has it, else "".
    static std::string PathForIcon(const std::string& name);
    static void Reset();
};

// Bitmaps: <bundle>/<name>.png.
class VHVImageRegistry {
public:
    static bool RegisterBundle(const std::string& folder);  // false unless a directory
    static std::string PathForImage(const std::string& name);
    static void Reset();
};
