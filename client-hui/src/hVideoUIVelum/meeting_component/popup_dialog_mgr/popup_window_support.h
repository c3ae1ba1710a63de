#pragma once
// Window handling shared by the two popup dialog kinds.
#include <functional>
#include <memory>

#include <hUI/bind.h>
#include <hUI/window.h>

#include "hVideoUIVelum/meeting_component/popup_dialog_mgr/popup_dialog_interface.h"

namespace popup_dialog_detail {

// Detaches the dialog from its window, hides and closes it. The member is
// cleared first, so nothing reached from the window's last events sees it.
void CloseDialogWindow(std::shared_ptr<hui::HUIWindow>& window);

// Places a window by PopupPositionMode; any other mode leaves it where the
// toolkit put it.
void PlaceDialogWindow(hui::HUIWindow* window, int positionMode, int x, int y);

// The window's frame size and top-left corner, truncated to integers; 0 and
// false without a window. Null outputs are skipped.
bool DialogWindowSize(const hui::HUIWindow* window, int* width, int* height);
bool DialogWindowPosition(const hui::HUIWindow* window, int* x, int* y);

// Follows the meeting's dark mode. The update function belongs to this
// object's own binding, so it goes when the dialog goes.
class MeetingDarkModeFollow {
public:
    // Binds to the theme manager's meeting dark mode (again only when its
    // source changed) and installs `apply` once per source.
    void Install(std::function<void(bool)> apply);
    bool Get() const { return darkMode_.Get(); }
    void Stop() { darkMode_.SetUpdate(nullptr); }

private:
    hui::Bind<bool> darkMode_{false};
    bool installed_ = false;
};

}  // namespace popup_dialog_detail
