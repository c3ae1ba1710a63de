#pragma once
// The team-chat settings states that other pages bind to. The general page
// shows the presence section from these states; the team-chat page owns
// their reading and writing.
#include <hUI/state.h>

#include "hUIModule/IInitializable.h"

class CTeamChatSettingDataModel final : public IInitializable {
public:
    // Created on first call; never null.
    static CTeamChatSettingDataModel* GetInstance();
    static void ReleaseInstance();

    void initializeState() override {}
    void initializeStateHandler() override {}

    // Team chat is available: the team-chat page shows its normal view while
    // true, its disabled view while false.
    hui::State<bool> teamChatEnabled{true};
    // The general page's presence section is offered (the general page sets it).
    hui::State<bool> presenceStatusVisible{true};
    hui::State<bool> presenceStatusEnabled{true};
    // Change the presence status to away after a time of inactivity.
    hui::State<bool> changeStatusEnabled{false};
    // 0 to 5 for 2, 5, 10, 15, 30 and 60 minutes.
    hui::State<int> changeStatusMinutesIndex{0};

    CTeamChatSettingDataModel(const CTeamChatSettingDataModel&) = delete;
    CTeamChatSettingDataModel& operator=(const CTeamChatSettingDataModel&) = delete;

private:
    CTeamChatSettingDataModel() = default;
    ~CTeamChatSettingDataModel() override = default;

    static CTeamChatSettingDataModel* instance_;
};
