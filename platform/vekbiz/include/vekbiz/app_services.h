#pragma once
// Smaller host services: application context values, feature toggles,
// auto-update policy, the application-property store and process figures.
#include <cstdint>
#include <map>

#include <vekbase/vek_string.h>

namespace Vek {

// Key/value settings of the application, each key within a domain
// (e.g. key "com.halvo.client.theme.mode" in domain "HalvoSDKChat").
class IAppContext {
public:
    virtual ~IAppContext() = default;
    // True when the key holds a value of that kind; result is untouched otherwise.
    virtual bool QueryInt(const CStringT<char>& key, int& result, const CStringT<char>& domain) = 0;
    virtual bool QueryString(const CStringT<char>& key, CStringT<char>& result,
                             const CStringT<char>& domain) = 0;
    // Store (replacing any earlier value of the key); false for an empty key.
    virtual bool SetInt(const CStringT<char>& key, int value, const CStringT<char>& domain) = 0;
    virtual bool SetString(const CStringT<char>& key, const CStringT<char>& value,
                           const CStringT<char>& domain) = 0;
};

// Null when the application context is unavailable.
IAppContext* GetAppContext();

// Non-zero when the toggle is known; result then holds its value as text.
// The source names who asks and does not change the answer.
int QueryFeatureToggle(const CStringT<char>& name, const CStringT<char>& source,
                       CStringT<char>& result);

// Whether the update of that version may be installed now.
bool IsAllowUpdateVersion(const CStringT<char>& version);

// Auto-update settings. Setters on a locked value change nothing and return
// false; every setter call is logged (see vekbiz_fake::auto_update).
class CSKTAutoUpdate_Policy {
public:
    static bool IsShowUpdateSetting();
    static bool IsAU2Configured();
    static bool IsAU2Enabled(bool* locked);
    static bool SetAU2(bool value, int option, void* context);
    // Replaces out with channel id -> display name.
    static void GetAU2ChannelList(std::map<CStringT<char>, CStringT<char>>& out);
    static CStringT<char> GetAU2UpdatingChannel(bool* locked);
    static bool SetAU2UpdatingChannel(const CStringT<char>& channelId, int option, void* context);
    static bool IsUpdateSpecificVersion();
};

// Application properties (boolean flags per key and domain).
class IHalvoAppPropDataApi {
public:
    virtual ~IHalvoAppPropDataApi() = default;
    // True when found; value is untouched otherwise.
    virtual bool QueryBool(const CStringT<char>& key, int& value, const CStringT<char>& domain,
                           int option) = 0;
    // Stores value != 0; false for an empty key. Every call is logged.
    virtual bool WriteBool(const CStringT<char>& key, const int& value,
                           const CStringT<char>& domain, int option,
                           const CStringT<char>& extra) = 0;
};

// Null when the property store is unavailable. The argument is not modelled.
IHalvoAppPropDataApi* GetHalvoAppPropDataApi(int kind);

// The version text shown to the user.
CStringT<char> GetDisplayVersion();
// Figures of this process: CPU use in percent, resident memory in megabytes.
double GetProcessCpuUsage();
double GetProcessMemoryMB();

}  // namespace Vek

// The host's collection of this application's process figures (all its
// processes together).
namespace halvo_process_info {

// A handle of the collection, 0 when it cannot be made.
std::uint64_t RegisterProcessInfoCollection(int kind, int intervalMs);
void UnregisterProcessInfoCollection(std::uint64_t handle);
// Processor use in percent and memory in MB; count is the number of
// processes measured. False when no figures are collected.
bool GetRealtimeAllProcCPUUsage(std::uint64_t& value, std::uint32_t& count);
bool GetRealtimeAllProcMemUsage(std::uint64_t& value, std::uint32_t& count);

}  // namespace halvo_process_info
