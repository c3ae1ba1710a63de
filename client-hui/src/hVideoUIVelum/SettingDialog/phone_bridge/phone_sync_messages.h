#pragma once
// The values the phone sync stores: one routing type's settings (data keys 0
// to 3 for routing types 1 to 4) and the phone-number country list (key 4).
// Every member is always written; an empty list is written as null.
#include <cstdint>
#include <string>
#include <vector>

#include <host/sip_call_records.h>

#include "hVideoUIVelum/SettingDialog/phone_bridge/json_auto_converter.h"

// One greeting of a routing type's greeting list.
struct CallHandlingVoiceIPCMessage : IJsonAutoConverterImpl<CallHandlingVoiceIPCMessage> {
    std::string label;
    Registrar labelRegistrar_ = Field<"label", &CallHandlingVoiceIPCMessage::label>();
    std::string value;
    Registrar valueRegistrar_ = Field<"value", &CallHandlingVoiceIPCMessage::value>();
    std::string fileId;
    Registrar fileIdRegistrar_ = Field<"fileId", &CallHandlingVoiceIPCMessage::fileId>();
    bool current = false;
    Registrar currentRegistrar_ = Field<"current", &CallHandlingVoiceIPCMessage::current>();
    std::string url;
    Registrar urlRegistrar_ = Field<"url", &CallHandlingVoiceIPCMessage::url>();

    CallHandlingVoiceIPCMessage() = default;
    CallHandlingVoiceIPCMessage(const CallHandlingVoiceIPCMessage&) = default;
    CallHandlingVoiceIPCMessage(CallHandlingVoiceIPCMessage&&) = default;
    CallHandlingVoiceIPCMessage& operator=(const CallHandlingVoiceIPCMessage&) = default;
    CallHandlingVoiceIPCMessage& operator=(CallHandlingVoiceIPCMessage&&) = default;
    bool operator==(const CallHandlingVoiceIPCMessage&) const = default;
};

// What happens to the calls of one routing type. Check boxes hold 1 for on.
struct RoutingTypeDataIPCMessage : IJsonAutoConverterImpl<RoutingTypeDataIPCMessage> {
    using Self = RoutingTypeDataIPCMessage;
    using Voices = std::vector<CallHandlingVoiceIPCMessage>;

