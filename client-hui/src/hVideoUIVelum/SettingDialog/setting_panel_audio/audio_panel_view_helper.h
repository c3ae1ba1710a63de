#pragma once
// The states only the audio pages' views use, and the live-performance
// confirmation they run. One helper per process, alive until released.
#include <string>

#include <hUI/controls.h>
#include <hUI/state.h>

#include "hUIModule/IInitializable.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/live_performance_dialog.h"

class CAudioPanelViewHelper final : public IInitializable {
public:
    static CAudioPanelViewHelper* GetInstance();
    // Drops the instance; the next GetInstance() makes a fresh one.
    static void ReleaseInstance();

    // Shows the channel row: a multi-channel microphone with multi-channel input on.
    void initializeState() override;
    // Follows the model's channel states, and runs the live-performance
    // confirmation from its own states (the page only binds to them).
    void initializeStateHandler() override;

    hui::State<bool> channelRowShown{false};
    // The original-sound sub-options as checkboxes.
    hui::State<hui::Checkbox::Status> highFidelityStatus{hui::Checkbox::unchecked};
    hui::State<hui::Checkbox::Status> echoCancellationStatus{hui::Checkbox::unchecked};
    hui::State<hui::Checkbox::Status> stereoStatus{hui::Checkbox::unchecked};
    // Mirrors the model's recording-window state.
    hui::State<int> recordingWindowMirror{0};
    // Run-time ids of the audio page, its advanced page, the advanced entry
    // and the advanced page's title.
    hui::State<std::string> pageId;
    hui::State<std::string> advancedPageId;
    hui::State<std::string> advancedEntryId;
    hui::State<std::string> advancedTitleId;
    LivePerformanceDialogModel liveDialog;

    CAudioPanelViewHelper(const CAudioPanelViewHelper&) = delete;
    CAudioPanelViewHelper& operator=(const CAudioPanelViewHelper&) = delete;

private:
    static CAudioPanelViewHelper* instance_;
    CAudioPanelViewHelper() = default;
    ~CAudioPanelViewHelper() override;

    void RefreshChannelRow();

    // Handles of the model's states this helper installs functions on; they
    // share the model's values, so removing works whichever goes first at exit.
    hui::State<bool> modelMultiChannelDevice_;
    hui::State<bool> modelMultiChannelInput_;
    hui::State<bool> modelLivePerformance_;
};
