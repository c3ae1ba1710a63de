#pragma once
// The cloud-phone page of the settings window, the host's entry point. Build
// refreshes the phone model and the page's view helper, asks the host for the
// call-handling settings and returns a tree that shows, by flags and without
// a rebuild: the auto-reply page, else the blocked-numbers page, else the
// phone-audio page (while phone audio is available), else the main page.
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>

class NewSettingPanelPhone : public hui::CustomView<NewSettingPanelPhone> {
public:
    NewSettingPanelPhone();
    hui::View Build() override;

    // Re-derive page flags after the host changed the model's texts or lists.
    void UpdateEmergencyAddresssLabel();
    void UpdateShowDirectNumberList();
    // Opens technicalSupportUrl through the host's openUrl function, when it registered one.
    void OnClickHalvoTechnicalSupport();

    hui::State<bool> showDirectNumberList{true};
    hui::State<std::string> sampleStatusText{std::string("Location services component 2.4 is installed")};
    hui::State<std::string> sampleStreetLine{std::string("1 Sample Street")};
    hui::State<std::string> sampleCityLine{std::string("Springfield, CA 90000")};
    hui::State<std::string> sampleCountryLine{std::string("United States")};
    hui::State<bool> flag1{false};
    hui::State<bool> flag2{false};
    hui::State<bool> flag3{false};
    hui::Bind<std::vector<hui::any>> directNumbers;
    // The maker's technical-support site; the host may set another.
    std::string technicalSupportUrl = "https://support.halvous.com";
};

// Chooses between the phone-audio page and the main page.
class SettingPhoneRootView : public hui::CustomView<SettingPhoneRootView> {
public:
    hui::View Build() override;
};
