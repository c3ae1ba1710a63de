#pragma once
// Every value the meetings settings page (main list, advanced page, apps
// view) and the in-meeting copies of its rows show. Reading from the host
// sets the values quietly, so reading never writes back; the update functions
// installed once write the user's changes to policies and host settings and
// tell the host what only it can apply.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/state.h>
#include <host/pt_app.h>
#include <vekbase/vek_string.h>
#include <vekbiz/policy.h>

#include "hUIModule/IInitializable.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"

class CMeetingSettingDataModel final : public IInitializable {
public:
    // One in-meeting app the user may have opened automatically. The host
    // builds these and wraps them in hui::any.
    struct AppData {
        std::string iconPath;  // local path of the icon, filled by OnIconDownloaded
        std::string name;
        std::string appId;
        Vek::CStringT<char> hostText;  // not shown
        std::int32_t webAutoOpenType = 0;  // administrator's preset
        std::int32_t webLocked = 0;        // non-zero: the preset is locked
        std::int32_t autoOpenType = 0;     // halvo_apps::AutoOpenSettingType; 0 = not opened automatically
        std::int32_t hasWebSetting = 0;    // non-zero: has a preset; not counted towards the maximum
        bool operator==(const AppData&) const = default;
    };

    // Apps without an administrator preset that may open automatically at
    // once; switching on one more is undone and shows the max-reached text.
    static constexpr int kMaxAutoOpenApps = 5;

    // The app an element holds; an empty record when it holds anything else.
    static AppData AppDataOf(const hui::any& element);

    static CMeetingSettingDataModel* GetInstance();
    static void ReleaseInstance();

    void initializeState() override;
    void initializeStateHandler() override;

    // The policies whose changes OnPolicyUpdated refreshes.
    static std::set<hpref::hPolicyId> GetPolicyIds();
    void OnPolicyUpdated(hpref::hPolicyId id);

    // Re-read one group of states from the host.
    void UpdateDisplayPreviewWhenJoinMeeting();
    void UpdateAutoJoinVOIP();
    void UpdateAutoStartMyNotes();
    void UpdateWindowModeControls();
    void UpdatePersonalWallpaperVisibility();
    void UpdateShowMeetingTimers();
    void UpdateAllowedUnmuteAudiolistPanel();
    void UpdateHideMyVideoUI();
    void UpdateSelfViewDisplayModeUI();
    void UpdateHideNoVideoUI();
    void RefreshAnimateEmojisSetting();
    void RefreshHandGestureRecognitionSetting();
    void RefreshRaiseHandChimeSetting();
    void UpdateResetDisclaimerUI();
    void RefreshStopIncomingVideo();
    void UpdatePerformancePanel();
    void UpdateNotAutoEndInactiveMeeting();
    void UpdateAlwaysShowToolbarUI();
    void UpdateAlwayDisplayParticipantName();
    void UpdateShowNoVideoParticipants();

    // Writes the dual-window setting; the first switch to dual windows also
    // turns full screen on join on (once per installation).
    void UpdateDualModeSettingValue(bool dual);

    // Apps.
    void SetSelectedHalvoApps(const std::vector<hui::any>& apps);
    void OnIconDownloaded(const Vek::CStringT<char>& appId, const Vek::CStringT<char>& iconPath);
    void MarkCallbackDataReceived(bool received);
    void UpdateAppItemChecked(const std::string& appId, halvo_apps::AutoOpenSettingType type);
    // Of the apps opened automatically: counted = those without a preset,
    // apart = those with one; total = every element of the list.
    void GetOpenSelectedHalvoApps(int& counted, int& apart, int& total);
    void UpdateOpenSelectedHalvoApps();
    void OnManageApps(bool limitCheck);
    // Whether the apps view is shown; false while there is no model.
    static bool IsHalvoAppSelected();
    static void SwitchToHalvoAppItem();
    // Hides every apps row whatever the state.
    void UpdateAppsItemShowState(halvo_apps::HappEnableState state);

