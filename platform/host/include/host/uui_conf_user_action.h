#pragma once
// The conference user-action dialogs (make host, make co-host, modify
// co-host, remove participant): the participant key, the grant data and the
// host's dialog logics that hear the user's answer.
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>

#include <host/uui_conf_inst.h>
#include <vekbase/vek_string.h>

namespace ns_hv_conf_universal_ui {

enum UuiConfUserActionDialogType : int {
    kUserActionDialogNone = 0,
    kUserActionMakeHost = 1,
    kUserActionMakeCoHost = 2,
    kUserActionModifyCoHost = 3,
    kUserActionRemoveParticipant = 4,
};

// keyType of a key that means every participant.
inline constexpr std::int32_t kNone = 0;

// Names the participant a dialog is about.
struct UuiConfUserKey {
    std::int32_t keyType = kNone;
    ConfInstParam confInst;
    std::uint32_t nodeID = 0;
    Vek::CStringT<char> first;
    Vek::CStringT<char> second;

    friend bool operator<(const UuiConfUserKey& a, const UuiConfUserKey& b) {
        return std::tie(a.keyType, a.confInst.instType, a.confInst.instId, a.nodeID, a.first, a.second) <
               std::tie(b.keyType, b.confInst.instType, b.confInst.instId, b.nodeID, b.first, b.second);
    }
    friend bool operator==(const UuiConfUserKey& a, const UuiConfUserKey& b) { return !(a < b) && !(b < a); }
};

// Passed with OnDialogUpdated; the library reads nothing of it.
struct UuiConfUserActionDialogUpdateParam {};

// Non-zero means true.
struct UuiGrantCheckboxState {
    std::int32_t visible = 0;
    std::int32_t enabled = 0;
    std::int32_t checked = 0;
};

// Feature ids of the grant check boxes.
inline constexpr std::int32_t kGrantFeatureSummary = 1;
inline constexpr std::int32_t kGrantFeatureRecording = 2;

struct UuiGrantCoOwnerData {
    std::int32_t canModifyCoOwner = 0;
    std::map<std::int32_t, UuiGrantCheckboxState> checkboxes;
    // Relative to the host's base web address.
    Vek::CStringT<char> webSettingUrl;
};

class IUuiGrantCoOwnerDataProvider {
public:
    virtual ~IUuiGrantCoOwnerDataProvider() = default;
    virtual UuiGrantCoOwnerData GetGrantCoOwnerData(const UuiConfUserKey& key) = 0;
    // Tells the host its data was read.
    virtual bool AcknowledgeGrantCoOwnerData(const UuiConfUserKey& key) = 0;
};

// Queries of GetUserFlag; non-zero answers mean yes.
enum UuiUserFlagQuery : int { kStopImmersive = 1, kStopHapp = 2, kPsl = 3, kGrantCoOwner = 4 };
// Answers of GetStopHappType.
enum UuiStopHappType : int { kStopHappCollaboration = 1, kStopHappPlayTogether = 2 };

class IUuiConfUserActionDialogLogic {
public:
    virtual ~IUuiConfUserActionDialogLogic() = default;
    virtual IUuiGrantCoOwnerDataProvider* GetGrantCoOwnerDataProvider() = 0;
    virtual int GetUserFlag(const UuiConfUserKey& key, int query) = 0;
    // The check-box values: feature id -> 0 or 1 (further ids as the host gave them).
    virtual bool OnConfirmed(const UuiConfUserKey& key, const std::map<int, int>& checkboxes) = 0;
    virtual bool OnCanceled(const UuiConfUserKey& key) = 0;
};

class IUuiMakeHostDialogLogic : public IUuiConfUserActionDialogLogic {
public:
    // A UuiStopHappType.
    virtual int GetStopHappType(const UuiConfUserKey& key) = 0;
};
class IUuiMakeCoHostDialogLogic : public IUuiConfUserActionDialogLogic {};
class IUuiModifyCoHostDialogLogic : public IUuiConfUserActionDialogLogic {};

// Flag of the removal logic's GetUserFlag: 1 asks to explain that the
// participant cannot rejoin.
inline constexpr int kRemoveUserFlagRejoinHint = 6;

// Hears the answer to the removal confirmation (dialog type 4).
class IUuiRemoveUserDialogLogic {
public:
    virtual ~IUuiRemoveUserDialogLogic() = default;
    virtual std::int32_t GetUserFlag(const UuiConfUserKey& key, int flagId) = 0;
    // {show the report check box, the box starts ticked}; 1 means yes.
    virtual std::pair<std::int32_t, std::int32_t> GetReportCheckboxState(const UuiConfUserKey& key) = 0;
    virtual Vek::CStringT<char> GetUserName(const UuiConfUserKey& key) = 0;
    virtual void ConfirmRemove(const UuiConfUserKey& key, bool report) = 0;
    virtual void CancelRemove(const UuiConfUserKey& key) = 0;
};

}  // namespace ns_hv_conf_universal_ui
