#pragma once
// The host's audio recorder, in memory: fresh recording ids from 1, a start
// result a test chooses, every call recorded, and the status notification
// raised by a test. A started recording writes a small file at its path, so a
// test sees recording files come and go.
#include <cstdint>
#include <string>
#include <vector>

#include <fake_host/call_log.h>
#include <host/audio_recorder.h>

namespace fake_host {

// Calls, in order: "NewRecording() = 1", "StartRecording(1, \"/path\")",
// "PauseRecording(1, true)", "StopRecording(1)".
class FakeAudioRecorder final : public halvo_sipcall_app::VekAudioRecorder, public CallLog {
public:
    void AddListener(Listener* listener) override;
    void RemoveListener(Listener* listener) override;
    std::uint32_t NewRecording() override;
    halvo_sipcall_app::VekAudioRecordResult StartRecording(std::uint32_t id, const Vek::CStringT<char>& path) override;
    void StopRecording(std::uint32_t id) override;
    void PauseRecording(std::uint32_t id, bool pause) override;

    // The next starts fail (result code 1, not started) while set.
    void SetStartFails(bool fails) { startFails_ = fails; }
    // Tells every listener, as the host does when its recorder changes state.
    void RaiseStatus(bool recording);
    // Tells every listener the notification the library does not act on.
    void RaiseNotice();
    std::size_t ListenerCount() const { return listeners_.size(); }
    // The id of the running recording, 0 when none runs.
    std::uint32_t Recording() const { return recording_; }
    // Whether a recording is paused.
    bool Paused() const { return paused_; }

private:
    std::vector<Listener*> listeners_;
    std::uint32_t nextId_ = 1;
    std::uint32_t recording_ = 0;
    bool paused_ = false;
    bool startFails_ = false;
};

}  // namespace fake_host
