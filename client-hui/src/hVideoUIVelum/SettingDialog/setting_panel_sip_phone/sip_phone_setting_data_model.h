#pragma once
// What the SIP-phone page shows. The library reads nothing for it: the host
// fills the public states and the choice list through the exported class, so
// their order and types are part of the interface. Empty detail texts show
// as "--"; the user's choices go back as settings events.
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/state.h>

#include "hUIModule/IInitializable.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"

class CSIPPhoneSettingDataModel final : public IInitializable {
public:
    // One choice of the default-calls preference, as the host makes it.
    struct CallPreferenceInfo {
        std::string displayName;
        std::string preferenceId;  // reported with event 83
        std::string extraText;
        bool isDefault = false;
    };
    // A list element as a choice; another type reads as an empty record.
    static CallPreferenceInfo PreferenceOf(const hui::any& element);

    static CSIPPhoneSettingDataModel* GetInstance();
    // For the host's shutdown (and the fake host's reset).
    static void ReleaseInstance();

    void initializeState() override {}
    void initializeStateHandler() override;

    hui::State<std::vector<hui::any>> callPreferences{std::vector<hui::any>()};
    hui::State<bool> hostFlag{false};
    hui::State<bool> alertVisible{false};
    hui::State<std::string> alertText{std::string()};
    hui::State<std::string> domain{std::string()};
    hui::State<std::string> registerServer{std::string()};
    hui::State<std::string> transportProtocol{std::string()};
    hui::State<std::string> proxyServer{std::string()};
    hui::State<std::string> registrationExpiry{std::string()};
    hui::State<std::string> lastRegistration{std::string()};
    hui::State<std::string> userName{std::string()};
    hui::State<std::string> authorizationName{std::string()};
    hui::State<std::string> identity{std::string()};
    hui::State<std::string> voicemail{std::string()};
    DefaultOnSettingItemState locationPermissionItem;
    BoolSettingItemState hostItem;

    CSIPPhoneSettingDataModel(const CSIPPhoneSettingDataModel&) = delete;
    CSIPPhoneSettingDataModel& operator=(const CSIPPhoneSettingDataModel&) = delete;

private:
    CSIPPhoneSettingDataModel() = default;
    ~CSIPPhoneSettingDataModel() override;

    std::vector<hui::State<std::string>*> DetailTexts();

    static CSIPPhoneSettingDataModel* instance_;
};
