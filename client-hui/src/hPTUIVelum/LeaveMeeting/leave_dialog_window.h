#pragma once
// Window and task steps shared by the leave-time dialog managers.
#include <cstdint>
#include <functional>
#include <memory>

#include <HalvoTask/halvo_task.h>
#include <hUI/window.h>

#include "hUIModule/hUIModule/hui_dialog_window.h"

namespace leave_meeting {

// Style flags of every leave-time dialog window.
inline constexpr std::uint32_t kLeaveDialogStyle = 0x10100;

// A window sized by its content, without a parent; null when the toolkit makes none.
inline std::shared_ptr<hui::HUIWindow> CreateDialogWindow() {
    return hui_dialog::CreateContentSizedWindow(kLeaveDialogStyle, nullptr);
}

inline void MakeKeyWindow(const std::shared_ptr<hui::HUIWindow>& window) {
    if (window) window->MakeKey();
}

// The toolkit's two closing steps: Hide keeps the native window, Close
// destroys it. A leave-time dialog's close does both and keeps the window
// object (and its model) until the next show or Uninit releases it.
inline void HideAndClose(const std::shared_ptr<hui::HUIWindow>& window) {
    if (!window) return;
    window->Hide();
    window->Close();
}

inline bool IsShown(const std::shared_ptr<hui::HUIWindow>& window) { return window && window->IsVisible(); }

inline void DropTasksOf(std::uint64_t key) {
    if (IHVTManager* manager = GetHVTManager()) manager->CancelTasks(key);
}

// Posts fn to the main-thread runner under the owner's key; nothing without
// a task manager. repeat counts every run, the first one included.
inline void PostOwnedTask(std::uint64_t key, std::int64_t delayMs, std::uint32_t repeat, std::int64_t intervalMs,
                          std::function<void()> fn) {
    IHVTManager* manager = GetHVTManager();
    if (!manager) return;
    TaskAttr attr;
    attr.location = "leave_meeting";
    attr.ownerKey = key;
    attr.delay = delayMs;
    attr.repeat = repeat > 0 ? repeat - 1 : 0;
    attr.interval = intervalMs;
    manager->PostTask(halvo_task::kMainThreadRunner, CreateHalvoTask(std::move(attr), std::move(fn)));
}

}  // namespace leave_meeting
