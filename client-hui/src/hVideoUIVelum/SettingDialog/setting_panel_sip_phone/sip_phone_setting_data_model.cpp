/*
 * Holds the one shared model of the SIP-phone page and links its states to the host. Detail texts
 * emptied by the host are replaced with a placeholder, and a changed location permission is sent
 * on as an event.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_sip_phone/sip_phone_setting_data_model.h"

#include "hUIModule/HUIClientMgr.h"

namespace {
constexpr int kEventLocationPermission = 82;
constexpr const char kEmptyDetail[] = "--";
}  // namespace

CSIPPhoneSettingDataModel* CSIPPhoneSettingDataModel::instance_ = nullptr;

CSIPPhoneSettingDataModel* CSIPPhoneSettingDataModel::GetInstance() {
    if (!instance_) instance_ = new CSIPPhoneSettingDataModel();
    return instance_;
}

void CSIPPhoneSettingDataModel::ReleaseInstance() {
    delete instance_;
    instance_ = nullptr;
}

CSIPPhoneSettingDataModel::CallPreferenceInfo CSIPPhoneSettingDataModel::PreferenceOf(const hui::any& element) {
    if (const CallPreferenceInfo* info = element.get_if<CallPreferenceInfo>()) return *info;
    return {};
}

// The texts that get the placeholder; a new detail field must be added here. alertText is left
// out, so it can stay empty.
std::vector<hui::State<std::string>*> CSIPPhoneSettingDataModel::DetailTexts() {
    return {&domain,   &registerServer, &transportProtocol, &proxyServer, &registrationExpiry, &lastRegistration,
            &userName, &authorizationName, &identity,       &voicemail};
}

CSIPPhoneSettingDataModel::~CSIPPhoneSettingDataModel() {
    // Copies of these states may outlive the model, so its handlers are taken off.
    for (hui::State<std::string>* text : DetailTexts()) text->SetViewUpdate(nullptr);
    locationPermissionItem.value.SetUpdate(nullptr);
}

void CSIPPhoneSettingDataModel::initializeStateHandler() {
    // An empty detail always shows as "--", whenever the host empties it.
    for (hui::State<std::string>* text : DetailTexts()) {
        hui::State<std::string> handle = *text;
        // SetWithoutNotify stores the placeholder without announcing another change.
        text->SetViewUpdate([handle](const std::string& value) mutable {
            if (value.empty()) handle.SetWithoutNotify(kEmptyDetail);
        });
        // The handler sees later changes only, so texts already empty are filled now.
        if (text->Get().empty()) text->SetWithoutNotify(kEmptyDetail);
    }
    locationPermissionItem.value.SetUpdate([](const bool& on) {
        hui::any value(on);
        HUIClientMgr::NotifyEvent(HUINewSettingEvent(kEventLocationPermission), value);
    });
}
