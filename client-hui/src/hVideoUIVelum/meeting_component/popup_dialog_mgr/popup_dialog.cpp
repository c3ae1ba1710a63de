/*
 * Puts up a modeless window holding a title, the caller's content and two buttons, and reports its
 * end through one closed callback. Options live in the dialog and outlast each window; Show copies
 * them into a fresh model, binds a view to that model and gives the view to a new window. Clicks
 * travel from the view through the model's functions to the owner's callbacks. The window's end
 * can come from Close, from the window's destruction or from its hiding, and each of these paths
 * drops the window and model before reporting.
 */
#include "hVideoUIVelum/meeting_component/popup_dialog_mgr/popup_dialog.h"
#include "hVideoUIVelum/meeting_component/popup_dialog_mgr/popup_window_support.h"

#include <vekbase/logging.h>

#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hUIModule/theme_mgr.h"

namespace {

constexpr float kContentTopMargin = 16.f;

// Calls a copy: the callback may release the object that holds it.
void Call(const std::function<void()>& fn) {
    if (!fn) return;
    auto copy = fn;
    copy();
}

}  // namespace

// PopupDialogModel ----------------------------------------------------------

PopupDialogModel::PopupDialogModel() {
    // These captions stay in force when the options leave a button text empty, because
    // ApplyOptions skips empty texts.
    primaryButton.text.SetWithoutNotify(hResString::LoadResString("LN_OK"));
    secondaryButton.text.SetWithoutNotify(hResString::LoadResString("LN_Cancel"));
    primaryButton.style.SetWithoutNotify(hui::BasicButton::primary);
    secondaryButton.style.SetWithoutNotify(hui::BasicButton::secondary);
}

// PopupDialogView -----------------------------------------------------------

hui::View PopupDialogView::Build() {
    if (!model_) return hui::View();
    PopupDialogModel& m = *model_;
    m.Initialize();

    const float inset = static_cast<float>(m.inset.Get());
    const float spacing = static_cast<float>(m.buttonSpacing.Get());
    const int maxHeight = m.contentMaxHeight.Get();
    const int border = m.borderWidth.Get();

    hui::View title = hui::Conditional(m.showTitle, hui::Text(m.title)
                                                        .typography(hui::Text::display3)
                                                        .margin(Layout::EdgeInsets{inset, inset, inset, 0})
                                                        .testId(kTitleId));

    hui::View content;
    if (m.contentView) {
        hui::View framed = hui::VerticalStack{*m.contentView}
                               .margin(Layout::EdgeInsets{inset, kContentTopMargin, inset, 0})
                               .testId(kContentId);
        // The height limit belongs to the scroll view, not to the framed content: with 300 taller
        // content scrolls inside 300, with 0 the frame is used directly and grows with its
        // content.
        content = maxHeight >= 1 ? hui::View(hui::ScrollView(framed).maxHeight(static_cast<float>(maxHeight)))
                                 : framed;
    } else {
        content = hui::Spacer().height(0.f);
    }

    // The buttons hold the model, not the dialog: the dialog cuts the model's
    // functions off when it lets go of it.
    std::shared_ptr<PopupDialogModel> model = model_;
    auto secondary = hui::BasicButton(m.secondaryButton.text)
                         .style(hui::Bind<hui::BasicButton::Style>(m.secondaryButton.style))
                         .enabled(m.secondaryButton.enabled)
                         .visible(m.secondaryButton.visible)
                         .margin(Layout::EdgeInsets{0, 0, spacing, 0})
                         .testId(kSecondaryButtonId)
                         .onClick([model] { Call(model->onSecondaryClick); });
    auto primary = hui::BasicButton(m.primaryButton.text)
                       .style(hui::Bind<hui::BasicButton::Style>(m.primaryButton.style))
                       .enabled(m.primaryButton.enabled)
                       .visible(m.primaryButton.visible)
                       .testId(kPrimaryButtonId)
                       .onClick([model] { Call(model->onPrimaryClick); });
    // The growing spacer takes up the free width and so pushes both buttons to the right edge.
    hui::View buttons = hui::HorizontalStack{hui::Spacer().flexGrow(1.f), secondary, primary}.margin(
        Layout::EdgeInsets{inset, inset, inset, inset});

    auto stack = hui::VerticalStack{title, content, buttons}
                     .background(std::string(hui::bgDefault))
                     .borderRadius(static_cast<float>(m.cornerRadius.Get()))
                     .width(static_cast<float>(m.width.Get()));
    if (border >= 1) stack.border(std::string(hui::borderSubtleNeutral)).borderWidth(static_cast<float>(border));
    return stack;
}

// PopupDialog ---------------------------------------------------------------

PopupDialog::~PopupDialog() {
    // The follower's callback captures this dialog, so it is stopped before anything else is torn
    // down. With closing_ set, window notices arriving during the close return early and no closed
    // callback runs.
    darkModeFollow_.Stop();
    closing_ = true;
    popup_dialog_detail::CloseDialogWindow(window_);
    ReleaseModel();
}

