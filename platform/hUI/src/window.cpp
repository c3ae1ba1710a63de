/*
 * Models windows inside the process, on a screen of fixed size, and reports their changes to an
 * event sink. Create puts a window in a shared list that owns it until Close; Show gives it a
 * place in the stacking order, and a popup is also set beside its anchor element and made key.
 * Moves and resizes end in SetFrame, which tells the sink. The User methods play the part of the
 * person at the screen. A sink or a content handler may hide or close windows while it runs, so
 * methods hold a reference to the window and read its flags again after such calls.
 */
#include <hUI/window.h>

#include <algorithm>
#include <cmath>

namespace hui {

namespace {
constexpr float kScreenWidth = 1920.f;
constexpr float kScreenHeight = 1080.f;
constexpr float kDefaultWidth = 480.f;
constexpr float kDefaultHeight = 320.f;
constexpr float kMenuBarHeight = 25.f;

// These references keep a window alive even when its creator drops its own; Close takes the entry
// out.
std::vector<std::shared_ptr<HUIWindow>>& Live() {
    static std::vector<std::shared_ptr<HUIWindow>> windows;
    return windows;
}
bool& CreateFails() {
    static bool fails = false;
    return fails;
}
// Ids count up from 0x1000 and are not reused, so zero, a null parent handle, matches no window.
unsigned long NextNativeId() {
    static unsigned long next = 0x1000;
    return next++;
}
// A higher number is nearer the front. Each Show of an open window takes a new one.
std::uint64_t NextStackOrder() {
    static std::uint64_t next = 1;
    return next++;
}

// Left and top edges are inside, right and bottom ones outside, so a point on the border of two
// adjoining rectangles belongs to one of them.
bool Contains(const Rect& r, float x, float y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// The explicit size of a node, else of its nearest sized ancestor.
float SizeOf(const Node* node, const Prop<float>& prop, float fallback) {
    for (const Node* n = node; n; n = n->Parent()) {
        if (const float* v = n->GetIf(prop)) return *v;
    }
    return fallback;
}

// The window whose content holds tree, or null.
std::shared_ptr<HUIWindow> WindowOfTree(const MountedTree* tree) {
    for (auto& w : Live())
        if (!w->IsClosed() && w->Content() == tree) return w;
    return nullptr;
}

// An empty id finds nothing, so a popup without an anchor id is never taken for one anchored in
// some tree.
Node* FindInTree(MountedTree* tree, const std::string& runtimeId) {
    return tree && !runtimeId.empty() ? tree->FindByRuntimeId(runtimeId) : nullptr;
}
}  // namespace

// The element is put at its window's top left corner, wherever it sits in the tree. In a window at
// (100, 50) that is 480 wide, a node of height 30 with no width on it or its ancestors gives 100,
// 50, 580, 80. A tree outside any open window is measured from the screen's origin.
std::optional<Rect> FindElementFrame(const std::string& runtimeId) {
    for (MountedTree* tree : MountedTree::LiveTrees()) {
        Node* node = FindInTree(tree, runtimeId);
        if (!node) continue;
        auto window = WindowOfTree(tree);
        const Rect origin = window ? window->GetFrame() : Rect{0, 0, 0, 0};
        const float w = SizeOf(node, props::kWidth, origin.Width());
        const float h = SizeOf(node, props::kHeight, 0.f);
        return Rect{origin.left, origin.top, origin.left + w, origin.top + h};
    }
    return std::nullopt;
}

std::shared_ptr<HUIWindow> HUIWindow::Create(const WindowData& data) {
    if (CreateFails()) return nullptr;
    std::shared_ptr<HUIWindow> w(new HUIWindow(data));
    Live().push_back(w);
    return w;
}

// NaN stands for a size not given. The default 480 by 320 is centred at left 720, top 380, right
// 1200, bottom 700. The frame is set directly, with no event.
HUIWindow::HUIWindow(const WindowData& data) : data_(data), nativeId_(NextNativeId()) {
    float w = std::isnan(data.width) ? kDefaultWidth : data.width;
    float h = std::isnan(data.height) ? kDefaultHeight : data.height;
    frame_ = Rect{(kScreenWidth - w) / 2, (kScreenHeight - h) / 2, (kScreenWidth + w) / 2, (kScreenHeight + h) / 2};
}

// After Close there is nothing left to hand over. Otherwise the tree is deferred, as one of its
// own handlers may be what let the window go.
HUIWindow::~HUIWindow() {
    if (content_) detail::DispatchScope::Defer(std::shared_ptr<MountedTree>(content_.release()));
}

// Showing a visible window again brings it forward without a second show event. A popup is placed
// first, so that it is already at its anchor when the sink hears of it.
void HUIWindow::Show() {
    if (closed_) return;
    auto keep = shared_from_this();
    stackOrder_ = NextStackOrder();
    if (IsPopup()) PlaceAtAnchor();
    if (!visible_) {
        visible_ = true;
        if (sink_) sink_->OnWndShowStateChanged(nativeId_, 1);
    }
    // The sink may have hidden or closed the popup during the event, and then it must not become
    // key.
    if (IsPopup() && !closed_ && visible_) MakeKey();
}

// If the anchor is not found the popup stays where it is.
void HUIWindow::PlaceAtAnchor() {
    const auto anchor = FindElementFrame(data_.anchorElementId);
    if (!anchor) return;
    const float w = frame_.Width(), h = frame_.Height(), gap = data_.anchorOffset;
    const int side = data_.anchorPlacement.first;
    const int align = data_.anchorPlacement.second;
    const bool vertical = side == kAnchorAbove || side == kAnchorBelow;
    // For an anchor from 100 to 200 and a popup 60 wide, start gives 100, end 140 and centre 120.
    auto line = [align](float start, float end, float size) {
        if (align == kAnchorAlignStart) return start;
        if (align == kAnchorAlignEnd) return end - size;
        return (start + end - size) / 2;
    };
    float left = 0, top = 0;
    if (vertical) {
        left = line(anchor->left, anchor->right, w);
        top = side == kAnchorBelow ? anchor->bottom + gap : anchor->top - h - gap;
    } else {
        top = line(anchor->top, anchor->bottom, h);
        left = side == kAnchorRight ? anchor->right + gap : anchor->left - w - gap;
    }
    // The inner max keeps the upper bound from going below zero, which std::clamp requires; a
    // popup larger than the screen is then put at 0.
    left = std::clamp(left, 0.f, std::max(0.f, kScreenWidth - w));
    top = std::clamp(top, 0.f, std::max(0.f, kScreenHeight - h));
    SetPosition(left, top);
}

bool HUIWindow::IsFrontmost() const {
    auto front = WindowsFrontToBack();
    return !front.empty() && front.front().get() == this;
}

// The list holds references, so a caller can walk it while handlers close windows.
std::vector<std::shared_ptr<HUIWindow>> HUIWindow::WindowsFrontToBack() {
    std::vector<std::shared_ptr<HUIWindow>> shown;
    for (auto& w : Live())
        if (w->visible_ && !w->closed_) shown.push_back(w);
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto& a, const auto& b) { return a->stackOrder_ > b->stackOrder_; });
    return shown;
}

