/*
 * Creates the shared helper on first request and deletes it on release; a later request then makes
 * a fresh one.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_teamchat/team_chat_panel_view_helper.h"

CTeamChatPanelViewHelper* CTeamChatPanelViewHelper::instance_ = nullptr;

CTeamChatPanelViewHelper* CTeamChatPanelViewHelper::GetInstance() {
    if (!instance_) instance_ = new CTeamChatPanelViewHelper();
    return instance_;
}

void CTeamChatPanelViewHelper::ReleaseInstance() {
    delete instance_;
    instance_ = nullptr;
}
