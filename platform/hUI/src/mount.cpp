#include <hUI/controls.h>
#include <hUI/environment.h>
#include <hUI/html_text.h>
#include <hUI/mount.h>
#include <hUI/print_escape.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace hui {

namespace {

std::uint64_t NextSerial() {
    static std::uint64_t next = 1;
    return next++;
}

std::vector<MountedTree*>& Registry() {
    static std::vector<MountedTree*> trees;
    return trees;
}

const any& EmptyAny() {
    static const any empty;
    return empty;
}

const std::string& EmptyString() {
    static const std::string empty;
    return empty;
}

bool OwnShown(const Node& n) {
    return n.PropOr("visible", true) && !n.PropOr("hidden", false);
}

}  // namespace

// Builds and maintains nodes from view descriptions.
struct Mounter {
    static std::shared_ptr<Node> Mount(const View& view, Node* parent, MountedTree* tree) {
        const auto& desc = view.Desc();
        if (desc.kind == "Empty") return nullptr;
        std::shared_ptr<Node> node(new Node());
        Node* n = node.get();
        n->kind_ = desc.kind;
        n->runtimeId_ = "hui-node-" + std::to_string(NextSerial());
        // Share the description: it holds the bindings the node follows.
        n->desc_ = std::make_shared<detail::ViewDesc>(desc);
        n->parent_ = parent;
        n->tree_ = tree;

        for (auto& [name, binding] : n->desc_->props) {
            if (name == "idObserver") {
                binding->Write(any(n->runtimeId_));
                continue;
            }
            n->props_[name] = binding->Get();
            detail::PropBinding* b = binding.get();
            std::string key = name;
            n->subs_.push_back(b->Watch([n, key, b] { n->props_[key] = b->Get(); }));
        }

        if (desc.kind == "Custom") {
            n->custom_ = desc.custom ? desc.custom->CloneView() : nullptr;
            if (n->custom_) {
                View built = n->custom_->Build();
                if (n->custom_->IsHidden()) n->props_["hidden"] = any(true);
                if (auto child = Mount(built, n, tree)) n->children_.push_back(child);
            }
        } else if (desc.kind == "Conditional" || desc.kind == "MultiConditional") {
            ShowBranch(n, true);
            detail::PropBinding* sel = n->desc_->selector.get();
            if (sel) n->subs_.push_back(sel->Watch([n] { ShowBranch(n, false); }));
        } else if (desc.list) {
            n->items_ = n->desc_->list->Items();
            for (std::size_t i = 0; i < n->items_.size(); ++i)
                n->children_.push_back(Mount(n->desc_->rowBuilder(n->items_[i], i), n, tree));
            n->subs_.push_back(n->desc_->list->Watch([n] { UpdateLoop(n); }));
        } else {
            for (const auto& child : desc.children)
                if (auto c = Mount(child, n, tree)) n->children_.push_back(c);
        }
        n->mounted_ = true;
        n->Fire("appear");
        return node;
    }

    static int SelectedBranch(Node* n) {
        auto* sel = n->desc_->selector.get();
        if (!sel) return -1;
        any v = sel->Get();
        if (n->kind_ == "Conditional") return v.value_or(false) ? 1 : 0;
        return v.value_or(0);
    }

    static void ShowBranch(Node* n, bool initial) {
        int branch = SelectedBranch(n);
        if (!initial && branch == n->branch_) return;
        for (auto& c : n->children_) Retire(std::move(c));
        n->children_.clear();
        n->branch_ = branch;
        auto it = n->desc_->branches.find(branch);
        if (it != n->desc_->branches.end())
            if (auto c = Mount(it->second, n, n->tree_)) n->children_.push_back(c);
    }

    static void UpdateLoop(Node* n) {
        std::vector<any> next = n->desc_->list->Items();
        std::vector<std::shared_ptr<Node>> rows;
        std::vector<bool> used(n->items_.size(), false);
        rows.reserve(next.size());
        for (std::size_t i = 0; i < next.size(); ++i) {
            std::shared_ptr<Node> kept;
            bool found = false;
            for (std::size_t j = 0; j < n->items_.size(); ++j) {
                if (!used[j] && n->items_[j] == next[i]) {
                    used[j] = true;
                    kept = n->children_[j];
                    found = true;
                    break;
                }
            }
            rows.push_back(found ? kept : Mount(n->desc_->rowBuilder(next[i], i), n, n->tree_));
        }
        for (std::size_t j = 0; j < n->items_.size(); ++j)
            if (!used[j]) Retire(std::move(n->children_[j]));
        n->children_ = std::move(rows);
        n->items_ = std::move(next);
    }

