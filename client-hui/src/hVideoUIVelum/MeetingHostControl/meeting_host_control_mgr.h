#pragma once
// Shell: holds no state and handles no event until the host-tools manager is
// built. The hub creates it and registers it as the meeting-control, share
// and assistant sink.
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
