#pragma once
// The visual children of a node, walked in place: what Node::VisualChildren
// lists, for walks that would otherwise make a list at every node.
#include <hUI/mount.h>
#include <hUI/props.h>

namespace hui::detail {

// The node's own visible and hidden flags, ancestors aside (mount.cpp).
bool OwnShown(const Node& n);

// Calls fn on each visual child of node in order: a shown structural child
// (conditional, loop, custom view) gives what it shows in its place, a hidden
// one nothing.
template <class Fn>
void ForEachVisualChild(const Node& node, Fn&& fn) {
    for (const auto& child : node.Children()) {
        if (!child) continue;
        if (child->IsStructural()) {
            if (OwnShown(*child)) ForEachVisualChild(*child, fn);
        } else {
            fn(*child);
        }
    }
}

}  // namespace hui::detail