    // Takes a node out of the live tree: it stops following its bindings and
    // hears onDisappear. It is destroyed once no dispatch is running.
    static void Retire(std::shared_ptr<Node> node) {
        if (!node) return;
        Unmount(node.get());
        detail::DispatchScope::Defer(std::move(node));
    }

    static void Unmount(Node* n) {
        if (!n->mounted_) return;
        n->mounted_ = false;
        n->subs_.clear();
        if (n->popover_) {
            Unmount(n->popover_.get());
        }
        for (auto& c : n->children_)
            if (c) Unmount(c.get());
        auto& env = Environment::Instance();
        if (env.FocusedRuntimeId() == n->runtimeId_) env.SetFocusedRuntimeId("");
        n->Fire("disappear");
    }
};

Node::~Node() {
    subs_.clear();
}

const std::string& Node::Id() const {
    auto it = props_.find("id");
    if (it == props_.end()) return EmptyString();
    const std::string* s = it->second.get_if<std::string>();
    return s ? *s : EmptyString();
}

const std::string& Node::TestId() const {
    auto it = props_.find("testId");
    if (it == props_.end()) return EmptyString();
    const std::string* s = it->second.get_if<std::string>();
    return s ? *s : EmptyString();
}

std::string Node::Text() const {
    std::string t = PropOr<std::string>("text", "");
    if (kind_ == "Link") return PlainTextOfMarkup(t);
    if (kind_ == "Text" && PropOr("html", false)) return PlainTextOfHtml(t);
    return t;
}

const any& Node::Prop(const std::string& name) const {
    auto it = props_.find(name);
    return it == props_.end() ? EmptyAny() : it->second;
}

bool Node::IsStructural() const {
    return kind_ == "Custom" || kind_ == "Conditional" || kind_ == "MultiConditional" || kind_ == "Loop";
}

std::vector<Node*> Node::VisualChildren() const {
    std::vector<Node*> out;
    for (auto& c : children_) {
        if (!c) continue;
        if (c->IsStructural()) {
            if (!OwnShown(*c)) continue;
            auto inner = c->VisualChildren();
            out.insert(out.end(), inner.begin(), inner.end());
        } else {
            out.push_back(c.get());
        }
    }
    return out;
}

bool Node::IsShown() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!OwnShown(*n)) return false;
    return true;
}

bool Node::IsEnabled() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->PropOr("enabled", true)) return false;
        if (n->PropOr("forceEnabled", false)) return true;
    }
    return true;
}

bool Node::HasHandler(const std::string& event) const {
    auto it = desc_->handlers.find(event);
    return it != desc_->handlers.end() && it->second;
}

bool Node::Fire(const std::string& event, const any& payload) {
    auto it = desc_->handlers.find(event);
    if (it == desc_->handlers.end() || !it->second) return false;
    detail::DispatchScope scope;
    auto keep = shared_from_this();
    auto fn = it->second;  // the handler may replace or drop this node
    fn(payload);
    return true;
}

namespace {
// Writes a control's value through its binding; a constant binding only
// changes what the node shows.
bool WriteProp(std::map<std::string, any>& props, detail::ViewDesc& desc, const std::string& name,
               const any& value) {
    auto it = desc.props.find(name);
    if (it != desc.props.end() && it->second->IsState()) {
        if (!it->second->Write(value)) return false;
        props[name] = it->second->Get();
        return true;
    }
    props[name] = value;
    return true;
}
}  // namespace

