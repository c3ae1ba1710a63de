#include <hUI/window.h>

namespace hui {

namespace {
std::weak_ptr<HUIWindow>& Key() {
    static std::weak_ptr<HUIWindow> key;
    return key;
}
}  // namespace

void HUIWindow::MakeKey() {
    ++keyRequests_;
    if (closed_ || !visible_) return;
    auto previous = Key().lock();
    if (previous.get() == this) return;
    Key() = weak_from_this();
    // The new key window is active before the previous one resigns, so
    // windows that stay open while one of them is active survive the move.
    UserActivate(true);
    if (previous && !previous->IsClosed()) previous->UserActivate(false);
}

bool HUIWindow::IsKey() const { return KeyWindow().get() == this; }

// A key window that was hidden or closed since is no longer key.
std::shared_ptr<HUIWindow> HUIWindow::KeyWindow() {
    auto key = Key().lock();
    if (!key || key->IsClosed() || !key->IsVisible()) return nullptr;
    return key;
}

}  // namespace hui
