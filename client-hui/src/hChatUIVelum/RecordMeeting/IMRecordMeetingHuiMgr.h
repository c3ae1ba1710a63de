#pragma once
// The face-to-face recording first experience of the main application. A
// process-wide singleton that the host and the dialog hub call on the main
// thread.
#include <hUI/any.h>

#include "hUIModule/hui_client_events.h"

class IMRecordMettingHuiMgr : public IHuiRecordMeetingEventHandler {
public:
    static IMRecordMettingHuiMgr* GetInstance();
    // Drops the instance; the next GetInstance() makes a fresh one.
    static void ReleaseInstance();

    // Closes the first-experience dialog and ends a running permission check.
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
