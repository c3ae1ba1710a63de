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

std::vector<std::shared_ptr<HUIWindow>>& Live() {
    static std::vector<std::shared_ptr<HUIWindow>> windows;
    return windows;
}
bool& CreateFails() {
    static bool fails = false;
    return fails;
}
unsigned long NextNativeId() {
    static unsigned long next = 0x1000;
    return next++;
}
}  // namespace

std::shared_ptr<HUIWindow> HUIWindow::Create(const WindowData& data) {
    if (CreateFails()) return nullptr;
    std::shared_ptr<HUIWindow> w(new HUIWindow(data));
    Live().push_back(w);
    return w;
}

HUIWindow::HUIWindow(const WindowData& data) : data_(data), nativeId_(NextNativeId()) {
    float w = std::isnan(data.width) ? kDefaultWidth : data.width;
    float h = std::isnan(data.height) ? kDefaultHeight : data.height;
    frame_ = Rect{(kScreenWidth - w) / 2, (kScreenHeight - h) / 2, (kScreenWidth + w) / 2, (kScreenHeight + h) / 2};
}

HUIWindow::~HUIWindow() {
    if (content_) detail::DispatchScope::Defer(std::shared_ptr<MountedTree>(content_.release()));
}

void HUIWindow::Show() {
    if (closed_ || visible_) return;
    visible_ = true;
    if (sink_) sink_->OnWndShowStateChanged(nativeId_, 1);
}

void HUIWindow::Hide() {
    if (closed_ || !visible_) return;
    visible_ = false;
    if (sink_) sink_->OnWndShowStateChanged(nativeId_, 0);
}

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
    live.erase(std::remove(live.begin(), live.end(), keep), live.end());
    if (sink_) sink_->OnWndHandleDestroyed(nativeId_);
}

void HUIWindow::Center(int mode) {
    float w = frame_.Width(), h = frame_.Height();
    const Rect screen{0, 0, kScreenWidth, kScreenHeight};
    const Rect visibleArea{0, kMenuBarHeight, kScreenWidth, kScreenHeight};
    Rect area = mode == kCenterOnVisibleArea || mode == kCenterOnParentOrVisibleArea ? visibleArea : screen;
    if (mode == kCenterOnParent || mode == kCenterOnParentOrVisibleArea) {
        auto parent = FindByNativeId(static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(data_.parentNativeWindow)));
        if (parent) area = parent->GetFrame();
    }
    float left = area.left + (area.Width() - w) / 2, top = area.top + (area.Height() - h) / 2;
    SetFrame(Rect{left, top, left + w, top + h});
}

void HUIWindow::SetPosition(float x, float y) {
    SetFrame(Rect{x, y, x + frame_.Width(), y + frame_.Height()});
}

Rect HUIWindow::GetFrameIn(int convention) const {
    if (convention != kBottomUp) return frame_;
    return Rect{frame_.left, kScreenHeight - frame_.bottom, frame_.right, kScreenHeight - frame_.top};
}

void HUIWindow::SetBottomLeft(float x, float y, int convention) {
    const float h = frame_.Height();
    // In the mirrored convention the "bottom" field is the upper edge.
    const float top = convention == kBottomUp ? kScreenHeight - y : y - h;
    SetPosition(x, top);
}

void HUIWindow::SetPosition(float x, float y, bool unit) {
    if (!unit) return SetPosition(x, y);
    // (x, y) is the bottom-left corner, y up from the screen's bottom.
    SetPosition(x, kScreenHeight - y - frame_.Height());
}

Rect HUIWindow::GetFrame(bool unit) const { return GetFrameIn(unit ? kBottomUp : kTopDown); }

void HUIWindow::Detach() {
    detached_ = true;
    data_.parentNativeWindow = nullptr;
}

void HUIWindow::SetSize(float width, float height) {
    SetFrame(Rect{frame_.left, frame_.top, frame_.left + width, frame_.top + height});
}

void HUIWindow::SetFrame(const Rect& frame) {
    if (frame == frame_) return;
    frame_ = frame;
    if (sink_ && !closed_) sink_->OnWndFrameChanged(nativeId_, frame_);
}

void HUIWindow::SetTitle(const std::string& title) { title_ = title; }

void HUIWindow::SetContent(View content) {
    if (closed_) return;
    if (content_) detail::DispatchScope::Defer(std::shared_ptr<MountedTree>(content_.release()));
    content_ = std::make_unique<MountedTree>(std::move(content));
    FitToContent();
}

// Without a layout engine, a window sized by its content takes the explicit
// width and height of the content's root, or a default size.
void HUIWindow::FitToContent() {
    if (!std::isnan(data_.width) && !std::isnan(data_.height)) return;
    Node* root = content_ ? content_->Root() : nullptr;
    float w = std::isnan(data_.width) ? (root ? root->PropOr("width", kDefaultWidth) : kDefaultWidth) : data_.width;
    float h = std::isnan(data_.height) ? (root ? root->PropOr("height", kDefaultHeight) : kDefaultHeight) : data_.height;
    SetSize(w, h);
}

void HUIWindow::SetDarkMode(bool dark) { darkMode_ = dark; }

void HUIWindow::UserClose() {
    if (closed_) return;
    auto keep = shared_from_this();
    if (sink_ && !sink_->OnWndCloseRequested(nativeId_)) return;
    Hide();
    Close();
}

void HUIWindow::UserHide() { Hide(); }

void HUIWindow::UserActivate(bool active) {
    if (closed_ || active_ == active) return;
    active_ = active;
    if (sink_) sink_->OnWndActivateChanged(nativeId_, active ? 1 : 0);
}

void HUIWindow::UserMove(float x, float y) {
    if (!closed_) SetPosition(x, y);
}

std::vector<std::shared_ptr<HUIWindow>> HUIWindow::LiveWindows() { return Live(); }

std::shared_ptr<HUIWindow> HUIWindow::FindByNativeId(unsigned long id) {
    for (auto& w : Live())
        if (w->nativeId_ == id) return w;
    return nullptr;
}

void HUIWindow::SetCreateFailsForTesting(bool fails) { CreateFails() = fails; }

void HUIWindow::CloseAll() {
    auto windows = Live();
    for (auto& w : windows) {
        w->SetEventSink(nullptr);
        w->Close();
    }
    Live().clear();
}

}  // namespace hui
