#pragma once
// Mounted, live view trees.
//
// Mounting a view evaluates its bindings, builds custom views and keeps every
// node current as states change: properties follow their bindings,
// conditionals switch branches and loops add, keep, move and drop rows. Nodes
// dropped during a user action or a state notification are released only when
// that dispatch ends, so a row may remove itself from its own click handler.
//
// Callbacks a change of the tree raises (appear, disappear, focus handlers,
// id observers) wait until the outermost change ends and then run in the
// order they were raised, so a handler never sees the tree half-updated and
// may change the states that drive the update it was raised by.
//
// The same nodes serve inspection and interaction, for tests and the demo
// host: find nodes, read resolved properties, click, hover, focus, toggle,
// select, slide and type, and print the tree as indented text.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <hUI/any.h>
#include <hUI/bind.h>
#include <hUI/control_behavior.h>
#include <hUI/view.h>

namespace hui {

class MountedTree;
struct Mounter;
class TreeArena;

class Node : public std::enable_shared_from_this<Node> {
    struct Key {
        explicit Key() = default;
    };

public:
    // A resolved property: its key and value.
    struct PropSlot {
        const PropKey* key;
        any value;
    };

    explicit Node(Key);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Kind() const;
    // The id given with View::id (empty when none).
    const std::string& Id() const;
    // A unique id of this node, written through View::idObserver.
    std::string RuntimeId() const;
    const std::string& TestId() const;
    // The node's own text: its "text" property (link markup turned to plain).
    std::string Text() const;

    // Typed reads through a key (hUI/props.h): the value, or the fallback
    // when the node has none of the key's type.
    template <class T>
    const T* GetIf(const hui::Prop<T>& key) const {
        const any* v = Find(key);
        return v ? v->get_if<T>() : nullptr;
    }
    template <class T>
    T Get(const hui::Prop<T>& key) const {
        const T* v = GetIf(key);
        return v ? *v : T{};
    }
    template <class T>
    T PropOr(const hui::Prop<T>& key, std::type_identity_t<T> fallback) const {
        const T* v = GetIf(key);
        return v ? *v : fallback;
    }
    bool Has(const PropKey& key) const { return Find(key) != nullptr; }
    const any& Prop(const PropKey& key) const;
    // Every resolved property with its key, by name.
    std::vector<std::pair<const PropKey*, const any*>> Props() const;

    Node* Parent() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& Children() const { return children_; }
    // Children with structural nodes (conditionals, loops, custom views)
    // replaced by what they show.
    std::vector<Node*> VisualChildren() const;
    bool IsStructural() const;
    const ControlBehavior& Behavior() const { return *behavior_; }
    bool IsMounted() const { return mounted_; }
    MountedTree* Tree() const { return tree_; }
    // The toolkit's own copy of the custom view this node shows (the live
    // one, which Build ran on); null for other nodes.
    CustomViewBase* Custom() const;

    // Shown: own visible/hidden flags and every ancestor's.
    bool IsShown() const;
    // Accepts input: own enabled flag and every ancestor's, unless forced.
    bool IsEnabled() const;
    bool HasHandler(const EventKey& event) const { return HasHandlerNamed(event.Name()); }
    bool HasPopover() const;
    // Whether this node has keyboard focus in its tree.
    bool IsFocused() const;

    // The user's actions. Each returns false when the node cannot take it
    // (not shown, disabled, or not that kind of control).
    bool Click();
    bool Hover(bool inside);
    bool Focus();
    bool Blur();
    bool SetOn(bool on);          // Toggle
    bool SetStatus(int status);   // Checkbox
    bool Select(int index);       // Dropdown, TabView, ThemeModeSelector; RadioButton selects itself on Click
    bool OpenList();              // Dropdown: the user opens its list (its "opened" handler runs)
    bool Slide(float value);      // Slider
    bool Type(const std::string& text);  // InputField: replaces the text
    bool ClickLink(std::size_t segment = 0);  // Link
    bool PressKey(const std::string& key);    // e.g. "Return", "Space"
    bool PickFile(const std::string& path);   // FileUploader: the user chose this file
    bool Clear();                             // InputField: its clear button
    // Opens / closes the node's popover; its content is mounted as a child
    // tree reachable through Popover().
    bool OpenPopover();
    void ClosePopover();
    Node* Popover() const;

    // Fires a handler with a payload, as the toolkit would.
    bool Fire(const EventKey& event, const any& payload = any()) { return FireNamed(event.Name(), payload); }

    // Finding in this subtree (including popovers), in tree order.
    Node* FindById(const std::string& id);
    Node* FindByTestId(const std::string& id);
    Node* FindByText(const std::string& text);  // exact text
    Node* FindByKind(const std::string& kind);
    Node* FindFirst(const std::function<bool(const Node&)>& pred);
    std::vector<Node*> FindAll(const std::function<bool(const Node&)>& pred);

private:
    friend class MountedTree;
    friend struct Mounter;
    friend class ControlBehavior;  // the two doors below, for behaviours only

