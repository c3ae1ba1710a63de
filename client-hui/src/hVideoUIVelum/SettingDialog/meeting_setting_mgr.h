#pragma once
// The meeting window's settings panel: which page it shows, the flags its
// title bar, lists and footer bind, which pages and rows the conference
// offers, and the in-meeting options that belong to the conference (colour
// mode, accent theme, dark meeting window and right panel, participants'
// local time, chat and reaction options). Refreshes set option values
// quietly; a user's change runs the option's update function, which writes
// it back to the conference. Entering and leaving a page starts and releases
// the settings model behind it.
#include <array>
#include <memory>
#include <string>

#include <hUI/hui.h>
#include <host/host_tool_sinks.h>
#include <host/universal_ui.h>

#include "hUIModule/IInitializable.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"

// The pages of the panel: the main list, its pages, and the sub-pages of the
// meeting-experience (3) and language (15) pages.
enum MeetingSettingType : int {
    kMeetingSettingMain = 0,
    kMeetingSettingVideo = 1,
    kMeetingSettingAudio = 2,
    kMeetingSettingMeetingExperience = 3,
    kMeetingSettingRecordings = 4,
    kMeetingSettingShareScreen = 5,
    kMeetingSettingStatistics = 6,
    kMeetingSettingAccessibility = 7,
    kMeetingSettingRooms = 8,
    kMeetingSettingDisplay = 9,
    kMeetingSettingControls = 10,
    kMeetingSettingMyVideo = 11,
    kMeetingSettingParticipantVideo = 12,
    kMeetingSettingReactions = 13,
    kMeetingSettingChat = 14,
    kMeetingSettingLanguage = 15,
    kMeetingSettingLanguageAdvanced = 16,
};
inline constexpr int kMeetingSettingPageCount = 17;

// The host's page delegate: told around every page switch and of the close button.
class IMeetingSettingDelegate {
public:
    virtual ~IMeetingSettingDelegate() = default;
    virtual void OnPageEntered(MeetingSettingType page) = 0;
    virtual void OnPageLeaving(MeetingSettingType page) = 0;
    virtual void OnPageChanged(MeetingSettingType page) = 0;
    virtual void OnCloseClicked() = 0;
};

// What the host sees of the in-meeting settings manager.
class IHUIMeetingSettingMgr {
public:
    virtual ~IHUIMeetingSettingMgr() = default;
    // Reloads every state from the conference.
    virtual void InitStates() = 0;
    virtual void SetCurrentPage(MeetingSettingType page) = 0;
    // A new view of the panel at every call.
    virtual std::shared_ptr<hui::View> CreateSettingView() = 0;
    virtual void SetCloseButtonVisible(bool visible) = 0;
    // Not owned; null allowed.
    virtual void SetDelegate(IMeetingSettingDelegate* delegate) = 0;
    // The host's video preview that the video page embeds.
    virtual void SetVideoPreviewHandle(void* handle) = 0;
    virtual MeetingSettingType GetCurrentPage() = 0;
    virtual void RefreshPageAvailability() = 0;
};

