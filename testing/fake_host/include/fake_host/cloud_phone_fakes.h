#pragma once
// Fakes of the SIP-call interface's cloud-phone services. Every request is
// recorded with its arguments and a fresh request id; a test (or the demo)
// answers later, on the main loop, through the registered listeners, as the
// host does. Everything a service reports is settable.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <hUI/any.h>
#include <host/sip_call.h>

namespace fake_host {

// One request to the call-handling API: its operation, the id handed back and
// its argument record (empty for requests without one).
struct CallHandlingRequest {
    std::string name;
    halvo_sipcall_app::Text id;
    hui::any args;
};

class FakeBlockService final : public halvo_sipcall_app::IBlockService {
public:
    void AddBlockServiceSink(halvo_sipcall_app::VekBlockServiceSink* sink) override;
    void RemoveBlockServiceSink(halvo_sipcall_app::VekBlockServiceSink* sink) override;
    bool GetAllBlockItems(std::vector<halvo_sipcall_app::VekBlockItem>& out) override;
    // Records the ids; the entries go only when a test reports the change.
    halvo_sipcall_app::Text DeleteBlockItems(const std::vector<halvo_sipcall_app::Text>& ids) override;

    void SetItems(std::vector<halvo_sipcall_app::VekBlockItem> items) { items_ = std::move(items); }
    const std::vector<halvo_sipcall_app::VekBlockItem>& Items() const { return items_; }
    void SetListAvailable(bool available) { available_ = available; }
    void SetDeleteAccepted(bool accepted) { deleteAccepted_ = accepted; }
    const std::vector<std::vector<halvo_sipcall_app::Text>>& DeleteRequests() const { return deletes_; }
    const std::vector<halvo_sipcall_app::VekBlockServiceSink*>& Sinks() const { return sinks_; }
    // Applies the change to the entries and posts it to every sink.
    void PostChange(const halvo_sipcall_app::VekBlockListChange& change);

    // Saves: each recorded, answered at once with a fresh request id and the
    // error code a test chose (0 by default); the outcome comes only when a
    // test posts it.
    halvo_sipcall_app::BlockRuleSaveOutput SaveBlockNumberInList(
        const halvo_sipcall_app::BlockRuleRequest& request) override;
    void SetSaveErrorCode(std::int32_t code) { saveErrorCode_ = code; }
    // Every save, with the id it was handed back; the id of the last one ("" before any).
    const std::vector<std::pair<halvo_sipcall_app::Text, halvo_sipcall_app::BlockRuleRequest>>& Saves() const {
        return saves_;
    }
    halvo_sipcall_app::Text LastSaveId() const { return saves_.empty() ? halvo_sipcall_app::Text() : saves_.back().first; }
    // The service's later answer to a save. Result 0 for a recorded save also
    // adds its rule to the entries and reports the change first, as the
    // service lists a saved rule.
    void PostSaveResult(std::int32_t result, const halvo_sipcall_app::Text& requestId);

private:
    std::vector<halvo_sipcall_app::VekBlockItem> items_;
    std::vector<halvo_sipcall_app::VekBlockServiceSink*> sinks_;
    std::vector<std::vector<halvo_sipcall_app::Text>> deletes_;
    bool available_ = true;
    bool deleteAccepted_ = true;
    int nextDeleteId_ = 1;
    std::vector<std::pair<halvo_sipcall_app::Text, halvo_sipcall_app::BlockRuleRequest>> saves_;
    std::int32_t saveErrorCode_ = 0;
    int nextSaveId_ = 1;
};

class FakeSIPAudioSettingAPI final : public halvo_sipcall_app::ISIPAudioSettingAPI {
public:
    void SetSpeakerVolume(unsigned int volume) override { speaker_ = volume; }
    bool GetSpeakerVolume(unsigned int& volume) override;
    void SetMicVolume(unsigned int volume) override { mic_ = volume; }
    bool GetMicVolume(unsigned int& volume) override;

    unsigned int SpeakerVolume() const { return speaker_; }
    unsigned int MicVolume() const { return mic_; }
    // Makes the Get... calls fail.
    void SetReadable(bool readable) { readable_ = readable; }

private:
    unsigned int speaker_ = 0;
    unsigned int mic_ = 0;
    bool readable_ = true;
};

class FakeFaxSetting final : public halvo_sipcall_app::VekFaxSetting {
public:
    void AddListener(Listener* listener) override;
    void RemoveListener(Listener* listener) override;
    // Records the write; listeners hear only what PostOptionChange reports.
    void SetOption(const halvo_sipcall_app::Text& name, bool value) override;
    bool GetOption(const halvo_sipcall_app::Text& name) override;

