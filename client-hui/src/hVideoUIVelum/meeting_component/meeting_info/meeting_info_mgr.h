#pragma once
// The meeting-information window of the meeting window: a child window whose
// content is the meeting information card. The manager holds every state the
// card and its rows bind to, fills them from the host's meeting-information
// records, the lock-meeting option and the meeting dark mode, hears the
// host's change notices, and forwards the window's events and the card's
// entries to the sink the host installs. The hub creates it and runs
// IInitializable::Initialize on it at once; everything runs on the main thread.
#include <cstdint>
#include <memory>
#include <string>

#include <host/uui_features.h>
#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/window.h>

#include "hUIModule/IInitializable.h"
#include "hUIModule/dialog_states.h"

// The host's sink of the information window; every call is skipped while none
// is installed.
class IHUIMeetingInfoMgrSink {
public:
    virtual ~IHUIMeetingInfoMgrSink() = default;
    // True when the text reached the clipboard.
    virtual bool CopyTextToClipboard(const std::string& text) = 0;
    virtual void OnViewMeetingDetailsClicked() = 0;
    virtual void OnHostToolsClicked() = 0;
    virtual void OnWindowCloseRequested(bool flag) = 0;
    virtual void OnWindowSizeChanged(std::int32_t width, std::int32_t height) = 0;
    virtual bool ShouldHideOnDeactivate() = 0;
    // Not called by the library.
    virtual void OnWindowMoved() {}
    virtual void OnWindowShownChanged(bool shown) = 0;
};

// What the host sees of the meeting-information manager.
class IHUIMeetingInfoMgr {
public:
    virtual ~IHUIMeetingInfoMgr() = default;
    // Builds and shows a new window and card under the parent window.
    virtual void ShowWindow(std::uint64_t parentNativeWindow) = 0;
    virtual void HideWindow() = 0;
    // Releases the window without hiding it first.
    virtual void CloseWindow() = 0;
    // Places the window's top-left corner at (x, y + its height); kept for
    // later resizes when both are 0 or more.
    virtual void SetPosition(std::int32_t x, std::int32_t y) = 0;
    virtual void SetSink(IHUIMeetingInfoMgrSink* sink) = 0;
    virtual void SetViewMeetingDetailsVisible(bool visible) = 0;
    virtual bool IsVisible() = 0;
    // 0 without a window.
    virtual std::uintptr_t GetNativeWindowHandle() = 0;
    // The frame as the toolkit reports it; all zero without a window.
    virtual hui::Rect GetWindowRect() = 0;
};

class CMeetingInfoMgr : public IHUIMeetingInfoMgr,
                        public IInitializable,
                        public hui::IHUIWindowEventSink,
                        public ns_hv_conf_universal_ui::IMeetingInfoUniversalUiSink,
                        public ns_hv_conf_universal_ui::IMeetingInfoPanelSink,
                        public ns_hv_conf_universal_ui::IMeetingControlUniversalUiSink,
                        public ns_hv_conf_universal_ui::IUuiHostToolWindowSink,
                        public ns_hv_conf_universal_ui::IUuiHostToolPanelSink {
public:
    struct TopicBlock {
        hui::State<bool> shown{true};  // not otherwise used
        hui::State<bool> topicReadOnly{false};
        hui::State<std::string> topic;
    };

    CMeetingInfoMgr() = default;
    // Takes both sinks back from the host, then lets the window go.
    ~CMeetingInfoMgr() override;
    CMeetingInfoMgr(const CMeetingInfoMgr&) = delete;
    CMeetingInfoMgr& operator=(const CMeetingInfoMgr&) = delete;

    // IHUIMeetingInfoMgr
    void ShowWindow(std::uint64_t parentNativeWindow) override;
    void HideWindow() override;
    void CloseWindow() override;
    void SetPosition(std::int32_t x, std::int32_t y) override;
    void SetSink(IHUIMeetingInfoMgrSink* sink) override { sink_ = sink; }
    void SetViewMeetingDetailsVisible(bool visible) override { showViewMeetingDetails = visible; }
    bool IsVisible() override { return window_ && window_->IsVisible(); }
    std::uintptr_t GetNativeWindowHandle() override;
    hui::Rect GetWindowRect() override { return window_ ? window_->GetFrame() : hui::Rect{}; }

    // IInitializable: registers both sinks, fills every state, follows the
    // meeting dark mode.
    void initializeState() override;
    void initializeStateHandler() override;

    // Host sinks.
    ns_hv_conf_universal_ui::IMeetingInfoPanelSink* GetPanelSink() override { return GetMeetingInfoPanelSink(); }
    ns_hv_conf_universal_ui::IMeetingInfoPanelSink* GetMeetingInfoPanelSink() override { return this; }
    void OnMeetingInfoChanged() override;
    void OnPoweredByChanged() override;
    ns_hv_conf_universal_ui::IUuiHostToolWindowSink* GetHostToolWindowSink() override { return this; }
    ns_hv_conf_universal_ui::IUuiHostToolPanelSink* GetHostToolPanelSink() override { return this; }
    void OnHostControlOptionChanged(int optionId) override;

    // Toolkit window events.
    void OnWndActivateChanged(unsigned long id, int state) override { OnWndActiveChanged(id, state != 0); }
    void OnWndShowStateChanged(unsigned long id, int state) override { OnWndShownChanged(id, state != 0); }
    // Keeps the window: the host closes it when it wants to.
    bool OnWndCloseRequested(unsigned long id) override;
    void OnWndFrameChanged(unsigned long id, const hui::Rect& frame) override;
    void OnWndActiveChanged(unsigned long id, bool active);
    void OnWndShownChanged(unsigned long id, bool shown);

    void RefreshMeetingInfo();
    void RefreshLockState();
    void RefreshPoweredBy();
    // The host's topic comes back (an unsaved edit is dropped).
    void RevertTopic();
    void UpdateSensitivityTextColor();

    IHUIMeetingInfoMgrSink* Sink() const { return sink_; }
    const std::shared_ptr<hui::HUIWindow>& Window() const { return window_; }

    // "1234567890" as "123 456 7890"; text without digits unchanged.
    static std::string FormatMeetingNumber(const std::string& number);

    TopicBlock topicBlock;
    VisibleTextState inviteLink;
    VisibleTextState eventPageLink;
    VisibleTextState meetingId;
    hui::State<std::string> idLabel;
    VisibleTextState passcode;
    VisibleTextState numericPasscode;
    VisibleTextState hostName;
    VisibleTextState participantId;
    hui::State<bool> showPoweredBy{false};
    hui::State<bool> showEnhancedMedia{false};
    hui::State<bool> showViewMeetingDetails{false};
    hui::State<bool> meetingLocked{false};
    hui::State<bool> showSensitivityLabel{false};
    hui::State<std::string> sensitivityLabelName;
    hui::State<std::string> labelIconColor1;
    hui::State<std::string> labelIconColor2;
    hui::State<std::string> labelTextColor;
    hui::Bind<bool> darkMode{false};
    std::string labelTextColorLight;
    std::string labelTextColorDark;

private:
    bool WindowShown() const { return window_ && window_->IsVisible(); }
    void ReleaseWindow();

    IHUIMeetingInfoMgrSink* sink_ = nullptr;
    std::shared_ptr<hui::HUIWindow> window_;
    std::int32_t x_ = -1;
    std::int32_t y_ = -1;
};

// The meeting-information manager of the client manager's meeting-window
// hub; null without a hub or manager.
CMeetingInfoMgr* GetMeetingInfoMgr();
