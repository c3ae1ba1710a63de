// Greeting playback in the phone model: the host turns a greeting or a
// text-to-speech message into an address, the greeting player plays it, and
// the player's reports become the playback states of the play type that asked.
#include <json/value.h>
#include <vekbase/logging.h>

#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/SettingDialog/phone_bridge/phone_sync_service.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/helper/setting_panel_phone_audio_player_impl.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_error_dialog.h"

namespace {

using halvo_sipcall_app::RoutingType;
using halvo_sipcall_app::SIPAudioFilePlayerStatus;

// Turns a play request into sound and visible state in two steps: the host is asked for an
// address, and its answer either starts the local player or is passed on to the peer. The shared
// _curPlayType ties the steps together, since it decides what happens to the address and which
// status or progress property the player's reports reach. It must therefore be set before a
// request's answer arrives and be cleared only after the end of a playback has been reported. The
// playback length is cached in the view helper and reset to 0 whenever a playback stops or ends.
constexpr std::int32_t kPlayKindTts = 1;
constexpr std::int32_t kPlayKindGreetingFile = 2;
constexpr std::int32_t kPlayKindGreetingWithoutFile = 3;
// Both of these statuses make OnPlayStatus read the length, but only the second clears the
// activity indicators.
constexpr unsigned int kStatusOpened = 1;
constexpr unsigned int kStatusPlaying = 3;

// Resets what the view shows for one greeting; the player itself is not touched.
void ClearGreetingFlags(VoiceSetting& voice) {
    voice.isPlaying.Set(false);
    voice.activityIndicator.Set(false);
}

}  // namespace

void CPhoneSettingDataModel::InitPhoneAudioPlayer() {
    HUI_LOG(logging::LOG_INFO) << "CPhoneSettingDataModel::InitPhoneAudioPlayer";
    if (_phoneAudioPlayer) {
        HUI_LOG(logging::LOG_INFO) << "CPhoneSettingDataModel::InitPhoneAudioPlayer, _phoneAudioPlayer is not null";
        // Only the old player knows its playback: stopped here, or the host
        // plays on with no Stop able to reach it. The preview it fed ends too.
        _phoneAudioPlayer->StopPlay();
        // Called directly so the preview's state ends even if the stop brought no report. If one
        // did arrive during the stop, the play type is already none and this is skipped.
        if (_curPlayType != kPlayNone) OnPlayTerminated();
    }
    // The old player unregisters from the host as it goes; its connections end
    // when the new ones replace them.
    _phoneAudioPlayer = std::make_shared<hui::SettingPanelPhoneAudioPlayerImpl>();
    ConnectPhoneAudioPlayerSignal();
}

// A null player is accepted: play and stop requests then pass it by and the duration reads 0.
void CPhoneSettingDataModel::SetPhoneAudioPlayer(const std::shared_ptr<hui::ISettingPanelPhoneAudioPlayer>& player) {
    _phoneAudioPlayer = player;
    if (_phoneAudioPlayer) ConnectPhoneAudioPlayerSignal();
}

void CPhoneSettingDataModel::ConnectPhoneAudioPlayerSignal() {
    if (!_phoneAudioPlayer) return;
    // Each connection is held in a member, so connecting again replaces the earlier one and a
    // report is not handled twice.
    _playStatusConnection = _phoneAudioPlayer->OnPlayStatus().connect(this, &CPhoneSettingDataModel::OnPlayStatus);
    _playProgressConnection =
        _phoneAudioPlayer->OnPlayProgressChanged().connect(this, &CPhoneSettingDataModel::OnPlayProgressChanged);
    _playTerminatedConnection =
        _phoneAudioPlayer->OnPlayTerminated().connect(this, &CPhoneSettingDataModel::OnPlayTerminated);
}

void CPhoneSettingDataModel::RequestPlayGreeting(RoutingType type, const Text& fileId, const PlayObjType& playType,
                                                 const Text& customRoutingType) {
    (void)type;
    // Set before the request goes out, because the answer handler reads it and drops the address
    // when it is none.
    _curPlayType = playType;
    halvo_sipcall_app::VekCallHandlingPlayRequest request;
    // The kind depends on whether a file id was given; with an empty id the request carries the
    // custom routing type as its remaining detail.
    request.kind = fileId.IsEmpty() ? kPlayKindGreetingWithoutFile : kPlayKindGreetingFile;
    request.fileId = fileId;
    request.customRoutingType = customRoutingType;
    if (auto* api = GetCallHandlingSettingsAPI()) {
        Text requestId;
        api->RequestPlayUrl(request, requestId);
    }
}

// Unlike RequestPlayGreeting this does not set _curPlayType. The caller must have set it to the
// wanted preview beforehand, or the address that comes back is ignored.
void CPhoneSettingDataModel::RequestPlayTts(RoutingType type,
                                            const std::vector<halvo_sipcall_app::VekCallHandlingTtsDto>& messages) {
    (void)type;
    halvo_sipcall_app::VekCallHandlingPlayRequest request;
    request.kind = kPlayKindTts;
    request.messages = messages;
    if (auto* api = GetCallHandlingSettingsAPI()) {
        Text requestId;
        api->RequestPlayUrl(request, requestId);
    }
}

