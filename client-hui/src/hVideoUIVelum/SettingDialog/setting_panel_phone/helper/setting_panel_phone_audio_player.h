#pragma once
// The greeting player the phone settings use: plays a greeting's address (the
// host downloads web addresses first) or a local file through the host's
// audio-file player, and reports the current playback on three signals.
#include <host/sip_call.h>
#include <vekbase/vek_string.h>

#include "hVideoUIVelum/SettingDialog/phone_bridge/signals2.h"

namespace hui {

class ISettingPanelPhoneAudioPlayer {
public:
    using StatusSignal = signals2::signal_impl<void, halvo_sipcall_app::SIPAudioFilePlayerStatus, unsigned int>;
    using ProgressSignal = signals2::signal_impl<void, unsigned int>;
    using TerminatedSignal = signals2::signal_impl<void>;

    virtual ~ISettingPanelPhoneAudioPlayer() = default;
    virtual halvo_sipcall_app::SIPAudioFilePlayerStatus GetPlayerStatus() = 0;
    // Position and duration of the current playback in milliseconds; 0 without one.
    virtual unsigned int GetCurrentProgress() = 0;
    virtual unsigned int GetDuration() = 0;
    virtual void StartPlay(const Vek::CStringT<char>& address, unsigned int param) = 0;
    virtual void StopPlay() = 0;
    virtual void PausePlay() = 0;
    virtual void ResumePlay() = 0;
    virtual void ChangePlayProgress(unsigned int position) = 0;
    // (status, code) of the current playback.
    virtual StatusSignal& OnPlayStatus() = 0;
    // The position of the current playback.
    virtual ProgressSignal& OnPlayProgressChanged() = 0;
    // The current playback ended.
    virtual TerminatedSignal& OnPlayTerminated() = 0;
};

}  // namespace hui
