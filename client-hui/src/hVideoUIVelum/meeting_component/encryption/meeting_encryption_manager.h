#pragma once
// The meeting window's security popover: the encryption state, the data
// centres, the security-code page and the list of media that are not
// end-to-end encrypted. The manager keeps every value the three pages show as
// states, rebuilds them from the host's meeting-information records when the
// host reports a change, owns the popover window and switches its pages. The
// hub creates it, runs InitManager at once and UninitManager before deleting
// it; everything runs on the main thread.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>
#include <hUI/window.h>
#include <host/universal_ui.h>

#include "hUIModule/IInitializable.h"

class MeetingEncryptionInnerView;

// The host's sink of the popover.
class IHUIMeetingEncryptionMgrSink {
public:
    virtual ~IHUIMeetingEncryptionMgrSink() = default;
    virtual void OnReportClicked() = 0;
    virtual void OnSecurityOptionClicked() = 0;
    virtual void OnWindowShown() = 0;
    virtual void OnWindowSizeChanged(int width, int height) = 0;
    virtual void OnWindowHidden() = 0;
    virtual void OnActivationChanged(bool active) = 0;
    virtual void OnShownChanged(bool shown) = 0;
};

// The popover's frame: left, top, right, bottom, in the first unit.
struct EncryptionWindowFrame {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    friend bool operator==(const EncryptionWindowFrame&, const EncryptionWindowFrame&) = default;
};

// What the host sees of the encryption manager.
class IHUIMeetingEncryptionMgr {
public:
    virtual ~IHUIMeetingEncryptionMgr() = default;
    // Shows the popover under the parent; a new parent while shown rebuilds it there.
    virtual void Show(std::uint64_t parentNativeWindow) = 0;
    // Back to page 0 and hidden; the window stays.
    virtual void Hide() = 0;
    // Hidden and closed once; the toolkit's destruction event releases it.
    virtual void Close() = 0;
    virtual void SetPosition(int x, int y) = 0;
    virtual bool IsWindowVisible() = 0;
    // Visible and reported shown by the toolkit.
    virtual bool IsVisible() = 0;
    virtual void SetSink(IHUIMeetingEncryptionMgrSink* sink) = 0;
    virtual std::uintptr_t GetNativeWindowHandle() = 0;
    virtual EncryptionWindowFrame GetWindowFrame() = 0;
    virtual void RefreshEncryptionInfo() = 0;
    virtual void ShowMainPage() = 0;
    // Switches at once while visible; otherwise the page for the next show.
    virtual void ShowPage(int page) = 0;
    virtual void SetMode(std::uint32_t mode) = 0;
    virtual int GetCurrentPage() = 0;
    virtual bool IsCurrentPage(int page) = 0;
    // The popover's anchor (x, y): the window goes to (x - width, y + height)
    // in the unit chosen (false: top-left points, true: bottom-left from the
    // screen's bottom). extra is kept and passed back only.
    virtual void UpdatePosition(int x, int y, bool unit, int extra) = 0;
    virtual void SetCloseOnDeactivate(bool close) = 0;
};

