/*
 * Models the chain of host interfaces a caller walks from the conference manager down to an
 * instance, its context and its audio, video, share and recording settings. A link usually
 * consists of an owned fake, an accessor that gives that fake to the test, and a separate pointer
 * which the interface getter returns and a setter can replace or null. Tests seed answers with
 * plain setters, while writes arriving through the interface generally change the stored answer
 * and leave a trace that a test can read. Two small bases supply the shared lock answer and the
 * setter log.
 */
#pragma once
// Fakes of the conference manager and what it hands out. The host makes its
// FakeConfApp on host.ConfApp(): it registers itself as module
// "com.halvous.module.ConfApp" with its interface "halvous.class.IVekConfMgrAPI"
// and comes with a default instance (type 1) whose context and settings
// interfaces are all connected, a type-2 holder without an instance, and a
// sub-conference manager whose type-5 and type-7 holders have no current
// conference. Every step can be cut with its Set...(nullptr) setter.
//
// Locked flags: every query with a "locked" out-flag writes the fake's
// SetLocked() value through a non-null pointer and remembers the pointer it got.
#include <cstdint>
#include <cstdio>
#include <bitset>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fake_host/bva_conf_fakes.h>
#include <fake_host/language_fakes.h>
#include <fake_host/call_log.h>
#include <fake_host/conf_statistics_fakes.h>
#include <fake_host/host_calls.h>
#include <host/conf_app.h>
#include <veklib/veklib_fake.h>

namespace fake_host {

// Shared behaviour of the "locked" out-flag.
class FakeLockedFlag {
public:
    // One value serves all queries of the object that go through Answer, so SetLocked(true) on a
    // context locks the emoji, toolbar and auto-call queries together.
    void SetLocked(bool locked) { locked_ = locked; }
    // This is the caller's address, perhaps of a local variable gone by the time a test looks;
    // compare it, for instance with nullptr, but do not read through it.
    bool* LastLockedArg() const { return lastArg_; }
    // Counts queries with a null and a non-null out-flag alike and has no reset, so a test with
    // several steps compares the difference of two readings.
    int LockedQueries() const { return queries_; }

protected:
    // The bookkeeping comes before the null check, so a query without an out-flag still counts and
    // leaves nullptr as the last argument. After SetLocked(true), Answer(&b) makes b true, and
    // Answer(nullptr) writes nothing to the caller.
    void Answer(bool* locked) {
        ++queries_;
        lastArg_ = locked;
        if (locked) *locked = locked_;
    }

private:
    bool locked_ = false;
    bool* lastArg_ = nullptr;
    int queries_ = 0;
};

// Setters of the settings interfaces record their calls as "Name(args)"
// texts, e.g. "SetJoinMuted(true)", in order, each also in the host's
// journal (fake_host/host_calls.h).
class FakeSetterLog {
public:
    // Returned by reference: a later setter call appends to the same vector and ClearSetterCalls
    // empties it, so copy it when an earlier state must be kept.
    const std::vector<std::string>& SetterCalls() const { return calls_; }
    // Empties this object's list; the stored answers stay as the setters left them.
    void ClearSetterCalls() { calls_.clear(); }

protected:
    // The argument's type decides its text: a bool is logged as true or false, an int as digits, a
    // string in quotes. LogCall("SetHwAcceleration", 2, true) stores SetHwAcceleration(2, true).
    template <class... Args>
    void LogCall(const std::string& name, const Args&... args) {
        LogText(CallText(name, args...));
    }
    void LogText(std::string text) {
        // The journal must see the text before the next line moves it away; in the other order it
        // would receive a string whose content is no longer specified.
        HostCalls().Add(text, this);
        calls_.push_back(std::move(text));
    }

private:
    std::vector<std::string> calls_;
};

// Holds two independent switches, both off at first. The context hands this object out through
// GetFeatureAPI until a test replaces that pointer.
class FakeConfFeatureAPI final : public IConfFeatureAPI {
public:
    void SetNotesGate(bool on) { notesGate_ = on; }
    void SetCCIEnabled(bool on) { cci_ = on; }
    bool IsNotesGateOn() override { return notesGate_; }
    bool IsCCIEnabled() override { return cci_; }

private:
    bool notesGate_ = false;
    bool cci_ = false;
};

// Keeps the offers as bools, while the interface answers with the ints 1 and 0. Both start as not
// offered.
class FakeConfAccount final : public IConfAccount {
public:
    void SetNewRecordingNotifyOffered(bool v) { newRecordings_ = v; }
    void SetActivityCenterOffered(bool v) { activityCenter_ = v; }
    int IsNewRecordingNotifyOffered() override { return newRecordings_ ? 1 : 0; }
    int IsActivityCenterOffered() override { return activityCenter_ ? 1 : 0; }

private:
    bool newRecordings_ = false;
    bool activityCenter_ = false;
};

// Most answers sit in plain members and are read back without side effects; some queries also note
// their arguments or their lock pointer. One lock value and one setter log serve the whole object,
// through the two bases. Assistant answers are delegated to bva_, and encryption and data-centre
// answers come from statistics_.
class FakeConfContext final : public IConfContext, public FakeLockedFlag, public FakeSetterLog {
public:
    // The signed-in account (present until a test sets null) and the option words.
    FakeConfAccount& Account() { return account_; }
    // The pointer is borrowed and must stay valid while it is set. Account() goes on returning the
    // built-in account, so SetAccount(&ctx.Account()) restores the default.
    void SetAccount(IConfAccount* account) { accountPtr_ = account; }
    IConfAccount* GetAccount() override { return accountPtr_; }
    // The word is passed through without interpretation. A second call replaces the first instead
    // of adding bits, so a test gives all bits in one call.
    void SetConfOptionBits(std::uint64_t bits) { confOptionBits_ = bits; }
    void SetAccountOptionBits(std::uint64_t bits) { accountOptionBits_ = bits; }
    std::uint64_t GetConfOptionBits() override { return confOptionBits_; }
    std::uint64_t GetAccountOptionBits() override { return accountOptionBits_; }
    // The idle minutes of the away status (-1, not set, until a test sets them).
    void SetIdleMinutes(int minutes) { idleMinutes_ = minutes; }
    int GetIdleMinutes() override { return idleMinutes_; }

    // Meetings settings answers; unset rows are not offered.
    void SetMeetingSettingRowVisible(int row, bool v) { rows_[row] = v; }
    void SetPersonalWallpaperAvailable(bool v) { wallpaper_ = v; }
    // Seeds the value without a log entry; SetAnimateEmojis writes the same member but logs the
    // call.
    void SetAnimateEmojisValue(bool v) { animateEmojis_ = v; }
    void SetRaiseHandChimeValue(bool v) { raiseHandChime_ = v; }
    // Holds the option of each IsRaiseHandChimeOn query in order, repeats included.
    // ClearSetterCalls does not empty this list.
    const std::vector<int>& RaiseHandChimeOptions() const { return raiseHandChimeOptions_; }
    // Uses find, so asking for an unknown row gives false and does not add the row to the map.
    bool IsMeetingSettingRowVisible(int row) override {
        auto it = rows_.find(row);
        return it != rows_.end() && it->second;
    }
    // One answer, also set through Bva().SetWebinar.
    void SetWebinar(bool v) { bva_.SetWebinar(v); }
    bool IsWebinar() override { return bva_.IsWebinar(); }
    // An empty description fails (0), like a host without one.
    void SetLockDescription(const std::string& text) { lockDescription_ = text; }
    // The arguments are stored before the emptiness check, so LockDescriptionArgs() tells what was
    // asked even when the query fails. On failure text keeps what the caller had in it.
    int GetLockDescription(int kind, int option, Vek::CStringT<char>& text) override {
        lockDescriptionArgs_ = {kind, option};
        if (lockDescription_.empty()) return 0;
        text = lockDescription_;
        return 1;
    }
    // Reads {0, 0} before the first query, which looks the same as a query with kind 0 and option
    // 0.
    std::pair<int, int> LockDescriptionArgs() const { return lockDescriptionArgs_; }
    bool IsPersonalWallpaperAvailable() override { return wallpaper_; }
    bool IsAnimateEmojisOn(bool* locked) override {
        // Fills the caller's out-flag; the value returned next does not depend on the lock.
        Answer(locked);
        return animateEmojis_;
    }
    // The query gives the new state immediately after this call. The lock is not consulted, so the
    // write goes through even after SetLocked(true).
    void SetAnimateEmojis(bool on) override {
        LogCall("SetAnimateEmojis", on);
        animateEmojis_ = on;
    }
    // The answer is the same whichever option is asked; the option is just noted for
    // RaiseHandChimeOptions().
    bool IsRaiseHandChimeOn(int option) override {
        raiseHandChimeOptions_.push_back(option);
        return raiseHandChime_;
    }
    void SetRaiseHandChime(bool on) override {
        LogCall("SetRaiseHandChime", on);
        raiseHandChime_ = on;
    }

    // Unset flags answer false.
    void SetFlag(int flagId, bool value) { flags_[flagId] = value; }
    // Sets the context's answer alone. The type-2 holder and the instance in it are separate
    // objects, and FakeConfApp::SetSecondInstance is the call that covers them as well.
    void SetSecondInstAvailable(bool v) { secondInst_ = v; }
    // Again just the answer; FakeConfApp::SetType4Instance also deals with the sub-conference
    // manager's instance.
    void SetInstType4Active(bool v) { type4Active_ = v; }
    void SetAlwaysShowToolbar(bool v) { alwaysShowToolbar_ = v; }
    void SetWindowViewRowVisible(bool v) { windowView_ = v; }
    void SetResetDisclaimerRowVisible(bool v) { resetDisclaimer_ = v; }
    FakeConfFeatureAPI& Features() { return features_; }
    // Null cuts the feature interface for callers. Features() still reaches the owned object,
    // whose switches keep their values for a later reconnect.
    void SetFeatureAPI(IConfFeatureAPI* api) { featuresPtr_ = api; }

    bool QueryFlag(int flagId) override;
    bool IsSecondInstAvailable() override { return secondInst_; }
    bool IsInstType4Active() override { return type4Active_; }
    bool IsAlwaysShowToolbar(bool* locked) override {
        Answer(locked);
        return alwaysShowToolbar_;
    }
    bool IsWindowViewRowVisible() override { return windowView_; }
    bool IsResetDisclaimerRowVisible() override { return resetDisclaimer_; }
    IConfFeatureAPI* GetFeatureAPI() override { return featuresPtr_; }

