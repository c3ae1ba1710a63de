#pragma once
// Typed queries and commands on the host's conference, audio, video and notes
// services. Each looks its interface up again (hui_vek_interface.h); without
// it a query returns the default named here and a command does nothing.
// Otherwise the arguments go to the host unchanged and its answer comes back
// unchanged. "locked" (may be null) is set by the host when an administrator
// enforces the value.
#include <cstdint>
#include <vector>

#include <vekbase/vek_string.h>

#include "hUIModule/hUIModule/hui_vek_interface.h"

// One device as copied from the host's lists, in the host's order.
struct AudioDeviceItem {
    Vek::CStringT<char> id;
    Vek::CStringT<char> name;
    int isCurrent = 0;
    int kind = 0;  // kAudioDeviceKindSpeakerAndMic: both speaker and microphone
};

// Audio settings of the default conference instance (volumes 0 to 255).
void SetSpeakerVolume(const float& volume);
void GetSpeakerVolume(float& volume, int flag);  // volume untouched
void GetMicVolume(float& volume, int flag);      // volume untouched
void GetRingerVolume(float& volume);             // volume untouched
bool IsSpatialAudioSupported();                  // false
bool IsSpatialAudioOn();                         // false
bool IsSeparateRingerDeviceOn(bool* locked = nullptr);  // false
// The original-sound echo-cancellation option.
void SetAudioProfileOption(bool on);
int GetOptimizedAudioLevel(bool* locked = nullptr);  // 0
void SetOptimizedAudioLevel(int level);
// role: kAudioDeviceSpeaker or kAudioDeviceMic; non-zero when the host
// reports the system's current device of that role.
int GetSelectedAudioDevice(int role, Vek::CStringT<char>& id, Vek::CStringT<char>& name);  // 0
// Whether the role follows the system's default device.
bool IsSpeakerDeviceAvailable(bool* locked = nullptr);  // false
bool IsMicDeviceAvailable(bool* locked = nullptr);      // false
void StopMicTest();
// Nothing is asked for kNoSpeakerTest.
void StopSpeakerTest(std::uint32_t handle);
// Plays the test sound at volume factor 1.0; non-zero on success, 0 without the interface.
int StartSpeakerTest(const Vek::CStringT<char>& deviceId, std::uint32_t& handle, bool spatial);
void SelectRingerDevice(const Vek::CStringT<char>& deviceId);
// role: speaker, mic or ringer.
void QueryDeviceVolumeControl(int role, bool& controllable);  // controllable untouched
bool IsVoicePrintRecorded(int entry);                         // false
bool QueryAudioSettingFlag213();                              // false
// Each clears out, then appends the host's entries (empty without the interface).
void GetSpeakerDeviceList(std::vector<AudioDeviceItem>& out);
void GetMicDeviceList(std::vector<AudioDeviceItem>& out);
void GetRingerDeviceList(std::vector<AudioDeviceItem>& out);

// Video settings of the default conference instance.
bool IsAlwaysDisplayParticipantName();         // false
bool IsHideNonVideoParticipants(bool* locked);  // false
int GetVideoRenderingMethod();                  // -1
int GetVideoIntSetting219(bool* locked);        // -1
int GetVideoIntSetting221(bool* locked);        // -1
// Of the active instance: whether the separate-window mode is available.
bool GetVideoWindowModeOption();  // false

// Conference context of the default instance; false without it unless noted.
bool QueryConfContextFlag251();
bool QueryConfContextFlag767();
// Of the active instance's context; false without it.
bool QueryConfContextFlag128();
bool IsAlwaysShowToolbar(bool* locked);
bool QueryWindowViewVisible();
bool QueryResetDisclaimerVisible();
bool QueryNotesGate();
bool QueryConfContextFlag922();
bool QueryConfContextFlag910();
bool QueryConfContextFlag912();
bool QueryConfContextFlag915();  // true without the context
bool QueryConfContextFlag80();
bool QueryCCIEnabled();
// From the type-4 instance's context while that instance is active, else
// from the default context.
bool QueryActiveContextFlag352();

// Conference manager.
int GetInactiveMeetingAutoEndOption(bool* locked);  // 0
bool QueryConfMgrAccountInfo164();                  // false
void TrackSettingTelemetry(int eventId, const Vek::CStringT<char>& value, const Vek::CStringT<char>& extra);

// Others.
bool IsSilenceNotificationWhenSharing(bool* locked);  // false
// first = the current user's profile, second = null; both null without the API.
void GetCurrentUserProfilePair(IPTUserProfile*& first, IPTUserProfile*& second);
ns_hv_conf_universal_ui::INotesUniversalUiApi* GetNotesUniversalUiApi();
bool IsNotesApiFlag9Set();     // false
int QueryNotesApiValue16();    // 0
bool QueryWindowModePolicy(bool* locked);  // policy 208, false when unset
// Whether notes outside meetings are offered to this account.
bool IsNonMeetingNotesEnabled();