bool Node::Click() {
    if (!mounted_ || !IsShown() || !IsEnabled()) return false;
    detail::DispatchScope scope;
    auto keep = shared_from_this();
    bool acted = false;
    if (kind_ == "Toggle") {
        acted = SetOn(!PropOr("on", false));
    } else if (kind_ == "Checkbox") {
        int status = PropOr<Checkbox::Status>("status", Checkbox::unchecked);
        acted = SetStatus(status == Checkbox::checked ? Checkbox::unchecked : Checkbox::checked);
    } else if (kind_ == "RadioButton") {
        for (Node* p = parent_; p; p = p->parent_) {
            if (p->kind_ == "RadioButtonGroup") {
                int value = PropOr("value", 0);
                acted = WriteProp(p->props_, *p->desc_, "selected", any(value));
                p->Fire("change", any(value));
                break;
            }
        }
    } else if (kind_ == "SelectiveCard" && desc_->props.count("groupValue")) {
        acted = WriteProp(props_, *desc_, "groupValue", any(PropOr("value", 0)));
    } else if (kind_ == "Link" && !HasHandler("click")) {
        acted = ClickLink(0);
    } else if (desc_->popover && !HasHandler("click")) {
        acted = OpenPopover();
    }
    if (mounted_ || acted) acted = Fire("click") || acted;
    if (acted && kind_ == "MenuItem") CloseOwningMenu();
    return acted;
}

void Node::CloseOwningMenu() {
    // The menu is the popover of the control that opened it.
    for (Node* n = this; n && n->parent_; n = n->parent_) {
        if (n->parent_->popover_.get() == n && n->kind_ == "Menu") {
            detail::DispatchScope scope;
            n->parent_->ClosePopover();
            return;
        }
    }
}

bool Node::Hover(bool inside) {
    if (!mounted_ || !IsShown()) return false;
    return Fire("hover", any(inside));
}

bool Node::Focus() {
    if (!mounted_ || !IsShown()) return false;
    if (!IsEnabled() && !PropOr("forceFocusable", false)) return false;
    detail::DispatchScope scope;
    auto keep = shared_from_this();
    auto& env = Environment::Instance();
    std::string previous = env.FocusedRuntimeId();
    if (previous == runtimeId_) return true;
    if (!previous.empty()) {
        for (MountedTree* t : MountedTree::LiveTrees())
            if (Node* p = t->FindByRuntimeId(previous)) {
                p->Blur();
                break;
            }
    }
    env.SetFocusedRuntimeId(runtimeId_);
    if (desc_->props.count("focused")) WriteProp(props_, *desc_, "focused", any(true));
    Fire("focus", any(true));
    return true;
}

bool Node::Blur() {
    auto& env = Environment::Instance();
    if (env.FocusedRuntimeId() != runtimeId_) return false;
    env.SetFocusedRuntimeId("");
    if (!mounted_) return true;
    detail::DispatchScope scope;
    auto keep = shared_from_this();
    if (desc_->props.count("focused")) WriteProp(props_, *desc_, "focused", any(false));
    Fire("focus", any(false));
    return true;
}

bool Node::SetOn(bool on) {
    if (kind_ != "Toggle" || !mounted_ || !IsShown() || !IsEnabled()) return false;
    detail::DispatchScope scope;
    auto keep = shared_from_this();
    if (PropOr("on", false) == on) return true;
    WriteProp(props_, *desc_, "on", any(on));
    Fire("change", any(on));
    return true;
}

bool Node::SetStatus(int status) {
    if (kind_ != "Checkbox" || !mounted_ || !IsShown() || !IsEnabled()) return false;
    detail::DispatchScope scope;
    auto keep = shared_from_this();
    auto s = Checkbox::Status(status);
    WriteProp(props_, *desc_, "status", any(s));
    Fire("change", any(s));
    return true;
}

bool Node::Select(int index) {
    if (!mounted_ || !IsShown() || !IsEnabled()) return false;
    detail::DispatchScope scope;
    auto keep = shared_from_this();
    if (kind_ == "Dropdown") {
        // Plain options first, then the styled option rows.
        auto options = PropOr<std::vector<std::string>>("options", {});
        const std::size_t count = options.size() + children_.size();
        if (index < 0 || index >= static_cast<int>(count)) return false;
        WriteProp(props_, *desc_, "selectedIndex", any(index));
        Fire("change", any(index));
        return true;
    }
    if (kind_ == "TabView") {
        if (index < 0 || index >= static_cast<int>(children_.size())) return false;
        WriteProp(props_, *desc_, "selectedIndex", any(index));
        Fire("change", any(index));
        return true;
    }
    if (kind_ == "ThemeModeSelector" && desc_->props.count("colorMode")) {
        // Two previews: dark contrast and light contrast.
        if (index < 0 || index > 1) return false;
        WriteProp(props_, *desc_, "colorMode", any(index));
        Fire("change", any(index));
        return true;
    }
    return false;
}

