#pragma once
// The conference's host-tool logics behind the meeting-control part's
// host-tool window logic. Every lookup may yield null.
#include <cstdint>
#include <vector>

#include <vekbase/vek_string.h>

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

// A lock of a sub-page: the host returns it as one 64-bit value, flag in the low half.
struct HostToolLockState {
    std::uint32_t flag = 0;
    std::uint32_t reason = 0;
};

// A caption language as the host names it.
struct HostToolCaptionLanguage {
    Vek::CStringT<char> name;  // display name
};

struct HostToolCaptionLanguages {
    std::uint32_t visible = 0;
    std::uint32_t enabled = 0;
    HostToolCaptionLanguage current;
    std::vector<HostToolCaptionLanguage> languages;
};

// Choices are set with the host's 1-based value.
class IUuiShareLogic {
public:
    virtual ~IUuiShareLogic() = default;
    // Who sees shared screens.
    virtual HostToolChoiceState GetViewSharedScreensChoice() = 0;
    virtual void SetViewSharedScreensChoice(int value) = 0;
    // How many can share at once; lock is a flag.
    virtual HostToolChoiceState GetShareCountChoice() = 0;
    virtual void SetShareCountChoice(int value) = 0;
    // Screen sharing: value 2 on, 1 off; lock is a flag.
    virtual HostToolChoiceState GetScreenShareChoice() = 0;
    virtual void SetScreenShareChoice(int value) = 0;
    // Who can start sharing while someone shares; lock is a flag.
    virtual HostToolChoiceState GetShareOverrideChoice() = 0;
    virtual void SetShareOverrideChoice(int value) = 0;
    virtual HostToolLockState GetShareLockState() = 0;
};

class IUuiWhiteboardLogic {
public:
    virtual ~IUuiWhiteboardLogic() = default;
    virtual HostToolOptionState GetWhiteboardShareOption() = 0;
    virtual void SetWhiteboardShareOption(bool value) = 0;
    virtual HostToolOptionState GetWhiteboardFacilitateOption() = 0;
    virtual void SetWhiteboardFacilitateOption(bool value) = 0;
    virtual HostToolChoiceState GetWhiteboardOverrideChoice() = 0;
    virtual void SetWhiteboardOverrideChoice(int value) = 0;
    virtual HostToolChoiceState GetWhiteboardInitiateChoice() = 0;
    virtual void SetWhiteboardInitiateChoice(int value) = 0;
    virtual HostToolChoiceState GetWhiteboardShareExistingChoice() = 0;
    virtual void SetWhiteboardShareExistingChoice(int value) = 0;
    virtual HostToolLockState GetWhiteboardLockState() = 0;
};

class IUuiDocsLogic {
public:
    virtual ~IUuiDocsLogic() = default;
    virtual HostToolOptionState GetDocsShareOption() = 0;
    virtual void SetDocsShareOption(bool value) = 0;
    virtual HostToolChoiceState GetDocsOverrideChoice() = 0;
    virtual void SetDocsOverrideChoice(int value) = 0;
    virtual HostToolChoiceState GetDocsCreateChoice() = 0;
    virtual void SetDocsCreateChoice(int value) = 0;
    virtual HostToolLockState GetDocsLockState() = 0;
};

class IUuiAppsLogic {
public:
    virtual ~IUuiAppsLogic() = default;
    // The first option (timers).
    virtual HostToolOptionState GetAppsTimersOption() = 0;
    virtual void SetAppsTimersOption(bool value) = 0;
    virtual HostToolOptionState GetAppsRealtimeContentOption() = 0;
    virtual void SetAppsRealtimeContentOption(bool value) = 0;
    virtual HostToolChoiceState GetAppsStartCollabChoice() = 0;
    virtual void SetAppsStartCollabChoice(int value) = 0;
    virtual HostToolChoiceState GetAppsOverrideCollabChoice() = 0;
    virtual void SetAppsOverrideCollabChoice(int value) = 0;
};

// Caption actions of TriggerCaptionAction.
inline constexpr int kCaptionActionAssignParticipant = 1;
inline constexpr int kCaptionActionAssignMyself = 2;
inline constexpr int kCaptionActionCopyApiToken = 3;

class IUuiCaptionsLogic {
public:
    virtual ~IUuiCaptionsLogic() = default;
    // Options 1 captions, 2 language updates, 3 manual captions.
    virtual HostToolOptionState GetCaptionsOption(int id) = 0;
    virtual void SetCaptionsOption(int id, bool value) = 0;
    virtual HostToolCaptionLanguages GetCaptionLanguages() = 0;
    virtual void SetCaptionLanguage(const HostToolCaptionLanguage& language) = 0;
    // Groups 1 assign someone to type, 2 an outside captioning service; non-zero: available.
    virtual int IsCaptionsGroupAvailable(int group) = 0;
    virtual void TriggerCaptionAction(int action) = 0;
    // Non-zero: the language row is about the speaking language.
    virtual int IsSpeakingLanguageMode() = 0;
};

class IUuiMyNotesLogic {
public:
    virtual ~IUuiMyNotesLogic() = default;
    // Options 27 transcription of the notes, 30 transcript requests.
    virtual HostToolOptionState GetMyNotesOption(int id) = 0;
    virtual void SetMyNotesOption(int id, bool value) = 0;
    // Who sees the notes; lock is a lock reason.
    virtual HostToolChoiceState GetNotesAudience() = 0;
    virtual void SetNotesAudience(int value) = 0;
    virtual int IsMyNotesEnabled() = 0;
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

class IUuiHostToolWindowLogic {
public:
    virtual ~IUuiHostToolWindowLogic() = default;
    virtual IUuiHostControlLogic* GetHostControlLogic() = 0;
    virtual IUuiParticipantLogic* GetParticipantLogic() = 0;
    virtual IUuiBoLogic* GetBoLogic() = 0;
    virtual IUuiShareLogic* GetShareLogic() = 0;
    virtual IUuiWhiteboardLogic* GetWhiteboardLogic() = 0;
    virtual IUuiDocsLogic* GetDocsLogic() = 0;
    virtual IUuiAppsLogic* GetAppsLogic() = 0;
    virtual IUuiCaptionsLogic* GetCaptionsLogic() = 0;
    virtual IUuiMyNotesLogic* GetMyNotesLogic() = 0;
};

}  // namespace ns_hv_conf_universal_ui
