#include "hVideoUIVelum/SettingDialog/phone_bridge/phone_sync_messages.h"

using halvo_sipcall_app::Text;
using halvo_sipcall_app::VekCallHandlingPhoneNumberCountry;
using halvo_sipcall_app::VekCallHandlingVoice;

namespace {

std::string FromOptional(const std::optional<Text>& t) { return t ? t->str() : std::string(); }

std::optional<Text> ToOptional(const std::string& s) {
    if (s.empty()) return std::nullopt;
    return Text(s);
}

}  // namespace

CallHandlingVoiceIPCMessage ToIpcMessage(const VekCallHandlingVoice& voice) {
    CallHandlingVoiceIPCMessage m;
    m.label = FromOptional(voice.label);
    m.value = FromOptional(voice.value);
    m.fileId = FromOptional(voice.fileId);
    m.current = voice.current.value_or(false);
    m.url = FromOptional(voice.url);
    return m;
}

VekCallHandlingVoice ToHostRecord(const CallHandlingVoiceIPCMessage& m) {
    VekCallHandlingVoice voice;
    voice.label = ToOptional(m.label);
    voice.value = ToOptional(m.value);
    voice.fileId = ToOptional(m.fileId);
    voice.current = m.current;
    voice.url = ToOptional(m.url);
    return voice;
}

CallHandlingPhoneNumberCountryIPCMessage ToIpcMessage(const VekCallHandlingPhoneNumberCountry& country) {
    CallHandlingPhoneNumberCountryIPCMessage m;
    m.name = FromOptional(country.name);
    m.countryCode = FromOptional(country.countryCode);
    m.isoCode = FromOptional(country.isoCode);
    m.callOutSupported = country.callOutSupported.value_or(0);
    return m;
}

VekCallHandlingPhoneNumberCountry ToHostRecord(const CallHandlingPhoneNumberCountryIPCMessage& m) {
    VekCallHandlingPhoneNumberCountry country;
    country.name = ToOptional(m.name);
    country.countryCode = ToOptional(m.countryCode);
    country.isoCode = ToOptional(m.isoCode);
    country.callOutSupported = m.callOutSupported;
    return country;
}
