#pragma once
// Fakes of the main application's API. The host makes its FakePTApp on
// host.PTApp(): it registers itself as module "com.halvous.module.PTApp" with its
// interface "halvous.class.IKTPTAppAPI". Numbered modules and their
// interfaces are added explicitly; ConnectStandardModules() wires modules
// 29, 22, 14, 55, 4 and 40 with interfaces 34, 25, 16, 65, 5 and 48.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fake_host/audio_recorder_fakes.h>
#include <fake_host/call_log.h>
#include <fake_host/pt_leave_fakes.h>
#include <fake_host/pt_post_meeting_fakes.h>
#include <fake_host/sip_call_fakes.h>
#include <host/pt_app.h>
#include <host/pt_downloader.h>
#include <veklib/veklib_fake.h>

namespace fake_host {

class FakePTAppModule final : public IPTAppModule {
public:
    void SetInterface(int number, void* iface) { interfaces_[number] = iface; }
    void RemoveInterface(int number) { interfaces_.erase(number); }
    void* QueryInterface(int number) override;

private:
    std::map<int, void*> interfaces_;
};

class FakePTAppModuleRegistry final : public IPTAppModuleRegistry {
public:
    // The module with that number, created and registered if needed.
    FakePTAppModule& Module(int number);
    void RemoveModule(int number) { modules_.erase(number); }
    IPTAppModule* GetModule(int number) override;

private:
    std::map<int, std::unique_ptr<FakePTAppModule>> modules_;
};

// Keeps the installed sink and every SetPTAppSink call in order; a test may
// watch each call as it happens.
class FakePTMeetingStatusService final : public IPTMeetingStatusService {
public:
    void SetPTAppSink(IKTPTAppSink* sink) override;
    IKTPTAppSink* PTAppSink() const { return ptAppSink_; }
    const std::vector<IKTPTAppSink*>& PTAppSinkCalls() const { return ptAppSinkCalls_; }
    void OnSetPTAppSink(std::function<void(IKTPTAppSink*)> watcher) { ptAppSinkWatcher_ = std::move(watcher); }

    // A meeting and a call service exist until a test sets null.
    FakePTActiveMeetingItem& Meeting() { return meeting_; }
    FakePTCallService& CallService() { return callService_; }
    void SetActiveMeetingItem(IPTActiveMeetingItem* item) { meetingPtr_ = item; }
    void SetCallService(IPTCallService* service) { callServicePtr_ = service; }
    IPTActiveMeetingItem* GetActiveMeetingItem() override { return meetingPtr_; }
    IPTCallService* GetCallService() override { return callServicePtr_; }

private:
    FakePTActiveMeetingItem meeting_;
    FakePTCallService callService_;
    IPTActiveMeetingItem* meetingPtr_ = &meeting_;
    IPTCallService* callServicePtr_ = &callService_;
    IKTPTAppSink* ptAppSink_ = nullptr;
    std::vector<IKTPTAppSink*> ptAppSinkCalls_;
    std::function<void(IKTPTAppSink*)> ptAppSinkWatcher_;
};
// The per-line and per-contact ringtone store: ids by line kind and by
// contact key; every store call is recorded in the ringtone fake's log.
class FakeRingtoneLineStore final : public IRingtoneLineStore {
public:
    explicit FakeRingtoneLineStore(CallLog& log) : log_(log) {}
    // The stored ids, as the host holds them (setting them logs nothing).
    void SetSharedLineAppearance(const std::string& id) { sla_ = id; }
    void SetCallQueue(const std::string& id) { callQueue_ = id; }
    void SetSharedLineGroup(const std::string& id) { slg_ = id; }
    void SetContact(const std::string& key, const std::string& id) { contacts_[key] = id; }
    // What every store operation returns (1 by default).
    void SetStoreResult(int r) { storeResult_ = r; }

