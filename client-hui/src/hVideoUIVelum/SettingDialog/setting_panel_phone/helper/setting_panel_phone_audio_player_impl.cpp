/*
 * Plays one greeting at a time through the host's audio-file player and passes its reports on as
 * signals. StartPlay stops the current playback, then either hands a local path straight to
 * StartPlayFile or asks the call-handling API for the file and reaches StartPlayFile once a path
 * is known. Two fields carry the state: _playId names the current playback, 0 meaning none, and
 * _url holds the web address last asked for. Reports and download answers that don't match them
 * are dropped.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/helper/setting_panel_phone_audio_player_impl.h"

#include <cctype>
#include <optional>
#include <string>

#include <vekbase/logging.h>

#include "hUIModule/hUIModule/hui_vek_interface.h"

namespace hui {

namespace {

constexpr const char kLogPrefix[] = "SettingPanelPhoneAudioPlayerImpl::";

void LogCall(const char* name) { HUI_LOG(logging::LOG_INFO) << kLogPrefix << name; }

// The prefix must be given in lower case, because only the text's characters are lowered before
// the comparison. A text shorter than the prefix fails at the size check: "htt" against "http:"
// stops at i = 3.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
    std::size_t i = 0;
    for (; prefix[i] != '\0'; ++i) {
        if (i >= text.size()) return false;
        // std::tolower is undefined for negative values other than EOF, so a char that may be
        // signed is cast first.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// At least seven characters and an http: or https: scheme in any case.
bool IsWebAddress(const std::string& address) {
    return address.size() >= 7 && (StartsWithNoCase(address, "http:") || StartsWithNoCase(address, "https:"));
}

}  // namespace

SettingPanelPhoneAudioPlayerImpl::SettingPanelPhoneAudioPlayerImpl() {
    HUI_LOG(logging::LOG_INFO) << "SettingPanelPhoneAudioPlayerImpl";
    if (auto* player = GetSIPAudioFilePlayerV2()) player->AddSink(this);
    if (auto* api = GetCallHandlingSettingsAPI()) api->AddListener(this);
}

// Unregisters from both hosts' lists, mirroring the constructor; otherwise they would keep a
// pointer to a destroyed object.
SettingPanelPhoneAudioPlayerImpl::~SettingPanelPhoneAudioPlayerImpl() {
    HUI_LOG(logging::LOG_INFO) << "~SettingPanelPhoneAudioPlayerImpl";
    if (auto* player = GetSIPAudioFilePlayerV2()) player->RemoveSink(this);
    if (auto* api = GetCallHandlingSettingsAPI()) api->RemoveListener(this);
}

halvo_sipcall_app::SIPAudioFilePlayerStatus SettingPanelPhoneAudioPlayerImpl::GetPlayerStatus() {
    LogCall("GetPlayerStatus");
    // The status last reported for a matching play id, or 0 before the first report. StopPlay and
    // the end of a playback leave it as it was.
    return _status;
}

unsigned int SettingPanelPhoneAudioPlayerImpl::GetCurrentProgress() {
    LogCall("GetCurrentProgress");
    auto* player = GetSIPAudioFilePlayerV2();
    return player && _playId != 0 ? player->GetPosition(_playId) : 0;
}

unsigned int SettingPanelPhoneAudioPlayerImpl::GetDuration() {
    LogCall("GetDuration");
    auto* player = GetSIPAudioFilePlayerV2();
    return player && _playId != 0 ? player->GetDuration(_playId) : 0;
}

void SettingPanelPhoneAudioPlayerImpl::StartPlay(const Vek::CStringT<char>& address, unsigned int param) {
    LogCall("StartPlay");
    // Runs for both kinds of address, and before _url is set below, since StopPlay empties _url.
    StopPlay();
    if (IsWebAddress(address.str())) {
        auto* api = GetCallHandlingSettingsAPI();
        if (!api) return;
        // Set before the request goes out, so that an answer arriving during the call would
        // already match.
        _url = address;
        std::optional<Vek::CStringT<char>> localPath;
        // The request id is not kept; OnRequestAudioFileDone recognises its answer by the address
        // instead.
        Vek::CStringT<char> requestId;
        api->RequestAudioFile(address, param, localPath, requestId);
        // Already on disk: no answer follows.
        if (localPath) StartPlayFile(*localPath, param);
        return;
    }
    StartPlayFile(address, param);
}

void SettingPanelPhoneAudioPlayerImpl::StartPlayFile(const Vek::CStringT<char>& path, unsigned int param) {
    LogCall("StartPlayFile");
    auto* player = GetSIPAudioFilePlayerV2();
    if (!player) return;
    // The new id is stored before playback starts, so reports sent during the call pass the id
    // checks. Overwriting the old id also cuts off reports of an earlier playback.
    _playId = player->NewPlayId();
    player->StartPlayFile(_playId, path, param, Vek::CStringT<char>(), Vek::CStringT<char>());
}

void SettingPanelPhoneAudioPlayerImpl::StopPlay() {
    LogCall("StopPlay");
    // A download still on its way is no longer wanted.
    _url.Empty();
    auto* player = GetSIPAudioFilePlayerV2();
    if (!player || _playId == 0) return;
    // The id is given up only when the host confirms the stop. After a refusal it stays, so the
    // playback can still be paused, sought or stopped again and its reports still get through.
    if (player->StopPlay(_playId)) _playId = 0;
}

void SettingPanelPhoneAudioPlayerImpl::PausePlay() {
    LogCall("PausePlay");
    auto* player = GetSIPAudioFilePlayerV2();
    if (player && _playId != 0) player->PausePlay(_playId);
}

void SettingPanelPhoneAudioPlayerImpl::ResumePlay() {
    LogCall("ResumePlay");
    auto* player = GetSIPAudioFilePlayerV2();
    if (player && _playId != 0) player->ResumePlay(_playId);
}

void SettingPanelPhoneAudioPlayerImpl::ChangePlayProgress(unsigned int position) {
    LogCall("ChangePlayProgress");
    auto* player = GetSIPAudioFilePlayerV2();
    if (player && _playId != 0) player->SeekPlay(_playId, position);
}

ISettingPanelPhoneAudioPlayer::StatusSignal& SettingPanelPhoneAudioPlayerImpl::OnPlayStatus() {
    LogCall("OnPlayStatus");
    return _playStatusSignal;
}

ISettingPanelPhoneAudioPlayer::ProgressSignal& SettingPanelPhoneAudioPlayerImpl::OnPlayProgressChanged() {
    LogCall("OnPlayProgressChanged");
    return _playProgressSignal;
}

ISettingPanelPhoneAudioPlayer::TerminatedSignal& SettingPanelPhoneAudioPlayerImpl::OnPlayTerminated() {
    LogCall("OnPlayTerminated");
    return _playTerminatedSignal;
}

// The host's report, not the accessor of the same name without parameters; both write the same log
// text. The status is stored before the signal fires, so a handler calling GetPlayerStatus sees
// the new value.
void SettingPanelPhoneAudioPlayerImpl::OnPlayStatus(unsigned int playId, unsigned int status, unsigned int code) {
    LogCall("OnPlayStatus");
    if (playId != _playId) return;
    _status = halvo_sipcall_app::SIPAudioFilePlayerStatus(status);
    _playStatusSignal(_status, code);
}

void SettingPanelPhoneAudioPlayerImpl::OnPlayProgressChanged(unsigned int playId, unsigned int position) {
    LogCall("OnPlayProgressChanged");
    if (playId == _playId) _playProgressSignal(position);
}

void SettingPanelPhoneAudioPlayerImpl::OnPlayTerminated(unsigned int playId) {
    LogCall("OnPlayTerminated");
    if (playId != _playId) return;
    // Cleared before the signal, so a handler may start another playback without its new id being
    // overwritten here.
    _playId = 0;
    _playTerminatedSignal();
}

void SettingPanelPhoneAudioPlayerImpl::OnRequestAudioFileDone(const Vek::CStringT<char>& requestId, unsigned int result,
                                                              const Vek::CStringT<char>& errorText,
                                                              const Vek::CStringT<char>& url,
                                                              const Vek::CStringT<char>& path, unsigned int param) {
    (void)requestId, (void)errorText;
    LogCall("OnRequestAudioFileDone");
    // StopPlay empties _url and a later StartPlay replaces it, so an answer for an address given
    // up in the meantime ends here.
    if (url != _url) return;
    if (result != 0) {
        // The download failed: the playback that waited for it ends here.
        _url.Empty();
        // _url is emptied first, so a handler that calls StartPlay from this signal keeps the
        // address it sets.
        _playTerminatedSignal();
        return;
    }
    StartPlayFile(path, param);
}

}  // namespace hui
