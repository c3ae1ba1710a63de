// Everything process-wide that the library and the stand-ins keep, put back
// between tests. A new library singleton or stand-in global gets one line in
// kResets; nothing else needs to know about it.
#include <fake_host/fake_host.h>
#include <fake_host/host_calls.h>
#include <fake_host/host_locale.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include <Velum/velum_fake.h>
#include <hChatUIVelum/RecordMeeting/IMRecordMeetingHuiMgr.h>
#include <hPTUIVelum/Login/hui_login_tabs_introduction_view.h>
#include <hUI/environment.h>
#include <hUI/window.h>
#include <hUIModule/HUIClientMgr.h>
#include <hUIModule/hUIModule/hui_vek_interface.h>
#include <hUIModule/theme_mgr.h>
#include <hVideoUIVelum/ConfAction/hui_conf_user_action_manager.h>
#include <hVideoUIVelum/FarEndControl/far_end_audio_control.h>
#include <hVideoUIVelum/LowerThirdSettings/lower_third_position_rows.h>
#include <hVideoUIVelum/SettingDialog/phone_bridge/phone_sync_service.h>
#include <hVideoUIVelum/SettingDialog/phone_bridge/holiday_hours_service.h>
#include <hVideoUIVelum/SettingDialog/phone_bridge/setting_transfer_channel.h>
#include <hVideoUIVelum/MeetingHostControl/meeting_host_control_bva_helper.h>
#include <hVideoUIVelum/SettingDialog/setting_component_string.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_accessibility/accessibility_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_view_helper.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_general/general_panel_view_helper.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_general/general_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_language/language_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_language/setting_panel_language.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_panel_view_helper.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/noti_panel_view_helper.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/notif_sounds_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_holiday_hours_view.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_rooms/rooms_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_share_screen/share_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_teamchat/team_chat_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_teamchat/team_chat_panel_view_helper.h>
#include <hVideoUIVelum/SettingDialog/setting_search/setting_search_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_statistics/setting_statistics_controller.h>
#include <hVideoUIVelum/SettingDialog/setting_statistics/statistics_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_statistics/statistics_texts.h>
#include <hVideoUIVelum/SettingDialog/setting_statistics/statistics_view_helper.h>
#include <hVideoUIVelum/meeting_component/meeting_language/meeting_language_manager.h>
#include <hVideoUIVelum/conf_voice_translation/conf_voice_translation_data_model.h>
#include <vekbase/folders.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_recordings/recordings_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_sip_phone/sip_phone_setting_data_model.h>
#include <vekbase/logging.h>
#include <vekbase/run_loop.h>
#include <vekbase/time.h>
#include <vekbase/vek_guid_fake.h>
#include <vekbiz/vekbiz_fake.h>
#include <veklib/veklib_fake.h>