    // General settings answers; the auto-call query reports SetLocked() too.
    void SetThemeChoiceSuppressed(bool v) { themeSuppressed_ = v; }
    void SetBravaSectionAvailable(bool v) { bravaAvailable_ = v; }
    void SetBravaAlwaysUsable(bool v) { bravaAlwaysUsable_ = v; }
    void SetAutoCallAvailable(bool v) { autoCallAvailable_ = v; }
    void SetAutoCallValue(bool v) { autoCall_ = v; }  // as the host holds it, not logged
    // What SetAutoCallSetting received, in order.
    const std::vector<bool>& AutoCallSets() const { return autoCallSets_; }
    void SetPopOutWording(bool v) { popOutWording_ = v; }
    int IsPopOutWordingOn() override { return popOutWording_ ? 1 : 0; }
    void SetUSBDevicePromptSupported(bool v) { usbPromptSupported_ = v; }
    bool IsUSBDevicePromptSupported() override { return usbPromptSupported_; }
    bool IsThemeChoiceSuppressed() override { return themeSuppressed_; }
    bool IsBravaSectionAvailable() override { return bravaAvailable_; }
    bool IsBravaAlwaysUsable() override { return bravaAlwaysUsable_; }
    bool IsAutoCallAvailable() override { return autoCallAvailable_; }
    // Uses the lock shared by the whole context, so it also adds to LockedQueries() and replaces
    // LastLockedArg().
    bool GetAutoCallSetting(bool* locked) override {
        Answer(locked);
        return autoCall_;
    }
    // Goes through RecordHostCall and a list of bools rather than LogCall, so SetterCalls() does
    // not show it; a test checks AutoCallSets(). Two writes of the same value give two entries.
    void SetAutoCallSetting(bool on) override {
        RecordHostCall("SetAutoCallSetting", on);
        autoCallSets_.push_back(on);
        autoCall_ = on;
    }

    // Assistant answers (fake_host/bva_conf_fakes.h).
    FakeBvaConfContext& Bva() { return bva_; }
    // Passed on with the arguments unchanged, so result and output are those of
    // FakeBvaConfContext; seed them through Bva().
    bool GetCustomPolicyText(int kind, int item, Vek::CStringT<char>& out) override {
        return bva_.GetCustomPolicyText(kind, item, out);
    }
    bool HasOtherBvaAssets() override { return bva_.HasOtherBvaAssets(); }
    void GetNotesTranscriptRequestTexts(bool sameOrg, Vek::CStringT<char>& title,
                                        Vek::CStringT<char>& description) override {
        bva_.GetNotesTranscriptRequestTexts(sameOrg, title, description);
    }
    bool IsTranscriptDeleteOptionHidden() override { return bva_.IsTranscriptDeleteOptionHidden(); }
    std::uint32_t GetTranscriptPolishFlags() override { return bva_.GetTranscriptPolishFlags(); }
    // This topic comes from bva_ and is separate from the one FakeConfInst stores, so a test that
    // needs both to agree has to set both.
    bool GetMeetingTopic(Vek::CStringT<char>& topic) override { return bva_.GetMeetingTopic(topic); }
    halvo_data::BVAPrivilegeSettings GetBvaPrivilegeSettings() override { return bva_.GetBvaPrivilegeSettings(); }

    // Share capabilities of the meeting; unset: not offered.
    void SetHighFrameRateShareEnabled(bool v) { highFrameRateShare_ = v; }
    void SetShareFilterOptionAvailable(bool v) { shareFilterOption_ = v; }
    void SetVideoShareHWAccelOptionAvailable(bool v) { videoShareHwAccelOption_ = v; }
    int IsHighFrameRateShareEnabled() override { return highFrameRateShare_ ? 1 : 0; }
    int IsShareFilterOptionAvailable() override { return shareFilterOption_ ? 1 : 0; }
    int IsVideoShareHWAccelOptionAvailable() override { return videoShareHwAccelOption_ ? 1 : 0; }

    // Recordings and rooms answers.
    void SetInSubConference(bool v) { inSubConference_ = v; }
    int IsInSubConference() override { return inSubConference_ ? 1 : 0; }
    // Unset features answer the empty text.
    void SetServerFeature(const std::string& key, const std::string& domain, const std::string& value) {
        // Key and domain are joined with "@" into one map key: SetServerFeature("chat", "dom",
        // "1") stores "1" under "chat@dom".
        serverFeatures_[key + "@" + domain] = value;
    }
    Vek::CStringT<char> QueryServerFeature(const Vek::CStringT<char>& key, const Vek::CStringT<char>& domain) override {
        // The key must be built in the same form as in SetServerFeature, or stored values would
        // not be found. A miss adds nothing to the map and gives the same empty text as a stored
        // empty value.
        auto it = serverFeatures_.find(key.str() + "@" + domain.str());
        return Vek::CStringT<char>(it == serverFeatures_.end() ? std::string() : it->second);
    }
    void SetCloudStorageDisplayKind(std::int64_t v) { cloudStorageKind_ = v; }
    std::int64_t QueryCloudStorageDisplayKind() override { return cloudStorageKind_; }

    // Statistics: encryption and data centres.
    FakeContextStatistics& Statistics() { return statistics_; }
    // These getters read the fields of the record at call time, so a field changed through
    // Statistics() shows in the next query without a setter.
    std::uint32_t GetEncryptionAlgorithm() override { return statistics_.encryption; }
    std::uint32_t IsE2EEncryption() override { return statistics_.e2e; }
    std::uint32_t IsDataCenterControlledByOwner() override { return statistics_.ownerControlled; }
    std::uint32_t HasCustomDataCenterText() override { return statistics_.hasCustomText; }
    Vek::CStringT<char> GetCustomDataCenterText() override { return Vek::CStringT<char>(statistics_.customText); }
    std::uint32_t GetDataCenterRegionType() override { return statistics_.regionType; }
    // Both outputs are replaced. The list is cleared first, so a caller's vector with five old
    // entries ends with two when two locations are stored.
    void GetDataCenterList(Vek::CStringT<char>& region, std::vector<Vek::CStringT<char>>& locations) override {
        region = Vek::CStringT<char>(statistics_.region);
        locations.clear();
        for (const std::string& l : statistics_.locations) locations.emplace_back(l);
    }
    std::uint32_t IsHostDataCenterNameShown() override { return statistics_.hostNameShown; }
private:
    bool inSubConference_ = false;
    std::map<std::string, std::string> serverFeatures_;
    std::int64_t cloudStorageKind_ = 0;
    bool highFrameRateShare_ = false;
    bool shareFilterOption_ = false;
    bool videoShareHwAccelOption_ = false;
    std::string lockDescription_;
    std::pair<int, int> lockDescriptionArgs_{0, 0};
    std::map<int, bool> rows_;
    bool wallpaper_ = false;
    bool animateEmojis_ = false;
    bool raiseHandChime_ = false;
    std::vector<int> raiseHandChimeOptions_;
    bool usbPromptSupported_ = false;
    bool popOutWording_ = false;
    bool themeSuppressed_ = false;
    bool bravaAvailable_ = false;
    bool bravaAlwaysUsable_ = false;
    bool autoCallAvailable_ = false;
    bool autoCall_ = false;
    std::vector<bool> autoCallSets_;
    std::map<int, bool> flags_;
    bool secondInst_ = false;
    bool type4Active_ = false;
    bool alwaysShowToolbar_ = false;
    bool windowView_ = false;
    bool resetDisclaimer_ = false;
    FakeConfFeatureAPI features_;
    // Starts at the object's own member. Changing the pointer never affects the owned object,
    // which lives as long as the context.
    IConfFeatureAPI* featuresPtr_ = &features_;
    FakeBvaConfContext bva_;
    FakeConfAccount account_;
    IConfAccount* accountPtr_ = &account_;
    std::uint64_t confOptionBits_ = 0;
    std::uint64_t accountOptionBits_ = 0;
    FakeContextStatistics statistics_;
    // A negative start value leaves 0 minutes free as a value a test can choose.
    int idleMinutes_ = -1;
};

// The audio fakes log every setter, selection and test call as
// "Name(args)" (texts quoted, e.g. SelectMicDevice("m1", "Mic")) into the
// setting fake's SetterCalls(), device calls included, in order. Answers are
// settable; each query with a "locked" out-flag writes its own lock when one
// was set (SetLock(query name, true)), else the shared SetLocked().
class FakeAudioDeviceAPI final : public IAudioDeviceAPI {
public:
    // One role's stored selection. result defaults to 0, the same answer an unset role gives, so
    // set it along with the two texts.
    struct SelectedDevice {
        int result = 0;
        Vek::CStringT<char> id;
        Vek::CStringT<char> name;
    };

    // Replaces the whole list. GetSpeakerDevices copies it out, so a vector a caller already holds
    // does not follow later changes.
    void SetSpeakerDevices(std::vector<AudioDeviceInfo> d) { speakers_ = std::move(d); }
    void SetMicDevices(std::vector<AudioDeviceInfo> d) { mics_ = std::move(d); }
    void SetRingerDevices(std::vector<AudioDeviceInfo> d) { ringers_ = std::move(d); }
    // Unset roles answer 0.
    void SetSelectedDevice(int role, SelectedDevice device) { selected_[role] = std::move(device); }
    // Whether the role follows the system default, and the lock of that choice.
    void SetSpeakerFollowsSystem(bool v, bool locked = false) { speakerFollows_ = {v, locked}; }
    // The lock is a default argument, so a later call with just the first value also clears it:
    // SetMicFollowsSystem(true, true) and then SetMicFollowsSystem(false) leaves the choice
    // unlocked.
    void SetMicFollowsSystem(bool v, bool locked = false) { micFollows_ = {v, locked}; }
    // Results of the selections (default true); an accepted one makes the
    // device current, or follows the system again for an empty id.
    void SetSelectResult(bool speaker, bool mic) { selectSpeakerResult_ = speaker, selectMicResult_ = mic; }
    // Speaker, microphone and ringer volumes are independent floats starting at 0, and their
    // seeding setters check no range.
    void SetSpeakerVolumeValue(float v) { speakerVolume_ = v; }
    void SetMicVolumeValue(float v) { micVolume_ = v; }
    void SetRingerVolumeValue(float v) { ringerVolume_ = v; }
    // Unset roles leave the caller's default.
    void SetVolumeControl(int role, bool controllable) { volumeControl_[role] = controllable; }
    void SetSpatialAudioSupported(bool v) { spatialSupported_ = v; }
    // The channel count and the unused-channel bits.
    void SetInputChannels(unsigned int count, std::bitset<32> unused) { channels_ = count, channelStates_ = unused; }
    // Where calls are logged (the setting fake installs its log).
    void SetCallLog(std::function<void(std::string)> log) { log_ = std::move(log); }

    // Observed.
    const std::vector<int>& VolumeFlagsSeen() const { return volumeFlags_; }

    void GetSpeakerDevices(std::vector<AudioDeviceInfo>& out) override { out = speakers_; }
    void GetMicDevices(std::vector<AudioDeviceInfo>& out) override { out = mics_; }
    void GetRingerDevices(std::vector<AudioDeviceInfo>& out) override { out = ringers_; }
    int GetSelectedDevice(int role, Vek::CStringT<char>& id, Vek::CStringT<char>& name) override;
    // Answers with the choice made by SetSpeakerFollowsSystem, not with the contents of the
    // speaker list; an empty list does not change the result.
    bool IsSpeakerDeviceAvailable(bool* locked) override { return Follows(speakerFollows_, locked); }
    bool IsMicDeviceAvailable(bool* locked) override { return Follows(micFollows_, locked); }
    bool SelectSpeakerDevice(const Vek::CStringT<char>& id, const Vek::CStringT<char>& name) override;
    bool SelectMicDevice(const Vek::CStringT<char>& id, const Vek::CStringT<char>& name) override;
    void SelectRingerDevice(const Vek::CStringT<char>& id) override;
    void SetSpeakerVolume(const float& volume) override;
    void SetMicVolume(const float& volume) override;
    void SetRingerVolume(float volume) override;
    void GetSpeakerVolume(float& volume, int flag) override;
    void GetMicVolume(float& volume, int flag) override;
    // Takes no flag, unlike the speaker and microphone queries, so it adds nothing to
    // VolumeFlagsSeen().
    void GetRingerVolume(float& volume) override { volume = ringerVolume_; }
    void QueryDeviceVolumeControl(int role, bool& controllable) override;
    bool IsSpatialAudioSupported() override { return spatialSupported_; }
    unsigned int GetInputChannels(int option, std::bitset<32>& states, Vek::CStringT<char>& text) override;

private:
    // Each follow choice carries its own lock as the second value of the pair, so the setting
    // fake's SetLocked() has no influence here and its LockedQueries() does not count these calls.
    // For {true, false} the function returns true and writes false; a null out-flag is accepted.
    static bool Follows(const std::pair<bool, bool>& v, bool* locked) {
        if (locked) *locked = v.second;
        return v.first;
    }
    // Without an installed log the text is dropped, so a device fake can also be used alone.
    void Log(std::string text) {
        if (log_) log_(std::move(text));
    }
    static void MakeCurrent(std::vector<AudioDeviceInfo>& devices, std::pair<bool, bool>& follows,
                            const Vek::CStringT<char>& id);

