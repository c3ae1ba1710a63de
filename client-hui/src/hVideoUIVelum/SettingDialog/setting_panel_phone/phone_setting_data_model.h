#pragma once
// Every value the cloud-phone settings page, its sub-pages and its dialogs
// show. The host assigns the display states it owns directly; the model
// registers with the host's cloud-phone module, reads its feature options,
// asks for the call-handling settings and turns the user's changes into
// settings events, policy writes and host calls. The listener answers arrive
// later on the main thread.
//
// A model plays one of two roles in the phone sync: the in-process side acts
// on the host's phone services itself and serves its peer's requests; the
// relay side sends those requests to its peer instead. Every model the host
// gets is in-process; CreateRelayModel builds the other kind.
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/state.h>
#include <hUI/window.h>
#include <host/sip_call.h>
#include <vekbase/vek_string.h>

#include "hUIModule/IInitializable.h"
#include "hVideoUIVelum/SettingDialog/phone_bridge/field.h"
#include "hVideoUIVelum/SettingDialog/phone_bridge/signals2.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_dialog_type.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_records.h"

namespace Json {
class Value;
}
namespace hui {
class ISettingPanelPhoneAudioPlayer;
class HUISyncService;
struct PhoneSyncServiceEvent;
enum class PhoneSyncEvent : std::uint32_t;
struct PhoneSyncServiceData;
}  // namespace hui
struct HolidayHoursEntry;
enum AddVoicemailSource : std::int32_t;
class CPhoneSettingDataModel;
// Records which flow is adding a greeting in model's process; a relay model
// tells its peer too.
void SetAddVoicemailSource(AddVoicemailSource source, CPhoneSettingDataModel& model);

// True for the four routing types the phone service saves (1 to 4).
inline bool IsDefinedRoutingType(std::int64_t type) {
    return type >= halvo_sipcall_app::kRoutingTypeBusinessBusy && type <= halvo_sipcall_app::kRoutingTypeClosedUnanswered;
}

