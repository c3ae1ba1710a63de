#pragma once
// Forwarding a routing type's calls to an external number (dialog type 6):
// the country, the number the host's phone-number service accepts for it, a
// description and the press-one switch. Continue writes them into the
// routing type's block and publishes it; the forward row's Save sends them.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>
#include <host/sip_call_records.h>
#include <vekbase/vek_string.h>

class SettingForwardNumberDialog : public hui::CustomView<SettingForwardNumberDialog> {
public:
    using Text = Vek::CStringT<char>;
    using Countries = std::vector<halvo_sipcall_app::VekCallHandlingPhoneNumberCountry>;
    SettingForwardNumberDialog(std::uint32_t routingType, bool pressOne, hui::Bind<Countries> countries,
                               hui::Bind<Text> countryCode, std::string description, std::string number);
    hui::View Build() override;

    // One label per country: name (+code).
    void UpdateCountryOptions();
    // The country whose code is the saved one, when the list holds it.
    void SelectStoredCountry();
    void UpdateContinueEnabled();
    void Continue();
    void Cancel();

    std::uint32_t routingType = 0;
    hui::State<bool> pressOne;          // a copy of the block's pressOneBeforeConnectValue
    hui::Bind<Countries> countries;     // the model's country list
    hui::State<std::list<std::string>> countryOptions;
    hui::State<int> countryIndex{0};
    hui::Bind<Text> savedCountryCode;   // the block's externalPhoneNumberCountryCode
    hui::State<std::string> number;       // the saved number as the phone-number service presents it
    hui::State<std::string> description;  // a copy of the block's externalPhoneNumberDesc
    hui::State<bool> continueEnabled{false};

private:
    // The code of the country at the index; false when the index names none.
    bool SelectedCode(Text& code) const;
    // The country code the number was last checked for.
    Text checkedCode_;
    // Set while the stored country is selected, so that only the user's pick
    // re-runs the check from the index handler.
    bool selectingStored_ = false;
};