// The hub creates one in its Init and registers its meeting-control sink.
class CMeetingSettingMgr : public IHUIMeetingSettingMgr,
                           public IInitializable,
                           public ns_hv_conf_universal_ui::IMeetingControlUniversalUiSink,
                           public ns_hv_conf_universal_ui::IUuiSettingWindowSink,
                           public ns_hv_conf_universal_ui::IUuiSettingDisplayPanelSink,
                           public ns_hv_conf_universal_ui::IUuiSettingChatPanelSink,
                           public ns_hv_conf_universal_ui::IUuiSettingLanguagePanelSink,
                           public ns_hv_conf_universal_ui::IUuiSettingReactionPanelSink,
                           public ns_hv_conf_universal_ui::IUuiHostToolWindowSink,
                           public ns_hv_conf_universal_ui::IUuiHostToolParticipantPanelSink,
                           public ns_hv_conf_universal_ui::IUuiHostToolCaptionsPanelSink {
public:
    CMeetingSettingMgr();
    ~CMeetingSettingMgr() override = default;
    CMeetingSettingMgr(const CMeetingSettingMgr&) = delete;
    CMeetingSettingMgr& operator=(const CMeetingSettingMgr&) = delete;

    // Page ids by the names the settings pages use.
    static constexpr MeetingSettingType kPageMain = kMeetingSettingMain;
    static constexpr MeetingSettingType kPageAudio = kMeetingSettingAudio;
    static constexpr MeetingSettingType kPageMeetingExperience = kMeetingSettingMeetingExperience;
    static constexpr MeetingSettingType kPageRecordings = kMeetingSettingRecordings;
    static constexpr MeetingSettingType kPageShareScreen = kMeetingSettingShareScreen;
    static constexpr MeetingSettingType kPageStatistics = kMeetingSettingStatistics;
    static constexpr MeetingSettingType kPageAccessibility = kMeetingSettingAccessibility;
    static constexpr MeetingSettingType kPageRooms = kMeetingSettingRooms;
    static constexpr MeetingSettingType kPageReactions = kMeetingSettingReactions;
    static constexpr MeetingSettingType kPageLanguage = kMeetingSettingLanguage;
    static constexpr MeetingSettingType kPageLanguageAdvanced = kMeetingSettingLanguageAdvanced;

    // IHUIMeetingSettingMgr.
    void InitStates() override { Initialize(); }
    // Nothing for the current page. Otherwise: the delegate hears the leaving,
    // the old page is left, the new one shown and entered, and the row that
    // opened the old page gets focus back when going up.
    void SetCurrentPage(MeetingSettingType page) override;
    std::shared_ptr<hui::View> CreateSettingView() override;
    void SetCloseButtonVisible(bool visible) override { closeButtonVisibleState.Set(visible); }
    void SetDelegate(IMeetingSettingDelegate* d) override { delegate = d; }
    void SetVideoPreviewHandle(void* handle) override { videoPreviewHandle = handle; }
    MeetingSettingType GetCurrentPage() override { return MeetingSettingType(currentPageState.Get()); }
    void RefreshPageAvailability() override;

    // Leaves the current page as a switch away from it does, so no page's
    // tests, timers or host registrations outlive the meeting window. The
    // delegate is not told: the host is taking its window down.
    void LeaveCurrentPage() { LeavePage(currentPage); }

    // The title of a page; empty for an id outside 0..16.
    static std::string GetPageTitle(int page);

    void RefreshDisplayPanelState();
    void RefreshChatPanelState();
    void RefreshReactionAvailability();
    void RefreshReactionIntensity();
    void RefreshReactionPanelState();
    // The host-control option 18 withdraws or offers reactions.
    void OnHostToolOptionChanged(int option);

    // The return-focus state of page 1..16; null for any other page.
    hui::State<bool>* ReturnFocusState(int page);

    // 1. States, in the order the views rely on.
    hui::State<int> currentPageState{0};
    hui::State<bool> backHiddenState{true};
    hui::State<bool> backArrowState{true};
    hui::State<std::string> pageTitleState{std::string()};
    hui::State<bool> closeButtonVisibleState{true};
    hui::State<bool> videoRowVisibleState{true};
    hui::State<bool> shareScreenRowVisibleState{true};
    hui::State<bool> displayRowVisibleState{true};
    hui::State<bool> controlsRowVisibleState{true};
    hui::State<bool> myVideoRowVisibleState{true};
    hui::State<bool> participantVideoRowVisibleState{true};
    hui::State<bool> chatRowVisibleState{true};
    hui::State<bool> reactionsRowVisibleState{true};
    hui::State<bool> recordingRowVisibleState{true};
    hui::State<bool> statisticsRowVisibleState{true};
    hui::State<bool> languageRowVisibleState{true};
    // The accent theme chosen.
    hui::State<int> themeIndexState{0};
    DefaultOnSettingItemState themeItem;             // display option 2; visible and enabled only
    DefaultOnSettingItemState alwaysDarkMeetingItem;  // display option 4
    DefaultOnSettingItemState darkRightPanelItem;     // display option 1
    // 0 light, 1 dark, 2 follow the system.
    hui::State<int> colorModeState{0};
    // 0 the accent-colour hint, 1 the meeting's background rules the theme out.
    hui::State<int> themeHintState{0};
    hui::State<bool> appearanceDividerVisibleState{true};
    DefaultOnSettingItemState chatPreviewItem;  // chat option 1
    DefaultOnSettingItemState chatBulletsItem;  // chat option 2
    void* videoPreviewHandle = nullptr;
    DefaultOnSettingItemState participantLocalTimeItem;  // display option 3
    // 0 full, 1 medium, 2 hidden.
    hui::State<int> reactionIntensityState{0};
    hui::State<bool> reactionIntensityVisibleState{false};
    DefaultOnSettingItemState reactionsAboveToolbarItem;  // reaction option 1
    DefaultOnSettingItemState animateEmojisItem;          // reaction option 2
    DefaultOnSettingItemState raiseHandChimeItem;         // reaction option 4
    hui::State<bool> handGestureVisibleState{false};     // reaction option 3
    hui::State<bool> handGestureEnabledState{true};
    // True while the audio, recordings or share-screen page shows its
    // advanced part; cleared whenever that page is left.
    hui::State<bool> audioAdvancedPage{false};
    hui::State<bool> recordingsPanelFlagState{false};
    hui::State<bool> sharePanelFlagState{false};
    // True when the last switch went one level deeper.
    hui::State<bool> forwardNavigationState{false};
    // One per page 1..16 in the order 1-5, 7-14, 6, 15, 16 (see ReturnFocusState).
    std::array<hui::State<bool>, 16> returnFocusStates{};
    hui::State<bool> footerVisibleState{true};
    IMeetingSettingDelegate* delegate = nullptr;
    int currentPage = 0;

    // IMeetingControlUniversalUiSink.
    ns_hv_conf_universal_ui::IUuiHostToolWindowSink* GetHostToolWindowSink() override { return this; }
    ns_hv_conf_universal_ui::IUuiSettingWindowSink* GetSettingWindowSink() override { return this; }
    // IUuiSettingWindowSink.
    ns_hv_conf_universal_ui::IUuiSettingChatPanelSink* GetChatPanelSink() override { return this; }
    ns_hv_conf_universal_ui::IUuiSettingDisplayPanelSink* GetDisplayPanelSink() override { return this; }
    ns_hv_conf_universal_ui::IUuiSettingReactionPanelSink* GetReactionPanelSink() override { return this; }
    ns_hv_conf_universal_ui::IUuiSettingLanguagePanelSink* GetLanguagePanelSink() override { return this; }
    // Panel sinks.
    void OnDisplayPanelChanged() override { RefreshDisplayPanelState(); }
    void OnChatPanelChanged() override { RefreshChatPanelState(); }
    void OnSpeakingLanguageDataChanged() override;
    void OnTranslatedLanguageDataChanged() override;
    void OnTranslatedLanguageListChanged() override { OnTranslatedLanguageDataChanged(); }
    void OnLanguagePanelRefresh() override;
    void OnTranslationPrompt() override;
    // IUuiHostToolWindowSink and the participant-panel sink.
    ns_hv_conf_universal_ui::IUuiHostToolParticipantPanelSink* GetParticipantPanelSink() override { return this; }
    ns_hv_conf_universal_ui::IUuiHostToolCaptionsPanelSink* GetCaptionsPanelSink() override { return this; }
    void OnHostControlOptionChanged(int optionId) override { OnHostToolOptionChanged(optionId); }

    // IInitializable: the states from the conference; the update functions once.
    void initializeState() override;
    void initializeStateHandler() override;

private:
    void OnPageState();
    void EnterPage(int page);
    void LeavePage(int page);
};

// The in-meeting settings manager of the client manager's meeting-window hub;
// null without a hub.
CMeetingSettingMgr* GetMeetingSettingMgr();
