#include "hVideoUIVelum/meeting_component/meeting_language/meeting_language_manager.h"

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hui_video_mgr_hub.h"

MeetingLanguageManager* GetMeetingLanguageMgr() {
    IHuiVideoMgrHub* hub = HUIClientMgr::getInstance()->GetVideoMgrHub();
    if (!hub) return nullptr;
    return dynamic_cast<MeetingLanguageManager*>(hub->GetLanguageMgr());
}
