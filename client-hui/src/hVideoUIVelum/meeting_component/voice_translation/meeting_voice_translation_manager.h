#pragma once
// The voice translator's floating popup window in the meeting window. The
// hub creates the manager; the host shows, places and closes the popup
// through IHUVoiceTranslationMgr and hears its window events on the sink it
// hands over. Everything runs on the UI thread.
#include <cstdint>
#include <memory>
#include <string>

#include <hUI/bind.h>
#include <hUI/window.h>

class CConfVoiceTranslationPopupView;

// The host's sink of the popup window's events.
class IVoiceTranslatorWindowSink {
public:
    virtual ~IVoiceTranslatorWindowSink() = default;
    virtual void OnShown() = 0;
    virtual void OnMoved(int x, int y) = 0;
    virtual void OnClosed() = 0;
    virtual void OnActiveChanged(bool active) = 0;
    virtual void OnVisibleChanged(bool visible) = 0;
};

// The popup frame: left, top, right, bottom, in the first unit.
struct VoiceTranslatorFrame {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    friend bool operator==(const VoiceTranslatorFrame&, const VoiceTranslatorFrame&) = default;
};

// What the host sees of the voice-translation manager.
class IHUVoiceTranslationMgr {
public:
    virtual ~IHUVoiceTranslationMgr() = default;
    virtual void SetSink(IVoiceTranslatorWindowSink* sink) = 0;
    virtual void SetParent(std::uint64_t parent) = 0;
    // Re-reads the voice-translation model from the host.
    virtual void RefreshModel() = 0;
    // 0 keeps the stored parent.
    virtual void DoShowWindow(std::uint64_t parent) = 0;
    virtual void CloseWindow() = 0;
    virtual void SetPosition(int x, int y) = 0;
    virtual bool IsWindowVisible() = 0;
    virtual bool IsVisible() = 0;
    virtual std::uintptr_t GetWindowNativeHandle() = 0;
    virtual VoiceTranslatorFrame GetWindowFrame() = 0;
    // The popup's anchor (x, y): the window goes to (x - width, y + height)
    // in the unit chosen (false: top-left points, true: bottom-left from the
    // screen's bottom). extra is kept and passed on only.
    virtual void UpdatePosition(int x, int y, bool unit, int extra) = 0;
};

class MeetingVoiceTranslationManager : public IHUVoiceTranslationMgr, public hui::IHUIWindowEventSink {
public:
    MeetingVoiceTranslationManager();
    // Forgets the sink, stops following the dark mode, closes the window and
    // drops what it posted.
    ~MeetingVoiceTranslationManager() override;
    MeetingVoiceTranslationManager(const MeetingVoiceTranslationManager&) = delete;
    MeetingVoiceTranslationManager& operator=(const MeetingVoiceTranslationManager&) = delete;

    const hui::Bind<bool>& DarkMode() const { return darkMode_; }

    void SetSink(IVoiceTranslatorWindowSink* sink) override { sink_ = sink; }
    void SetParent(std::uint64_t parent) override { parent_ = parent; }
    void RefreshModel() override;
    void DoShowWindow(std::uint64_t parent) override;
    void CloseWindow() override;
    void SetPosition(int x, int y) override { UpdatePosition(x, y, false, 0); }
    bool IsWindowVisible() override { return window_ && window_->IsVisible(); }
    bool IsVisible() override { return window_ && window_->IsVisible() && visible_; }
    std::uintptr_t GetWindowNativeHandle() override;
    VoiceTranslatorFrame GetWindowFrame() override;
    void UpdatePosition(int x, int y, bool unit, int extra) override;

    // The toolkit's window events, carried onto the popup's own handling.
    void OnWndHandleDestroyed(unsigned long id) override;
    void OnWndShowStateChanged(unsigned long id, int state) override { OnWndVisibleChanged(id, state != 0); }
    void OnWndActivateChanged(unsigned long id, int state) override { OnWndActiveChanged(id, state != 0); }
    // Keeps the window: the host closes it when it wants to.
    bool OnWndCloseRequested(unsigned long id) override;
    void OnWndFrameChanged(unsigned long id, const hui::Rect& frame) override;

    void OnWndActiveChanged(unsigned long id, bool active);
    void OnWndCloseRequest(unsigned long id, bool flag);
    void OnWndMoved(unsigned long id, const float point[2]);
    void OnWndVisibleChanged(unsigned long id, bool visible);

private:
    bool IsPopup(unsigned long id) const { return window_ && window_->GetNativeId() == id; }

    std::shared_ptr<CConfVoiceTranslationPopupView> view_;
    std::shared_ptr<hui::HUIWindow> window_;
    int x_ = -1;
    int y_ = -1;
    std::uint64_t parent_ = 0;
    bool visible_ = false;
    bool unit_ = false;
    int extra_ = 0;
    IVoiceTranslatorWindowSink* sink_ = nullptr;
    hui::Bind<bool> darkMode_;
    // Posted work holds it weakly and does nothing once the manager is gone.
    std::shared_ptr<MeetingVoiceTranslationManager*> alive_;
};
