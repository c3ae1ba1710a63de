#pragma once
// Shell: holds the two dark-appearance items and is registered as a
// meeting-control sink, but builds no settings window until the in-meeting
// settings window is built.
#include <host/universal_ui.h>

#include "hVideoUIVelum/SettingDialog/setting_item_state.h"

// What the host sees of the in-meeting settings manager.
class IHUIMeetingSettingMgr {
public:
    virtual ~IHUIMeetingSettingMgr() = default;
};

// The hub registers its meeting-control sink with the meeting-control part.
class CMeetingSettingMgr : public IHUIMeetingSettingMgr,
                           public ns_hv_conf_universal_ui::IMeetingControlUniversalUiSink {
public:
    CMeetingSettingMgr() = default;
    ~CMeetingSettingMgr() override = default;
    CMeetingSettingMgr(const CMeetingSettingMgr&) = delete;
    CMeetingSettingMgr& operator=(const CMeetingSettingMgr&) = delete;

    // The settings window's dark appearance inside a meeting: the first
    // item's value while it is visible, else the second item's value.
    BoolSettingItemState alwaysDarkMeetingItem;  // always use the dark theme for meetings
    BoolSettingItemState darkRightPanelItem;     // dark right panel

    // Pages of the settings window.
    static constexpr int kPageAudio = 2;
    static constexpr int kPageRecordings = 4;
    static constexpr int kPageShareScreen = 5;
    static constexpr int kPageStatistics = 6;
    static constexpr int kPageRooms = 8;
    static constexpr int kPageAccessibility = 7;
    static constexpr int kPageLanguage = 15;
    static constexpr int kPageLanguageAdvanced = 16;
    // Switches the settings window to a page; the audio page starts its live
    // tests when entered and stops them when left, the statistics page its
    // refresh (leaving it resets the figures). Entering a settings page reads
    // its model again; leaving it closes its advanced page.
    void SetCurrentPage(int page);
    int GetCurrentPage() const { return currentPage_; }

    // True while the audio page shows its advanced page.
    hui::State<bool> audioAdvancedPage{false};
    // True while the share-screen page shows its advanced page.
    hui::State<bool> sharePanelFlagState{false};
    // True while the recordings page shows its advanced page.
    hui::State<bool> recordingsPanelFlagState{false};
    // True while that page is the current one.
    hui::State<bool> audioPageCurrent{false};
    hui::State<bool> accessibilityPageCurrent{false};
    hui::State<bool> languagePageCurrent{false};
    hui::State<bool> languageAdvancedPageCurrent{false};

private:
    int currentPage_ = 0;
};

// The in-meeting settings manager of the client manager's meeting-window hub;
// null without a hub.
CMeetingSettingMgr* GetMeetingSettingMgr();
