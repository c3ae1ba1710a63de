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
};

// The in-meeting settings manager of the client manager's meeting-window hub;
// null without a hub.
CMeetingSettingMgr* GetMeetingSettingMgr();