// Also reached from SetContentView before the first Show. The content view is kept in the dialog
// as well, so a model built after a release gets it back.
void PopupDialog::EnsureModel() {
    if (model_) return;
    model_ = std::make_shared<PopupDialogModel>();
    ApplyOptions(*model_);
    if (contentView_) model_->contentView = contentView_;
}

// Runs for a new model and again for a live one when SetOptions is called. An empty button text
// leaves a live model's caption as it is; a new model then shows its default caption. Only the
// value 1 selects a danger style, so 0 and 2 both give the normal one.
void PopupDialog::ApplyOptions(PopupDialogModel& m) const {
    const PopupDialogOptions& o = options_;
    m.title.Set(o.title);
    m.showTitle.Set(o.showTitle);
    if (!o.primaryButtonText.empty()) m.primaryButton.text.Set(o.primaryButtonText);
    if (!o.secondaryButtonText.empty()) m.secondaryButton.text.Set(o.secondaryButtonText);
    m.primaryButton.visible.Set(o.primaryButtonVisible);
    m.secondaryButton.visible.Set(o.secondaryButtonVisible);
    m.primaryButton.enabled.Set(o.primaryButtonEnabled);
    m.secondaryButton.enabled.Set(o.secondaryButtonEnabled);
    m.primaryButton.style.Set(o.primaryButtonDanger == 1 ? hui::BasicButton::dangerPrimary : hui::BasicButton::primary);
    m.secondaryButton.style.Set(o.secondaryButtonDanger == 1 ? hui::BasicButton::dangerSecondary
                                                             : hui::BasicButton::secondary);
    m.width.Set(o.width);
    m.cornerRadius.Set(o.cornerRadius);
    m.inset.Set(o.inset);
    m.buttonSpacing.Set(o.buttonSpacing);
    m.contentMaxHeight.Set(o.contentMaxHeight);
    m.borderWidth.Set(o.borderWidth);
}

void PopupDialog::ReleaseModel() {
    if (!model_) return;
    // A view still mounted somewhere may hold the model; its buttons must not
    // reach this dialog any more.
    model_->onPrimaryClick = nullptr;
    model_->onSecondaryClick = nullptr;
    model_.reset();
}


// The flag is set before the callback runs, so a Close made from inside it does not report again.
// Show clears the flag for the next round.
void PopupDialog::ReportClosed() {
    if (closedReported_) return;
    closedReported_ = true;
    // Last statement: the callback may destroy this dialog.
    Call(onClosed_);
}



void PopupDialog::Show(void* parentNativeWindow) {
    HUI_LOG(logging::LOG_INFO) << "Show ";
    closedReported_ = false;
    closing_ = false;

    darkModeFollow_.Install([this](bool dark) {
        // An explicit light or dark choice is kept.
        if (window_ && options_.colorMode == kPopupFollowMeeting) window_->SetDarkMode(dark);
    });

    // A window of an earlier Show is closed, not left behind open.
    popup_dialog_detail::CloseDialogWindow(window_);
    // Starting from a new model detaches the buttons of an earlier view and brings captions
    // without an option text back to their defaults.
    ReleaseModel();
    EnsureModel();

    hui::HUIWindow::WindowData data;
    data.styleFlags = options_.alternateStyle ? kStyleAlternate : kStyleDefault;
    // Neither base style contains this bit, so adding equals setting it: 0x10100 becomes 0x10102
    // and 0x20011 becomes 0x20013.
    if (options_.styleBit2) data.styleFlags += kStyleBit2;
    data.parentNativeWindow = parentNativeWindow;
    data.windowDataFlag = options_.windowDataFlag ? 1 : 0;
    data.extraWindowFlag = options_.extraWindowFlag ? 1 : 0;
    window_ = hui::HUIWindow::Create(data);
    // On failure neither the shown nor the closed callback runs; QueryWindowState then returns
    // false.
    if (!window_) {
        HUI_LOG(logging::LOG_ERROR) << "Show, window = null";
        ReleaseModel();
        return;
    }
    window_->SetEventSink(this);

    // A click only runs the owner's callback; the dialog stays open unless that callback closes
    // it. Closing from there clears this very function while it runs, which is why the view calls
    // a copy.
    model_->onPrimaryClick = [this] {
        HUI_LOG(logging::LOG_INFO) << "OnPrimaryBtnClicked ";
        Call(onPrimaryClicked_);
    };
    model_->onSecondaryClick = [this] {
        HUI_LOG(logging::LOG_INFO) << "OnSecondaryBtnClicked ";
        Call(onSecondaryClicked_);
    };

    window_->SetContent(PopupDialogView(model_));
    if (!options_.title.empty()) window_->SetTitle(options_.title);
    window_->SetFlag(options_.windowFlag ? 1 : 0);
    // An explicit mode is dark only for kPopupDark, so kPopupLight yields false whatever the
    // meeting uses.
    window_->SetDarkMode(options_.colorMode == kPopupFollowMeeting ? darkModeFollow_.Get()
                                                                   : options_.colorMode == kPopupDark);
    if (options_.windowOption5) window_->SetOption(kWindowOption5);

    // The local reference keeps the window alive while Show runs, even if an event handler resets
    // window_ meanwhile. Comparing the two afterwards also detects a replacement by a nested Show.
    std::shared_ptr<hui::HUIWindow> shown = window_;
    shown->Show();
    // Showing may already have ended the dialog (its sink is told).
    if (window_ != shown) return;
    popup_dialog_detail::PlaceDialogWindow(window_.get(), options_.positionMode, options_.x, options_.y);
    Call(onShown_);
}

