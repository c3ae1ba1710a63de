/*
 * Serves as the one process-wide point between controls and their host. Most requests to the host
 * become named entries in a call list, which a listener can follow as they arrive and a reader can
 * copy out later. Host functions are looked up by name, and tasks go to the main run loop.
 * Requests about a view search the live mounted trees when they are made. One mutex covers the
 * call list, the listener and the function table.
 */
#include <hUI/environment.h>
#include <hUI/mount.h>

#include "visual_children.h"

#include <vekbase/run_loop.h>

namespace hui {

// Never destroyed: library objects still call it while the process exits.
Environment& Environment::Instance() {
    // A local static is initialised once even when several threads arrive here together.
    static Environment* env = new Environment();
    return *env;
}

void Environment::Record(std::string name, std::vector<std::string> args) {
    std::function<void(const Call&)> listener;
    Call call{std::move(name), std::move(args)};
    {
        // The listener is copied under the lock and run after its release, so it may itself call
        // Record or Calls without blocking on the mutex. A listener replaced in between can still
        // get this one call.
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.push_back(call);
        listener = listener_;
    }
    if (listener) listener(call);
}

void Environment::PostTask(std::function<void()> fn) {
    // An empty function is dropped here, so the run loop is not handed one to call.
    if (!fn) return;
    Vek::RunLoop::Options o;
    o.location = "hui::Environment::PostTask";
    Vek::RunLoop::Main().Post(std::move(fn), std::move(o));
}

void Environment::PostTaskIdle(std::function<void()> fn) {
    if (!fn) return;
    Vek::RunLoop::Options o;
    o.idle = true;
    o.location = "hui::Environment::PostTaskIdle";
    Vek::RunLoop::Main().Post(std::move(fn), std::move(o));
}

void Environment::RegisterFunc(const std::string& name, Func fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Registering an empty function removes the name, and GetFunc then returns an empty Func for
    // it.
    if (fn)
        funcs_[name] = std::move(fn);
    else
        funcs_.erase(name);
}

// Returns a copy, so the caller runs the function with the lock released. Test the result before
// calling it: it is empty for an unknown name.
Environment::Func Environment::GetFunc(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = funcs_.find(name);
    return it == funcs_.end() ? Func() : it->second;
}

void Environment::OpenUrlWithDefaultBrowser(const std::string& url) { Record("OpenUrlWithDefaultBrowser", {url}); }

void Environment::SetLanguage(int languageId) {
    language_ = languageId;
    Record("SetLanguage", {std::to_string(languageId)});
}

void Environment::SetDarkMode(bool dark) {
    darkMode_ = dark;
    Record("SetDarkMode", {dark ? "true" : "false"});
}

namespace {
// Tries both kinds of id in one tree before going to the next, so a plain id in an earlier tree
// wins over a runtime id in a later one.
Node* FindLive(const std::string& id) {
    for (MountedTree* t : MountedTree::LiveTrees()) {
        if (Node* n = t->FindByRuntimeId(id)) return n;
        if (Node* n = t->FindById(id)) return n;
    }
    return nullptr;
}

// Appends the visual children of node (Node::VisualChildren), each with its
// own, walked in place: no list per node.
void Snapshot(const Node& node, HUIControlNode& out) {
    detail::ForEachVisualChild(node, [&](const Node& child) {
        HUIControlNode c;
        c.text = child.Text();
        c.id = child.Id();
        c.flag = detail::OwnShown(child);
        c.text2 = child.Get(props::kAccessibilityName);
        // The child's subtree must be complete before the move below, which takes c's contents.
        Snapshot(child, c);
        out.children.push_back(std::move(c));
    });
}
}  // namespace

// The container id is only recorded; it does not narrow the search. The call is recorded even when
// no view is found.
bool Environment::FocusToView(const std::string& containerId, const std::string& viewId) {
    Record("FocusToView", {containerId, viewId});
    Node* n = FindLive(viewId);
    if (!n) return false;
    // When the node does not take focus itself, its runtime id is still stored as the focused one.
    if (!n->Focus()) SetFocusedRuntimeId(n->RuntimeId());
    return true;
}

bool Environment::FocusToView(const std::string& viewId) {
    Record("FocusToView", {viewId});
    Node* n = FindLive(viewId);
    if (!n) return false;
    if (!n->Focus()) SetFocusedRuntimeId(n->RuntimeId());
    return true;
}

bool Environment::ScrollToView(const std::string& containerId, const std::string& viewId) {
    Record("ScrollToView", {containerId, viewId});
    // The result tells whether the view exists in a live tree; a request to scroll is only
    // recorded.
    return FindLive(viewId) != nullptr;
}

bool Environment::ScrollToTop(const std::string& scrollViewId) {
    Record("ScrollToTop", {scrollViewId});
    return FindLive(scrollViewId) != nullptr;
}

void Environment::NotifyAccessibilityMessage(const std::string& message) {
    Record("NotifyAccessibilityMessage", {message});
}

// Looks up plain ids only, not runtime ids. Only root's children are replaced: its own text, id
// and flag stay as the caller left them, and on failure root is untouched.
bool Environment::GetControlTree(const std::string& viewId, HUIControlNode& root) const {
    for (MountedTree* t : MountedTree::LiveTrees()) {
        if (Node* n = t->FindById(viewId)) {
            root.children.clear();
            Snapshot(*n, root);
            return true;
        }
    }
    return false;
}

void Environment::ReleaseCustomViews() { Record("ReleaseCustomViews", {}); }

std::vector<Environment::Call> Environment::Calls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

std::vector<Environment::Call> Environment::CallsNamed(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Call> out;
    for (auto& c : calls_)
        if (c.name == name) out.push_back(c);
    return out;
}

void Environment::ClearCalls() {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

void Environment::SetCallListener(std::function<void(const Call&)> listener) {
    std::lock_guard<std::mutex> lock(mutex_);
    listener_ = std::move(listener);
}

void Environment::Reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    funcs_.clear();
    calls_.clear();
    listener_ = nullptr;
    language_ = 0;
    darkMode_ = false;
    focused_.clear();
}

}  // namespace hui