void CPhoneSettingDataModel::OnRequestPlayUrlDone(const Text& requestId, unsigned int result, const Text& errorText,
                                                  const Text& url) {
    (void)requestId;
    if (result != 0) {
        SettingPhoneErrorDialog::Show(errorText);
        // Reports the end to the play type that asked, so its view does not keep waiting. It has
        // to run while _curPlayType still names that type.
        OnPlayTerminated();
        _curPlayType = kPlayNone;
        return;
    }
    // StopPlayUrl sets the type to none, so an address that arrives after the user stopped does
    // not start playing.
    if (_curPlayType == kPlayNone) return;
    // A greeting requested for the peer is not played here; its address is sent across instead.
    if (_curPlayType == kPlayPeerGreeting) {
        SendIpcEventRequestPlayGreetingDone(url);
        return;
    }
    PlayUrl(url);
}

void CPhoneSettingDataModel::PlayUrl(const Text& url) {
    // Playback addresses may carry access tokens.
    HUI_LOG(logging::LOG_INFO) << "CPhoneSettingDataModel::PlayUrl, url={E}" << url.str()
                               << "{/E}, _curPlayType=" << static_cast<std::uint32_t>(_curPlayType)
                               << ", _phoneAudioPlayer=" << static_cast<const void*>(_phoneAudioPlayer.get());
    // Starts nothing without an address or without a play type, as the player's reports would then
    // have nowhere to go.
    if (url.IsEmpty() || _curPlayType == kPlayNone) return;
    if (_phoneAudioPlayer) _phoneAudioPlayer->StartPlay(url, 0);
}

void CPhoneSettingDataModel::StopPlayUrl() {
    HUI_LOG(logging::LOG_INFO) << "CPhoneSettingDataModel::StopPlayUrl, _curPlayType="
                               << static_cast<std::uint32_t>(_curPlayType)
                               << ", _phoneAudioPlayer=" << static_cast<const void*>(_phoneAudioPlayer.get());
    // The player is stopped while _curPlayType is still set, so an end reported during this call
    // still resets the right state. Clearing the type first would lose that report.
    if (_phoneAudioPlayer) _phoneAudioPlayer->StopPlay();
    CNewSettingPanelPhoneViewHelper::GetInstance()->playDuration = 0;
    _curPlayType = kPlayNone;
    _peerGreetingAsked = false;
}

// Clears the playing and loading flags of the four routing types except for the greeting that t
// itself plays. Passing kRoutingTypeNone matches none of the four and so clears them all, which is
// how the end of a playback uses it.
void CPhoneSettingDataModel::StopPlayOtherGreeting(RoutingType t) {
    const RoutingType types[] = {halvo_sipcall_app::kRoutingTypeBusinessBusy,
                                 halvo_sipcall_app::kRoutingTypeBusinessUnanswered,
                                 halvo_sipcall_app::kRoutingTypeClosedBusy,
                                 halvo_sipcall_app::kRoutingTypeClosedUnanswered};
    for (RoutingType r : types) {
        RoutingTypeData& block = GetRoutingTypeData(r);
        if (r != t) {
            ClearGreetingFlags(block.voicemailGreeting);
            ClearGreetingFlags(block.disconnectGreeting);
            continue;
        }
        // The greeting t's action plays keeps its flags.
        switch (block.GetSelectedRoutingAction()) {
            // If t plays a message and disconnects, its disconnect greeting keeps its flags and
            // its voicemail greeting loses them; forwarding to voicemail does the reverse. For
            // other actions both keep theirs.
            case halvo_sipcall_app::kRoutingActionPlayMessageThenDisconnect:
                ClearGreetingFlags(block.voicemailGreeting);
                break;
            case halvo_sipcall_app::kRoutingActionForwardToVoicemail:
                ClearGreetingFlags(block.disconnectGreeting);
                break;
            default: break;
        }
    }
}

// Clears the loading sign alone. The isPlaying flags stay, because this runs at the moment the
// sound starts.
void CPhoneSettingDataModel::ResetPlayGreetingActivityIndicator() {
    for (RoutingTypeData* block : {&routingBusinessBusy, &routingBusinessUnanswered, &routingClosedBusy,
                                   &routingClosedUnanswered}) {
        block->voicemailGreeting.activityIndicator.Set(false);
        block->disconnectGreeting.activityIndicator.Set(false);
    }
}

void CPhoneSettingDataModel::OnUnSelect() {
    // Leaving the panel ends routing and peer greetings only; the previews and the IVR greeting
    // play on.
    if (_curPlayType != kPlayRoutingGreeting && _curPlayType != kPlayPeerGreeting) return;
    StopPlayUrl();
    // StopPlayUrl does not clear the greeting flags itself, so they are reset here.
    StopPlayOtherGreeting(halvo_sipcall_app::kRoutingTypeNone);
}

