#pragma once
// The leave-message dialog of the main window: a comment, "contact me" with
// a checked email address, submit, a result title, and an automatic close
// two seconds later. The leave-meeting hub owns the manager; the host reaches
// it through the hub as ILeaveMsgDialogMgr.
#include <memory>
#include <string>

#include <HalvoTask/halvo_task.h>
#include <hUI/window.h>

#include "hPTUIVelum/LeaveMeeting/leave_msg_dialog_view.h"

class ILeaveMsgDialogMgr {
public:
    virtual ~ILeaveMsgDialogMgr() = default;
    virtual void Init() = 0;
    // Drops pending tasks, hides and closes the window and releases it and the model.
    virtual void Uninit() = 0;
    // A new dialog in place of any earlier one; the text is appended to the message sent.
    virtual void ShowLeaveMsgDialog(const std::string& messageText) = 0;
    // Hides and closes the window; it stays referenced until the next show or Uninit.
    virtual void CloseDialog() = 0;
    virtual bool IsDialogVisible() = 0;
    // Makes a visible window the key window.
    virtual void BringDialogToFront() = 0;
};

class LeaveMsgDialogMgr : public ILeaveMsgDialogMgr, public ISafeBaseUniKeyHelper<LeaveMsgDialogMgr> {
public:
    static constexpr int kAutoCloseMs = 2000;

    LeaveMsgDialogMgr() = default;
    ~LeaveMsgDialogMgr() override;

    void Init() override;
    void Uninit() override;
    void ShowLeaveMsgDialog(const std::string& messageText) override;
    void CloseDialog() override;
    bool IsDialogVisible() override;
    void BringDialogToFront() override;

private:
    void AsyncMakeKey();
    void StartAutoClose();

    std::shared_ptr<hui::HUIWindow> window_;
    std::shared_ptr<LeaveMsgModel> model_;
};