    // A value the host holds, without telling anyone.
    void SeedOption(const std::string& name, bool value) { options_[name] = value; }
    // The host changes an option and tells its listeners later, on the main loop.
    void PostOptionChange(const std::string& name, bool value);
    const std::vector<std::pair<std::string, bool>>& Writes() const { return writes_; }
    const std::vector<Listener*>& Listeners() const { return listeners_; }

private:
    std::map<std::string, bool> options_;
    std::vector<std::pair<std::string, bool>> writes_;
    std::vector<Listener*> listeners_;
};

class FakeFaxCapability final : public halvo_sipcall_app::IFaxCapability {
public:
    void SetOptions(halvo_sipcall_app::VekFaxCapabilityOptions options) { options_ = options; }
    halvo_sipcall_app::VekFaxCapabilityOptions GetFaxOptions() override { return options_; }

private:
    halvo_sipcall_app::VekFaxCapabilityOptions options_;
};

class FakeCallHandlingSettingsAPI final : public halvo_sipcall_app::ICallHandlingSettingsAPI {
public:
    using Listener = CallHandlingSettingsListener;

    void SetBlockService(halvo_sipcall_app::IBlockService* service) { block_ = service; }
    halvo_sipcall_app::IBlockService* GetBlockService() override { return block_; }

    void AddListener(Listener* listener) override;
    void RemoveListener(Listener* listener) override;

    void RequestBusinessHourEx(halvo_sipcall_app::Text& requestId) override;
    void CheckBusinessHour(const halvo_sipcall_app::VekBusinessHourEx& hours, halvo_sipcall_app::Text& requestId) override;
    void UpdateBusinessHourEx(const halvo_sipcall_app::VekBusinessHourEx& hours,
                              halvo_sipcall_app::Text& requestId) override;
    void GenerateBusinessHourEx(const halvo_sipcall_app::VekBusinessHourEx& hours,
                                halvo_sipcall_app::Text& requestId) override;
    void RequestRoutingEx(const std::vector<halvo_sipcall_app::RoutingType>& types,
                          halvo_sipcall_app::Text& requestId) override;
    void UpdateRoutingEx(const halvo_sipcall_app::VekCallHandlingRoutingEx& routing,
                         halvo_sipcall_app::Text& requestId) override;
    void SearchExtensionInfo(const halvo_sipcall_app::VekCallHandlingSearchExtensionParam& param,
                             halvo_sipcall_app::Text& requestId) override;
    void SearchExternalExtensionInfoEx(const halvo_sipcall_app::VekCallHandlingSearchExternalExtensionParam& param,
                                       halvo_sipcall_app::Text& requestId) override;
    void RequestTtsLanguage(halvo_sipcall_app::Text& requestId) override;
    void AddTtsLibrary(const halvo_sipcall_app::VekCallHandlingTtsLibrary& library,
                       halvo_sipcall_app::Text& requestId) override;
    bool UploadFileLibrary(const halvo_sipcall_app::VekCallHandlingUploadFile& file,
                           halvo_sipcall_app::Text& requestId) override;
    void RequestPlayUrl(const halvo_sipcall_app::VekCallHandlingPlayRequest& request,
                        halvo_sipcall_app::Text& requestId) override;
    void RequestAudioLanguages(halvo_sipcall_app::Text& requestId) override;
    void RequestAvailableLibraries(const halvo_sipcall_app::VekCallHandlingRequestAvailableLibrariesParam& param,
                                   halvo_sipcall_app::Text& requestId) override;
    void RequestCallOverflowPolicy(halvo_sipcall_app::Text& requestId) override;
    void RequestAllCountries(const halvo_sipcall_app::Text& filter, halvo_sipcall_app::Text& requestId) override;
    void RequestAudioFile(const halvo_sipcall_app::Text& url, unsigned int param,
                          std::optional<halvo_sipcall_app::Text>& localPath,
                          halvo_sipcall_app::Text& requestId) override;

    // Every request so far, in order; those of one operation.
    const std::vector<CallHandlingRequest>& Requests() const { return requests_; }
    std::vector<CallHandlingRequest> RequestsNamed(const std::string& name) const;
    std::size_t CountNamed(const std::string& name) const { return RequestsNamed(name).size(); }
    void ClearRequests() { requests_.clear(); }
    // Called for each request as it is made (the demo prints them).
    void SetRequestObserver(std::function<void(const CallHandlingRequest&)> observer) {
        observer_ = std::move(observer);
    }

    // What UploadFileLibrary answers; the local path RequestAudioFile hands back at once.
    void SetUploadAccepted(bool accepted) { uploadAccepted_ = accepted; }
    void SetAudioFileLocalPath(std::optional<halvo_sipcall_app::Text> path) { localPath_ = std::move(path); }

