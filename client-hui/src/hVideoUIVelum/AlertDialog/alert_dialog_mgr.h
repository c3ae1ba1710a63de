#pragma once
// Shell: registers the alert manager's sinks with the conference and follows
// the deepfake interface as it comes and goes, but shows no alert until the
// in-meeting alerts are built. The hub creates it first, runs Init at once,
// and runs Uninit before deleting it.
#include <HalvoTask/halvo_task.h>
#include <host/universal_ui.h>

#include "hUIModule/hui_video_mgr_hub.h"

// What the host sees of the alert dialog manager.
class IAlertDialogMgr : public IHuiVideoMgrBase {
public:
    ~IAlertDialogMgr() override = default;
};

class AlertDialogMgr : public IAlertDialogMgr,
                       public ns_hv_conf_universal_ui::IHvConfUniversalUiSink,
                       public ns_hv_conf_universal_ui::ILeaveSessionUniversalUiSink,
                       public ns_hv_conf_universal_ui::IConfUserActionUniversalUiSink,
                       public ns_hv_conf_universal_ui::IUuiArchiveApiSink,
                       public ns_hv_conf_universal_ui::IUuiDeepfakeApiSink,
                       public ISafeBaseUniKeyHelper<AlertDialogMgr> {
public:
    AlertDialogMgr() = default;
    ~AlertDialogMgr() override = default;
    AlertDialogMgr(const AlertDialogMgr&) = delete;
    AlertDialogMgr& operator=(const AlertDialogMgr&) = delete;

    // Registers the sinks with the universal-UI root, the leave-session, the
    // conference user-action and the archive interfaces, each where it exists.
    void Init() override;
    // Removes what Init and the deepfake notification registered.
    void Uninit() override;

    // The deepfake interface is given its sink only once the host reports it created.
    void OnUniversalUiApiCreated(int apiType) override;
    void OnUniversalUiApiDestroyed(int apiType) override;

    bool IsUninitializing() const { return uninitializing_; }

private:
    bool uninitializing_ = false;
    // The deepfake interface the sink was added to, so that Uninit can take it
    // back even if the host never reports the interface destroyed.
    ns_hv_conf_universal_ui::IDeepfakeUniversalUiApi* deepfakeApiWithSink_ = nullptr;
};
