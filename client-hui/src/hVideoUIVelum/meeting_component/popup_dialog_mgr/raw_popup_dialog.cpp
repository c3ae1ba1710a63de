/*
 * Runs one window at a time from stored options, title and content. The title, content, size and
 * position setters save their value and also pass it to an open window, while Show builds a new
 * window from what was saved. A window ends either through Close or through the toolkit's destroy
 * event, and both finish in ReportClosed, whose flag keeps one ending from being reported twice.
 * The shown and closed callbacks may close or destroy the dialog, so they run as the last step.
 */
#include "hVideoUIVelum/meeting_component/popup_dialog_mgr/raw_popup_dialog.h"
#include "hVideoUIVelum/meeting_component/popup_dialog_mgr/popup_window_support.h"

#include <vekbase/logging.h>

#include "hUIModule/theme_mgr.h"

namespace {

// Calls a copy: the callback may release the object that holds it.
void Call(const std::function<void()>& fn) {
    if (!fn) return;
    auto copy = fn;
    copy();
}

}  // namespace

RawPopupDialog::~RawPopupDialog() {
    // The update function captures this object, so it is removed before the members go.
    darkModeFollow_.Stop();
    popup_dialog_detail::CloseDialogWindow(window_);
}


void RawPopupDialog::ReportClosed() {
    if (closedReported_) return;
    // Set before the callback, so a Close made from inside it does not report again.
    closedReported_ = true;
    // Last statement: the callback may destroy this dialog.
    Call(onClosed_);
}



void RawPopupDialog::Show(void* parentNativeWindow) {
    HUI_LOG(logging::LOG_INFO) << "Show ";
    darkModeFollow_.Install([this](bool dark) {
        // An explicit light or dark choice is kept.
        if (window_ && options_.colorMode == kPopupFollowMeeting) window_->SetDarkMode(dark);
    });

    // A window of an earlier Show is closed, not left behind open.
    popup_dialog_detail::CloseDialogWindow(window_);

    hui::HUIWindow::WindowData data;
    data.styleFlags = options_.alternateStyle ? kStyleAlternate : kStyleDefault;
    // Adding works like a bitwise or here, because neither base value has these bits: the
    // alternate style with both gives 0x20011 + 0x1000 + 0x2 = 0x21013.
    if (options_.styleBit4096) data.styleFlags += kStyleBit4096;
    if (options_.styleBit2) data.styleFlags += kStyleBit2;
    data.parentNativeWindow = parentNativeWindow;
    data.windowDataFlag = options_.windowDataFlag1 ? 1 : 0;
    data.extraWindowFlag = options_.windowDataFlag2 ? 1 : 0;
    data.windowDataNumber = options_.windowDataNumber;
    window_ = hui::HUIWindow::Create(data);
    if (!window_) {
        HUI_LOG(logging::LOG_ERROR) << "Show, window = null";
        return;
    }
    window_->SetEventSink(this);
    // Armed only once a window exists, so a failed creation adds no closed report.
    closedReported_ = false;

    if (!title_.empty()) window_->SetTitle(title_);
    // Content first: a window sized by its content fits each new content,
    // which would undo the explicit size.
    if (contentView_) window_->SetContent(*contentView_);
    ApplyExplicitSize();
    window_->SetFlag(options_.windowFlag ? 1 : 0);
    window_->SetDarkMode(options_.colorMode == kPopupFollowMeeting ? darkModeFollow_.Get()
                                                                   : options_.colorMode == kPopupDark);
    if (options_.windowOption5) window_->SetOption(kWindowOption5);

    // Showing can run handlers that close or replace the window. The copy keeps it alive for the
    // comparison, and if the member has changed, placing and the shown callback are skipped.
    std::shared_ptr<hui::HUIWindow> shown = window_;
    shown->Show();
    if (window_ != shown) return;
    popup_dialog_detail::PlaceDialogWindow(window_.get(), options_.positionMode, options_.x, options_.y);
    Call(onShown_);
}

void RawPopupDialog::Hide() {
    HUI_LOG(logging::LOG_INFO) << "Hide ";
    if (window_) window_->Hide();
}

// The helper detaches the event sink, so no destroy event will report this close and ReportClosed
// is called here. Without an open window, only a report still due is made.
void RawPopupDialog::Close() {
    HUI_LOG(logging::LOG_INFO) << "Close ";
    popup_dialog_detail::CloseDialogWindow(window_);
    contentView_.reset();
    ReportClosed();
}

bool RawPopupDialog::QueryWindowState() { return window_ && window_->IsVisible(); }

void RawPopupDialog::SetTitle(const std::string& title) {
    title_ = title;
    if (window_) window_->SetTitle(title);
}

void RawPopupDialog::SetContentView(const std::shared_ptr<hui::View>& view) {
    contentView_ = view;
    if (window_ && view) {
        window_->SetContent(*view);
        ApplyExplicitSize();
    }
}

void RawPopupDialog::ApplyExplicitSize() {
    if (window_ && options_.width > 0 && options_.height > 0)
        window_->SetSize(static_cast<float>(options_.width), static_cast<float>(options_.height));
}

void RawPopupDialog::SetPosition(int x, int y) {
    options_.positionMode = kPopupAtPoint;
    options_.x = x;
    options_.y = y;
    if (window_) window_->SetPosition(static_cast<float>(x), static_cast<float>(y));
}

void RawPopupDialog::SetSize(int width, int height) {
    options_.width = width;
    options_.height = height;
    if (window_) window_->SetSize(static_cast<float>(width), static_cast<float>(height));
}

void RawPopupDialog::CenterOnScreen() {
    options_.positionMode = kPopupCenterOnScreen;
    if (window_) window_->Center(hui::kCenterOnScreen);
}

void RawPopupDialog::CenterOnParent() {
    options_.positionMode = kPopupCenterOnParent;
    if (window_) window_->Center(hui::kCenterOnParent);
}

bool RawPopupDialog::GetSize(int* width, int* height) {
    return popup_dialog_detail::DialogWindowSize(window_.get(), width, height);
}

bool RawPopupDialog::GetPosition(int* x, int* y) {
    return popup_dialog_detail::DialogWindowPosition(window_.get(), x, y);
}

void RawPopupDialog::OnWndHandleDestroyed(unsigned long windowId) {
    // An event with another id, such as a late one from a replaced window, must not drop the
    // current window.
    if (!window_ || window_->GetNativeId() != windowId) return;
    window_->SetEventSink(nullptr);
    window_.reset();
    contentView_.reset();
    ReportClosed();
}
