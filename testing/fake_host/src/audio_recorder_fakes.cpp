/*
 * Imitates an audio recorder by logging its calls and tracking which recording is active and
 * whether it is paused. An id from NewRecording is passed to start, pause and stop, and the last
 * two change state just for the active id. Starting or stopping tells no listener: events go out
 * when RaiseStatus or RaiseNotice is called, before that call returns.
 */
#include <fake_host/audio_recorder_fakes.h>

#include <algorithm>
#include <fstream>

namespace fake_host {

void FakeAudioRecorder::AddListener(Listener* listener) {
    // Null and repeated listeners are ignored, so one RemoveListener is enough and an event
    // reaches a listener once.
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void FakeAudioRecorder::RemoveListener(Listener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

std::uint32_t FakeAudioRecorder::NewRecording() {
    const std::uint32_t id = nextId_++;
    Add("NewRecording() = " + std::to_string(id));
    return id;
}

halvo_sipcall_app::VekAudioRecordResult FakeAudioRecorder::StartRecording(std::uint32_t id,
                                                                          const Vek::CStringT<char>& path) {
    Record("StartRecording", id, path);
    // A failed start is logged, but it writes no file and leaves the active recording as it was.
    if (startFails_) return {1, false};
    recording_ = id;
    paused_ = false;
    // A few bytes of a wave file: enough for a test to see it on disk.
    static const char kHeader[] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    // Writes 12 bytes in binary mode, replacing a file already at that path. An empty path creates
    // no file.
    if (!path.IsEmpty()) std::ofstream(path.str(), std::ios::binary).write(kHeader, sizeof kHeader);
    return {0, true};
}

void FakeAudioRecorder::StopRecording(std::uint32_t id) {
    Record("StopRecording", id);
    if (recording_ == id) {
        recording_ = 0;
        paused_ = false;
    }
}

void FakeAudioRecorder::PauseRecording(std::uint32_t id, bool pause) {
    Record("PauseRecording", id, pause);
    if (recording_ == id) paused_ = pause;
}

void FakeAudioRecorder::RaiseStatus(bool recording) {
    if (!recording) recording_ = 0;
    // A listener may remove itself while it is told.
    const auto listeners = listeners_;
    for (Listener* l : listeners)
        if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) l->OnRecorderStatus(recording);
}

void FakeAudioRecorder::RaiseNotice() {
    const auto listeners = listeners_;
    for (Listener* l : listeners)
        if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) l->OnRecorderNotice();
}

}  // namespace fake_host
