#pragma once
// Every value the general settings page shows: appearance, automatic updates
// and update channels, assistant, diagnostics, navigation bar and Brava
// sections, auto call, classic Home tab and the product versions. Reading
// from the host sets the states quietly; the update functions installed once
// write the user's changes back and tell the host what only it can apply.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/controls.h>
#include <hUI/state.h>
#include <host/pt_app.h>
#include <vekbiz/policy.h>

#include "hUIModule/IInitializable.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_general/general_update_channels.h"

// A checkbox option: status 1 is checked.
struct CheckboxSettingState {
    hui::State<bool> enabled{true};
    hui::State<hui::Checkbox::Status> status{hui::Checkbox::unchecked};

    CheckboxSettingState() = default;
    CheckboxSettingState(const CheckboxSettingState&) = delete;
    CheckboxSettingState& operator=(const CheckboxSettingState&) = delete;
};

class CGeneralSettingDataModel final : public IInitializable {
public:
    // One product of the client family and its version.
    struct AppVersionItem {
        std::string name;
        std::string icon;  // image name of the product's icon
        std::string version;
        bool operator==(const AppVersionItem&) const = default;
    };

    // Colour modes of appearanceMode.
    static constexpr int kLightMode = 1;
    static constexpr int kDarkMode = 2;
    static constexpr int kFollowSystemMode = 3;

    static CGeneralSettingDataModel* GetInstance();
    static void ReleaseInstance();

    void initializeState() override;
    void initializeStateHandler() override;

    void UpdateAlwaysUseDarkThemeForMeetings();
    void UpdateThemePanelVisibility();
    void UpdateThemeColor();
    void UpdateTopNavigationUI();
    void UpdateBravaBarUI();
    void UpdateBravaTooltip();
    void UpdateSideBarAccName();

    // Automatic update and update channels.
    void UpdateGeneralUpdates();
    void UpdateChannels();
    void UpdateCurrentChannel();
    void EnableShowUpdateChannel();
    void OnUpdatesPolicyUpdated(const std::map<hpref::hPolicyId, hpref::IConfigItem*>& changed);
    void OnUpdatesPolicyUpdated(hpref::hPolicyId id);
    void HandleSingleUpdatesPolicyUpdate(hpref::hPolicyId id);

    void UpdateHalvoAssistant(bool refreshPhone);
    void UpdateHalvoPresenceWithOutlook();
    void ResetIntegrationHalvoWithOutlook();
    void RefreshEmojiSkinTone();
    void UpdateAppsItemShowState(halvo_apps::HappEnableState state);
    void SetAppInDarkMode(bool dark);
    void OnPTLogin();
    void OnPTLogout();
    void SetHalvoSuiteVersions(const std::vector<AppVersionItem>& items);
    // "name: version" per product, one a line.
    std::string GetHalvoSuiteVersionsText() const;

    // States, in the order the page knows them.
    hui::State<bool> colorModeVisible{true};
    hui::State<int> appearanceMode{kLightMode};
    hui::State<bool> themePanelVisible{true};
    hui::State<bool> themeItemsEnabled{true};
    BoolSettingItemState darkThemeForMeetingsItem;
    hui::State<int> themeColor{0};     // policy numbering: 0 classic, 1 bloom, 2 rose, 3 agave
    hui::State<int> emojiSkinTone{0};  // 1 to 6
    BoolSettingItemState autoUpdateItem;
    DefaultIntSettingItemState updateChannelItem;  // enabled: may change; visible: group shown
    hui::State<std::vector<hui::any>> updateChannels;  // tagRadioBtnProperty2 each
    CheckboxSettingState optionCheckbox22;
    DefaultIntSettingItemState closeBehaviourItem;  // 0 minimise to the notification area, else exit
    BoolSettingItemState outlookPresenceItem;
    BoolSettingItemState hostOptionItem9;
    BoolSettingItemState diagnosticsItem;
    hui::State<bool> diagnosticViewerAllowed{true};
    hui::State<bool> diagnosticViewerVisible{true};
    hui::State<bool> navigationBarVisible{true};
    hui::State<bool> bravaVisible{false};
    hui::State<bool> bravaEnabled{false};
    hui::State<std::string> bravaLockedTooltip;
    hui::State<bool> halvoAppsVisible{false};
    BoolSettingItemState autoCallItem;
    BoolSettingItemState meetingAssistantItem;
    BoolSettingItemState phoneAssistantItem;
    hui::State<bool> assistantVisible{false};
    CheckboxSettingState hidePhoneAssistantCheckbox;
    hui::State<std::string> halvoAppsNote;
    hui::State<bool> halvoAppsNoteVisible{false};
    hui::State<std::vector<hui::any>> halvoSuiteVersions;  // AppVersionItem each
    hui::State<bool> versionsPageShown{false};
    hui::State<bool> classicHomeTab{false};
    hui::State<bool> sidebarModeVisible{true};
    hui::State<bool> sidebarModeEnabled{true};
    // The theme selector's numbers: sidebar 0 dark contrast, other values light;
    // theme 0 classic, 1 bloom, 2 agave, 3 rose.
    hui::State<int> sidebarColorMode{0};
    hui::State<int> themeMode{0};
    hui::State<std::string> sidebarAccessibilityName;
    bool appInDarkMode = false;
    std::int32_t autoUpdateConfigured = 0;

    CGeneralSettingDataModel(const CGeneralSettingDataModel&) = delete;
    CGeneralSettingDataModel& operator=(const CGeneralSettingDataModel&) = delete;

private:
    CGeneralSettingDataModel();
    ~CGeneralSettingDataModel();

    void ApplyCurrentChannel();

    static CGeneralSettingDataModel* instance_;
};
