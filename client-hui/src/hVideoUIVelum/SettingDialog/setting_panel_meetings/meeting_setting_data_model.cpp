/*
 * Mirrors the host's meeting settings in observable records and writes the user's changes back.
 * initializeState reads each group from policies, the audio and video interfaces and the
 * conference context; initializeStateHandler then attaches the writers listed in kItems. Reads
 * store values quietly, so a value from the host does not run its writer and go back. When a
 * policy changes, OnPolicyUpdated reads just the records concerned. The lower part keeps the list
 * of apps to open in meetings, with its count, limit flag and spoken summary derived from it.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_policy_access.h"

#include <utility>

#include <host/conf_app.h>
#include <host/hui_events.h>
#include <vekbiz/app_services.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_setting_queries.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_panel_view_helper.h"

CMeetingSettingDataModel* CMeetingSettingDataModel::_instance = nullptr;

namespace {

// Policies.
constexpr hpref::hPolicyId kPolicyAutoJoinAudio = 207;
constexpr hpref::hPolicyId kPolicyDualWindow = 208;
constexpr hpref::hPolicyId kPolicyAlwaysShowControls = 215;
constexpr hpref::hPolicyId kPolicyAutoFullScreen = 216;
constexpr hpref::hPolicyId kPolicyAutoStartNotes = 217;
constexpr hpref::hPolicyId kPolicyConfirmLeave = 218;
constexpr hpref::hPolicyId kPolicyShowTimer = 219;
constexpr hpref::hPolicyId kPolicyHideNonVideo = 221;
constexpr hpref::hPolicyId kPolicyPreviewVideo = 250;
constexpr hpref::hPolicyId kPolicyStopOnLock = 256;
constexpr hpref::hPolicyId kPolicyShowTheNumber = 278;
constexpr hpref::hPolicyId kPolicyAutoCopyInvite = 344;
constexpr hpref::hPolicyId kPolicyAlwaysDisplayName = 346;
constexpr hpref::hPolicyId kPolicyLargeGallery = 363;
constexpr hpref::hPolicyId kPolicyRenderingMethod = 423;
constexpr hpref::hPolicyId kPolicyHandGestures = 484;
constexpr hpref::hPolicyId kPolicyShowProfilePictures = 606;
constexpr hpref::hPolicyId kPolicyRaiseHandChime = 610;
constexpr hpref::hPolicyId kPolicyHideMyVideo = 612;
constexpr hpref::hPolicyId kPolicyAutoEndInactive = 651;
constexpr hpref::hPolicyId kPolicySelfViewMode = 689;

// Settings events sent to the host.
constexpr int kEventKeepAppsOpen = 28;
constexpr int kEventDualWindow = 29;
constexpr int kEventAlwaysDisplayName = 30;
constexpr int kEventShowTimer = 31;
constexpr int kEventShowProfilePictures = 32;
constexpr int kEventAlwaysShowControls = 33;
constexpr int kEventHideMyVideo = 34;
constexpr int kEventShowMeAsSpeaker = 35;
constexpr int kEventShowNonVideo = 36;
constexpr int kEventLargeGallery = 37;
constexpr int kEventReactionsAboveToolbar = 38;
constexpr int kEventAnimateEmojis = 39;
constexpr int kEventHandGestures = 40;
constexpr int kEventStopIncomingVideo = 41;
constexpr int kEventSpaceToUnmute = 47;

// Telemetry events.
constexpr int kTrackDualMonitor = 10;
constexpr int kTrackAutoFullScreen = 31;
constexpr int kTrackAutoCopyInvite = 34;
constexpr int kTrackAlwaysDisplayName = 35;
constexpr int kTrackAutoConnectAudio = 36;

// OnManageApps checks the limit only for a list of at least this many apps.
constexpr int kManageAppsLimitCheckMinimum = 5;
// Valid rendering methods are 0 to 4. ReadAdvancedStates shows a policy value outside that range
// as 0 and ignores a host value outside it.
constexpr int kRenderingMethodCount = 5;
constexpr const char kSelectedTextKey[] = "LN_AX_Poll_Selected_291535";

// Records that full screen has already been turned on along with dual windows;
// UpdateDualModeSettingValue reads and sets it.
constexpr const char kDualMonitorSyncKey[] = "com.halvo.pt.settings.maual.syncfsdualmonitor";
constexpr const char kAppPropDomain[] = "HalvoSDKChat";

// The texts are parameters because the auto-connect record reports its own wording; the other
// callers use the defaults.
void Track(int eventId, bool on, const char* onText = "Checked", const char* offText = "Unchecked") {
    TrackSettingTelemetry(eventId, on ? onText : offText, "");
}

void Notify(int event) { HUIClientMgr::NotifyEvent(static_cast<HUINewSettingEvent>(event)); }

// The new value as the record's value.
void NotifyWithValue(int event, bool on) {
    HUIClientSettingEventParam param;
    param.event = static_cast<HUINewSettingEvent>(event);
    param.value = on;
    HUIClientMgr::NotifyEvent(param);
}

// The new value as the payload of the payload overload.
void NotifyWithPayload(int event, bool on) {
    hui::any payload(on);
    HUIClientMgr::NotifyEvent(static_cast<HUINewSettingEvent>(event), payload);
}

// A value read from the host, with its locked flag.
void ShowRead(BoolSettingItemState& item, bool value, bool locked) {
    // Stored quietly because the record's update function writes to the host. A locked value is
    // still shown, but its row is disabled.
    item.SetCheckedWithoutNotify(value);
    item.SetEnabled(!locked);
}

void ShowRead(IntSettingItemState& item, int value, bool locked) {
    // Only the value has a writer attached through kItems, so only the value needs the quiet set;
    // the enabled flag can notify as usual.
    item.value.SetWithoutNotify(value);
    item.enabled.Set(!locked);
}

// Each step of the chain may be missing, so callers test the result and skip the write when it is
// null.
IVideoDeviceAPI* VideoDevice() {
    IVideoSettingAPI* video = GetVideoSettingAPI();
    return video ? video->GetDeviceAPI() : nullptr;
}

IConfInstOptionAPI* DefaultInstOptions() {
    IVekConfInst* inst = GetDefaultConfInst();
    return inst ? inst->GetOptionAPI() : nullptr;
}

// Goes through the manager and its registry and gives null as soon as one of them is missing.
IConfInstHolder* DefaultInstHolder() {
    IVekConfMgrAPI* api = GetConfMgrAPI();
    IConfInstRegistry* registry = api ? api->GetConfInstRegistry() : nullptr;
    return registry ? registry->GetDefaultHolder() : nullptr;
}

// Without a conference context the row counts as hidden.
bool ContextRowVisible(int row) {
    IConfContext* context = GetConfContext();
    return context && context->IsMeetingSettingRowVisible(row);
}

// For a count of 3 the result is the loaded text followed by " (3)".
std::string SelectedAppsCountText(int count) {
    return hResString::LoadResString(kSelectedTextKey) + " (" + std::to_string(count) + ")";
}

}  // namespace

namespace {

using Model = CMeetingSettingDataModel;

// One setting record of the model: how it starts and what a user's change
// writes back to the host. Construction, the update functions and teardown
// all read the table below, so a new record is one line there.
struct ItemDescriptor {
    // Pointers to members, not to records, so the table can be a compile-time constant and serve
    // whichever model is passed in. The helpers below set exactly one of boolItem and intItem, and
    // a writer only of the matching kind; the loops over the table rely on that.
    BoolSettingItemState Model::*boolItem = nullptr;
    IntSettingItemState Model::*intItem = nullptr;
    bool startsOn = false;                         // bool records: value true before the host is read
    void (*writeBool)(Model&, bool) = nullptr;     // null: the user cannot change it
    void (*writeInt)(Model&, int) = nullptr;
};

// Marks the record to start on, which the constructor applies; the value holds until the host is
// first read.
constexpr ItemDescriptor ToggleItem(BoolSettingItemState Model::*item, void (*write)(Model&, bool)) {
    return {item, nullptr, true, write, nullptr};
}
// startsOn is false here because the constructor looks at it for bool records only; an int record
// keeps its own initial value.
constexpr ItemDescriptor Choice(IntSettingItemState Model::*item, void (*write)(Model&, int)) {
    return {nullptr, item, false, nullptr, write};
}
// A record of which only the flags are used; its value keeps the record's own start.
constexpr ItemDescriptor FlagsOnly(BoolSettingItemState Model::*item) { return {item, nullptr, false, nullptr, nullptr}; }

// The option is a template argument because the table holds plain function pointers, which cannot
// capture it. Each option thus gets a function of its own with the signature writeBool expects.
template <int Option>
void WriteHwAcceleration(Model&, bool on) {
    if (IVideoSettingAPI* video = GetVideoSettingAPI()) video->SetHwAcceleration(Option, on);
}

// In the order the update functions are installed.
constexpr ItemDescriptor kItems[] = {
    ToggleItem(&Model::previewVideoItem,
           [](Model&, bool on) {
               // The host stores the opposite: turning the row on sends false to
               // SetPreviewOffWhenJoining. UpdateDisplayPreviewWhenJoinMeeting inverts it again on
               // reading, so the two must change together.
               if (IVideoSettingAPI* video = GetVideoSettingAPI()) video->SetPreviewOffWhenJoining(!on);
           }),
    ToggleItem(&Model::keepCameraOffItem,
           [](Model&, bool on) {
               if (IVideoSettingAPI* video = GetVideoSettingAPI()) video->SetJoinWithCameraOff(on);
           }),
    ToggleItem(&Model::keepMicMutedItem,
           [](Model&, bool on) {
               if (IAudioSettingAPI* audio = GetAudioSettingAPI()) audio->SetJoinMuted(on);
           }),
    ToggleItem(&Model::autoConnectAudioItem,
           [](Model&, bool on) {
               Track(kTrackAutoConnectAudio, on, "Checked. From Join Audio Dialog",
                     "Unchecked. From Join Audio Dialog");
               if (IAudioSettingAPI* audio = GetAudioSettingAPI()) audio->SetAutoJoinComputerAudio(on);
           }),
    ToggleItem(&Model::autoFullScreenItem,
           [](Model&, bool on) {
               Track(kTrackAutoFullScreen, on);
               setting_policy::WriteBool(kPolicyAutoFullScreen, on);
           }),
    ToggleItem(&Model::autoStartNotesItem,
           [](Model&, bool on) {
               if (IConfInstOptionAPI* options = DefaultInstOptions()) options->SetAutoStartNotes(on, 0);
           }),
    Choice(&Model::windowModeItem, [](Model& model, int mode) { model.UpdateDualModeSettingValue(mode == 1); }),
    ToggleItem(&Model::dualMonitorItem,
           [](Model& model, bool on) {
               // Both this toggle and windowModeItem end in UpdateDualModeSettingValue, where mode
               // 1 means dual; only the toggle reports telemetry.
               Track(kTrackDualMonitor, on);
               model.UpdateDualModeSettingValue(on);
           }),
    ToggleItem(&Model::keepNamesItem,
           [](Model&, bool on) {
               Track(kTrackAlwaysDisplayName, on);
               // The setting is applied before the event goes out, so a receiver that reads it
               // back gets the new value. The other writers that notify keep the same order.
               if (IVideoDeviceAPI* device = VideoDevice()) device->ApplyAlwaysDisplayParticipantName(on);
               Notify(kEventAlwaysDisplayName);
           }),
    ToggleItem(&Model::showTimerItem,
           [](Model&, bool on) {
               setting_policy::WriteBool(kPolicyShowTimer, on);
               Notify(kEventShowTimer);
           }),
    ToggleItem(&Model::showProfilePicturesItem,
           [](Model&, bool on) {
               setting_policy::WriteBool(kPolicyShowProfilePictures, on);
               Notify(kEventShowProfilePictures);
           }),
    ToggleItem(&Model::showTheNumberItem, [](Model&, bool on) { setting_policy::WriteBool(kPolicyShowTheNumber, on); }),
    ToggleItem(&Model::alwaysShowControlsItem,
           [](Model&, bool on) {
               setting_policy::WriteBool(kPolicyAlwaysShowControls, on);
               Notify(kEventAlwaysShowControls);
           }),
    ToggleItem(&Model::spaceToUnmuteItem,
           [](Model&, bool on) {
               if (IAudioSettingAPI* audio = GetAudioSettingAPI()) audio->SetHoldSpaceToUnmute(on);
               NotifyWithValue(kEventSpaceToUnmute, on);
           }),
    ToggleItem(&Model::playChimeItem,
           [](Model&, bool on) {
               if (IAudioSettingAPI* audio = GetAudioSettingAPI()) audio->SetMuteChime(on);
           }),
    ToggleItem(&Model::autoCopyInviteItem,
           [](Model&, bool on) {
               Track(kTrackAutoCopyInvite, on);
               setting_policy::WriteBool(kPolicyAutoCopyInvite, on);
           }),
    FlagsOnly(&Model::unmuteListItem),
    ToggleItem(&Model::hideMyVideoItem,
           [](Model& model, bool on) {
               if (IVideoSettingAPI* video = GetVideoSettingAPI()) video->SetHideMyOwnVideo(on);
               // Hiding one's own video can affect the self-view mode, so the mode is read back
               // after the write. That read is quiet, so the mode's writer below does not run in
               // turn and the two cannot call each other endlessly.
               model.UpdateSelfViewDisplayModeUI();
               Notify(kEventHideMyVideo);
           }),
    Choice(&Model::selfViewModeItem,
           [](Model& model, int mode) {
               if (IVideoSettingAPI* video = GetVideoSettingAPI()) video->SetSelfViewMode(mode);
               // The counterpart of the writer above: the mode goes to the host first, then the
               // hide toggle is read back quietly.
               model.UpdateHideMyVideoUI();
           }),
    ToggleItem(&Model::showMeAsSpeakerItem,
           [](Model&, bool on) {
               if (IVideoSettingAPI* video = GetVideoSettingAPI()) video->SetShowMeAsActiveSpeaker(on);
               Notify(kEventShowMeAsSpeaker);
           }),
    ToggleItem(&Model::stopOnLockItem, [](Model&, bool on) { setting_policy::WriteBool(kPolicyStopOnLock, on); }),
    ToggleItem(&Model::showNonVideoItem,
           [](Model&, bool on) {
               // Inverted, because the row says "show" and the host setting says "hide": on sends
               // false.
               if (IVideoDeviceAPI* device = VideoDevice()) device->ApplyHideNonVideoParticipants(!on);
               Notify(kEventShowNonVideo);
           }),
    Choice(&Model::maxParticipantsItem,
           [](Model&, int value) {
               // The choice has two meanings for the policy: 1 turns the large gallery on, any
               // other value turns it off.
               setting_policy::WriteBool(kPolicyLargeGallery, value == 1);
               Notify(kEventLargeGallery);
           }),
    ToggleItem(&Model::reactionsAboveToolbarItem,
           [](Model&, bool on) {
               if (IVideoSettingAPI* video = GetVideoSettingAPI()) video->SetReactionsAboveToolbar(on);
               Notify(kEventReactionsAboveToolbar);
           }),
    ToggleItem(&Model::animateEmojisItem,
           [](Model&, bool on) {
               if (IConfContext* context = GetConfContext()) context->SetAnimateEmojis(on);
               Notify(kEventAnimateEmojis);
           }),
    ToggleItem(&Model::handGesturesItem, [](Model&, bool on) { NotifyWithPayload(kEventHandGestures, on); }),
    ToggleItem(&Model::raiseHandChimeItem,
           [](Model&, bool on) {
               if (IConfContext* context = GetConfContext()) context->SetRaiseHandChime(on);
           }),
    ToggleItem(&Model::confirmLeaveItem, [](Model&, bool on) { setting_policy::WriteBool(kPolicyConfirmLeave, on); }),
    ToggleItem(&Model::keepAppsOpenItem, [](Model&, bool on) { NotifyWithValue(kEventKeepAppsOpen, on); }),
    ToggleItem(&Model::stopIncomingVideoItem,
           [](Model&, bool on) {
               if (IVideoSettingAPI* video = GetVideoSettingAPI()) video->SetStopIncomingVideo(on);
               NotifyWithValue(kEventStopIncomingVideo, on);
           }),
    ToggleItem(&Model::skipAudioPromptsItem,
           [](Model&, bool on) {
               if (IAudioSettingAPI* audio = GetAudioSettingAPI()) audio->SetSkipAudioPrompts(on);
           }),
    FlagsOnly(&Model::resetDisclaimersItem),
    ToggleItem(&Model::notAutoEndItem,
           [](Model&, bool on) {
               if (IConfInstHolder* holder = DefaultInstHolder()) holder->UpdateInactiveMeetingAutoEndOption(on);
           }),
    ToggleItem(&Model::optimizeIncomingVideoItem,
           [](Model&, bool on) {
               if (IVideoSettingAPI* video = GetVideoSettingAPI()) video->SetOptimizeIncomingVideo(on);
           }),
    ToggleItem(&Model::optimizeOutgoingVideoItem,
           [](Model&, bool on) {
               if (IVideoSettingAPI* video = GetVideoSettingAPI()) video->SetOptimizeOutgoingVideo(on);
           }),
    Choice(&Model::renderingMethodItem,
           [](Model&, int method) {
               // Choosing the method the host already reports writes nothing, which spares a
               // needless settings update.
               if (method == GetVideoRenderingMethod()) return;
               Vek::UpdateUserSettingAsInt32(kPolicyRenderingMethod, method, 1, nullptr);
           }),
    Choice(&Model::postProcessingItem,
           [](Model&, int value) {
               // Null is passed because only the value matters for this comparison, not the lock.
               if (value == GetVideoIntSetting219(nullptr)) return;
               if (IVideoSettingAPI* video = GetVideoSettingAPI()) video->SetPostProcessing(value);
           }),
    Choice(&Model::capturingMethodItem,
           [](Model&, int value) {
               if (value == GetVideoIntSetting221(nullptr)) return;
               if (IVideoSettingAPI* video = GetVideoSettingAPI()) video->SetCapturingMethod(value);
           }),
    ToggleItem(&Model::hwAccelReceivingItem, WriteHwAcceleration<kHwAccelReceivingVideo>),
    ToggleItem(&Model::hwAccelSendingItem, WriteHwAcceleration<kHwAccelSendingVideo>),
    ToggleItem(&Model::hwAccelProcessingItem, WriteHwAcceleration<kHwAccelVideoProcessing>),
    ToggleItem(&Model::hwAccelVirtualBackgroundItem, WriteHwAcceleration<kHwAccelVirtualBackground>),
};

}  // namespace

// Returns a copy, and a default AppData when the element holds some other type, so callers need no
// type check of their own. The methods that change an app use get_if directly, because they must
// skip such elements rather than replace them.
CMeetingSettingDataModel::AppData CMeetingSettingDataModel::AppDataOf(const hui::any& element) {
    if (const AppData* app = element.get_if<AppData>()) return *app;
    return AppData{};
}

CMeetingSettingDataModel* CMeetingSettingDataModel::GetInstance() {
    if (!_instance) _instance = new CMeetingSettingDataModel();
    return _instance;
}

void CMeetingSettingDataModel::ReleaseInstance() {
    delete _instance;
    _instance = nullptr;
}

// Gives the toggles a value to show before initializeState runs. The quiet set keeps this starting
// value from being treated as a user's choice.
CMeetingSettingDataModel::CMeetingSettingDataModel() {
    for (const ItemDescriptor& entry : kItems) {
        if (entry.boolItem && entry.startsOn) (this->*entry.boolItem).value.SetWithoutNotify(true);
    }
}

CMeetingSettingDataModel::~CMeetingSettingDataModel() {
    // Nothing may be written back while the states are torn down.
    for (const ItemDescriptor& entry : kItems) {
        // The installed functions capture this, so they are removed before the members go.
        if (entry.boolItem) (this->*entry.boolItem).value.SetUpdate(nullptr);
        if (entry.intItem) (this->*entry.intItem).value.SetUpdate(nullptr);
    }
    // These states are not in kItems, so the loop above does not reach them.
    selectedApps.SetUpdate(nullptr);
    hasSelectedApps.SetUpdate(nullptr);
    selectedAppsText.SetUpdate(nullptr);
}

// Reading the host.

// The host interfaces every group reads, looked up once per initializeState.
struct CMeetingSettingDataModel::HostApis {
    // Any of these may be null, and each reader supplies its own fallback. The struct is filled by
    // position in initializeState, so the order of the fields matters.
    IVideoSettingAPI* video = nullptr;
    IAudioSettingAPI* audio = nullptr;
    IConfContext* context = nullptr;
};

// The order matters towards the end: advancedMeetingVisible is worked out from visibility flags
// that ReadAdvancedStates sets, so it must come after that call.
void CMeetingSettingDataModel::initializeState() {
    UpdateDisplayPreviewWhenJoinMeeting();

    const HostApis host{GetVideoSettingAPI(), GetAudioSettingAPI(), GetConfContext()};
    ReadJoinStates(host);
    ReadDisplayStates();
    ReadControlStates(host);
    ReadMyVideoStates(host);
    ReadParticipantVideoStates(host);
    ReadReactionStates(host);
    ReadLeaveStates();
    ReadAdvancedStates(host);
    keepAppsOpenItem.SetVisible(false);
    hasSelectedApps = !selectedApps.Get().empty();
    // The entry to the advanced page appears as soon as one of these three rows is visible. With
    // only resetDisclaimersItem visible it is shown; with all three hidden it is not.
    advancedMeetingVisible = stopIncomingVideoItem.visible.Get() || skipAudioPromptsItem.visible.Get() ||
                             resetDisclaimersItem.visible.Get();
    // The helper receives the spoken apps summary from RefreshSelectedAppsSummary, so it is
    // brought up together with the model.
    CMeetingPanelViewHelper::GetInstance()->Initialize();
}

// Reads the rest of the join rows, the window view and the wallpaper block.
void CMeetingSettingDataModel::ReadJoinStates(const HostApis& host) {
    IVideoSettingAPI* video = host.video;
    IAudioSettingAPI* audio = host.audio;
    {
        bool locked = false;
        // Without the interface the row shows on, as after construction, and stays enabled because
        // locked keeps its initial false. The other blocks with a local locked flag follow the
        // same pattern, though some fall back to false.
        const bool value = video ? video->IsJoinWithCameraOff(&locked) : true;
        ShowRead(keepCameraOffItem, value, locked);
    }
    {
        bool locked = false;
        const bool value = audio ? audio->IsJoinMuted(&locked) : true;
        ShowRead(keepMicMutedItem, value, locked);
    }
    UpdateAutoJoinVOIP();
    {
        bool locked = false;
        const bool value = setting_policy::QueryBool(kPolicyAutoFullScreen, false, &locked);
        ShowRead(autoFullScreenItem, value, locked);
    }
    UpdateAutoStartMyNotes();
    UpdateWindowModeControls();
    UpdatePersonalWallpaperVisibility();
}

// Reads the display rows.
void CMeetingSettingDataModel::ReadDisplayStates() {
    // Only the value is read here; this query reports no lock, so the enabled flag is left as it
    // is.
    keepNamesItem.SetCheckedWithoutNotify(IsAlwaysDisplayParticipantName());
    UpdateShowMeetingTimers();
    {
        bool locked = false;
        const bool value = setting_policy::QueryBool(kPolicyShowProfilePictures, false, &locked);
        ShowRead(showProfilePicturesItem, value, locked);
    }
    {
        bool locked = false;
        const bool value = setting_policy::QueryBool(kPolicyShowTheNumber, false, &locked);
        ShowRead(showTheNumberItem, value, locked);
        IKTPTAppAPI* app = GetPTAppAPI();
        IPTSettingUIAPI* settingUI = app ? app->GetSettingUIAPI() : nullptr;
        // The row needs the app, its settings interface and that interface's consent; if one is
        // missing it is hidden, although its value has been read.
        showTheNumberItem.SetVisible(settingUI && settingUI->IsSettingRowVisible(kPTSettingRowShowParticipantCount));
    }
    {
        // Visibility is set only in this full read; UpdateAlwaysShowToolbarUI later refreshes just
        // the value and the lock.
        alwaysShowControlsItem.SetVisible(ContextRowVisible(kMeetingRowAlwaysShowToolbar));
        bool locked = false;
        const bool value = IsAlwaysShowToolbar(&locked);
        ShowRead(alwaysShowControlsItem, value, locked);
    }
}

// Reads the controls rows.
void CMeetingSettingDataModel::ReadControlStates(const HostApis& host) {
    IAudioSettingAPI* audio = host.audio;
    // Without the audio interface both of these rows show off. Neither query reports a lock, so
    // the enabled flags are not touched.
    spaceToUnmuteItem.SetCheckedWithoutNotify(audio && audio->IsHoldSpaceToUnmute());
    playChimeItem.SetCheckedWithoutNotify(audio && audio->IsMuteChimeOn());
    {
        bool locked = false;
        const bool value = setting_policy::QueryBool(kPolicyAutoCopyInvite, false, &locked);
        ShowRead(autoCopyInviteItem, value, locked);
    }
    UpdateAllowedUnmuteAudiolistPanel();
}

// Reads the my-video rows.
void CMeetingSettingDataModel::ReadMyVideoStates(const HostApis& host) {
    IVideoSettingAPI* video = host.video;
    UpdateHideMyVideoUI();
    UpdateSelfViewDisplayModeUI();
    {
        bool locked = false;
        const bool value = video ? video->IsShowMeAsActiveSpeaker(&locked) : false;
        ShowRead(showMeAsSpeakerItem, value, locked);
    }
    {
        bool locked = false;
        const bool value = setting_policy::QueryBool(kPolicyStopOnLock, false, &locked);
        ShowRead(stopOnLockItem, value, locked);
    }
}

// Reads the participant-video rows.
void CMeetingSettingDataModel::ReadParticipantVideoStates(const HostApis& host) {
    IVideoSettingAPI* video = host.video;
    UpdateHideNoVideoUI();
    {
        bool locked = false;
        const bool large = setting_policy::QueryBool(kPolicyLargeGallery, false, &locked);
        // The policy's value is shown first and corrected below if the large gallery is
        // unavailable. Policy on and available gives 1; policy on but unavailable gives 0 with the
        // row disabled; available but locked keeps the policy's value with the row disabled.
        maxParticipantsItem.value.SetWithoutNotify(large ? 1 : 0);
        if (video) {
            const bool available = video->QueryLargeGalleryAvailability(0) != 0;
            maxParticipantsItem.enabled.Set(available && !locked);
            if (!available) maxParticipantsItem.value.SetWithoutNotify(0);
        } else {
            // Without the video interface availability cannot be asked, which is treated as
            // unavailable.
            maxParticipantsItem.enabled.Set(false);
            maxParticipantsItem.value.SetWithoutNotify(0);
        }
    }
}

// Reads the reactions rows.
void CMeetingSettingDataModel::ReadReactionStates(const HostApis& host) {
    IVideoSettingAPI* video = host.video;
    {
        bool locked = false;
        const bool value = video ? video->IsReactionsAboveToolbar(&locked) : false;
        ShowRead(reactionsAboveToolbarItem, value, locked);
    }
    RefreshAnimateEmojisSetting();
    RefreshHandGestureRecognitionSetting();
    RefreshRaiseHandChimeSetting();
}

// Reads the leave rows.
void CMeetingSettingDataModel::ReadLeaveStates() {
    bool locked = false;
    const bool value = setting_policy::QueryBool(kPolicyConfirmLeave, true, &locked);
    ShowRead(confirmLeaveItem, value, locked);
}

// Reads the advanced sub-page rows.
void CMeetingSettingDataModel::ReadAdvancedStates(const HostApis& host) {
    IVideoSettingAPI* video = host.video;
    IAudioSettingAPI* audio = host.audio;
    IConfContext* context = host.context;
    UpdateResetDisclaimerUI();
    RefreshStopIncomingVideo();
    // Visibility comes from the context and the value from the audio interface, so the row can be
    // visible and off when only the audio interface is missing.
    skipAudioPromptsItem.SetVisible(context && context->IsMeetingSettingRowVisible(kMeetingRowSkipAudioPrompts));
    skipAudioPromptsItem.SetCheckedWithoutNotify(audio && audio->IsSkipAudioPrompts());
    {
        bool locked = false;
        const bool value = video ? video->IsOptimizeIncomingVideo(&locked) : false;
        ShowRead(optimizeIncomingVideoItem, value, locked);
    }
    {
        bool locked = false;
        const bool value = video ? video->IsOptimizeOutgoingVideo(&locked) : false;
        ShowRead(optimizeOutgoingVideoItem, value, locked);
    }
    {
        bool locked = false;
        int value = 0;
        // The policy comes first, since it also tells whether the value is locked. Only when the
        // lookup fails is the video setting asked.
        if (Vek::QueryInt32PolicyValueFromMemory(kPolicyRenderingMethod, value, &locked, nullptr, nullptr)) {
            // The cast makes one comparison cover both ends: -1 becomes a very large unsigned
            // number and turns into 0, as 7 does, while 4 is kept.
            if (static_cast<unsigned int>(value) >= kRenderingMethodCount) value = 0;
            ShowRead(renderingMethodItem, value, locked);
        } else {
            const int hostValue = GetVideoRenderingMethod();
            // A value outside 0 to 4 leaves the record as it was. The enabled flag is not changed
            // on this path, because no lock is known.
            if (hostValue >= 0 && hostValue < kRenderingMethodCount) renderingMethodItem.value.SetWithoutNotify(hostValue);
        }
    }
    {
        bool locked = false;
        const int value = GetVideoIntSetting219(&locked);
        ShowRead(postProcessingItem, value, locked);
    }
    {
        bool locked = false;
        const int value = GetVideoIntSetting221(&locked);
        ShowRead(capturingMethodItem, value, locked);
    }
    UpdatePerformancePanel();
    UpdateNotAutoEndInactiveMeeting();
}

void CMeetingSettingDataModel::UpdateDisplayPreviewWhenJoinMeeting() {
    IVideoSettingAPI* video = GetVideoSettingAPI();
    bool locked = false;
    // Inverted: the host says whether the preview is off. If it reports true, the row shows off;
    // without the video interface the row shows on.
    const bool value = video ? !video->IsPreviewOffWhenJoining(&locked) : true;
    ShowRead(previewVideoItem, value, locked);
}

void CMeetingSettingDataModel::UpdateAutoJoinVOIP() {
    IAudioSettingAPI* audio = GetAudioSettingAPI();
    bool locked = false;
    const bool value = audio ? audio->IsAutoJoinComputerAudio(&locked) : true;
    ShowRead(autoConnectAudioItem, value, locked);
}

void CMeetingSettingDataModel::UpdateAutoStartMyNotes() {
    bool locked = false;
    const bool value = setting_policy::QueryBool(kPolicyAutoStartNotes, false, &locked);
    autoStartNotesItem.SetCheckedWithoutNotify(value);
    // Two separate conditions can disable the row: the policy's lock and the notes gate. Either
    // one is enough, and the value is still shown.
    autoStartNotesItem.SetEnabled(!locked && !QueryNotesGate());
    autoStartNotesItem.SetVisible(IsNonMeetingNotesEnabled() && !IsNotesApiFlag9Set());
}

// The same setting can appear as a choice or as a toggle, and exactly one of them is visible,
// depending on QueryWindowViewVisible. Both are filled each time, so they agree whichever is
// shown.
void CMeetingSettingDataModel::UpdateWindowModeControls() {
    bool locked = false;
    const bool dual = QueryWindowModePolicy(&locked);
    const bool available = GetVideoWindowModeOption();
    const bool windowViewShown = QueryWindowViewVisible();
    windowModeItem.enabled.Set(!locked);
    windowModeItem.visible.Set(windowViewShown);
    // Dual counts only when the option is available. With the policy on but the option
    // unavailable, the choice shows 0 and the toggle shows off and is disabled.
    windowModeItem.value.SetWithoutNotify(available && dual ? 1 : 0);
    dualMonitorItem.SetVisible(!windowViewShown);
    dualMonitorItem.SetEnabled(available && !locked);
    dualMonitorItem.SetCheckedWithoutNotify(available && dual);
}

void CMeetingSettingDataModel::UpdatePersonalWallpaperVisibility() {
    IConfContext* context = GetConfContext();
    // Three conditions must hold; the context is tested for null before it is asked about the
    // wallpaper.
    wallpaperVisible = QueryConfContextFlag251() && context && context->IsPersonalWallpaperAvailable();
}

void CMeetingSettingDataModel::UpdateShowMeetingTimers() {
    bool locked = false;
    const bool value = setting_policy::QueryBool(kPolicyShowTimer, false, &locked);
    ShowRead(showTimerItem, value, locked);
}

void CMeetingSettingDataModel::UpdateAllowedUnmuteAudiolistPanel() {
    IVekConfMgrAPI* api = GetConfMgrAPI();
    // The list is offered only when it has at least one entry; a count of 0 or a missing manager
    // hides it.
    unmuteListItem.SetVisible(api && api->GetAllowedUnmuteCount() > 0);
}

void CMeetingSettingDataModel::UpdateHideMyVideoUI() {
    IVideoSettingAPI* video = GetVideoSettingAPI();
    bool locked = false;
    const bool value = video ? video->IsHideMyOwnVideo(&locked) : false;
    ShowRead(hideMyVideoItem, value, locked);
}

void CMeetingSettingDataModel::UpdateSelfViewDisplayModeUI() {
    selfViewModeItem.visible.Set(ContextRowVisible(kMeetingRowSelfViewMode));
    IVideoSettingAPI* video = GetVideoSettingAPI();
    bool locked = false;
    int mode = 0;
    if (video) {
        const int hostMode = video->GetSelfViewMode(&locked);
        // Modes 0 and 1 are kept and any other host value is shown as 2, so an unexpected 5
        // selects the third choice. Without the video interface the mode stays 0.
        mode = hostMode == 0 || hostMode == 1 ? hostMode : 2;
    }
    ShowRead(selfViewModeItem, mode, locked);
}

void CMeetingSettingDataModel::UpdateHideNoVideoUI() {
    bool locked = false;
    const bool hide = IsHideNonVideoParticipants(&locked);
    // The host's flag is about hiding and the row is about showing, hence the negation; the lock
    // applies to both alike.
    ShowRead(showNonVideoItem, !hide, locked);
}

void CMeetingSettingDataModel::RefreshAnimateEmojisSetting() {
    IConfContext* context = GetConfContext();
    bool locked = false;
    const bool value = context ? context->IsAnimateEmojisOn(&locked) : false;
    ShowRead(animateEmojisItem, value, locked);
    bool visible = false;
    // The row's visibility rule is consulted only when the context flag is set; otherwise the row
    // is shown whenever there is a context. No context means hidden.
    if (context) visible = QueryConfContextFlag251() ? context->IsMeetingSettingRowVisible(kMeetingRowAnimateEmojis) : true;
    animateEmojisItem.SetVisible(visible);
}

void CMeetingSettingDataModel::RefreshHandGestureRecognitionSetting() {
    IVideoSettingAPI* video = GetVideoSettingAPI();
    bool locked = false;
    bool value = false;
    // Two sources must agree: the video interface must report gestures on, and then the instance
    // option must not say 0. The first call also fills the lock, so the lock is known even when it
    // returns false.
    if (video && video->IsGestureReactionsOn(&locked)) {
        if (IConfInstOptionAPI* options = DefaultInstOptions()) {
            // Starts at 1 so that a query which leaves it unchanged counts as on. If there are no
            // options to query, value stays false.
            int recognised = 1;
            options->QueryGestureRecognition(recognised);
            value = recognised != 0;
        }
    }
    ShowRead(handGesturesItem, value, locked);
    // Visible only if the context allows the row and the video interface supports gestures; a
    // missing one of the two hides it.
    handGesturesItem.SetVisible(ContextRowVisible(kMeetingRowHandGestures) && video &&
                                video->IsGestureReactionsSupported());
}

void CMeetingSettingDataModel::RefreshRaiseHandChimeSetting() {
    IConfContext* context = GetConfContext();
    raiseHandChimeItem.SetCheckedWithoutNotify(context && context->IsRaiseHandChimeOn(0));
    raiseHandChimeItem.SetVisible(context && context->IsMeetingSettingRowVisible(kMeetingRowRaiseHandChime));
}

void CMeetingSettingDataModel::UpdateResetDisclaimerUI() {
    resetDisclaimersItem.SetVisible(QueryConfContextFlag251() && QueryResetDisclaimerVisible());
}

void CMeetingSettingDataModel::RefreshStopIncomingVideo() {
    const bool visible = ContextRowVisible(kMeetingRowStopIncomingVideo);
    stopIncomingVideoItem.SetVisible(visible);
    // A hidden row keeps its last value and enabled flag; they are read again on the next refresh
    // that finds it visible.
    if (!visible) return;
    IVideoSettingAPI* video = GetVideoSettingAPI();
    bool locked = false;
    const bool value = video ? video->IsStopIncomingVideo(&locked) : false;
    ShowRead(stopIncomingVideoItem, value, locked);
}

void CMeetingSettingDataModel::UpdatePerformancePanel() {
    IVideoSettingAPI* video = GetVideoSettingAPI();
    // Pairs each record with its option number so that one loop reads all four. The pairs must
    // match the WriteHwAcceleration entries in kItems, or a toggle would read one option and write
    // another.
    const std::pair<BoolSettingItemState*, int> items[] = {
        {&hwAccelReceivingItem, kHwAccelReceivingVideo},
        {&hwAccelSendingItem, kHwAccelSendingVideo},
        {&hwAccelProcessingItem, kHwAccelVideoProcessing},
        {&hwAccelVirtualBackgroundItem, kHwAccelVirtualBackground},
    };
    for (const auto& [item, option] : items) {
        bool locked = false;
        const bool value = video ? video->IsHwAccelerationOn(option, &locked) : false;
        ShowRead(*item, value, locked);
    }
    int detail = 0;
    // The call also fills detail, so it is made before detail is tested. Being supported is not
    // enough: with detail 0 the virtual-background row stays hidden.
    const bool supported = video && video->IsHwAccelerationSupported(kHwAccelVirtualBackground, detail);
    hwAccelVirtualBackgroundItem.SetVisible(supported && detail != 0);
}

void CMeetingSettingDataModel::UpdateNotAutoEndInactiveMeeting() {
    bool locked = false;
    // Only the value 1 means "do not end automatically"; any other result shows the row as off.
    const bool doNotEnd = GetInactiveMeetingAutoEndOption(&locked) == 1;
    ShowRead(notAutoEndItem, doNotEnd, locked);
}

void CMeetingSettingDataModel::UpdateAlwaysShowToolbarUI() {
    bool locked = false;
    const bool value = IsAlwaysShowToolbar(&locked);
    ShowRead(alwaysShowControlsItem, value, locked);
}

void CMeetingSettingDataModel::UpdateAlwayDisplayParticipantName() {
    // Leaves the enabled flag alone, like the first read of this record in ReadDisplayStates.
    keepNamesItem.SetCheckedWithoutNotify(IsAlwaysDisplayParticipantName());
}

void CMeetingSettingDataModel::UpdateShowNoVideoParticipants() {
    // Refreshes the value only. No lock is asked for, so the enabled flag stays as
    // UpdateHideNoVideoUI last set it.
    showNonVideoItem.SetCheckedWithoutNotify(!IsHideNonVideoParticipants(nullptr));
}

// Writing the user's changes.

void CMeetingSettingDataModel::initializeStateHandler() {
    // Each writer is captured by value together with this, which is why the destructor removes the
    // functions again. Records made with FlagsOnly have no writer and are passed over.
    for (const ItemDescriptor& entry : kItems) {
        if (auto write = entry.writeBool) {
            (this->*entry.boolItem).value.SetUpdate([this, write](const bool& on) { write(*this, on); });
        }
        if (auto write = entry.writeInt) {
            (this->*entry.intItem).value.SetUpdate([this, write](const int& value) { write(*this, value); });
        }
    }
    selectedApps.SetUpdate([this](const std::vector<hui::any>& apps) {
        hasSelectedApps = !apps.empty();
        UpdateOpenSelectedHalvoApps();
    });
    hasSelectedApps.SetUpdate([this] { RefreshSelectedAppsSummary(); });
    selectedApps.SetUpdate([this] { RefreshSelectedAppsSummary(); });
    selectedAppsText.SetUpdate([this] { RefreshSelectedAppsSummary(); });
}

// Joins the count text with the names of the apps that open automatically. With A and C on and B
// off, the text for 2 is followed by ", A, C". When nothing is selected the summary is emptied, so
// no earlier names remain.
void CMeetingSettingDataModel::RefreshSelectedAppsSummary() {
    CMeetingPanelViewHelper* helper = CMeetingPanelViewHelper::GetInstance();
    if (!hasSelectedApps.Get()) {
        helper->selectedAppsSummary = std::string();
        return;
    }
    std::string summary = selectedAppsText.Get();
    for (const hui::any& element : selectedApps.Get()) {
        const AppData app = AppDataOf(element);
        if (app.autoOpenType != halvo_apps::kAutoOpenOff) summary += ", " + app.name;
    }
    helper->selectedAppsSummary = summary;
}

// Stores the window mode, tells the host, and the first time dual is turned on also turns on
// automatic full screen. Turning dual off never touches full screen.
void CMeetingSettingDataModel::UpdateDualModeSettingValue(bool dual) {
    setting_policy::WriteBool(kPolicyDualWindow, dual);
    Notify(kEventDualWindow);
    Vek::IHalvoAppPropDataApi* store = Vek::GetHalvoAppPropDataApi(0);
    int synced = 0;
    // The marker counts only if the lookup succeeds and gives a value other than 0. Without a
    // store nothing can be remembered, so turning dual on then sets full screen each time.
    const bool alreadySynced = store && store->QueryBool(kDualMonitorSyncKey, synced, kAppPropDomain, 0) && synced != 0;
    if (!dual || alreadySynced) return;
    // Dual windows suit full screen; offer it once, then leave both settings alone.
    autoFullScreenItem.SetCheckedWithoutNotify(true);
    setting_policy::WriteBool(kPolicyAutoFullScreen, true);
    // Written last, after full screen has been set, so a later choice by the user to turn full
    // screen off is not overridden the next time dual is turned on.
    if (store) store->WriteBool(kDualMonitorSyncKey, 1, kAppPropDomain, 0, "");
}

// Policy changes.

std::set<hpref::hPolicyId> CMeetingSettingDataModel::GetPolicyIds() {
    // These ids match the cases in OnPolicyUpdated one for one. An id added here without a case
    // there falls into the default and changes nothing.
    return {kPolicyAutoEndInactive, kPolicyAlwaysShowControls, kPolicyPreviewVideo, kPolicyAutoJoinAudio,
            kPolicyHideNonVideo,    kPolicyHideMyVideo,        kPolicySelfViewMode, kPolicyShowTimer,
            kPolicyRaiseHandChime,  kPolicyHandGestures,       kPolicyAlwaysDisplayName, kPolicyDualWindow};
}

// Each case reads the host again rather than taking a value from the caller. The values are stored
// quietly, so a changed policy is not written straight back.
void CMeetingSettingDataModel::OnPolicyUpdated(hpref::hPolicyId id) {
    switch (id) {
        case kPolicyAutoJoinAudio: UpdateAutoJoinVOIP(); break;
        case kPolicyDualWindow: UpdateWindowModeControls(); break;
        case kPolicyAlwaysShowControls: UpdateAlwaysShowToolbarUI(); break;
        case kPolicyShowTimer: UpdateShowMeetingTimers(); break;
        case kPolicyHideNonVideo:
            UpdateHideNoVideoUI();
            UpdateShowNoVideoParticipants();
            break;
        case kPolicyPreviewVideo: UpdateDisplayPreviewWhenJoinMeeting(); break;
        case kPolicyAlwaysDisplayName: UpdateAlwayDisplayParticipantName(); break;
        case kPolicyHandGestures: RefreshHandGestureRecognitionSetting(); break;
        case kPolicyRaiseHandChime: RefreshRaiseHandChimeSetting(); break;
        case kPolicyHideMyVideo:
            // A change to the hide setting refreshes the self-view mode too, the same pairing the
            // writer of hideMyVideoItem uses.
            UpdateHideMyVideoUI();
            UpdateSelfViewDisplayModeUI();
            break;
        case kPolicySelfViewMode: UpdateSelfViewDisplayModeUI(); break;
        case kPolicyAutoEndInactive: UpdateNotAutoEndInactiveMeeting(); break;
        default: break;
    }
}

// Apps.

void CMeetingSettingDataModel::SetSelectedHalvoApps(const std::vector<hui::any>& apps) {
    // An empty list is taken seriously only after MarkCallbackDataReceived(true); before that it
    // is ignored, so an early empty result does not clear the current apps.
    if (apps.empty() && !appsDataReceived.Get()) return;
    // The mark serves for one call only: the next empty list needs a new one.
    if (appsDataReceived.Get()) appsDataReceived.SetWithoutNotify(false);
    if (apps.empty() && selectedApps.Get().empty()) {
        // An empty list replacing an empty list still has to run the update functions.
        NotifySelectedApps();
        return;
    }
    selectedApps = apps;
}

// Runs selectedApps' functions with the value it holds (a set of an equal
// value does nothing).
void CMeetingSettingDataModel::NotifySelectedApps() { selectedApps.Notify(); }

// Works on a copy of the list and hands the whole list back, because changing an element in place
// would not tell the state that anything has changed.
void CMeetingSettingDataModel::OnIconDownloaded(const Vek::CStringT<char>& appId,
                                                const Vek::CStringT<char>& iconPath) {
    std::vector<hui::any> apps = selectedApps.Get();
    for (hui::any& element : apps) {
        const AppData* app = element.get_if<AppData>();
        // There is no break after a match, so if an id occurs more than once, each entry gets the
        // new icon.
        if (!app || app->appId != appId.str()) continue;
        // get_if gives read-only access here, so the app is copied, changed and stored as a new
        // element.
        AppData updated = *app;
        updated.iconPath = iconPath.str();
        element = hui::any(std::move(updated));
    }
    // While this is set, UpdateOpenSelectedHalvoApps leaves maxAppsReached alone, since a new icon
    // does not alter how many apps are chosen. It must surround the call, because the flag is read
    // by functions that the new list can trigger.
    refreshingIcons = true;
    SetSelectedHalvoApps(apps);
    refreshingIcons = false;
}

// Opens the way for SetSelectedHalvoApps to accept an empty list as a real result.
void CMeetingSettingDataModel::MarkCallbackDataReceived(bool received) { appsDataReceived = received; }

// Replaces the open type of every entry with this id; an unknown id leaves the contents as they
// were.
void CMeetingSettingDataModel::UpdateAppItemChecked(const std::string& appId, halvo_apps::AutoOpenSettingType type) {
    std::vector<hui::any> apps = selectedApps.Get();
    for (hui::any& element : apps) {
        const AppData* app = element.get_if<AppData>();
        if (!app || app->appId != appId) continue;
        AppData updated = *app;
        updated.autoOpenType = type;
        element = hui::any(std::move(updated));
    }
    // Assigned directly rather than through SetSelectedHalvoApps, so a pending received mark is
    // not used up by a user's click.
    selectedApps = apps;
}

// The total covers the whole list, while the other two cover only apps that open automatically,
// split by hasWebSetting. Five apps, of which two are off, two are on without a web setting and
// one is on with it, give counted 2, apart 1 and total 5.
void CMeetingSettingDataModel::GetOpenSelectedHalvoApps(int& counted, int& apart, int& total) {
    counted = 0;
    apart = 0;
    const std::vector<hui::any>& apps = selectedApps.Get();
    total = static_cast<int>(apps.size());
    for (const hui::any& element : apps) {
        const AppData app = AppDataOf(element);
        if (app.autoOpenType == halvo_apps::kAutoOpenOff) continue;
        if (app.hasWebSetting == 0) {
            ++counted;
        } else {
            ++apart;
        }
    }
}

// The text counts both kinds of app, but the limit looks only at those without a web setting. With
// counted 2 and apart 1 the text says 3 and the limit is checked against 2.
void CMeetingSettingDataModel::UpdateOpenSelectedHalvoApps() {
    int counted = 0;
    int apart = 0;
    int total = 0;
    GetOpenSelectedHalvoApps(counted, apart, total);
    selectedAppsText = SelectedAppsCountText(counted + apart);
    // Exactly kMaxAutoOpenApps is still within the limit; the flag turns on with one more.
    if (!refreshingIcons) maxAppsReached = counted > kMaxAutoOpenApps;
    hasSelectedApps = counted + apart > 0;
}

void CMeetingSettingDataModel::OnManageApps(bool limitCheck) {
    // Set before the early return below, so the apps view opens whether or not the limit check
    // goes on.
    showOpenAppsView = true;
    int counted = 0;
    int apart = 0;
    int total = 0;
    GetOpenSelectedHalvoApps(counted, apart, total);
    // With a limit check, four apps stop here and keep the present text, and five go on. Without
    // one, the text is refreshed for any number of apps.
    if (limitCheck && total < kManageAppsLimitCheckMinimum) return;
    selectedAppsText = SelectedAppsCountText(counted + apart);
    if (limitCheck) maxAppsReached = true;
}

// Looks at the pointer itself instead of calling GetInstance, so asking does not create a model;
// with no model the answer is false.
bool CMeetingSettingDataModel::IsHalvoAppSelected() { return _instance && _instance->showOpenAppsView.Get(); }

// Creates the model if there is none yet, so the request to open the apps view is kept.
void CMeetingSettingDataModel::SwitchToHalvoAppItem() { GetInstance()->showOpenAppsView = true; }

void CMeetingSettingDataModel::UpdateAppsItemShowState(halvo_apps::HappEnableState /*state*/) {
    keepAppsOpenItem.SetVisible(false);
    appsRowVisible = false;
    hasSelectedApps = false;
    showOpenAppsView = false;
    // Cleared quietly, so emptying the list here does not run the functions that recount the apps
    // and rebuild the text.
    selectedApps.SetWithoutNotify(std::vector<hui::any>{});
}
