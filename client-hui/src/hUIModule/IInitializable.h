#pragma once
// Data models, view models and view helpers fill their states from the host
// (every time) and install the functions that write user changes back (once).
#include <string>
#include <vector>

#include <hUI/controls.h>
#include <hUI/state.h>

#include "hVideoUIVelum/SettingDialog/setting_item_state.h"

class IInitializable {
public:
    // Reads the current values into the states without notification.
    virtual void initializeState() = 0;
    // Installs the update functions of the states.
    virtual void initializeStateHandler() = 0;

    // State on every call; handlers on the first call only.
    void Initialize() {
        initializeState();
        if (!handlersInstalled_) {
            initializeStateHandler();
            handlersInstalled_ = true;
        }
    }

    // Models are singletons deleted through their own type; a virtual
    // destructor keeps that sound for every implementer.
    virtual ~IInitializable() = default;

private:
    bool handlersInstalled_ = false;
};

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
    hui::State<hui::BasicButton::Style> style{hui::BasicButton::Style(1)};
    std::function<void()> onClick;
};

// Records of the host-tools manager's options.

// One entry row of the host-tools main page, one section of a sub-page, or one button.
struct HostToolEntryStates {
    hui::State<bool> visible{true};
    hui::State<bool> enabled{false};
};

// An on/off option the host may lock, the reason shown as the row's tip.
// Host-tool rows start visible, enabled and checked.
struct LockableToggleItemStates : SettingToggleItemStates {
    LockableToggleItemStates() { value.SetWithoutNotify(true); }
    hui::State<bool> lockTipShown{false};
    hui::State<std::string> lockTipText;
};

// One drop-down of the host tools. The selected index is the position of the
// host's value among allowedValues (-1 when absent); labels[i] names
// allowedValues[i].
struct HostToolChoiceStates {
    hui::State<bool> enabled{true};
    hui::State<bool> visible{true};
    hui::State<int> selected{0};
    hui::State<bool> lockShown{false};
    std::vector<std::string> labels;
    std::vector<int> allowedValues;

    HostToolChoiceStates() = default;
    HostToolChoiceStates(const HostToolChoiceStates&) = delete;
    HostToolChoiceStates& operator=(const HostToolChoiceStates&) = delete;
};
