#pragma once
// Fakes of the conference's host-tool logics. Answers are set per id; every
// set is recorded in order ("host-control set 2 = true", "participant set
// 14 = false", "turn all off 1"); a listener hears each one.
#include <map>
#include <string>

#include <fake_host/pt_leave_fakes.h>
#include <host/host_tools.h>

namespace fake_host {

// Unset ids answer all zero.
class FakeHostControlLogic final : public ns_hv_conf_universal_ui::IUuiHostControlLogic {
public:
    explicit FakeHostControlLogic(CallLog* log) : log_(log) {}
    void SetOption(int id, ns_hv_conf_universal_ui::HostToolOptionState s) { options_[id] = s; }
    void SetEntry(int id, ns_hv_conf_universal_ui::HostToolEntryState s) { entries_[id] = s; }
    ns_hv_conf_universal_ui::HostToolOptionState GetHostControlOption(int id) override { return options_[id]; }
    void SetHostControlOption(int id, bool value) override {
        log_->Add("host-control set " + std::to_string(id) + " = " + (value ? "true" : "false"));
    }
    ns_hv_conf_universal_ui::HostToolEntryState GetHostControlEntry(int id) override { return entries_[id]; }

private:
    CallLog* log_;
    std::map<int, ns_hv_conf_universal_ui::HostToolOptionState> options_;
    std::map<int, ns_hv_conf_universal_ui::HostToolEntryState> entries_;
};

class FakeParticipantLogic final : public ns_hv_conf_universal_ui::IUuiParticipantLogic {
public:
    explicit FakeParticipantLogic(CallLog* log) : log_(log) {}
    void SetOption(int id, ns_hv_conf_universal_ui::HostToolOptionState s) { options_[id] = s; }
    void SetTurnOffAll(int kind, ns_hv_conf_universal_ui::HostToolEntryState s) { turnOff_[kind] = s; }
    ns_hv_conf_universal_ui::HostToolOptionState GetParticipantOption(int id) override { return options_[id]; }
    void SetParticipantOption(int id, bool value) override {
        log_->Add("participant set " + std::to_string(id) + " = " + (value ? "true" : "false"));
    }
    ns_hv_conf_universal_ui::HostToolEntryState GetTurnOffAllState(int kind) override { return turnOff_[kind]; }
    void TurnOffAll(int kind) override { log_->Add("turn all off " + std::to_string(kind)); }

private:
    CallLog* log_;
    std::map<int, ns_hv_conf_universal_ui::HostToolOptionState> options_;
    std::map<int, ns_hv_conf_universal_ui::HostToolEntryState> turnOff_;
};

class FakeBoLogic final : public ns_hv_conf_universal_ui::IUuiBoLogic {
public:
    explicit FakeBoLogic(CallLog* log) : log_(log) {}
    void SetJoinChoice(ns_hv_conf_universal_ui::HostToolChoiceState s) { choice_ = s; }
    ns_hv_conf_universal_ui::HostToolChoiceState GetBoJoinChoice() override { return choice_; }
    void SetBoJoinChoice(int value) override { log_->Add("breakout set join = " + std::to_string(value)); }

private:
    CallLog* log_;
    ns_hv_conf_universal_ui::HostToolChoiceState choice_;
};

// Owns a fake of each logic; any logic can be removed (null).
class FakeHostToolWindowLogic final : public ns_hv_conf_universal_ui::IUuiHostToolWindowLogic, public CallLog {
public:
    FakeHostControlLogic& HostControl() { return hostControl_; }
    FakeParticipantLogic& Participant() { return participant_; }
    void RemoveHostControlLogic() { hostControlPtr_ = nullptr; }
    void RemoveParticipantLogic() { participantPtr_ = nullptr; }
    FakeBoLogic& Breakout() { return breakout_; }
    void RemoveBoLogic() { breakoutPtr_ = nullptr; }
    ns_hv_conf_universal_ui::IUuiBoLogic* GetBoLogic() override { return breakoutPtr_; }
    ns_hv_conf_universal_ui::IUuiHostControlLogic* GetHostControlLogic() override { return hostControlPtr_; }
    ns_hv_conf_universal_ui::IUuiParticipantLogic* GetParticipantLogic() override { return participantPtr_; }
    ns_hv_conf_universal_ui::IUuiCaptionsLogic& Captions() { return captions_; }
    void RemoveCaptionsLogic() { captionsPtr_ = nullptr; }
    ns_hv_conf_universal_ui::IUuiCaptionsLogic* GetCaptionsLogic() override { return captionsPtr_; }

private:
    FakeHostControlLogic hostControl_{this};
    FakeParticipantLogic participant_{this};
    ns_hv_conf_universal_ui::IUuiHostControlLogic* hostControlPtr_ = &hostControl_;
    ns_hv_conf_universal_ui::IUuiParticipantLogic* participantPtr_ = &participant_;
    FakeBoLogic breakout_{this};
    ns_hv_conf_universal_ui::IUuiBoLogic* breakoutPtr_ = &breakout_;
    ns_hv_conf_universal_ui::IUuiCaptionsLogic captions_;
    ns_hv_conf_universal_ui::IUuiCaptionsLogic* captionsPtr_ = &captions_;
};

}  // namespace fake_host
