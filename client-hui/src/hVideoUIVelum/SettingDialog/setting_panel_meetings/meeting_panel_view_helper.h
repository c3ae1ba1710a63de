#pragma once
// The meetings page's run-time view ids, which the toolkit reports through id
// observers, and the spoken summary of the apps row. The page moves keyboard
// focus between its three views with these ids.
#include <string>

#include <hUI/state.h>

#include "hUIModule/IInitializable.h"

class CMeetingPanelViewHelper final : public IInitializable {
public:
    // Created on first call; lives until process exit.
    static CMeetingPanelViewHelper* GetInstance();
    // Drops the instance; the next GetInstance() makes a fresh one.
    static void ReleaseInstance();

    void initializeState() override {}
    void initializeStateHandler() override {}

    hui::State<std::string> openAppsViewId;
    hui::State<std::string> manageAppsButtonId;
    hui::State<std::string> openAppsBackButtonId;
    hui::State<std::string> selectedAppsSummary;
    hui::State<std::string> advancedBackButtonId;
    hui::State<std::string> advancedButtonId;
    hui::State<std::string> meetingScrollViewId;
    hui::State<std::string> advancedScrollViewId;

    CMeetingPanelViewHelper(const CMeetingPanelViewHelper&) = delete;
    CMeetingPanelViewHelper& operator=(const CMeetingPanelViewHelper&) = delete;

private:
    static CMeetingPanelViewHelper* instance_;
    CMeetingPanelViewHelper() = default;
    ~CMeetingPanelViewHelper() = default;
};
