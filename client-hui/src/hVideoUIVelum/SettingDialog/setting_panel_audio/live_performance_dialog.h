#pragma once
// Turning live-performance audio on first checks that the meeting and the
// computer can carry it. When both can it is applied at once; otherwise a
// small window explains why and the option ends off when the user dismisses
// it. Held by the audio view helper, so it lives until exit.
#include <cstdint>
#include <memory>

#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>
#include <hUI/window.h>

class LivePerformanceDialogModel : public hui::IHUIWindowEventSink {
public:
    // Window style of the explanation.
    static constexpr std::uint32_t kWindowStyle = 0x10100;
    // Reasons of DisabledView.
    static constexpr std::uint8_t kReasonMeeting = 0;
    static constexpr std::uint8_t kReasonDevice = 1;

    // The window's content.
    class DisabledView : public hui::CustomView<DisabledView> {
    public:
        DisabledView(hui::Bind<bool> closeRequest, std::uint8_t reason)
            : closeRequest_(std::move(closeRequest)), reason_(reason) {}
        hui::View Build() override;

    private:
        hui::Bind<bool> closeRequest_;
        std::uint8_t reason_;
    };

    LivePerformanceDialogModel();
    ~LivePerformanceDialogModel() override;
    LivePerformanceDialogModel(const LivePerformanceDialogModel&) = delete;
    LivePerformanceDialogModel& operator=(const LivePerformanceDialogModel&) = delete;

    // The page's live-performance control changed to on.
    void LivePerformanceConfirm(bool on);
    // Closes the window, asks the meeting again and applies the outcome.
    void OnLivePerformanceConfirmed(bool confirmed);
    // Not in a meeting, or the meeting can carry it (true without the host's answer).
    bool IsAudioSupport();
    // False only when the statistics report fewer than 3 processor cores.
    bool IsDeviceSupport();
    void ApplyResult(bool confirmed, bool supported);
    void CloseWindow();

    void OnWndHandleDestroyed(unsigned long windowId) override;
    // The window's close control dismisses; the outcome then closes it.
    bool OnWndCloseRequested(unsigned long windowId) override;

    // What the page's live-performance control shows (the user's request,
    // then the applied value).
    hui::State<bool> livePerformanceOn{false};
    // Set by either button and by the window's close control.
    hui::State<bool> dismissed{false};
    // From showing the window until the outcome is applied.
    hui::State<bool> dialogShown{false};

    const std::shared_ptr<hui::HUIWindow>& Window() const { return window_; }

private:
    void ForgetClosedWindow();

    std::shared_ptr<hui::HUIWindow> window_;
    bool closing_ = false;
};
