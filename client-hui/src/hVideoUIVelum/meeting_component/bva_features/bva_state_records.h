/*
 * Holds the data shared between the manager, which writes it, and the views, which bind to it.
 * Members wrapped in hui::State can notify on change, while plain bools are working values the
 * manager reads when it derives those states. Labels, checkboxes and tips build on each other by
 * inheritance.
 */
#pragma once
// The bindable records of the assistant panels and dialogs: plain structures
// of states that the manager fills and the views bind.
#include <string>
#include <vector>

#include <hUI/controls.h>
#include <hUI/state.h>

struct LabelItemState {
    hui::State<std::string> _text{std::string()};
    hui::State<bool> _visible{true};
    hui::State<bool> _enabled{true};
};

struct CheckboxItemState : LabelItemState {
    hui::State<hui::Checkbox::Status> _status{hui::Checkbox::checked};
    // Keeps the enabled value while _enabled is forced to false for a time, so that it can be
    // restored.
    bool _savedEnabled = true;
};

struct CheckboxPairState {
    CheckboxItemState _first;
    CheckboxItemState _second;
    // The _sub states are what the transcript box shows; they are derived from _second, the
    // summary row and the three flags below.
    hui::State<bool> _subVisible{true};
    hui::State<hui::Checkbox::Status> _subStatus{hui::Checkbox::checked};
    hui::State<bool> _subEnabled{true};
    bool _transcriptDefaultOn = true;
    bool _transcriptAllowed = true;
    bool _transcriptLocked = false;
};

struct LabelTipState : LabelItemState {
    hui::State<std::string> _tipText{std::string()};
    hui::State<hui::PopoverTriggerMode> _tipTriggerMode{hui::popoverTipOff};
};

struct CheckboxTipState : CheckboxItemState {
    hui::State<std::string> _tipText{std::string()};
    hui::State<hui::PopoverTriggerMode> _tipTriggerMode{hui::popoverTipOff};
};

// A panel header.
struct DialogTextState {
    hui::State<std::string> _title{std::string()};
    hui::State<std::string> _subtitle{std::string()};
    hui::State<std::string> _infoText{std::string()};
    hui::State<std::string> _infoAccessibilityName{std::string()};
    hui::State<std::string> _infoLinkUrl{std::string()};
    hui::State<std::string> _infoLinkText{std::string()};
    hui::State<bool> _infoIsHtml{false};
    hui::State<bool> _subtitleVisible{true};
    hui::State<bool> _infoVisible{true};
};

inline constexpr hui::Checkbox::Status ToStatus(bool checked) {
    return checked ? hui::Checkbox::checked : hui::Checkbox::unchecked;
}
