#pragma once
// Control side of the vekbiz stand-in, for tests and the demo host: seed what
// the host would hold, look at what the library wrote or sent, and simulate
// changes made outside the library. Not part of the host's API.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <vekbiz/app_services.h>
#include <vekbiz/policy.h>
#include <vekbiz/setting_transfer.h>

namespace vekbiz_fake {

// Puts every part of vekbiz back to its initial state (all services
// available, nothing stored, logs empty, notifications not yet delivered dropped).
void ResetAll();

// Every call that changes what the small services hold (the application
// context, the property store, auto-update), as one text in call order:
// "AppContext::SetInt(\"key\", 1, \"domain\")", "AppProps::WriteBool(\"key\", 1,
// \"domain\", 0, \"\")", "AutoUpdate::SetAU2(true, 0)". The sink hears each as it
// is made, outside the services' lock; ResetAll removes it.
void SetServiceCallSink(std::function<void(const std::string&)> sink);

namespace policy {

enum class Kind { Bool, Int, String };

struct Value {
    Kind kind = Kind::Int;
    int number = 0;       // Bool (0 or 1) and Int
    std::string text;     // String
    bool locked = false;  // enforced by an administrator
    // "true"/"false", the decimal number, or the text.
    std::string AsText() const;
    bool operator==(const Value&) const = default;
};

// What a notification's map points at: the value after the change.
class ConfigItem : public hpref::IConfigItem {
public:
    explicit ConfigItem(Value v) : value(std::move(v)) {}
    Value value;
};

struct Write {
    hpref::hPolicyId id = 0;
    Kind kind = Kind::Int;
    std::string value;  // as Value::AsText
    int option = 0;
    hpref::IPolicyUpdateObserver* observer = nullptr;
    bool refused = false;  // the id was locked: nothing stored
};

// Seeding stores silently (no notification).
void SeedBool(hpref::hPolicyId id, bool value, bool locked = false);
void SeedInt(hpref::hPolicyId id, int value, bool locked = false);
void SeedString(hpref::hPolicyId id, const std::string& value, bool locked = false);
bool Remove(hpref::hPolicyId id);  // silent too; false when there was nothing
std::optional<Value> Stored(hpref::hPolicyId id);

// A change made by an administrator or another process: stores and notifies
// the observers of id later on the loop (unless value and lock are unchanged).
void SetFromHost(hpref::hPolicyId id, bool value, bool locked = false);
void SetFromHost(hpref::hPolicyId id, int value, bool locked = false);
void SetFromHost(hpref::hPolicyId id, const std::string& value, bool locked = false);
void SetFromHost(hpref::hPolicyId id, const char* value, bool locked = false);

std::vector<Write> Writes();
// The log's length, and its writes from index first on: what a reader that
// follows the log asks for, without copying what it has read.
std::size_t WriteCount();
std::vector<Write> WritesFrom(std::size_t first);
void ClearWrites();

bool IsRegistered(hpref::IPolicyUpdateObserver* observer);
std::set<hpref::hPolicyId> ObservedIds(hpref::IPolicyUpdateObserver* observer);

void SetProviderAvailable(bool available);
void Reset();

}  // namespace policy

// Processes are modelled by a name. Observers take the current process name
// when added (SetCurrentProcess beforehand); a message sent by a registered
// sender comes from the sender's process, otherwise from the current one.
// A message from a named process reaches only observers of other processes;
// with no process named (the default "") it reaches every observer but the
// sender. So a single-process test needs no set-up at all.
namespace transfer {

struct Message {
    hpref::hPolicyScene scene = 0;
    unsigned int type = 0;
    std::string payload;
    std::string process;  // the sending process
    hstref::ISettingTransferObserver* sender = nullptr;
};

void SetCurrentProcess(const std::string& name);
std::string CurrentProcess();
// Process an observer was registered in; nullopt when not registered.
std::optional<std::string> ProcessOf(hstref::ISettingTransferObserver* observer);
// The registered observers, in registration order.
std::vector<hstref::ISettingTransferObserver*> Observers();

// As if a process outside the test sent it: delivered later to every
// interested observer. Not added to SentMessages.
void InjectMessage(hpref::hPolicyScene scene, unsigned int type, const std::string& payload);
// Messages sent through hstref::NotifySettingUpdate, in order, and how many:
// a reader that follows the log copies it only when it grew.
std::vector<Message> SentMessages();
std::size_t SentMessageCount();
void ClearSentMessages();

void SetAvailable(bool available);
void Reset();

}  // namespace transfer

namespace app_context {

void SeedInt(const std::string& key, int value, const std::string& domain);
void SeedString(const std::string& key, const std::string& value, const std::string& domain);
std::optional<int> StoredInt(const std::string& key, const std::string& domain);
std::optional<std::string> StoredString(const std::string& key, const std::string& domain);
void SetAvailable(bool available);
void Reset();

}  // namespace app_context

namespace feature_toggle {

void Seed(const std::string& name, const std::string& value);
void Remove(const std::string& name);
void Reset();

}  // namespace feature_toggle

namespace auto_update {

struct State {
    bool showUpdateSetting = false;
    bool au2Configured = false;
    bool au2Enabled = false;
    bool au2Locked = false;
    std::map<std::string, std::string> channels;  // id -> display name
    std::string updatingChannel;
    bool channelLocked = false;
    bool updateSpecificVersion = false;
};

struct Write {
    enum class What { AU2, Channel } what = What::AU2;
    std::string value;  // "true"/"false" or the channel id
    int option = 0;
    bool refused = false;
};

void Set(const State& state);
State Get();
std::vector<Write> Writes();
void ClearWrites();
void Reset();

}  // namespace auto_update

namespace update_version {

// Versions for which IsAllowUpdateVersion answers true; none at first.
void SetAllowed(const std::string& version, bool allowed);
void Reset();

}  // namespace update_version

namespace app_props {

struct Write {
    std::string key;
    int value = 0;
    std::string domain;
    int option = 0;
    std::string extra;
};

void SeedBool(const std::string& key, bool value, const std::string& domain);
std::optional<bool> Stored(const std::string& key, const std::string& domain);
std::vector<Write> Writes();
void ClearWrites();
void SetAvailable(bool available);
void Reset();

}  // namespace app_props

namespace process_info {

void SetDisplayVersion(const std::string& version);
void SetCpuUsage(double percent);
void SetMemoryMB(double megabytes);
// The process-information collection: registration answering 0, the
// figures of all the application's processes (unset: the query fails) with
// their process count, and the handles registered and unregistered.
void SetRegistrationFails(bool fails);
void SetRealtimeFigures(std::optional<std::uint64_t> cpuPercent, std::optional<std::uint64_t> memoryMb,
                        std::uint32_t count);
std::vector<std::uint64_t> Registrations();
std::vector<std::uint64_t> Unregistrations();
void Reset();

}  // namespace process_info

}  // namespace vekbiz_fake
