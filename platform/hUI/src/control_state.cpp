#include <hUI/control_state.h>

#include <vector>

#include <hUI/mount.h>

namespace hui {

namespace {

std::string EntryFor(const Node& node, const Prop<std::vector<std::string>>& prop, ControlState state) {
    const auto* list = node.GetIf(prop);
    if (!list || list->empty()) return {};
    const auto i = static_cast<std::size_t>(state);
    if (i < list->size() && !(*list)[i].empty()) return (*list)[i];
    return (*list)[0];
}

}  // namespace

std::string StateBackgroundOf(const Node& node, ControlState state) { return EntryFor(node, props::kStateBackgrounds, state); }

std::string StateBorderOf(const Node& node, ControlState state) { return EntryFor(node, props::kStateBorders, state); }

ControlState CurrentControlState(const Node& node) {
    return node.IsEnabled() ? ControlState::normal : ControlState::disabled;
}

bool HoverPopover(Node& node, bool inside) {
    if (!node.Popover()) return false;
    return node.Fire(inside ? events::kPopoverMouseEnter : events::kPopoverMouseExit);
}

}  // namespace hui
