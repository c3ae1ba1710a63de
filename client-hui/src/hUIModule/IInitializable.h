#pragma once
// Data models, view models and view helpers fill their states from the host
// (every time) and install the functions that write user changes back (once).
#include <string>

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

// Records of the host-control manager's options.
struct HostOptionFlagState {
    hui::State<bool> first{true};
    hui::State<bool> second{false};
};

struct HostOptionTextState {
    hui::State<bool> first{true};
    hui::State<bool> second{true};
    hui::State<bool> third{true};
    hui::State<bool> fourth{false};
    hui::State<std::string> text;
};

struct HostOptionIntState {
    IntSettingItemState item;
    hui::State<bool> flag{false};
};
