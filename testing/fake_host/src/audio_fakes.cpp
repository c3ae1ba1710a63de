// The audio fakes' bodies and the host's notifications to the audio model.

#include <fake_host/conf_app_fakes.h>

#include <sstream>

#include "hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_data_model.h"

namespace fake_host {

namespace {

// Adds the quotes so an empty id is visible in the log: it comes out as "" and not as nothing.
// Quotes inside the text are not escaped.
std::string Quoted(const Vek::CStringT<char>& s) { return std::string("\"") + s.str() + "\""; }

// Default stream formatting drops trailing zeros, which std::to_string would keep: 0.5 gives "0.5"
// and not "0.500000", and 1.0 gives "1". Expected log texts depend on this form.
std::string Number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

const char* Bool(bool v) { return v ? "true" : "false"; }

// Looked up again for each notification, so no pointer to the model is kept between two Raise
// calls.
CAudioPanelDataModel* Model() { return CAudioPanelDataModel::GetInstance(); }

}  // namespace

// A role with no entry returns 0 and leaves id and name as the caller passed them. A known role
// fills both and returns its stored result, even when that result is 0.
int FakeAudioDeviceAPI::GetSelectedDevice(int role, Vek::CStringT<char>& id, Vek::CStringT<char>& name) {
    auto it = selected_.find(role);
    if (it == selected_.end()) return 0;
    id = it->second.id;
    name = it->second.name;
    return it->second.result;
}

// A selection the host accepts makes that device current; an empty id
// follows the system default again.
void FakeAudioDeviceAPI::MakeCurrent(std::vector<AudioDeviceInfo>& devices, std::pair<bool, bool>& follows,
                                     const Vek::CStringT<char>& id) {
    // Just the first flag of the pair follows the selection; the second keeps its value.
    follows.first = id.IsEmpty();
    // Ids are compared by their text. With devices "a" and "b", selecting "b" gives flags 0 and 1.
    // An empty id, or one that matches no device, leaves none of them current.
    for (auto& d : devices) d.isCurrent = !id.IsEmpty() && d.id.str() == id.str() ? 1 : 0;
}

// The call is logged before the result is looked at, so a refused selection still shows up in the
// log. A refusal leaves the current device and the follow flag untouched.
bool FakeAudioDeviceAPI::SelectSpeakerDevice(const Vek::CStringT<char>& id, const Vek::CStringT<char>& name) {
    Log("SelectSpeakerDevice(" + Quoted(id) + ", " + Quoted(name) + ")");
    if (selectSpeakerResult_) MakeCurrent(speakers_, speakerFollows_, id);
    return selectSpeakerResult_;
}

bool FakeAudioDeviceAPI::SelectMicDevice(const Vek::CStringT<char>& id, const Vek::CStringT<char>& name) {
    Log("SelectMicDevice(" + Quoted(id) + ", " + Quoted(name) + ")");
    if (selectMicResult_) MakeCurrent(mics_, micFollows_, id);
    return selectMicResult_;
}

// Logged and nothing more: unlike the speaker and the microphone, no device is marked current.
void FakeAudioDeviceAPI::SelectRingerDevice(const Vek::CStringT<char>& id) {
    Log("SelectRingerDevice(" + Quoted(id) + ")");
}

// The value is kept as given, with no clamping, and GetSpeakerVolume hands it back later.
void FakeAudioDeviceAPI::SetSpeakerVolume(const float& volume) {
    Log("SetSpeakerVolume(" + Number(volume) + ")");
    speakerVolume_ = volume;
}

void FakeAudioDeviceAPI::SetMicVolume(const float& volume) {
    Log("SetMicVolume(" + Number(volume) + ")");
    micVolume_ = volume;
}

void FakeAudioDeviceAPI::SetRingerVolume(float volume) {
    Log("SetRingerVolume(" + Number(volume) + ")");
    ringerVolume_ = volume;
}

// The flag does not change the answer. It goes to the list that GetMicVolume also appends to, so
// the list holds the flags of both getters in call order.
void FakeAudioDeviceAPI::GetSpeakerVolume(float& volume, int flag) {
    volumeFlags_.push_back(flag);
    volume = speakerVolume_;
}

void FakeAudioDeviceAPI::GetMicVolume(float& volume, int flag) {
    volumeFlags_.push_back(flag);
    volume = micVolume_;
}

// A role with no entry leaves controllable alone, so the caller's starting value acts as the
// default.
void FakeAudioDeviceAPI::QueryDeviceVolumeControl(int role, bool& controllable) {
    auto it = volumeControl_.find(role);
    if (it != volumeControl_.end()) controllable = it->second;
}

// Text and return value come from the same count, so they agree: 2 gives "2 channels" and 2. The
// channel states are set separately and are not checked against that count.
unsigned int FakeAudioDeviceAPI::GetInputChannels(int option, std::bitset<32>& states, Vek::CStringT<char>& text) {
    (void)option;
    states = channelStates_;
    text = Vek::CStringT<char>(std::to_string(channels_) + " channels");
    return channels_;
}

FakeAudioSettingAPI::FakeAudioSettingAPI() {
    // Sends the device fake's lines into this object's log, so device calls and setting calls
    // appear in one order. The callback holds this, so it must not be called once this object is
    // gone.
    device_.SetCallLog([this](std::string text) { LogText(std::move(text)); });
}

// A stored answer wins, whether it was scripted or written by Set. Without one the result is 0,
// except for GetAudioProfile, which starts at 1.
int FakeAudioSettingAPI::AnswerOf(const std::string& query) const {
    auto it = answers_.find(query);
    if (it != answers_.end()) return it->second;
    return query == "GetAudioProfile" ? 1 : 0;
}

int FakeAudioSettingAPI::Query(const std::string& name, bool* locked) {
    Answer(locked);  // the shared SetLocked() value, unless this query has its own
    auto it = locks_.find(name);
    // Must come after Answer, which would otherwise overwrite the query's own lock with the shared
    // one. With a null locked this step is skipped and the value is still returned.
    if (locked && it != locks_.end()) *locked = it->second;
    return AnswerOf(name);
}

// Logs under the setter's name but stores under the query's name, so a later Query for that name
// reads back what was set: true as 1, false as 0.
void FakeAudioSettingAPI::Set(const std::string& setter, const std::string& query, bool on) {
    LogCall(setter, on);
    answers_[query] = on ? 1 : 0;
}

// Keeps the number as it is: 2 reads back as 2, where the bool overload would store 1.
void FakeAudioSettingAPI::Set(const std::string& setter, const std::string& query, int value) {
    LogCall(setter, value);
    answers_[query] = value;
}

int FakeAudioSettingAPI::StartSpeakerTest(const Vek::CStringT<char>& deviceId, std::uint32_t& handle, bool spatial,
                                          float volumeFactor) {
    LogText("StartSpeakerTest(" + Quoted(deviceId) + ", " + Bool(spatial) + ", " + Number(volumeFactor) + ")");
    // The handle is written on success alone. The counter is shared with PlayRecordedMicTest, so a
    // speaker test and a playback get different handles and their later events can be told apart.
    if (speakerTestResult_) handle = nextHandle_++;
    return speakerTestResult_;
}

// The handle is logged without a check against those handed out, so stopping twice gives two log
// lines.
void FakeAudioSettingAPI::StopSpeakerTest(std::uint32_t handle) {
    LogText("StopSpeakerTest(" + std::to_string(handle) + ")");
}

bool FakeAudioSettingAPI::StartMicTest(const Vek::CStringT<char>& deviceId, int mode) {
    LogText("StartMicTest(" + Quoted(deviceId) + ", " + std::to_string(mode) + ")");
    return micTestResult_;
}

bool FakeAudioSettingAPI::PlayRecordedMicTest(std::uint32_t& handle) {
    LogText("PlayRecordedMicTest()");
    // Takes the next number of the same counter as StartSpeakerTest. On failure the caller's
    // handle stays unchanged.
    if (playbackResult_) handle = nextHandle_++;
    return playbackResult_;
}

// An entry that was never set counts as not recorded.
bool FakeAudioSettingAPI::IsVoicePrintRecorded(int entry) {
    auto it = voicePrints_.find(entry);
    return it != voicePrints_.end() && it->second;
}

bool FakeAudioSettingAPI::IsUSBDevicePromptOn(int option) {
    (void)option;
    return AnswerOf("IsUSBDevicePromptOn") != 0;
}

int FakeAudioSettingAPI::GetEchoCancellationLevel(int option) {
    (void)option;
    return AnswerOf("GetEchoCancellationLevel");
}

int FakeAudioSettingAPI::IsLivePerformanceAudioSupported(int& reserved) {
    (void)reserved;
    ++liveQueries_;
    // Runs before the answer is looked up, so the hook can still change what this very call
    // returns. The count has already gone up by then.
    if (beforeLiveQuery_) beforeLiveQuery_();
    return AnswerOf("IsLivePerformanceAudioSupported");
}

bool FakeAudioSettingAPI::QueryFlag(int flagId) {
    auto it = flags_.find(flagId);
    return it != flags_.end() && it->second;
}

// Like the other Raise methods, this calls the model directly, so its reaction is finished on
// return. The int is cast without a range check; pass a number that is a DEVICE_CMD value.
void FakeAudioSettingAPI::RaiseDeviceStatus(int cmd, unsigned int ret, unsigned int handle) {
    Model()->OnDeviceStatusChanged(static_cast<CAudioPanelDataModel::DEVICE_CMD>(cmd), ret, handle);
}
void FakeAudioSettingAPI::RaiseSpeakerLevel(unsigned int level, unsigned int handle) {
    Model()->OnSpkLevelChanged(level, handle);
}
// This notification takes no handle from the caller, so the model gets 0.
void FakeAudioSettingAPI::RaiseMicLevel(unsigned int level) { Model()->OnMicLevelChanged(level, 0); }
void FakeAudioSettingAPI::RaiseAudioLevel(unsigned int level, unsigned int handle, int isMic) {
    Model()->ShowMyAudioLevel(level, handle, isMic);
}
void FakeAudioSettingAPI::RaiseTestPlaybackStopped(int isMic) { Model()->OnTestPlaybackStopped(isMic); }
void FakeAudioSettingAPI::RaiseMicTestEnd() { Model()->OnTestMicEnd(); }
void FakeAudioSettingAPI::RaiseSpeakerTestEnd() { Model()->OnTestSpkEnd(); }
void FakeAudioSettingAPI::RaiseAudioChanged(unsigned int type, unsigned int handle) {
    Model()->OnAudioChanged(type, handle);
}
void FakeAudioSettingAPI::RaiseMicDeviceChanged(unsigned int status) { Model()->OnMicDeviceChanged(status); }
void FakeAudioSettingAPI::RaiseSpeakerDeviceChanged(unsigned int status) { Model()->OnSpkDeviceChanged(status); }
void FakeAudioSettingAPI::RaiseSelectedMicChanged() { Model()->OnSelectedMicChanged(); }
void FakeAudioSettingAPI::RaiseSelectedSpeakerChanged() { Model()->OnSelectedSpkChanged(); }
void FakeAudioSettingAPI::RaiseSpeakerEmbInfoChanged(bool manual) { Model()->OnSpkEmbInfoChanged(manual); }
void FakeAudioSettingAPI::RaisePackageDownloaded() { Model()->OnPkgDownloadSuccess(); }
void FakeAudioSettingAPI::RaiseRecordingWindowClosed() { Model()->OnManulRecordedWndClose(); }

}  // namespace fake_host

namespace fake_host {

// The log line is built in two parts so that a success also shows the id given out, as in
// PlaySoundFile("a.wav", 0.5) -> 3. A failure has no arrow and leaves soundId untouched. These ids
// have their own counter, apart from the test handles.
int FakeAudioSettingAPI::PlaySoundFile(const Vek::CStringT<char>& path, unsigned int& soundId, float volume) {
    std::ostringstream os;
    os << "PlaySoundFile(\"" << path.str() << "\", " << volume << ")";
    if (playSoundResult_) {
        soundId = nextSoundId_++;
        os << " -> " << soundId;
    }
    LogText(os.str());
    return playSoundResult_;
}

// Returns the configured result whatever the id is, even one that PlaySoundFile never gave out.
int FakeAudioSettingAPI::StopSound(unsigned int soundId) {
    LogText("StopSound(" + std::to_string(soundId) + ")");
    return stopSoundResult_;
}

}  // namespace fake_host