namespace fake_host {

namespace {

// Each test gets host folders of its own, so files one test leaves (a
// downloaded picture, a recording) are never another test's cache. The
// previous test's root goes with it.
// Never destroyed: the exit handler below still reads it.
std::string& HostFoldersRoot() {
    // Empty until FreshHostFolders has made a folder, and empty again if making one fails. Both
    // places that delete the root test for this first.
    static std::string* root = new std::string;
    return *root;
}

// Deletes the root left by the previous reset, makes a new uniquely named one under the system's
// temporary directory and points the special folders at it. Nothing here throws for a file system
// error: a root that can't be deleted is left behind, and one that can't be made leaves the
// process without a recorded root.
void FreshHostFolders() {
    // The initialiser of a local static runs once per process, so one exit handler is registered
    // however many resets follow. It is needed for the final root, which no later reset will
    // delete.
    static const bool cleanedAtExit = [] {
        std::atexit([] {
            // The error_code form keeps remove_all from reporting failure by exception. An
            // exception leaving an exit handler would terminate the process.
            std::error_code ec;
            if (!HostFoldersRoot().empty()) std::filesystem::remove_all(HostFoldersRoot(), ec);
        });
        return true;
    }();
    (void)cleanedAtExit;
    // A reference, not a copy: the assignments below must change the string that the exit handler
    // reads.
    std::string& previous = HostFoldersRoot();
    std::error_code ec;
    // The result is ignored on purpose of continuing: a leftover folder does not stop the new one
    // from being made, since its name will differ.
    if (!previous.empty()) std::filesystem::remove_all(previous, ec);
    // This call sets ec afresh, so a failed removal above does not push the next line into its
    // fallback.
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec || base.empty()) base = "/tmp";
    // mkdtemp needs the name to end in six X characters and overwrites them in place, which is why
    // this is a modifiable string and not a path. With a base of /tmp, the pattern
    // /tmp/hui-host-XXXXXX might become /tmp/hui-host-a1B2c3.
    std::string pattern = (base / "hui-host-XXXXXX").string();
    if (::mkdtemp(pattern.data())) {
        // Recorded only once the directory exists, so that a later removal can't be aimed at the
        // unfilled pattern.
        previous = pattern;
        Vek::SpecialFolders::SetRoot(pattern);
    } else {
        // The old root has been dealt with above. Forgetting its path keeps the next reset and the
        // exit handler from deleting whatever may have that name by then.
        previous.clear();
        Vek::SpecialFolders::SetRoot("");
    }
}

// One step of the reset: what labels it for the reader, run does the work. Since run is a plain
// function pointer, a step's lambda can't capture anything and must reach its target through a
// static function or a singleton. That is also what lets the whole table be constexpr.
struct Reset {
    const char* what;
    void (*run)();
};

// In this order: windows close first, so no view outlives the models it
// reads; the library goes next, withdrawing from the stand-ins as it goes;
// then the toolkit's records, the loop (dropping what the teardown posted)
// and the stand-ins.
constexpr Reset kResets[] = {
    {"toolkit windows",
     [] {
         hui::HUIWindow::CloseAll();
         // Lifts the forced failure that a test may have switched on, so the next test can open
         // windows again.
         hui::HUIWindow::SetCreateFailsForTesting(false);
     }},
    {"client manager", [] { HUIClientMgr::ReleaseInstance(); }},
    {"conference user actions", [] { HuiConfUserActionManager::ReleaseInstance(); }},
    {"remote audio control", [] { FarEndAudioControlViewModel::ReleaseInstance(); }},
    {"host-tools assistant helper", [] { CMeetingHostControlBvaHelper::ReleaseInstance(); }},
    {"cached conference manager", [] { ClearCachedConfMgrAPI(); }},
    {"meetings model", [] { CMeetingSettingDataModel::ReleaseInstance(); }},
    {"meetings view helper", [] { CMeetingPanelViewHelper::ReleaseInstance(); }},
    {"general model", [] { CGeneralSettingDataModel::ReleaseInstance(); }},
    {"general view helper", [] { CGeneralPanelViewHelper::ReleaseInstance(); }},
    {"accessibility model", [] { CAccessibilitySettingDataModel::ReleaseInstance(); }},
    {"language model", [] { CLanguageSettingDataModel::ReleaseInstance(); }},
    {"advanced language page", [] { SettingPanelLanguageAdvanced::ResetStates(); }},
    {"language popups", [] { MeetingLanguageManager::ResetPopupStates(); }},
    {"rooms model", [] { CRoomsSettingDataModel::ReleaseInstance(); }},
    {"team chat model", [] { CTeamChatSettingDataModel::ReleaseInstance(); }},
    {"team chat view helper", [] { CTeamChatPanelViewHelper::ReleaseInstance(); }},
    {"share model", [] { CSettingShareDataModel::ReleaseInstance(); }},
    {"recordings model", [] { CSettingRecordingsDataModel::ReleaseInstance(); }},
    {"recordings page texts", [] { ReleaseRecordingsPanelTextStates(); }},
    {"SIP-phone model", [] { CSIPPhoneSettingDataModel::ReleaseInstance(); }},
    {"notifications and sounds model", [] { CNotifSoundsSettingDataModel::ReleaseInstance(); }},
    {"notifications view helper", [] { CNotiPanelViewHelper::ReleaseInstance(); }},
    {"audio model", [] { CAudioPanelDataModel::ReleaseInstance(); }},
    {"audio view helper", [] { CAudioPanelViewHelper::ReleaseInstance(); }},
    {"voice-translation model", [] { CVoiceTranslationDataModel::ReleaseInstance(); }},
    {"phone model", [] { CPhoneSettingDataModel::ReleaseInstance(); }},
    {"phone view helper", [] { CNewSettingPanelPhoneViewHelper::ReleaseInstance(); }},
    {"phone sync services", [] { hui::PhoneSyncServiceImpl::ReleaseProcessServices(); }},
    {"holiday-hours screens' model", [] { HolidayHoursUiDataModel::ReleaseInstance(); }},
    // Its pending calls are rejected now; the models they acted on are gone.
    {"holiday-hours service", [] { halvo_sipcall_app::HolidayHoursService::ReleaseInstance(); }},
    {"setting-transfer bridge's last message", [] { halvo_sipcall_app::detail::ForgetSharedEnvelope(); }},
    {"settings search", [] { CSettingSearchDataModel::ReleaseInstance(); }},
    // The timer stops with the controller; neither makes a model on the way out.
    {"statistics view helper", [] { CSettingPanelStatisticsViewHelper::ReleaseInstance(); }},
    {"statistics controller", [] { SettingStatisticsController::ReleaseInstance(); }},
    {"statistics model", [] { CStatisticsDataModel::ReleaseInstance(); }},
    {"statistics texts", [] { ResetStatisticsTexts(); }},
    {"recording manager", [] { IMRecordMettingHuiMgr::ReleaseInstance(); }},
    {"login card's remembered appearance", [] { HUILoginTabsIntroductionView::ResetRememberedTheme(); }},
    {"lower-third auto-hide states", [] { lower_third_settings::ResetAutoHideStates(); }},
    {"theme", [] { hui::ThemeMgr::ReleaseInstance(); }},
    {"shared widget texts", [] { CSettingComponentString::ReleaseInstance(); }},
    {"toolkit environment", [] { hui::Environment::Instance().Reset(); }},
    {"main loop", [] { Vek::RunLoop::Main().Reset(); }},
    {"wall clock",
     [] {
         // Base time, offset and zone name are separate settings, and a test may have changed just
         // one of them, so all three are put back. SetTimeZone also sets the TZ variable, which
         // brings the C library's local time back to UTC along with the wall clock.
         Vek::WallClock::SetBaseUnixMs(Vek::WallClock::kDefaultBaseUnixMs);
         Vek::WallClock::SetTimeZoneOffsetMinutes(0);
         SetTimeZone("UTC");
     }},
    {"vekbiz services", [] { vekbiz_fake::ResetAll(); }},
    {"host call journal", [] { HostCalls().Clear(); }},
    {"GUIDs", [] { vekbase_fake::guid::Reset(); }},
    {"module registry", [] { veklib_fake::Registry::Reset(); }},
    {"application and notification centre",
     [] {
         velum_fake::ResetSystem();
         // Set after the system reset, so this identifier is the one that stands when the step
         // ends.
         SetLocaleIdentifier("en_US_POSIX");  // texts that do not follow the machine
     }},
    {"host folders", [] { FreshHostFolders(); }},
    {"logging",
     [] {
         // A test may have silenced a log or raised the level to check that nothing is written.
         // The sink for refused input is not part of this step; FakeHost sets it after the reset
         // and clears it itself.
         logging::SetTraceLogEnabled(true);
         logging::SetClientLogEnabled(true);
         logging::SetMinLogLevel(logging::LOG_INFO);
     }},
};

}  // namespace

// Runs the table from top to bottom. FakeHost calls this both when it is built and when it goes,
// so a test starts clean even if something touched the singletons before it. Each step therefore
// has to cope with state that was never created and with running twice in a row. The folders
// follow the same rhythm: three hosts one after another make six resets and six roots, of which
// the first five are deleted by the reset that follows and the sixth at exit.
void ResetProcessState() {
    // A step must not throw: the remaining steps would be skipped, and when the reset runs from
    // FakeHost's destructor the exception would end the process.
    for (const Reset& r : kResets) r.run();
}

}  // namespace fake_host
