#pragma once
// The number style of an input field: its text bound two-way, its whole-number
// range and its error flag bound. The field keeps whatever is typed; its owner
// reads the number, checks it against the range and sets the error flag, which
// the field draws while it holds.
#include <utility>

#include <hUI/bind.h>
#include <hUI/controls.h>

namespace hui {

// Drawn as an error while true.
inline constexpr Prop<bool> kNumberFieldError{"error"};

inline InputField NumberField(Bind<std::string> text, Bind<int> lo, Bind<int> hi, Bind<bool> error = false) {
    InputField field(std::move(text));
    field.style(InputField::styleNumber).numberRange(std::move(lo), std::move(hi)).prop(kNumberFieldError, std::move(error));
    return field;
}

}  // namespace hui
