#pragma once
// Control states, the background and border a Pressable shows in each, and the mouse
// entering or leaving an open popover.
#include <string>

namespace hui {

class Node;

enum class ControlState : int { normal = 0, hover = 1, pressed = 2, disabled = 3, focused = 4 };

// The node's stateBackgrounds entry for the state; the normal one when that
// entry is empty or missing; empty when the node has none.
std::string StateBackgroundOf(const Node& node, ControlState state);
// The same for the node's stateBorders entries.
std::string StateBorderOf(const Node& node, ControlState state);
// The state a node is in now as far as the tree knows: disabled when it takes
// no input, else normal.
ControlState CurrentControlState(const Node& node);

// The mouse enters (true) or leaves the node's open popover: fires
// "popoverMouseEnter" or "popoverMouseExit". False without an open popover.
bool HoverPopover(Node& node, bool inside);

}  // namespace hui
