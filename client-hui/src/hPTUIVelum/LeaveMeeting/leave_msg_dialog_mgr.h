#pragma once
// Shell: opens no leave-message dialog until the after-meeting dialogs are
// built; closing, bringing to front and the visibility query act on a window
// it does not open yet. The leave-meeting hub owns the manager; the host
// reaches it through the hub as ILeaveMsgDialogMgr.
#include <memory>

#include <HalvoTask/halvo_task.h>
#include <hUI/window.h>

class ILeaveMsgDialogMgr {
public:
    virtual ~ILeaveMsgDialogMgr() = default;
    virtual void Init() = 0;
    // Drops pending tasks, hides and closes the window and releases it.
    virtual void Uninit() = 0;
    // Hides and closes the window; it stays referenced until the next show or Uninit.
    virtual void CloseDialog() = 0;
    virtual bool IsDialogVisible() = 0;
    // Makes a visible window the key window.
    virtual void BringDialogToFront() = 0;
};

class LeaveMsgDialogMgr : public ILeaveMsgDialogMgr, public ISafeBaseUniKeyHelper<LeaveMsgDialogMgr> {
public:
    LeaveMsgDialogMgr() = default;
    ~LeaveMsgDialogMgr() override;

    void Init() override;
    void Uninit() override;
    void CloseDialog() override;
    bool IsDialogVisible() override;
    void BringDialogToFront() override;

private:
    std::shared_ptr<hui::HUIWindow> window_;
};
