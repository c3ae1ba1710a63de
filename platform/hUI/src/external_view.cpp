/*
 * Computes where a natively drawn view belongs, from the properties of its node and ancestors. An
 * area, taken from the window that shows the tree or from a default screen size, is narrowed step
 * by step from the root down to the node. Siblings play no part in the result. Nodes of another
 * kind give a null handle or no frame.
 */
#include <hUI/external_view.h>

#include <algorithm>
#include <cmath>
#include <vector>


namespace hui {

namespace {

constexpr float kScreenWidth = 1920.f;
constexpr float kScreenHeight = 1080.f;

// NaN counts as unset, so it never reaches the min and max calls below.
std::optional<float> FloatProp(const Node& node, const Prop<float>& key) {
    const float* v = node.GetIf(key);
    if (!v || std::isnan(*v)) return std::nullopt;
    return *v;
}

void Inset(Rect& r, const Layout::EdgeInsets& e) {
    r.left += e.left;
    r.top += e.top;
    r.right -= e.right;
    r.bottom -= e.bottom;
    // Insets wider than the rectangle leave it empty, not inverted: 0 to 100 with insets of 80 and
    // 50 becomes 80 to 80.
    r.right = std::max(r.right, r.left);
    r.bottom = std::max(r.bottom, r.top);
}

// Only shrinks, with the left and top edges fixed; a negative size counts as zero.
void Bound(Rect& r, std::optional<float> width, std::optional<float> height) {
    if (width) r.right = std::min(r.right, r.left + std::max(*width, 0.f));
    if (height) r.bottom = std::min(r.bottom, r.top + std::max(*height, 0.f));
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const NativeViewHandle& handle) {
    if (!handle.value) return os << "null";
    // Restores the stream's flags so that later numbers are not printed in hex.
    const auto flags = os.flags();
    os << "0x" << std::hex << handle.value;
    os.flags(flags);
    return os;
}

void* ExternalViewHandle(const Node& node) {
    if (node.Kind() != "ExternalView") return nullptr;
    return node.Get(ExternalView::kHandle).Get();
}

std::optional<Rect> ExternalViewFrame(const Node& node, const Rect& area) {
    if (node.Kind() != "ExternalView") return std::nullopt;
    std::vector<const Node*> path;
    for (const Node* n = &node; n; n = n->Parent()) path.push_back(n);
    Rect r = area;
    // The path runs from node to root, so it is walked backwards. With a root padding of 10, a
    // node margin of 5 and a width of 200, an area of 0 to 1920 becomes 10 to 1910, then 15 to
    // 1905, then 15 to 215.
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        const Node& n = **it;
        if (const auto* margin = n.GetIf(props::kMargin)) Inset(r, *margin);
        Bound(r, FloatProp(n, props::kWidth), FloatProp(n, props::kHeight));
        // A maximum applies only where no fixed size is set.
        if (!FloatProp(n, props::kWidth)) Bound(r, FloatProp(n, props::kMaxWidth), std::nullopt);
        if (!FloatProp(n, props::kHeight)) Bound(r, std::nullopt, FloatProp(n, props::kMaxHeight));
        // The node's own padding lies inside its frame, so the walk stops before it.
        if (&n == &node) break;
        if (const auto* padding = n.GetIf(props::kPadding)) Inset(r, *padding);
    }
    return r;
}

std::optional<Rect> ExternalViewFrame(const Node& node) {
    Rect area{0, 0, kScreenWidth, kScreenHeight};
    for (const auto& window : HUIWindow::LiveWindows())
        if (!window->IsClosed() && window->Content() == node.Tree()) area = window->GetFrame();
    return ExternalViewFrame(node, area);
}

}  // namespace hui