    // States, in declaration order.
    BoolSettingItemState previewVideoItem;
    BoolSettingItemState keepCameraOffItem;
    BoolSettingItemState keepMicMutedItem;
    BoolSettingItemState autoConnectAudioItem;
    BoolSettingItemState autoFullScreenItem;
    BoolSettingItemState autoStartNotesItem;
    hui::State<bool> appsRowVisible{false};
    hui::State<bool> hasSelectedApps{true};
    IntSettingItemState windowModeItem;  // 0 single window with tabs, 1 dual window
    BoolSettingItemState dualMonitorItem;
    BoolSettingItemState keepNamesItem;
    BoolSettingItemState showTimerItem;
    BoolSettingItemState showProfilePicturesItem;
    BoolSettingItemState showTheNumberItem;
    BoolSettingItemState alwaysShowControlsItem;
    BoolSettingItemState spaceToUnmuteItem;
    BoolSettingItemState playChimeItem;
    BoolSettingItemState autoCopyInviteItem;
    BoolSettingItemState unmuteListItem;  // only visible and enabled are used
    BoolSettingItemState hideMyVideoItem;
    IntSettingItemState selfViewModeItem;  // 0 show in video, 1 hide, 2 collapse
    BoolSettingItemState showMeAsSpeakerItem;
    BoolSettingItemState stopOnLockItem;
    BoolSettingItemState showNonVideoItem;
    hui::State<bool> wallpaperVisible{true};
    hui::State<bool> hasWallpaper{false};
    hui::State<bool> advancedVisible{true};
    hui::State<std::string> wallpaperImage;
    IntSettingItemState maxParticipantsItem;  // 0 = 25, 1 = 49 per screen
    BoolSettingItemState reactionsAboveToolbarItem;
    BoolSettingItemState animateEmojisItem;
    BoolSettingItemState handGesturesItem;
    BoolSettingItemState raiseHandChimeItem;
    BoolSettingItemState confirmLeaveItem;
    BoolSettingItemState keepAppsOpenItem;
    BoolSettingItemState stopIncomingVideoItem;
    BoolSettingItemState skipAudioPromptsItem;
    BoolSettingItemState resetDisclaimersItem;  // only visible is used
    hui::State<bool> advancedMeetingVisible{true};
    BoolSettingItemState optimizeIncomingVideoItem;
    BoolSettingItemState optimizeOutgoingVideoItem;
    IntSettingItemState renderingMethodItem;  // 0 to 4
    IntSettingItemState postProcessingItem;
    IntSettingItemState capturingMethodItem;
    BoolSettingItemState hwAccelReceivingItem;
    BoolSettingItemState hwAccelSendingItem;
    BoolSettingItemState hwAccelProcessingItem;
    BoolSettingItemState hwAccelVirtualBackgroundItem;
    hui::State<bool> showAdvancedPage{false};
    hui::State<std::vector<hui::any>> selectedApps;  // AppData each
    hui::State<std::string> selectedAppsText{std::string("Selected(0/0)")};
    hui::State<bool> maxAppsReached{false};
    hui::State<bool> appsDataReceived{false};
    hui::State<bool> showOpenAppsView{false};
    hui::State<std::string> spaceToUnmuteTitle;
    BoolSettingItemState notAutoEndItem;
    bool refreshingIcons = false;  // keeps maxAppsReached while icons are re-applied

    CMeetingSettingDataModel(const CMeetingSettingDataModel&) = delete;
    CMeetingSettingDataModel& operator=(const CMeetingSettingDataModel&) = delete;

private:
    CMeetingSettingDataModel();
    ~CMeetingSettingDataModel();

    // initializeState, one group of rows each, in page order.
    struct HostApis;
    void ReadJoinStates(const HostApis& host);
    void ReadDisplayStates();
    void ReadControlStates(const HostApis& host);
    void ReadMyVideoStates(const HostApis& host);
    void ReadParticipantVideoStates(const HostApis& host);
    void ReadReactionStates(const HostApis& host);
    void ReadLeaveStates();
    void ReadAdvancedStates(const HostApis& host);

    void RefreshSelectedAppsSummary();
    void NotifySelectedApps();

    static CMeetingSettingDataModel* _instance;
};
