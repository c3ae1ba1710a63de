#pragma once
// A view the toolkit does not draw: a native view of the host's, given as an
// opaque handle and embedded in the tree (a camera preview, a video-settings
// view). The toolkit never dereferences the handle; the node keeps it, and
// the frame the native view is placed in follows from the area the tree is
// laid out in.
#include <cstdint>
#include <optional>
#include <ostream>

#include <hUI/mount.h>
#include <hUI/view.h>
#include <hUI/window.h>

namespace hui {

// An opaque native view handle as a node keeps and prints it ("0x51de0";
// "null" for none).
struct NativeViewHandle {
    std::uintptr_t value = 0;
    static NativeViewHandle Of(void* handle) { return {reinterpret_cast<std::uintptr_t>(handle)}; }
    void* Get() const { return reinterpret_cast<void*>(value); }
    friend bool operator==(const NativeViewHandle&, const NativeViewHandle&) = default;
};
std::ostream& operator<<(std::ostream& os, const NativeViewHandle& handle);

// A null handle embeds nothing.
class ExternalView : public ViewSetters<ExternalView> {
public:
    // The embedded view's handle, printed.
    static constexpr Prop<NativeViewHandle> kHandle{"handle"};
    explicit ExternalView(void* handle) : ViewSetters("ExternalView") { prop(kHandle, NativeViewHandle::Of(handle)); }
};

// The handle a mounted external view embeds; null for any other node.
void* ExternalViewHandle(const Node& node);

// The frame the native view of a mounted external view is placed in when its
// tree is laid out in `area`. Without a layout engine the view takes all the
// room its ancestors offer: the area less every ancestor's padding and every
// margin on the way (its own included), each ancestor's fixed width or height
// narrowing what it offers; its own fixed width and height, else its maximum
// width and height (unbounded by default), bound it, from the top-left
// corner. Siblings take no room. Empty for a node that is not an external view.
std::optional<Rect> ExternalViewFrame(const Node& node, const Rect& area);
// The same in the frame of the window whose content holds the node, or of
// the screen (1920 by 1080) for a standalone mount.
std::optional<Rect> ExternalViewFrame(const Node& node);

}  // namespace hui