    std::vector<AudioDeviceInfo> speakers_;
    std::vector<AudioDeviceInfo> mics_;
    std::vector<AudioDeviceInfo> ringers_;
    std::map<int, SelectedDevice> selected_;
    std::pair<bool, bool> speakerFollows_{false, false};
    std::pair<bool, bool> micFollows_{false, false};
    bool selectSpeakerResult_ = true;
    bool selectMicResult_ = true;
    float speakerVolume_ = 0;
    float micVolume_ = 0;
    float ringerVolume_ = 0;
    std::map<int, bool> volumeControl_;
    bool spatialSupported_ = false;
    unsigned int channels_ = 0;
    std::bitset<32> channelStates_;
    std::function<void(std::string)> log_;
    std::vector<int> volumeFlags_;
};

// Keeps two kinds of state. The join, mute and prompt settings have members of their own and use
// the shared lock where they have an out-flag; the other settings mostly live in answers_ and
// locks_, keyed by query name. The strings in the Set and Query calls are therefore keys: a setter
// and its query must spell them alike, or a written value is not read back.
class FakeAudioSettingAPI final : public IAudioSettingAPI, public FakeLockedFlag, public FakeSetterLog {
public:
    FakeAudioSettingAPI();
    // devicePtr_ points at this object's own device_. A copied object would go on pointing into
    // its source, so copying is ruled out.
    FakeAudioSettingAPI(const FakeAudioSettingAPI&) = delete;
    FakeAudioSettingAPI& operator=(const FakeAudioSettingAPI&) = delete;

    // Meetings settings: values as the host holds them (setting them logs nothing).
    void SetJoinMutedValue(bool v) { joinMuted_ = v; }
    void SetAutoJoinComputerAudioValue(bool v) { autoJoinAudio_ = v; }
    void SetHoldSpaceToUnmuteValue(bool v) { holdSpace_ = v; }
    void SetMuteChimeValue(bool v) { muteChime_ = v; }
    void SetSkipAudioPromptsValue(bool v) { skipPrompts_ = v; }
    // Calls Answer directly, so a lock set by name with SetLock does not reach this query;
    // SetLocked decides it. The same holds for IsAutoJoinComputerAudio.
    bool IsJoinMuted(bool* locked) override {
        Answer(locked);
        return joinMuted_;
    }
    // The assignment itself is the logged argument: the member takes the new value first and that
    // value is then formatted, so the query and the log agree.
    void SetJoinMuted(bool on) override { LogCall("SetJoinMuted", joinMuted_ = on); }
    bool IsAutoJoinComputerAudio(bool* locked) override {
        Answer(locked);
        return autoJoinAudio_;
    }
    void SetAutoJoinComputerAudio(bool on) override { LogCall("SetAutoJoinComputerAudio", autoJoinAudio_ = on); }
    bool IsHoldSpaceToUnmute() override { return holdSpace_; }
    void SetHoldSpaceToUnmute(bool on) override { LogCall("SetHoldSpaceToUnmute", holdSpace_ = on); }
    bool IsMuteChimeOn() override { return muteChime_; }
    void SetMuteChime(bool on) override { LogCall("SetMuteChime", muteChime_ = on); }
    bool IsSkipAudioPrompts() override { return skipPrompts_; }
    void SetSkipAudioPrompts(bool on) override { LogCall("SetSkipAudioPrompts", skipPrompts_ = on); }

    // Gives the concrete fake for seeding. Callers get devicePtr_ instead, which may be null or
    // another object.
    FakeAudioDeviceAPI& Device() { return device_; }
    // The object is borrowed, not owned; pass &Device() to connect the built-in one again.
    void SetDeviceAPI(IAudioDeviceAPI* api) { devicePtr_ = api; }

    // Audio answers by query name ("IsMultiChannelInputOn", "GetAudioProfile",
    // ...); a setter also changes its query's answer, as the host would.
    // Unset booleans answer false, unset numbers 0 (GetAudioProfile: 1).
    void SetAnswer(const std::string& query, int value) { answers_[query] = value; }
    int AnswerOf(const std::string& query) const;
    void SetLock(const std::string& query, bool locked) { locks_[query] = locked; }
    void SetVoicePrintRecorded(int entry, bool v) { voicePrints_[entry] = v; }
    void SetFlag(int flagId, bool v) { flags_[flagId] = v; }
    // Results of the test calls (default success); handles count up from 100.
    void SetSpeakerTestResult(int r) { speakerTestResult_ = r; }
    void SetMicTestResult(bool r) { micTestResult_ = r; }
    void SetPlaybackResult(bool r) { playbackResult_ = r; }
    // Computed from the counter, which starts at 100, so 99 means that no handle has been given
    // out yet.
    std::uint32_t LastHandle() const { return nextHandle_ - 1; }
    // Runs before IsLivePerformanceAudioSupported answers (the answer may be changed in it).
    void SetBeforeLivePerformanceQuery(std::function<void()> fn) { beforeLiveQuery_ = std::move(fn); }
    int LivePerformanceQueries() const { return liveQueries_; }

    // The host's notifications to the audio settings model.
    void RaiseDeviceStatus(int cmd, unsigned int ret, unsigned int handle);
    void RaiseSpeakerLevel(unsigned int level, unsigned int handle);
    void RaiseMicLevel(unsigned int level);
    void RaiseAudioLevel(unsigned int level, unsigned int handle, int isMic);
    void RaiseTestPlaybackStopped(int isMic);
    void RaiseMicTestEnd();
    void RaiseSpeakerTestEnd();
    void RaiseAudioChanged(unsigned int type, unsigned int handle);
    void RaiseMicDeviceChanged(unsigned int status);
    void RaiseSpeakerDeviceChanged(unsigned int status);
    void RaiseSelectedMicChanged();
    void RaiseSelectedSpeakerChanged();
    void RaiseSpeakerEmbInfoChanged(bool manual);
    void RaisePackageDownloaded();
    void RaiseRecordingWindowClosed();

    IAudioDeviceAPI* GetDeviceAPI() override { return devicePtr_; }
    // Reads the answer straight from the map because the interface gives this query no out-flag;
    // the queries by name that have one go through Query.
    bool IsSpatialAudioOn() override { return AnswerOf("IsSpatialAudioOn") != 0; }
    void SetSpatialAudioOn(bool on) override { Set("SetSpatialAudioOn", "IsSpatialAudioOn", on); }
    bool IsSeparateRingerDeviceOn(bool* locked) override { return Query("IsSeparateRingerDeviceOn", locked) != 0; }
    void SetSeparateRingerDeviceOn(bool on) override {
        Set("SetSeparateRingerDeviceOn", "IsSeparateRingerDeviceOn", on);
    }
    // Writes the answer read by IsOriginalSoundEchoCancellationOn, so that query returns true
    // after SetAudioProfileOption(true). GetAudioProfile has its own entry and does not change.
    void SetAudioProfileOption(bool on) override {
        Set("SetAudioProfileOption", "IsOriginalSoundEchoCancellationOn", on);
    }
    // Returns the number itself, without the != 0 test of the boolean queries, since one int map
    // holds both kinds.
    int GetOptimizedAudioLevel(bool* locked) override { return Query("GetOptimizedAudioLevel", locked); }
    void SetOptimizedAudioLevel(int level) override { Set("SetOptimizedAudioLevel", "GetOptimizedAudioLevel", level); }
    int StartSpeakerTest(const Vek::CStringT<char>& deviceId, std::uint32_t& handle, bool spatial,
                         float volumeFactor) override;
    void StopSpeakerTest(std::uint32_t handle) override;
    bool StartMicTest(const Vek::CStringT<char>& deviceId, int mode) override;
    // LogText adds nothing to the text, so the parentheses are written out to match the form
    // CallText gives a call without arguments.
    void StopMicTest() override { LogText("StopMicTest()"); }
    bool PlayRecordedMicTest(std::uint32_t& handle) override;
    bool IsVoicePrintRecorded(int entry) override;
    // The interface returns this one through a reference. The caller's variable is written on each
    // call, with false when no answer was set.
    void IsAutoAdjustMicVolumeOn(bool& on) override { on = AnswerOf("IsAutoAdjustMicVolumeOn") != 0; }
    void SetAutoAdjustMicVolume(bool on) override { Set("SetAutoAdjustMicVolume", "IsAutoAdjustMicVolumeOn", on); }
    bool IsMultiChannelInputOn(bool* locked) override { return Query("IsMultiChannelInputOn", locked) != 0; }
    void SetMultiChannelInputOn(bool on) override { Set("SetMultiChannelInputOn", "IsMultiChannelInputOn", on); }
    bool IsHeadsetButtonSyncOn(bool* locked) override { return Query("IsHeadsetButtonSyncOn", locked) != 0; }
    void SetHeadsetButtonSyncOn(bool on) override { Set("SetHeadsetButtonSyncOn", "IsHeadsetButtonSyncOn", on); }
    bool IsSyncOnAirOn(bool* locked) override { return Query("IsSyncOnAirOn", locked) != 0; }
    void SetSyncOnAirOn(bool on) override { Set("SetSyncOnAirOn", "IsSyncOnAirOn", on); }
    bool IsUSBDevicePromptOn(int option) override;
    // Stores one answer under the plain query name; the option that IsUSBDevicePromptOn takes is
    // not part of the key.
    void SetUSBDevicePromptOn(bool on) override { Set("SetUSBDevicePromptOn", "IsUSBDevicePromptOn", on); }
    bool IsHighFidelityMusicModeOn(bool* locked) override { return Query("IsHighFidelityMusicModeOn", locked) != 0; }
    void SetHighFidelityMusicModeOn(bool on) override {
        Set("SetHighFidelityMusicModeOn", "IsHighFidelityMusicModeOn", on);
    }
    bool IsOriginalSoundEchoCancellationOn(bool* locked) override {
        return Query("IsOriginalSoundEchoCancellationOn", locked) != 0;
    }
    bool IsStereoAudioOn() override { return AnswerOf("IsStereoAudioOn") != 0; }
    void SetStereoAudioOn(bool on) override { Set("SetStereoAudioOn", "IsStereoAudioOn", on); }
    int GetEchoCancellationLevel(int option) override;
    void SetEchoCancellationLevel(int level) override {
        Set("SetEchoCancellationLevel", "GetEchoCancellationLevel", level);
    }
    bool IsLivePerformanceAudioEnabled(bool* locked) override {
        return Query("IsLivePerformanceAudioEnabled", locked) != 0;
    }
    // Named Enable rather than Set, yet tied to its query in the same way: after
    // EnableLivePerformanceAudio(true) the answer under IsLivePerformanceAudioEnabled is on.
    void EnableLivePerformanceAudio(bool on) override {
        Set("EnableLivePerformanceAudio", "IsLivePerformanceAudioEnabled", on);
    }
    int IsLivePerformanceAudioSupported(int& reserved) override;
    int GetAudioProfile(bool* locked) override { return Query("GetAudioProfile", locked); }
    void SetAudioProfile(int profile) override { Set("SetAudioProfile", "GetAudioProfile", profile); }
    bool QueryFlag(int flagId) override;