bool Node::Slide(float value) {
    if (kind_ != "Slider" || !mounted_ || !IsShown() || !IsEnabled()) return false;
    detail::DispatchScope scope;
    auto keep = shared_from_this();
    float lo = PropOr("min", 0.f), hi = PropOr("max", 1.f);
    value = std::clamp(value, std::min(lo, hi), std::max(lo, hi));
    WriteProp(props_, *desc_, "value", any(value));
    Fire("change", any(value));
    return true;
}

bool Node::Type(const std::string& text) {
    if (kind_ != "InputField" || !mounted_ || !IsShown() || !IsEnabled()) return false;
    detail::DispatchScope scope;
    auto keep = shared_from_this();
    std::string t = text;
    int limit = PropOr("maxLength", 0);
    if (limit > 0) {
        // Count characters, not bytes: cut after `limit` UTF-8 sequences.
        int chars = 0;
        std::size_t i = 0;
        for (; i < t.size(); ++i) {
            if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) {
                if (chars == limit) break;
                ++chars;
            }
        }
        t.resize(i);
    }
    WriteProp(props_, *desc_, "text", any(t));
    Fire("change", any(t));
    return true;
}

bool Node::ClickLink(std::size_t segment) {
    if (kind_ == "Text" && PropOr("html", false)) return ClickHtmlLink(*this, segment);
    if (kind_ != "Link" || !mounted_ || !IsShown() || !IsEnabled()) return false;
    auto segments = ParseLinkMarkup(PropOr<std::string>("text", ""));
    std::vector<LinkSegment> links;
    for (auto& s : segments)
        if (s.isLink) links.push_back(s);
    std::string target;
    if (links.empty()) {
        if (segment != 0) return false;
        target = PropOr<std::string>("destination", "");
    } else {
        if (segment >= links.size()) return false;
        target = links[segment].target;
        if (target.empty()) target = PropOr<std::string>("destination", "");
    }
    if (PropOr<int>("destinationType", 0) == Link::kWebAddress) {
        if (auto open = Environment::Instance().GetFunc(Environment::openUrl)) open(target);
    }
    return Fire("linkClicked", any(target));
}

bool Node::OpenPopover() {
    if (!desc_->popover || !mounted_ || !IsShown()) return false;
    if (popover_) return true;
    detail::DispatchScope scope;
    auto keep = shared_from_this();
    popover_ = Mounter::Mount(desc_->popover(), this, tree_);
    if (popover_) Fire("popoverShown");
    return popover_ != nullptr;
}

void Node::ClosePopover() {
    const bool wasOpen = popover_ != nullptr;
    if (popover_) Mounter::Retire(std::move(popover_));
    popover_.reset();
    if (wasOpen && mounted_) Fire("popoverHidden");
}

Node* Node::Popover() const { return popover_.get(); }

Node* Node::FindFirst(const std::function<bool(const Node&)>& pred) {
    if (pred(*this)) return this;
    for (auto& c : children_)
        if (c)
            if (Node* f = c->FindFirst(pred)) return f;
    if (popover_)
        if (Node* f = popover_->FindFirst(pred)) return f;
    return nullptr;
}

std::vector<Node*> Node::FindAll(const std::function<bool(const Node&)>& pred) {
    std::vector<Node*> out;
    std::function<void(Node*)> walk = [&](Node* n) {
        if (pred(*n)) out.push_back(n);
        for (auto& c : n->children_)
            if (c) walk(c.get());
        if (n->popover_) walk(n->popover_.get());
    };
    walk(this);
    return out;
}

Node* Node::FindById(const std::string& id) {
    return FindFirst([&](const Node& n) { return n.Id() == id; });
}
Node* Node::FindByTestId(const std::string& id) {
    return FindFirst([&](const Node& n) { return n.TestId() == id; });
}
Node* Node::FindByText(const std::string& text) {
    return FindFirst([&](const Node& n) { return !n.IsStructural() && n.Text() == text; });
}
Node* Node::FindByKind(const std::string& kind) {
    return FindFirst([&](const Node& n) { return n.Kind() == kind; });
}

