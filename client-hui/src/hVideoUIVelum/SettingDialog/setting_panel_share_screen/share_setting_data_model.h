#pragma once
// The share-screen page's settings. The policy router asks it to re-read the
// side-by-side option when policy 366 changes.
#include "hUIModule/IInitializable.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"

class CSettingShareDataModel final : public IInitializable {
public:
    // The model, created on first use; the constructor reads nothing.
    static CSettingShareDataModel* GetInstance();
    static void ReleaseInstance();

    void initializeState() override { UpdateSideBySideControls(); }
    void initializeStateHandler() override {}

    // Re-reads policy 366 (value and locked flag) into the side-by-side row.
    void UpdateSideBySideControls();
    void SetSideBySideControlsVisible(bool visible) { _sideBySideItem.SetVisible(visible); }

    BoolSettingItemState _sideBySideItem;

    CSettingShareDataModel(const CSettingShareDataModel&) = delete;
    CSettingShareDataModel& operator=(const CSettingShareDataModel&) = delete;

private:
    CSettingShareDataModel() = default;
    ~CSettingShareDataModel() override = default;

    static CSettingShareDataModel* _instance;
};