class CPhoneSettingDataModel final : public IInitializable,
                                     public halvo_sipcall_app::ICallHandlingSettingsAPI::CallHandlingSettingsListener,
                                     public halvo_sipcall_app::VekFaxSetting::Listener {
public:
    using Text = Vek::CStringT<char>;

    // Whose playback the current or last one is.
    enum PlayObjType : std::uint32_t {
        kPlayNone = 0,
        kPlayRoutingGreeting = 1,
        kPlayPeerGreeting = 2,
        kPlayUploadPreview = 3,
        kPlayRecordingPreview = 4,
        kPlayTtsMessagePreview = 5,
        kPlayTtsAllPreview = 6,
        kPlayIvrGreeting = 7,
    };

    enum AddressStatus : std::int32_t {};

    // One blocked entry in display form.
    struct BlockedItem {
        std::string id;
        std::string pattern;
        std::string matchTypeText;
        std::string name;
        std::string displayText;
        bool canUnblock = false;
        bool operator==(const BlockedItem&) const = default;
    };

    // One weekday row of custom business hours. A copy copies the values, so
    // an edited copy can be assigned back.
    struct CustomHours {
        std::string day;
        hui::State<int> openStatus{0};  // 1 = open between fromTime and toTime
        hui::State<std::string> fromTime{std::string("10:30 AM")};
        hui::State<std::string> toTime{std::string("7:30 PM")};

        CustomHours() = default;
        explicit CustomHours(std::string dayName) : day(std::move(dayName)) {}
        CustomHours(const CustomHours& other);
        CustomHours& operator=(const CustomHours& other);
        bool operator==(const CustomHours& other) const;
        // The row an element holds; a default row with an empty day for anything else.
        static CustomHours Of(const hui::any& element);
    };

    // One row of a directory search.
    struct OperatorExtension {
        Text displayName;
        Text detail;
        Text extensionId;
        Text extensionNumber;
        bool operator==(const OperatorExtension&) const = default;
    };

    struct CallPreferenceInfo {
        std::string displayName;
        std::string identifier;
        std::string detail;
        bool current = false;
        bool operator==(const CallPreferenceInfo&) const = default;
    };

    struct CallOutInfo {
        std::string firstText;
        std::string secondText;
        std::string identifier;
        bool operator==(const CallOutInfo&) const = default;
    };

    static CPhoneSettingDataModel* GetInstance();
    static void ReleaseInstance();

    // A model in the relay role, for a process without phone services of its
    // own: it neither registers with the host's cloud-phone module nor calls
    // it for what its sync peer serves. Its role is fixed for its life.
    struct RelayModelDeleter {
        void operator()(CPhoneSettingDataModel* model) const;
    };
    using RelayModel = std::unique_ptr<CPhoneSettingDataModel, RelayModelDeleter>;
    static RelayModel CreateRelayModel();
    // True for every model but a relay one, from construction on.
    bool IsInProcessMode() const { return _inProcessMode; }
    // Grows with every model built, so a holder can tell a new model from an old one.
    std::uint64_t InstanceSerial() const { return serial_; }

    void initializeState() override;
    void initializeStateHandler() override;

    // Listener answers.
    void OnRequestBusinessHourExDone(const Text& requestId, unsigned int result, const Text& errorText,
                                     const halvo_sipcall_app::VekBusinessHourEx& hours) override;
    void OnGenerateBusinessHourExDone(const Text& requestId, unsigned int result, const Text& errorText,
                                      const halvo_sipcall_app::VekBusinessHourEx& hours) override;
    void OnRequestCheckBusinessHourDone(const Text& requestId, unsigned int result, const Text& errorText,
                                        bool hasConflict) override;
    void OnUpdateBusinessHourExDone(const Text& requestId, unsigned int result, const Text& errorText,
                                    const halvo_sipcall_app::VekBusinessHourEx& hours) override;
    void OnRequestRoutingExDone(const Text& requestId, unsigned int result, const Text& errorText,
                                const std::vector<halvo_sipcall_app::VekCallHandlingRoutingEx>& routings) override;
    void OnRequestAvailableLibrariesDone(
        const Text& requestId, unsigned int result, const Text& errorText,
        const halvo_sipcall_app::VekCallHandlingVoiceInfo& voices,
        const halvo_sipcall_app::VekCallHandlingRequestAvailableLibrariesParam& request) override;
    void OnSearchExtensionInfoDone(const Text& requestId, unsigned int result, const Text& errorText,
                                   const halvo_sipcall_app::VekCallHandlingExtensionInfo& answer) override;
    void OnSearchExternalExtensionInfoExDone(
        const Text& requestId, unsigned int result, const Text& errorText,
        const std::vector<halvo_sipcall_app::VekCallHandlingExternalExtensionInfoEx>& contacts) override;
    void OnUpdateRoutingExDone(const Text& requestId, unsigned int result, const Text& errorText,
                               const std::vector<halvo_sipcall_app::VekCallHandlingRoutingEx>& routings) override;
    void OnRequestTtsLanguageDone(const Text& requestId, unsigned int result, const Text& errorText,
                                  const std::vector<halvo_sipcall_app::VekCallHandlingTtsLanguage>& languages) override;
    void OnRequestAudioLanguagesDone(
        const Text& requestId, unsigned int result, const Text& errorText,
        const std::vector<halvo_sipcall_app::VekCallHandlingAudioLanguage>& languages) override;
    void OnAddTtsLibraryDone(const Text& requestId, unsigned int result, const Text& errorText,
                             const Text& fileId) override;
    void OnUploadFileLibraryDone(const Text& requestId, unsigned int result, const Text& errorText,
                                 const Text& fileId) override;
    void OnRequestPlayUrlDone(const Text& requestId, unsigned int result, const Text& errorText,
                              const Text& url) override;
    void OnRequestAllCountriesDone(
        const Text& requestId, unsigned int result, const Text& errorText,
        const std::vector<halvo_sipcall_app::VekCallHandlingPhoneNumberCountry>& countries) override;
    void OnRequestFileUrlDone(const Text& requestId, unsigned int result, const Text& errorText,
                              const Text& url) override;
    void OnRequestCallOverflowPolicyDone(const Text& requestId, unsigned int result, const Text& errorText,
                                         halvo_sipcall_app::OverflowType type) override;
    // Fax listener.
    void OnOptionChanged(const Text& name, bool value) override;

    // Start-up and registration.
    void RequestAllCallHandlingSetting();
    void InitVoicemailGreetingPlocyAndOp();
    void InitBlocklistFeatureOptions();
    void ApplyBlocklistFeatureOptions(bool blocklistOn, bool ruleOption);
    void InitRoutingAction();
    void InitShowFaxInToolbar();
    void RegisterCallHandingListenter();
    void UnRegisterCallHandingListenter();
    void RegisterFaxSettingListener();
    void UnRegisterFaxSettingListener();
    void NotifyRequestCallOverflowPolicy();
    // A new greeting player on every call (one per page build); the old one goes.
    void InitPhoneAudioPlayer();
    void InitHolidayHours();
    void LoadHolidayHours();

    // Holiday hours, through the holiday-hours service; each does nothing
    // while holidayHoursEnabled is false, and a success reloads the list.
    void UpdateHolidayHoursSummaries();
    void CreateHolidayHour(const HolidayHoursEntry& entry);
    void UpdateHolidayHour(const std::string& holidayHourId, const HolidayHoursEntry& entry);
    void DeleteHolidayHour(const std::string& holidayHourId);
    // Always the empty text: the phone application gives holidays their ids.
    std::string GenerateHolidayId();

    // Requests of the phone views and dialogs.
    void UpdateBlockedItems(const std::vector<BlockedItem>& items);
    void RequestRequestAllCountries();
    void RequestTtsLanguage();
    void RequestAudioLanguage();
    // The request id; empty when nothing was sent (the failure text is shown then).
    Text RequestAddTtsLibrary(std::string name, const std::vector<int>& categories,
                              const std::vector<halvo_sipcall_app::VekCallHandlingTtsDto>& messages);
    Text RequestUploadFile(const Text& name, const Text& fileName, const Text& filePath, const Text& language,
                           const std::vector<int>& categories, bool isRecording);

    // Routing. A type outside 1 to 4 addresses the block of type 2.
    RoutingTypeData& GetRoutingTypeData(halvo_sipcall_app::RoutingType type);
    std::vector<halvo_sipcall_app::RoutingAction> GetRoutingAction(halvo_sipcall_app::RoutingType type);
    // The placeholder of an action's forward target; "" for actions without one.
    static std::string GetInitForwardText(halvo_sipcall_app::RoutingAction action);
    // Saves: each keeps the request id as the pending save.
    void RequestUpdateRoutingAction(halvo_sipcall_app::RoutingType type);
    // The forward-target saves return the request id, empty when nothing was sent.
    Text RequestUpdateExtension(halvo_sipcall_app::RoutingType type);
    Text RequestUpdateExternalExtension(halvo_sipcall_app::RoutingType type);
    Text RequestUpdateExternalPhoneNumber(halvo_sipcall_app::RoutingType type);
    void RequestUpdateVoiemail(halvo_sipcall_app::RoutingType type, const Text& fileId);
    void RequestUpdateVoicemailWelcome(halvo_sipcall_app::RoutingType type, const Text& fileId);
    void SaveIVRMenuOption(halvo_sipcall_app::RoutingType type, bool reachOperator, bool checkVoicemail,
                           bool playCalleeGreeting, const Text& operatorExtensionId, const Text& welcomeFileId);
    // The request id; empty (nothing sent) without the API.
    Text NotifyUpdateRoutingEx(const halvo_sipcall_app::VekCallHandlingRoutingEx& routing);
    // Appliers of a routing answer.
    void UpdateRoutingSetting(const std::vector<halvo_sipcall_app::VekCallHandlingRoutingSettingEx>& settings,
                              RoutingTypeData& block);
    static void HandleRoutingOption(const halvo_sipcall_app::VekCallHandlingRoutingOption& option, RoutingTypeData& block);
    static void UpdateVoicemailPrompt(const halvo_sipcall_app::VekCallHandlingRoutingSettingEx& setting, VoiceSetting& voice);
    static void UpdateForwardText(const std::string& text, RoutingTypeData& block);
    // The voicemail-greeting kind while forwarding to voicemail: 1, 7, 8 or 9.
    static int GetRoutingKeyWhenForwardToVoicemail(bool checkVoicemail, bool reachOperator);
    // Greeting categories while forwarding to voicemail: 10, 8, 9 or 6.
    static std::vector<int> GetCategoryListWhenForwardToVoicemail(bool checkVoicemail, bool reachOperator);
    // Asks for the greeting libraries the current routing actions need.
    void UpdateAvailableLibraries();
    void RequestVoicemailGreetingList(halvo_sipcall_app::RoutingType type, bool reachOperator, bool checkVoicemail);
    void RequestDisonnectGreetingList(halvo_sipcall_app::RoutingType type);
    void RequestVoicelmailWelcomeList(halvo_sipcall_app::RoutingType type);
    void NotifyRequestAvailableLibraries(const halvo_sipcall_app::VekCallHandlingRequestAvailableLibrariesParam& param);
    // Directory searches; only the answer to the latest search of each kind is kept.
    void QueryExtension(int level, const std::string& keyword, const Text& id);
    void QueryExternalExtension(const std::string& keyword, const Text& id);

    // Phone audio: own speaker, microphone and ringer, and the phone volumes.
    void InitPhoneAudioSettingsUI();
    void PopulatePhoneAudioSettingsDeviceLists();
    void EnterPhoneAudioSettingsPage();
    // Leaving twice does nothing the second time.
    void ExitPhoneAudioSettingsPage();
    // v is clamped to 0..1 and sent as 0..255.
    void SetPhoneAudioSpeakerVolume(float v);
    void SetPhoneAudioMicrophoneVolume(float v);
    // kind 0 output, 1 input; false when the host marks no device as default.
    static bool GetSystemDefaultAudioDevice(int kind, std::string& id, std::string& name);
    void GetPhoneSpeakerSelection(std::string& id, std::string& name);
    void GetPhoneMicrophoneSelection(std::string& id, std::string& name);
    // Writes the system default device into the policies when they differ; true when written.
    bool SyncSystemDefaultPhoneDevice(int kind, int idPolicy, int namePolicy);
    bool RepointMissingSpecificPhoneDeviceToDefault(int kind, int followDefaultPolicy, int idPolicy, int namePolicy);
    void RefreshPhoneAudioDevicesOnHotPlug();
    void ReapplyPhoneAudioTestOverride();

    // Phone sync. The host starts it in each process that takes part; a
    // second start keeps only the newest service.
    void InitPhoneSyncService();
    void OnIpcEventReceived(const hui::PhoneSyncServiceEvent& event);
    void OnIpcDataChaned(const hui::PhoneSyncServiceData& data);
    void HandleIpcEventRequestPlayGreeting(const Json::Value& payload);
    void HandleIpcEventRequestPlayGreetingDone(const Json::Value& payload);
    void HandleIpcEventMoveFaxInPhoneChanged(const Json::Value& payload);
    void HandleIpcEventRequestMoveFaxInPhone(const Json::Value& payload);
    void HandleIpcEventRequestCallOverflowPolicy(const Json::Value& payload);
    void HandleIpcEventSyncPhoneAudioDeviceSelection(const Json::Value& payload);
    // Publish to the peer: the routing data of a type (1 to 4) and the country list.
    void SyncRoutingTypeData(halvo_sipcall_app::RoutingType type);
    void SyncCallHandlingPhoneNumberCountries(
        const std::vector<halvo_sipcall_app::VekCallHandlingPhoneNumberCountry>& countries);
    // The greeting requests' senders stand with greeting playback.
    void SendIpcEventRequestMoveFaxInPhone();
    void SendIpcEventSyncPhoneAudioDeviceSelection(halvo_sipcall_app::SSB_MC_DEVICE_TYPE deviceType,
                                                   const Text& deviceId, const Text& deviceName);
    // Kept for the host; they do nothing.
    void SendIpcEventMoveFaxInPhoneChanged(bool moveFaxValue, bool moveFaxVisible);
    void ApplyPhoneAudioDeviceSelectionToActiveCall(halvo_sipcall_app::SSB_MC_DEVICE_TYPE deviceType,
                                                    const Text& deviceId, const Text& deviceName);

    // Business hours.
    void GenerateBusinessHourEx();
    // Sends the model's own type and rows for a conflict check.
    void RequestCheckBusinessHour();
    // The business-hours dialog's save: sends its type and rows for a conflict
    // check and keeps them as the pending hours; the model's type and rows
    // follow only when the update succeeds. Without the call-handling service
    // the error window says so and nothing is kept.
    void RequestCheckBusinessHour(int type, const std::vector<hui::any>& rows);
    // Sends the pending hours as they were checked; nothing when none are pending.
    void RequestUpdateBusinessHours();
    // Forgets the pending hours (the conflict dialog's Cancel).
    void DropPendingBusinessHours();
    bool HasPendingBusinessHours() const { return pendingBusinessHours_.has_value(); }
    void UpdateBusinessHoursText();
    // The day after day in weekdayNames, the first after the last; "" for an unknown day.
    std::string GetNextDay(const std::string& day) const;
    // Entry index of timePoints ("" outside the list); the
    // index of the first entry equal to time (0 when none).
    std::string GetTimeCustomHoursList(int index) const;
    int GetCustomHoursListIndex(const std::string& time) const;

    void UpdateVisibleHelper();

    // Greeting playback. The play type says whose playback it is; the
    // player's reports update that type's states.
    void SetPhoneAudioPlayer(const std::shared_ptr<hui::ISettingPanelPhoneAudioPlayer>& player);
    void ConnectPhoneAudioPlayerSignal();
    // The routing type is not used: the host finds the greeting by its file id.
    void RequestPlayGreeting(halvo_sipcall_app::RoutingType type, const Text& fileId, const PlayObjType& playType,
                             const Text& customRoutingType);
    void RequestPlayTts(halvo_sipcall_app::RoutingType type,
                        const std::vector<halvo_sipcall_app::VekCallHandlingTtsDto>& messages);
    void PlayUrl(const Text& url);
    void StopPlayUrl();
    // Clears the playing and activity flags of every routing type but t, and
    // of t's greeting that its action does not play; 0 clears all.
    void StopPlayOtherGreeting(halvo_sipcall_app::RoutingType t);
    void ResetPlayGreetingActivityIndicator();
    // The host's: the phone page is no longer the page shown.
    void OnUnSelect();
    unsigned int GetCurrentPlayDuration();
    void OnPlayStatus(halvo_sipcall_app::SIPAudioFilePlayerStatus status, unsigned int code);
    void OnPlayProgressChanged(unsigned int position);
    void OnPlayTerminated();
    // Phone sync entries of greeting playback. In process the greeting is
    // requested here; a relay model asks its peer, which fetches the address
    // and hands it back to be played here.
    void SendIpcEventReqeustPlayGreeting(halvo_sipcall_app::RoutingType type, const Text& fileId,
                                         const Text& customRoutingType);
    void SendIpcEventRequestPlayGreetingDone(const Text& url);

    // Dialog hosting. PopupDialog returns the window, empty when none could be made.
    void NotifyPopupDialog(hui::DialogType type, const DialogData& data);
    std::shared_ptr<hui::HUIWindow> PopupDialog(hui::DialogType type, const DialogData& data);
    // Constructs the dialog of the type with what it needs of the model and
    // makes it the window's content; nothing for an empty window or a type above 11.
    void AttachDialogView(hui::DialogType type, const DialogData& data, std::shared_ptr<hui::HUIWindow> window);
    // Closing releases the dialog: the window is closed and leaves the map.
    void CloseDialog(hui::DialogType type);
    std::shared_ptr<hui::HUIWindow> DialogWindow(hui::DialogType type) const;

    // Text messaging.
    hui::State<bool> smsFeatureFlag{false};
    hui::State<bool> showTextMessaging{false};
    hui::State<bool> smsAutoReplyBusinessHoursOn{false};
    hui::State<bool> smsAutoReplyBusinessHoursEnabled{false};
    hui::State<std::string> smsAutoReplyBusinessHoursMessage;
    hui::State<bool> smsAutoReplyClosedHoursOn{false};
    hui::State<bool> smsAutoReplyClosedHoursEnabled{false};
    hui::State<std::string> smsAutoReplyClosedHoursMessage;

    // Calling information.
    BoolSettingItemState reviewOfChangeItem;
    hui::State<bool> showDirectNumbers{false};
    hui::State<std::vector<hui::any>> directNumbers;
    hui::State<bool> companyNumberMode{false};
    hui::State<bool> showCompanyNumber{false};
    hui::State<std::string> companyNumber;
    hui::State<bool> showLocalDial{false};
    hui::State<std::string> localDialNumber;
    hui::State<bool> showAreaCode{false};
    hui::State<std::string> areaCode;
    hui::State<bool> showLocalCallsNote{false};

    // Emergency address.
    VisibleTextFlagState emergencyAddressTitle;
    hui::State<AddressStatus> emergencyAddressStatus{AddressStatus(0)};
    hui::State<bool> emergencyAddressLoading{true};
    hui::State<std::string> emergencyAddressText;
    hui::State<bool> hasEmergencyAddress{true};
    hui::State<std::string> emergencyAddressSummary;
    hui::State<bool> showEmergencyAddress{true};
    BoolSettingItemState emergencyAddressRow1Item;  // the update link; rows 1, 2 drive emergencyAddressRowsVisible
    BoolSettingItemState emergencyAddressRow2Item;  // the confirm link (see row 1)
    hui::State<bool> emergencyAddressRowsVisible{false};
    BoolSettingItemState emergencyAddressRow3Item;  // the add-or-update link
    BoolSettingItemState emergencyAddressRow4Item;  // the link shown once an address was added
    BoolSettingItemState emergencyAddressRow5Item;  // the host's alone; nothing here reads it
    VisibleTextFlagState emergencyAddressUpdate;

    // Location.
    DefaultOnSettingItemState locationItem;
    hui::State<std::string> locationText1;  // the location switch's description
    hui::State<std::string> locationText2;  // the location switch's help text (its tooltip)
    hui::State<bool> locationFlag1{false};  // shows the status line (locationText3); any flag shows the section
    hui::State<std::string> locationText3;  // the status line's text
    hui::State<std::string> locationText4;  // the section link's text
    hui::State<bool> locationFlag2{false};  // shows the section link (locationText4)
    hui::State<bool> locationFlag3{false};  // shows a small progress indicator
    VisibleTextFlagState locationNotice;
    hui::State<bool> locationPermissionAsked{false};

    // Blocked numbers.
    hui::State<bool> showBlocklistManage{false};
    hui::State<bool> hasBlockedItems{false};
    hui::State<std::vector<hui::any>> blockedItems;  // each a BlockedItem
    hui::State<bool> blocklistEnabled{false};
    hui::State<bool> blocklistRuleOption{false};

    // Calling preferences.
    hui::State<std::vector<hui::any>> clickToDialAppInfos;  // each a CallPreferenceInfo
    hui::State<bool> defaultLanguageVisible{true};
    hui::State<int> defaultLanguageIndex{0};
    hui::State<std::list<std::string>> defaultLanguages;
    hui::State<bool> translationLanguageVisible{true};
    hui::State<int> translationLanguageIndex{0};
    hui::State<std::list<std::string>> translationLanguages;
    hui::State<int> autoAnswerDelay{0};
    hui::State<bool> autoAnswerVisible{false};
    BoolSettingItemState callControlItem;
    DefaultOnSettingItemState launchAppItem;
    hui::State<bool> launchAppInputEnabled{false};
    hui::State<std::string> launchAppCommand;
    hui::State<bool> launchAppCommandVisible{true};
    hui::State<bool> launchAppBrowseEnabled{true};
    hui::State<bool> launchAppBrowsing{false};
    DefaultOnSettingItemState hideOutgoingCallsItem;
    DefaultOnSettingItemState callMeOnItem;
    hui::State<bool> callMeOnListShown{false};
    hui::State<std::vector<hui::any>> callMeOnNumbers;  // each a CallOutInfo

    // Voicemail.
    hui::State<bool> showVoicemailSection{true};
    DefaultOnSettingItemState videoGreetingItem;
    BoolSettingItemState recordVideoGreetingItem;
    BoolSettingItemState manageVideoGreetingItem;
    BoolSettingItemState videoGreetingCardItem;

    // Phone audio.
    hui::State<bool> phoneAudioAvailable{false};
    hui::State<bool> phoneAudioPageOpen{false};
    hui::State<bool> phoneAudioFlag1{false};  // flags 1 to 3: set false, true, false as the page builds
    hui::State<bool> phoneAudioFlag2{true};  // (see flag 1)
    hui::State<bool> phoneAudioFlag3{false};  // (see flag 1)
    PhoneAudioDeviceBlock phoneAudioSpeaker;
    BoolPairState phoneAudioSeparateRinger{false};
    DropdownItemState phoneAudioRinger;
    PhoneAudioDeviceBlock phoneAudioMicrophone;
    BoolPairState phoneAudioIndependent{false};

    hui::State<bool> showVoicemailTopics{true};
    hui::State<bool> voicemailTopicsSetUp{false};  // the topics card shows the switch, else a set-up row
    DefaultOnSettingItemState voicemailTopicsSwitchItem;
    DefaultOnSettingItemState autoStartLiveItem;
    DefaultOnSettingItemState autoStartMyNotesItem;  // mirrored with the phone application by the fields below

    // The automatic-notes option as the phone application shares it: the
    // value goes both ways, enabled and visible come from it only.
    halvo_sipcall_app::field<bool> autoStartMyNotesValue{"PhoneSettings._autoStartMyNotesValue"};
    signals2::connection autoStartMyNotesValueConnection;
    halvo_sipcall_app::field<bool> autoStartMyNotesEnable{"PhoneSettings._autoStartMyNotesEnable"};
    signals2::connection autoStartMyNotesEnableConnection;
    halvo_sipcall_app::field<bool> autoStartMyNotesVisible{"PhoneSettings._autoStartMyNotesVisible"};
    signals2::connection autoStartMyNotesVisibleConnection;

    // Report a problem.
    BoolSettingItemState showWebRtcControlItem;
    BoolSettingItemState webRtcControlEnabledItem;

    // Business hours.
    std::list<std::string> timePoints;  // the 48 half-hour times of a day, 12-hour form
    std::vector<std::string> weekdayNames;  // Sunday first
    halvo_sipcall_app::VekBusinessHourEx businessHourSetting;
    hui::State<std::vector<hui::any>> businessHoursLines;  // each a std::string
    hui::State<int> businessHoursType{1};  // 0 custom hours, else 24 hours on 7 days
    hui::State<std::vector<hui::any>> customHours;  // each a CustomHours

    // Feature flags from the host's feature options.
    hui::State<bool> callHandlingEnabled{true};
    hui::State<bool> sipOptionBit27{true};  // mask 1 bit 27: an external contact as operator
    hui::State<bool> voicemailActionsEnabled{true};
    hui::State<bool> reachOperatorOptionEnabled{true};
    hui::State<bool> sipOptionWord2Bit16{true};  // option word B bit 16: call-handling sections may be edited
    hui::State<bool> sipOptionNoBit28{true};  // mask 1 bit 28 clear: voice menu's operator box enabled
    hui::State<bool> forwardingActionsEnabled{true};
    hui::State<halvo_sipcall_app::OverflowType> overflowType{halvo_sipcall_app::OverflowType(0)};
    hui::State<bool> checkVoicemailOptionEnabled{true};
    hui::State<bool> sipOptionBit24{true};  // mask 1 bit 24: the greeting picker
    hui::State<bool> sipOptionBit25{true};  // mask 1 bit 25: the extension phone menu
    hui::State<bool> sipOptionBit26{true};  // mask 1 bit 26: off, forward-to-extension uses library 17
    hui::State<bool> holidayHoursEnabled{false};
    // The feature flags by the role the phone views and dialogs read them in:
    //   call-handling card shown          callHandlingEnabled
    //   call-handling edit flag           sipOptionWord2Bit16
    //   reach-operator feature            reachOperatorOptionEnabled
    //   reach-operator enabled            sipOptionNoBit28
    //   check-voicemail feature           checkVoicemailOptionEnabled
    //   unanswered-call voicemail         voicemailActionsEnabled
    //   greeting picker feature           sipOptionBit24   (GreetingPickerFeature)
    //   extension phone menu feature      sipOptionBit25   (ExtensionPhoneMenuFeature)
    //   external-contact operator         sipOptionBit27   (ExternalContactOperatorFeature)
    //   upload-greeting flag              uploadGreetingEnabled (the host's alone)
    //   several-messages flag             multipleTtsMessagesEnabled (the host's alone)
    hui::State<bool>& GreetingPickerFeature() { return sipOptionBit24; }
    hui::State<bool>& ExtensionPhoneMenuFeature() { return sipOptionBit25; }
    hui::State<bool>& ExternalContactOperatorFeature() { return sipOptionBit27; }
    hui::State<bool> uploadGreetingEnabled{true};
    hui::State<bool> multipleTtsMessagesEnabled{true};

    // Routing types 1 to 4.
    RoutingTypeData routingBusinessBusy;
    RoutingTypeData routingBusinessUnanswered;
    RoutingTypeData routingClosedBusy;
    RoutingTypeData routingClosedUnanswered;

    // Greeting playback.
    std::shared_ptr<hui::ISettingPanelPhoneAudioPlayer> _phoneAudioPlayer;
    signals2::connection _playStatusConnection;
    signals2::connection _playProgressConnection;
    signals2::connection _playTerminatedConnection;
    PlayObjType _curPlayType = kPlayNone;
    // This relay side asked its peer for a greeting and waits for its address
    // (event 3); the peer's address is played only then, once.
    bool _peerGreetingAsked = false;
    hui::State<float> playProgress4{-1.0f};  // N follows play type N: kPlayRecordingPreview
    hui::State<halvo_sipcall_app::SIPAudioFilePlayerStatus> playStatus4{halvo_sipcall_app::SIPAudioFilePlayerStatus(0)};  // kPlayRecordingPreview
    hui::State<float> playProgress6{-1.0f};  // kPlayTtsAllPreview
    hui::State<halvo_sipcall_app::SIPAudioFilePlayerStatus> playStatus6{halvo_sipcall_app::SIPAudioFilePlayerStatus(0)};  // kPlayTtsAllPreview
    hui::State<halvo_sipcall_app::SIPAudioFilePlayerStatus> playStatus5{halvo_sipcall_app::SIPAudioFilePlayerStatus(0)};  // kPlayTtsMessagePreview
    hui::State<float> playProgress3{-1.0f};  // kPlayUploadPreview
    hui::State<halvo_sipcall_app::SIPAudioFilePlayerStatus> playStatus3{halvo_sipcall_app::SIPAudioFilePlayerStatus(0)};  // kPlayUploadPreview
    hui::State<halvo_sipcall_app::SIPAudioFilePlayerStatus> playStatus7{halvo_sipcall_app::SIPAudioFilePlayerStatus(0)};  // kPlayIvrGreeting

    // Phone sync. The service lives on for the process; the model takes no reference.
    hui::HUISyncService* _phoneSyncService = nullptr;
    // Each routing block as last handed to the sync, and whether the store
    // kept it: an unchanged block is compared, not built into JSON again.
    struct SentRoutingBlocks;
    std::unique_ptr<SentRoutingBlocks> _sentRoutingBlocks;
    signals2::connection _phoneSyncDataConnection;
    signals2::connection _phoneSyncEventConnection;
    Text _phoneSyncPeerName;

    // Directory searches, each with the last raw answer beside it.
    hui::State<std::vector<OperatorExtension>> extensionSearchResults;
    std::vector<halvo_sipcall_app::VekCallHandlingExtensionRecord> lastExtensionRecords;
    hui::State<std::vector<OperatorExtension>> externalContactSearchResults;
    std::vector<halvo_sipcall_app::VekCallHandlingExternalExtensionInfoEx> lastExternalContacts;

    // Countries and the routing save in flight.
    hui::State<std::vector<halvo_sipcall_app::VekCallHandlingPhoneNumberCountry>> phoneNumberCountries;
    std::uint32_t pendingRoutingType = 0;
    Text pendingRoutingRequestId;
    bool pendingForwardContactSave = false;

    // Text to speech.
    hui::State<std::vector<halvo_sipcall_app::VekCallHandlingTtsLanguage>> ttsLanguages;
    hui::State<bool> greetingAddPending{false};
    hui::State<std::vector<halvo_sipcall_app::VekCallHandlingAudioLanguage>> audioLanguages;

    // Fax: visible shows the fax tab section; value = the fax tab moves into the phone tab.
    DefaultOnSettingItemState faxTabItem;

    // Delegation, interface version and web version.
    hui::State<bool> showDelegation{false};
    hui::State<bool> showSmsDelegation{false};
    hui::State<bool> smsDelegationOn{false};
    hui::State<std::vector<hui::any>> delegates;
    hui::State<bool> showVisualUpdate{false};
    hui::State<bool> showRestorePreviousVersion{false};
    hui::State<bool> showUpdateLatestVersion{false};
    hui::State<bool> phoneVersionAvailable{false};
    hui::State<std::string> phoneVersionText;

    // Holiday hours.
    hui::State<std::vector<hui::any>> holidayHoursEntries;
    hui::State<std::vector<std::string>> holidayHoursSummaries;
    hui::State<std::list<std::string>> holidayHoursList;
    hui::State<bool> holidayHoursFlag{false};
    hui::State<std::string> holidayHoursText;

    CPhoneSettingDataModel(const CPhoneSettingDataModel&) = delete;
    CPhoneSettingDataModel& operator=(const CPhoneSettingDataModel&) = delete;

private:
    CPhoneSettingDataModel();
    explicit CPhoneSettingDataModel(bool inProcessMode);
    ~CPhoneSettingDataModel() override;

    friend void SetAddVoicemailSource(AddVoicemailSource source, CPhoneSettingDataModel& model);
    // Sends an event to the peer when the sync was started.
    void SendSyncEvent(hui::PhoneSyncEvent code, const Json::Value& payload);

    void InitTimePoints();
    void InitCustomHours();
    // Installs fn on state and remembers how to take it off again: a
    // write-back (notifying sets only), or a view update (every change).
    template <class T, class F>
    void Install(hui::State<T>& state, F&& fn);
    template <class T, class F>
    void InstallViewUpdate(hui::State<T>& state, F&& fn);
    void OnRoutingActionIndexChanged(halvo_sipcall_app::RoutingType type);
    // What a newly chosen action shows until its target is known.
    static void ShowChosenRoutingAction(RoutingTypeData& block);
    // Sends routing and keeps it as the pending save.
    Text SaveRouting(halvo_sipcall_app::RoutingType type, const halvo_sipcall_app::VekCallHandlingRoutingEx& routing,
                     bool forwardContact);
    void ApplyBusinessHours(const halvo_sipcall_app::VekBusinessHourEx& hours);
    // The host's last record with the given type and rows written into it.
    halvo_sipcall_app::VekBusinessHourEx BusinessHoursRequest(int type, const std::vector<hui::any>& rows) const;
    // Hours sent for a check or an update whose answer has not come yet.
    std::optional<halvo_sipcall_app::VekBusinessHourEx> pendingBusinessHours_;
    void ApplyRoutingAnswer(const Text& requestId, unsigned int result, const Text& errorText,
                            const std::vector<halvo_sipcall_app::VekCallHandlingRoutingEx>& routings);
    // The voicemail-greeting kind of a block's selected action; absent for actions without one.
    std::optional<int> VoicemailGreetingKind(const RoutingTypeData& block) const;
    void ChoosePhoneAudioDevice(int deviceType, int index);
    void PopulatePhoneAudioDeviceDropdown(int kind, int followDefaultPolicy, int idPolicy, PhoneAudioDeviceBlock& block);
    void ChooseRingerDevice(int index);
    void ShowUploadFailure();
    // Stops the greeting previews that belong to a dialog of the type.
    void StopDialogPreviews(hui::DialogType type);

    bool _inProcessMode = false;
    std::uint64_t serial_ = 0;
    Text latestExtensionSearchId_;
    Text latestExternalSearchId_;
    std::map<hui::DialogType, std::shared_ptr<hui::HUIWindow>> dialogWindows_;
    std::vector<std::function<void()>> uninstallers_;
    // Handles of the phone-audio page's functions, installed while it is open.
    hui::State<std::uint32_t> watchedDeviceChange_;
    hui::State<float> watchedSpeakerVolume_;
    hui::State<float> watchedMicrophoneVolume_;
    // Watched by the continuations of holiday-hours calls: a reply after the
    // model is gone finds it expired.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The host's start-up entry: registers the model and reads the host's options.
void InitPhoneSettingDataModel();
