#pragma once
// What a widget derives from its bindings, at the cost of what it follows.
//
// DeriveOrConstant and CalcOrConstant run a computation once: when it read no
// state (every binding it looked at was a constant) its value is bound as a
// constant, so a row built from constants (a fixed title, no description)
// keeps no computed value, watch or state of its own. When it read a state it
// follows it as a Derived (one value shared by every view bound to it) or a
// calc (recomputed for each bound view), as if made directly.
//
// ConditionalOf builds a conditional's branches through functions and, when
// the condition is a constant, only the branch it shows: the other one would
// never be mounted.
#include <optional>
#include <type_traits>
#include <utility>

#include <hUI/bind.h>
#include <hUI/controls.h>
#include <hUI/state.h>
#include <hUI/view.h>

namespace hui {

namespace detail {

// fn's value when it read no state; nothing when it read one. Reads count for
// any computation this runs inside, as they would for a Derived made here.
template <class T, class F>
std::optional<T> ValueWithoutReads(F& fn) {
    ReadTracker tracker;
    std::optional<T> value(std::in_place, fn());
    if (!tracker.Empty()) value.reset();
    return value;
}

}  // namespace detail

template <class T, class F>
    requires std::is_invocable_v<F&> && std::is_convertible_v<std::invoke_result_t<F&>, T>
Bind<T> DeriveOrConstant(F fn) {
    if (auto value = detail::ValueWithoutReads<T>(fn)) return Bind<T>(std::move(*value));
    return Bind<T>(Derived<T>(std::move(fn)));
}

template <class T, class F>
    requires std::is_invocable_v<F&> && std::is_convertible_v<std::invoke_result_t<F&>, T>
Bind<T> CalcOrConstant(F fn) {
    if (auto value = detail::ValueWithoutReads<T>(fn)) return Bind<T>(std::move(*value));
    return Bind<T>(calc([fn = std::move(fn)]() -> T { return fn(); }));
}

// The same for a computation that reads no state but through the bindings
// given: when they are all constants its value is worked out directly, with
// no read tracking; otherwise as above (it may still read no state).
template <class T, class F, class... In>
    requires(sizeof...(In) > 0) && std::is_invocable_v<F&> && std::is_convertible_v<std::invoke_result_t<F&>, T>
Bind<T> DeriveOrConstant(F fn, const Bind<In>&... inputs) {
    if ((inputs.IsConstant() && ...)) return Bind<T>(T(fn()));
    return DeriveOrConstant<T>(std::move(fn));
}

template <class T, class F, class... In>
    requires(sizeof...(In) > 0) && std::is_invocable_v<F&> && std::is_convertible_v<std::invoke_result_t<F&>, T>
Bind<T> CalcOrConstant(F fn, const Bind<In>&... inputs) {
    if ((inputs.IsConstant() && ...)) return Bind<T>(T(fn()));
    return CalcOrConstant<T>(std::move(fn));
}

// whenTrue() and whenFalse() give the views of the two branches; with a bound
// condition both are built, whenTrue first.
template <class True, class False>
    requires std::is_invocable_v<True&> && std::is_invocable_v<False&>
Conditional ConditionalOf(Bind<bool> condition, True whenTrue, False whenFalse) {
    if (condition.IsConstant()) {
        if (condition.Get()) {
            View branch = whenTrue();
            return Conditional(std::move(condition), std::move(branch));
        }
        View branch = whenFalse();
        return Conditional(std::move(condition), View(), std::move(branch));
    }
    View first = whenTrue();
    View second = whenFalse();
    return Conditional(std::move(condition), std::move(first), std::move(second));
}

template <class True>
    requires std::is_invocable_v<True&>
Conditional ConditionalOf(Bind<bool> condition, True whenTrue) {
    return ConditionalOf(std::move(condition), std::move(whenTrue), [] { return View(); });
}

}  // namespace hui
