#pragma once
// The toolkit's environment: posting to the UI thread, named host functions,
// focus and scrolling, spoken announcements, dark mode and language, and the
// control trees of live views. Every call is recorded so that tests and the
// demo host can observe what the library asked of the toolkit.
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <hUI/any.h>

namespace hui {

// A snapshot record of a view: its text, id, whether it is shown, a second
// text (its accessible name) and its children in view order.
struct HUIControlNode {
    std::string text;
    std::string id;
    bool flag = true;
    std::string text2;
    std::vector<HUIControlNode> children;
};

class Environment {
public:
    static constexpr const char* openUrl = "openUrl";
    using Func = std::function<void(const std::string&)>;

    struct Call {
        std::string name;
        std::vector<std::string> args;
    };

    static Environment& Instance();

    // Runs fn later on the UI thread (never inside this call). Thread-safe.
    void PostTask(std::function<void()> fn);
    // Runs fn when the UI thread has nothing else due.
    void PostTaskIdle(std::function<void()> fn);

    // Host-registered functions, such as openUrl. GetFunc yields an empty
    // function when none is registered.
    void RegisterFunc(const std::string& name, Func fn);
    Func GetFunc(const std::string& name) const;

    void OpenUrlWithDefaultBrowser(const std::string& url);
    void SetLanguage(int languageId);
    int GetLanguage() const { return language_; }
    void SetDarkMode(bool dark);
    bool GetDarkMode() const { return darkMode_; }

    // Moves keyboard focus to a view inside a container; both are run-time
    // ids (View::idObserver) or view ids. False when the view is not found.
    bool FocusToView(const std::string& containerId, const std::string& viewId);
    // The same, looking in every live tree.
    bool FocusToView(const std::string& viewId);
    bool ScrollToView(const std::string& containerId, const std::string& viewId);
    bool ScrollToTop(const std::string& scrollViewId);
    void NotifyAccessibilityMessage(const std::string& message);

    // Fills root with the children of the live view whose id is viewId.
    // False when no live view has that id (root is left as it was).
    bool GetControlTree(const std::string& viewId, HUIControlNode& root) const;
    // Drops the toolkit's copies of custom views held outside live trees.
    void ReleaseCustomViews();

    // Observation, for tests and the demo host.
    std::vector<Call> Calls() const;
    std::vector<Call> CallsNamed(const std::string& name) const;
    void ClearCalls();
    void SetCallListener(std::function<void(const Call&)> listener);
    // The node that has keyboard focus (run-time id), or empty: the focused
    // node of the tree that took focus last. Each tree keeps its own focused
    // node (MountedTree::FocusedNode, HUIWindow::FocusedNode).
    const std::string& FocusedRuntimeId() const { return focused_; }
    bool HasFocusedRuntimeId() const { return !focused_.empty(); }
    void SetFocusedRuntimeId(const std::string& id) { focused_ = id; }

    // Back to a fresh environment (between tests).
    void Reset();

private:
    Environment() = default;
    void Record(std::string name, std::vector<std::string> args);

    mutable std::mutex mutex_;
    std::map<std::string, Func> funcs_;
    std::vector<Call> calls_;
    std::function<void(const Call&)> listener_;
    int language_ = 0;
    bool darkMode_ = false;
    std::string focused_;
};

}  // namespace hui
