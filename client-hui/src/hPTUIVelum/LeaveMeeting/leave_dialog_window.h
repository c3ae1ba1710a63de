#pragma once
// Window steps shared by the leave-time dialog managers.
#include <memory>

#include <HalvoTask/halvo_task.h>
#include <hUI/window.h>

namespace leave_meeting {

// The toolkit has no separate key-window step; activating the window raises
// it and gives it the keyboard.
inline void MakeKeyWindow(const std::shared_ptr<hui::HUIWindow>& window) {
    if (window) window->UserActivate(true);
}

inline void HideAndClose(const std::shared_ptr<hui::HUIWindow>& window) {
    if (!window) return;
    window->Hide();
    window->Close();
}

inline bool IsShown(const std::shared_ptr<hui::HUIWindow>& window) { return window && window->IsVisible(); }

inline void DropTasksOf(std::uint64_t key) {
    if (IHVTManager* manager = GetHVTManager()) manager->CancelTasks(key);
}

}  // namespace leave_meeting
