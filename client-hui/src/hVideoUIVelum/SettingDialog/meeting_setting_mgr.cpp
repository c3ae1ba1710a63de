#include "hVideoUIVelum/SettingDialog/meeting_setting_mgr.h"

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hui_video_mgr_hub.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_recordings/recordings_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_rooms/rooms_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_share_screen/share_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_statistics/statistics_data_model.h"

CMeetingSettingMgr* GetMeetingSettingMgr() {
    IHuiVideoMgrHub* hub = HUIClientMgr::getInstance()->GetVideoMgrHub();
    if (!hub) return nullptr;
    return dynamic_cast<CMeetingSettingMgr*>(hub->GetSettingMgr());
}

void CMeetingSettingMgr::SetCurrentPage(int page) {
    const int previous = currentPage_;
    currentPage_ = page;
    CAudioPanelDataModel* audio = CAudioPanelDataModel::GetInstance();
    if (previous == kPageAudio && page != kPageAudio) {
        audioAdvancedPage.Set(false);
        audio->OnUnSelect();
    }
    if (previous == kPageRecordings && page != kPageRecordings) recordingsPanelFlagState.Set(false);
    if (previous == kPageShareScreen && page != kPageShareScreen) sharePanelFlagState.Set(false);
    if (previous == kPageStatistics && page != kPageStatistics) CStatisticsDataModel::GetInstance()->Reset();
    audioPageCurrent.Set(page == kPageAudio);
    accessibilityPageCurrent.Set(page == kPageAccessibility);
    languagePageCurrent.Set(page == kPageLanguage);
    languageAdvancedPageCurrent.Set(page == kPageLanguageAdvanced);
    if (page == kPageAudio && previous != kPageAudio) {
        audio->Initialize();
        audio->SetPhoneAudioTestOverride(false, Vek::CStringT<char>(), Vek::CStringT<char>());
        audio->OnSelect();
    }
    if (page == kPageRecordings && previous != kPageRecordings) CSettingRecordingsDataModel::GetInstance()->Initialize();
    if (page == kPageShareScreen && previous != kPageShareScreen) CSettingShareDataModel::GetInstance()->Initialize();
    if (page == kPageRooms && previous != kPageRooms) CRoomsSettingDataModel::GetInstance()->Initialize();
    if (page == kPageStatistics && previous != kPageStatistics) CStatisticsDataModel::GetInstance()->ToggleTimer(true);
}
