#pragma once
// The conference's host-tool logics behind the meeting-control part's
// host-tool window logic. Every lookup may yield null.
#include <cstdint>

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

class IUuiHostToolWindowLogic {
public:
    virtual ~IUuiHostToolWindowLogic() = default;
    virtual IUuiHostControlLogic* GetHostControlLogic() = 0;
    virtual IUuiParticipantLogic* GetParticipantLogic() = 0;
};

}  // namespace ns_hv_conf_universal_ui
