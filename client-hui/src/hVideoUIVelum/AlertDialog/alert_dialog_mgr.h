#pragma once
// The meeting window's manager of the conference's small alerts. It registers
// its sinks with the universal-UI root and the leave-session, conference
// user-action and archive interfaces (the deepfake interface once the host
// reports it created) and shows the automatic-end alert, the deepfake risk
// cards, the deepfake detection's enable confirmation, disclaimer and exception dialogs, the
// removal confirmation, the join-without-archive choice and the custom archive
// confirmation. The hub
// creates it first, runs Init at once, and runs Uninit before deleting it.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include <HalvoTask/halvo_task.h>
#include <hUI/state.h>
#include <hUI/window.h>
#include <host/universal_ui.h>
#include <host/uui_deepfake.h>

#include "hUIModule/hui_video_mgr_hub.h"

class AutoEndMeetingAlertModel;
struct DeepfakeRiskDialogEntry;
class IHUIPopupDialog;
class IHUIRawPopupDialog;

// What the host sees of the alert dialog manager.
class IAlertDialogMgr : public IHuiVideoMgrBase {
public:
    ~IAlertDialogMgr() override = default;
    // The host object (an IArchiveCustomConfirmReceiver) that hears the
    // archive confirmation's answer; null allowed.
    virtual void SetHostContext(void* receiver) { (void)receiver; }
    virtual void ShowArchiveCustomConfirmDialog(const std::string& title, const std::string& description,
                                                const std::string& warning, const std::string& archiveOption,
                                                const std::string& noArchiveOption) {
        (void)title, (void)description, (void)warning, (void)archiveOption, (void)noArchiveOption;
    }
    virtual void CloseArchiveCustomConfirmDialog() {}
    virtual void SetWindowParent(void* parent) { (void)parent; }
};

