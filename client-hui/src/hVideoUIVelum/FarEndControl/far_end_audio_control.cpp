/*
 * Keeps the state of the remote audio control panel and builds its view. Host updates enter
 * through OnRemoteAudioDeviceUpdate, which records the participant and passes the data to a
 * handler that writes the dropdown, volume and mute states. User actions go the other way:
 * selection handlers, slider callbacks and the mute button send a request to the active audio
 * settings API, and do nothing when there is none. Host changes to an index or a volume are
 * written with SetWithoutNotify so that they do not return as requests. Requests carry the last
 * userId the host gave.
 */
#include "hVideoUIVelum/FarEndControl/far_end_audio_control.h"

#include <cmath>
#include <vector>

#include <vekbase/logging.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_text_functions.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_slider_view.h"

// Created on the first Get and freed in ReleaseInstance. Neither takes a lock, so both belong on
// one thread, and a reference from Get must not be kept across ReleaseInstance.
FarEndAudioControlViewModel* FarEndAudioControlViewModel::instance_ = nullptr;

FarEndAudioControlViewModel& FarEndAudioControlViewModel::Get() {
    if (!instance_) instance_ = new FarEndAudioControlViewModel();
    return *instance_;
}

void FarEndAudioControlViewModel::ReleaseInstance() {
    delete instance_;
    instance_ = nullptr;
}

FarEndAudioControlViewModel::FarEndAudioControlViewModel() {
    muteButtonText.SetWithoutNotify(unmutedText);
    muteButtonIcon.SetWithoutNotify(unmutedIcon);
}

// The selection handlers capture this and a dropdown record inside it, so they are taken off
// before those members are destroyed.
FarEndAudioControlViewModel::~FarEndAudioControlViewModel() {
    micDropdown.selectedIndex.SetUpdate(nullptr);
    spkDropdown.selectedIndex.SetUpdate(nullptr);
    _isMicMuted.SetUpdate(nullptr);
}

// Scales the slider value by 255, passes it through the percent display adjustment and clamps it
// before the cast, because converting a float outside the range of an 8-bit integer is undefined.
// The cast drops the fraction: an adjusted 127.5 becomes 127.
std::uint8_t FarEndAudioControlViewModel::ToHostVolume(float value) {
    float v = AdjustVolumeForPercentDisplay(value * 255.0f);
    // The test is negated because comparisons with NaN are false: a plain v < 0 would let NaN
    // through to the cast.
    if (!(v >= 0.0f)) v = 0.0f;  // also NaN
    if (v > 255.0f) v = 255.0f;
    return static_cast<std::uint8_t>(v);
}

void FarEndAudioControlViewModel::initializeStateHandler() {
    auto choose = [this](FarEndAudioDropdownState& record, bool mic) {
        // The handler holds record by reference, which works because both dropdown records are
        // members and live as long as this.
        record.selectedIndex.SetUpdate([this, &record, mic](const int& index) {
            const auto& ids = record.ids.Get();
            // ids runs parallel to the names in the dropdown, so an index into one is an index
            // into the other. With ids B, A, C, index 2 advances twice and picks C, while -1 or 3
            // is dropped.
            if (index < 0 || static_cast<std::size_t>(index) >= ids.size()) return;
            IAudioSettingAPI* audio = GetActiveAudioSettingAPI();
            if (!audio) return;
            auto it = ids.begin();
            std::advance(it, index);
            Vek::CStringT<char> id(*it);
            if (mic)
                audio->SelectRemoteAudioControlMic(userId, id);
            else
                audio->SelectRemoteAudioControlSpeaker(userId, id);
        });
    };
    choose(micDropdown, true);
    choose(spkDropdown, false);
}

