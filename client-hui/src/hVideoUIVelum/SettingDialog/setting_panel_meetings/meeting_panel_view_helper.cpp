/*
 * Holds the single helper; release also clears the pointer, so releasing twice deletes null, which
 * does nothing.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_panel_view_helper.h"

CMeetingPanelViewHelper* CMeetingPanelViewHelper::instance_ = nullptr;

CMeetingPanelViewHelper* CMeetingPanelViewHelper::GetInstance() {
    if (!instance_) instance_ = new CMeetingPanelViewHelper();
    return instance_;
}

void CMeetingPanelViewHelper::ReleaseInstance() {
    delete instance_;
    instance_ = nullptr;
}
