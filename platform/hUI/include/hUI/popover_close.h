#pragma once
// How an open popover closes besides through its own content (the
// PopupContext it was handed, a menu item) or its anchor leaving the tree.
#include <hUI/view.h>

namespace hui {

enum PopoverClosePolicy : int {
    // Stays open until its content closes it: the default.
    kPopoverClosesByContent = 0,
    // Also closes when the user presses a control of the same tree that is
    // neither inside the popover nor its anchor (a click elsewhere in the
    // window dismisses it; the anchor's own click keeps it open).
    kPopoverClosesOnOutsidePress = 1,
};

inline constexpr Prop<int> kPopoverClosePolicy{"popoverClosePolicy", PropRole::plain};

// Sets the close policy of the view's popover, in a chain of setters:
// hui::WithPopoverClosePolicy(hui::BasicButton(text).width(180), kPopoverClosesOnOutsidePress).popover(...)
template <class D>
D& WithPopoverClosePolicy(D& view, PopoverClosePolicy policy) {
    return view.prop(kPopoverClosePolicy, static_cast<int>(policy));
}

}  // namespace hui
