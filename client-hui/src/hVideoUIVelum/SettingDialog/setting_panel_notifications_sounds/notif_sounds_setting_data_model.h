#pragma once
// The notifications and sounds page's settings: one state per thing a row
// shows, read quietly from the policies and the host's interfaces, and the
// update functions that write a user's change back (a policy, a host call or
// an event). The model also plays the ringtone previews, as the host's
// IRingtonePlayer. Besides the page, the policy router calls it when the
// list of apps whose voice activity is detected, or the user's choices for
// them, change.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/state.h>
#include <host/pt_app.h>
#include <host/ringtone_player.h>
#include <vekbase/vek_string.h>

#include "hUIModule/IInitializable.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"

// An on/off row of this page: visible, enabled and checked all start true.
using tagSwitchControl = DefaultOnSettingItemState;

class CNotifSoundsSettingDataModel final : public IInitializable, private IRingtonePlayer {
public:
    // One app covered by the detection of other apps' voice activity.
    struct OsRecordingAppItem {
        std::string key;
        std::string name;
        bool blocked = false;  // detection is off for this app
        bool visible = true;
        bool enabled = true;
        bool operator==(const OsRecordingAppItem&) const = default;
    };

    // One ringtone choice. Copies share their states.
    struct RingtoneData {
        hui::State<int> selectedIndex{0};             // position in ringtoneList
        hui::State<bool> playbackStoppedTick{false};  // flipped each time a preview ends
        std::string title;                            // row title of a per-contact choice
        std::string key;                              // contact key; empty for the fixed choices
        bool operator==(const RingtoneData& o) const {
            return selectedIndex.SameAs(o.selectedIndex) && title == o.title && key == o.key;
        }
    };

    enum RingToneType : int {
        kVideoCall = 1,
        kContact = 2,
        kSharedLineGroup = 3,
        kCallQueue = 4,
        kSharedLineAppearance = 5,
        kContactCenter = 6,
    };

    static constexpr std::uint32_t kNoRingtonePlaying = 0xFFFFFFFFu;

    // The model, created on first call; the constructor asks the host nothing.
    static CNotifSoundsSettingDataModel* GetInstance();
    static CNotifSoundsSettingDataModel* GetInstanceIfExists();
    static void ReleaseInstance();

    void initializeState() override;
    void initializeStateHandler() override;

    // A number that differs for every model made in this process, so late
    // host answers can tell whether the model they were asked for still lives.
    std::uint64_t Generation() const { return generation_; }

    // Notification options.
    void InitNotiticationItem();
    void InitSilenceNotificationWhenSharing();
    void InitRemindUncomingMeeting();
    void InitNewRecordingNotify();
    void InitIMNotification();
    void InitfirstParticipantJoinControl();
    void RefreshActivityCenterSetting();
    // The contact-centre integration and its notification choice.
    void UpdateCCIInfo();
    void InitCCINotificationItem() { UpdateCCIInfo(); }
    bool IsEnableHalvoCCI();

    // The page helper's rules and the do-not-disturb schedule.
    void UpdateIMTeamChatFeatures();
    // The schedule's start and end as hour and minute (17:00 to 9:00 by default).
    void GetDNDTimerParam(int& startHour, int& startMinute, int& endHour, int& endMinute);
    // Rebuilds both time lists holding these times and selects them.
    void SetDNDTimeIndices(int startHour, int startMinute, int endHour, int endMinute, bool notify);
    // "17:00to9:00": both times in the 24-hour form.
    std::string GetSelectedDNDTimeParam();
    // Asks the system whether notifications may be shown while reminders are on.
    void RefreshUpcomingMeetingsNotificationPermission();

    // Ringtones.
    void InitRingTone();
    void InitLoadRingtoneConfig();
    void UpdateRingtoneVolume();
    void UpdateCallWaitingVolume();
    void GetRingToneInfo(std::vector<HalvoRingtone::tagRingtoneData>& out);
    void UpdateRingtoneList();
    Vek::CStringT<char> GetRingtonesFromCache(RingToneType type, const Vek::CStringT<char>& key);
    int GetSelectRingtoneIndex(RingToneType type, const std::string& key);
    // Stores a choice; the host's result, 0 when nothing was stored.
    int SyncRingtones2db(RingToneType type, const Vek::CStringT<char>& id, const Vek::CStringT<char>& key);
    bool StartPlayRingtone(const Vek::CStringT<char>& path, unsigned int& soundId, float volume) override;
    bool StopPlayRingtone(unsigned int soundId) override;
    void OnStartPlayRingtone(const Vek::CStringT<char>& path);
    void OnStopPlayRingtone();
    void StopRingtone();
    void OnUnSelect() { StopRingtone(); }
    bool DownloadRingtone();
    void OnRingtonePlaybackStopped(const Vek::CStringT<char>& path);
    // cmd: the audio model's device command (0: a sound ended, b its id).
    bool OnAudioDeviceStatusChanged(int cmd, unsigned int a, unsigned int b);
    void OnAudioChanged(unsigned int a, unsigned int soundId);

