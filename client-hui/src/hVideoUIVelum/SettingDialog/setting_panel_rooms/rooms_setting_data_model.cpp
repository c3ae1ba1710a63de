#include "hVideoUIVelum/SettingDialog/setting_panel_rooms/rooms_setting_data_model.h"

CRoomsSettingDataModel* CRoomsSettingDataModel::_instance = nullptr;

CRoomsSettingDataModel* CRoomsSettingDataModel::GetInstance() {
    if (!_instance) _instance = new CRoomsSettingDataModel();
    return _instance;
}

void CRoomsSettingDataModel::ReleaseInstance() {
    delete _instance;
    _instance = nullptr;
}

// The room states live with the rooms page; until they exist there is nothing to read.
void CRoomsSettingDataModel::UpdateHalvoRoomSettings() {}