    int StoreSharedLineAppearanceRingtone(const Vek::CStringT<char>& id) override;
    void ReadSharedLineAppearanceRingtone(Vek::CStringT<char>& id) override { id = sla_; }
    int StoreCallQueueRingtone(const Vek::CStringT<char>& id) override;
    void ReadCallQueueRingtone(Vek::CStringT<char>& id) override { id = callQueue_; }
    int StoreSharedLineGroupRingtone(const Vek::CStringT<char>& id) override;
    void ReadSharedLineGroupRingtone(Vek::CStringT<char>& id) override { id = slg_; }
    void ReadContactRingtone(const Vek::CStringT<char>& key, Vek::CStringT<char>& id) override;
    int StoreContactRingtone(const Vek::CStringT<char>& key, const Vek::CStringT<char>& id) override;

private:
    CallLog& log_;
    std::string sla_;
    std::string callQueue_;
    std::string slg_;
    std::map<std::string, std::string> contacts_;
    int storeResult_ = 1;
};

// The main application's ringtones. The catalogue is empty until a test sets
// one (SetCatalogue; a null entry stands for a null pointer of the host);
// every request, store, volume and mode change is recorded as
// "Name(args)" in Calls().
class FakeRingtoneAPI final : public IRingtoneAPI, public CallLog {
public:
    FakeRingtoneAPI() : lineStore_(*this) {}
    FakeRingtoneAPI(const FakeRingtoneAPI&) = delete;
    FakeRingtoneAPI& operator=(const FakeRingtoneAPI&) = delete;

    struct Tone {
        std::string id;
        std::string path;
        std::string name;
        bool null = false;  // the host hands out a null pointer here
    };
    void SetCatalogue(std::vector<Tone> tones);
    // Whether the catalogue counts as available (skips the request) and the configuration as loaded.
    void SetListAvailable(bool v) { listAvailable_ = v; }
    void SetConfigLoaded(bool v) { configLoaded_ = v; }
    void SetDefaultRingtoneId(const std::string& id) { defaultId_ = id; }
    void SetVolumes(float ringtone, float callWaiting) { ringtoneVolume_ = ringtone, callWaitingVolume_ = callWaiting; }
    void SetVideoCallRingtone(const std::string& id) { videoCall_ = id; }
    void SetContactCenterRingtone(const std::string& id) { contactCenter_ = id; }
    // The mode operation 26 reports; unset: the read fails.
    void SetContactCenterMode(std::optional<int> mode) { mode_ = mode; }
    void SetContactCenterNotificationHidden(bool v) { modeHidden_ = v; }
    void SetStoreResult(int r) { storeResult_ = r; }
    FakeRingtoneLineStore& LineStore() { return lineStore_; }
    void SetLineStore(IRingtoneLineStore* store) { lineStorePtr_ = store; }

