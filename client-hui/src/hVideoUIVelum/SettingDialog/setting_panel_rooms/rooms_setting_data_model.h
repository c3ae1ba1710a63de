#pragma once
// The rooms page's settings: room systems allowed, the room icon and its two
// display modes, automatic detection, what a meeting transfer does with the
// room, and companion audio. Values come from policies, the user's profile
// and the conference context; user changes are written back as policies.
// Other parts of the library ask it to read the room settings again after
// sign-in, sign-out and changes of policies 113 and 114.
#include <hUI/state.h>

#include "hUIModule/IInitializable.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"

class CRoomsSettingDataModel final : public IInitializable {
public:
    // The model, created on first use; the constructor reads nothing.
    static CRoomsSettingDataModel* GetInstance();
    static void ReleaseInstance();

    void initializeState() override;
    void initializeStateHandler() override;

    // The room icon, auto detection and the display mode, from the profile and policies.
    void UpdateShowPairRoomFeature();
    // Whether the user may use room systems at all.
    void UpdateHREnabled();
    // Everything the page shows, read again without writing anything back.
    void UpdateHalvoRoomSettings();

    hui::State<bool> hrEnabled{true};
    hui::State<bool> useAutoDetection{false};          // policy 110
    DefaultOnSettingItemState pairRoomIconItem;         // policy 497
    DefaultIntSettingItemState pairRoomMode;            // policy 112: 0 always, 1 only when detected
    hui::State<bool> showPairRoomOptions{false};
    IntSettingItemState meetingConnectionBehavior;      // policy 113
    IntSettingItemState roomConnectionBehavior;         // policy 114
    DefaultOnSettingItemState companionAudioItem;       // policy 115

    CRoomsSettingDataModel(const CRoomsSettingDataModel&) = delete;
    CRoomsSettingDataModel& operator=(const CRoomsSettingDataModel&) = delete;

private:
    CRoomsSettingDataModel() = default;
    ~CRoomsSettingDataModel() override;

    static CRoomsSettingDataModel* _instance;
};
