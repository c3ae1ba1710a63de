/*
 * Answers the client's questions about the application, user defaults, host bundle, locale and
 * notifications from one in-memory record. The velum_fake setters write that record and
 * ResetSystem puts it back to its starting values. One mutex guards the whole record, and the
 * values read from it are handed out as copies. Only the locale looks further, to environment
 * variables. Notification requests are just queued, and their completions run when CompleteAll is
 * called, on its thread.
 */
#include <Velum/app_system.h>
#include <Velum/velum_fake.h>
#include <Velum/velum_locale_fake.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char kInitialBundlePath[] = "/Applications/Client.app";

// ResetSystem repeats these starting values by hand, so a new field or a changed default must be
// entered in both places.
struct SystemState {
    std::mutex mu;
    bool present = true;
    bool responds = true;
    int isDark = 0;
    int userAppearance = 0;
    std::string bundlePath = kInitialBundlePath;
    std::vector<VHVNotificationCenter::Completion> pending;
    std::map<std::string, bool> userDefaults;
    std::string hostResourceFolder;
    std::string localeIdentifier;
};

// Built on first use, so it is ready even for calls made during static initialisation. It takes no
// lock itself; callers lock mu, which is not recursive, so code holding it must not call another
// function here that locks.
SystemState& System() {
    static SystemState state;
    return state;
}

}  // namespace

VHVApplication* VHVApplication::Shared() {
    static VHVApplication application;
    SystemState& s = System();
    std::lock_guard<std::mutex> lock(s.mu);
    // The object is static, so a pointer obtained earlier stays valid after SetPresent(false);
    // only later calls get null.
    return s.present ? &application : nullptr;
}

bool VHVApplication::RespondsToIsDarkMode() const {
    SystemState& s = System();
    std::lock_guard<std::mutex> lock(s.mu);
    return s.responds;
}

int VHVApplication::IsDarkMode() const {
    SystemState& s = System();
    std::lock_guard<std::mutex> lock(s.mu);
    // An application that does not respond reports 0 even if SetIsDarkMode(1) was called.
    return s.responds ? s.isDark : 0;
}

std::string VHVApplication::MainBundlePath() const {
    SystemState& s = System();
    std::lock_guard<std::mutex> lock(s.mu);
    return s.bundlePath;
}

int VHVApplication::userAppearance() const {
    SystemState& s = System();
    std::lock_guard<std::mutex> lock(s.mu);
    return s.userAppearance;
}

bool VHVUserDefaults::BoolForKey(const std::string& key) {
    SystemState& s = System();
    std::lock_guard<std::mutex> lock(s.mu);
    auto it = s.userDefaults.find(key);
    // Uses find, not operator[], so asking for an unknown key does not add it.
    return it != s.userDefaults.end() && it->second;
}

std::string VHVHostResourceBundle::ResourceFolder() {
    SystemState& s = System();
    std::lock_guard<std::mutex> lock(s.mu);
    return s.hostResourceFolder;
}

std::string VHVLocale::CurrentIdentifier() {
    {
        SystemState& s = System();
        std::lock_guard<std::mutex> lock(s.mu);
        // A set identifier is returned exactly as given; the trimming and the "C" mapping below
        // apply to environment values only.
        if (!s.localeIdentifier.empty()) return s.localeIdentifier;
    }
    for (const char* name : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset, so the next name is tried.
        if (!value || !*value) continue;
        std::string id(value);
        // "de_DE.UTF-8" becomes "de_DE"; without a '.' or '@' the search gives npos and the whole
        // value is kept.
        id = id.substr(0, id.find_first_of(".@"));
        // Tested after trimming, so "C.UTF-8" matches too. The first non-empty variable decides:
        // LC_ALL=C wins over LANG=de_DE.
        if (id == "C" || id == "POSIX") return "en_US_POSIX";
        return id;
    }
    return {};
}

void VHVNotificationCenter::GetNotificationSettings(Completion completion) {
    // An empty std::function would throw when CompleteAll calls it, so it is never queued.
    if (!completion) return;
    SystemState& s = System();
    std::lock_guard<std::mutex> lock(s.mu);
    s.pending.push_back(std::move(completion));
}

namespace velum_fake {

namespace app {
void SetPresent(bool present) {
    std::lock_guard<std::mutex> lock(System().mu);
    System().present = present;
}
void SetRespondsToIsDarkMode(bool responds) {
    std::lock_guard<std::mutex> lock(System().mu);
    System().responds = responds;
}
void SetIsDarkMode(int answer) {
    std::lock_guard<std::mutex> lock(System().mu);
    System().isDark = answer;
}
void SetUserAppearance(int appearance) {
    std::lock_guard<std::mutex> lock(System().mu);
    System().userAppearance = appearance;
}
void SetMainBundlePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(System().mu);
    System().bundlePath = path;
}
void SetUserDefaultBool(const std::string& key, bool value) {
    std::lock_guard<std::mutex> lock(System().mu);
    System().userDefaults[key] = value;
}
void SetLocaleIdentifier(const std::string& identifier) {
    std::lock_guard<std::mutex> lock(System().mu);
    System().localeIdentifier = identifier;
}
void SetHostResourceFolder(const std::string& folder) {
    std::lock_guard<std::mutex> lock(System().mu);
    System().hostResourceFolder = folder;
}
}  // namespace app

namespace notifications {
std::size_t PendingCount() {
    std::lock_guard<std::mutex> lock(System().mu);
    return System().pending.size();
}

std::size_t CompleteAll(int authorizationStatus) {
    std::vector<VHVNotificationCenter::Completion> waiting;
    {
        std::lock_guard<std::mutex> lock(System().mu);
        // Emptying the queue under the lock and calling after its release lets a completion use
        // these functions without deadlock. A request made by a completion waits for the next
        // CompleteAll.
        waiting.swap(System().pending);
    }
    VHVNotificationCenter::Settings settings;
    settings.authorizationStatus = authorizationStatus;
    for (auto& completion : waiting) completion(settings);
    return waiting.size();
}
}  // namespace notifications

void ResetSystem() {
    std::lock_guard<std::mutex> lock(System().mu);
    SystemState& s = System();
    s.present = true;
    s.responds = true;
    s.isDark = 0;
    s.userAppearance = 0;
    s.bundlePath = kInitialBundlePath;
    // Waiting completions are dropped without being called.
    s.pending.clear();
    s.userDefaults.clear();
    s.hostResourceFolder.clear();
    s.localeIdentifier.clear();
}

}  // namespace velum_fake