    // The remote audio control requests, as "Name(userId, argument)" texts in order.
    const std::vector<std::string>& RemoteRequests() const { return remoteRequests_; }
    // Remote requests have a list of their own, so ClearSetterCalls leaves them and this call
    // leaves the setter log.
    void ClearRemoteRequests() { remoteRequests_.clear(); }
    // The device id appears without quotes: user 7 and id m1 give SelectRemoteAudioControlMic(7,
    // m1). The request is just noted; the local device fake does not change.
    void SelectRemoteAudioControlMic(std::uint32_t userId, const Vek::CStringT<char>& deviceId) override {
        RecordRemote("SelectRemoteAudioControlMic", userId, deviceId.str());
    }
    void SelectRemoteAudioControlSpeaker(std::uint32_t userId, const Vek::CStringT<char>& deviceId) override {
        RecordRemote("SelectRemoteAudioControlSpeaker", userId, deviceId.str());
    }
    void SetRemoteAudioControlMicVolume(std::uint32_t userId, std::uint8_t volume) override {
        // std::to_string takes the 8-bit volume as a number, so 128 is written as three digits and
        // not as one character.
        RecordRemote("SetRemoteAudioControlMicVolume", userId, std::to_string(volume));
    }
    void SetRemoteAudioControlSpeakerVolume(std::uint32_t userId, std::uint8_t volume) override {
        RecordRemote("SetRemoteAudioControlSpeakerVolume", userId, std::to_string(volume));
    }
    void MuteRemoteAudioControlMic(std::uint32_t userId, bool mute) override {
        RecordRemote("MuteRemoteAudioControlMic", userId, mute ? "true" : "false");
    }
    // Sound files played and stopped, logged as PlaySoundFile("path", volume) -> id
    // and StopSound(id); ids count up from 500. Results default to success.
    void SetPlaySoundResult(int r) { playSoundResult_ = r; }
    void SetStopSoundResult(int r) { stopSoundResult_ = r; }
    // The counter starts at 500, so 499 means that no sound has been given an id yet.
    unsigned int LastSoundId() const { return nextSoundId_ - 1; }
    int PlaySoundFile(const Vek::CStringT<char>& path, unsigned int& soundId, float volume) override;
    int StopSound(unsigned int soundId) override;
    // Answer "GetMicPermissionStatus" (0 until set).
    int GetMicPermissionStatus() override { return Query("GetMicPermissionStatus", nullptr); }

    // Statistics: the audio record.
    void SetAudioStatistics(const MediaStatisticsRecord& r) { audioStats_ = r; }
    void QueryAudioStatistics(MediaStatisticsRecord& record, std::uint32_t size) override {
        // Copied just when the caller's size equals that of this structure. With another size the
        // caller's record stays as it was, and nothing reports it because the function returns
        // void.
        if (size == sizeof(MediaStatisticsRecord)) record = audioStats_;
    }
private:
    int Query(const std::string& name, bool* locked);
    // The overloads keep the argument's type: a bool setter reaches this one and an int setter the
    // next by exact match, so a level or profile number is not reduced to a switch.
    void Set(const std::string& setter, const std::string& query, bool on);
    void Set(const std::string& setter, const std::string& query, int value);

    // Builds the text by hand, so arg appears exactly as given, without the quotes CallText would
    // add to a string.
    void RecordRemote(const char* name, std::uint32_t userId, const std::string& arg) {
        remoteRequests_.push_back(std::string(name) + "(" + std::to_string(userId) + ", " + arg + ")");
        HostCalls().Add(remoteRequests_.back());
    }
    std::vector<std::string> remoteRequests_;
    bool joinMuted_ = false;
    bool autoJoinAudio_ = false;
    bool holdSpace_ = false;
    bool muteChime_ = false;
    bool skipPrompts_ = false;
    FakeAudioDeviceAPI device_;
    IAudioDeviceAPI* devicePtr_ = &device_;
    // Booleans are held as 0 and 1 beside plain numbers; the query method decides how an entry is
    // read.
    std::map<std::string, int> answers_;
    std::map<std::string, bool> locks_;
    std::map<int, bool> voicePrints_;
    std::map<int, bool> flags_;
    int speakerTestResult_ = 1;
    bool micTestResult_ = true;
    bool playbackResult_ = true;
    std::uint32_t nextHandle_ = 100;
    std::function<void()> beforeLiveQuery_;
    int liveQueries_ = 0;
    int playSoundResult_ = 1;
    int stopSoundResult_ = 1;
    unsigned int nextSoundId_ = 500;
    MediaStatisticsRecord audioStats_;
};

// The Set... methods belong to the test and the Apply... methods to the interface. Both write the
// same members, but just the Apply... ones leave a log entry.
class FakeVideoDeviceAPI final : public IVideoDeviceAPI, public FakeLockedFlag, public FakeSetterLog {
public:
    void ApplyAlwaysDisplayParticipantName(bool on) override {
        LogCall("ApplyAlwaysDisplayParticipantName", alwaysName_ = on);
    }
    void ApplyHideNonVideoParticipants(bool hide) override {
        LogCall("ApplyHideNonVideoParticipants", hideNonVideo_ = hide);
    }
    void SetAlwaysDisplayParticipantName(bool v) { alwaysName_ = v; }
    void SetHideNonVideoParticipants(bool v) { hideNonVideo_ = v; }
    bool IsAlwaysDisplayParticipantName() override { return alwaysName_; }
    // The lock is the one of this device object; SetLocked on the video setting fake that owns it
    // does not reach here.
    bool IsHideNonVideoParticipants(bool* locked) override {
        Answer(locked);
        return hideNonVideo_;
    }

private:
    bool alwaysName_ = false;
    bool hideNonVideo_ = false;
};

class FakeVideoSettingAPI final : public IVideoSettingAPI, public FakeLockedFlag, public FakeSetterLog {
public:
    // Meetings settings: values as the host holds them (setting them logs nothing).
    void SetPreviewOffWhenJoiningValue(bool v) { previewOff_ = v; }
    void SetJoinWithCameraOffValue(bool v) { cameraOff_ = v; }
    void SetHideMyOwnVideoValue(bool v) { hideMyVideo_ = v; }
    void SetSelfViewModeValue(int v) { selfViewMode_ = v; }
    void SetShowMeAsActiveSpeakerValue(bool v) { showMeAsSpeaker_ = v; }
    void SetLargeGalleryAvailability(int v) { largeGallery_ = v; }
    const std::vector<int>& LargeGalleryOptions() const { return largeGalleryOptions_; }
    void SetReactionsAboveToolbarValue(bool v) { reactionsAbove_ = v; }
    void SetGestureReactionsValue(bool v) { gestures_ = v; }
    void SetGestureReactionsSupported(bool v) { gesturesSupported_ = v; }
    void SetStopIncomingVideoValue(bool v) { stopIncoming_ = v; }
    void SetOptimizeIncomingVideoValue(bool v) { optimizeIn_ = v; }
    void SetOptimizeOutgoingVideoValue(bool v) { optimizeOut_ = v; }
    // Kept per option, so turning one on leaves the others as they were; an option never set
    // answers false.
    void SetHwAccelerationValue(int option, bool v) { hwAccel_[option] = v; }
    // What IsHwAccelerationSupported answers and writes into its detail.
    void SetHwAccelerationSupport(int option, bool supported, int detail) { hwSupport_[option] = {supported, detail}; }
    // The computer's figures; unset: the query fails.
    void SetSystemStatistics(std::optional<SystemStatisticsRecord> r) { systemStats_ = r; }
    bool QuerySystemStatistics(SystemStatisticsRecord& record, int flag) override {
        (void)flag;
        // Without figures the caller's record stays untouched and false is returned.
        if (systemStats_) record = *systemStats_;
        return systemStats_.has_value();
    }

    bool IsPreviewOffWhenJoining(bool* locked) override {
        Answer(locked);
        return previewOff_;
    }
    // The write is accepted whatever SetLocked says. To show that a caller respects a lock, a test
    // therefore checks that this call is absent from SetterCalls().
    void SetPreviewOffWhenJoining(bool off) override { LogCall("SetPreviewOffWhenJoining", previewOff_ = off); }
    bool IsJoinWithCameraOff(bool* locked) override {
        Answer(locked);
        return cameraOff_;
    }
    void SetJoinWithCameraOff(bool on) override { LogCall("SetJoinWithCameraOff", cameraOff_ = on); }
    bool IsHideMyOwnVideo(bool* locked) override {
        Answer(locked);
        return hideMyVideo_;
    }
    void SetHideMyOwnVideo(bool hide) override { LogCall("SetHideMyOwnVideo", hideMyVideo_ = hide); }
    int GetSelfViewMode(bool* locked) override {
        Answer(locked);
        return selfViewMode_;
    }
    // The number is kept and logged as it comes: after SetSelfViewMode(2) the query returns 2, and
    // no range is checked.
    void SetSelfViewMode(int mode) override { LogCall("SetSelfViewMode", selfViewMode_ = mode); }
    bool IsShowMeAsActiveSpeaker(bool* locked) override {
        Answer(locked);
        return showMeAsSpeaker_;
    }
    void SetShowMeAsActiveSpeaker(bool on) override { LogCall("SetShowMeAsActiveSpeaker", showMeAsSpeaker_ = on); }
    // Returns the same availability for whichever option is asked and keeps the options in
    // LargeGalleryOptions(), where a test sees what the caller wanted to know.
    int QueryLargeGalleryAvailability(int option) override {
        largeGalleryOptions_.push_back(option);
        return largeGallery_;
    }
    bool IsReactionsAboveToolbar(bool* locked) override {
        Answer(locked);
        return reactionsAbove_;
    }
    void SetReactionsAboveToolbar(bool on) override { LogCall("SetReactionsAboveToolbar", reactionsAbove_ = on); }
    // Value and support are separate answers: this can be true while IsGestureReactionsSupported()
    // is false, so a test sets both to describe a usable feature. Within this class the value
    // changes through SetGestureReactionsValue alone.
    bool IsGestureReactionsOn(bool* locked) override {
        Answer(locked);
        return gestures_;
    }
    bool IsGestureReactionsSupported() override { return gesturesSupported_; }
    bool IsStopIncomingVideo(bool* locked) override {
        Answer(locked);
        return stopIncoming_;
    }
    void SetStopIncomingVideo(bool on) override { LogCall("SetStopIncomingVideo", stopIncoming_ = on); }
    bool IsOptimizeIncomingVideo(bool* locked) override {
        Answer(locked);
        return optimizeIn_;
    }
    void SetOptimizeIncomingVideo(bool on) override { LogCall("SetOptimizeIncomingVideo", optimizeIn_ = on); }
    bool IsOptimizeOutgoingVideo(bool* locked) override {
        Answer(locked);
        return optimizeOut_;
    }
    void SetOptimizeOutgoingVideo(bool on) override { LogCall("SetOptimizeOutgoingVideo", optimizeOut_ = on); }
    void SetPostProcessing(int value) override {
        LogCall("SetPostProcessing", value);
        // SetIntSetting(219, ...) writes the same entry, so the later of the two calls wins. The
        // number here has to stay the id under which the value is read back.
        ints_[219] = value;
    }
    void SetCapturingMethod(int value) override {
        LogCall("SetCapturingMethod", value);
        // Same arrangement under id 221: the log keeps the call, and the map entry keeps the value
        // for a read by id.
        ints_[221] = value;
    }
    // One lock covers all options, while the value is looked up per option. Answer runs before the
    // lookup, so the out-flag is filled for an unknown option too.
    bool IsHwAccelerationOn(int option, bool* locked) override {
        Answer(locked);
        auto it = hwAccel_.find(option);
        return it != hwAccel_.end() && it->second;
    }
    // The option is part of the logged text, so SetHwAcceleration(1, true) and
    // SetHwAcceleration(2, true) can be told apart.
    void SetHwAcceleration(int option, bool on) override {
        LogCall("SetHwAcceleration", option, on);
        hwAccel_[option] = on;
    }
    // An option without an entry returns false and leaves detail alone. A known one writes detail
    // whatever the support is: after SetHwAccelerationSupport(3, false, 7) the query returns false
    // with detail 7.
    bool IsHwAccelerationSupported(int option, int& detail) override {
        auto it = hwSupport_.find(option);
        if (it == hwSupport_.end()) return false;
        detail = it->second.second;
        return it->second.first;
    }

