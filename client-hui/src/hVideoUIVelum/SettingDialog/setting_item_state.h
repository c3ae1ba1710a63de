#pragma once
// The reactive records behind one settings option. Models set `value` quietly
// from the policy (reading never writes back) and `enabled` from its locked
// flag; widgets bind their rows to the fields. A record is never copied or
// moved once a view may have bound to it.
#include <string>

#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>

// The two flags at the head of a boolean record.
struct SettingItemState {
    hui::State<bool> visible{true};
    hui::State<bool> enabled{true};

    void SetVisible(bool v) { visible.Set(v); }
    void SetEnabled(bool v) { enabled.Set(v); }

    SettingItemState() = default;
    SettingItemState(const SettingItemState&) = delete;
    SettingItemState& operator=(const SettingItemState&) = delete;
};

struct BoolSettingItemState : SettingItemState {
    hui::State<bool> value{false};

    void SetCheckedWithoutNotify(bool v) { value.SetWithoutNotify(v); }
};

using SettingToggleItemStates = BoolSettingItemState;

// A boolean option that starts switched on.
struct DefaultOnSettingItemState : BoolSettingItemState {
    DefaultOnSettingItemState() { value.SetWithoutNotify(true); }
};

// A slider's option.
struct FloatSettingItemState : SettingItemState {
    hui::State<float> value{0.f};
};

// A numeric option. Its flags stand in the other order: enabled, then visible.
struct IntSettingItemState {
    hui::State<bool> enabled{true};
    hui::State<bool> visible{true};
    hui::State<int> value{0};

    IntSettingItemState() = default;
    IntSettingItemState(const IntSettingItemState&) = delete;
    IntSettingItemState& operator=(const IntSettingItemState&) = delete;
};

struct DefaultIntSettingItemState {
    hui::State<bool> enabled{true};
    hui::State<bool> visible{true};
    hui::State<int> value;

    DefaultIntSettingItemState() = default;
    DefaultIntSettingItemState(const DefaultIntSettingItemState&) = delete;
    DefaultIntSettingItemState& operator=(const DefaultIntSettingItemState&) = delete;
};

// A numeric choice that is always shown: enabled, then the value.
struct EnabledIntItemState {
    hui::State<bool> enabled{true};
    hui::State<int> value{0};

    EnabledIntItemState() = default;
    EnabledIntItemState(const EnabledIntItemState&) = delete;
    EnabledIntItemState& operator=(const EnabledIntItemState&) = delete;
};

// An on/off option that is always shown; it starts enabled and on.
struct EnabledBoolItemState {
    hui::State<bool> enabled{true};
    hui::State<bool> value{true};

    EnabledBoolItemState() = default;
    EnabledBoolItemState(const EnabledBoolItemState&) = delete;
    EnabledBoolItemState& operator=(const EnabledBoolItemState&) = delete;
};

// The body of an information popover.
hui::View BuildPopoverTextView(hui::Bind<std::string> text);
