#pragma once
// The label of a country in the phone dialogs' country drop-downs.
#include <string>

#include <host/sip_call_records.h>

// One label per country, by position: a record without a name or code still
// gets one, so the labels and the list an index designates stay aligned.
inline std::string PhoneCountryLabel(const halvo_sipcall_app::VekCallHandlingPhoneNumberCountry& c) {
    const std::string name = c.name ? c.name->str() : std::string();
    const std::string code = c.countryCode ? c.countryCode->str() : std::string();
    return name + " (+" + code + ")";
}