// This popup's frame, or that of a shown popup anchored in it, holds the point.
bool HUIWindow::ContainsInFamily(float x, float y) const {
    if (Contains(frame_, x, y)) return true;
    for (auto& w : Live()) {
        if (w.get() == this || !w->IsPopup() || !w->visible_ || w->closed_) continue;
        // The recursion follows chains of anchors: a point in a submenu counts as inside the menu
        // it hangs from, and inside that menu's own parent popup.
        if (FindInTree(content_.get(), w->data_.anchorElementId) && w->ContainsInFamily(x, y)) return true;
    }
    return false;
}

void HUIWindow::UserPressKey(const std::string& key) {
    if (closed_) return;
    auto keep = shared_from_this();
    // The focused node has the first say. Escape reaches the sink only if the node did not take
    // it, and the node's handler may have closed the window meanwhile.
    if (Node* focused = FocusedNode(); focused && focused->PressKey(key)) return;
    if (key == "Escape" && sink_ && !closed_) sink_->OnWndCloseWorthyEvent(nativeId_);
}

// The window under the pointer is settled before popups are told of the click, since their sinks
// may hide or close windows and change what lies there. The popups are only reported as worth
// closing; the sink decides. The window hit becomes key if it is still open, but keeps its place
// in the stacking order.
void HUIWindow::UserClickAt(float x, float y) {
    const auto front = WindowsFrontToBack();
    std::shared_ptr<HUIWindow> hit;
    for (auto& w : front)
        if (Contains(w->frame_, x, y)) {
            hit = w;
            break;
        }
    for (auto& w : front) {
        if (!w->IsPopup() || w->closed_ || !w->visible_ || w->ContainsInFamily(x, y)) continue;
        if (w->sink_) w->sink_->OnWndCloseWorthyEvent(w->nativeId_);
    }
    if (hit && !hit->closed_ && hit->visible_) hit->MakeKey();
}

