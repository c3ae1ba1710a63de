#pragma once
// The team chat page's view state that belongs to no setting: the run-time
// id of the manage-badge button, where focus returns when the badge page
// closes. Created on first use, released with the library's other models.
#include <string>

#include <hUI/state.h>

#include "hUIModule/IInitializable.h"

class CTeamChatPanelViewHelper final : public IInitializable {
public:
    static CTeamChatPanelViewHelper* GetInstance();
    static void ReleaseInstance();

    void initializeState() override {}
    void initializeStateHandler() override {}

    // Written by the toolkit through the manage-badge button's id observer.
    hui::State<std::string> focusIdText{std::string()};

    CTeamChatPanelViewHelper(const CTeamChatPanelViewHelper&) = delete;
    CTeamChatPanelViewHelper& operator=(const CTeamChatPanelViewHelper&) = delete;

private:
    CTeamChatPanelViewHelper() = default;
    ~CTeamChatPanelViewHelper() override = default;

    static CTeamChatPanelViewHelper* instance_;
};