void FarEndAudioControlViewModel::OnRemoteAudioDeviceUpdate(const theRemoteAudioDeviceInfo& info,
                                                            DeviceUpdateType type, int) {
    // A zero userId is ignored before anything is stored, so the previous participant and states
    // stay in place.
    if (info.userId == 0) return;
    // Set before the dispatch, because OnDeviceUpdateInit hands userId to the sink.
    userId = info.userId;
    UpdateAccNameByUserID(userId);
    switch (type) {
        case kDeviceUpdateInit: OnDeviceUpdateInit(info); break;
        case kDeviceUpdateMicMuteState: OnMicMuteStateChange(info); break;
        case kDeviceUpdateMicVolume: OnMicVolumeChange(info); break;
        case kDeviceUpdateSpeakerVolume: OnSpkVolumeChange(info); break;
        case kDeviceUpdateCurrentMic: OnCurMicSwitch(info); break;
        case kDeviceUpdateCurrentSpeaker: OnCurSpkSwitch(info); break;
        case kDeviceUpdateSpeakerList: OnSpkListChange(info); break;
        case kDeviceUpdateMicList: OnMicListChange(info); break;
        default: break;
    }
}

// Fills everything from one update. The volumes need no call of their own, since the list handlers
// also copy the current device's volume. The sink is told last, when the states already hold the
// new data.
void FarEndAudioControlViewModel::OnDeviceUpdateInit(const theRemoteAudioDeviceInfo& info) {
    OnMicMuteStateChange(info);
    OnMicListChange(info);
    OnSpkListChange(info);
    if (sink) sink->OnDeviceUpdateInit(userId);
}

void FarEndAudioControlViewModel::OnMicMuteStateChange(const theRemoteAudioDeviceInfo& info) {
    // Only the value 1 counts as muted; other values show the microphone as unmuted.
    _isMicMuted.SetWithoutNotify(info.micMuteState == 1);
    UpdateMicButton(_isMicMuted.Get());
}

void FarEndAudioControlViewModel::UpdateMicButton(bool muted) {
    muteButtonText.Set(muted ? mutedText : unmutedText);
    muteButtonIcon.Set(muted ? mutedIcon : unmutedIcon);
}

namespace {

// Rebuilds a dropdown from the host's list with the current device moved to the front, so that
// index 0 selects it: devices A, B, C with B current become B, A, C. With no current device the
// host's order stands. An empty list disables the dropdown and leaves the volume as it was.
void FillList(FarEndAudioDropdownState& record, FarEndAudioVolumeState& volume, Vek::CStringT<char>& currentId,
              const std::shared_ptr<theRemoteAudioDevice>& current,
              const std::vector<std::shared_ptr<theRemoteAudioDevice>>& devices) {
    record.names.Set({});
    record.ids.Set({});
    currentId = Vek::CStringT<char>();
    if (devices.empty()) {
        record.enabled.Set(false);
        return;
    }
    record.enabled.Set(true);
    if (current) currentId = current->deviceId;
    std::list<std::string> names, ids;
    for (const auto& d : devices) {
        // A null entry is skipped in both lists at once, which keeps names and ids the same
        // length.
        if (!d) continue;
        if (current && d->deviceId == currentId) {
            names.push_front(d->deviceName.str());
            ids.push_front(d->deviceId.str());
        } else {
            names.push_back(d->deviceName.str());
            ids.push_back(d->deviceId.str());
        }
    }
    // ids is still empty while names is set, so an index that arrives in between fails the
    // selection handler's range check instead of choosing a wrong device.
    record.names.Set(names);
    record.ids.Set(ids);
    record.selectedIndex.SetWithoutNotify(0);
    if (current) {
        volume.enabled.Set(current->volumeAdjustable != 0);
        // The host's 0 to 255 volume becomes the slider's fraction: 51 gives 0.2.
        volume.value.SetWithoutNotify(current->volume / 255.0f);
    }
}

// Without a current device the slider keeps its last position and enabled state.
void SetVolume(FarEndAudioVolumeState& volume, const std::shared_ptr<theRemoteAudioDevice>& current) {
    if (!current) return;
    volume.enabled.Set(current->volumeAdjustable != 0);
    volume.value.SetWithoutNotify(current->volume / 255.0f);
}

// Selects the new current device where it already stands, without reordering: with ids B, A, C and
// C now current, the index becomes 2. If the id is not listed, currentId still changes but the
// index stays. The caller must make sure that current is not null.
void Switch(FarEndAudioDropdownState& record, Vek::CStringT<char>& currentId,
            const std::shared_ptr<theRemoteAudioDevice>& current) {
    currentId = current->deviceId;
    int index = 0;
    for (const auto& id : record.ids.Get()) {
        if (id == currentId.str()) {
            record.selectedIndex.SetWithoutNotify(index);
            return;
        }
        ++index;
    }
}

}  // namespace

