#include "hVideoUIVelum/SettingDialog/meeting_setting_mgr.h"

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hui_video_mgr_hub.h"

CMeetingSettingMgr* GetMeetingSettingMgr() {
    IHuiVideoMgrHub* hub = HUIClientMgr::getInstance()->GetVideoMgrHub();
    if (!hub) return nullptr;
    return dynamic_cast<CMeetingSettingMgr*>(hub->GetSettingMgr());
}
