#pragma once
// The leave-message dialog of the main window. The leave-meeting hub owns the
// manager; the host reaches it through the hub as ILeaveMsgDialogMgr.
// Shell: ShowLeaveMsgDialog only logs until the dialog's window is built.
#include <memory>
#include <string>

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
    // The host's request text of the meeting side's feedback request.
    virtual void ShowLeaveMsgDialog(const std::string& request) = 0;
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
    void ShowLeaveMsgDialog(const std::string& request) override;

private:
    std::shared_ptr<hui::HUIWindow> window_;
};