MountedTree::MountedTree(View root) {
    Registry().push_back(this);
    detail::DispatchScope scope;
    root_ = Mounter::Mount(root, nullptr, this);
}

MountedTree::~MountedTree() {
    auto& reg = Registry();
    reg.erase(std::remove(reg.begin(), reg.end(), this), reg.end());
    if (root_) {
        Mounter::Unmount(root_.get());
        detail::DispatchScope::Defer(std::move(root_));
    }
}

Node* MountedTree::FindByRuntimeId(const std::string& id) const {
    if (!root_) return nullptr;
    return root_->FindFirst([&](const Node& n) { return n.RuntimeId() == id; });
}

std::vector<MountedTree*> MountedTree::LiveTrees() { return Registry(); }

std::unique_ptr<MountedTree> Mount(View view) { return std::make_unique<MountedTree>(std::move(view)); }

namespace {

const std::set<std::string>& LayoutKeys() {
    static const std::set<std::string> keys = {
        "padding", "margin", "width", "height", "percentWidth", "percentHeight", "maxWidth", "maxHeight",
        "minWidth", "minHeight", "flexGrow", "alignItems", "alignSelf", "justifyContent", "alignment",
        "spacing", "background", "border", "borderWidth", "borderRadius", "opacity", "typography", "color",
        "wrapMode", "maxLines", "textAlign", "toggleSize", "buttonSize", "style", "telemetryModule",
        "accessibilityIntent", "forceEnabled", "forceFocusable", "loopListItem", "popoverCanFocus",
        "popoverTriggerMode", "accessibilityCustomRole", "linkType", "direction"};
    return keys;
}

std::string Quote(const std::string& s) { return QuoteForPrint(s); }

void PrintLine(std::ostringstream& os, const Node& n, int depth, const PrintOptions& o) {
    os << std::string(static_cast<std::size_t>(depth) * 2, ' ') << n.Kind();
    if (!n.Id().empty()) os << "#" << IdForPrint(n.Id());
    std::string text = n.Text();
    if (!text.empty()) os << " " << Quote(text);
    if (!OwnShown(n)) os << " [hidden]";
    if (!n.PropOr("enabled", true)) os << " [disabled]";
    for (const auto& [key, value] : n.Props()) {
        if (key == "id" || key == "text" || key == "visible" || key == "hidden" || key == "enabled") continue;
        if (!o.layout && LayoutKeys().count(key)) continue;
        if (!value.has_value()) continue;
        if (const auto* s = value.get_if<std::string>()) {
            if (s->empty()) continue;
            os << " " << key << "=" << Quote(*s);
        } else if (const auto* v = value.get_if<std::vector<std::string>>()) {
            os << " " << key << "=[";
            for (std::size_t i = 0; i < v->size(); ++i) os << (i ? ", " : "") << Quote((*v)[i]);
            os << "]";
        } else {
            os << " " << key << "=" << EscapeForPrint(value.ToString());
        }
    }
    os << "\n";
}

void PrintRec(std::ostringstream& os, const Node& n, int depth, const PrintOptions& o) {
    bool showSelf = o.structure || !n.IsStructural();
    if (showSelf) PrintLine(os, n, depth, o);
    if (!OwnShown(n) && !o.hidden) return;
    int childDepth = showSelf ? depth + 1 : depth;
    for (const auto& c : n.Children())
        if (c) PrintRec(os, *c, childDepth, o);
    if (n.Popover()) {
        os << std::string(static_cast<std::size_t>(childDepth) * 2, ' ') << "(popover)\n";
        PrintRec(os, *n.Popover(), childDepth + 1, o);
    }
}

}  // namespace

std::string PrintNode(const Node& node, const PrintOptions& options) {
    std::ostringstream os;
    PrintRec(os, node, 0, options);
    return os.str();
}

std::string MountedTree::Print(const PrintOptions& options) const {
    return root_ ? PrintNode(*root_, options) : std::string();
}

}  // namespace hui
