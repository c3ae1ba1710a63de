#pragma once
// Shell: keeps the logo and the copy-feedback state and closes a window, but
// opens no about dialog until that dialog is built. The dialog hub creates the
// controller on first demand; the host reaches it as IVersionDialogController.
#include <memory>
#include <string>

#include <hUI/state.h>
#include <hUI/window.h>
#include <vekbase/timer.h>

class VersionDialogView;

// Implemented by the host: what the dialog cannot do itself.
class IVersionDialogSink {
public:
    virtual ~IVersionDialogSink() = default;
};

class IVersionDialogController {
public:
    virtual ~IVersionDialogController() = default;
    // Stops the copy feedback; hides, closes and releases the window.
    virtual void CloseDialog() = 0;
    // The host's sink; null accepted.
    virtual void SetSink(IVersionDialogSink* sink) = 0;
    virtual IVersionDialogSink* GetSink() = 0;
    // Drops the kept card.
    virtual void ReleaseView() = 0;
};

class CVersionDialogController : public IVersionDialogController, public Vek::CTimerProc {
public:
    explicit CVersionDialogController(const std::string& logoImage);
    ~CVersionDialogController() override;
    CVersionDialogController(const CVersionDialogController&) = delete;
    CVersionDialogController& operator=(const CVersionDialogController&) = delete;

    void CloseDialog() override;
    void SetSink(IVersionDialogSink* sink) override { sink_ = sink; }
    IVersionDialogSink* GetSink() override { return sink_; }
    void ReleaseView() override;

    // The copy-feedback timer ends the copied confirmation.
    void OnTimer(unsigned int timerId) override;

    hui::State<std::string>& Logo() { return logo_; }
    hui::State<bool>& Copied() { return copied_; }

private:
    static constexpr unsigned int kCopyFeedbackTimerId = 1;

    std::shared_ptr<hui::HUIWindow> window_;
    std::shared_ptr<VersionDialogView> view_;
    std::string versionText_;
    hui::State<std::string> logo_;
    hui::State<bool> copied_{false};
    IVersionDialogSink* sink_ = nullptr;
    Vek::CTimer copyFeedbackTimer_{this, kCopyFeedbackTimerId};
};
