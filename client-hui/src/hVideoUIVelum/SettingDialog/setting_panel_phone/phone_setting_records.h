#pragma once
// The reactive records the phone settings model is made of. Like every
// setting-item record they are never copied once a view may bind to them.
#include <list>
#include <optional>
#include <string>
#include <vector>

#include <hUI/state.h>
#include <host/sip_call_records.h>

#include "hUIModule/dialog_states.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"

// A text that can be hidden, with a flag of its own.
struct VisibleTextFlagState : VisibleTextState {
    hui::State<bool> flag{true};

    VisibleTextFlagState() = default;
    VisibleTextFlagState(const VisibleTextFlagState&) = delete;
    VisibleTextFlagState& operator=(const VisibleTextFlagState&) = delete;
};

struct BoolPairState {
    hui::State<bool> first{false};
    hui::State<bool> second;

    explicit BoolPairState(bool secondInitial) : second(secondInitial) {}
    BoolPairState(const BoolPairState&) = delete;
    BoolPairState& operator=(const BoolPairState&) = delete;
};

struct DropdownItemState {
    hui::State<bool> visible{true};
    hui::State<int> selectedIndex{0};
    hui::State<bool> enabled{true};
    hui::State<std::list<std::string>> labels;
    hui::State<std::list<std::string>> values;

    DropdownItemState() = default;
    DropdownItemState(const DropdownItemState&) = delete;
    DropdownItemState& operator=(const DropdownItemState&) = delete;
};

// The speaker or microphone choice of the phone-audio page.
struct PhoneAudioDeviceBlock {
    DropdownItemState device;  // labels: device names; values: device ids
    hui::State<bool> flag1{true};
    hui::State<bool> flag2{false};
    hui::State<float> level{0.0f};
    hui::State<bool> volumeEnabled{true};
    hui::State<float> volume{0.0f};  // 0 to 1
    hui::State<std::string> text;

    PhoneAudioDeviceBlock() = default;
    PhoneAudioDeviceBlock(const PhoneAudioDeviceBlock&) = delete;
    PhoneAudioDeviceBlock& operator=(const PhoneAudioDeviceBlock&) = delete;
};

// One greeting choice of a routing type.
struct VoiceSetting {
    hui::State<Vek::CStringT<char>> value;  // file id of the current greeting
    hui::State<std::vector<halvo_sipcall_app::VekCallHandlingVoice>> voiceDtos;
    halvo_sipcall_app::VekCallHandlingVoice current;
    hui::State<bool> isPlaying{false};
    hui::State<bool> activityIndicator{false};  // playback asked for, not yet started

    VoiceSetting() = default;
    VoiceSetting(const VoiceSetting&) = delete;
    VoiceSetting& operator=(const VoiceSetting&) = delete;
};

// What happens to calls of one routing type. Check boxes hold 1 for on.
struct RoutingTypeData {
    hui::State<int> actionIndex{0};
    hui::State<std::vector<halvo_sipcall_app::RoutingAction>> routingActions;
    hui::State<int> allowToReachAnOperator{0};
    hui::State<int> allowToCheckVoicemail{0};
    hui::State<int> overflowPlayCalleeVmGreeting{0};
    hui::State<bool> playCalleeVmGreetingEnable{true};
    hui::State<int> playCalleeVmGreetingValue{0};
    hui::State<bool> pressOneBeforeConnectEnable{true};
    hui::State<bool> pressOneBeforeConnectValue{false};
    hui::State<int> forwardExtConnectToOperator{0};
    hui::State<int> forwardExtCheckVoicemailOverPhone{0};
    VoiceSetting voicemailGreeting;
    VoiceSetting disconnectGreeting;
    VoiceSetting voicemailWelcome;
    hui::State<int> extensionLevel{0};
    hui::State<Vek::CStringT<char>> extensionId;
    hui::State<int> ivrExtensionLevel{0};
    hui::State<Vek::CStringT<char>> ivrExtensionId;
    hui::State<Vek::CStringT<char>> externalExtensionId;
    hui::State<Vek::CStringT<char>> externalPhoneNumber;
    hui::State<Vek::CStringT<char>> externalPhoneNumberCountryCode;
    hui::State<Vek::CStringT<char>> externalPhoneNumberDesc;
    hui::State<std::string> forwardText;
    hui::State<bool> forwardErrorTextEnable{false};
    hui::State<std::string> forwardErrorText;
    hui::State<bool> saveForwardExtensionVisible{true};
    hui::State<bool> saveForwardExtensionEnable{false};
    hui::State<bool> saveForwardExtensionActivityIndicator{false};
    hui::State<bool> updateRoutingErrorTextEnable{false};
    hui::State<std::string> updateRoutingErrorText;

    // The action the host last reported: the index is looked up again whenever
    // the list is rebuilt, as a number stays while the actions move.
    std::optional<halvo_sipcall_app::RoutingAction> hostAction;

    // The action at actionIndex; call waiting when the index is outside the list.
    halvo_sipcall_app::RoutingAction GetSelectedRoutingAction() const;
    // Quietly (nothing is saved back) points actionIndex at hostAction when
    // the list holds it; otherwise the index stays.
    void SelectHostAction();

    RoutingTypeData() = default;
    RoutingTypeData(const RoutingTypeData&) = delete;
    RoutingTypeData& operator=(const RoutingTypeData&) = delete;
};
