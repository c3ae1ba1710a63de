/*
 * Closes, places and measures a dialog's toolkit window, and keeps a dialog in step with the
 * meeting's dark mode. The window helpers work on the pointer they are given and hold no state of
 * their own. The dark mode follower does hold state: a binding, and a flag that stops a second
 * Install from adding its function twice.
 */
#include "hVideoUIVelum/meeting_component/popup_dialog_mgr/popup_window_support.h"

#include "hUIModule/theme_mgr.h"

namespace popup_dialog_detail {

void CloseDialogWindow(std::shared_ptr<hui::HUIWindow>& window) {
    if (!window) return;
    // The local pointer keeps the window alive through the calls below; the sink goes first, so
    // hiding and closing send no event to the dialog.
    std::shared_ptr<hui::HUIWindow> closing = std::move(window);
    window.reset();
    closing->SetEventSink(nullptr);
    closing->Hide();
    closing->Close();
}

void PlaceDialogWindow(hui::HUIWindow* window, int positionMode, int x, int y) {
    if (!window) return;
    switch (positionMode) {
        case kPopupCenterOnScreen: window->Center(hui::kCenterOnScreen); break;
        case kPopupCenterOnParent: window->Center(hui::kCenterOnParent); break;
        case kPopupAtPoint: window->SetPosition(static_cast<float>(x), static_cast<float>(y)); break;
        default: break;
    }
}

bool DialogWindowSize(const hui::HUIWindow* window, int* width, int* height) {
    const hui::Rect frame = window ? window->GetFrame() : hui::Rect{};
    if (width) *width = static_cast<int>(frame.Width());
    if (height) *height = static_cast<int>(frame.Height());
    return window != nullptr;
}

bool DialogWindowPosition(const hui::HUIWindow* window, int* x, int* y) {
    const hui::Rect frame = window ? window->GetFrame() : hui::Rect{};
    if (x) *x = static_cast<int>(frame.left);
    if (y) *y = static_cast<int>(frame.top);
    return window != nullptr;
}

void MeetingDarkModeFollow::Install(std::function<void(bool)> apply) {
    hui::Bind<bool> meetingDark = hui::ThemeMgr::GetInstance()->GetMeetingDarkMode();
    const bool sameSource = darkMode_.IsState() && meetingDark.IsState() &&
                            darkMode_.GetState()->SameAs(*meetingDark.GetState());
    if (!sameSource) {
        // Rebinding drops what was installed on the old source.
        darkMode_ = meetingDark;
        installed_ = false;
    }
    // A binding without a state installs nothing and leaves the flag false, so a later Install
    // tries again.
    if (installed_ || !darkMode_.IsState()) return;
    darkMode_.SetUpdate([apply = std::move(apply)](const bool& dark) {
        if (apply) apply(dark);
    });
    installed_ = true;
}

}  // namespace popup_dialog_detail