    void RequestRingtones(const Vek::CStringT<char>& key, unsigned int languageCode) override;
    void GetRingtones(std::vector<HalvoRingtone::tagRingtoneData*>& out) override;
    Vek::CStringT<char> GetDefaultRingtoneId() override { return defaultId_; }
    int IsRingtoneListAvailable() override { return listAvailable_ ? 1 : 0; }
    int IsConfigLoaded() override { return configLoaded_ ? 1 : 0; }
    void LoadConfig(const Vek::CStringT<char>& account) override { Record("LoadConfig", account); }
    float GetRingtoneVolume() override { return ringtoneVolume_; }
    float GetCallWaitingVolume() override { return callWaitingVolume_; }
    const Vek::CStringT<char>& GetVideoCallRingtone() override { return videoCall_; }
    const Vek::CStringT<char>& GetContactCenterRingtone() override { return contactCenter_; }
    void SetRingtoneVolume(float volume) override;
    void SetCallWaitingVolume(float volume) override;
    int StoreVideoCallRingtone(const Vek::CStringT<char>& id) override;
    int StoreContactCenterRingtone(const Vek::CStringT<char>& id) override;
    void SetContactCenterNotificationMode(int& mode) override;
    int GetContactCenterNotificationMode(int& mode) override;
    int IsContactCenterNotificationHidden() override { return modeHidden_ ? 1 : 0; }
    IRingtoneLineStore* GetLineStore() override { return lineStorePtr_; }

private:
    std::vector<std::unique_ptr<HalvoRingtone::tagRingtoneData>> catalogue_;
    std::vector<bool> nulls_;
    bool listAvailable_ = false;
    bool configLoaded_ = false;
    std::string defaultId_;
    float ringtoneVolume_ = 0;
    float callWaitingVolume_ = 0;
    Vek::CStringT<char> videoCall_;
    Vek::CStringT<char> contactCenter_;
    std::optional<int> mode_;
    bool modeHidden_ = false;
    int storeResult_ = 1;
    FakeRingtoneLineStore lineStore_;
    IRingtoneLineStore* lineStorePtr_ = &lineStore_;
};
class FakePTUserProfile final : public IPTUserProfile {
public:
    void SetUserOptionsA(std::uint64_t v) { optionsA_ = v; }
    void SetUserOptionsB(std::uint64_t v) { optionsB_ = v; }
    void SetUserOptionsC(std::uint64_t v) { optionsC_ = v; }
    void SetOutlookOptions(std::uint64_t v) { outlookOptions_ = v; }
    void SetOutlookFlags(std::uint64_t v) { outlookFlags_ = v; }
    std::uint64_t QueryUserOptionsA() override { return optionsA_; }
    std::uint64_t QueryUserOptionsB() override { return optionsB_; }
    std::uint64_t QueryUserOptionsC() override { return optionsC_; }
    std::uint64_t QueryOutlookOptions() override { return outlookOptions_; }
    std::uint64_t QueryOutlookFlags() override { return outlookFlags_; }
    void SetEmail(const std::string& email) { email_ = email; }
    Vek::CStringT<char> GetEmail() override { return email_; }
    // The account's reminder and early-start answers.
    void SetMeetingReminder(int value, bool locked) { reminder_ = value, reminderLocked_ = locked; }
    void SetEarlyStartNotify(int value, bool locked, bool offered) {
        earlyStart_ = value, earlyStartLocked_ = locked, earlyStartOffered_ = offered;
    }
    int GetMeetingReminderValue() override { return reminder_; }
    int IsMeetingReminderLocked() override { return reminderLocked_ ? 1 : 0; }
    int GetEarlyStartNotifyValue() override { return earlyStart_; }
    int IsEarlyStartNotifyLocked() override { return earlyStartLocked_ ? 1 : 0; }
    int IsEarlyStartNotifyOffered() override { return earlyStartOffered_ ? 1 : 0; }

private:
    std::string email_;
    int reminder_ = 0;
    bool reminderLocked_ = false;
    int earlyStart_ = 0;
    bool earlyStartLocked_ = false;
    bool earlyStartOffered_ = true;
    std::uint64_t optionsA_ = 0;
    std::uint64_t optionsB_ = 0;
    std::uint64_t optionsC_ = 0;
    std::uint64_t outlookOptions_ = 0;
    std::uint64_t outlookFlags_ = 0;
};

class FakePTNotesService final : public IPTNotesService {
public:
    void SetNotesAvailability(int state) { availability_ = state; }
    int GetNotesAvailability() override { return availability_; }

private:
    int availability_ = 1;
};

class FakePTSettingUIAPI final : public IPTSettingUIAPI {
public:
    // Unset rows are not offered.
    void SetRowVisible(int row, bool v) { rows_[row] = v; }
    bool IsSettingRowVisible(int row) override {
        auto it = rows_.find(row);
        return it != rows_.end() && it->second;
    }

private:
    std::map<int, bool> rows_;
};

// The chat UI settings store: values by key, writes recorded as (key, option, value).
class FakePTChatUISettingsStore final : public IPTChatUISettingsStore {
public:
    struct Write {
        std::string key;
        std::int64_t option = 0;
        bool value = false;
    };
    void SetValue(const std::string& key, std::int64_t v) { values_[key] = v; }
    void RemoveValue(const std::string& key) { values_.erase(key); }
    const std::vector<Write>& Writes() const { return writes_; }
    bool ReadInt64(const Vek::CStringT<char>& key, std::int64_t& value) override {
        auto it = values_.find(key.str());
        if (it == values_.end()) return false;
        value = it->second;
        return true;
    }
    void WriteBool(const Vek::CStringT<char>& key, std::int64_t option, bool value) override {
        RecordHostCall("ChatUISettings::WriteBool", key, option, value);
        writes_.push_back({key.str(), option, value});
        values_[key.str()] = value ? 1 : 0;
    }

private:
    std::map<std::string, std::int64_t> values_;
    std::vector<Write> writes_;
};

class FakePTChatUIAPI final : public IPTChatUIAPI {
public:
    FakePTChatUISettingsStore& Store() { return store_; }
    void SetSettingsStore(IPTChatUISettingsStore* s) { storePtr_ = s; }
    IPTChatUISettingsStore* GetSettingsStore() override { return storePtr_; }

private:
    FakePTChatUISettingsStore store_;
    IPTChatUISettingsStore* storePtr_ = &store_;
};

// The downloader (module 49, interface 59): hands out tasks, records every
// request and release, and completes a task when a test says so, optionally
// writing the file first. It can also report the end of a task it never
// handed out (the host's own downloads reach the same sink).
class FakePTDownloader final : public IPTDownloader {
public:
    struct Task final : public IPTDownloadTask {
        void SetSink(IPTDownloaderTaskSink* s) override { sink = s; }
        void StartDownload(const DownloadTaskRequest& r) override;
        FakePTDownloader* owner = nullptr;
        IPTDownloaderTaskSink* sink = nullptr;
        DownloadTaskRequest request;
        bool started = false;
    };

