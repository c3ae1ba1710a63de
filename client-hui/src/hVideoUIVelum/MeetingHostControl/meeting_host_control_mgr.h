#pragma once
// The meeting window's host-tools manager: the model behind the host-tools
// panel. The hub creates it and registers its meeting-control, share and
// assistant sinks; the host calls Init.
#include <host/universal_ui.h>

// What the host sees of the host-tools manager.
class IHUIMeetingHostControlMgr {
public:
    virtual ~IHUIMeetingHostControlMgr() = default;
};

class CMeetingHostControlMgr : public IHUIMeetingHostControlMgr,
                               public ns_hv_conf_universal_ui::IMeetingControlUniversalUiSink,
                               public ns_hv_conf_universal_ui::IShareUniversalUiSink,
                               public ns_hv_conf_universal_ui::IBvaUniversalUiSink {
public:
    CMeetingHostControlMgr() = default;
    ~CMeetingHostControlMgr() override = default;
    CMeetingHostControlMgr(const CMeetingHostControlMgr&) = delete;
    CMeetingHostControlMgr& operator=(const CMeetingHostControlMgr&) = delete;
};

// The host-tools manager of the client manager's meeting-window hub; null
// without a hub or manager.
CMeetingHostControlMgr* GetMeetingHostControlMgr();
