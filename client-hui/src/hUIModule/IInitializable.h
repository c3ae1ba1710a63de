#pragma once
// Data models, view models and view helpers fill their states from the host
// (every time) and install the functions that write user changes back (once).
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
