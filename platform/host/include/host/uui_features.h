#pragma once
// Feature interfaces of the universal-UI service that the meeting window's
// managers register their sinks with, and the sink interfaces themselves.
// A sink stays valid from its add call until the matching remove call; the
// host never frees a sink.
#include <cstdint>
#include <vector>

#include <host/host_tool_sinks.h>
#include <host/host_tools.h>
#include <host/uui_bva.h>
#include <host/uui_conf_inst.h>
#include <host/uui_conf_user_action.h>
#include <host/uui_sinks_owner.h>
#include <vekbase/vek_string.h>

namespace ns_hv_conf_universal_ui {

// ---- Root sink: told when feature interfaces come and go. Type 7 is the
// deepfake interface.
class IHvConfUniversalUiSink {
public:
    virtual ~IHvConfUniversalUiSink() = default;
    virtual void OnUniversalUiApiCreated(int apiType) { (void)apiType; }
    virtual void OnUniversalUiApiDestroyed(int apiType) { (void)apiType; }
};

inline constexpr int kUniversalUiApiTypeDeepfake = 7;

// ---- Meeting control.
class IUuiHostToolWindowSink;
class IUuiSettingWindowSink;

class IMeetingControlUniversalUiSink {
public:
    virtual ~IMeetingControlUniversalUiSink() = default;
    // The host asks for the host-tool window and settings-window sinks.
    virtual IUuiHostToolWindowSink* GetHostToolWindowSink() { return nullptr; }
    virtual IUuiSettingWindowSink* GetSettingWindowSink() { return nullptr; }
};

// The meeting-control part's sink registry.
class IMeetingControlLogic {
public:
    virtual ~IMeetingControlLogic() = default;
    virtual void AddMeetingControlSink(IMeetingControlUniversalUiSink* sink) = 0;
    virtual void RemoveMeetingControlSink(IMeetingControlUniversalUiSink* sink) = 0;
    // The host tools' logics; null outside a meeting that offers them.
    virtual IUuiHostToolWindowLogic* GetHostToolWindowLogic() = 0;
};

// ---- Meeting information.
// The meeting's facts as the information popover shows them. A flag is
// non-zero for yes.
struct UuiMeetingInfo {
    Vek::CStringT<char> meetingNumber;
    Vek::CStringT<char> topic;
    Vek::CStringT<char> hostName;
    std::uint64_t participantId = 0;
    std::int32_t showMeetingId = 0;
    std::int32_t showParticipantId = 0;
    std::int32_t isWebinar = 0;
    std::int32_t isHost = 0;  // the local user is the host
    std::int32_t reserved1 = 0;
    std::int32_t topicEditable = 0;
    std::int32_t reserved2 = 0;
    std::int32_t showEnhancedMedia = 0;
    std::int32_t showSensitivityLabel = 0;
    std::int32_t reserved3 = 0;
    Vek::CStringT<char> sensitivityLabelName;
    Vek::CStringT<char> labelColor;  // used where either of the next two is empty
    Vek::CStringT<char> labelColor1;
    Vek::CStringT<char> labelColor2;
    Vek::CStringT<char> labelTextColorLight;
    Vek::CStringT<char> labelTextColorDark;
    std::int32_t showPoweredBy = 0;
    std::int32_t reserved4 = 0;
};

struct UuiMeetingPasscodeInfo {
    Vek::CStringT<char> passcode;
    Vek::CStringT<char> numericPasscode;
    std::int32_t showPasscode = 0;
    std::int32_t showNumericPasscode = 0;
};

struct UuiMeetingLinkInfo {
    Vek::CStringT<char> inviteLink;
    Vek::CStringT<char> eventPageLink;
    std::int32_t showInviteLink = 0;
    std::int32_t showEventPage = 0;
};

// The security popover's records. A flag is non-zero for yes.
struct EncryptionStatusInfo {
    std::uint32_t sectionShown = 0;
    std::uint32_t kind = 0;  // 2 end-to-end, 3 post-quantum end-to-end; 0 and 4 hide the title
    std::uint32_t canVerify = 0;
    std::uint32_t unencryptedPresent = 0;
    std::uint64_t unencryptedCount = 0;
    std::uint32_t learnMoreShown = 0;
    Vek::CStringT<char> learnMoreUrl;
    std::uint32_t endToEndOn = 0;
};

struct AuthenticationFlags {
    std::uint32_t sectionShown = 0;
    std::uint32_t authenticateShown = 0;
    std::uint32_t authenticated = 0;
    std::uint32_t enableSettingShown = 0;
};

inline constexpr std::uint32_t CONF_DC_REGION_TYPE_PUBLIC = 1;
inline constexpr std::uint32_t CONF_DC_REGION_TYPE_HYBRID = 2;
inline constexpr std::uint32_t CONF_DC_REGION_TYPE_ONPREM = 3;

struct DataCenterInfo {
    std::uint32_t kind = 0;  // a CONF_DC_REGION_TYPE_ value; others: none
    Vek::CStringT<char> hybridSentence;
    // Public: choose the sentences naming "@3"; hybrid: the host controls the connection.
    std::uint32_t firstFlag = 0;
    std::uint32_t showController = 0;  // hybrid
    Vek::CStringT<char> controllerName;
    Vek::CStringT<char> learnMoreUrl;
    Vek::CStringT<char> text3;  // "@3" (public, first flag set)
    Vek::CStringT<char> text1;  // "@1" (public)
    std::vector<Vek::CStringT<char>> dataCenterNames;
    std::uint32_t learnMoreShown = 0;
};

struct SecurityCodeInfo {
    std::uint32_t hasCode = 0;
    Vek::CStringT<char> code;
    std::uint64_t seconds = 0;  // how long ago the code changed
    Vek::CStringT<char> name;
    std::uint32_t twoLines = 0;
    std::uint32_t breakoutRoom = 0;
};

struct UnencryptedEntry {
    std::uint32_t reserved1 = 0;
    Vek::CStringT<char> name;
    std::uint32_t audio = 0;
    std::uint32_t video = 0;
    std::uint32_t share = 0;
    std::uint32_t reserved2 = 0;
};

struct UnencryptedExceptionsInfo {
    std::uint32_t listAvailable = 0;
    std::uint64_t count = 0;
    std::uint32_t livestream = 0;
    std::uint32_t includeSecondList = 0;
    std::vector<UnencryptedEntry> entries;
    std::vector<UnencryptedEntry> secondEntries;
};

struct SecurityActionFlags {
    std::uint32_t reportShown = 0;
    std::uint32_t securityOptionShown = 0;
};

struct DeepfakeDetectionInfo {
    std::uint32_t sectionShown = 0;
    Vek::CStringT<char> reserved;
    std::uint32_t exceptionsPresent = 0;
    std::uint16_t exceptionCount = 0;
    std::uint32_t viewButtonShown = 0;
};

// The host's meeting-information records and the security popover's actions.
class IMeetingInfoDataApi {
public:
    virtual ~IMeetingInfoDataApi() = default;
    virtual UuiMeetingInfo GetMeetingInfo() = 0;
    virtual UuiMeetingPasscodeInfo GetMeetingPasscodeInfo() = 0;
    virtual UuiMeetingLinkInfo GetMeetingLinkInfo(ConfInstParam inst) = 0;
    virtual EncryptionStatusInfo GetEncryptionStatus(ConfInstParam inst) = 0;
    virtual AuthenticationFlags GetAuthenticationFlags() = 0;
    virtual DataCenterInfo GetDataCenterInfo() = 0;
    virtual SecurityCodeInfo GetSecurityCode(ConfInstParam inst) = 0;
    virtual UnencryptedExceptionsInfo GetUnencryptedExceptions(ConfInstParam inst) = 0;
    virtual SecurityActionFlags GetSecurityActionFlags(ConfInstParam inst) = 0;
    virtual DeepfakeDetectionInfo GetDeepfakeDetectionInfo(ConfInstParam inst) = 0;
    virtual void Authenticate() = 0;
    virtual void OpenAuthenticationSetting() = 0;
    virtual void ShowDeepfakeExceptions() = 0;
};

// Told when meeting information changes; every operation has a neutral default.
class IMeetingInfoPanelSink {
public:
    virtual ~IMeetingInfoPanelSink() = default;
    virtual void OnMeetingInfoChanged() {}
    virtual void OnEncryptionInfoChanged() {}
    virtual void OnDataCenterInfoChanged() {}
    virtual void OnSecurityActionsChanged() {}
    virtual void OnPoweredByChanged() {}
    // A notice no popover of the library answers.
    virtual void OnMeetingLabelChanged() {}
    virtual void OnUnencryptedExceptionsChanged() {}
    virtual void OnSecurityCodeChanged() {}
    virtual void ClosePanel() {}
};

class IMeetingInfoUniversalUiSink {
public:
    virtual ~IMeetingInfoUniversalUiSink() = default;
    // Both hand out the sink that hears the notices; null for none.
    virtual IMeetingInfoPanelSink* GetPanelSink() { return nullptr; }
    virtual IMeetingInfoPanelSink* GetMeetingInfoPanelSink() { return nullptr; }
};

class IMeetingInfoUniversalUiApi {
public:
    virtual ~IMeetingInfoUniversalUiApi() = default;
    virtual void AddSink(IMeetingInfoUniversalUiSink* sink) = 0;
    virtual void RemoveSink(IMeetingInfoUniversalUiSink* sink) = 0;
    // Null outside a meeting that offers the records.
    virtual IMeetingInfoDataApi* GetMeetingInfoDataApi() = 0;
};

// ---- Conference user actions (make host, co-host, remove participant).
class IUuiConfUserActionDialogSink {
public:
    virtual ~IUuiConfUserActionDialogSink() = default;
    // type: a UuiConfUserActionDialogType.
    virtual void ShowDialog(int type, const UuiConfUserKey& key) = 0;
    // A key of keyType kNone hides the type for every participant.
    virtual void HideDialog(int type, const UuiConfUserKey& key) = 0;
    virtual void OnDialogUpdated(int type, const UuiConfUserKey& key,
                                 const UuiConfUserActionDialogUpdateParam& param) = 0;
};

class IConfUserActionUniversalUiSink {
public:
    virtual ~IConfUserActionUniversalUiSink() = default;
    // The sink that receives the dialog requests; null where none serves.
    virtual IUuiConfUserActionDialogSink* GetConfUserActionDialogSink() { return nullptr; }
};

class IConfUserActionUniversalUiApi {
public:
    virtual ~IConfUserActionUniversalUiApi() = default;
    virtual void AddConfUserActionSink(IConfUserActionUniversalUiSink* sink) = 0;
    virtual void RemoveConfUserActionSink(IConfUserActionUniversalUiSink* sink) = 0;
    // Each may be null.
    virtual IUuiMakeHostDialogLogic* GetUuiMakeHostDialogLogic() = 0;
    virtual IUuiMakeCoHostDialogLogic* GetUuiMakeCoHostDialogLogic() = 0;
    virtual IUuiModifyCoHostDialogLogic* GetUuiModifyCoHostDialogLogic() = 0;
    virtual IUuiRemoveUserDialogLogic* GetRemoveUserDialogLogic() = 0;
};

// ---- Leave session (automatic end of a meeting).
// The countdown of an inactive meeting: seconds until it ends on its own.
struct UuiAutoEndMeetingAlertInfo {
    std::int32_t count_down_ = 300;
    std::int32_t is_webinar_ = 0;  // non-zero for a webinar
};

class IUuiAutoEndMeetingAlertSink {
public:
    virtual ~IUuiAutoEndMeetingAlertSink() = default;
    virtual void ShowAutoEndMeetingAlert(const UuiAutoEndMeetingAlertInfo& info) = 0;
    virtual void CloseAutoEndMeetingAlert() = 0;
    virtual void UpdateAutoEndMeetingAlert(const UuiAutoEndMeetingAlertInfo& info) = 0;
};

// Hears the user's answer to the automatic-end alert.
class IUuiAutoEndMeetingAlertApi {
public:
    virtual ~IUuiAutoEndMeetingAlertApi() = default;
    virtual void OnKeepMeetingActive(bool dontAutoEnd) = 0;
    virtual void OnEndMeeting(bool dontAutoEnd) = 0;
};

class ILeaveSessionUniversalUiSink {
public:
    virtual ~ILeaveSessionUniversalUiSink() = default;
    virtual IUuiAutoEndMeetingAlertSink* GetAutoEndMeetingAlertSink() { return nullptr; }
};

class ILeaveSessionUniversalUiApi {
public:
    virtual ~ILeaveSessionUniversalUiApi() = default;
    virtual void AddLeaveSessionSink(ILeaveSessionUniversalUiSink* sink) = 0;
    virtual void RemoveLeaveSessionSink(ILeaveSessionUniversalUiSink* sink) = 0;
    virtual IUuiAutoEndMeetingAlertApi* GetAutoEndMeetingAlertApi() = 0;
};

// ---- Archiving.
// The choice of joining a meeting that is being archived.
class IUuiJoinWithoutArchiveDialogSink {
public:
    virtual ~IUuiJoinWithoutArchiveDialogSink() = default;
    virtual void ShowJoinWithoutArchiveDialog() = 0;
    virtual void CloseJoinWithoutArchiveDialog() = 0;
};

class IUuiJoinWithoutArchiveDialogLogic {
public:
    virtual ~IUuiJoinWithoutArchiveDialogLogic() = default;
    virtual Vek::CStringT<char> GetDialogTitle() = 0;
    virtual Vek::CStringT<char> GetDialogText() = 0;
    virtual Vek::CStringT<char> GetJoinButtonText() = 0;
    virtual void OnJoinWithoutArchive() = 0;
    virtual void OnLeaveWithoutJoining() = 0;
};

class IUuiArchiveApiSink {
public:
    virtual ~IUuiArchiveApiSink() = default;
    virtual IUuiJoinWithoutArchiveDialogSink* GetJoinWithoutArchiveDialogSink() { return nullptr; }
};

class IArchiveUniversalUiApi {
public:
    virtual ~IArchiveUniversalUiApi() = default;
    virtual void AddArchiveSink(IUuiArchiveApiSink* sink) = 0;
    virtual void RemoveArchiveSink(IUuiArchiveApiSink* sink) = 0;
    virtual IUuiJoinWithoutArchiveDialogLogic* GetJoinWithoutArchiveDialogLogic() = 0;
};

// The host object that hears the answer to the custom archive confirmation;
// handed to the alert manager as SetHostContext's pointer.
class IArchiveCustomConfirmReceiver {
public:
    virtual ~IArchiveCustomConfirmReceiver() = default;
    virtual void OnArchiveConfirmJoin(bool archive) = 0;
    virtual void OnArchiveConfirmLeave() = 0;
};

// ---- Deepfake detection. The dialog sinks and logics are in host/uui_deepfake.h.
class IUuiDeepfakeRiskDetectedDialogSink;
class IUuiRiskDetectedDialogLogic;
class IUuiEnableDeepfakeDetectionConfirmDialogSink;
class IUuiDeepfakeDetectionDisclaimerSink;
class IUuiDeepfakeDetectionExceptionDialogSink;
class IUuiEnableDetectionConfirmLogic;
class IUuiDetectionDisclaimerLogic;
class IUuiDetectionExceptionLogic;

class IUuiDeepfakeApiSink {
public:
    virtual ~IUuiDeepfakeApiSink() = default;
    virtual IUuiDeepfakeRiskDetectedDialogSink* GetRiskDetectedDialogSink() { return nullptr; }
    virtual IUuiEnableDeepfakeDetectionConfirmDialogSink* GetEnableDetectionConfirmDialogSink() { return nullptr; }
    virtual IUuiDeepfakeDetectionDisclaimerSink* GetDetectionDisclaimerDialogSink() { return nullptr; }
    virtual IUuiDeepfakeDetectionExceptionDialogSink* GetDetectionExceptionDialogSink() { return nullptr; }
};

class IDeepfakeUniversalUiApi {
public:
    virtual ~IDeepfakeUniversalUiApi() = default;
    virtual void AddDeepfakeSink(IUuiDeepfakeApiSink* sink) = 0;
    virtual void RemoveDeepfakeSink(IUuiDeepfakeApiSink* sink) = 0;
    virtual IUuiRiskDetectedDialogLogic* GetRiskDetectedDialogLogic() = 0;
    virtual IUuiEnableDetectionConfirmLogic* GetEnableDetectionConfirmLogic() = 0;
    virtual IUuiDetectionDisclaimerLogic* GetDetectionDisclaimerLogic() = 0;
    virtual IUuiDetectionExceptionLogic* GetDetectionExceptionLogic() = 0;
};

// ---- Custom disclaimers: the disclaimer sink hands out the custom-disclaimer
// sink, which hands out the consolidated and standalone sinks.
struct UuiCustomDisclaimerId;
struct UuiConsolidatedDisclaimerUpdate;  // host/uui_disclaimer.h

class IUuiConsolidatedDisclaimerApiSink {
public:
    virtual ~IUuiConsolidatedDisclaimerApiSink() = default;
    virtual IUuiConsolidatedDisclaimerApiSink* GetConsolidatedDisclaimerApiSink() { return nullptr; }
    virtual void ShowConsolidatedCustomDisclaimer() = 0;
    virtual void UpdateConsolidatedCustomDisclaimer(const UuiConsolidatedDisclaimerUpdate& update) = 0;
    virtual void CloseConsolidatedCustomDisclaimer() = 0;
    virtual void ActivateConsolidatedCustomDisclaimer() = 0;
};

class IUuiStandaloneDisclaimerApiSink {
public:
    virtual ~IUuiStandaloneDisclaimerApiSink() = default;
    virtual IUuiStandaloneDisclaimerApiSink* GetStandaloneDisclaimerApiSink() { return nullptr; }
    virtual void ShowStandaloneCustomDisclaimer(const UuiCustomDisclaimerId& id) = 0;
    virtual void UpdateStandaloneCustomDisclaimer(const UuiCustomDisclaimerId& id) = 0;
    virtual void CloseStandaloneCustomDisclaimer(const UuiCustomDisclaimerId& id) = 0;
    virtual void ActivateStandaloneCustomDisclaimer(const UuiCustomDisclaimerId& id) = 0;
};

class IUuiCustomDisclaimerApiSink : public IUuiConsolidatedDisclaimerApiSink, public IUuiStandaloneDisclaimerApiSink {
public:
    ~IUuiCustomDisclaimerApiSink() override = default;
};

class IUuiDisclaimerApiSink {
public:
    virtual ~IUuiDisclaimerApiSink() = default;
    virtual IUuiCustomDisclaimerApiSink* GetCustomDisclaimerApiSink() { return nullptr; }
};

class IUuiCustomDisclaimerApi;  // host/uui_disclaimer.h

class IDisclaimerUniversalUiApi {
public:
    virtual ~IDisclaimerUniversalUiApi() = default;
    virtual void AddDisclaimerSink(IUuiDisclaimerApiSink* sink) = 0;
    virtual void RemoveDisclaimerSink(IUuiDisclaimerApiSink* sink) = 0;
    virtual IUuiCustomDisclaimerApi* GetCustomDisclaimerApi() = 0;
};

// ---- Share.
class IShareAlertUniversalUiSink;

class IShareUniversalUiSink {
public:
    virtual ~IShareUniversalUiSink() = default;
    virtual IShareAlertUniversalUiSink* GetShareAlertSink() { return nullptr; }
};

class IShareUniversalUiApi {
public:
    virtual ~IShareUniversalUiApi() = default;
    virtual void AddShareSink(IShareUniversalUiSink* sink) = 0;
    virtual void RemoveShareSink(IShareUniversalUiSink* sink) = 0;
};

// ---- Assistant, voice notes and transcripts: host/uui_bva.h.

// ---- Clinical notes.
class IClinicalNoteUniversalUiSink {
public:
    virtual ~IClinicalNoteUniversalUiSink() = default;
    virtual void OnClinicalNoteStatusChanged() {}
};

class IClinicalNoteUniversalUiApi {
public:
    virtual ~IClinicalNoteUniversalUiApi() = default;
    virtual void AddSink(IClinicalNoteUniversalUiSink* sink) = 0;
    virtual void RemoveSink(IClinicalNoteUniversalUiSink* sink) = 0;
    // Non-zero: the action row offers to create a note; 0: to ask the host to cancel it.
    virtual unsigned GetNoteActionKind() = 0;
    // Non-zero: the action row is shown.
    virtual unsigned IsNoteActionVisible() = 0;
    // Creates the note, or asks the host to cancel it, by the action kind.
    virtual void DoNoteAction(ConfInstParam inst) = 0;
};

}  // namespace ns_hv_conf_universal_ui
