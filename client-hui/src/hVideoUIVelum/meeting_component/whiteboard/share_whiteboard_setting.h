#pragma once
// The meeting window's whiteboard share settings: whether participants
// (panelists) may share whiteboards, who can start sharing, who can initiate
// new whiteboards and whether everyone may facilitate, all kept by the host in
// one option word of the conference. The panel reads the word at each build
// and writes each user change back at once, carrying over every bit it does
// not own. The host constructs it and places it in its window.
#include <hUI/state.h>
#include <hUI/view.h>

class ShareWhiteboardSetting : public hui::CustomView<ShareWhiteboardSetting> {
public:
    ShareWhiteboardSetting() = default;
    // Fresh states holding the source's values; the copy installs its own
    // update functions when it is built.
    ShareWhiteboardSetting(const ShareWhiteboardSetting& other);
    ShareWhiteboardSetting& operator=(const ShareWhiteboardSetting&) = delete;
    ~ShareWhiteboardSetting() override;

    hui::View Build() override;
    // Reads the host's values into the states; writes nothing back.
    void Init();
    // Bit 0 from allowShare, written only when the word changes.
    void SetSharePermissions();
    // Bits 1, 3-4 and 6 from the choices, always written.
    void ApplyWhiteboardShareOption();
    void UpdateLockTipsVisible();
    void UpdateRadioButtonEnable();

    hui::State<bool> isWebinar{false};
    hui::State<bool> allowShare{false};
    hui::State<bool> notLocked{true};
    hui::State<bool> newWbOptionsVisible{true};
    hui::State<bool> lockTipsClosed{false};
    hui::State<bool> allowAllTofacilitate{false};
    hui::State<bool> lockTipsVisible{false};
    hui::State<bool> radioButtonEnable{true};
    hui::State<int> whoCanBreakShare{0};
    hui::State<int> newWbShareRole{0};

private:
    void InstallUpdateFunctions();

    // The update functions are installed once per object and stay quiet
    // while Init reads, so building, however often, writes nothing.
    bool handlersInstalled_ = false;
    bool reading_ = false;
};
