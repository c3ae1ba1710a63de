#pragma once

// A bare toolkit window around one content view that the caller builds.
#include "hVideoUIVelum/meeting_component/popup_dialog_mgr/popup_window_support.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <hUI/bind.h>
#include <hUI/view.h>
#include <hUI/window.h>

#include "hVideoUIVelum/meeting_component/popup_dialog_mgr/popup_dialog_interface.h"

class RawPopupDialog : public IHUIRawPopupDialog, public hui::IHUIWindowEventSink {
public:
    // Window style flags.
    static constexpr std::uint32_t kStyleDefault = 0x10100;
    static constexpr std::uint32_t kStyleAlternate = 0x20011;
    static constexpr std::uint32_t kStyleBit4096 = 0x1000;
    static constexpr std::uint32_t kStyleBit2 = 0x2;
    static constexpr int kWindowOption5 = 5;

    RawPopupDialog() = default;
    // Closes an open window without calling any callback: the owner may be
    // the one being destroyed.
    ~RawPopupDialog() override;
    RawPopupDialog(const RawPopupDialog&) = delete;
    RawPopupDialog& operator=(const RawPopupDialog&) = delete;

    void Show(void* parentNativeWindow) override;
    void Hide() override;
    // Closes the window and drops the content view; onClosed runs once for
    // each Show that opened a window.
    void Close() override;
    bool QueryWindowState() override;
    void SetOptions(const RawPopupDialogOptions& options) override { options_ = options; }
    RawPopupDialogOptions GetOptions() override { return options_; }
    void SetTitle(const std::string& title) override;
    void SetContentView(const std::shared_ptr<hui::View>& view) override;
    void SetPosition(int x, int y) override;
    void SetSize(int width, int height) override;
    void CenterOnScreen() override;
    void CenterOnParent() override;
    bool GetSize(int* width, int* height) override;
    bool GetPosition(int* x, int* y) override;
    void SetOnShown(std::function<void()> fn) override { onShown_ = std::move(fn); }
    void SetOnClosed(std::function<void()> fn) override { onClosed_ = std::move(fn); }

    // The user (or the toolkit) closed the window.
    void OnWndHandleDestroyed(unsigned long windowId) override;

private:
    void ReportClosed();
    // Resizes the window to the options' size when both sides are above 0.
    void ApplyExplicitSize();

    std::shared_ptr<hui::HUIWindow> window_;
    RawPopupDialogOptions options_;
    std::string title_;
    std::shared_ptr<hui::View> contentView_;
    std::function<void()> onShown_;
    std::function<void()> onClosed_;
    // Nothing to report until a Show opens a window.
    bool closedReported_ = true;
    popup_dialog_detail::MeetingDarkModeFollow darkModeFollow_;
};
