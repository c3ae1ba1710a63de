#pragma once
// Shell: no information window and no states until the meeting-information
// window is built. The hub creates it and runs IInitializable::Initialize on
// it at once.
#include "hUIModule/IInitializable.h"

// What the host sees of the meeting-information manager.
class IHUIMeetingInfoMgr {
public:
    virtual ~IHUIMeetingInfoMgr() = default;
};

class CMeetingInfoMgr : public IHUIMeetingInfoMgr, public IInitializable {
public:
    CMeetingInfoMgr() = default;
    ~CMeetingInfoMgr() override = default;
    CMeetingInfoMgr(const CMeetingInfoMgr&) = delete;
    CMeetingInfoMgr& operator=(const CMeetingInfoMgr&) = delete;

    // The information states arrive with the card; nothing to read or install yet.
    void initializeState() override {}
    void initializeStateHandler() override {}
};

// The meeting-information manager of the client manager's meeting-window
// hub; null without a hub or manager.
CMeetingInfoMgr* GetMeetingInfoMgr();
