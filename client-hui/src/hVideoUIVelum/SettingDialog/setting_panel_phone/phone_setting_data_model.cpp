/*
 * Holds the phone page's settings as observable states and carries changes between the views, the
 * host and a peer. Loading reads the host's feature options, which shape the lists of routing
 * actions, and requests the stored settings; the answers come through listener callbacks. A change
 * in a view runs a handler installed by initializeStateHandler, which notifies the host, writes a
 * policy or starts a save. Loaded values that must not trigger such a handler are set without
 * notification. An in-process model registers with the host, while a relay model does not and asks
 * its peer by event.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_greeting_files.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_sync_sent_blocks.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include <json/value.h>
#include <vekbase/logging.h>
#include <vekbiz/policy.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_setting_queries.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/SettingDialog/phone_bridge/phone_sync_service.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_error_dialog.h"
#include "hVideoUIVelum/SettingDialog/setting_policy_access.h"

using halvo_sipcall_app::RoutingAction;
using halvo_sipcall_app::RoutingType;

namespace {

CPhoneSettingDataModel* g_instance = nullptr;
std::uint64_t g_lastSerial = 0;

// faxTabItem shows the opposite of this option. Writing and both ways of reading negate it, so a
// change to one of them must be made in the others.
constexpr const char kFaxOption[] = "fax.movefaxinphone";
// An entry of the device lists that names no device. ChoosePhoneAudioDevice must test for it
// before it searches the real devices, where it would not be found.
constexpr const char kSystemDefault[] = "system-default";
constexpr const char kUploadFailedKey[] = "LN_Main_TAB_HRC_CLaim_Assets_Failed_890360";

// Phone-audio policies.
constexpr hpref::hPolicyId kSpeakerNamePolicy = 744;
constexpr hpref::hPolicyId kSpeakerIdPolicy = 745;
constexpr hpref::hPolicyId kMicNamePolicy = 746;
constexpr hpref::hPolicyId kMicIdPolicy = 747;
constexpr hpref::hPolicyId kSpeakerSystemDefaultPolicy = 748;
constexpr hpref::hPolicyId kMicSystemDefaultPolicy = 749;
constexpr hpref::hPolicyId kSeparateRingerPolicy = 750;
constexpr hpref::hPolicyId kRingerNamePolicy = 751;
constexpr hpref::hPolicyId kRingerIdPolicy = 752;
constexpr hpref::hPolicyId kIndependentAudioPolicy = 753;
constexpr int kPhoneAudioChangedEvent = 128;

// Works on 64 bits, so positions such as 34 or 47 are valid; bit must lie between 0 and 63.
bool Bit(std::uint64_t word, int bit) { return ((word >> bit) & 1u) != 0; }

halvo_sipcall_app::ISIPCallAPI* SIPCallInterface() { return GetSIPCallInterface(GetSIPCallModule()); }

void Notify(int event) { HUIClientMgr::NotifyEvent(static_cast<HUINewSettingEvent>(event)); }

void Notify(int event, hui::any value, hui::any extra = {}) {
    HUIClientSettingEventParam param;
    param.event = static_cast<HUINewSettingEvent>(event);
    param.value = std::move(value);
    param.extra = std::move(extra);
    HUIClientMgr::NotifyEvent(param);
}

// Entry index of list; null when index names no entry.
const std::string* EntryAt(const std::list<std::string>& list, int index) {
    // The returned pointer leads into the list itself, so it holds only as long as that entry
    // does. Callers must finish with it before anything refills the list.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &*std::next(list.begin(), index);
}

std::string Lower(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can have for letters outside ASCII.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Sunday comes first. This order becomes the order of weekdayNames and of the rows in customHours.
const char* const kWeekdayKeys[] = {"LN_HUIST_Sun_961188", "LN_HUIST_Mon_961188", "LN_HUIST_Tue_961188",
                                    "LN_HUIST_Wed_961188", "LN_HUIST_Thu_961188", "LN_HUIST_Fri_961188",
                                    "LN_HUIST_Sat_961188"};

// A three-line sample; the host assigns the user's address over it.
constexpr const char kSampleAddress[] = "1 Sample Street, \nSpringfield, CA 90000, \nUnited States";

}  // namespace

// Looks at what follows the last dot, in any case: "Hello.MP3" gives "audio/x-mp3". A name without
// a dot or with another ending gives an empty text, which RequestUploadFile treats as a failed
// upload.
std::string GreetingContentType(const std::string& fileName) {
    const auto dot = fileName.rfind('.');
    if (dot == std::string::npos) return {};
    const std::string ext = Lower(fileName.substr(dot + 1));
    if (ext == "mp3") return "audio/x-mp3";
    if (ext == "wav") return "audio/x-wav";
    return {};
}

// Custom hours.

CPhoneSettingDataModel::CustomHours::CustomHours(const CustomHours& other)
    : day(other.day), openStatus(other.openStatus.Get()), fromTime(other.fromTime.Get()), toTime(other.toTime.Get()) {}

// Copies values, not the states themselves, so handlers set on this row stay and are told of the
// new values through Set.
CPhoneSettingDataModel::CustomHours& CPhoneSettingDataModel::CustomHours::operator=(const CustomHours& other) {
    if (this == &other) return *this;
    day = other.day;
    openStatus.Set(other.openStatus.Get());
    fromTime.Set(other.fromTime.Get());
    toTime.Set(other.toTime.Get());
    return *this;
}

bool CPhoneSettingDataModel::CustomHours::operator==(const CustomHours& other) const {
    return day == other.day && openStatus.Get() == other.openStatus.Get() && fromTime.Get() == other.fromTime.Get() &&
           toTime.Get() == other.toTime.Get();
}

// Returns a copy, so changing it does not change the row in the list. An element of another type
// gives a default row instead of failing.
CPhoneSettingDataModel::CustomHours CPhoneSettingDataModel::CustomHours::Of(const hui::any& element) {
    if (const auto* row = element.get_if<CustomHours>()) return *row;
    return CustomHours();
}

// Routing block.

RoutingAction RoutingTypeData::GetSelectedRoutingAction() const {
    // An index outside the list, as with a list not yet built, reads as call waiting. That holds
    // even for the unanswered types, whose lists do not offer it.
    const auto& actions = routingActions.Get();
    const int index = actionIndex.Get();
    if (index < 0 || static_cast<std::size_t>(index) >= actions.size()) return halvo_sipcall_app::kRoutingActionCallWaiting;
    return actions[static_cast<std::size_t>(index)];
}

// Moves the index quietly, because a notifying set would run OnRoutingActionIndexChanged and save
// the host's own action back to it. If the list lacks the action, the index stays where it is.
void RoutingTypeData::SelectHostAction() {
    if (!hostAction) return;
    const auto& actions = routingActions.Get();
    const auto it = std::find(actions.begin(), actions.end(), *hostAction);
    if (it != actions.end()) actionIndex.SetWithoutNotify(static_cast<int>(it - actions.begin()));
}

// Life.

CPhoneSettingDataModel* CPhoneSettingDataModel::GetInstance() {
    if (!g_instance) g_instance = new CPhoneSettingDataModel();
    return g_instance;
}

void CPhoneSettingDataModel::ReleaseInstance() {
    if (!g_instance) return;
    CPhoneSettingDataModel* model = g_instance;
    // Cleared before the delete, so that g_instance does not point to a model under destruction.
    g_instance = nullptr;
    delete model;
}

// A relay model belongs to the holder of its RelayModel handle and is deleted through this. It is
// not g_instance, so ReleaseInstance does not touch it.
void CPhoneSettingDataModel::RelayModelDeleter::operator()(CPhoneSettingDataModel* model) const { delete model; }

CPhoneSettingDataModel::RelayModel CPhoneSettingDataModel::CreateRelayModel() {
    return RelayModel(new CPhoneSettingDataModel(false));
}

CPhoneSettingDataModel::CPhoneSettingDataModel() : CPhoneSettingDataModel(true) {}

// The weekday names are loaded before InitCustomHours, which makes one row for each. The serial
// comes from a counter that rises with every model, so a new model can be told from a deleted one
// even at the same address.
CPhoneSettingDataModel::CPhoneSettingDataModel(bool inProcessMode) : serial_(++g_lastSerial) {
    emergencyAddressTitle.flag.SetWithoutNotify(false);
    emergencyAddressText.SetWithoutNotify(kSampleAddress);
    InitTimePoints();
    for (const char* key : kWeekdayKeys) weekdayNames.push_back(hResString::LoadResString(key));
    InitCustomHours();
    // The role is known before registering: a relay model has no host module to register with.
    _inProcessMode = inProcessMode;
    RegisterCallHandingListenter();
    RegisterFaxSettingListener();
}

CPhoneSettingDataModel::~CPhoneSettingDataModel() {
    // No peer message may reach a model that is being taken apart.
    _phoneSyncDataConnection.disconnect();
    _phoneSyncEventConnection.disconnect();
    // The audio model outlives this one: its tests go back to the meeting devices.
    if (phoneAudioPageOpen.Get()) CAudioPanelDataModel::GetInstance()->SetPhoneAudioTestOverride(false, "", "");
    UnRegisterCallHandingListenter();
    UnRegisterFaxSettingListener();
    // No handler may run while the states are taken apart.
    for (auto& uninstall : uninstallers_) uninstall();
    uninstallers_.clear();
    // The handlers are already uninstalled here, so whatever a closing dialog still sets no longer
    // runs them on this model.
    for (auto& [type, window] : dialogWindows_)
        if (window) window->Close();
    dialogWindows_.clear();
}

// Fills the 48 half hours of a day in order, so an index is twice the hour plus one for the half.
// Index 0 is "12:00 AM", 24 is "12:00 PM" and 27 is "1:30 PM".
void CPhoneSettingDataModel::InitTimePoints() {
    timePoints.clear();
    for (int hour = 0; hour < 24; ++hour) {
        for (int minute : {0, 30}) {
            const int shown = hour % 12 == 0 ? 12 : hour % 12;
            timePoints.push_back(std::to_string(shown) + (minute ? ":30" : ":00") + (hour < 12 ? " AM" : " PM"));
        }
    }
}

void CPhoneSettingDataModel::InitCustomHours() {
    std::vector<hui::any> rows;
    for (const auto& name : weekdayNames) rows.emplace_back(CustomHours(name));
    customHours.SetWithoutNotify(rows);
}

std::string CPhoneSettingDataModel::GetTimeCustomHoursList(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= timePoints.size()) return {};
    return *std::next(timePoints.begin(), index);
}

// The reverse of GetTimeCustomHoursList, by exact text: "9:00 AM" is 18, but "09:00 AM" is not
// found. An unknown text gives 0, the same as midnight.
int CPhoneSettingDataModel::GetCustomHoursListIndex(const std::string& time) const {
    auto it = std::find(timePoints.begin(), timePoints.end(), time);
    return it == timePoints.end() ? 0 : static_cast<int>(std::distance(timePoints.begin(), it));
}

void CPhoneSettingDataModel::initializeState() {
    CNewSettingPanelPhoneViewHelper::GetInstance()->Initialize();
    InitPhoneAudioSettingsUI();
    if (_inProcessMode) InitShowFaxInToolbar();
    else SendIpcEventRequestMoveFaxInPhone();
}

// Sets the update handler and notes how to remove it. The remover keeps a reference to the state,
// so the state must still exist when the destructor runs uninstallers_. That holds for members of
// this model, which are destroyed after the destructor's body.
template <class T, class F>
void CPhoneSettingDataModel::Install(hui::State<T>& state, F&& fn) {
    state.SetUpdate(std::forward<F>(fn));
    uninstallers_.push_back([&state] { state.SetUpdate(nullptr); });
}

// Uses the second handler slot of a state, so one state can have both kinds, as
// phoneAudioIndependent.second does. This one also follows quiet sets, which the update handler
// does not.
template <class T, class F>
void CPhoneSettingDataModel::InstallViewUpdate(hui::State<T>& state, F&& fn) {
    state.SetViewUpdate(std::forward<F>(fn));
    uninstallers_.push_back([&state] { state.SetViewUpdate(nullptr); });
}

// Connects the states to their effects. From here on, a notifying Set on one of them acts like a
// user's change and reaches the host, so code that only loads a value must use the quiet setters.
void CPhoneSettingDataModel::initializeStateHandler() {
    Install(launchAppItem.value, [](bool v) { Notify(88, hui::any(v)); });
    Install(launchAppCommand, [](const std::string& v) { Notify(89, hui::any(Text(v))); });
    Install(locationItem.value, [](bool v) { Notify(81, hui::any(v)); });
    // The host gets the language entry, not its index; an index outside the list sends nothing.
    Install(defaultLanguageIndex, [this](int v) {
        if (const std::string* entry = EntryAt(defaultLanguages.Get(), v)) Notify(84, hui::any(Text(*entry)));
    });
    Install(translationLanguageIndex, [this](int v) {
        if (const std::string* entry = EntryAt(translationLanguages.Get(), v)) Notify(85, hui::any(Text(*entry)));
    });
    Install(autoAnswerDelay, [](int v) { Notify(86, hui::any(v)); });
    Install(callMeOnItem.value, [](bool v) { Notify(95, hui::any(v)); });
    Install(voicemailTopicsSwitchItem.value, [](bool v) { Notify(105, hui::any(v)); });
    Install(hideOutgoingCallsItem.value, [](bool v) { Notify(92, hui::any(v)); });
    Install(autoStartLiveItem.value, [](bool v) { Notify(96, hui::any(v)); });
    Install(videoGreetingItem.value, [](bool v) { Notify(112, hui::any(v)); });
    Install(emergencyAddressRow1Item.visible, [this] { UpdateVisibleHelper(); });
    Install(emergencyAddressRow2Item.visible, [this] { UpdateVisibleHelper(); });
    Install(smsDelegationOn, [](bool v) { Notify(114, hui::any(v)); });
    Install(phoneAudioAvailable, [this](bool v) {
        if (!v && phoneAudioPageOpen.Get()) ExitPhoneAudioSettingsPage();
    });
    Install(phoneAudioSpeaker.device.selectedIndex, [this](int v) { ChoosePhoneAudioDevice(0, v); });
    Install(phoneAudioMicrophone.device.selectedIndex, [this](int v) { ChoosePhoneAudioDevice(1, v); });
    Install(phoneAudioSeparateRinger.second, [this](bool v) {
        setting_policy::WriteBool(kSeparateRingerPolicy, v);
        InitPhoneAudioSettingsUI();
        Notify(kPhoneAudioChangedEvent);
    });
    Install(phoneAudioRinger.selectedIndex, [this](int v) { ChooseRingerDevice(v); });
    Install(phoneAudioIndependent.second, [](bool v) {
        setting_policy::WriteBool(kIndependentAudioPolicy, v);
        Notify(kPhoneAudioChangedEvent);
    });
    // The microphone volume follows the host while the volume is automatic,
    // whoever turns it: a device refresh reads the switch quietly.
    InstallViewUpdate(phoneAudioIndependent.second, [this](bool v) { phoneAudioMicrophone.volumeEnabled.Set(!v); });
    // Both auto-reply switches share event 118: the value tells business hours (0) from closed
    // hours (1), and the extra carries the switch.
    Install(smsAutoReplyBusinessHoursOn, [](bool v) { Notify(118, hui::any(0), hui::any(v)); });
    Install(smsAutoReplyClosedHoursOn, [](bool v) { Notify(118, hui::any(1), hui::any(v)); });
    // The automatic-notes option: the item starts from the fields, its value
    // goes back through the value field (which publishes only a change, so
    // a value that came from the peer is not echoed), and the three fields'
    // changes from the peer set the item.
    autoStartMyNotesItem.value.Set(autoStartMyNotesValue.value());
    autoStartMyNotesItem.enabled.Set(autoStartMyNotesEnable.value());
    autoStartMyNotesItem.visible.Set(autoStartMyNotesVisible.value());
    // Installed after the item got its first value, so that starting up does not write this value
    // back.
    Install(autoStartMyNotesItem.value, [this](bool v) { autoStartMyNotesValue.Set(v); });
    autoStartMyNotesValueConnection =
        autoStartMyNotesValue.changed.connect([this](bool v) { autoStartMyNotesItem.value.Set(v); });
    autoStartMyNotesEnableConnection =
        autoStartMyNotesEnable.changed.connect([this](bool v) { autoStartMyNotesItem.enabled.Set(v); });
    autoStartMyNotesVisibleConnection =
        autoStartMyNotesVisible.changed.connect([this](bool v) { autoStartMyNotesItem.visible.Set(v); });
    const std::pair<RoutingTypeData*, RoutingType> blocks[] = {
        {&routingBusinessBusy, halvo_sipcall_app::kRoutingTypeBusinessBusy},
        {&routingBusinessUnanswered, halvo_sipcall_app::kRoutingTypeBusinessUnanswered},
        {&routingClosedBusy, halvo_sipcall_app::kRoutingTypeClosedBusy},
        {&routingClosedUnanswered, halvo_sipcall_app::kRoutingTypeClosedUnanswered},
    };
    // type = type makes a copy for the handler: a C++17 lambda cannot capture a structured binding
    // by name, and the local array is gone when the handler runs.
    for (const auto& [block, type] : blocks)
        Install(block->actionIndex, [this, type = type] { OnRoutingActionIndexChanged(type); });
    // These three states are the inputs of GetRoutingAction, so a change to one of them must
    // rebuild the lists.
    Install(voicemailActionsEnabled, [this] { InitRoutingAction(); });
    Install(forwardingActionsEnabled, [this] { InitRoutingAction(); });
    Install(overflowType, [this] { InitRoutingAction(); });
    Install(faxTabItem.value, [](bool v) {
        if (auto* fax = GetFaxSetting()) fax->SetOption(kFaxOption, !v);
    });
}

void CPhoneSettingDataModel::UpdateVisibleHelper() {
    emergencyAddressRowsVisible.Set(emergencyAddressRow1Item.visible.Get() || emergencyAddressRow2Item.visible.Get());
}

// Start-up and registration.

void CPhoneSettingDataModel::RequestAllCallHandlingSetting() {
    InitPhoneAudioPlayer();
    // Must run before the tests below, as it reads callHandlingEnabled and holidayHoursEnabled
    // from the host's options.
    InitVoicemailGreetingPlocyAndOp();
    InitBlocklistFeatureOptions();
    InitRoutingAction();
    if (holidayHoursEnabled.Get()) LoadHolidayHours();
    if (!callHandlingEnabled.Get()) return;
    RegisterCallHandingListenter();
    const std::vector<RoutingType> types = {
        halvo_sipcall_app::kRoutingTypeBusinessBusy, halvo_sipcall_app::kRoutingTypeBusinessUnanswered,
        halvo_sipcall_app::kRoutingTypeClosedBusy, halvo_sipcall_app::kRoutingTypeClosedUnanswered};
    if (auto* api = GetCallHandlingSettingsAPI()) {
        Text hoursId;
        api->RequestBusinessHourEx(hoursId);
        Text routingId;
        // The id is not kept, so the answer fills the blocks in OnRequestRoutingExDone but does
        // not count as the answer to a pending save.
        api->RequestRoutingEx(types, routingId);
    }
}

// Spreads the host's option bits over the states. Some bits switch a feature off and are negated:
// with bit 17 of wordA set, voicemailActionsEnabled becomes false. Without a SIP interface the
// states keep their values. The overflow request comes last because it depends on two of the flags
// set here.
void CPhoneSettingDataModel::InitVoicemailGreetingPlocyAndOp() {
    auto* sip = SIPCallInterface();
    if (!sip) return;
    const halvo_sipcall_app::VekSIPFeatureOptions o = sip->GetFeatureOptions();
    callHandlingEnabled.Set(Bit(o.mask1, 23));
    sipOptionBit27.Set(Bit(o.mask1, 27));
    voicemailActionsEnabled.Set(!Bit(o.wordA, 17));
    reachOperatorOptionEnabled.Set(Bit(o.mask1, 21));
    sipOptionWord2Bit16.Set(Bit(o.wordB, 16));
    sipOptionNoBit28.Set(!Bit(o.mask1, 28));
    forwardingActionsEnabled.Set(!Bit(o.mask1, 22));
    checkVoicemailOptionEnabled.Set(Bit(o.mask1, 34));
    sipOptionBit24.Set(Bit(o.mask1, 24));
    sipOptionBit25.Set(Bit(o.mask1, 25));
    sipOptionBit26.Set(Bit(o.mask1, 26));
    holidayHoursEnabled.Set(Bit(o.mask2, 28));
    InitRoutingAction();
    NotifyRequestCallOverflowPolicy();
}

// The policy matters only where forwarding is offered. A relay model has its peer ask for it; an
// in-process model asks the host and gets the answer in OnRequestCallOverflowPolicyDone.
void CPhoneSettingDataModel::NotifyRequestCallOverflowPolicy() {
    if (!callHandlingEnabled.Get() || !forwardingActionsEnabled.Get()) return;
    if (!_inProcessMode) {
        SendSyncEvent(hui::PhoneSyncEvent::kRequestCallOverflowPolicy, Json::Value());
        return;
    }
    if (auto* api = GetCallHandlingSettingsAPI()) {
        Text id;
        api->RequestCallOverflowPolicy(id);
    }
}

void CPhoneSettingDataModel::InitBlocklistFeatureOptions() {
    auto* sip = SIPCallInterface();
    if (!sip) return;
    const auto o = sip->GetFeatureOptions();
    ApplyBlocklistFeatureOptions(Bit(o.mask2, 37), Bit(o.mask2, 47));
}

// The old value is read before the Set, so that the manage view and the rule dialog close only
// when the blocklist goes from on to off.
void CPhoneSettingDataModel::ApplyBlocklistFeatureOptions(bool blocklistOn, bool ruleOption) {
    const bool old = blocklistEnabled.Get();
    blocklistEnabled.Set(blocklistOn);
    blocklistRuleOption.Set(ruleOption);
    if (old && !blocklistOn) {
        showBlocklistManage.Set(false);
        CloseDialog(hui::kDialogAddBlockRule);
    }
}

// Rebuilds the four lists after one of their inputs changed. Positions can shift: when voicemail
// goes off, a busy type's play-message action moves from index 2 to 1, and an index left at 2
// would then mean the busy signal. SelectHostAction finds the position again.
void CPhoneSettingDataModel::InitRoutingAction() {
    for (RoutingType type : {halvo_sipcall_app::kRoutingTypeBusinessBusy, halvo_sipcall_app::kRoutingTypeBusinessUnanswered,
                             halvo_sipcall_app::kRoutingTypeClosedBusy, halvo_sipcall_app::kRoutingTypeClosedUnanswered}) {
        RoutingTypeData& block = GetRoutingTypeData(type);
        // An unchanged list keeps the index and the choice it names (one not
        // yet saved among them); a new one selects the host's action again.
        if (block.routingActions.Set(GetRoutingAction(type))) block.SelectHostAction();
    }
}

// Removes the listener before adding it, so the repeated calls from the constructor, the page load
// and the start-up entry leave one registration. A later call also makes up for an earlier one
// that found no host API.
void CPhoneSettingDataModel::RegisterCallHandingListenter() {
    if (!_inProcessMode) return;
    UnRegisterCallHandingListenter();
    if (auto* api = GetCallHandlingSettingsAPI()) api->AddListener(this);
}

void CPhoneSettingDataModel::UnRegisterCallHandingListenter() {
    if (auto* api = GetCallHandlingSettingsAPI()) api->RemoveListener(this);
}

void CPhoneSettingDataModel::RegisterFaxSettingListener() {
    if (!_inProcessMode) return;
    UnRegisterFaxSettingListener();
    if (auto* fax = GetFaxSetting()) fax->AddListener(this);
}

void CPhoneSettingDataModel::UnRegisterFaxSettingListener() {
    if (auto* fax = GetFaxSetting()) fax->RemoveListener(this);
}

void CPhoneSettingDataModel::InitShowFaxInToolbar() {
    // Without a SIP interface or a fax capability the tab keeps its present visibility; only the
    // option itself is still read.
    if (auto* sip = SIPCallInterface()) {
        if (auto* capability = sip->GetFaxCapability()) faxTabItem.visible.Set(Bit(capability->GetFaxOptions().word2, 45));
    }
    // Quiet: loading the option must not write it back.
    if (auto* fax = GetFaxSetting()) faxTabItem.SetCheckedWithoutNotify(!fax->GetOption(kFaxOption));
}

void CPhoneSettingDataModel::OnOptionChanged(const Text& name, bool value) {
    if (name == kFaxOption) faxTabItem.SetCheckedWithoutNotify(!value);
}

// Requests of the views and dialogs.

void CPhoneSettingDataModel::UpdateBlockedItems(const std::vector<BlockedItem>& items) {
    HUI_LOG(logging::LOG_INFO) << "CPhoneSettingDataModel::UpdateBlockedItems, blockedItems size=" << items.size();
    std::vector<hui::any> list;
    list.reserve(items.size());
    for (const auto& item : items) list.emplace_back(item);
    blockedItems.Set(list);
    hasBlockedItems.Set(!list.empty());
}

void CPhoneSettingDataModel::RequestRequestAllCountries() {
    if (auto* api = GetCallHandlingSettingsAPI()) {
        Text id;
        api->RequestAllCountries(Text(), id);
    }
}

void CPhoneSettingDataModel::OnRequestAllCountriesDone(
    const Text&, unsigned int result, const Text&,
    const std::vector<halvo_sipcall_app::VekCallHandlingPhoneNumberCountry>& countries) {
    // A failed answer carries no list: keep the one the page shows.
    if (result != 0) return;
    // A successful answer replaces the list here and is also passed to the peer, so both offer the
    // same countries.
    phoneNumberCountries.Set(countries);
    SyncCallHandlingPhoneNumberCountries(countries);
}

void CPhoneSettingDataModel::RequestTtsLanguage() {
    if (auto* api = GetCallHandlingSettingsAPI()) {
        Text id;
        api->RequestTtsLanguage(id);
    }
}

void CPhoneSettingDataModel::RequestAudioLanguage() {
    if (auto* api = GetCallHandlingSettingsAPI()) {
        Text id;
        api->RequestAudioLanguages(id);
    }
}

void CPhoneSettingDataModel::ShowUploadFailure() {
    SettingPhoneErrorDialog::Show(hResString::LoadResString(kUploadFailedKey));
}

// An empty id tells the caller that no request is under way; the error dialog has then already
// been shown. Otherwise greetingAddPending is on when this returns.
CPhoneSettingDataModel::Text CPhoneSettingDataModel::RequestAddTtsLibrary(
    std::string name, const std::vector<int>& categories,
    const std::vector<halvo_sipcall_app::VekCallHandlingTtsDto>& messages) {
    halvo_sipcall_app::VekCallHandlingTtsLibrary library;
    library.name = Text(std::move(name));
    library.messages = messages;
    library.categories = categories;
    auto* api = GetCallHandlingSettingsAPI();
    if (!api) {
        // Nothing will answer: the dialog must not wait for it.
        ShowUploadFailure();
        return {};
    }
    Text id;
    api->AddTtsLibrary(library, id);
    greetingAddPending.Set(true);
    return id;
}

// Needs a path, a file name with a supported ending and the host API; if one is lacking, it shows
// the failure and returns an empty id before it touches greetingAddPending. If the host refuses to
// start, the flag is turned off as well.
CPhoneSettingDataModel::Text CPhoneSettingDataModel::RequestUploadFile(const Text& name, const Text& fileName,
                                                                       const Text& filePath, const Text& language,
                                                                       const std::vector<int>& categories,
                                                                       bool isRecording) {
    const std::string contentType = GreetingContentType(fileName.str());
    auto* api = GetCallHandlingSettingsAPI();
    if (filePath.IsEmpty() || fileName.IsEmpty() || contentType.empty() || !api) {
        ShowUploadFailure();
        return {};
    }
    halvo_sipcall_app::VekCallHandlingUploadFile file;
    file.name = name;
    file.language = language;
    file.filePath = filePath;
    file.fileName = fileName;
    file.contentType = Text(contentType);
    // The host's field has the opposite sense of the parameter, hence the negation.
    file.notRecording = !isRecording;
    file.categories = categories;
    Text id;
    const bool started = api->UploadFileLibrary(file, id);
    greetingAddPending.Set(started);
    if (!started) {
        ShowUploadFailure();
        return {};
    }
    return id;
}

// Routing.

RoutingTypeData& CPhoneSettingDataModel::GetRoutingTypeData(RoutingType type) {
    switch (type) {
        case halvo_sipcall_app::kRoutingTypeBusinessBusy: return routingBusinessBusy;
        case halvo_sipcall_app::kRoutingTypeClosedBusy: return routingClosedBusy;
        case halvo_sipcall_app::kRoutingTypeClosedUnanswered: return routingClosedUnanswered;
        default: return routingBusinessUnanswered;  // also for types outside 1 to 4
    }
}

// Phone audio.

void CPhoneSettingDataModel::ChoosePhoneAudioDevice(int deviceType, int index) {
    // Device type 0 is the speaker and any other value the microphone. The block and its three
    // policies must be picked by the same test, or one device's choice would be stored as the
    // other's.
    PhoneAudioDeviceBlock& block = deviceType == 0 ? phoneAudioSpeaker : phoneAudioMicrophone;
    const hpref::hPolicyId systemDefaultPolicy = deviceType == 0 ? kSpeakerSystemDefaultPolicy : kMicSystemDefaultPolicy;
    const hpref::hPolicyId idPolicy = deviceType == 0 ? kSpeakerIdPolicy : kMicIdPolicy;
    const hpref::hPolicyId namePolicy = deviceType == 0 ? kSpeakerNamePolicy : kMicNamePolicy;
    if (const std::string* chosen = EntryAt(block.device.values.Get(), index)) {
        if (*chosen == kSystemDefault) {
            setting_policy::WriteBool(systemDefaultPolicy, true);
            SyncSystemDefaultPhoneDevice(deviceType, static_cast<int>(idPolicy), static_cast<int>(namePolicy));
            HUI_LOG(logging::LOG_INFO) << "[PhoneAudioSeparate] UpdatePhoneAudioDevicePolicy type=" << deviceType
                                       << " chose=system-default";
            Notify(kPhoneAudioChangedEvent);
            if (deviceType == 0) InitPhoneAudioSettingsUI();
        } else {
            // The devices are listed afresh, since the shown list may be out of date. If the
            // chosen one has gone, no policy is written and nobody is notified.
            std::vector<AudioDeviceItem> devices;
            if (deviceType == 0) GetSpeakerDeviceList(devices);
            else GetMicDeviceList(devices);
            auto it = std::find_if(devices.begin(), devices.end(), [&](const AudioDeviceItem& d) { return d.id == chosen->c_str(); });
            if (it != devices.end()) {
                // The system-default flag goes off together with the new id and name; left on, it
                // would contradict the stored device.
                setting_policy::WriteBool(systemDefaultPolicy, false);
                Vek::UpdateUserSettingAsString(idPolicy, it->id, 1, nullptr);
                Vek::UpdateUserSettingAsString(namePolicy, it->name, 1, nullptr);
                HUI_LOG(logging::LOG_INFO) << "[PhoneAudioSeparate] UpdatePhoneAudioDevicePolicy type=" << deviceType
                                           << " chose=specific, device.device_name_ = {E}" << it->name.str() << "{/E}";
                Notify(kPhoneAudioChangedEvent);
                SendIpcEventSyncPhoneAudioDeviceSelection(
                    deviceType == 0 ? halvo_sipcall_app::SSB_MC_DEVICE_SPEAKER : halvo_sipcall_app::SSB_MC_DEVICE_MICROPHONE,
                    it->id, it->name);
                if (deviceType == 0) InitPhoneAudioSettingsUI();
            }
        }
    }
    // Reached for every outcome, even an index without an entry, so a running device test is
    // matched with the current choice again.
    ReapplyPhoneAudioTestOverride();
}

// Unlike the speaker and microphone, the ringer has no system-default case: an entry that is not
// among the listed ringer devices changes nothing.
void CPhoneSettingDataModel::ChooseRingerDevice(int index) {
    const std::string* chosen = EntryAt(phoneAudioRinger.values.Get(), index);
    if (!chosen) return;
    std::vector<AudioDeviceItem> devices;
    GetRingerDeviceList(devices);
    auto it = std::find_if(devices.begin(), devices.end(), [&](const AudioDeviceItem& d) { return d.id == chosen->c_str(); });
    if (it == devices.end()) return;
    Vek::UpdateUserSettingAsString(kRingerIdPolicy, it->id, 1, nullptr);
    Vek::UpdateUserSettingAsString(kRingerNamePolicy, it->name, 1, nullptr);
    InitPhoneAudioSettingsUI();
    Notify(kPhoneAudioChangedEvent);
    SendIpcEventSyncPhoneAudioDeviceSelection(halvo_sipcall_app::SSB_MC_DEVICE_RINGER, it->id, it->name);
}

// The host's start-up entry.

void InitPhoneSettingDataModel() {
    // Creates the model on first use. The constructor has already tried to register, and doing so
    // again replaces that registration. The separate InitRoutingAction is needed when there is no
    // SIP interface: the option reader then returns early, and the lists are built from the
    // switches as they stand.
    CPhoneSettingDataModel* model = CPhoneSettingDataModel::GetInstance();
    model->RegisterCallHandingListenter();
    model->RegisterFaxSettingListener();
    model->InitVoicemailGreetingPlocyAndOp();
    model->InitBlocklistFeatureOptions();
    model->InitRoutingAction();
    model->InitPhoneAudioPlayer();
    model->InitShowFaxInToolbar();
    model->InitHolidayHours();
}
