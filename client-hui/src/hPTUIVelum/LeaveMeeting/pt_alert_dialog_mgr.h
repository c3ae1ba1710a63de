#pragma once
// Shell: shows no meeting-ended alert until the leave-meeting flow is built;
// Uninit and the visibility query act on a window it does not open yet. The
// leave-meeting hub owns the manager; the host reaches it through the hub as
// IPTAlertDialogMgr.
#include <memory>

#include <HalvoTask/halvo_task.h>
#include <hUI/window.h>

class IPTAlertDialogMgr {
public:
    virtual ~IPTAlertDialogMgr() = default;
    virtual void Init() = 0;
    // Drops pending tasks and closes the current alert silently, releasing its window.
    virtual void Uninit() = 0;
    // Whether an alert window exists and is shown.
    virtual bool IsDialogVisible() = 0;
};

class PTAlertDialogMgr : public IPTAlertDialogMgr, public ISafeBaseUniKeyHelper<PTAlertDialogMgr> {
public:
    PTAlertDialogMgr() = default;
    ~PTAlertDialogMgr() override = default;

    void Init() override;
    void Uninit() override;
    bool IsDialogVisible() override;

private:
    std::shared_ptr<hui::HUIWindow> window_;
};
