#pragma once
// The window steps the main window's dialog owners share: a window sized by
// its content, and the release of one whose views point at its owner.
#include <cmath>
#include <cstdint>
#include <memory>

#include <hUI/window.h>

namespace hui_dialog {

// A window sized by its content over the parent (null: none); null when the
// toolkit makes none.
inline std::shared_ptr<hui::HUIWindow> CreateContentSizedWindow(std::uint32_t styleFlags, void* parent) {
    hui::HUIWindow::WindowData data;
    data.styleFlags = styleFlags;
    data.width = NAN;
    data.height = NAN;
    data.parentNativeWindow = parent;
    return hui::HUIWindow::Create(data);
}

// Lets go of the window for good: its sink goes first, so its end reports
// nothing, then it is hidden and closed, so no view of it outlives the owner.
inline void ReleaseWindow(std::shared_ptr<hui::HUIWindow>& window) {
    std::shared_ptr<hui::HUIWindow> old = std::move(window);
    window.reset();
    if (!old) return;
    old->SetEventSink(nullptr);
    old->Hide();
    old->Close();
}

}  // namespace hui_dialog