    const std::vector<Listener*>& Listeners() const { return listeners_; }
    // Runs fn on every listener registered when the task runs, later on the main loop.
    void PostToListeners(std::function<void(Listener&)> fn);
    // Canned answers: every later request of that operation is answered with
    // answer(listener, request), later on the main loop. An empty answer removes it.
    using CannedAnswer = std::function<void(Listener&, const CallHandlingRequest&)>;
    void SetCannedAnswer(const std::string& name, CannedAnswer answer);
    // The host's later answers to a play request and to an audio-file request.
    void PostPlayUrlDone(const halvo_sipcall_app::Text& requestId, unsigned int result,
                         const halvo_sipcall_app::Text& errorText, const halvo_sipcall_app::Text& url);
    void PostAudioFileDone(const halvo_sipcall_app::Text& requestId, const halvo_sipcall_app::Text& url,
                           const halvo_sipcall_app::Text& path, unsigned int param = 0);

private:
    halvo_sipcall_app::Text Record(const std::string& name, hui::any args = {});

    halvo_sipcall_app::IBlockService* block_ = nullptr;
    std::vector<Listener*> listeners_;
    std::vector<CallHandlingRequest> requests_;
    std::function<void(const CallHandlingRequest&)> observer_;
    std::map<std::string, CannedAnswer> canned_;
    std::optional<halvo_sipcall_app::Text> localPath_;
    bool uploadAccepted_ = true;
    int nextId_ = 1;
};

// The greeting player of the main application.
class FakeSIPAudioFilePlayer final : public halvo_sipcall_app::ISIPAudioFilePlayerV2 {
public:
    struct Call {
        std::string name;
        unsigned int playId = 0;
        std::string path;
        unsigned int value = 0;  // param or position
    };

    void AddSink(halvo_sipcall_app::ISIPAudioFilePlayerEventSinkV2* sink) override;
    void RemoveSink(halvo_sipcall_app::ISIPAudioFilePlayerEventSinkV2* sink) override;
    unsigned int NewPlayId() override { return nextPlayId_++; }
    bool StartPlayFile(unsigned int playId, const halvo_sipcall_app::Text& path, unsigned int param,
                       const halvo_sipcall_app::Text& extra1, const halvo_sipcall_app::Text& extra2) override;
    bool StopPlay(unsigned int playId) override;
    bool PausePlay(unsigned int playId) override;
    bool ResumePlay(unsigned int playId) override;
    bool SeekPlay(unsigned int playId, unsigned int position) override;
    unsigned int GetPosition(unsigned int playId) override { return (void)playId, position_; }
    unsigned int GetDuration(unsigned int playId) override { return (void)playId, duration_; }

    void SetPosition(unsigned int ms) { position_ = ms; }
    void SetDuration(unsigned int ms) { duration_ = ms; }
    void SetStopAccepted(bool accepted) { stopAccepted_ = accepted; }
    const std::vector<Call>& Calls() const { return calls_; }
    const std::vector<halvo_sipcall_app::ISIPAudioFilePlayerEventSinkV2*>& Sinks() const { return sinks_; }
    // Runs fn on every sink registered when the task runs, later on the main loop.
    void PostToSinks(std::function<void(halvo_sipcall_app::ISIPAudioFilePlayerEventSinkV2&)> fn);
    // The host's reports of one playback, later on the main loop.
    void PostStatus(unsigned int playId, unsigned int status, unsigned int code = 0);
    void PostProgress(unsigned int playId, unsigned int position);
    void PostTerminated(unsigned int playId);
    // The id of the last file started, 0 before any.
    unsigned int LastStartedId() const { return lastStarted_; }
    // With a step, every started file plays along the virtual clock: status 1
    // (opened) and 3 (playing) at once, the position and a progress report
    // every step until the duration, then the end. Stop ends it, pause holds
    // it, resume goes on. 0 (the default) plays nothing by itself.
    void SetPlaysAlongClock(unsigned int stepMs) { stepMs_ = stepMs; }
    ~FakeSIPAudioFilePlayer() override;

private:
    void ScheduleStep(unsigned int playId);

    std::vector<halvo_sipcall_app::ISIPAudioFilePlayerEventSinkV2*> sinks_;
    unsigned int lastStarted_ = 0;
    unsigned int stepMs_ = 0;
    unsigned int clockPlayId_ = 0;
    std::uint64_t clockTask_ = 0;
    std::vector<Call> calls_;
    unsigned int nextPlayId_ = 1;
    unsigned int position_ = 0;
    unsigned int duration_ = 0;
    bool stopAccepted_ = true;
};

}  // namespace fake_host