void HUIWindow::Hide() {
    if (closed_ || !visible_) return;
    visible_ = false;
    if (sink_) sink_->OnWndShowStateChanged(nativeId_, 0);
}

// The flags are set first, so a Close made from within this one returns at once. The sink hears
// last, when the window has already left the live list.
void HUIWindow::Close() {
    if (closed_) return;
    auto keep = shared_from_this();
    closed_ = true;
    visible_ = false;
    active_ = false;
    // The content may be running one of its own click handlers right now.
    {
        detail::DispatchScope scope;
        if (content_) detail::DispatchScope::Defer(std::shared_ptr<MountedTree>(content_.release()));
    }
    auto& live = Live();
    // The list may own the last other reference; without keep, this erase could destroy the window
    // before sink_ is read below.
    live.erase(std::remove(live.begin(), live.end(), keep), live.end());
    if (sink_) sink_->OnWndHandleDestroyed(nativeId_);
}

void HUIWindow::Center(int mode) {
    float w = frame_.Width(), h = frame_.Height();
    const Rect screen{0, 0, kScreenWidth, kScreenHeight};
    const Rect visibleArea{0, kMenuBarHeight, kScreenWidth, kScreenHeight};
    Rect area = mode == kCenterOnVisibleArea || mode == kCenterOnParentOrVisibleArea ? visibleArea : screen;
    if (mode == kCenterOnParent || mode == kCenterOnParentOrVisibleArea) {
        // The parent handle carries a native id in a pointer. If no live window has that id, the
        // area chosen above stands: the visible area, or the whole screen for kCenterOnParent.
        auto parent = FindByNativeId(static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(data_.parentNativeWindow)));
        if (parent) area = parent->GetFrame();
    }
    // On the visible area, from 25 to 1080, a window 320 high gets top 25 + (1055 - 320) / 2 =
    // 392.5.
    float left = area.left + (area.Width() - w) / 2, top = area.top + (area.Height() - h) / 2;
    SetFrame(Rect{left, top, left + w, top + h});
}

void HUIWindow::SetPosition(float x, float y) {
    SetFrame(Rect{x, y, x + frame_.Width(), y + frame_.Height()});
}

// Bottom-up swaps the edges as it mirrors them: top 100 and bottom 300 become 780 and 980, so the
// height stays positive and "top" holds the lower edge.
Rect HUIWindow::GetFrameIn(int convention) const {
    if (convention != kBottomUp) return frame_;
    return Rect{frame_.left, kScreenHeight - frame_.bottom, frame_.right, kScreenHeight - frame_.top};
}

// Undoes GetFrameIn when given its left and bottom: for a window 200 high, a bottom-up 980 gives
// top 100 again.
void HUIWindow::SetBottomLeft(float x, float y, int convention) {
    const float h = frame_.Height();
    // In the mirrored convention the "bottom" field is the upper edge.
    const float top = convention == kBottomUp ? kScreenHeight - y : y - h;
    SetPosition(x, top);
}

// Unlike in SetBottomLeft, y here is the lower edge: 780 with height 200 gives top 100.
void HUIWindow::SetPosition(float x, float y, bool unit) {
    if (!unit) return SetPosition(x, y);
    // (x, y) is the bottom-left corner, y up from the screen's bottom.
    SetPosition(x, kScreenHeight - y - frame_.Height());
}