    std::int32_t actionIndex = 0;
    Registrar actionIndexRegistrar_ = Field<"actionIndex", &Self::actionIndex>();
    std::vector<int> routingActions;
    Registrar routingActionsRegistrar_ = Field<"routingActions", &Self::routingActions>();
    std::int32_t allowToReachAnOperator = 0;
    Registrar allowToReachAnOperatorRegistrar_ = Field<"allowToReachAnOperator", &Self::allowToReachAnOperator>();
    std::int32_t allowToCheckVoicemail = 0;
    Registrar allowToCheckVoicemailRegistrar_ = Field<"allowToCheckVoicemail", &Self::allowToCheckVoicemail>();
    std::int32_t forwardExtConnectToOperator = 0;
    Registrar forwardExtConnectToOperatorRegistrar_ =
        Field<"forwardExtConnectToOperator", &Self::forwardExtConnectToOperator>();
    std::int32_t forwardExtCheckVoicemailOverPhone = 0;
    Registrar forwardExtCheckVoicemailOverPhoneRegistrar_ =
        Field<"forwardExtCheckVoicemailOverPhone", &Self::forwardExtCheckVoicemailOverPhone>();
    std::int32_t overflowPlayCalleeVmGreeting = 0;
    Registrar overflowPlayCalleeVmGreetingRegistrar_ =
        Field<"overflowPlayCalleeVmGreeting", &Self::overflowPlayCalleeVmGreeting>();
    bool playCalleeVmGreetingEnable = false;
    Registrar playCalleeVmGreetingEnableRegistrar_ =
        Field<"playCalleeVmGreetingEnable", &Self::playCalleeVmGreetingEnable>();
    std::int32_t playCalleeVmGreetingValue = 0;
    Registrar playCalleeVmGreetingValueRegistrar_ = Field<"playCalleeVmGreetingValue", &Self::playCalleeVmGreetingValue>();
    bool pressOneBeforeConnectEnable = false;
    Registrar pressOneBeforeConnectEnableRegistrar_ =
        Field<"pressOneBeforeConnectEnable", &Self::pressOneBeforeConnectEnable>();
    bool pressOneBeforeConnectValue = false;
    Registrar pressOneBeforeConnectValueRegistrar_ =
        Field<"pressOneBeforeConnectValue", &Self::pressOneBeforeConnectValue>();
    std::string voicemailGreetingValue;
    Registrar voicemailGreetingValueRegistrar_ = Field<"voicemailGreetingValue", &Self::voicemailGreetingValue>();
    Voices voicemailGreetingVoiceDtos;
    Registrar voicemailGreetingVoiceDtosRegistrar_ =
        Field<"voicemailGreetingVoiceDtos", &Self::voicemailGreetingVoiceDtos>();
    bool voicemailGreetingIsPlaying = false;
    Registrar voicemailGreetingIsPlayingRegistrar_ =
        Field<"voicemailGreetingIsPlaying", &Self::voicemailGreetingIsPlaying>();
    std::string disconnectGreetingValue;
    Registrar disconnectGreetingValueRegistrar_ = Field<"disconnectGreetingValue", &Self::disconnectGreetingValue>();
    Voices disconnectGreetingVoiceDtos;
    Registrar disconnectGreetingVoiceDtosRegistrar_ =
        Field<"disconnectGreetingVoiceDtos", &Self::disconnectGreetingVoiceDtos>();
    bool disconnectGreetingIsPlaying = false;
    Registrar disconnectGreetingIsPlayingRegistrar_ =
        Field<"disconnectGreetingIsPlaying", &Self::disconnectGreetingIsPlaying>();
    std::string voicemailWelcomeValue;
    Registrar voicemailWelcomeValueRegistrar_ = Field<"voicemailWelcomeValue", &Self::voicemailWelcomeValue>();
    Voices voicemailWelcomeVoiceDtos;
    Registrar voicemailWelcomeVoiceDtosRegistrar_ = Field<"voicemailWelcomeVoiceDtos", &Self::voicemailWelcomeVoiceDtos>();
    bool voicemailWelcomeIsPlaying = false;
    Registrar voicemailWelcomeIsPlayingRegistrar_ = Field<"voicemailWelcomeIsPlaying", &Self::voicemailWelcomeIsPlaying>();
    std::int32_t extensionLevel = 0;
    Registrar extensionLevelRegistrar_ = Field<"extensionLevel", &Self::extensionLevel>();
    std::string extensionId;
    Registrar extensionIdRegistrar_ = Field<"extensionId", &Self::extensionId>();
    std::int32_t ivrExtensionLevel = 0;
    Registrar ivrExtensionLevelRegistrar_ = Field<"ivrExtensionLevel", &Self::ivrExtensionLevel>();
    std::string ivrExtensionId;
    Registrar ivrExtensionIdRegistrar_ = Field<"ivrExtensionId", &Self::ivrExtensionId>();
    std::string externalExtensionId;
    Registrar externalExtensionIdRegistrar_ = Field<"externalExtensionId", &Self::externalExtensionId>();
    std::string externalPhoneNumber;
    Registrar externalPhoneNumberRegistrar_ = Field<"externalPhoneNumber", &Self::externalPhoneNumber>();
    std::string externalPhoneNumberCountryCode;
    Registrar externalPhoneNumberCountryCodeRegistrar_ =
        Field<"externalPhoneNumberCountryCode", &Self::externalPhoneNumberCountryCode>();
    std::string externalPhoneNumberDesc;
    Registrar externalPhoneNumberDescRegistrar_ = Field<"externalPhoneNumberDesc", &Self::externalPhoneNumberDesc>();
    std::string forwardText;
    Registrar forwardTextRegistrar_ = Field<"forwardText", &Self::forwardText>();
    std::string forwardErrorText;
    Registrar forwardErrorTextRegistrar_ = Field<"forwardErrorText", &Self::forwardErrorText>();
    bool forwardErrorTextEnable = false;
    Registrar forwardErrorTextEnableRegistrar_ = Field<"forwardErrorTextEnable", &Self::forwardErrorTextEnable>();
    std::string updateRoutingErrorText;
    Registrar updateRoutingErrorTextRegistrar_ = Field<"updateRoutingErrorText", &Self::updateRoutingErrorText>();
    bool updateRoutingErrorTextEnable = false;
    Registrar updateRoutingErrorTextEnableRegistrar_ =
        Field<"updateRoutingErrorTextEnable", &Self::updateRoutingErrorTextEnable>();
    bool saveForwardExtensionVisible = false;
    Registrar saveForwardExtensionVisibleRegistrar_ =
        Field<"saveForwardExtensionVisible", &Self::saveForwardExtensionVisible>();
    bool saveForwardExtensionEnable = false;
    Registrar saveForwardExtensionEnableRegistrar_ =
        Field<"saveForwardExtensionEnable", &Self::saveForwardExtensionEnable>();
    bool saveForwardExtensionActivityIndicator = false;
    Registrar saveForwardExtensionActivityIndicatorRegistrar_ =
        Field<"saveForwardExtensionActivityIndicator", &Self::saveForwardExtensionActivityIndicator>();

