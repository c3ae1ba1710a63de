#pragma once
// Shell: shows no chat-promotion tip until the after-meeting dialogs are
// built; closing and the visibility query act on a window it does not open
// yet. The leave-meeting hub owns the manager; the host reaches it through the
// hub as IPromoteChatDialogMgr.
#include <memory>

#include <HalvoTask/halvo_task.h>
#include <hUI/window.h>

class IPromoteChatDialogMgr {
public:
    virtual ~IPromoteChatDialogMgr() = default;
    virtual void Init() = 0;
    // Drops pending tasks, hides and closes the window and releases it.
    virtual void Uninit() = 0;
    // Hides and closes the window; it stays referenced until the next show or Uninit.
    virtual void CloseDialog() = 0;
    virtual bool IsDialogVisible() = 0;
};

class PromoteChatDialogMgr : public IPromoteChatDialogMgr, public ISafeBaseUniKeyHelper<PromoteChatDialogMgr> {
public:
    PromoteChatDialogMgr() = default;
    ~PromoteChatDialogMgr() override;

    void Init() override;
    void Uninit() override;
    void CloseDialog() override;
    bool IsDialogVisible() override;

private:
    std::shared_ptr<hui::HUIWindow> window_;
};
