#pragma once
// The after-meeting chat-promotion tip. The leave-meeting hub owns the
// manager; the host reaches it through the hub as IPromoteChatDialogMgr and
// installs its sink on it.
#include <functional>
#include <memory>
#include <string>

#include <HalvoTask/halvo_task.h>
#include <hUI/controls.h>
#include <hUI/state.h>
#include <hUI/window.h>
#include <host/pt_post_meeting.h>

#include "hUIModule/IInitializable.h"

class PromoteChatDialogViewModel : public IInitializable {
public:
    void initializeState() override;
    void initializeStateHandler() override {}
    ~PromoteChatDialogViewModel() override = default;

    hui::State<std::string> badgeText;
    hui::State<std::string> badgeBackground;
    hui::State<std::string> title;
    hui::State<std::string> guideText;
    hui::State<std::string> imageName;
    hui::State<std::string> startChatText;
    hui::State<std::string> gotItText;
    std::function<void()> startChatHandler;
    std::function<void()> gotItHandler;
};

class PromoteChatDialogView : public hui::CustomView<PromoteChatDialogView> {
public:
    explicit PromoteChatDialogView(std::shared_ptr<PromoteChatDialogViewModel> viewModel)
        : viewModel_(std::move(viewModel)) {}
    hui::View Build() override;

private:
    std::shared_ptr<PromoteChatDialogViewModel> viewModel_;
};

class IPromoteChatDialogMgr {
public:
    virtual ~IPromoteChatDialogMgr() = default;
    virtual void Init() = 0;
    // Drops pending tasks, hides and closes the window, releases it and forgets the sink.
    virtual void Uninit() = 0;
    // While a tip is visible it is only made key again.
    virtual void ShowPromoteChatDlg() = 0;
    // Hides and closes the window; it stays referenced until the next show or Uninit.
    virtual void CloseDialog() = 0;
    virtual bool IsDialogVisible() = 0;
    virtual void SetSink(IPromoteChatDialogSink* sink) = 0;
};

class PromoteChatDialogMgr : public IPromoteChatDialogMgr, public ISafeBaseUniKeyHelper<PromoteChatDialogMgr> {
public:
    static constexpr int kShownEvent = 4000;
    static constexpr int kStartChatEvent = 168;

    PromoteChatDialogMgr() = default;
    ~PromoteChatDialogMgr() override;

    void Init() override;
    void Uninit() override;
    void ShowPromoteChatDlg() override;
    void CloseDialog() override;
    bool IsDialogVisible() override;
    void SetSink(IPromoteChatDialogSink* sink) override { sink_ = sink; }

private:
    void ReportPromoteChatEvent(int subEvent);
    void AsyncMakeKey();
    void StartChat();

    std::shared_ptr<hui::HUIWindow> window_;
    std::shared_ptr<PromoteChatDialogViewModel> viewModel_;
    IPromoteChatDialogSink* sink_ = nullptr;
};
