#include "hChatUIVelum/RecordMeeting/IMRecordMeetingHuiMgr.h"

#include <vekbase/logging.h>

IMRecordMettingHuiMgr* IMRecordMettingHuiMgr::instance_ = nullptr;

IMRecordMettingHuiMgr* IMRecordMettingHuiMgr::GetInstance() {
    if (!instance_) instance_ = new IMRecordMettingHuiMgr();
    return instance_;
}

void IMRecordMettingHuiMgr::ReleaseInstance() {
    delete instance_;
    instance_ = nullptr;
}

IMRecordMettingHuiMgr::IMRecordMettingHuiMgr() : storage_(new DataStorage()) {
    HUI_LOG(logging::LOG_INFO) << "[IMRecordMettingHuiMgr] Constructor DataStorage: "
                               << static_cast<const void*>(storage_);
}

IMRecordMettingHuiMgr::~IMRecordMettingHuiMgr() {
    HUI_LOG(logging::LOG_INFO) << "[IMRecordMettingHuiMgr] Destructor";
    delete storage_;
}

void IMRecordMettingHuiMgr::CloseFirstExperienceDialog() {
    OnRecordMeetingEvent(HuiRecordMeetingEvent_StopMicPermissionCheck, hui::any());
}

void IMRecordMettingHuiMgr::OnRecordMeetingEvent(HuiRecordMeetingEvent event, const hui::any& payload) {
    (void)payload;
    HUI_LOG(logging::LOG_INFO) << "[IMRecordMettingHuiMgr] OnRecordMeetingEvent: " << static_cast<int>(event);
    if (event == HuiRecordMeetingEvent_StopMicPermissionCheck) {
        CloseDialog();
        StopCheckAudioPermissions();
    }
}

// The dialog holder comes with the first show; until then there is nothing to close.
void IMRecordMettingHuiMgr::CloseDialog() {}

// Nothing in this design marks a running check, so ending one changes nothing.
void IMRecordMettingHuiMgr::StopCheckAudioPermissions() {}
