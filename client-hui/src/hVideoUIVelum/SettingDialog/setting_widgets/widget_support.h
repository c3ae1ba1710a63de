#pragma once
// Helpers the shared setting widgets have in common.
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>

namespace setting_widgets {

// Background of a row while the pointer is over it.
inline const std::string kHoverBackground = "state/state-subtle-neutral-hover";
inline constexpr const char* kItemIdPrefix = "setting.item.";
// A maximum width or height that does not limit: the toolkit's.
using hui::kUnbounded;

// The view id of a row: the item name behind the common prefix, unless the
// page gave the whole id.
inline std::string RowViewId(const std::string& id, bool idIsFull) {
    return idIsFull ? id : std::string(kItemIdPrefix) + id;
}

// The accessible name of an information icon: the learn-more text with its
// first "%@" replaced by the row title; empty when the text has no "%@".
inline std::string LearnMoreName(const std::string& format, const std::string& title) {
    auto at = format.find("%@");
    if (at == std::string::npos) return {};
    std::string out = format;
    out.replace(at, 2, title);
    return out;
}

// Watches that one widget copy keeps on the values its fields are bound to.
// They are removed with the copy that installed them; a copy of the widget
// starts with none, so the toolkit's copies never share or inherit them.
// Watches run on quiet and notifying changes alike, as bound views do.
class WidgetWatches {
public:
    WidgetWatches() = default;
    WidgetWatches(const WidgetWatches&) {}
    WidgetWatches& operator=(const WidgetWatches&) {
        subs_.clear();
        return *this;
    }
    WidgetWatches(WidgetWatches&&) noexcept = default;
    WidgetWatches& operator=(WidgetWatches&&) noexcept = default;

    template <class T>
    void Follow(const hui::Bind<T>& source, std::function<void()> fn) {
        hui::Subscription sub = source.Watch(std::move(fn));
        if (!sub.Empty()) subs_.push_back(std::move(sub));
    }
    void Clear() { subs_.clear(); }

private:
    std::vector<hui::Subscription> subs_;
};

// fn's value as a constant when every input is a constant; else as a state
// of the caller's copy, set again by a watch in watches whenever an input
// changes. fn reads no state but through the inputs. Cheaper than a Derived
// (no computation object, no read tracking) for a value of a few inputs.
template <class T, class F, class... In>
hui::Bind<T> FollowOrConstant(WidgetWatches& watches, F fn, const hui::Bind<In>&... inputs) {
    if ((inputs.IsConstant() && ...)) return hui::Bind<T>(T(fn()));
    hui::State<T> out{T(fn())};
    auto follow = [&](const auto& input) {
        if (!input.IsConstant()) watches.Follow(input, [out, fn]() mutable { out.Set(T(fn())); });
    };
    (follow(inputs), ...);
    return hui::Bind<T>(out);
}

}  // namespace setting_widgets
