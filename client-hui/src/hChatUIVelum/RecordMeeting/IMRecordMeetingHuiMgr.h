#pragma once
// Shell: takes the record-meeting events, but shows no first-experience
// dialog and runs no permission check until the face-to-face recording first
// experience is built. A process-wide singleton that the host and the dialog
// hub call on the main thread.
#include <hUI/any.h>

#include "hUIModule/hui_client_events.h"

class IMRecordMettingHuiMgr : public IHuiRecordMeetingEventHandler {
public:
    static IMRecordMettingHuiMgr* GetInstance();
    // Drops the instance; the next GetInstance() makes a fresh one.
    static void ReleaseInstance();

    // Runs the stop-permission-check event on itself.
    void CloseFirstExperienceDialog();

    void OnRecordMeetingEvent(HuiRecordMeetingEvent event, const hui::any& payload) override;

    IMRecordMettingHuiMgr(const IMRecordMettingHuiMgr&) = delete;
    IMRecordMettingHuiMgr& operator=(const IMRecordMettingHuiMgr&) = delete;

private:
    static IMRecordMettingHuiMgr* instance_;
    // What the first-experience dialog keeps between shows.
    struct DataStorage {};

    IMRecordMettingHuiMgr();
    ~IMRecordMettingHuiMgr() override;

    void CloseDialog();
    void StopCheckAudioPermissions();

    DataStorage* storage_ = nullptr;
};