    FakeVideoDeviceAPI& Device() { return device_; }
    void SetDeviceAPI(IVideoDeviceAPI* api) { devicePtr_ = api; }
    void SetRenderingMethod(int v) { rendering_ = v; }
    // Unset settings answer 0.
    void SetIntSetting(int settingId, int v) { ints_[settingId] = v; }
    // What QueryWindowModeOption writes into its two outputs.
    void SetWindowModeOutputs(int first, int second) { windowMode_ = {first, second}; }
    const std::vector<int>& WindowModeOptionArgs() const { return windowModeArgs_; }

    IVideoDeviceAPI* GetDeviceAPI() override { return devicePtr_; }
    int GetRenderingMethod() override { return rendering_; }
    int GetIntSetting(int settingId, bool* locked) override;
    // The same pair comes back for any option; the option is just noted in WindowModeOptionArgs().
    // Both outputs are written on each call, as 0 and 0 until a test sets them.
    void QueryWindowModeOption(int& first, int& second, int option) override {
        windowModeArgs_.push_back(option);
        first = windowMode_.first;
        second = windowMode_.second;
    }

    // Statistics: the video record and the user's own outgoing video.
    void SetVideoStatistics(const MediaStatisticsRecord& r) { videoStats_ = r; }
    FakeSendInfos& VideoSendInfos() { return videoSendInfos_; }
    void QueryVideoStatistics(MediaStatisticsRecord& record, std::uint32_t size) override {
        // A different size leaves the record as it was, so a mismatch shows as unchanged data and
        // not as an error.
        if (size == sizeof(MediaStatisticsRecord)) record = videoStats_;
    }
    // Writes two outputs: scratch gets the same record as the statistics query, here without a
    // size check, and videoSendInfos_ fills the block for the given user id.
    void QueryVideoSendInfo(std::uint32_t userId, SendInfoBlock& block, MediaStatisticsRecord& scratch) override {
        scratch = videoStats_;
        videoSendInfos_.Fill(userId, block);
    }
private:
    std::optional<SystemStatisticsRecord> systemStats_;
    bool previewOff_ = false;
    bool cameraOff_ = false;
    bool hideMyVideo_ = false;
    int selfViewMode_ = 0;
    bool showMeAsSpeaker_ = false;
    int largeGallery_ = 0;
    std::vector<int> largeGalleryOptions_;
    bool reactionsAbove_ = false;
    bool gestures_ = false;
    bool gesturesSupported_ = false;
    bool stopIncoming_ = false;
    bool optimizeIn_ = false;
    bool optimizeOut_ = false;
    std::map<int, bool> hwAccel_;
    std::map<int, std::pair<bool, int>> hwSupport_;
    FakeVideoDeviceAPI device_;
    IVideoDeviceAPI* devicePtr_ = &device_;
    int rendering_ = 0;
    // Written by SetIntSetting, SetPostProcessing and SetCapturingMethod alike; the last write to
    // an id stays.
    std::map<int, int> ints_;
    std::pair<int, int> windowMode_{0, 0};
    std::vector<int> windowModeArgs_;
    MediaStatisticsRecord videoStats_;
    FakeSendInfos videoSendInfos_;
};

// The share configuration. Its option queries answer by name
// ("GetShowGreenBorder", "GetShareFpsLimit", ...; unset: 0 or false) and a
// setter logs its call ("SetShareFpsLimit(10)") and changes its query's
// answer, as the host would. Each query with a "locked" out-flag writes its
// own lock when one was set (SetLock(query name, true)), else SetLocked().
class FakeShareOptionAPI final : public IShareOptionAPI, public FakeLockedFlag, public FakeSetterLog {
public:
    // Seeds an answer without logging it. For a boolean query any value other than 0 reads as
    // true. The name must match the query method's; a misspelt one is stored, but no query reads
    // it.
    void SetAnswer(const std::string& query, int value) { answers_[query] = value; }
    // Uses find, so the lookup stays const and adds no entries; the boolean queries turn the 0 of
    // an unset name into false.
    int AnswerOf(const std::string& query) const {
        auto it = answers_.find(query);
        return it == answers_.end() ? 0 : it->second;
    }
    // An entry takes precedence in both directions: after SetLocked(true) and
    // SetLock("GetShowGreenBorder", false) that query reports unlocked, while queries without an
    // entry report locked.
    void SetLock(const std::string& query, bool locked) { locks_[query] = locked; }
    // How often a query with a "locked" out-flag was asked.
    int QueriesOf(const std::string& query) const {
        // The counting happens inside Query, so GetLimitShareFps and GetShareFpsLimit, which have
        // no out-flag, stay at 0 here.
        auto it = queryCounts_.find(query);
        return it == queryCounts_.end() ? 0 : it->second;
    }

    void SetVideoShareHWAccel(bool on) override { Set("SetVideoShareHWAccel", "GetVideoShareHWAccel", on); }
    bool GetVideoShareHWAccel(bool* locked) override { return Query("GetVideoShareHWAccel", locked) != 0; }
    // The switch and the number are separate answers: SetLimitShareFps(false) does not reset what
    // GetShareFpsLimit returns.
    void SetLimitShareFps(bool on) override { Set("SetLimitShareFps", "GetLimitShareFps", on); }
    bool GetLimitShareFps() override { return AnswerOf("GetLimitShareFps") != 0; }
    void SetShareFpsLimit(int fps) override { SetInt("SetShareFpsLimit", "GetShareFpsLimit", fps); }
    int GetShareFpsLimit() override { return AnswerOf("GetShareFpsLimit"); }
    void SetShowGreenBorder(bool on) override { Set("SetShowGreenBorder", "GetShowGreenBorder", on); }
    bool GetShowGreenBorder(bool* locked) override { return Query("GetShowGreenBorder", locked) != 0; }
    // Modes go through SetInt and keep their number; Set takes a bool and would reduce a mode of 3
    // to 1.
    void SetScreenCaptureMode(int mode) override { SetInt("SetScreenCaptureMode", "GetScreenCaptureMode", mode); }
    int GetScreenCaptureMode(bool* locked) override { return Query("GetScreenCaptureMode", locked); }
    void SetShareSelectedAppOnly(bool on) override { Set("SetShareSelectedAppOnly", "GetShareSelectedAppOnly", on); }
    bool GetShareSelectedAppOnly(bool* locked) override { return Query("GetShareSelectedAppOnly", locked) != 0; }
    void SetShowOwnWindowsInShare(bool on) override {
        Set("SetShowOwnWindowsInShare", "GetShowOwnWindowsInShare", on);
    }
    bool GetShowOwnWindowsInShare(bool* locked) override { return Query("GetShowOwnWindowsInShare", locked) != 0; }
    void SetIncludeSharingToolbar(bool on) override {
        Set("SetIncludeSharingToolbar", "GetIncludeSharingToolbar", on);
    }
    bool GetIncludeSharingToolbar(bool* locked) override { return Query("GetIncludeSharingToolbar", locked) != 0; }
    void SetUseTcpForShare(bool on) override { Set("SetUseTcpForShare", "GetUseTcpForShare", on); }
    bool GetUseTcpForShare(bool* locked) override { return Query("GetUseTcpForShare", locked) != 0; }
    void SetWindowsSharedMode(int mode) override { SetInt("SetWindowsSharedMode", "GetWindowsSharedMode", mode); }
    int GetWindowsSharedMode(bool* locked) override { return Query("GetWindowsSharedMode", locked); }
    // Meetings and rooms have separate entries, so setting one behaviour leaves the other
    // unchanged.
    void SetShareButtonBehaviorMeeting(int behavior) override {
        SetInt("SetShareButtonBehaviorMeeting", "GetShareButtonBehaviorMeeting", behavior);
    }
    int GetShareButtonBehaviorMeeting(bool* locked) override { return Query("GetShareButtonBehaviorMeeting", locked); }
    void SetShareButtonBehaviorRooms(int behavior) override {
        SetInt("SetShareButtonBehaviorRooms", "GetShareButtonBehaviorRooms", behavior);
    }
    int GetShareButtonBehaviorRooms(bool* locked) override { return Query("GetShareButtonBehaviorRooms", locked); }

    // Seeds the value without a record; the interface's own write is
    // ApplySilenceNotificationWhenSharing, which notes each value.
    void SetSilenceNotificationWhenSharing(bool v) { silence_ = v; }
    void SetAutoDimValue(bool v) { autoDim_ = v; }
    // What SetAutoDimOption received, in order.
    const std::vector<bool>& AutoDimWrites() const { return autoDimWrites_; }
    int GetAutoDimOption(int option) override {
        (void)option;
        // One value is answered for all options, as an int because the interface asks for one.
        return autoDim_ ? 1 : 0;
    }
    void SetAutoDimOption(bool on) override {
        RecordHostCall("SetAutoDimOption", on);
        // The assignment yields the stored value, which is then appended: true followed by false
        // leaves AutoDimWrites() as {true, false} and the query at 0. SetterCalls() does not list
        // these writes.
        autoDimWrites_.push_back(autoDim_ = on);
    }
    // Calls Answer itself instead of Query, so SetLock and QueriesOf do not apply to it. Its lock
    // comes from SetLocked, and the call counts in LockedQueries().
    bool IsSilenceNotificationWhenSharing(bool* locked) override {
        Answer(locked);
        return silence_;
    }
    // What ApplySilenceNotificationWhenSharing received, in order.
    const std::vector<bool>& SilenceWrites() const { return silenceWrites_; }
    // Repeated writes of the same value are each listed, so a test can tell one write from two.
    void ApplySilenceNotificationWhenSharing(bool on) override {
        RecordHostCall("ApplySilenceNotificationWhenSharing", on);
        silenceWrites_.push_back(silence_ = on);
    }