    // Writes a user's change of a property through its binding (a state is
    // set with notification; a constant or computed value refuses it) and
    // then shows what the binding holds. A property without a binding keeps
    // the value. False when the key is not a user value (PropRole::userValue),
    // the value has another type, or the binding refused it.
    bool WriteUserValue(const PropKey& key, const any& value);
    // Closes the menu this node is in, when it is the popover of the control
    // that opened it.
    void CloseOwningMenu();

    // By printed name, for the key forms above.
    const any& Prop(std::string_view name) const;
    const any* Find(std::string_view name) const;
    // Through the key itself: the usual hit is the same static key, which
    // its address settles without reading names.
    const any* Find(const PropKey& key) const;
    any* FindMutable(std::string_view name);
    const detail::PropValue* BindingOf(std::string_view name) const;
    // Mounted, shown and enabled.
    bool Acts() const;
    bool HasHandlerNamed(std::string_view event) const;
    bool FireNamed(std::string_view event, const any& payload);
    void AllocateSlots(std::size_t count);
    void ReleaseSlots();
    // The members few nodes use (mount.cpp): properties set without a
    // binding, a custom view's copy, a conditional's branch, a loop's rows,
    // an open popover. Made on first use, from the tree's arena.
    struct Rare;
    Rare& MutRare();
    // The watches that keep the node current, made with the first of them,
    // in one block with room for that many entries (the watches made at
    // mount), so that a node's watches cost no block of their own.
    Subscription& Subs(std::uint32_t room = 0);
    void DeleteSubs();
    template <class T>
    T* NewSide();
    template <class T>
    void DeleteSide(T*& p);

    const ControlBehavior* behavior_ = nullptr;
    TreeArena* arena_ = nullptr;              // of its tree: holds this node and its slots
    std::shared_ptr<detail::ViewDesc> desc_;  // shared with the view: holds the bindings
    // One per property bound to a state or a computation; watchers write in
    // place. Constants are read from the description.
    PropSlot* bound_ = nullptr;
    // One word: a serial of 42 bits lasts for a million nodes a second for
    // seven weeks; a description has far fewer than 65,536 properties.
    std::uint64_t serial_ : 42 = 0;
    std::uint64_t boundCount_ : 16 = 0;
    bool mounted_ : 1 = false;
    bool updating_ : 1 = false;               // a branch or loop update is running
    bool dirty_ : 1 = false;                  // and another was asked for meanwhile
    bool hearsDisappear_ : 1 = false;         // has a disappear handler: known at mount, so unmounting reads no description
    // Has an id / a test id (a constant, a binding or a later write): the
    // finders pass the many nodes without one in a single load.
    bool hasId_ : 1 = false;
    bool hasTestId_ : 1 = false;
    std::vector<std::shared_ptr<Node>> children_;
    Node* parent_ = nullptr;
    MountedTree* tree_ = nullptr;
    Subscription* subs_ = nullptr;
    Rare* rare_ = nullptr;
};

struct PrintOptions {
    bool layout = false;       // print layout and style properties too
    bool structure = false;    // print conditionals, loops and custom views
    bool hidden = false;       // print the subtrees of hidden nodes
};

class MountedTree {
public:
    explicit MountedTree(View root);
    ~MountedTree();
    MountedTree(const MountedTree&) = delete;
    MountedTree& operator=(const MountedTree&) = delete;

    Node* Root() const { return root_.get(); }

    Node* FindById(const std::string& id) const { return root_ ? root_->FindById(id) : nullptr; }
    Node* FindByTestId(const std::string& id) const { return root_ ? root_->FindByTestId(id) : nullptr; }
    Node* FindByText(const std::string& t) const { return root_ ? root_->FindByText(t) : nullptr; }
    Node* FindByKind(const std::string& k) const { return root_ ? root_->FindByKind(k) : nullptr; }
    Node* FindByRuntimeId(const std::string& id) const;
    std::vector<Node*> FindAll(const std::function<bool(const Node&)>& pred) const {
        return root_ ? root_->FindAll(pred) : std::vector<Node*>{};
    }

    std::string Print(const PrintOptions& options = {}) const;

    // The node that has keyboard focus in this tree (popovers included), or
    // null. Each tree (a window's content, a standalone mount) has its own.
    Node* FocusedNode() const;

    // Every live tree, oldest first (windows' contents and standalone mounts).
    static std::vector<MountedTree*> LiveTrees();

private:
    friend class Node;
    friend struct Mounter;
    // The memory of this tree's nodes, released when the last of them goes.
    std::shared_ptr<TreeArena> arena_;
    std::shared_ptr<Node> root_;
    std::weak_ptr<Node> focused_;
};

// Mounts a view as a standalone live tree.
std::unique_ptr<MountedTree> Mount(View view);

// Prints one subtree with the same format as MountedTree::Print.
std::string PrintNode(const Node& node, const PrintOptions& options = {});

}  // namespace hui
