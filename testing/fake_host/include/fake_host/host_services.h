#pragma once
// The fake host's handles on the services the platform stand-ins keep
// process-wide (policies, setting transfer, application services, the
// application and notification centre). A test reaches them through its
// FakeHost (host.AutoUpdate().Set(...)); the host puts them all back between
// tests.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <Velum/velum_fake.h>
#include <vekbiz/vekbiz_fake.h>

namespace fake_host {

// What the policy service holds and hears beyond seeding and writes (which
// FakeHost offers itself).
class PolicyService {
public:
    // Silent, like seeding; false when there was nothing.
    bool Remove(hpref::hPolicyId id) { return vekbiz_fake::policy::Remove(id); }
    // A change made by an administrator or another process, notified later on the loop.
    void SetFromHost(hpref::hPolicyId id, bool value, bool locked = false) {
        vekbiz_fake::policy::SetFromHost(id, value, locked);
    }
    void SetFromHost(hpref::hPolicyId id, int value, bool locked = false) {
        vekbiz_fake::policy::SetFromHost(id, value, locked);
    }
    void SetFromHost(hpref::hPolicyId id, const std::string& value, bool locked = false) {
        vekbiz_fake::policy::SetFromHost(id, value, locked);
    }
    void SetFromHost(hpref::hPolicyId id, const char* value, bool locked = false) {
        vekbiz_fake::policy::SetFromHost(id, value, locked);
    }
    bool IsRegistered(hpref::IPolicyUpdateObserver* observer) const {
        return vekbiz_fake::policy::IsRegistered(observer);
    }
    std::set<hpref::hPolicyId> ObservedIds(hpref::IPolicyUpdateObserver* observer) const {
        return vekbiz_fake::policy::ObservedIds(observer);
    }
    void SetProviderAvailable(bool available) { vekbiz_fake::policy::SetProviderAvailable(available); }
};

// Messages between processes; see vekbiz_fake::transfer for the process model.
class SettingTransferService {
public:
    void SetCurrentProcess(const std::string& name) { vekbiz_fake::transfer::SetCurrentProcess(name); }
    std::string CurrentProcess() const { return vekbiz_fake::transfer::CurrentProcess(); }
    std::optional<std::string> ProcessOf(hstref::ISettingTransferObserver* observer) const {
        return vekbiz_fake::transfer::ProcessOf(observer);
    }
    std::vector<hstref::ISettingTransferObserver*> Observers() const { return vekbiz_fake::transfer::Observers(); }
    void InjectMessage(hpref::hPolicyScene scene, unsigned int type, const std::string& payload) {
        vekbiz_fake::transfer::InjectMessage(scene, type, payload);
    }
    std::vector<vekbiz_fake::transfer::Message> SentMessages() const { return vekbiz_fake::transfer::SentMessages(); }
    std::size_t SentMessageCount() const { return vekbiz_fake::transfer::SentMessageCount(); }
    void ClearSentMessages() { vekbiz_fake::transfer::ClearSentMessages(); }
    void SetAvailable(bool available) { vekbiz_fake::transfer::SetAvailable(available); }
};

// The application context: values by key and domain.
class AppContextService {
public:
    void SeedInt(const std::string& key, int value, const std::string& domain) {
        vekbiz_fake::app_context::SeedInt(key, value, domain);
    }
    void SeedString(const std::string& key, const std::string& value, const std::string& domain) {
        vekbiz_fake::app_context::SeedString(key, value, domain);
    }
    std::optional<int> StoredInt(const std::string& key, const std::string& domain) const {
        return vekbiz_fake::app_context::StoredInt(key, domain);
    }
    std::optional<std::string> StoredString(const std::string& key, const std::string& domain) const {
        return vekbiz_fake::app_context::StoredString(key, domain);
    }
    void SetAvailable(bool available) { vekbiz_fake::app_context::SetAvailable(available); }
    // Nothing stored, available.
    void Clear() { vekbiz_fake::app_context::Reset(); }
};

class FeatureToggleService {
public:
    void Seed(const std::string& name, const std::string& value) { vekbiz_fake::feature_toggle::Seed(name, value); }
    void Remove(const std::string& name) { vekbiz_fake::feature_toggle::Remove(name); }
};

class AutoUpdateService {
public:
    using State = vekbiz_fake::auto_update::State;
    using Write = vekbiz_fake::auto_update::Write;
    void Set(const State& state) { vekbiz_fake::auto_update::Set(state); }
    State Get() const { return vekbiz_fake::auto_update::Get(); }
    std::vector<Write> Writes() const { return vekbiz_fake::auto_update::Writes(); }
    void ClearWrites() { vekbiz_fake::auto_update::ClearWrites(); }
};

// Application properties: booleans by key and domain.
class AppPropsService {
public:
    using Write = vekbiz_fake::app_props::Write;
    void SeedBool(const std::string& key, bool value, const std::string& domain) {
        vekbiz_fake::app_props::SeedBool(key, value, domain);
    }
    std::optional<bool> Stored(const std::string& key, const std::string& domain) const {
        return vekbiz_fake::app_props::Stored(key, domain);
    }
    std::vector<Write> Writes() const { return vekbiz_fake::app_props::Writes(); }
    void ClearWrites() { vekbiz_fake::app_props::ClearWrites(); }
    void SetAvailable(bool available) { vekbiz_fake::app_props::SetAvailable(available); }
};

class ProcessInfoService {
public:
    void SetDisplayVersion(const std::string& version) { vekbiz_fake::process_info::SetDisplayVersion(version); }
    void SetCpuUsage(double percent) { vekbiz_fake::process_info::SetCpuUsage(percent); }
    void SetMemoryMB(double megabytes) { vekbiz_fake::process_info::SetMemoryMB(megabytes); }
    // The process-information collection (vekbiz_fake::process_info).
    void SetRegistrationFails(bool fails) { vekbiz_fake::process_info::SetRegistrationFails(fails); }
    void SetRealtimeFigures(std::optional<std::uint64_t> cpuPercent, std::optional<std::uint64_t> memoryMb,
                            std::uint32_t count) {
        vekbiz_fake::process_info::SetRealtimeFigures(cpuPercent, memoryMb, count);
    }
    std::vector<std::uint64_t> Registrations() const { return vekbiz_fake::process_info::Registrations(); }
    std::vector<std::uint64_t> Unregistrations() const { return vekbiz_fake::process_info::Unregistrations(); }
};

// The shared application object and its dark-appearance answer.
class ApplicationService {
public:
    void SetPresent(bool present) { velum_fake::app::SetPresent(present); }
    void SetRespondsToIsDarkMode(bool responds) { velum_fake::app::SetRespondsToIsDarkMode(responds); }
    void SetIsDarkMode(int answer) { velum_fake::app::SetIsDarkMode(answer); }
    void SetMainBundlePath(const std::string& path) { velum_fake::app::SetMainBundlePath(path); }
    // 1 light, 2 dark, other values follow the system (0 until set).
    void SetUserAppearance(int appearance) { velum_fake::app::SetUserAppearance(appearance); }
    void SetUserDefault(const std::string& key, bool value) { velum_fake::app::SetUserDefaultBool(key, value); }
    // The host's own resource bundle, searched after the library's.
    void SetHostResourceFolder(const std::string& folder) { velum_fake::app::SetHostResourceFolder(folder); }
};

// The system's notification settings requests.
class NotificationCentre {
public:
    std::size_t PendingCount() const { return velum_fake::notifications::PendingCount(); }
    // Answers every waiting request, on the calling thread, in order.
    std::size_t CompleteAll(int authorizationStatus) { return velum_fake::notifications::CompleteAll(authorizationStatus); }
};

}  // namespace fake_host
