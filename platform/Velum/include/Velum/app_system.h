#pragma once
// The operating system's application object and notification centre, as far
// as the client asks them anything.
#include <functional>
#include <string>

// The process's application object.
class VHVApplication {
public:
    // The shared application, or null when the process has none.
    static VHVApplication* Shared();

    // Whether the object answers the dark-appearance query at all.
    bool RespondsToIsDarkMode() const;
    // 1 while the application shows a dark appearance, else 0.
    int IsDarkMode() const;
    // The file-system path of the main application bundle.
    std::string MainBundlePath() const;
    // The appearance the user chose: 1 light, 2 dark, anything else follows the system.
    int userAppearance() const;

private:
    VHVApplication() = default;
};

// The user's defaults of the application (boolean keys only).
class VHVUserDefaults {
public:
    // False for a key never set.
    static bool BoolForKey(const std::string& key);
};

// The host application's own resource bundle ("hMacRes.bundle" in its
// private frameworks): its folder, or "" when the host has none.
class VHVHostResourceBundle {
public:
    static std::string ResourceFolder();
};

// The user's formatting locale.
class VHVLocale {
public:
    // Its identifier ("en_US", "de_DE", ...): the environment's (LC_ALL,
    // LC_TIME, LANG, without encoding) unless one was set; "" when none.
    static std::string CurrentIdentifier();
};

// The notification centre of the current application.
class VHVNotificationCenter {
public:
    struct Settings {
        int authorizationStatus = 0;  // 2: the application may post notifications
    };
    using Completion = std::function<void(const Settings&)>;

    // Asks for the current notification settings. The completion is called
    // later, on a thread of the system's choosing (never inside this call).
    static void GetNotificationSettings(Completion completion);
};
