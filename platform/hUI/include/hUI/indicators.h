#pragma once
// Indicators: the block level meter (<hUI/block_progress.h>), a count badge,
// and the dark mode a view's subtree shows.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <hUI/bind.h>
#include <hUI/block_progress.h>
#include <hUI/mount.h>
#include <hUI/tokens.h>
#include <hUI/view.h>

namespace hui {

// A small badge with a count.
class Notifier : public ViewSetters<Notifier> {
public:
    explicit Notifier(Bind<int> count = 0) : ViewSetters("Notifier") { prop(props::kCount, std::move(count)); }
    enum Type : int {
        countInText = 3,  // a count inside a row's text, in brackets
    };
    Notifier& notifierType(Type v) { return prop(props::kNotifierType, static_cast<int>(v)); }
};

// Whether a node shows the dark appearance: the nearest "darkMode" binding
// on it or an ancestor, else the environment's dark mode.
bool EffectiveDarkMode(const Node& node);

}  // namespace hui