class MeetingEncryptionManager : public IHUIMeetingEncryptionMgr,
                                 public IInitializable,
                                 public hui::IHUIWindowEventSink,
                                 public ns_hv_conf_universal_ui::IMeetingInfoUniversalUiSink,
                                 public ns_hv_conf_universal_ui::IMeetingInfoPanelSink {
public:
    MeetingEncryptionManager() = default;
    // Takes its sink back from the host, detaches and closes the window and
    // removes its update functions.
    ~MeetingEncryptionManager() override;
    MeetingEncryptionManager(const MeetingEncryptionManager&) = delete;
    MeetingEncryptionManager& operator=(const MeetingEncryptionManager&) = delete;

    // Initialize, then registers the meeting-information sink once.
    void InitManager();
    // Removes that sink when registered.
    void UninitManager();
    bool IsSinkRegistered() const { return sinkRegistered_; }

    // IHUIMeetingEncryptionMgr
    void Show(std::uint64_t parentNativeWindow) override;
    void Hide() override;
    void Close() override;
    void SetPosition(int x, int y) override { UpdatePosition(x, y, false, 0); }
    bool IsWindowVisible() override { return window_ && window_->IsVisible(); }
    bool IsVisible() override { return IsWindowVisible() && shownFlag; }
    void SetSink(IHUIMeetingEncryptionMgrSink* sink) override { sink_ = sink; }
    std::uintptr_t GetNativeWindowHandle() override;
    EncryptionWindowFrame GetWindowFrame() override;
    void RefreshEncryptionInfo() override;
    void ShowMainPage() override { SetPage(0); }
    void ShowPage(int page) override;
    void SetMode(std::uint32_t mode) override { mode_ = mode; }
    int GetCurrentPage() override;
    bool IsCurrentPage(int page) override { return GetCurrentPage() == page; }
    void UpdatePosition(int x, int y, bool unit, int extra) override;
    void SetCloseOnDeactivate(bool close) override { closeOnDeactivate_ = close; }

    void initializeState() override;
    void initializeStateHandler() override;

    // Toolkit window events.
    void OnWndHandleDestroyed(unsigned long id) override;
    void OnWndActivateChanged(unsigned long id, int state) override { OnWndActiveChanged(id, state != 0); }
    void OnWndFrameChanged(unsigned long id, const hui::Rect& frame) override;
    void OnWndShowStateChanged(unsigned long id, int state) override { OnWndShownChanged(id, state != 0); }
    void OnWndActiveChanged(unsigned long id, bool active);
    void OnWndShownChanged(unsigned long id, bool shown);

    // Host sinks.
    ns_hv_conf_universal_ui::IMeetingInfoPanelSink* GetPanelSink() override { return GetMeetingInfoPanelSink(); }
    ns_hv_conf_universal_ui::IMeetingInfoPanelSink* GetMeetingInfoPanelSink() override { return this; }
    void OnMeetingInfoChanged() override;
    void OnEncryptionInfoChanged() override;
    void OnDataCenterInfoChanged() override;
    void OnSecurityActionsChanged() override;
    void OnUnencryptedExceptionsChanged() override;
    void OnSecurityCodeChanged() override;
    void ClosePanel() override { Close(); }

    // 1 and 2 select those pages; anything else page 0.
    void SetPage(int page);

    // The builders: one host record into the states.
    void UpdateEncryptionStatus(const ns_hv_conf_universal_ui::EncryptionStatusInfo& info);
    void UpdateAuthenticationInfo(const ns_hv_conf_universal_ui::AuthenticationFlags& flags);
    void UpdateDataCenterInfo(const ns_hv_conf_universal_ui::DataCenterInfo& info);
    void UpdateSecurityCode(const ns_hv_conf_universal_ui::SecurityCodeInfo& info);
    void UpdateUnencryptedExceptions(const ns_hv_conf_universal_ui::UnencryptedExceptionsInfo& info);
    void AppendUnencryptedEntries(const std::vector<ns_hv_conf_universal_ui::UnencryptedEntry>& entries,
                                  std::vector<hui::any>& lines);
    void UpdateSecurityActions(const ns_hv_conf_universal_ui::SecurityActionFlags& flags);
    void UpdateDeepfakeInfo(const ns_hv_conf_universal_ui::DeepfakeDetectionInfo& info);

    IHUIMeetingEncryptionMgrSink* Sink() const { return sink_; }
    const std::shared_ptr<hui::HUIWindow>& Window() const { return window_; }
    std::uint32_t Mode() const { return mode_; }

    hui::State<int> currentPage{0};
    hui::State<std::string> titleText;
    hui::State<std::string> dataCenterText;
    hui::State<std::string> dataCenterLinkText;
    hui::State<std::string> dataCenterUrl;
    hui::State<std::string> infoPageId;
    hui::State<bool> titleVisible{true};
    hui::State<bool> dataCenterTextVisible{true};
    hui::State<bool> dataCenterLinkVisible{true};
    hui::State<bool> encryptionSectionVisible{true};
    hui::State<bool> verifyVisible{true};
    hui::State<bool> learnMoreVisible{true};
    hui::State<bool> verifyRowVisible{true};
    hui::State<std::string> verifyLinkId;
    hui::State<std::string> encryptionKindText;
    hui::State<std::string> learnMoreUrl;
    hui::State<bool> authSectionVisible{true};
    hui::State<bool> authEnableSettingVisible{true};
    hui::State<bool> authenticateVisible{true};
    hui::State<std::string> authStateText;
    hui::State<std::string> codePageId;
    hui::State<std::string> codeTitleId;
    hui::State<std::string> codeLine1Text;
    hui::State<std::string> codeLine2Text;
    hui::State<std::string> codeMessageText;
    hui::State<bool> codeLinesVisible{true};
    hui::State<bool> codeMessageVisible{true};
    hui::State<std::string> codeTimeText;
    std::array<hui::State<std::string>, 8> codeGroups;
    hui::State<bool> unencryptedCountVisible{true};
    hui::State<bool> unencryptedListAvailable{true};
    hui::State<std::string> unencryptedCountId;
    hui::State<std::string> unencryptedCountText;
    hui::State<std::vector<hui::any>> unencryptedLines;
    hui::State<bool> deepfakeSectionVisible{false};
    hui::State<bool> deepfakeExceptionsPresent{false};
    hui::State<std::string> deepfakeExceptionsText;
    hui::State<std::string> deepfakeViewButtonName;
    hui::State<bool> deepfakeViewButtonVisible{false};
    hui::State<bool> reportVisible{true};
    hui::State<bool> reportEnabled{true};
    hui::State<bool> securityOptionVisible{true};
    hui::State<bool> actionsDividerVisible{true};
    hui::Bind<bool> meetingDarkMode{false};

    // Read and written by the pages (Verify, Back, the information popover).
    bool shownFlag = false;
    bool forceShownOnce = false;
    bool keepOpen = false;

private:
    void ShowWindow();
    void ReadPage0Items();

    std::shared_ptr<MeetingEncryptionInnerView> content_;
    std::shared_ptr<hui::HUIWindow> window_;
    std::uint64_t parent_ = 0;
    int positionX_ = -1;
    int positionY_ = -1;
    bool positionUnit_ = false;
    int positionExtra_ = 0;
    struct Position {
        int x = -1;
        int y = -1;
        bool unit = false;
        int extra = 0;
    };
    Position pending_;
    bool pendingSet_ = false;
    bool reopenPending_ = false;
    bool sinkRegistered_ = false;
    bool closed_ = false;
    bool closeOnDeactivate_ = true;
    bool hiding_ = false;  // Hide keeps the window: its own hide does not close it
    IHUIMeetingEncryptionMgrSink* sink_ = nullptr;
    std::uint32_t mode_ = 0;
};

// The hub's encryption manager; null without a hub or manager.
MeetingEncryptionManager* GetMeetingEncryptionManager();

// The meeting-information interface: universal-UI root, meeting control,
// meeting information; null when any step is missing.
ns_hv_conf_universal_ui::IMeetingInfoUniversalUiApi* GetMeetingInfoUniversalUiApi();
// That interface's meeting-information records; null when any step is missing.
ns_hv_conf_universal_ui::IMeetingInfoDataApi* GetMeetingInfoDataApi();
