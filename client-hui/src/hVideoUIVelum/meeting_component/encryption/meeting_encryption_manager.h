#pragma once
// Shell: registers its meeting-information sink but has no security popover
// until the encryption popover is built. The hub creates it, runs InitManager
// at once and UninitManager before deleting it.
#include <host/universal_ui.h>

#include "hUIModule/IInitializable.h"

// What the host sees of the encryption manager.
class IHUIMeetingEncryptionMgr {
public:
    virtual ~IHUIMeetingEncryptionMgr() = default;
};

class MeetingEncryptionManager : public IHUIMeetingEncryptionMgr,
                                 public IInitializable,
                                 public ns_hv_conf_universal_ui::IMeetingInfoUniversalUiSink {
public:
    MeetingEncryptionManager() = default;
    // Takes its sink back from the host if UninitManager did not.
    ~MeetingEncryptionManager() override;
    MeetingEncryptionManager(const MeetingEncryptionManager&) = delete;
    MeetingEncryptionManager& operator=(const MeetingEncryptionManager&) = delete;

    // Initialize, then registers the meeting-information sink once.
    void InitManager();
    // Removes that sink when registered.
    void UninitManager();
    bool IsSinkRegistered() const { return sinkRegistered_; }

    // The popover's states arrive with its pages; nothing to read or install yet.
    void initializeState() override {}
    void initializeStateHandler() override {}

private:
    bool sinkRegistered_ = false;
};

// The meeting-information interface: universal-UI root, meeting control,
// meeting information; null when any step is missing.
ns_hv_conf_universal_ui::IMeetingInfoUniversalUiApi* GetMeetingInfoUniversalUiApi();
// That interface's meeting-information records; null when any step is missing.
ns_hv_conf_universal_ui::IMeetingInfoDataApi* GetMeetingInfoDataApi();