void FarEndAudioControlViewModel::OnMicListChange(const theRemoteAudioDeviceInfo& info) {
    FillList(micDropdown, micVolume, curMicId, info.currentMic, info.mics);
}

void FarEndAudioControlViewModel::OnSpkListChange(const theRemoteAudioDeviceInfo& info) {
    FillList(spkDropdown, spkVolume, curSpkId, info.currentSpeaker, info.speakers);
}

void FarEndAudioControlViewModel::OnMicVolumeChange(const theRemoteAudioDeviceInfo& info) {
    SetVolume(micVolume, info.currentMic);
}

void FarEndAudioControlViewModel::OnSpkVolumeChange(const theRemoteAudioDeviceInfo& info) {
    SetVolume(spkVolume, info.currentSpeaker);
}

void FarEndAudioControlViewModel::OnCurMicSwitch(const theRemoteAudioDeviceInfo& info) {
    if (!info.currentMic) return;
    Switch(micDropdown, curMicId, info.currentMic);
    // The device that takes over has its own volume and may not be adjustable, so the slider is
    // refreshed along with the selection.
    OnMicVolumeChange(info);
}

void FarEndAudioControlViewModel::OnCurSpkSwitch(const theRemoteAudioDeviceInfo& info) {
    if (!info.currentSpeaker) return;
    Switch(spkDropdown, curSpkId, info.currentSpeaker);
    OnSpkVolumeChange(info);
}

// Builds the accessibility names by putting the participant's screen name before the control's
// text, so that a screen reader says whose device it is. If the user can't be found the names stay
// unchanged. They are plain strings, not states, so Build takes what they hold when it runs.
void FarEndAudioControlViewModel::UpdateAccNameByUserID(unsigned int id) {
    std::string c = hResString::LoadResString("LN_Audio_Settings_Consent_Output_442441");
    std::string m = hResString::LoadResString("LN_Current_Microphone_39178");
    std::string s = hResString::LoadResString("LN_Current_Speaker_39178");
    IConfUserList* list = GetConfInstUserList(GetActiveConfInstKind());
    IConfUser* user = list ? list->GetUserByNodeId(id) : nullptr;
    if (!user) return;
    std::string n = user->GetScreenName().str();
    micDropdownAccName = n + " " + m;
    micVolumeAccName = n + " " + m + " " + c;
    spkDropdownAccName = n + " " + s;
    spkVolumeAccName = n + " " + s + " " + c;
}

// Only tells the sink; no state here changes.
void FarEndAudioControlViewModel::GiveupAudioControl() {
    if (sink) sink->GiveupAudioControl(userId);
}

