#pragma once
// The deepfake interface's dialogs: the sinks the conference asks to show and
// close them, and the logics that hear the user's answers.
#include <cstdint>
#include <string>

#include <host/universal_ui.h>

namespace ns_hv_conf_universal_ui {

enum UuiDeepfakeDetectionExceptionType : std::int32_t {
    kDeepfakeExceptionOldVersion = 1,
    kDeepfakeExceptionDevice = 2,
    kDeepfakeExceptionPoorAudio = 3,
    kDeepfakeExceptionPoorVideo = 4,
    kDeepfakeExceptionPoorAudioAndVideo = 5,
};

enum UuiDeepfakeDialogButtonType : std::int32_t {
    kDeepfakeButtonIgnore = 1,
    kDeepfakeButtonRemoveParticipant = 2,
    kDeepfakeButtonLeaveMeeting = 3,
};

// The warning cards about participants whose video or audio may be synthetic,
// one per user id.
class IUuiDeepfakeRiskDetectedDialogSink {
public:
    virtual ~IUuiDeepfakeRiskDetectedDialogSink() = default;
    virtual void ShowDeepfakeRiskDetected(const ConfInstParam& conf, std::uint32_t userId) = 0;
    // User id 0 closes every card.
    virtual void CloseDeepfakeRiskDetected(const ConfInstParam& conf, std::uint32_t userId) = 0;
    virtual void UpdateRiskParticipantName(const ConfInstParam& conf, std::uint32_t userId,
                                           const std::string& name) = 0;
    virtual void UpdateRiskDetail(const ConfInstParam& conf, std::uint32_t userId, const std::string& detail) = 0;
    virtual void SetRiskEntryStatus(const ConfInstParam& conf, std::uint32_t userId, int status) = 0;
};

class IUuiRiskDetectedDialogLogic {
public:
    virtual ~IUuiRiskDetectedDialogLogic() = default;
    virtual Vek::CStringT<char> GetParticipantName(ConfInstParam conf, std::uint32_t userId) = 0;
    virtual Vek::CStringT<char> GetRiskDetail(ConfInstParam conf, std::uint32_t userId) = 0;
    // 2: the user may remove the participant.
    virtual std::int32_t GetRiskStatus(ConfInstParam conf, std::uint32_t userId) = 0;
    // 1: the detail (the detection's probability) may be shown.
    virtual std::int32_t GetDetailAvailability(ConfInstParam conf, std::uint32_t userId) = 0;
    virtual void OnRiskDialogButton(UuiDeepfakeDialogButtonType button, ConfInstParam conf, std::uint32_t userId) = 0;
};

class IUuiEnableDeepfakeDetectionConfirmDialogSink {
public:
    virtual ~IUuiEnableDeepfakeDetectionConfirmDialogSink() = default;
    virtual void ShowEnableDeepfakeDetectionConfirm() = 0;
    virtual void CloseEnableDeepfakeDetectionConfirm() = 0;
};

class IUuiDeepfakeDetectionDisclaimerSink {
public:
    virtual ~IUuiDeepfakeDetectionDisclaimerSink() = default;
    virtual void ShowDeepfakeDisclaimer() = 0;
    virtual void CloseDeepfakeDisclaimer() = 0;
    virtual void SetDeepfakeDisclaimerTitle(const std::string& title) = 0;
    virtual void SetDeepfakeDisclaimerText(const std::string& text) = 0;
    virtual void SetDeepfakeDisclaimerDeclineKind(int kind) = 0;
};

class IUuiDeepfakeDetectionExceptionDialogSink {
public:
    virtual ~IUuiDeepfakeDetectionExceptionDialogSink() = default;
    virtual void ShowDeepfakeException(ConfInstParam conf, std::uint32_t userId,
                                       UuiDeepfakeDetectionExceptionType type) = 0;
    virtual void CloseDeepfakeException() = 0;
};

class IUuiEnableDetectionConfirmLogic {
public:
    virtual ~IUuiEnableDetectionConfirmLogic() = default;
    virtual void OnEnableDetectionConfirmed(bool dontAskAgain) = 0;
    virtual void OnEnableDetectionDeclined() = 0;
};

class IUuiDetectionDisclaimerLogic {
public:
    virtual ~IUuiDetectionDisclaimerLogic() = default;
    virtual Vek::CStringT<char> GetDisclaimerTitle() = 0;
    virtual Vek::CStringT<char> GetDisclaimerText() = 0;
    // 0: keep the current kind; 4 offers "Decline", others leaving the meeting.
    virtual std::int32_t GetDeclineKind() = 0;
    // 5: continue; otherwise the decline kind.
    virtual void OnDisclaimerResult(int result) = 0;
};

class IUuiDetectionExceptionLogic {
public:
    virtual ~IUuiDetectionExceptionLogic() = default;
    virtual void OnDetectionExceptionAcknowledged(ConfInstParam conf, std::uint32_t userId) = 0;
};

}  // namespace ns_hv_conf_universal_ui
