#pragma once
// The user's cloud-phone numbers on the main page: direct numbers, company
// number or extension, local dialling, area code. The host copies a number
// to the clipboard when the view sends it.
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/bind.h>
#include <hUI/view.h>

class SettingPhoneCloudPbxView : public hui::CustomView<SettingPhoneCloudPbxView> {
public:
    SettingPhoneCloudPbxView(hui::Bind<bool> companyNumberMode, hui::Bind<std::vector<hui::any>> directNumbers)
        : companyNumberMode_(std::move(companyNumberMode)), directNumbers_(std::move(directNumbers)) {}
    hui::View Build() override;

private:
    void UpdateDirectNumbersFlag();
    void UpdateNumberLabel();

    hui::Bind<bool> companyNumberMode_;
    hui::Bind<std::vector<hui::any>> directNumbers_;
    std::string companyNumberLabel_;
    std::string extensionLabel_;
};