    RoutingTypeDataIPCMessage() = default;
    RoutingTypeDataIPCMessage(const RoutingTypeDataIPCMessage&) = default;
    RoutingTypeDataIPCMessage(RoutingTypeDataIPCMessage&&) = default;
    RoutingTypeDataIPCMessage& operator=(const RoutingTypeDataIPCMessage&) = default;
    RoutingTypeDataIPCMessage& operator=(RoutingTypeDataIPCMessage&&) = default;
    bool operator==(const RoutingTypeDataIPCMessage&) const = default;
};

// One country of the phone-number country list.
struct CallHandlingPhoneNumberCountryIPCMessage : IJsonAutoConverterImpl<CallHandlingPhoneNumberCountryIPCMessage> {
    using Self = CallHandlingPhoneNumberCountryIPCMessage;

    std::string name;
    Registrar nameRegistrar_ = Field<"name", &Self::name>();
    std::string countryCode;
    Registrar countryCodeRegistrar_ = Field<"countryCode", &Self::countryCode>();
    std::string isoCode;
    Registrar isoCodeRegistrar_ = Field<"isoCode", &Self::isoCode>();
    std::int32_t callOutSupported = 0;
    Registrar callOutSupportedRegistrar_ = Field<"callOutSupported", &Self::callOutSupported>();

    CallHandlingPhoneNumberCountryIPCMessage() = default;
    CallHandlingPhoneNumberCountryIPCMessage(const CallHandlingPhoneNumberCountryIPCMessage&) = default;
    CallHandlingPhoneNumberCountryIPCMessage(CallHandlingPhoneNumberCountryIPCMessage&&) = default;
    CallHandlingPhoneNumberCountryIPCMessage& operator=(const CallHandlingPhoneNumberCountryIPCMessage&) = default;
    CallHandlingPhoneNumberCountryIPCMessage& operator=(CallHandlingPhoneNumberCountryIPCMessage&&) = default;
};

struct CallHandlingPhoneNumberCountriesIPCMessage : IJsonAutoConverterImpl<CallHandlingPhoneNumberCountriesIPCMessage> {
    std::vector<CallHandlingPhoneNumberCountryIPCMessage> countries;
    Registrar countriesRegistrar_ = Field<"countries", &CallHandlingPhoneNumberCountriesIPCMessage::countries>();

    CallHandlingPhoneNumberCountriesIPCMessage() = default;
    CallHandlingPhoneNumberCountriesIPCMessage(const CallHandlingPhoneNumberCountriesIPCMessage&) = default;
    CallHandlingPhoneNumberCountriesIPCMessage(CallHandlingPhoneNumberCountriesIPCMessage&&) = default;
    CallHandlingPhoneNumberCountriesIPCMessage& operator=(const CallHandlingPhoneNumberCountriesIPCMessage&) = default;
    CallHandlingPhoneNumberCountriesIPCMessage& operator=(CallHandlingPhoneNumberCountriesIPCMessage&&) = default;
};

// The host's records and the messages. Towards a message an absent text
// becomes "" and an absent flag or number false or 0; back, an empty text
// leaves the field absent while flags and numbers are always present.
CallHandlingVoiceIPCMessage ToIpcMessage(const halvo_sipcall_app::VekCallHandlingVoice& voice);
halvo_sipcall_app::VekCallHandlingVoice ToHostRecord(const CallHandlingVoiceIPCMessage& message);
CallHandlingPhoneNumberCountryIPCMessage ToIpcMessage(const halvo_sipcall_app::VekCallHandlingPhoneNumberCountry& country);
halvo_sipcall_app::VekCallHandlingPhoneNumberCountry ToHostRecord(const CallHandlingPhoneNumberCountryIPCMessage& message);
