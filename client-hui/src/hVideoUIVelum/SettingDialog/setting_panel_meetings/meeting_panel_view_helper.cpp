#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_panel_view_helper.h"

CMeetingPanelViewHelper* CMeetingPanelViewHelper::GetInstance() {
    static CMeetingPanelViewHelper helper;
    return &helper;
}
