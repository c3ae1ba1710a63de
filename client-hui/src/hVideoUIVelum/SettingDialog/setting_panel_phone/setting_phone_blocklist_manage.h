#pragma once
// The blocked-numbers page: the rules of the host's block service, kept
// current through the block-service sink while the page is shown, published
// in display form into the phone model, with Unblock and Add.
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/bind.h>
#include <hUI/view.h>
#include <host/sip_call.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"

class SettingPhoneBlocklistManage : public hui::CustomView<SettingPhoneBlocklistManage>,
                                    public halvo_sipcall_app::VekBlockServiceSink {
public:
    SettingPhoneBlocklistManage(hui::Bind<std::vector<halvo_sipcall_app::VekCallHandlingPhoneNumberCountry>> countries,
                                hui::Bind<bool> pageFlag);
    // A copy starts unregistered: it adds its own sink when it registers.
    SettingPhoneBlocklistManage(const SettingPhoneBlocklistManage& other);
    SettingPhoneBlocklistManage& operator=(const SettingPhoneBlocklistManage&) = delete;
    ~SettingPhoneBlocklistManage() override;

    hui::View Build() override;
    void OnBlockListChanged(const halvo_sipcall_app::VekBlockListChange& change) override;

    void RegisterBlockServiceSink();
    void UnregisterBlockServiceSink();
    void PublishBlockedItems();

    // The shown form of a rule's pattern; country-code rules read "+dial (Country)".
    static std::string DisplayText(const halvo_sipcall_app::VekBlockItem& entry,
                                   const std::vector<halvo_sipcall_app::VekCallHandlingPhoneNumberCountry>& countries);
    static std::string MatchTypeText(std::int32_t matchType);
    bool IsRegistered() const { return service_ != nullptr; }

private:
    halvo_sipcall_app::IBlockService* service_ = nullptr;
    std::vector<halvo_sipcall_app::VekBlockItem> entries_;
    hui::Bind<std::vector<halvo_sipcall_app::VekCallHandlingPhoneNumberCountry>> countries_;
    hui::Bind<bool> pageFlag_;
};

// One rule of the blocked-numbers page.
class SettingPhoneBlockedItemView : public hui::CustomView<SettingPhoneBlockedItemView> {
public:
    explicit SettingPhoneBlockedItemView(hui::any item) : item_(std::move(item)) {}
    hui::View Build() override;
    void OnUnblockClicked();

private:
    hui::any item_;  // a CPhoneSettingDataModel::BlockedItem
};
