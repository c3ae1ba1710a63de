#include "hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h"

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hui_video_mgr_hub.h"

CMeetingHostControlMgr* GetMeetingHostControlMgr() {
    IHuiVideoMgrHub* hub = HUIClientMgr::getInstance()->GetVideoMgrHub();
    if (!hub) return nullptr;
    return dynamic_cast<CMeetingHostControlMgr*>(hub->GetHostControlMgr());
}
