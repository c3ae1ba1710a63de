#pragma once
// The rooms page's settings. Other parts of the library ask it to read the
// room settings again after sign-in, sign-out and policy changes.
#include "hUIModule/IInitializable.h"

class CRoomsSettingDataModel final : public IInitializable {
public:
    // The model, created on first use; the constructor reads nothing.
    static CRoomsSettingDataModel* GetInstance();
    static void ReleaseInstance();

    void initializeState() override { UpdateHalvoRoomSettings(); }
    void initializeStateHandler() override {}

    // Re-reads the room settings (room use allowed, paired room, companion audio).
    void UpdateHalvoRoomSettings();

    CRoomsSettingDataModel(const CRoomsSettingDataModel&) = delete;
    CRoomsSettingDataModel& operator=(const CRoomsSettingDataModel&) = delete;

private:
    CRoomsSettingDataModel() = default;
    ~CRoomsSettingDataModel() = default;

    static CRoomsSettingDataModel* _instance;
};
