#pragma once
// View-side states of the general page that the general model does not own:
// the memory-saver option and its optimisation preference, whether the
// update-channel group may be offered, the client's version line and whether
// the host reported product versions.
#include <string>

#include <hUI/state.h>

#include "hUIModule/IInitializable.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"

class CGeneralPanelViewHelper final : public IInitializable {
public:
    // Created on first call; lives until process exit.
    static CGeneralPanelViewHelper* GetInstance();
    // Drops the instance; the next GetInstance() makes a fresh one.
    static void ReleaseInstance();

    void initializeState() override;
    void initializeStateHandler() override;

    hui::State<bool> autoUpdateSpeedVisible{false};
    hui::State<bool> memorySaverAvailable{false};
    BoolSettingItemState memorySaverItem;    // value: policy 156
    IntSettingItemState optimizationItem;    // value 0 to 2 = policy 157 - 1; enabled: may change
    hui::State<bool> optimizationVisible{true};
    std::string versionText;                 // "Version: <display version>"
    hui::State<bool> versionsAvailable{false};

    CGeneralPanelViewHelper(const CGeneralPanelViewHelper&) = delete;
    CGeneralPanelViewHelper& operator=(const CGeneralPanelViewHelper&) = delete;

private:
    static CGeneralPanelViewHelper* instance_;
    CGeneralPanelViewHelper();
    ~CGeneralPanelViewHelper() override;
};
