#include "hVideoUIVelum/meeting_component/meeting_info/meeting_info_mgr.h"

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hui_video_mgr_hub.h"

CMeetingInfoMgr* GetMeetingInfoMgr() {
    IHuiVideoMgrHub* hub = HUIClientMgr::getInstance()->GetVideoMgrHub();
    if (!hub) return nullptr;
    return dynamic_cast<CMeetingInfoMgr*>(hub->GetInfoMgr());
}
