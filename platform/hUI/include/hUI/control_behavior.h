#pragma once
// How one kind of control takes the user's actions and prints.
//
// Every control kind has one behaviour object, registered under its kind
// name; a node of a kind without one behaves as a plain view (it takes clicks
// through its click handler and opens its popover). A new control kind is its
// view class and one source file that defines its behaviour and registers it
// with HUI_REGISTER_CONTROL (see platform/hUI/src/controls/).
//
// The toolkit calls a behaviour only for a mounted, shown node that accepts
// input, inside a dispatch, with the node kept alive. A behaviour changes what
// the node shows only through WriteUserValue, which writes through the
// property's binding and then shows what the binding holds. What the user may
// write and what prints only with layout is the role of the property's key
// (hUI/props.h), so a control kind that brings its own properties declares
// their keys. That door and CloseOwningMenu are open to behaviours only.
#include <memory>
#include <string>
#include <string_view>

#include <hUI/any.h>

namespace hui {

class Node;
class PropKey;

class ControlBehavior {
public:
    virtual ~ControlBehavior() = default;

    // A click, before the node's click handler runs. The default opens the
    // node's popover when it has no click handler. True when it acted.
    virtual bool Click(Node& node) const;
    // After a click acted, its handler included; the node may be unmounted.
    virtual void Clicked(Node& node) const;
    virtual bool SetOn(Node& node, bool on) const;
    virtual bool SetStatus(Node& node, int status) const;
    virtual bool Select(Node& node, int index) const;
    virtual bool Slide(Node& node, float value) const;
    virtual bool Type(Node& node, const std::string& text) const;
    virtual bool ClickLink(Node& node, std::size_t segment) const;
    // The user opens the control's list of choices (a drop-down).
    virtual bool OpenList(Node& node) const;
    // A key pressed while the node has focus; the default clicks on
    // "Return" and "Space".
    virtual bool Key(Node& node, const std::string& key) const;
    // The user chose a file in the control's file picker, by its path.
    virtual bool PickFile(Node& node, const std::string& path) const;
    // The user pressed the control's clear button.
    virtual bool Clear(Node& node) const;

    // The node's own text, as found and printed.
    virtual std::string Text(const Node& node) const;
    // What the control shows beside its text (an input field's character
    // count); printed as shows="..." when not empty.
    virtual std::string Shown(const Node& node) const;
    // Conditionals, loops and custom views: replaced by what they show.
    virtual bool IsStructural() const;

protected:
    // The toolkit's doors into a node, for behaviours only: a user's change
    // written through the property's binding, and closing the menu a menu
    // item is in.
    static bool WriteUserValue(Node& node, const PropKey& key, const any& value);
    static void CloseOwningMenu(Node& node);
};

// Registers the behaviour of a kind; false (and nothing changed) when the
// kind has one already or the behaviour is null.
bool RegisterControl(const std::string& kind, std::unique_ptr<const ControlBehavior> behavior);
// The behaviour of a kind: the plain-view behaviour when none is registered.
const ControlBehavior& BehaviorOf(const std::string& kind);

namespace detail {
// RegisterControl for HUI_REGISTER_CONTROL: a kind registered twice fails a
// check, and the first behaviour stays.
bool RegisterControlAtLoad(const std::string& kind, std::unique_ptr<const ControlBehavior> behavior);
}  // namespace detail

}  // namespace hui

#define HUI_CONTROL_CONCAT_(a, b) a##b
#define HUI_CONTROL_NAME_(n) HUI_CONTROL_CONCAT_(hui_registered_control_, n)
// Registers Behavior for kind when the toolkit loads; a kind registered
// twice fails a check. The name is numbered by __COUNTER__, not the line:
// two sources batched into one unit may register on the same line.
#define HUI_REGISTER_CONTROL(kind, Behavior)                           \
    [[maybe_unused]] static const bool HUI_CONTROL_NAME_(__COUNTER__) = \
        ::hui::detail::RegisterControlAtLoad(kind, std::make_unique<Behavior>())
