#include "hVideoUIVelum/LowerThirdSettings/lower_third_settings_mgr.h"

#include <json/value.h>

struct CLowerThirdSettingsMgr::Documents {
    Json::Value values{Json::objectValue};
    Json::Value hostState{Json::objectValue};
};

CLowerThirdSettingsMgr* CLowerThirdSettingsMgr::s_instance = nullptr;

CLowerThirdSettingsMgr::CLowerThirdSettingsMgr() : documents_(std::make_unique<Documents>()) { s_instance = this; }

CLowerThirdSettingsMgr::~CLowerThirdSettingsMgr() {
    if (s_instance == this) s_instance = nullptr;
}
