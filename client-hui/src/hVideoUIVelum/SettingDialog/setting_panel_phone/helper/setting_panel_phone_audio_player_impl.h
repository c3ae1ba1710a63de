#pragma once
// The greeting player over the host's audio-file player. It registers with
// the audio-file player (for its reports) and with the call-handling API (for
// downloads of web addresses) while it lives; reports of any playback other
// than the current one are ignored.
#include <vekbase/vek_string.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_phone/helper/setting_panel_phone_audio_player.h"

namespace hui {

class SettingPanelPhoneAudioPlayerImpl final
    : public ISettingPanelPhoneAudioPlayer,
      public halvo_sipcall_app::ISIPAudioFilePlayerEventSinkV2,
      public halvo_sipcall_app::ICallHandlingSettingsAPI::CallHandlingSettingsListener {
public:
    SettingPanelPhoneAudioPlayerImpl();
    ~SettingPanelPhoneAudioPlayerImpl() override;
    SettingPanelPhoneAudioPlayerImpl(const SettingPanelPhoneAudioPlayerImpl&) = delete;
    SettingPanelPhoneAudioPlayerImpl& operator=(const SettingPanelPhoneAudioPlayerImpl&) = delete;

    halvo_sipcall_app::SIPAudioFilePlayerStatus GetPlayerStatus() override;
    unsigned int GetCurrentProgress() override;
    unsigned int GetDuration() override;
    // A web address (http: or https:, any case) is downloaded by the host
    // first; anything else is played as a local file.
    void StartPlay(const Vek::CStringT<char>& address, unsigned int param) override;
    void StopPlay() override;
    void PausePlay() override;
    void ResumePlay() override;
    void ChangePlayProgress(unsigned int position) override;
    StatusSignal& OnPlayStatus() override;
    ProgressSignal& OnPlayProgressChanged() override;
    TerminatedSignal& OnPlayTerminated() override;

    // The host audio-file player's reports.
    void OnPlayStatus(unsigned int playId, unsigned int status, unsigned int code) override;
    void OnPlayProgressChanged(unsigned int playId, unsigned int position) override;
    void OnPlayTerminated(unsigned int playId) override;
    // The download of the last address asked for; others are ignored.
    void OnRequestAudioFileDone(const Vek::CStringT<char>& requestId, unsigned int result,
                                const Vek::CStringT<char>& errorText, const Vek::CStringT<char>& url,
                                const Vek::CStringT<char>& path, unsigned int param) override;

    unsigned int CurrentPlayId() const { return _playId; }

private:
    void StartPlayFile(const Vek::CStringT<char>& path, unsigned int param);

    halvo_sipcall_app::SIPAudioFilePlayerStatus _status{0};
    unsigned int _playId = 0;
    Vek::CStringT<char> _url;
    StatusSignal _playStatusSignal;
    ProgressSignal _playProgressSignal;
    TerminatedSignal _playTerminatedSignal;
};

}  // namespace hui
