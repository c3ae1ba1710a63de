#pragma once
// The conference's host-tool logics behind the meeting-control part's
// host-tool window logic. Every lookup may yield null.
#include <cstdint>
#include <vector>

namespace ns_hv_conf_universal_ui {

// One option as the host reports it; each non-zero field counts as true.
struct HostToolOptionState {
    std::uint32_t visible = 0;
    std::uint32_t enabled = 0;
    std::uint32_t checked = 0;
    std::uint32_t lockReason = 0;  // 0 not locked
};

struct HostToolEntryState {
    std::uint32_t visible = 0;
    std::uint32_t enabled = 0;
};

// A choice as the host reports it: a 1-based value among the allowed ones.
struct HostToolChoiceState {
    std::uint32_t visible = 0;
    std::uint32_t enabled = 0;
    std::int32_t value = 0;
    std::vector<std::uint32_t> allowedValues;  // in display order
    std::uint32_t lock = 0;                    // a flag or a reason, by query
};

class IUuiBoLogic {
public:
    virtual ~IUuiBoLogic() = default;
    // Who may join breakout rooms.
    virtual HostToolChoiceState GetBoJoinChoice() = 0;
    virtual void SetBoJoinChoice(int value) = 0;
};

class IUuiHostControlLogic {
public:
    virtual ~IUuiHostControlLogic() = default;
    virtual HostToolOptionState GetHostControlOption(int id) = 0;
    virtual void SetHostControlOption(int id, bool value) = 0;
    virtual HostToolEntryState GetHostControlEntry(int id) = 0;
};

class IUuiParticipantLogic {
public:
    virtual ~IUuiParticipantLogic() = default;
    virtual HostToolOptionState GetParticipantOption(int id) = 0;
    virtual void SetParticipantOption(int id, bool value) = 0;
    virtual HostToolEntryState GetTurnOffAllState(int kind) = 0;
    virtual void TurnOffAll(int kind) = 0;
};

// The captions part of the host tools.
class IUuiCaptionsLogic {
public:
    virtual ~IUuiCaptionsLogic() = default;
};

class IUuiHostToolWindowLogic {
public:
    virtual ~IUuiHostToolWindowLogic() = default;
    virtual IUuiHostControlLogic* GetHostControlLogic() = 0;
    virtual IUuiParticipantLogic* GetParticipantLogic() = 0;
    virtual IUuiBoLogic* GetBoLogic() = 0;
    virtual IUuiCaptionsLogic* GetCaptionsLogic() = 0;
};

}  // namespace ns_hv_conf_universal_ui
