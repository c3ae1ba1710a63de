#pragma once
// The about dialog of the main window: the logo, the version line with its
// copy button and copied confirmation, a more-info button and the legal
// notice with the open-source link. The dialog hub creates the controller on
// first demand; the host reaches it as IVersionDialogController and gets what
// the library cannot do itself (the clipboard, more information) through the
// sink it sets.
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
    virtual void OnCloseClicked() = 0;
    // The host puts the text on the clipboard.
    virtual void OnCopyVersion(const std::string& versionText) = 0;
    virtual void OnMoreInfoClicked() = 0;
};

class IVersionDialogController {
public:
    virtual ~IVersionDialogController() = default;
    // Closes an open dialog and shows a new one over the parent.
    virtual void ShowDialog(void* parent) = 0;
    virtual void HideDialog() = 0;
    // Stops the copy feedback; hides, closes and releases the window.
    virtual void CloseDialog() = 0;
    virtual bool IsDialogVisible() = 0;
    virtual void* GetNativeDialogHandle() = 0;
    virtual void SetLogoImage(const std::string& image) = 0;
    // The host's sink; null accepted.
    virtual void SetSink(IVersionDialogSink* sink) = 0;
    virtual IVersionDialogSink* GetSink() = 0;
    // A new card for the host to place; kept until the next call or ReleaseView.
    virtual std::shared_ptr<VersionDialogView> GetView() = 0;
    // Drops the kept card.
    virtual void ReleaseView() = 0;
};

class CVersionDialogController : public IVersionDialogController, public Vek::CTimerProc {
public:
    explicit CVersionDialogController(const std::string& logoImage);
    ~CVersionDialogController() override;
    CVersionDialogController(const CVersionDialogController&) = delete;
    CVersionDialogController& operator=(const CVersionDialogController&) = delete;

    void ShowDialog(void* parent) override;
    void HideDialog() override;
    void CloseDialog() override;
    bool IsDialogVisible() override;
    void* GetNativeDialogHandle() override;
    void SetLogoImage(const std::string& image) override { logo_ = image; }
    void SetSink(IVersionDialogSink* sink) override { sink_ = sink; }
    IVersionDialogSink* GetSink() override { return sink_; }
    std::shared_ptr<VersionDialogView> GetView() override;
    void ReleaseView() override;

    // The copy-feedback timer ends the copied confirmation.
    void OnTimer(unsigned int timerId) override;

    // The copy button's action: the sink gets the line, then the confirmation
    // shows for a second. Without a sink nothing reached the clipboard, so
    // nothing is confirmed (false).
    bool CopyVersion();

    hui::State<std::string>& Logo() { return logo_; }
    hui::State<bool>& Copied() { return copied_; }
    const std::string& VersionText() const { return versionText_; }

    static constexpr unsigned int kCopyFeedbackMs = 1000;

    // The first "%@" of the pattern becomes the version; a pattern without
    // one stands alone.
    static std::string FormatVersionText(std::string pattern, const std::string& version);

private:
    static constexpr unsigned int kCopyFeedbackTimerId = 1;

    void UpdateVersionText();

    std::shared_ptr<hui::HUIWindow> window_;
    std::shared_ptr<VersionDialogView> view_;
    std::string versionText_;
    hui::State<std::string> logo_;
    hui::State<bool> copied_{false};
    IVersionDialogSink* sink_ = nullptr;
    Vek::CTimer copyFeedbackTimer_{this, kCopyFeedbackTimerId};
};

// Index of the host's open-source notices page for a Windows language id;
// 0 for a language without one.
int OpenSourceLanguageIndex(unsigned int languageId);
