#pragma once
// Records and enumerations of the SIP-call interface's cloud-phone services.
// Fields the host may leave out are std::optional; lists are never optional.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <vekbase/vek_string.h>

namespace halvo_sipcall_app {

using Text = Vek::CStringT<char>;

// The four situations a call can be in: business or closed hours, busy or unanswered.
enum RoutingType : std::uint32_t {
    kRoutingTypeNone = 0,
    kRoutingTypeBusinessBusy = 1,
    kRoutingTypeBusinessUnanswered = 2,
    kRoutingTypeClosedBusy = 3,
    kRoutingTypeClosedUnanswered = 4,
};

// What happens to a call of one routing type.
enum RoutingAction : std::uint32_t {
    kRoutingActionForwardToVoicemail = 0,
    kRoutingActionPlayMessageThenDisconnect = 1,
    kRoutingActionDisconnect = 9,
    kRoutingActionForwardToExternalNumber = 11,
    kRoutingActionCallWaiting = 12,
    kRoutingActionPlayBusySignal = 13,
    kRoutingActionForwardToExternalContact = 26,
    kRoutingActionForwardToExtension = 50,
};

// The account's overflow policy: which forwarding targets it allows.
enum OverflowType : std::uint32_t {};

// Status numbers of the audio-file player (1 and 3 are the ones the library tests).
enum SIPAudioFilePlayerStatus : std::uint32_t {};

// Kinds of phone audio device.
enum SSB_MC_DEVICE_TYPE : std::uint32_t {
    SSB_MC_DEVICE_SPEAKER = 0,
    SSB_MC_DEVICE_MICROPHONE = 1,
    SSB_MC_DEVICE_RINGER = 2,
};

// The SIP-call interface's feature options; bits count from 0 at the least
// significant end.
struct VekSIPFeatureOptions {
    std::uint32_t wordA = 0;
    std::uint32_t wordB = 0;
    std::uint64_t mask1 = 0;
    std::uint64_t mask2 = 0;
};

// The fax capability's option words.
struct VekFaxCapabilityOptions {
    std::uint64_t word1 = 0;
    std::uint64_t word2 = 0;
};

class IFaxCapability {
public:
    virtual ~IFaxCapability() = default;
    virtual VekFaxCapabilityOptions GetFaxOptions() = 0;
};

// Business hours.
struct VekBusinessHourDay {
    std::optional<Text> id;
    std::optional<Text> name;
    std::optional<std::int32_t> type;  // 0 closed, 1 open all day, 2 open between from and to
    std::optional<std::int32_t> kind;  // 4 in generated entries; not read
    std::optional<std::int32_t> dayOfWeek;  // 1 Sunday .. 7 Saturday
    std::optional<Text> from;  // 24-hour clock
    std::optional<Text> to;
    bool operator==(const VekBusinessHourDay&) const = default;
};

struct VekBusinessHourEx {
    std::optional<bool> alwaysOpen;  // 24 hours, 7 days
    std::vector<VekBusinessHourDay> days;
    bool operator==(const VekBusinessHourEx&) const = default;
};

// Greetings.
struct VekCallHandlingVoice {
    std::optional<Text> label;
    std::optional<Text> value;
    std::optional<Text> fileId;
    std::optional<bool> current;
    std::optional<Text> url;
    std::optional<Text> playFileId;
    bool operator==(const VekCallHandlingVoice&) const = default;
};

struct VekCallHandlingVoiceInfo {
    std::vector<VekCallHandlingVoice> voices;
};

struct VekCallHandlingRequestAvailableLibrariesParam {
    std::optional<std::int32_t> libraryType;
    std::optional<std::int32_t> routingType;
    std::vector<std::int32_t> categories;
    bool operator==(const VekCallHandlingRequestAvailableLibrariesParam&) const = default;
};

struct VekCallHandlingTtsDto {
    std::optional<Text> text;
    std::optional<Text> language;
    std::optional<Text> voice;
    bool operator==(const VekCallHandlingTtsDto&) const = default;
};

struct VekCallHandlingTtsLibrary {
    std::optional<Text> name;
    std::vector<VekCallHandlingTtsDto> messages;
    std::vector<int> categories;
    bool operator==(const VekCallHandlingTtsLibrary&) const = default;
};

struct VekCallHandlingUploadFile {
    std::optional<Text> name;
    std::optional<Text> language;
    std::optional<Text> filePath;
    std::optional<Text> fileName;
    std::optional<Text> contentType;
    std::optional<bool> notRecording;
    std::vector<int> categories;
    bool operator==(const VekCallHandlingUploadFile&) const = default;
};

struct VekCallHandlingPlayRequest {
    std::optional<std::int32_t> kind;  // 1 text-to-speech messages, 2 a greeting file, 3 a greeting without a file id
    std::vector<VekCallHandlingTtsDto> messages;
    std::optional<Text> fileId;
    std::optional<std::int32_t> reserved;
    std::optional<Text> customRoutingType;
    bool operator==(const VekCallHandlingPlayRequest&) const = default;
};

// One voice of a text-to-speech language.
struct VekCallHandlingTtsVoice {
    std::optional<Text> name;
    std::optional<Text> voiceId;
    bool operator==(const VekCallHandlingTtsVoice&) const = default;
};

struct VekCallHandlingTtsLanguage {
    std::optional<Text> code;
    std::optional<Text> name;
    std::vector<VekCallHandlingTtsVoice> voices;
    bool operator==(const VekCallHandlingTtsLanguage&) const = default;
};

struct VekCallHandlingAudioLanguage {
    std::optional<Text> code;
    std::optional<Text> name;
    bool operator==(const VekCallHandlingAudioLanguage&) const = default;
};

struct VekCallHandlingPhoneNumberCountry {
    std::optional<Text> name;
    std::optional<Text> countryCode;  // calling code
    std::optional<Text> isoCode;
    // A bool in routing answers, a number in sync messages.
    std::optional<std::int32_t> callOutSupported;
    bool operator==(const VekCallHandlingPhoneNumberCountry&) const = default;
};

// Routing.
struct VekCallHandlingRoutingOption {
    std::optional<bool> allowToReachAnOperator;
    std::optional<bool> allowToCheckVoicemail;
    std::optional<bool> playCalleeVmGreeting;
    std::optional<bool> pressOneBeforeConnect;
    std::optional<bool> overflowPlayCalleeVmGreeting;
    std::optional<bool> forwardExtConnectToOperator;
    std::optional<bool> forwardExtCheckVoicemailOverPhone;
    bool operator==(const VekCallHandlingRoutingOption&) const = default;
};

struct VekCallHandlingExtensionTarget {
    std::optional<Text> extensionId;
    std::optional<std::int64_t> extensionNumber;
    std::optional<std::int32_t> extensionLevel;
    std::optional<Text> displayName;
    bool operator==(const VekCallHandlingExtensionTarget&) const = default;
};

struct VekCallHandlingExternalContactTarget {
    std::optional<Text> displayName;
    std::vector<Text> phoneNumbers;
    bool operator==(const VekCallHandlingExternalContactTarget&) const = default;
};

struct VekCallHandlingExternalNumberTarget {
    std::optional<Text> number;
    std::optional<VekCallHandlingPhoneNumberCountry> country;
    bool operator==(const VekCallHandlingExternalNumberTarget&) const = default;
};

struct VekCallHandlingForwardTarget {
    std::optional<std::int32_t> targetKind;  // 2 extension, 3 recorded as level 26, 4 external number
    std::optional<VekCallHandlingExtensionTarget> extension;
    std::optional<VekCallHandlingExternalContactTarget> externalContact;
    std::optional<VekCallHandlingExternalNumberTarget> externalNumber;
    bool operator==(const VekCallHandlingForwardTarget&) const = default;
};

struct VekCallHandlingRoutingSettingEx {
    std::optional<std::int32_t> kind;
    std::optional<Text> value;
    std::optional<VekCallHandlingRoutingOption> option;
    std::vector<VekCallHandlingVoice> voices;
    std::optional<VekCallHandlingForwardTarget> target;
    bool operator==(const VekCallHandlingRoutingSettingEx&) const = default;
};

struct VekCallHandlingRoutingEx {
    std::optional<RoutingType> routingType;
    std::optional<RoutingAction> routingAction;
    std::vector<VekCallHandlingRoutingSettingEx> settings;
    bool operator==(const VekCallHandlingRoutingEx&) const = default;
};

// Directory searches.
struct VekCallHandlingSearchExtensionParam {
    std::optional<std::int32_t> level;
    std::optional<std::int32_t> field;  // fixed at 1 by the library
    std::optional<Text> keyword;
    std::optional<Text> id;
    bool operator==(const VekCallHandlingSearchExtensionParam&) const = default;
};

struct VekCallHandlingSearchExternalExtensionParam {
    std::optional<std::int32_t> field;  // 0
    std::optional<Text> keyword;
    std::optional<Text> id;
    bool operator==(const VekCallHandlingSearchExternalExtensionParam&) const = default;
};

struct VekCallHandlingExtensionGroup {
    std::optional<Text> key;
    std::optional<Text> name;
    std::optional<bool> flag;
    std::optional<Text> scope;
    bool operator==(const VekCallHandlingExtensionGroup&) const = default;
};

struct VekCallHandlingExtensionRecord {
    std::optional<std::int32_t> kind1;
    std::optional<std::int32_t> kind2;
    std::optional<Text> id;
    std::optional<Text> name;
    std::optional<Text> extensionNumber;
    std::optional<VekCallHandlingExtensionGroup> group;
    bool operator==(const VekCallHandlingExtensionRecord&) const = default;
};

struct VekCallHandlingExtensionInfo {
    std::vector<VekCallHandlingExtensionRecord> extensions;
    std::optional<VekCallHandlingExtensionRecord> self;  // the caller's own record
};

struct VekCallHandlingExternalExtensionInfoEx {
    std::optional<Text> id;
    std::optional<Text> displayName;
    std::vector<Text> phoneNumbers;
    bool operator==(const VekCallHandlingExternalExtensionInfoEx&) const = default;
};

// Block list.
struct VekBlockItem {
    Text id;
    Text pattern;  // a country-code rule holds dial code and region joined by "_"
    std::int32_t matchType = 0;  // 1 prefix, 2 text-message short code, 3 country code, else one number
    std::int32_t level = 0;      // 1: set for the whole account
    std::int64_t orderKey = 0;   // shown largest first
    std::uint64_t reserved = 0;
    bool operator==(const VekBlockItem&) const = default;
};

// A block-list rule to save: what it matches and the country it is for.
struct BlockRuleRequest {
    std::int32_t kind = 1;
    std::int32_t matchType = 0;  // as in VekBlockItem
    Text isoCode;
    Text value;
    std::int32_t secondKind = 1;
    bool operator==(const BlockRuleRequest&) const = default;
};

// What a save hands back at once; err_code 0 or 11 means the save has started.
struct BlockRuleSaveOutput {
    Text requestId;
    std::int32_t err_code = 0;
};

// A number as the phone-number service parsed it; the first text is the
// form to show.
struct ParsedPhoneNumber {
    Text displayNumber;
    Text nationalNumber;
    Text countryCode;
    Text regionCode;
    Text extension;
};

struct VekBlockListChange {
    std::vector<VekBlockItem> changed;  // added or replaced
    std::vector<Text> removed;
    std::int32_t reload = 0;
};

}  // namespace halvo_sipcall_app
