#include "hPTUIVelum/PostMeetingPopup/post_meeting_asset_mgr.h"

#include <vekbase/logging.h>

#include "hUIModule/hResString.h"

void PostMeetingAssetMgr::Init() {
    recapTitle_ = hResString::LoadResString("LN_RecapOfMT_988942");
    youEndedTitle_ = hResString::LoadResString("LN_MTAssets_Title_YouEndMeeting_800989");
    hostEndedTitle_ = hResString::LoadResString("LN_Alert_Title_HostEndMeeting_520873");
    youLeftTitle_ = hResString::LoadResString("You have left this meeting.");
    summaryText_ = hResString::LoadResString("LN_HaveSummary_988942");
    recordingText_ = hResString::LoadResString("LN_HaveRecording_988942");
    summaryAndRecordingText_ = hResString::LoadResString("LN_HaveSummary&Recording_988942");
    doNotShowAgainText_ = hResString::LoadResString("LN_Do_Not_Show_This_Again_722366");
    cleanUpText_ = hResString::LoadResString("LN_CleanUp_HalvoApp_272073");
    viewRecapButtonText_ = hResString::LoadResString("LN_ViewMTRecap_1067124");
    signInInvitation_ = hResString::LoadResString("LN_MTAssets_Content_SignIn_864555");
    chatButtonText_ = hResString::LoadResString("Chat");
    signInButtonText_ = hResString::LoadResString("Sign in");
    signUpButtonText_ = hResString::LoadResString("Sign Up");
}

void PostMeetingAssetMgr::DropPendingTasks() {
    if (IHVTManager* manager = GetHVTManager()) manager->CancelTasks(GetUniqueKey());
}

void PostMeetingAssetMgr::Uninit() {
    DropPendingTasks();
    if (model_.IsDialogVisible()) model_.CloseDialog();
}

void PostMeetingAssetMgr::CloseDialog() {
    DropPendingTasks();
    if (model_.IsDialogVisible()) model_.HideDialog();
}

bool PostMeetingAssetMgr::IsDialogVisible() { return model_.IsDialogVisible(); }

void PostMeetingAssetMgr::SetLeaveParam(const ConfirmConfLeaveParam& param) {
    HUI_LOG(logging::LOG_INFO) << "[PostMeetingAssetMgr::SetLeaveParam] participants=" << param.participants.size();
}

void PostMeetingAssetMgr::ShowPanel(int mode) {
    HUI_LOG(logging::LOG_INFO) << "[PostMeetingAssetMgr::ShowPanel] mode=" << mode;
}

void PostMeetingAssetMgr::ShowPanelAfterLeave() {
    HUI_LOG(logging::LOG_INFO) << "[PostMeetingAssetMgr::ShowPanelAfterLeave] ";
}