    // Statistics: the share statistics object; null cuts it.
    FakeShareStatisticsAPI& ShareStatistics() { return shareStats_; }
    void SetShareStatisticsAPI(IShareStatisticsAPI* p) { shareStatsPtr_ = p; }
    IShareStatisticsAPI* GetShareStatisticsAPI() override { return shareStatsPtr_; }
private:
    int Query(const std::string& name, bool* locked) {
        // Has to come first: it writes the shared lock, which an entry in locks_ may then
        // overwrite. In the other order the shared value would win.
        Answer(locked);
        ++queryCounts_[name];
        auto it = locks_.find(name);
        // With a null out-flag nothing is written, but the query has been counted by now and is
        // still answered.
        if (locked && it != locks_.end()) *locked = it->second;
        return AnswerOf(name);
    }
    // Logs the bool itself, so the text reads true or false, but stores 1 or 0 because all answers
    // share one int map.
    void Set(const std::string& setter, const std::string& query, bool on) {
        LogCall(setter, on);
        answers_[query] = on ? 1 : 0;
    }
    void SetInt(const std::string& setter, const std::string& query, int v) {
        LogCall(setter, v);
        answers_[query] = v;
    }

    bool autoDim_ = false;
    std::vector<bool> autoDimWrites_;
    std::vector<bool> silenceWrites_;
    bool silence_ = false;
    std::map<std::string, int> answers_;
    std::map<std::string, bool> locks_;
    std::map<std::string, int> queryCounts_;
    FakeShareStatisticsAPI shareStats_;
    IShareStatisticsAPI* shareStatsPtr_ = &shareStats_;
};

// What the machine can send as a share; every answer false until set.
class FakeShareCapabilityAPI final : public IShareCapabilityAPI {
public:
    void SetHighFpsShareSupported(bool v) { highFps_ = v; }
    void SetFullHD60ShareSupported(bool v) { fullHd60_ = v; }
    void SetLocal4KShareSupported(bool v) { local4k_ = v; }
    // The arguments IsLocal4KShareSupported received, in order.
    const std::vector<int>& Local4KQueries() const { return local4kArgs_; }
    bool IsHighFpsShareSupported() override { return highFps_; }
    bool IsFullHD60ShareSupported() override { return fullHd60_; }
    // Answers the same for any option; a test reads from Local4KQueries() which one was asked.
    bool IsLocal4KShareSupported(int option) override {
        local4kArgs_.push_back(option);
        return local4k_;
    }

private:
    bool highFps_ = false;
    bool fullHd60_ = false;
    bool local4k_ = false;
    std::vector<int> local4kArgs_;
};

// An extra link in the chain: the share settings return this holder and the holder returns the
// capability. Each can be null separately, so a test can cover both null checks of a caller.
class FakeShareCapabilityHolder final : public IShareCapabilityHolder {
public:
    FakeShareCapabilityAPI& Capability() { return capability_; }
    void SetCapabilityAPI(IShareCapabilityAPI* api) { capabilityPtr_ = api; }
    IShareCapabilityAPI* GetCapabilityAPI() override { return capabilityPtr_; }

private:
    FakeShareCapabilityAPI capability_;
    IShareCapabilityAPI* capabilityPtr_ = &capability_;
};

// The whiteboard share-option word and role; every set is recorded.
class FakeWhiteboardShareOptionAPI final : public IWhiteboardShareOptionAPI {
public:
    // Sets the word without adding to Writes(), unlike the interface's setter.
    void SetWord(std::uint32_t word) { word_ = word; }
    void SetRole(int role) { role_ = role; }
    const std::vector<std::uint32_t>& Writes() const { return writes_; }
    void ClearWrites() { writes_.clear(); }
    std::uint32_t GetWhiteboardShareOption() override { return word_; }
    void SetWhiteboardShareOption(std::uint32_t option) override {
        char text[48];  // the option word in hex, as its bits are read
        // Pads to at least two digits: 5 becomes 0x05, while 0x1f3 stays as it is. The longest
        // text, with eight digits, takes 36 characters and a terminator, which fits the 48.
        std::snprintf(text, sizeof text, "SetWhiteboardShareOption(0x%02x)", option);
        HostCalls().Add(text);
        // Replaces the word as a whole, so a caller that wants to keep other bits must read the
        // word and merge them before writing.
        word_ = option;
        writes_.push_back(option);
    }
    int GetWhiteboardShareRole() override { return role_; }

private:
    std::uint32_t word_ = 0;
    int role_ = 0;
    std::vector<std::uint32_t> writes_;
};

// Leads on to the options, the capability holder and the whiteboard options. Each has its own
// pointer, so cutting one leaves the other two reachable.
class FakeShareSettingAPI final : public IShareSettingAPI {
public:
    FakeShareOptionAPI& Options() { return options_; }
    void SetOptionAPI(IShareOptionAPI* api) { optionsPtr_ = api; }
    IShareOptionAPI* GetOptionAPI() override { return optionsPtr_; }
    FakeShareCapabilityHolder& CapabilityHolder() { return capabilityHolder_; }
    void SetCapabilityHolder(IShareCapabilityHolder* holder) { capabilityHolderPtr_ = holder; }
    IShareCapabilityHolder* GetCapabilityHolder() override { return capabilityHolderPtr_; }
    FakeWhiteboardShareOptionAPI& Whiteboard() { return whiteboard_; }
    void SetWhiteboardShareOptionAPI(IWhiteboardShareOptionAPI* api) { whiteboardPtr_ = api; }
    IWhiteboardShareOptionAPI* GetWhiteboardShareOptionAPI() override { return whiteboardPtr_; }

private:
    FakeWhiteboardShareOptionAPI whiteboard_;
    IWhiteboardShareOptionAPI* whiteboardPtr_ = &whiteboard_;
    FakeShareOptionAPI options_;
    IShareOptionAPI* optionsPtr_ = &options_;
    FakeShareCapabilityHolder capabilityHolder_;
    IShareCapabilityHolder* capabilityHolderPtr_ = &capabilityHolder_;
};

// Answers the value of the notification and keeps writes as a list of bools, not as texts. Whether
// the option is offered at all is a separate answer on FakeConfAccount.
class FakeConfRecordingAPI final : public IConfRecordingAPI, public FakeLockedFlag {
public:
    void SetNewRecordingNotifyValue(bool v) { newRecordingNotify_ = v; }
    // What SetNewRecordingNotify received, in order.
    const std::vector<bool>& NewRecordingNotifyWrites() const { return writes_; }
    int GetNewRecordingNotify(bool* locked) override {
        Answer(locked);
        return newRecordingNotify_ ? 1 : 0;
    }
    void SetNewRecordingNotify(bool on) override {
        RecordHostCall("SetNewRecordingNotify", on);
        // Assigns and appends in one step, so the last element equals the current value unless a
        // test seeds another one afterwards.
        writes_.push_back(newRecordingNotify_ = on);
    }

private:
    bool newRecordingNotify_ = false;
    std::vector<bool> writes_;
};
// The recording options: queries answer by name ("QueryIncludeTimestamp",
// ...; unset: 0), a setter logs its call ("SetIncludeTimestamp(true)",
// "SetLocalRecordingPath(\"/r\")") and changes its query's answer.
class FakeRecordingSettingAPI final : public IRecordingSettingAPI, public FakeSetterLog {
public:
    void SetAnswer(const std::string& query, int value) { answers_[query] = value; }
    // The one place that sets fixed_, and it logs nothing; the interface's SetLocalRecordingPath
    // changes the path alone.
    void SetLocalRecordingPathValue(const std::string& path, bool fixed) {
        path_ = path;
        fixed_ = fixed;
    }
    // The options QueryShowParticipantNames received, in order.
    const std::vector<int>& ParticipantNameQueries() const { return nameQueries_; }

    int QueryShowParticipantNames(int option) override {
        nameQueries_.push_back(option);
        // operator[] adds an entry of 0 when the name is new, which gives the unset answer; a
        // later SetAnswer still replaces it.
        return answers_["QueryShowParticipantNames"];
    }
    void SetShowParticipantNames(bool on) override { Set("SetShowParticipantNames", "QueryShowParticipantNames", on); }
    // The write is taken even when fixed_ is true: the fake reports that flag to callers but does
    // not enforce it.
    void SetLocalRecordingPath(const Vek::CStringT<char>& path) override {
        LogText("SetLocalRecordingPath(\"" + path.str() + "\")");
        path_ = path.str();
    }
    // Both outputs are written on each call, as an empty path and false until a test sets them.
    void QueryLocalRecordingPath(Vek::CStringT<char>& path, bool& fixed) override {
        path = Vek::CStringT<char>(path_);
        fixed = fixed_;
    }
    int QuerySeparateAudioFiles() override { return answers_["QuerySeparateAudioFiles"]; }
    void SetSeparateAudioFiles(bool on) override { Set("SetSeparateAudioFiles", "QuerySeparateAudioFiles", on); }
    int QueryIncludeTimestamp() override { return answers_["QueryIncludeTimestamp"]; }
    void SetIncludeTimestamp(bool on) override { Set("SetIncludeTimestamp", "QueryIncludeTimestamp", on); }
    int QueryShowVideoAndSharedScreen() override { return answers_["QueryShowVideoAndSharedScreen"]; }
    void SetShowVideoAndSharedScreen(bool on) override {
        Set("SetShowVideoAndSharedScreen", "QueryShowVideoAndSharedScreen", on);
    }
    int QueryOptimizeForVideoEditors() override { return answers_["QueryOptimizeForVideoEditors"]; }
    void SetOptimizeForVideoEditors(bool on) override {
        Set("SetOptimizeForVideoEditors", "QueryOptimizeForVideoEditors", on);
    }
    int QueryRecordVideoDuringShare() override { return answers_["QueryRecordVideoDuringShare"]; }
    void SetRecordVideoDuringShare(bool on) override {
        Set("SetRecordVideoDuringShare", "QueryRecordVideoDuringShare", on);
    }

private:
    // The first name goes into the log and the second is the key of the answer:
    // Set("SetIncludeTimestamp", "QueryIncludeTimestamp", true) logs SetIncludeTimestamp(true) and
    // stores 1 for the query.
    void Set(const std::string& setter, const std::string& query, bool on) {
        LogCall(setter, on);
        answers_[query] = on ? 1 : 0;
    }

    std::map<std::string, int> answers_;
    std::vector<int> nameQueries_;
    std::string path_;
    bool fixed_ = false;
};
// Sending a request is allowed at first, while the polish answer starts at 0, so a test of the
// refused case has to switch the former off.
class FakeConfInstExtQueryAPI final : public IConfInstExtQueryAPI {
public:
    void SetCanSendBvaRequest(bool v) { canSendBvaRequest_ = v; }
    void SetTranscriptPolishAvailable(int v) { polishAvailable_ = v; }
    bool CanSendBvaRequest() override { return canSendBvaRequest_; }
    int IsTranscriptPolishAvailable() override { return polishAvailable_; }

