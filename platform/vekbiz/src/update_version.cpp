#include <mutex>
#include <set>
#include <string>

#include <vekbiz/app_services.h>
#include <vekbiz/vekbiz_fake.h>

namespace {
std::mutex& UpdateVersionMutex() {
    static std::mutex m;
    return m;
}
std::set<std::string>& Allowed() {
    static std::set<std::string> allowed;
    return allowed;
}
}  // namespace

namespace Vek {

bool IsAllowUpdateVersion(const CStringT<char>& version) {
    std::lock_guard lock(UpdateVersionMutex());
    return Allowed().count(ToStd(version)) != 0;
}

}  // namespace Vek

namespace vekbiz_fake::update_version {

void SetAllowed(const std::string& version, bool allowed) {
    std::lock_guard lock(UpdateVersionMutex());
    if (allowed) {
        Allowed().insert(version);
    } else {
        Allowed().erase(version);
    }
}

void Reset() {
    std::lock_guard lock(UpdateVersionMutex());
    Allowed().clear();
}

}  // namespace vekbiz_fake::update_version