class AlertDialogMgr : public IAlertDialogMgr,
                       public ns_hv_conf_universal_ui::IHvConfUniversalUiSink,
                       public ns_hv_conf_universal_ui::ILeaveSessionUniversalUiSink,
                       public ns_hv_conf_universal_ui::IUuiAutoEndMeetingAlertSink,
                       public ns_hv_conf_universal_ui::IUuiDeepfakeApiSink,
                       public ns_hv_conf_universal_ui::IUuiDeepfakeRiskDetectedDialogSink,
                       public ns_hv_conf_universal_ui::IUuiEnableDeepfakeDetectionConfirmDialogSink,
                       public ns_hv_conf_universal_ui::IUuiDeepfakeDetectionDisclaimerSink,
                       public ns_hv_conf_universal_ui::IUuiDeepfakeDetectionExceptionDialogSink,
                       public ns_hv_conf_universal_ui::IConfUserActionUniversalUiSink,
                       public ns_hv_conf_universal_ui::IUuiConfUserActionDialogSink,
                       public ns_hv_conf_universal_ui::IUuiArchiveApiSink,
                       public ns_hv_conf_universal_ui::IUuiJoinWithoutArchiveDialogSink,
                       public ISafeBaseUniKeyHelper<AlertDialogMgr> {
public:
    AlertDialogMgr() = default;
    ~AlertDialogMgr() override;
    AlertDialogMgr(const AlertDialogMgr&) = delete;
    AlertDialogMgr& operator=(const AlertDialogMgr&) = delete;

    // Registers the sinks with the universal-UI root, the leave-session, the
    // conference user-action and the archive interfaces, each where it exists.
    void Init() override;
    // Removes what Init and the deepfake notification registered and closes
    // every popup at once; the automatic-end window stays until destruction.
    void Uninit() override;

    void SetHostContext(void* receiver) override;
    void ShowArchiveCustomConfirmDialog(const std::string& title, const std::string& description,
                                        const std::string& warning, const std::string& archiveOption,
                                        const std::string& noArchiveOption) override;
    void CloseArchiveCustomConfirmDialog() override;
    void SetWindowParent(void* parent) override;

    ns_hv_conf_universal_ui::IUuiAutoEndMeetingAlertSink* GetAutoEndMeetingAlertSink() override { return this; }
    void ShowAutoEndMeetingAlert(const ns_hv_conf_universal_ui::UuiAutoEndMeetingAlertInfo& info) override;
    void CloseAutoEndMeetingAlert() override;
    void UpdateAutoEndMeetingAlert(const ns_hv_conf_universal_ui::UuiAutoEndMeetingAlertInfo& info) override;

    ns_hv_conf_universal_ui::IUuiDeepfakeRiskDetectedDialogSink* GetRiskDetectedDialogSink() override { return this; }
    void ShowDeepfakeRiskDetected(const ns_hv_conf_universal_ui::ConfInstParam& conf, std::uint32_t userId) override;
    void CloseDeepfakeRiskDetected(const ns_hv_conf_universal_ui::ConfInstParam& conf, std::uint32_t userId) override;
    void UpdateRiskParticipantName(const ns_hv_conf_universal_ui::ConfInstParam& conf, std::uint32_t userId,
                                   const std::string& name) override;
    void UpdateRiskDetail(const ns_hv_conf_universal_ui::ConfInstParam& conf, std::uint32_t userId,
                          const std::string& detail) override;
    void SetRiskEntryStatus(const ns_hv_conf_universal_ui::ConfInstParam& conf, std::uint32_t userId,
                            int status) override;

    ns_hv_conf_universal_ui::IUuiEnableDeepfakeDetectionConfirmDialogSink* GetEnableDetectionConfirmDialogSink()
        override {
        return this;
    }
    ns_hv_conf_universal_ui::IUuiDeepfakeDetectionDisclaimerSink* GetDetectionDisclaimerDialogSink() override {
        return this;
    }
    ns_hv_conf_universal_ui::IUuiDeepfakeDetectionExceptionDialogSink* GetDetectionExceptionDialogSink() override {
        return this;
    }
    void ShowEnableDeepfakeDetectionConfirm() override;
    void CloseEnableDeepfakeDetectionConfirm() override;
    void ShowDeepfakeDisclaimer() override;
    void CloseDeepfakeDisclaimer() override;
    void SetDeepfakeDisclaimerTitle(const std::string& title) override;
    void SetDeepfakeDisclaimerText(const std::string& text) override;
    void SetDeepfakeDisclaimerDeclineKind(int kind) override;
    void ShowDeepfakeException(ns_hv_conf_universal_ui::ConfInstParam conf, std::uint32_t userId,
                               ns_hv_conf_universal_ui::UuiDeepfakeDetectionExceptionType type) override;
    void CloseDeepfakeException() override;
    // "Decline" for kind 4, the leave-meeting text for any other kind.
    static std::string GetDeclineButtonText(int kind);

    ns_hv_conf_universal_ui::IUuiConfUserActionDialogSink* GetConfUserActionDialogSink() override { return this; }
    // Only type 4 (remove participant) is served here; the other types belong
    // to the conference user-action dialogs, which have a sink of their own.
    void ShowDialog(int type, const ns_hv_conf_universal_ui::UuiConfUserKey& key) override;
    void HideDialog(int type, const ns_hv_conf_universal_ui::UuiConfUserKey& key) override;
    void OnDialogUpdated(int type, const ns_hv_conf_universal_ui::UuiConfUserKey& key,
                         const ns_hv_conf_universal_ui::UuiConfUserActionDialogUpdateParam& param) override;

    ns_hv_conf_universal_ui::IUuiJoinWithoutArchiveDialogSink* GetJoinWithoutArchiveDialogSink() override {
        return this;
    }
    void ShowJoinWithoutArchiveDialog() override;
    void CloseJoinWithoutArchiveDialog() override;

    // The deepfake interface is given its sink only once the host reports it created.
    void OnUniversalUiApiCreated(int apiType) override;
    void OnUniversalUiApiDestroyed(int apiType) override;

    bool IsUninitializing() const { return uninitializing_; }

private:
    void EnsureRiskEntry(const ns_hv_conf_universal_ui::ConfInstParam& conf, std::uint32_t userId, void* parent);
    // User id 0: every card.
    void CloseDeepfakeRiskDetected(std::uint32_t userId);
    void ShowEnableDeepfakeDetectionConfirm(void* parent);
    void ShowDeepfakeDisclaimer(void* parent);
    void ShowDeepfakeException(const std::string& participantName,
                               ns_hv_conf_universal_ui::UuiDeepfakeDetectionExceptionType type, void* parent);
    // Takes the popup out of its field and closes it: at once while
    // uninitializing, else in a posted task (it may be closing from its own
    // callback).
    void CloseDeepfakePopup(std::shared_ptr<IHUIPopupDialog>& field, bool clearClosedCallback);
    void ShowRemoveParticipantDialog(const std::string& participantName, bool showDisallowUserRejoinHint,
                                     bool showReportCheckbox, bool reportCheckboxChecked, void* parent);
    // Closes at once and reports nothing.
    void CloseRemoveParticipantDialog();

    void* parentWindow_ = nullptr;
    std::shared_ptr<AutoEndMeetingAlertModel> autoEndModel_;
    std::shared_ptr<hui::HUIWindow> autoEndWindow_;
    std::unordered_map<std::uint32_t, std::shared_ptr<DeepfakeRiskDialogEntry>> riskEntries_;
    std::shared_ptr<IHUIPopupDialog> enableDetectionDialog_;
    std::shared_ptr<IHUIPopupDialog> detectionDisclaimerDialog_;
    std::shared_ptr<IHUIPopupDialog> detectionExceptionDialog_;
    hui::State<std::string> disclaimerText_;
    int disclaimerDeclineKind_ = 3;
    std::shared_ptr<IHUIPopupDialog> removeParticipantDialog_;
    std::shared_ptr<IHUIRawPopupDialog> archiveConfirmDialog_;
    std::shared_ptr<IHUIPopupDialog> joinWithoutArchiveDialog_;
    ns_hv_conf_universal_ui::IArchiveCustomConfirmReceiver* archiveConfirmReceiver_ = nullptr;
    ns_hv_conf_universal_ui::ConfInstParam exceptionConf_;
    std::uint32_t exceptionUserId_ = 0;
    ns_hv_conf_universal_ui::UuiConfUserKey removalKey_;
    bool uninitializing_ = false;
    // The deepfake interface the sink was added to, so that Uninit can take it
    // back even if the host never reports the interface destroyed.
    ns_hv_conf_universal_ui::IDeepfakeUniversalUiApi* deepfakeApiWithSink_ = nullptr;
    // Posted card closes check it, so they do nothing once the manager is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::weak_ptr<int> self_ = alive_;
};