    // Statistics: network kind, proxy, peer to peer and Wi-Fi.
    FakeNetworkStatistics& Network() { return network_; }
    // Network answers are read from the record at call time; a test writes its fields through
    // Network() and the next query shows them.
    std::uint32_t GetNetworkType() override { return network_.networkType; }
    void GetProxy(Vek::CStringT<char>& proxy, int option) override {
        (void)option;
        proxy = Vek::CStringT<char>(network_.proxy);
    }
    std::uint32_t IsP2PConnection() override { return network_.p2p; }
    // The query is counted before the check, so failed ones count too. Without Wi-Fi data it
    // returns 0 and leaves info untouched; with data it copies them and returns 1.
    std::uint32_t GetWifiInfo(WifiInfo& info) override {
        ++network_.wifiQueries;
        if (!network_.wifi) return 0;
        info = *network_.wifi;
        return 1;
    }
private:
    bool canSendBvaRequest_ = true;
    int polishAvailable_ = 0;
    FakeNetworkStatistics network_;
};

// A fresh user is neither host nor co-host and has an empty name and id 0, so two of them look
// alike until a test tells them apart.
class FakeConfUser final : public IConfUser {
public:
    void SetHostOrCoHost(bool v) { hostOrCoHost_ = v; }
    bool IsHostOrCoHost() override { return hostOrCoHost_; }
    void SetScreenName(const std::string& name) { name_ = name; }
    void SetCoOwnerNotSupported(int v) { coOwnerNotSupported_ = v; }
    Vek::CStringT<char> GetScreenName() override { return Vek::CStringT<char>(name_); }
    int QueryCoOwnerNotSupported() override { return coOwnerNotSupported_; }
    // 0 computer audio (the default), 1 telephone.
    void SetAudioType(int type) { audioType_ = type; }
    int GetAudioType() override { return audioType_; }

    // Sets what GetUserId reports. The key of a user in a list is the nodeId given to
    // FakeConfUserList::SetUser, so a test keeps the two in step itself.
    void SetUserId(std::uint32_t id) { userId_ = id; }
    std::uint32_t GetUserId() override { return userId_; }
private:
    bool hostOrCoHost_ = false;
    int audioType_ = 0;
    std::string name_;
    int coOwnerNotSupported_ = 0;
    std::uint32_t userId_ = 0;
};

// Users are held by pointer and just the own user is a member, so an object passed in must outlive
// the list or be replaced before it goes.
class FakeConfUserList final : public IConfUserList {
public:
    void SetUser(std::uint32_t nodeId, IConfUser* user) { users_[nodeId] = user; }
    // Writes the same pointer as SetMyself, so whichever is called last decides what GetMyself()
    // returns.
    void SetSelfUser(IConfUser* user) { myselfPtr_ = user; }
    IConfUser* GetUserByNodeId(std::uint32_t nodeId) override;
    // The own user, connected by default; null cuts it.
    FakeConfUser& Myself() { return myself_; }
    void SetMyself(IConfUser* user) { myselfPtr_ = user; }
    void SetOriginalHostPresent(bool v) { originalHostPresent_ = v; }
    IConfUser* GetMyself() override { return myselfPtr_; }
    bool IsOriginalHostPresent() override { return originalHostPresent_; }

private:
    std::map<std::uint32_t, IConfUser*> users_;
    FakeConfUser myself_;
    IConfUser* myselfPtr_ = &myself_;
    bool originalHostPresent_ = true;
};

class FakeConfInstOptionAPI final : public IConfInstOptionAPI, public FakeSetterLog {
public:
    // Not set: the query leaves its output alone.
    void SetGestureRecognition(int v) { gesture_ = v; }
    // Stores no value that could be read back; the log entry, for instance SetAutoStartNotes(true,
    // 2), is the whole effect.
    void SetAutoStartNotes(bool on, int option) override { LogCall("SetAutoStartNotes", on, option); }
    // A void query cannot report that nothing is set, so the caller must give value its default
    // before the call.
    void QueryGestureRecognition(int& value) override {
        if (gesture_) value = *gesture_;
    }

private:
    std::optional<int> gesture_;
};

// The voice list of the voice translator; empty by default.
class FakeTranslationVoiceAPI final : public ITranslationVoiceAPI {
public:
    void SetVoices(std::vector<TranslationVoiceItem> voices) { voices_ = std::move(voices); }
    // Assigns a copy, so old entries in out disappear and an unset fake leaves it empty.
    void GetVoiceList(std::vector<TranslationVoiceItem>& out) override { out = voices_; }

private:
    std::vector<TranslationVoiceItem> voices_;
};

// Records "SetBvaPrivilegeSetting(3, \"all\", {\"a\", \"b\"})"; a listener hears each change.
class FakeConfInstStatusAPI final : public IConfInstStatusAPI, public CallLog {
public:
    void SetBvaPrivilegeSetting(std::uint32_t settingId, const Vek::CStringT<char>& value,
                                const std::vector<Vek::CStringT<char>>& subItems) override {
        // Read these with Calls() of the CallLog base, not SetterCalls(). An empty list of
        // sub-items appears as {}.
        Record("SetBvaPrivilegeSetting", settingId, value, subItems);
    }
    // The bandwidth limit: its switch and the limits (unset: the query fails).
    void SetBandwidthLimitSwitch(std::uint32_t v) { limitSwitch_ = v; }
    // Independent of the switch: with the switch at 1 and no limits GetBandwidthLimitInfo still
    // fails, and limits may be present while the switch is 0.
    void SetBandwidthLimits(std::optional<BandLimitInfo> info) { limits_ = info; }
    std::uint32_t GetBandwidthLimitSwitch() override { return limitSwitch_; }
    int GetBandwidthLimitInfo(BandLimitInfo& info) override {
        if (!limits_) return 0;
        info = *limits_;
        return 1;
    }

private:
    std::uint32_t limitSwitch_ = 0;
    std::optional<BandLimitInfo> limits_;
};

// Bundles the fakes of one meeting. Each service exists as an owned object, reached by Context(),
// Audio() and so on, and as the pointer the interface returns. Seeding an owned object reaches
// callers just while the matching pointer still leads to it.
class FakeConfInst final : public IVekConfInst {
public:
    explicit FakeConfInst(int instType = kConfInstTypeDefault) : type_(instType) {}
    // The pointers lead to members of the same object, so a copy would serve its source's fakes
    // and be left with dangling pointers once the source is gone.
    FakeConfInst(const FakeConfInst&) = delete;
    FakeConfInst& operator=(const FakeConfInst&) = delete;

    // Changes the number the instance reports; it does not move the instance to another holder.
    void SetInstType(int type) { type_ = type; }

    FakeConfContext& Context() { return context_; }
    FakeAudioSettingAPI& Audio() { return audio_; }
    FakeVideoSettingAPI& Video() { return video_; }
    FakeShareSettingAPI& Share() { return share_; }
    FakeConfRecordingAPI& Recording() { return recording_; }
    FakeConfInstExtQueryAPI& ExtQuery() { return extQuery_; }
    FakeConfUserList& Users() { return users_; }
    FakeConfInstOptionAPI& Options() { return options_; }
    // Null makes GetOptionAPI() return null, as for a meeting without that service; the owned
    // object and its log are kept.
    void SetOptionAPI(IConfInstOptionAPI* p) { optionsPtr_ = p; }
    FakeConfLanguageAPI& Language() { return language_; }
    void SetLanguageAPI(IConfLanguageAPI* p) { languagePtr_ = p; }
    FakeTranslationVoiceAPI& TranslationVoices() { return voices_; }
    void SetTranslationVoiceAPI(ITranslationVoiceAPI* p) { voicesPtr_ = p; }
    FakeConfInstStatusAPI& Status() { return status_; }
    void SetStatusAPI(IConfInstStatusAPI* p) { statusPtr_ = p; }

    // Takes any implementation without owning it. Passing &Context() connects the built-in one
    // again after RemoveContext().
    void SetConfContext(IConfContext* p) { contextPtr_ = p; }
    // Same effect as SetConfContext(nullptr): the owned context keeps its answers and stays
    // reachable through Context().
    void RemoveContext() { contextPtr_ = nullptr; }
    void SetAudioSettingAPI(IAudioSettingAPI* p) { audioPtr_ = p; }
    void SetVideoSettingAPI(IVideoSettingAPI* p) { videoPtr_ = p; }
    void SetShareSettingAPI(IShareSettingAPI* p) { sharePtr_ = p; }
    void SetRecordingAPI(IConfRecordingAPI* p) { recordingPtr_ = p; }
    void SetExtQueryAPI(IConfInstExtQueryAPI* p) { extQueryPtr_ = p; }
    void SetUserList(IConfUserList* p) { usersPtr_ = p; }

    int GetInstType() override { return type_; }
    IConfContext* GetConfContext() override { return contextPtr_; }
    IAudioSettingAPI* GetAudioSettingAPI() override { return audioPtr_; }
    IVideoSettingAPI* GetVideoSettingAPI() override { return videoPtr_; }
    IShareSettingAPI* GetShareSettingAPI() override { return sharePtr_; }
    IConfRecordingAPI* GetRecordingAPI() override { return recordingPtr_; }
    IConfInstExtQueryAPI* GetExtQueryAPI() override { return extQueryPtr_; }
    IConfUserList* GetUserList() override { return usersPtr_; }
    IConfInstOptionAPI* GetOptionAPI() override { return optionsPtr_; }
    IConfLanguageAPI* GetLanguageAPI() override { return languagePtr_; }
    ITranslationVoiceAPI* GetTranslationVoiceAPI() override { return voicesPtr_; }
    IConfInstStatusAPI* GetStatusAPI() override { return statusPtr_; }

    // The meeting topic; every write is recorded.
    void SetTopic(const std::string& topic) { topic_ = topic; }
    // Shows writes made through the interface; SetTopic changes the topic without an entry.
    const std::vector<std::string>& TopicWrites() const { return topicWrites_; }
    Vek::CStringT<char> GetMeetingTopic() override { return Vek::CStringT<char>(topic_); }
    // The topic is stored before it is appended, so right after a write the last entry and
    // GetMeetingTopic() agree. The context's own topic answer is not changed.
    void SetMeetingTopic(const Vek::CStringT<char>& topic) override {
        RecordHostCall("SetMeetingTopic", topic);
        topic_ = topic.str();
        topicWrites_.push_back(topic_);
    }

