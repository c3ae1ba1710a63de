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

// One entry of an audio-device list, in the host's order.
struct AudioDeviceItem {
    Vek::CStringT<char> name;
    Vek::CStringT<char> id;
    int attr1 = 0;
    int attr2 = 0;
};

// Audio settings of the default conference instance (volumes 0 to 255).
void SetSpeakerVolume(unsigned int volume);
int GetSpeakerVolume(unsigned int& volume, int flag);  // 0, volume untouched
int GetMicVolume(unsigned int& volume, int flag);      // 0, volume untouched
void GetRingerVolume(unsigned int& volume);            // volume untouched
bool IsSpatialAudioSupported();                        // false
bool IsSpatialAudioOn();                               // false
bool IsSeparateRingerDeviceOn(bool* locked);           // false
void SetAudioProfileOption(int value);
int GetOptimizedAudioLevel(bool* locked);  // 0
void SetOptimizedAudioLevel(int level);
// type: kAudioDeviceSpeaker or kAudioDeviceMic.
int GetSelectedAudioDevice(int type, Vek::CStringT<char>& name, Vek::CStringT<char>& id);  // 0
bool IsSpeakerDeviceAvailable(const Vek::CStringT<char>& deviceId);                        // false
bool IsMicDeviceAvailable(const Vek::CStringT<char>& deviceId);                            // false
void StopMicTest();
// Nothing is asked for kNoSpeakerTest.
void StopSpeakerTest(std::uint32_t testId);
// The test id; 0 without the interface.
std::uint32_t StartSpeakerTest(const Vek::CStringT<char>& deviceId, const Vek::CStringT<char>& soundFile,
                               unsigned int volume);
void SelectRingerDevice(const Vek::CStringT<char>& deviceId);
void QueryDeviceVolumeControl(int kind, int& value);  // value untouched
bool IsVoicePrintRecorded(int entry);                 // false
bool QueryAudioSettingFlag213();                      // false
// Each clears out, then appends the host's entries (empty without the interface).
void GetSpeakerDeviceList(std::vector<AudioDeviceItem>& out);
void GetMicDeviceList(std::vector<AudioDeviceItem>& out);
void GetRingerDeviceList(std::vector<AudioDeviceItem>& out);  // attr2 stays 0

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
