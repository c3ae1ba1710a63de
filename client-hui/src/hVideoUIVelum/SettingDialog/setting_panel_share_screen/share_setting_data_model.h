#pragma once
// The share-screen page's settings. Values come from policies and from the
// default conference's share configuration; each user change is written
// straight back to its source by the update functions, which reading never
// runs. The policy router asks it to re-read the side-by-side option when
// policy 366 changes.
#include <string>
#include <vector>

#include <hUI/controls.h>
#include <hUI/state.h>

#include "hUIModule/IInitializable.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"

class IShareOptionAPI;

// One offered video-clip quality; enumValue is what policy 352 stores.
struct VideoQualityOption {
    std::string title;
    int enumValue = 0;
};

// The sharing-toolbar check box.
struct SharingToolbarItemState {
    hui::State<bool> enabled{true};
    hui::State<hui::Checkbox::Status> status{hui::Checkbox::unchecked};

    SharingToolbarItemState() = default;
    SharingToolbarItemState(const SharingToolbarItemState&) = delete;
    SharingToolbarItemState& operator=(const SharingToolbarItemState&) = delete;
};

class CSettingShareDataModel final : public IInitializable {
public:
    // The model, created on first use; the constructor reads nothing.
    static CSettingShareDataModel* GetInstance();
    static void ReleaseInstance();

    void initializeState() override;
    void initializeStateHandler() override;

    // Re-reads policy 366 (value and locked flag) into the side-by-side row.
    void UpdateSideBySideControls();
    // Re-reads the own-windows option and whether the meeting offers it.
    void UpdateShareFilterOption();
    // Rebuilds the offered qualities and re-reads policies 351 and 352.
    void UpdateOptimizeVideoclip();

    // Position of the first offered quality with this enum value; 0 when none.
    int GetVideoQualityIndex(int enumValue);
    // Enum value of the offered quality at index; 0 outside the list.
    int GetVideoQualityEnumValue(int index);
    std::vector<std::string> GetVideoQualityOptionTitles() const;
    // The default conference's share configuration; null without one.
    IShareOptionAPI* GetShareConfigIt();

    void SetSideBySideControlsVisible(bool visible) { _sideBySideItem.SetVisible(visible); }
    void SetUseSystemPickerVisible(bool visible) { _systemPickerItem.SetVisible(visible); }

    EnabledIntItemState _windowSizeItem;      // 0 keep the size, 1 full screen
    EnabledBoolItemState _scaleToFitItem;
    BoolSettingItemState _sideBySideItem;
    EnabledIntItemState _windowsSharedItem;   // 0 individual windows, 1 all windows
    EnabledBoolItemState _greenBorderItem;
    BoolSettingItemState _showOwnWindowsItem;
    SharingToolbarItemState _sharingToolbarItem;
    EnabledIntItemState _shareButtonMeetingItem;  // 0 preview content, 1 entire desktop
    EnabledIntItemState _shareButtonRoomsItem;
    EnabledIntItemState _captureModeItem;     // list index 0 to 4
    EnabledBoolItemState _selectedAppOnlyItem;
    BoolSettingItemState _systemPickerItem;
    EnabledBoolItemState _useTcpItem;
    hui::State<bool> _videoQualityVisible{true};
    EnabledBoolItemState _optimizeVideoClipItem;
    EnabledIntItemState _videoQualityItem;    // index into _videoQualityOptions
    hui::State<bool> _highFrameRateSelected{false};
    std::vector<VideoQualityOption> _videoQualityOptions;
    DefaultOnSettingItemState _limitFpsItem;
    EnabledIntItemState _fpsItem;             // list index 0 to 6 (15 to 1 fps)
    DefaultOnSettingItemState _videoShareHWAccelItem;
    hui::State<bool> _advancedPageShown{false};
    // Run-time ids of four views of the page, for moving the focus.
    hui::State<std::string> _baseScrollViewId{std::string()};
    hui::State<std::string> _advancedScrollViewId{std::string()};
    hui::State<std::string> _advancedButtonId{std::string()};
    hui::State<std::string> _backButtonId{std::string()};
    hui::State<bool> _advancedButtonVisible{true};
    hui::State<bool> _learnMoreLinkShown{true};

    CSettingShareDataModel(const CSettingShareDataModel&) = delete;
    CSettingShareDataModel& operator=(const CSettingShareDataModel&) = delete;

private:
    CSettingShareDataModel() = default;
    ~CSettingShareDataModel() override;

    static CSettingShareDataModel* _instance;
};