    // Statistics: the conference state and the data-centre owners' names.
    void SetConfInstState(int state) { state_ = state; }
    void SetDataCenterOwnerName(const std::string& name) { ownerName_ = name; }
    void SetHostDataCenterName(const std::string& name) { hostDcName_ = name; }
    // A state of its own, not derived from the one a FakeSubConf reports for the same instance.
    int GetConfInstState() override { return state_; }
    Vek::CStringT<char> GetDataCenterOwnerName() override { return Vek::CStringT<char>(ownerName_); }
    Vek::CStringT<char> GetHostDataCenterName() override { return Vek::CStringT<char>(hostDcName_); }
private:
    std::string topic_;
    std::vector<std::string> topicWrites_;
    int type_;
    FakeConfContext context_;
    FakeAudioSettingAPI audio_;
    FakeVideoSettingAPI video_;
    FakeShareSettingAPI share_;
    FakeConfRecordingAPI recording_;
    FakeConfInstExtQueryAPI extQuery_;
    FakeConfUserList users_;
    IConfContext* contextPtr_ = &context_;
    IAudioSettingAPI* audioPtr_ = &audio_;
    IVideoSettingAPI* videoPtr_ = &video_;
    IShareSettingAPI* sharePtr_ = &share_;
    IConfRecordingAPI* recordingPtr_ = &recording_;
    IConfInstExtQueryAPI* extQueryPtr_ = &extQuery_;
    IConfUserList* usersPtr_ = &users_;
    FakeConfInstOptionAPI options_;
    IConfInstOptionAPI* optionsPtr_ = &options_;
    FakeConfLanguageAPI language_;
    IConfLanguageAPI* languagePtr_ = &language_;
    FakeTranslationVoiceAPI voices_;
    ITranslationVoiceAPI* voicesPtr_ = &voices_;
    FakeConfInstStatusAPI status_;
    IConfInstStatusAPI* statusPtr_ = &status_;
    int state_ = 0;
    std::string ownerName_;
    std::string hostDcName_;
};

// Wraps the pointer to an instance, where null means that there is none. The auto-end option lives
// on the holder and not on the instance, so it can be read and written without a meeting.
class FakeConfInstHolder final : public IConfInstHolder, public FakeLockedFlag, public FakeSetterLog {
public:
    // The stored number follows the argument: doNotEnd = true gives 1, so a 1 from
    // GetInactiveMeetingAutoEndOption means the meeting is not ended.
    void UpdateInactiveMeetingAutoEndOption(bool doNotEnd) override {
        LogCall("UpdateInactiveMeetingAutoEndOption", doNotEnd);
        autoEnd_ = doNotEnd ? 1 : 0;
    }
    // Borrowed: clear it before the instance is destroyed, or GetConfInst() hands out a dangling
    // pointer.
    void SetConfInst(IVekConfInst* inst) { inst_ = inst; }
    // Takes the raw int, so a test can also set numbers the bool version would not produce;
    // nothing is logged.
    void SetInactiveMeetingAutoEndOption(int v) { autoEnd_ = v; }
    IVekConfInst* GetConfInst() override { return inst_; }
    int GetInactiveMeetingAutoEndOption(bool* locked) override {
        Answer(locked);
        return autoEnd_;
    }

private:
    IVekConfInst* inst_ = nullptr;
    int autoEnd_ = 0;
};

// Returns null until a holder is set, which is one more step a caller has to check before it can
// ask for an instance.
class FakeConfInstRegistry final : public IConfInstRegistry {
public:
    void SetDefaultHolder(IConfInstHolder* holder) { holder_ = holder; }
    IConfInstHolder* GetDefaultHolder() override { return holder_; }

private:
    IConfInstHolder* holder_ = nullptr;
};

// Instance, state and id are independent, so a test may combine a state with a null instance.
// FakeConfApp::StartSubConf fills all three for the owned conferences.
class FakeSubConf final : public ISubConf {
public:
    void SetConfInst(IVekConfInst* inst) { inst_ = inst; }
    void SetConfState(int state) { state_ = state; }
    void SetConfId(std::uint32_t id) { id_ = id; }
    IVekConfInst* GetConfInst() override { return inst_; }
    int GetConfState() override { return state_; }
    std::uint32_t GetConfId() override { return id_; }

private:
    IVekConfInst* inst_ = nullptr;
    int state_ = 0;
    std::uint32_t id_ = 0;
};

// A null current conference means that none is running; the conference object is borrowed.
class FakeSubConfHolder final : public ISubConfHolder {
public:
    void SetCurrentConf(ISubConf* conf) { conf_ = conf; }
    ISubConf* GetCurrentConf() override { return conf_; }

private:
    ISubConf* conf_ = nullptr;
};

// Keeps an instance of its own beside the map of holders by type. Both are borrowed pointers, and
// the instance is null until set.
class FakeSubConfMgr final : public ISubConfMgr {
public:
    void SetConfInst(IVekConfInst* inst) { inst_ = inst; }
    // Null removes the holder of that type.
    void SetSubConfHolder(int instType, ISubConfHolder* holder);
    IVekConfInst* GetConfInst() override { return inst_; }
    ISubConfHolder* GetSubConfHolder(int instType) override;

private:
    IVekConfInst* inst_ = nullptr;
    std::map<int, ISubConfHolder*> holders_;
};

// Owns the registry, the holders, the default instance and the added ones, so these live as long
// as it does; pointers set from outside are borrowed. Getters return the current pointer, so
// cutting a link affects a caller's next query and not a pointer it already holds.
class FakeConfApp final : public IVekConfMgrAPI {
public:
    // One ReportSettingChange call, with the texts copied so that the report outlives the caller's
    // arguments.
    struct TelemetryReport {
        int eventId = 0;
        std::string value;
        std::string extra;
    };
    struct AccountInfo {
        std::string first;
        std::string second;
        std::string third;
        int kind = 0;
    };

    FakeConfApp();
    ~FakeConfApp();
    FakeConfApp(const FakeConfApp&) = delete;
    FakeConfApp& operator=(const FakeConfApp&) = delete;

    void Register();
    void Unregister();
    void RemoveApiInterface();  // module stays, without the API

    // The owned parts.
    FakeConfInstRegistry& InstRegistry() { return registry_; }
    // Returned as the concrete fake, which gives a test its SetterCalls() and SetLocked() besides
    // the interface.
    FakeConfInstHolder& DefaultHolder() { return defaultHolder_; }
    FakeConfInst& DefaultInst() { return defaultInst_; }
    FakeConfInstHolder& SecondHolder() { return secondHolder_; }
    FakeSubConfMgr& SubConfMgr() { return subConfMgr_; }
    // Holders of sub-conferences of type 5 and 7 (other types: the type-7 one).
    FakeSubConfHolder& SubConfHolder(int instType) { return instType == kConfInstTypeSub5 ? holder5_ : holder7_; }
    // Any type other than kConfInstTypeSub5 gives subConf7_, the same rule as for the holder, so
    // holder and conference match when both are asked with the same argument.
    FakeSubConf& SubConf(int instType) { return instType == kConfInstTypeSub5 ? subConf5_ : subConf7_; }
    FakeRecordingSettingAPI& RecordingSettings() { return recordingSettings_; }

    // Cut or replace steps (null cuts).
    void SetConfInstRegistry(IConfInstRegistry* p) { registryPtr_ = p; }
    // Null removes the holder itself. A holder without an instance is a different case, made with
    // SecondHolder().SetConfInst(nullptr).
    void SetSecondInstHolder(IConfInstHolder* p) { secondHolderPtr_ = p; }
    void SetSubConfMgr(ISubConfMgr* p) { subConfMgrPtr_ = p; }
    void SetRecordingSettingAPI(IRecordingSettingAPI* p) { recordingSettingsPtr_ = p; }
    // Concerns the default instance alone; an instance from AddInstance keeps its context.
    void RemoveContext() { defaultInst_.RemoveContext(); }

    // Instances beyond the default one, owned by this fake.
    FakeConfInst& AddInstance(int instType);
    // Takes an instance that AddInstance returned; treat the reference as invalid afterwards.
    void RemoveInstance(FakeConfInst& inst);

    // A second instance (type 2) in the type-2 holder, allowed by the default context.
    void SetSecondInstance(FakeConfInst* inst);
    // The sub-conference manager's instance; active makes the default context report it active.
    void SetType4Instance(FakeConfInst* inst, bool active);
    // Makes the type-5 or type-7 holder's current conference the owned SubConf(type)
    // with that instance, state and id.
    void StartSubConf(int instType, FakeConfInst* inst, int state, std::uint32_t id);
    // Just unhooks the conference: SubConf(instType) keeps its instance, state and id. A type
    // other than kConfInstTypeSub5 acts on the type-7 holder.
    void EndSubConf(int instType) { SubConfHolder(instType).SetCurrentConf(nullptr); }

    void SetAccountInfo(AccountInfo info) { account_ = std::move(info); }
    void SetWebDomain(const std::string& domain) { webDomain_ = domain; }
    Vek::CStringT<char> GetWebDomain(int kind) override {
        (void)kind;
        // One domain is answered for all kinds.
        return Vek::CStringT<char>(webDomain_);
    }
    // The pages OpenManagementPage was asked for, in order.
    const std::vector<int>& ManagementPagesOpened() const { return managementPages_; }
    // Opens nothing; the page number is noted, and a page asked for twice is listed twice.
    void OpenManagementPage(int page) override {
        RecordHostCall("OpenManagementPage", page);
        managementPages_.push_back(page);
    }
    void SetAllowedUnmuteCount(int n) { allowedUnmute_ = n; }
    int GetAllowedUnmuteCount() override { return allowedUnmute_; }
    // The call has neither argument nor result, so a counter is enough to check how often it came.
    // The count is not reset by any method here.
    void ResetMeetingDisclaimers() override {
        RecordHostCall("ResetMeetingDisclaimers");
        ++disclaimerResets_;
    }
    int DisclaimerResets() const { return disclaimerResets_; }
    const std::vector<TelemetryReport>& TelemetryReports() const { return reports_; }

    IConfInstRegistry* GetConfInstRegistry() override { return registryPtr_; }
    IConfInstHolder* GetSecondInstHolder() override { return secondHolderPtr_; }
    ISubConfMgr* GetSubConfMgr() override { return subConfMgrPtr_; }
    IRecordingSettingAPI* GetRecordingSettingAPI() override { return recordingSettingsPtr_; }
    void QueryAccountInfo(Vek::CStringT<char>& first, Vek::CStringT<char>& second, Vek::CStringT<char>& third,
                          int& kind) override;
    // Keeps a report in fields besides the recorded call, so a test can compare one part at a
    // time: event 7 with "1" and an empty extra adds {7, "1", ""}.
    void ReportSettingChange(int eventId, const Vek::CStringT<char>& value,
                             const Vek::CStringT<char>& extra) override {
        RecordHostCall("ReportSettingChange", eventId, value, extra);
        reports_.push_back({eventId, value.str(), extra.str()});
    }

private:
    FakeConfInst defaultInst_{kConfInstTypeDefault};
    FakeConfInstHolder defaultHolder_;
    FakeConfInstRegistry registry_;
    FakeConfInstHolder secondHolder_;
    FakeSubConfMgr subConfMgr_;
    FakeSubConfHolder holder5_;
    FakeSubConfHolder holder7_;
    FakeSubConf subConf5_;
    FakeSubConf subConf7_;
    FakeRecordingSettingAPI recordingSettings_;
    // Each instance sits behind its own pointer and keeps its address, so a reference from
    // AddInstance stays valid while other instances are added or removed.
    std::deque<std::unique_ptr<FakeConfInst>> instances_;
    // This and the next three are the pointers callers receive; each starts at the owned member
    // and changes through its Set... method.
    IConfInstRegistry* registryPtr_ = &registry_;
    IConfInstHolder* secondHolderPtr_ = &secondHolder_;
    ISubConfMgr* subConfMgrPtr_ = &subConfMgr_;
    IRecordingSettingAPI* recordingSettingsPtr_ = &recordingSettings_;
    AccountInfo account_;
    std::string webDomain_;
    std::vector<int> managementPages_;
    int allowedUnmute_ = 0;
    std::vector<TelemetryReport> reports_;
    int disclaimerResets_ = 0;
    std::shared_ptr<veklib_fake::Module> module_;
};

}  // namespace fake_host