hui::View FarEndAudioControlView::Build() {
    FarEndAudioControlViewModel& vm = FarEndAudioControlViewModel::Get();
    vm.Initialize();
    std::string micTitle = hResString::LoadResString("Microphone");
    std::string spkTitle = hResString::LoadResString("LN_Topbar_Menu_Speaker_181267");
    const std::string giveUpText = hResString::LoadResString("LN_Remote_Audio_Give_Up_Control_442441");

    auto mute = [] {
        IAudioSettingAPI* audio = GetActiveAudioSettingAPI();
        if (!audio) return;
        FarEndAudioControlViewModel& m = FarEndAudioControlViewModel::Get();
        // Asks for the opposite of the last state the host reported and leaves _isMicMuted alone.
        // The button changes when the host answers with a mute state update.
        bool sent = !m._isMicMuted.Get();
        audio->MuteRemoteAudioControlMic(m.userId, sent);
        HUI_LOG(logging::LOG_INFO) << "MuteRemoteAudioControlMic" << ", "
                                   << "!FarEndAudioControlViewModel::Get()._isMicMuted" << " = " << (sent ? 1 : 0)
                                   << " ";
    };
    // Makes the slider callback for one of the two devices. The view model is looked up on each
    // call rather than captured, so the callback uses the instance and userId of that moment.
    auto volumeHandler = [](bool mic) {
        return [mic](float value) {
            IAudioSettingAPI* audio = GetActiveAudioSettingAPI();
            if (!audio) return;
            FarEndAudioControlViewModel& m = FarEndAudioControlViewModel::Get();
            std::uint8_t v = FarEndAudioControlViewModel::ToHostVolume(value);
            if (mic)
                audio->SetRemoteAudioControlMicVolume(m.userId, v);
            else
                audio->SetRemoteAudioControlSpeakerVolume(m.userId, v);
        };
    };
    auto slider = [&](FarEndAudioVolumeState& state, const std::string& acc, bool mic) {
        SettingSliderView s("", "_VelumIcon_VolumeMute", "_VelumIcon_VolumeUp", "");
        s.enabled = state.enabled;
        s.value = state.value;
        s.SetRange(0.0f, 1.0f);
        s.accessibilityNamePrefix = acc;
        s.SetOnValueChanged(volumeHandler(mic));
        return s;
    };
    auto dropdown = [](FarEndAudioDropdownState& state, const std::string& acc) {
        return hui::Dropdown(std::string())
            .option(state.names)
            .select(state.selectedIndex)
            .dropdownSize(hui::Dropdown::panelRow)
            .enabled(state.enabled)
            .accessibilityName(acc);
    };

    auto micButton = hui::BasicButton(vm.muteButtonText)
                         .style(hui::BasicButton::secondary)
                         .prop(hui::props::kKeepIconColor, true)
                         .icon(vm.muteButtonIcon)
                         .onClick(mute);
    auto content =
        hui::VerticalStack(
            {hui::Text(micTitle).typography(hui::Text::body).color("textStrongerNeutral"),
             hui::HorizontalStack({micButton, dropdown(vm.micDropdown, vm.micDropdownAccName).maxWidth(INFINITY)})
                 .spacing(12)
                 .maxWidth(INFINITY),
             hui::View(slider(vm.micVolume, vm.micVolumeAccName, true)).percentWidth(1.0f).height(48.f),
             hui::Divider(), hui::Text(spkTitle).typography(hui::Text::body).color("textStrongerNeutral"),
             dropdown(vm.spkDropdown, vm.spkDropdownAccName).percentWidth(1.0f),
             hui::View(slider(vm.spkVolume, vm.spkVolumeAccName, false)).maxWidth(INFINITY)})
            .spacing(12)
            .percentWidth(1.0f)
            .padding(22, 16, 14, 16);
    auto giveUp = hui::BasicButton(giveUpText)
                      .accessibilityName(giveUpText)
                      .style(hui::BasicButton::dangerSecondary)
                      .buttonSize(hui::BasicButton::largeButton)
                      .onClick([] { FarEndAudioControlViewModel::Get().GiveupAudioControl(); })
                      .padding(Layout::EdgeInsets{0, 2, 0, 6})
                      .alignment(Layout::Alignment::centred);
    // The scrolling part takes 80 percent of the height and the give-up button stays outside it,
    // so the button remains in view however far the content scrolls.
    return hui::VerticalStack({hui::ScrollView({hui::View(content)}).percentWidth(1.0f).percentHeight(0.8f), giveUp})
        .justifyContent(Layout::JustifyContent::spaceBetween)
        .percentWidth(1.0f)
        .percentHeight(1.0f);
}
