#include <hUI/control_state.h>

#include <vector>

#include <hUI/mount.h>

namespace hui {

namespace {

std::string EntryFor(const Node& node, std::string_view prop, ControlState state) {
    const auto* list = node.Prop(prop).get_if<std::vector<std::string>>();
    if (!list || list->empty()) return {};
    const auto i = static_cast<std::size_t>(state);
    if (i < list->size() && !(*list)[i].empty()) return (*list)[i];
    return (*list)[0];
}

}  // namespace

std::string StateBackgroundOf(const Node& node, ControlState state) { return EntryFor(node, "stateBackgrounds", state); }

std::string StateBorderOf(const Node& node, ControlState state) { return EntryFor(node, "stateBorders", state); }

ControlState CurrentControlState(const Node& node) {
    return node.IsEnabled() ? ControlState::normal : ControlState::disabled;
}

bool HoverPopover(Node& node, bool inside) {
    if (!node.Popover()) return false;
    return node.Fire(inside ? "popoverMouseEnter" : "popoverMouseExit");
}

}  // namespace hui
