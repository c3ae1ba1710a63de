#pragma once
// The main window's leave-meeting hub: owns the leave-time dialog managers
// and the host-event sink of the leave flow, which it registers with the
// main application.
class IFeedbackDialogMgr;
class ILeaveMsgDialogMgr;
class IPTAlertDialogMgr;
class IPostMeetingAssetMgr;
class IPromoteChatDialogMgr;
class FeedbackDialogMgr;
class LeaveMsgDialogMgr;
class PTAlertDialogMgr;
class PostMeetingAssetMgr;
class PromoteChatDialogMgr;
class HUIIPCEventHandler;
class ILeaveFlowSink;

class ILeaveMeetingMgrHub {
public:
    virtual ~ILeaveMeetingMgrHub() = default;
    // Creates what is missing; the host-event sink is registered once.
    virtual void Init() = 0;
    // Unregisters the sink and deletes every manager and the sink.
    virtual void Uninit() = 0;
    // Null before Init and after Uninit.
    virtual IFeedbackDialogMgr* GetFeedbackDialogMgr() = 0;
    virtual ILeaveMsgDialogMgr* GetLeaveMsgDialogMgr() = 0;
    virtual IPTAlertDialogMgr* GetPTAlertDialogMgr() = 0;
    virtual IPostMeetingAssetMgr* GetPostMeetingAssetMgr() = 0;
    virtual IPromoteChatDialogMgr* GetPromoteChatDialogMgr() = 0;
    virtual HUIIPCEventHandler* GetIPCEventHandler() = 0;
    // The host's leave-flow object, given to the sink and its orchestrator.
    virtual void SetParent(ILeaveFlowSink* parent) = 0;
    // The feedback dialog if visible, else the leave-message dialog if
    // visible, comes to the front; false when neither is visible.
    virtual bool BringVisibleLeaveDialogToFront() = 0;
    virtual bool IsPostMeetingPopupVisible() = 0;
    virtual void ClosePostMeetingPopup() = 0;
    virtual bool IsLeaveMsgDialogVisible() = 0;
    virtual bool IsAnyDialogVisible() = 0;
    // Chat promotion, then the feedback and the bad-experience dialogs.
    virtual void CloseLeaveDialogs() = 0;
};

class LeaveMeetingMgrHub : public ILeaveMeetingMgrHub {
public:
    LeaveMeetingMgrHub() = default;
    // Without Uninit: unregisters a still registered sink, then deletes the
    // sink and the managers (last field first).
    ~LeaveMeetingMgrHub() override;
    LeaveMeetingMgrHub(const LeaveMeetingMgrHub&) = delete;
    LeaveMeetingMgrHub& operator=(const LeaveMeetingMgrHub&) = delete;

    void Init() override;
    void Uninit() override;
    IFeedbackDialogMgr* GetFeedbackDialogMgr() override;
    ILeaveMsgDialogMgr* GetLeaveMsgDialogMgr() override;
    IPTAlertDialogMgr* GetPTAlertDialogMgr() override;
    IPostMeetingAssetMgr* GetPostMeetingAssetMgr() override;
    IPromoteChatDialogMgr* GetPromoteChatDialogMgr() override;
    HUIIPCEventHandler* GetIPCEventHandler() override;
    void SetParent(ILeaveFlowSink* parent) override;
    bool BringVisibleLeaveDialogToFront() override;
    bool IsPostMeetingPopupVisible() override;
    void ClosePostMeetingPopup() override;
    bool IsLeaveMsgDialogVisible() override;
    bool IsAnyDialogVisible() override;
    void CloseLeaveDialogs() override;

private:
    void UnregisterSink();

    FeedbackDialogMgr* feedbackDialogMgr_ = nullptr;
    LeaveMsgDialogMgr* leaveMsgDialogMgr_ = nullptr;
    PTAlertDialogMgr* ptAlertDialogMgr_ = nullptr;
    PostMeetingAssetMgr* postMeetingAssetMgr_ = nullptr;
    PromoteChatDialogMgr* promoteChatDialogMgr_ = nullptr;
    HUIIPCEventHandler* ipcEventHandler_ = nullptr;
    // The host holds the sink while this is set.
    bool sinkRegistered_ = false;
};
