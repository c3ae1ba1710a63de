#include "hVideoUIVelum/SettingDialog/setting_panel_teamchat/team_chat_setting_data_model.h"

CTeamChatSettingDataModel* CTeamChatSettingDataModel::instance_ = nullptr;

CTeamChatSettingDataModel* CTeamChatSettingDataModel::GetInstance() {
    if (!instance_) instance_ = new CTeamChatSettingDataModel();
    return instance_;
}

void CTeamChatSettingDataModel::ReleaseInstance() {
    delete instance_;
    instance_ = nullptr;
}
