#pragma once
// The meeting window's manager of the conference's small alerts. It registers
// its sinks with the universal-UI root and the leave-session, conference
// user-action and archive interfaces (the deepfake interface once the host
// reports it created) and shows, so far, the automatic-end alert, the
// join-without-archive choice and the custom archive confirmation. The hub
// creates it first, runs Init at once, and runs Uninit before deleting it.
#include <cstdint>
#include <memory>
#include <string>

#include <HalvoTask/halvo_task.h>
#include <hUI/window.h>
#include <host/universal_ui.h>

#include "hUIModule/hui_video_mgr_hub.h"

class AutoEndMeetingAlertModel;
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
                       public ns_hv_conf_universal_ui::IConfUserActionUniversalUiSink,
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
    void* parentWindow_ = nullptr;
    std::shared_ptr<AutoEndMeetingAlertModel> autoEndModel_;
    std::shared_ptr<hui::HUIWindow> autoEndWindow_;
    std::shared_ptr<IHUIRawPopupDialog> archiveConfirmDialog_;
    std::shared_ptr<IHUIPopupDialog> joinWithoutArchiveDialog_;
    ns_hv_conf_universal_ui::IArchiveCustomConfirmReceiver* archiveConfirmReceiver_ = nullptr;
    bool uninitializing_ = false;
    // The deepfake interface the sink was added to, so that Uninit can take it
    // back even if the host never reports the interface destroyed.
    ns_hv_conf_universal_ui::IDeepfakeUniversalUiApi* deepfakeApiWithSink_ = nullptr;
};