Rect HUIWindow::GetFrame(bool unit) const { return GetFrameIn(unit ? kBottomUp : kTopDown); }

// With the parent handle gone, centring on the parent falls back to the screen or its visible
// area.
void HUIWindow::Detach() {
    detached_ = true;
    data_.parentNativeWindow = nullptr;
}

void HUIWindow::SetSize(float width, float height) {
    SetFrame(Rect{frame_.left, frame_.top, frame_.left + width, frame_.top + height});
}

// An unchanged frame sends no event, so callers may set a frame without comparing first. A closed
// window still takes the new frame, but silently.
void HUIWindow::SetFrame(const Rect& frame) {
    if (frame == frame_) return;
    frame_ = frame;
    if (sink_ && !closed_) sink_->OnWndFrameChanged(nativeId_, frame_);
}

void HUIWindow::SetTitle(const std::string& title) { title_ = title; }

// The old tree is deferred because this call may come from one of its handlers. Fitting comes
// before placing, as the popup's position depends on its size.
void HUIWindow::SetContent(View content) {
    if (closed_) return;
    if (content_) detail::DispatchScope::Defer(std::shared_ptr<MountedTree>(content_.release()));
    content_ = std::make_unique<MountedTree>(std::move(content));
    FitToContent();
    if (IsPopup() && visible_) PlaceAtAnchor();
}

// Without a layout engine, a window sized by its content takes the explicit
// width and height of the content's root, or a default size.
void HUIWindow::FitToContent() {
    // With both sizes given, new content leaves the current frame alone. With height 200 given and
    // no width, a root 300 wide makes the window 300 by 200.
    if (!std::isnan(data_.width) && !std::isnan(data_.height)) return;
    Node* root = content_ ? content_->Root() : nullptr;
    float w = std::isnan(data_.width) ? (root ? root->PropOr(props::kWidth, kDefaultWidth) : kDefaultWidth) : data_.width;
    float h = std::isnan(data_.height) ? (root ? root->PropOr(props::kHeight, kDefaultHeight) : kDefaultHeight) : data_.height;
    SetSize(w, h);
}

void HUIWindow::SetDarkMode(bool dark) { darkMode_ = dark; }

// Focus on any other kind of node is left as it is.
void HUIWindow::EndEditing() {
    Node* focused = FocusedNode();
    if (focused && focused->Kind() == "InputField") focused->Blur();
}

// The sink can refuse by returning false; without a sink the window closes. Hiding first lets the
// sink hear of the hide before the destruction. If the sink closed the window itself, both calls
// return early.
void HUIWindow::UserClose() {
    if (closed_) return;
    auto keep = shared_from_this();
    if (sink_ && !sink_->OnWndCloseRequested(nativeId_)) return;
    Hide();
    Close();
}

void HUIWindow::UserHide() { Hide(); }

// MakeKey passes through here for the window gaining key and the one losing it; a state already in
// place sends nothing.
void HUIWindow::UserActivate(bool active) {
    if (closed_ || active_ == active) return;
    active_ = active;
    if (sink_) sink_->OnWndActivateChanged(nativeId_, active ? 1 : 0);
}

void HUIWindow::UserMove(float x, float y) {
    if (!closed_) SetPosition(x, y);
}

// Returns a copy, which stays valid while windows open and close.
std::vector<std::shared_ptr<HUIWindow>> HUIWindow::LiveWindows() { return Live(); }

std::shared_ptr<HUIWindow> HUIWindow::FindByNativeId(unsigned long id) {
    for (auto& w : Live())
        if (w->nativeId_ == id) return w;
    return nullptr;
}

void HUIWindow::SetCreateFailsForTesting(bool fails) { CreateFails() = fails; }

// Walks a copy, because Close erases from the live list. Each sink is removed first, so none hears
// of the teardown.
void HUIWindow::CloseAll() {
    auto windows = Live();
    for (auto& w : windows) {
        w->SetEventSink(nullptr);
        w->Close();
    }
    Live().clear();
}

}  // namespace hui