unsigned int CPhoneSettingDataModel::GetCurrentPlayDuration() {
    return _phoneAudioPlayer ? _phoneAudioPlayer->GetDuration() : 0;
}

void CPhoneSettingDataModel::OnPlayStatus(SIPAudioFilePlayerStatus status, unsigned int code) {
    (void)code;
    // The length is stored now so that progress reports can divide by it without asking the player
    // each time.
    if ((status == kStatusOpened || status == kStatusPlaying) && _phoneAudioPlayer)
        CNewSettingPanelPhoneViewHelper::GetInstance()->playDuration = _phoneAudioPlayer->GetDuration();
    // Greetings show their state through flags in the routing blocks, while each other play type
    // has its own status property that receives the player's value unchanged.
    switch (_curPlayType) {
        case kPlayRoutingGreeting:
        case kPlayPeerGreeting:
            if (status == kStatusPlaying) ResetPlayGreetingActivityIndicator();
            break;
        case kPlayUploadPreview: playStatus3.Set(status); break;
        case kPlayRecordingPreview: playStatus4.Set(status); break;
        case kPlayTtsMessagePreview: playStatus5.Set(status); break;
        case kPlayTtsAllPreview: playStatus6.Set(status); break;
        case kPlayIvrGreeting: playStatus7.Set(status); break;
        default: break;
    }
}

void CPhoneSettingDataModel::OnPlayProgressChanged(unsigned int position) {
    auto* helper = CNewSettingPanelPhoneViewHelper::GetInstance();
    std::uint32_t duration = helper->playDuration;
    // Progress may arrive before a length is cached, so the player is asked again. If it still
    // answers 0 the report is skipped, which also avoids dividing by zero.
    if (duration == 0) {
        if (!_phoneAudioPlayer) return;
        duration = _phoneAudioPlayer->GetDuration();
        helper->playDuration = duration;
        if (duration == 0) return;
    }
    // The result is a fraction of the whole: position 2500 of 10000 gives 0.25. The casts are
    // needed, as integer division would give 0 until the end.
    const float progress = static_cast<float>(position) / static_cast<float>(duration);
    // Three previews have a progress property; for the other play types the value is dropped.
    switch (_curPlayType) {
        case kPlayTtsAllPreview: playProgress6.Set(progress); break;
        case kPlayRecordingPreview: playProgress4.Set(progress); break;
        case kPlayUploadPreview: playProgress3.Set(progress); break;
        default: break;
    }
}

void CPhoneSettingDataModel::OnPlayTerminated() {
    // Without this reset the next playback could measure its progress against the length of this
    // one.
    CNewSettingPanelPhoneViewHelper::GetInstance()->playDuration = 0;
    const SIPAudioFilePlayerStatus ended{0};
    // Must run before the type is cleared below, since the type selects which view learns of the
    // end.
    switch (_curPlayType) {
        case kPlayRoutingGreeting:
        case kPlayPeerGreeting: StopPlayOtherGreeting(halvo_sipcall_app::kRoutingTypeNone); break;
        case kPlayUploadPreview: playStatus3.Set(ended); break;
        case kPlayRecordingPreview: playStatus4.Set(ended); break;
        case kPlayTtsMessagePreview: playStatus5.Set(ended); break;
        case kPlayTtsAllPreview: playStatus6.Set(ended); break;
        case kPlayIvrGreeting: playStatus7.Set(ended); break;
        default: break;
    }
    // The playback is over: what plays next is asked for anew.
    _curPlayType = kPlayNone;
    _peerGreetingAsked = false;
}

void CPhoneSettingDataModel::SendIpcEventReqeustPlayGreeting(RoutingType type, const Text& fileId,
                                                             const Text& customRoutingType) {
    // In process the model asks the host itself; a relayed model asks its peer.
    if (_inProcessMode) {
        RequestPlayGreeting(type, fileId, kPlayRoutingGreeting, customRoutingType);
        return;
    }
    // The play type marks the greeting as the peer's, so later status reports and OnUnSelect treat
    // it like a routing greeting.
    _curPlayType = kPlayPeerGreeting;
    _peerGreetingAsked = true;
    Json::Value payload(Json::objectValue);
    payload["fileId"] = fileId.str();
    payload["customRoutingType"] = customRoutingType.str();
    // The routing type travels as a plain number, so both sides must agree on the enum's values.
    payload["routingType"] = static_cast<int>(type);
    SendSyncEvent(hui::PhoneSyncEvent::kRequestPlayGreeting, payload);
}

void CPhoneSettingDataModel::SendIpcEventRequestPlayGreetingDone(const Text& url) {
    // This side plays nothing once the address is handed over, so its play type is cleared and a
    // later OnUnSelect has nothing to stop.
    _curPlayType = kPlayNone;
    Json::Value payload(Json::objectValue);
    payload["url"] = url.str();
    SendSyncEvent(hui::PhoneSyncEvent::kRequestPlayGreetingDone, payload);
}
