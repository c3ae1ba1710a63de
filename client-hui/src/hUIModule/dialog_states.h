#pragma once
// The bindable states of a dialog's texts and buttons, shared by the dialogs
// of several features.
#include <functional>
#include <string>

#include <hUI/controls.h>
#include <hUI/state.h>

// A dialog text that can be hidden.
struct VisibleTextState {
    hui::State<bool> visible{true};
    hui::State<std::string> text;
};

// The bindable state of one dialog button.
struct DialogButtonState {
    hui::State<bool> visible{true};
    hui::State<bool> enabled{true};
    hui::State<bool> flag{false};
    hui::State<std::string> text;
    hui::State<std::string> icon;
    hui::State<hui::BasicButton::Style> style{hui::BasicButton::secondary};
    std::function<void()> onClick;
};
