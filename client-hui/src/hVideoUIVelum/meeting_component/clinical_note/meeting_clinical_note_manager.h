#pragma once
// The meeting window's clinical-note bubble: a floating window with one
// action row. The hub creates it and runs InitManager (sink registration,
// note status, dark mode); UninitManager closes the bubble and undoes the
// registration.
#include <cstdint>
#include <memory>
#include <string>

#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>
#include <hUI/window.h>
#include <host/universal_ui.h>

class MeetingClinicalNoteManager;

// The host's sink of the bubble window's events.
class IClinicalNoteBubbleSink {
public:
    virtual ~IClinicalNoteBubbleSink() = default;
    virtual void OnShown() = 0;
    virtual void OnMoved(int x, int y) = 0;
    virtual void OnClosed() = 0;
    virtual void OnActiveChanged(bool active) = 0;
    virtual void OnVisibleChanged(bool visible) = 0;
};

// The bubble frame: left, top, right, bottom.
struct ClinicalNoteFrame {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    friend bool operator==(const ClinicalNoteFrame&, const ClinicalNoteFrame&) = default;
};

// What the host sees of the clinical-note manager.
class IHUIMeetingClinicalNoteMgr {
public:
    virtual ~IHUIMeetingClinicalNoteMgr() = default;
    virtual void SetSink(IClinicalNoteBubbleSink* sink) = 0;
    virtual void SetParent(std::uint64_t parent) = 0;
    virtual void RefreshStatus() = 0;
    // 0 keeps the stored parent.
    virtual void ShowWindow(std::uint64_t parent) = 0;
    // Hides and releases the bubble window; nothing without one.
    virtual void CloseWindow() = 0;
    virtual void SetPosition(int x, int y) = 0;
    virtual bool IsWindowShown() = 0;
    virtual bool IsVisible() = 0;
    virtual std::uintptr_t QueryWindowFlag() = 0;
    virtual ClinicalNoteFrame GetWindowFrame() = 0;
    // The action row: creates the note or asks the host to cancel it, then closes the bubble.
    virtual void TriggerNoteAction() = 0;
};

// The bubble's content: title, the voice-stream line, the action row.
class MeetingClinicalNoteBubbleView : public hui::CustomView<MeetingClinicalNoteBubbleView> {
public:
    explicit MeetingClinicalNoteBubbleView(MeetingClinicalNoteManager* manager) : manager_(manager) {}
    // Empty without a manager.
    hui::View Build() override;

private:
    void OnActionClicked();
    MeetingClinicalNoteManager* manager_;
};

class MeetingClinicalNoteManager : public IHUIMeetingClinicalNoteMgr,
                                   public ns_hv_conf_universal_ui::IClinicalNoteUniversalUiSink,
                                   public hui::IHUIWindowEventSink {
public:
    MeetingClinicalNoteManager() = default;
    // Runs UninitManager again, then drops the dark-mode follower and the window.
    ~MeetingClinicalNoteManager() override;
    MeetingClinicalNoteManager(const MeetingClinicalNoteManager&) = delete;
    MeetingClinicalNoteManager& operator=(const MeetingClinicalNoteManager&) = delete;

    void InitManager();
    void UninitManager();
    // Reads the note action's kind and visibility into the states; without
    // the clinical-note interface nothing changes.
    void UpdateNoteStatus();
    bool IsSinkRegistered() const { return sinkRegistered_; }

    void SetSink(IClinicalNoteBubbleSink* sink) override { sink_ = sink; }
    void SetParent(std::uint64_t parent) override { parent_ = parent; }
    void RefreshStatus() override { UpdateNoteStatus(); }
    void ShowWindow(std::uint64_t parent) override;
    void CloseWindow() override;
    void SetPosition(int x, int y) override;
    bool IsWindowShown() override { return window_ && window_->IsVisible(); }
    bool IsVisible() override { return window_ && window_->IsVisible() && visible_; }
    // Forwards the window's flag query (HUIWindow::GetFlag).
    std::uintptr_t QueryWindowFlag() override;
    ClinicalNoteFrame GetWindowFrame() override;
    void TriggerNoteAction() override;

    // Clinical-note sink.
    void OnClinicalNoteStatusChanged() override { UpdateNoteStatus(); }

    // The toolkit's window events, carried onto the bubble's own handling.
    void OnWndHandleDestroyed(unsigned long id) override;
    void OnWndShowStateChanged(unsigned long id, int state) override;
    void OnWndActivateChanged(unsigned long id, int state) override { OnWndActiveChanged(id, state != 0); }
    // Keeps the window: the host closes it when it wants to.
    bool OnWndCloseRequested(unsigned long id) override;
    void OnWndFrameChanged(unsigned long id, const hui::Rect& frame) override;

    void OnWndActiveChanged(unsigned long id, bool active);
    void OnWndCloseRequest(unsigned long id, bool shown);
    void OnWndMoved(unsigned long id, const float point[2]);
    void OnWndVisibleChanged(unsigned long id, bool visible);

    hui::State<std::string> noteStatusText{std::string()};
    hui::State<std::string> noteStatusColor{std::string()};
    hui::State<bool> noteActionVisible{true};
    // Follows the meeting window's dark mode from InitManager on.
    hui::Bind<bool> meetingDarkMode{false};

private:
    bool IsBubble(unsigned long id) const { return window_ && window_->GetNativeId() == id; }

    std::shared_ptr<MeetingClinicalNoteBubbleView> view_;
    std::shared_ptr<hui::HUIWindow> window_;
    int x_ = -1;
    int y_ = -1;
    std::uint64_t parent_ = 0;
    bool visible_ = false;
    IClinicalNoteBubbleSink* sink_ = nullptr;
    bool sinkRegistered_ = false;
};

// The universal UI's clinical-note interface; null when the root or the feature is missing.
ns_hv_conf_universal_ui::IClinicalNoteUniversalUiApi* GetClinicalNoteUniversalUiApi();
