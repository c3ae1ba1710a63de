#pragma once
// The options shown under one routing type's action drop-down: by the chosen
// action, the forward target row, the disconnect and voicemail greeting
// pickers, the phone menu options row with its On/Off summary, and the
// routing error line.
#include <cstdint>
#include <string>
#include <vector>

#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>
#include <host/sip_call_records.h>
#include <vekbase/vek_string.h>

struct VoiceSetting;

// One greeting picker's bindings and what its row does.
struct GreetingSlot {
    std::uint32_t routingType = 0;
    hui::Bind<int> actionIndex;
    hui::Bind<std::vector<halvo_sipcall_app::VekCallHandlingVoice>> voices;
    hui::Bind<Vek::CStringT<char>> value;
    hui::State<bool> visible{false};
    hui::Bind<bool> playing;
    hui::Bind<bool> playRequested;

    void BindTo(const VoiceSetting& group);
    // Play when stopped, stop when playing.
    void PlayOrPause();
    void Select(const Vek::CStringT<char>& fileId);
    void Add();
};

class SettingRoutingOptionView : public hui::CustomView<SettingRoutingOptionView> {
public:
    explicit SettingRoutingOptionView(std::uint32_t routingType);
    SettingRoutingOptionView(const SettingRoutingOptionView&) = default;
    ~SettingRoutingOptionView() override;

    hui::View Build() override;
    void Refresh();
    void PointStatusBindings();
    void ApplyVoicemailSlotRule();
    void ApplyPhoneMenuRuleA();
    void ApplyPhoneMenuRuleB();
    void UpdatePhoneMenuSummary();

    std::uint32_t routingType = 0;
    hui::Bind<std::string> forwardText;
    hui::Bind<int> actionIndex;
    // The actions the index counts in: a new list can put another action
    // under the same index.
    hui::Bind<std::vector<halvo_sipcall_app::RoutingAction>> routingActions;
    hui::State<bool> forwardRowVisible{false};
    hui::State<bool> phoneMenuRowVisible{true};
    GreetingSlot voicemailSlot;
    GreetingSlot disconnectSlot;
    hui::State<std::string> phoneMenuSummary;
    hui::Bind<int> checkVoicemailStatus;
    hui::Bind<int> reachOperatorStatus;
    hui::Bind<int> overflowStatus;
    hui::Bind<std::string> errorText;
    hui::Bind<bool> errorVisible;
    hui::Bind<bool> extensionMenuFlag;
    hui::Bind<bool> savePending;

private:
    halvo_sipcall_app::RoutingAction SelectedAction() const;
    void InstallStatusUpdates();
    bool built_ = false;
};