    // Re-reads the on/off option (policy 149) and the block's flags, then
    // rebuilds the list.
    void UpdateOsRecordingSetting();
    // Rebuilds autoDetectedVoiceApps and autoDetectedVoiceAllowedCount from
    // the product list (policy 151), the user's choices (policy 150) and the
    // notes service's list.
    void UpdateAllAutoDetectedVoiceActivityList();
    // Key -> blocked, from policy 150; false when it holds no JSON object.
    bool GetOsRecordingProductBlacklist(std::map<Vek::CStringT<char>, bool>& out);
    // Stores one app's choice into policy 150, keeping the others.
    void UpdateAutoDetectedVoiceBlackList(const std::string& key, bool allowed);

    FloatSettingItemState ringtoneVolumeItem;
    FloatSettingItemState callWaitingVolumeItem;
    std::uint32_t playingRingtoneId = kNoRingtonePlaying;
    HalvoRingtone::tagRingtoneData defaultRingtone;
    hui::State<bool> ringtonesNotDownloaded{false};
    hui::State<std::vector<HalvoRingtone::tagRingtoneData>> ringtoneList;
    hui::State<std::string> ringtoneLoadKey{std::string()};
    hui::State<std::string> previewingRingtoneTitle{std::string()};
    RingtoneData videoCallRingtone;
    RingtoneData sharedLineGroupRingtone;
    RingtoneData callQueueRingtone;
    RingtoneData sharedLineAppearanceRingtone;
    RingtoneData contactCenterRingtone;
    hui::State<std::vector<hui::any>> contactRingtones;  // RingtoneData of type 2 each
    hui::State<bool> sharedLineGroupRingtoneVisible{false};
    hui::State<bool> callQueueRingtoneVisible{false};
    hui::State<bool> sharedLineAppearanceRingtoneVisible{false};
    hui::State<bool> soundsCardsVisible{true};
    hui::State<bool> contactRingtonesManageVisible{true};
    hui::State<bool> contactCenterEnabled{false};
    tagSwitchControl playNewChatMessageSoundItem;
    tagSwitchControl dndItem;
    hui::State<bool> use24HourClock{true};
    hui::State<int> dndStartIndex{0};
    hui::State<int> dndEndIndex{0};
    // {drop-down enabled, row visible, value}; 1 of two choices at first.
    IntSettingItemState incomingCallNotificationItem;
    tagSwitchControl hideIncomingPhoneItem;
    tagSwitchControl hideIncomingCallsOnCallItem;
    tagSwitchControl hideChatNotificationsItem;
    tagSwitchControl openNewChatWindowItem;
    tagSwitchControl showMessagePreviewItem;
    tagSwitchControl policy720ChatItem;  // stored as policy 720; no view shows it
    tagSwitchControl silenceWhenSharingItem;
    tagSwitchControl upcomingMeetingsItem;
    hui::State<int> upcomingMeetingsScope{0};  // 0 all meetings and events, 1 only this product's
    hui::State<int> reminderMinutesIndex{3};
    hui::State<bool> systemNotificationsDisabledWarning{false};
    tagSwitchControl earlyStartNotificationItem;
    tagSwitchControl newRecordingsItem;
    hui::State<bool> chatSectionVisible{false};
    tagSwitchControl newChatMessagesItem;
    hui::State<int> newChatMessagesScope{0};  // 0 all messages, 1 direct messages and mentions
    hui::State<unsigned int> exceptGroupsCount{0u};
    hui::State<unsigned int> keywordsCount{0u};
    hui::State<unsigned int> contactsCount{0u};
    hui::State<bool> exceptGroupsVisible{true};
    hui::State<bool> keywordsVisible{true};
    hui::State<bool> contactsVisible{true};
    tagSwitchControl autoDetectedVoiceItem;
    hui::State<std::vector<hui::any>> autoDetectedVoiceApps;  // OsRecordingAppItem each
    hui::State<unsigned int> autoDetectedVoiceAllowedCount{0u};
    hui::State<bool> autoDetectedVoiceAvailable{false};
    hui::State<bool> autoDetectedVoiceSystemWarning{false};
    hui::State<bool> activityCenterAvailable{true};
    hui::State<bool> activityCenterAllowed{true};
    DefaultIntSettingItemState contactCenterNotificationItem;  // 0, 1, 2
    hui::State<bool> teamChatEnabled{true};
    hui::State<bool> chatWindowOptionHidden{false};
    hui::State<IRingtonePlayer*> ringtonePlayer{static_cast<IRingtonePlayer*>(nullptr)};

    CNotifSoundsSettingDataModel(const CNotifSoundsSettingDataModel&) = delete;
    CNotifSoundsSettingDataModel& operator=(const CNotifSoundsSettingDataModel&) = delete;

private:
    CNotifSoundsSettingDataModel();
    ~CNotifSoundsSettingDataModel() override;

    // The permission answer, on the main loop.
    void OnNotificationPermission(bool authorized);
    // The fixed choices in the order type 1, 3, 4, 5, 6.
    std::vector<std::pair<RingToneType, RingtoneData*>> FixedRingtones();

    std::uint64_t generation_ = 0;
    static CNotifSoundsSettingDataModel* _instance;
};