// Keeps the window and model, unless windowDataFlag or closeWhenHidden is set: then the hide
// notice ends the dialog through OnWndShowStateChanged.
void PopupDialog::Hide() {
    HUI_LOG(logging::LOG_INFO) << "Hide ";
    if (window_) window_->Hide();
}

void PopupDialog::Close() {
    HUI_LOG(logging::LOG_INFO) << "Close ";
    // Holds off the window event handlers, so the teardown happens once, here. It is cleared
    // before ReportClosed because the callback may destroy the dialog or show it again.
    closing_ = true;
    popup_dialog_detail::CloseDialogWindow(window_);
    ReleaseModel();
    closing_ = false;
    ReportClosed();
}

bool PopupDialog::QueryWindowState() { return window_ && window_->IsVisible(); }

// A live model is updated at once, but window style, flags, placement and the window's own title
// are read only by the next Show.
void PopupDialog::SetOptions(const PopupDialogOptions& options) {
    options_ = options;
    if (model_) ApplyOptions(*model_);
}

PopupDialogOptions PopupDialog::GetOptions() { return options_; }

void PopupDialog::SetContentView(const std::shared_ptr<hui::View>& view) {
    contentView_ = view;
    EnsureModel();
    // Needed when the model already existed, since EnsureModel then returns without touching its
    // content; a null view clears it.
    model_->contentView = view;
}

void PopupDialog::SetTitle(const std::string& title) {
    options_.title = title;
    if (model_) model_->title.Set(title);
    if (window_) window_->SetTitle(title);
}

// Unlike SetOptions, this puts an empty text on a live button too.
void PopupDialog::SetPrimaryButtonText(const std::string& text) {
    options_.primaryButtonText = text;
    if (model_) model_->primaryButton.text.Set(text);
}

void PopupDialog::SetSecondaryButtonText(const std::string& text) {
    options_.secondaryButtonText = text;
    if (model_) model_->secondaryButton.text.Set(text);
}

void PopupDialog::SetPrimaryButtonEnabled(bool enabled) {
    options_.primaryButtonEnabled = enabled;
    if (model_) model_->primaryButton.enabled.Set(enabled);
}

void PopupDialog::SetSecondaryButtonEnabled(bool enabled) {
    options_.secondaryButtonEnabled = enabled;
    if (model_) model_->secondaryButton.enabled.Set(enabled);
}

// Storing the mode along with the point makes later Shows open there as well; the centering calls
// replace the mode in the same way.
void PopupDialog::SetPosition(int x, int y) {
    options_.positionMode = kPopupAtPoint;
    options_.x = x;
    options_.y = y;
    if (window_) window_->SetPosition(static_cast<float>(x), static_cast<float>(y));
}

void PopupDialog::CenterOnScreen() {
    options_.positionMode = kPopupCenterOnScreen;
    if (window_) window_->Center(hui::kCenterOnScreen);
}

void PopupDialog::CenterOnParent() {
    options_.positionMode = kPopupCenterOnParent;
    if (window_) window_->Center(hui::kCenterOnParent);
}

bool PopupDialog::GetSize(int* width, int* height) {
    return popup_dialog_detail::DialogWindowSize(window_.get(), width, height);
}

bool PopupDialog::GetPosition(int* x, int* y) {
    return popup_dialog_detail::DialogWindowPosition(window_.get(), x, y);
}

void PopupDialog::OnWndHandleDestroyed(unsigned long windowId) {
    // The id check ignores a late notice from an earlier window, which must not end the current
    // one.
    if (closing_ || !window_ || window_->GetNativeId() != windowId) return;
    window_->SetEventSink(nullptr);
    // The native window is already going away, so the reference is dropped without a close call.
    window_.reset();
    ReleaseModel();
    ReportClosed();
}

void PopupDialog::OnWndShowStateChanged(unsigned long windowId, int state) {
    // State 0 is the hidden state; other changes never end the dialog.
    if (state != 0 || closing_) return;
    if (!options_.windowDataFlag && !options_.closeWhenHidden) return;
    if (!window_ || window_->GetNativeId() != windowId) return;
    popup_dialog_detail::CloseDialogWindow(window_);
    ReleaseModel();
    ReportClosed();
}
