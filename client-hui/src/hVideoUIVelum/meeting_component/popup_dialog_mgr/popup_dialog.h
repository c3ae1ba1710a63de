#pragma once

// The library's standard dialog: title, caller content and a secondary and a
// primary button at the bottom right, in a toolkit window opened anew by
// every Show.
#include "hVideoUIVelum/meeting_component/popup_dialog_mgr/popup_window_support.h"
#include <functional>
#include <memory>
#include <string>

#include <hUI/bind.h>
#include <hUI/controls.h>
#include <hUI/state.h>
#include <hUI/view.h>
#include <hUI/window.h>

#include "hUIModule/IInitializable.h"
#include "hUIModule/dialog_states.h"
#include "hVideoUIVelum/meeting_component/popup_dialog_mgr/popup_dialog_interface.h"

// What the dialog's view binds to.
class PopupDialogModel final : public IInitializable {
public:
    PopupDialogModel();

    void initializeState() override {}
    void initializeStateHandler() override {}

    hui::State<std::string> title;
    hui::State<bool> showTitle{true};
    DialogButtonState primaryButton;
    DialogButtonState secondaryButton;
    hui::State<int> width{400};
    hui::State<int> cornerRadius{8};
    hui::State<int> inset{24};
    hui::State<int> buttonSpacing{8};
    hui::State<int> contentMaxHeight{0};
    hui::State<int> borderWidth{0};
    std::shared_ptr<hui::View> contentView;
    // Called by the view's buttons (not the buttons' own onClick members).
    std::function<void()> onPrimaryClick;
    std::function<void()> onSecondaryClick;
};

class PopupDialogView : public hui::CustomView<PopupDialogView> {
public:
    explicit PopupDialogView(std::shared_ptr<PopupDialogModel> model) : model_(std::move(model)) {}
    hui::View Build() override;

    // Test ids of the parts, for the host's automation.
    static constexpr const char* kTitleId = "popup.dialog.title";
    static constexpr const char* kContentId = "popup.dialog.content";
    static constexpr const char* kPrimaryButtonId = "popup.dialog.primary";
    static constexpr const char* kSecondaryButtonId = "popup.dialog.secondary";

private:
    std::shared_ptr<PopupDialogModel> model_;
};

class PopupDialog : public IHUIPopupDialog, public hui::IHUIWindowEventSink {
public:
    // Window style flags.
    static constexpr std::uint32_t kStyleDefault = 0x10100;
    static constexpr std::uint32_t kStyleAlternate = 0x20011;
    static constexpr std::uint32_t kStyleBit2 = 0x2;
    static constexpr int kWindowOption5 = 5;

    PopupDialog() = default;
    // Closes an open window without calling any callback: the owner may be
    // the one being destroyed.
    ~PopupDialog() override;
    PopupDialog(const PopupDialog&) = delete;
    PopupDialog& operator=(const PopupDialog&) = delete;

    void Show(void* parentNativeWindow) override;
    void Hide() override;
    void Close() override;
    bool QueryWindowState() override;
    void SetOptions(const PopupDialogOptions& options) override;
    PopupDialogOptions GetOptions() override;
    void SetContentView(const std::shared_ptr<hui::View>& view) override;
    void SetTitle(const std::string& title) override;
    void SetPrimaryButtonText(const std::string& text) override;
    void SetSecondaryButtonText(const std::string& text) override;
    void SetPrimaryButtonEnabled(bool enabled) override;
    void SetSecondaryButtonEnabled(bool enabled) override;
    void SetPosition(int x, int y) override;
    void CenterOnScreen() override;
    void CenterOnParent() override;
    bool GetSize(int* width, int* height) override;
    bool GetPosition(int* x, int* y) override;
    void SetOnPrimaryClicked(std::function<void()> fn) override { onPrimaryClicked_ = std::move(fn); }
    void SetOnSecondaryClicked(std::function<void()> fn) override { onSecondaryClicked_ = std::move(fn); }
    void SetOnShown(std::function<void()> fn) override { onShown_ = std::move(fn); }
    void SetOnClosed(std::function<void()> fn) override { onClosed_ = std::move(fn); }

    void OnWndHandleDestroyed(unsigned long windowId) override;
    void OnWndShowStateChanged(unsigned long windowId, int state) override;

private:
    void EnsureModel();
    void ApplyOptions(PopupDialogModel& model) const;
    // Drops the model and cuts its buttons off from this dialog.
    void ReleaseModel();
    void ReportClosed();

    std::shared_ptr<PopupDialogModel> model_;
    std::shared_ptr<hui::HUIWindow> window_;
    PopupDialogOptions options_;
    std::function<void()> onPrimaryClicked_;
    std::function<void()> onSecondaryClicked_;
    std::function<void()> onShown_;
    std::function<void()> onClosed_;
    std::shared_ptr<hui::View> contentView_;
    bool closedReported_ = false;
    bool closing_ = false;
    popup_dialog_detail::MeetingDarkModeFollow darkModeFollow_;
};