    IPTDownloadTask* GenerateDownloadTask(const std::vector<int>& kinds) override;
    void ReleaseDownloadTask(IPTDownloadTask* task) override;
    // Null from now on.
    void SetGenerateFails(bool fails) { generateFails_ = fails; }

    // "StartDownload(URL, FOLDER, FILE)", "ReleaseDownloadTask(FILE)", in order.
    const std::vector<std::string>& Calls() const { return calls_; }
    // Started tasks not yet released, in start order.
    std::vector<Task*> Pending() const;
    // Ends the pending task for that file name; with contents the file is
    // written at its destination first. False when no such task is pending.
    bool Finish(const std::string& fileName, std::uint32_t result, const std::string* contents = nullptr);
    // The end of a download this fake never handed out, told to the sink
    // of the tasks it did.
    void FinishForeign(std::uint32_t result);

private:
    std::vector<std::unique_ptr<Task>> tasks_;
    std::vector<std::string> calls_;
    IPTDownloaderTaskSink* lastSink_ = nullptr;
    bool generateFails_ = false;
};

class FakePTApp final : public IKTPTAppAPI {
public:
    FakePTApp();
    ~FakePTApp();
    FakePTApp(const FakePTApp&) = delete;
    FakePTApp& operator=(const FakePTApp&) = delete;

    void Register();
    void Unregister();
    void RemoveApiInterface();  // module stays, without the API

    FakePTAppModuleRegistry& Modules() { return modules_; }
    // Modules 29, 22, 14, 55, 4 and 40 with the owned fakes below as their interfaces.
    void ConnectStandardModules();

    FakePTMeetingStatusService& MeetingStatus() { return meetingStatus_; }
    FakePTLeaveMeetingEventReceiver& LeaveMeeting() { return leaveMeeting_; }
    FakeSIPCall& SIPCall() { return sipCall_; }
    FakePTNotesService& Notes() { return notes_; }
    FakeRingtoneAPI& Ringtone() { return ringtone_; }
    FakePTUserProfile& UserProfile() { return userProfile_; }
    FakePTSettingUIAPI& SettingUI() { return settingUI_; }
    FakePTAccountService& Account() { return account_; }
    FakePTUpdateService& Update() { return update_; }
    FakePTDownloader& Downloader() { return downloader_; }
    // Every SendFeedback call, in order; the listener hears each one.
    const std::vector<FeedbackSubmission>& Feedback() const { return feedback_; }
    void OnFeedback(std::function<void(const FeedbackSubmission&)> listener) { feedbackListener_ = std::move(listener); }
    void SendFeedback(const Vek::CStringT<char>& text, int kind, PTFeedbackFields& fields) override;
    FakePTMessenger& Messenger() { return messenger_; }
    void SetMessenger(IPTMessenger* messenger) { messengerPtr_ = messenger; }
    IPTMessenger* GetMessenger() override { return messengerPtr_; }
    void SetSettingUIAPI(IPTSettingUIAPI* api) { settingUIPtr_ = api; }
    IPTSettingUIAPI* GetSettingUIAPI() override { return settingUIPtr_; }
    FakeSIPAudioFilePlayer& AudioFilePlayer() { return audioFilePlayer_; }
    void SetSIPAudioFilePlayerV2(halvo_sipcall_app::ISIPAudioFilePlayerV2* p) { audioFilePlayerPtr_ = p; }
    halvo_sipcall_app::ISIPAudioFilePlayerV2* GetSIPAudioFilePlayerV2() override { return audioFilePlayerPtr_; }
    FakePTChatUIAPI& ChatUI() { return chatUI_; }
    void SetChatUIAPI(IPTChatUIAPI* api) { chatUIPtr_ = api; }
    IPTChatUIAPI* GetChatUIAPI() override { return chatUIPtr_; }
    void SetGifAnimationOptionAvailable(bool v) { gifOption_ = v; }
    int IsGifAnimationOptionAvailable() override { return gifOption_ ? 1 : 0; }

