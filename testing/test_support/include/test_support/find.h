#pragma once
// Finding nodes as a user sees them, and acting on them, with failures that
// say why.
//
// A NodeMatcher is a predicate over a node with a description; matchers
// combine with &&, || and !:
//
//   Tree tree(SettingPanelMeetings());
//   tree.One(OfKind("IconButton") && Has(hui::props::kIcon, "sp_back_new.svg") && IsShown()).Click();
//
// Tree::One finds the one node that matches, in the whole tree (popovers
// included). When no node or several nodes match, the test fails with the
// matcher's description and the tree printed, and stops (One throws, and the
// test framework reports the failure). The handle it returns acts as a user
// does (Click, Toggle, Type, Select, Slide, PressKey) and fails the test
// when the node cannot act (hidden, disabled, or not that kind of control),
// saying which. TryClick and the other Try forms act without failing, for
// tests of a refusal.
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <hUI/hui.h>

namespace test_support {

class NodeMatcher {
public:
    NodeMatcher(std::string description, std::function<bool(const hui::Node&)> predicate)
        : description_(std::move(description)), predicate_(std::move(predicate)) {}

    bool Matches(const hui::Node& node) const { return predicate_(node); }
    const std::string& Description() const { return description_; }

    friend NodeMatcher operator&&(const NodeMatcher& a, const NodeMatcher& b);
    friend NodeMatcher operator||(const NodeMatcher& a, const NodeMatcher& b);
    friend NodeMatcher operator!(const NodeMatcher& a);
    friend std::ostream& operator<<(std::ostream& os, const NodeMatcher& m) { return os << m.description_; }

private:
    std::string description_;
    std::function<bool(const hui::Node&)> predicate_;
};

NodeMatcher OfKind(const std::string& kind);
NodeMatcher WithId(const std::string& id);
NodeMatcher WithTestId(const std::string& id);
// The node's own text, exactly (Node::Text); conditionals, loops and
// custom views' own nodes never match, as with Node::FindByText.
NodeMatcher WithText(const std::string& text);
NodeMatcher TextContains(const std::string& part);
// Shown: its own flags and every ancestor's.
NodeMatcher IsShown();
NodeMatcher IsEnabled();
// Some ancestor (the parent, its parent, ...) matches.
NodeMatcher HasAncestor(const NodeMatcher& ancestor);
// Some node below it matches.
NodeMatcher HasDescendant(const NodeMatcher& descendant);
// The node `pick` returns from the root of the node's tree: a fixture's
// look-up that walks the tree (a row by its title, a control by its label)
// as a matcher.
NodeMatcher PickedBy(std::string description, std::function<hui::Node*(hui::Node& root)> pick);

namespace detail {
std::string QuotedValue(const hui::any& value);
NodeMatcher HasValue(const hui::PropKey& key, hui::any wanted);
}  // namespace detail

// The property holds the value, taken as the key's type (a literal for a
// Prop<std::string> is a text). A node holding the key's name with a value
// of another type does not match.
template <class V, class T>
NodeMatcher Has(const hui::Prop<V>& key, T&& value) {
    return detail::HasValue(key, hui::any{V(std::forward<T>(value))});
}

// A find that failed: its message holds the place, the matcher and the tree.
class FindFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The node a find returned, with the user's actions on it. The handle keeps
// the node alive, so acting on a node the tree has since dropped fails the
// test with that reason instead of touching freed memory.
class NodeHandle {
public:
    NodeHandle(hui::Node* node, std::string description)
        : node_(node->shared_from_this()), description_(std::move(description)) {}

    hui::Node* get() const { return node_.get(); }
    hui::Node* operator->() const { return node_.get(); }
    hui::Node& operator*() const { return *node_; }
    std::string Text() const { return node_->Text(); }

    // Each fails the test, saying why, when the node does not act.
    void Click(const char* file = __builtin_FILE(), int line = __builtin_LINE()) const;
    // Turns an on/off switch to the other state.
    void Toggle(const char* file = __builtin_FILE(), int line = __builtin_LINE()) const;
    void SetOn(bool on, const char* file = __builtin_FILE(), int line = __builtin_LINE()) const;
    void Type(const std::string& text, const char* file = __builtin_FILE(), int line = __builtin_LINE()) const;
    void Select(int index, const char* file = __builtin_FILE(), int line = __builtin_LINE()) const;
    void Slide(float value, const char* file = __builtin_FILE(), int line = __builtin_LINE()) const;
    void PressKey(const std::string& key, const char* file = __builtin_FILE(), int line = __builtin_LINE()) const;

    // For tests of a refusal: whether the node acted.
    bool TryClick() const { return node_->Click(); }
    bool TryToggle() const;
    bool TryType(const std::string& text) const { return node_->Type(text); }

private:
    void Acted(bool acted, const char* action, const char* file, int line) const;

    std::shared_ptr<hui::Node> node_;
    std::string description_;
};

// A tree to find in: one the test mounts, a window's, or any other.
class Tree {
public:
    // Mounts the view; the tree lives as long as this.
    explicit Tree(hui::View view);
    // A tree mounted elsewhere; it must outlive this.
    explicit Tree(hui::MountedTree& mounted) : tree_(&mounted) {}
    explicit Tree(const std::unique_ptr<hui::MountedTree>& mounted) : tree_(mounted.get()) {}

    // The one node that matches; see the header comment for failures.
    NodeHandle One(const NodeMatcher& matcher, const char* file = __builtin_FILE(),
                   int line = __builtin_LINE()) const;
    // Every node that matches, in tree order.
    std::vector<hui::Node*> All(const NodeMatcher& matcher) const;
    std::size_t Count(const NodeMatcher& matcher) const { return All(matcher).size(); }
    bool Contains(const NodeMatcher& matcher) const { return Count(matcher) > 0; }

    hui::MountedTree& Mounted() const { return *tree_; }
    std::string Print(const hui::PrintOptions& options = {}) const { return tree_->Print(options); }

private:
    std::unique_ptr<hui::MountedTree> owned_;
    hui::MountedTree* tree_ = nullptr;
};

// The message of a failed find, as One reports it.
std::string DescribeFailedFind(const NodeMatcher& matcher, const std::vector<hui::Node*>& found,
                               const hui::MountedTree& tree);

}  // namespace test_support
