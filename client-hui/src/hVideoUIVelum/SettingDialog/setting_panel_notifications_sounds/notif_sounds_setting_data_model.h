#pragma once
// The notifications and sounds page's settings. Besides the page, the policy
// router calls it when the list of apps whose voice activity is detected, or
// the user's choices for them, change.
#include <map>
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/state.h>
#include <vekbase/vek_string.h>

#include "hUIModule/IInitializable.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"

class CNotifSoundsSettingDataModel final : public IInitializable {
public:
    // One app covered by the detection of other apps' voice activity.
    struct OsRecordingAppItem {
        std::string key;
        std::string name;
        bool blocked = false;  // detection is off for this app
        bool visible = true;
        bool enabled = true;
        bool operator==(const OsRecordingAppItem&) const = default;
    };

    // The model, created on first call; the constructor asks the host nothing.
    static CNotifSoundsSettingDataModel* GetInstance();
    static CNotifSoundsSettingDataModel* GetInstanceIfExists();
    static void ReleaseInstance();

    void initializeState() override {}
    void initializeStateHandler() override {}

    // Re-reads the on/off option (policy 149) and the block's flags, then
    // rebuilds the list.
    void UpdateOsRecordingSetting();
    // Rebuilds autoDetectedVoiceApps and autoDetectedVoiceAllowedCount from
    // the product list (policy 151) and the user's choices (policy 150).
    void UpdateAllAutoDetectedVoiceActivityList();
    // Key -> blocked, from policy 150; false when it holds no JSON object.
    bool GetOsRecordingProductBlacklist(std::map<Vek::CStringT<char>, bool>& out);

    BoolSettingItemState autoDetectedVoiceItem;
    hui::State<std::vector<hui::any>> autoDetectedVoiceApps;  // OsRecordingAppItem each
    hui::State<unsigned int> autoDetectedVoiceAllowedCount{0u};
    hui::State<bool> autoDetectedVoiceAvailable{false};
    hui::State<bool> autoDetectedVoiceSystemWarning{false};

    CNotifSoundsSettingDataModel(const CNotifSoundsSettingDataModel&) = delete;
    CNotifSoundsSettingDataModel& operator=(const CNotifSoundsSettingDataModel&) = delete;

private:
    CNotifSoundsSettingDataModel();
    ~CNotifSoundsSettingDataModel() override = default;

    static CNotifSoundsSettingDataModel* _instance;
};