    // Null cuts a step.
    void SetModuleRegistry(IPTAppModuleRegistry* registry) { registryPtr_ = registry; }
    void SetRingtoneAPI(IRingtoneAPI* api) { ringtonePtr_ = api; }
    void SetUserProfile(IPTUserProfile* profile) { profilePtr_ = profile; }
    void SetAccountType(int type) { accountType_ = type; }

    IPTAppModuleRegistry* GetModuleRegistry() override { return registryPtr_; }
    IRingtoneAPI* GetRingtoneAPI() override { return ringtonePtr_; }
    IPTUserProfile* GetCurrentUserProfile() override { return profilePtr_; }
    int GetAccountType() override { return accountType_; }

    // Browser navigations and open-source address requests, in order:
    // "nav 5 https://..." and "open-source 3".
    const std::vector<std::string>& WebCalls() const { return webCalls_; }
    void ClearWebCalls() { webCalls_.clear(); }
    void OnWebCall(std::function<void(const std::string&)> listener) { webListener_ = std::move(listener); }
    void SetOpenSourceLinkURL(const std::string& url) { openSourceUrl_ = url; }
    int NavWebWithDefaultBrowser(PT_NAVWEB_TYPE type, const Vek::CStringT<char>& url) override;
    Vek::CStringT<char> GetOpenSourceLinkURL(int languageIndex, const Vek::CStringT<char>& text) override;
    FakeAudioRecorder& AudioRecorder() { return audioRecorder_; }
    // Null: the host has no recorder.
    void SetAudioRecorder(halvo_sipcall_app::VekAudioRecorder* recorder) { audioRecorderPtr_ = recorder; }
    halvo_sipcall_app::VekAudioRecorder* GetAudioRecorder() override { return audioRecorderPtr_; }

private:
    FakePTAppModuleRegistry modules_;
    FakePTMeetingStatusService meetingStatus_;
    FakePTLeaveMeetingEventReceiver leaveMeeting_;
    FakeSIPCall sipCall_;
    FakePTNotesService notes_;
    FakeRingtoneAPI ringtone_;
    FakePTUserProfile userProfile_;
    FakePTSettingUIAPI settingUI_;
    FakePTAccountService account_;
    FakePTUpdateService update_;
    FakePTDownloader downloader_;
    std::vector<FeedbackSubmission> feedback_;
    FakePTMessenger messenger_;
    IPTMessenger* messengerPtr_ = &messenger_;
    std::function<void(const FeedbackSubmission&)> feedbackListener_;
    IPTSettingUIAPI* settingUIPtr_ = &settingUI_;
    FakeSIPAudioFilePlayer audioFilePlayer_;
    halvo_sipcall_app::ISIPAudioFilePlayerV2* audioFilePlayerPtr_ = &audioFilePlayer_;
    IPTAppModuleRegistry* registryPtr_ = &modules_;
    IRingtoneAPI* ringtonePtr_ = &ringtone_;
    IPTUserProfile* profilePtr_ = &userProfile_;
    int accountType_ = 0;
    FakePTChatUIAPI chatUI_;
    IPTChatUIAPI* chatUIPtr_ = &chatUI_;
    bool gifOption_ = false;
    std::vector<std::string> webCalls_;
    std::function<void(const std::string&)> webListener_;
    std::string openSourceUrl_ = "https://legal.example.invalid/open-source";
    std::shared_ptr<veklib_fake::Module> module_;
    FakeAudioRecorder audioRecorder_;
    halvo_sipcall_app::VekAudioRecorder* audioRecorderPtr_ = &audioRecorder_;
};

}  // namespace fake_host
