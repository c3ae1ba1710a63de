#pragma once
// The host's audio recorder: records the computer's microphone into a file,
// one recording id at a time; reached through the main application's API.
#include <cstdint>

#include <vekbase/vek_string.h>

namespace halvo_sipcall_app {

struct VekAudioRecordResult {
    std::int32_t code = 0;
    bool started = false;  // the recording is running
};

class VekAudioRecorder {
public:
    // Told on the main thread.
    class Listener {
    public:
        virtual ~Listener() = default;
        // The recorder's state; false while a recording runs means it stopped by itself.
        virtual void OnRecorderStatus(bool recording) = 0;
        // A notification the library does not act on.
        virtual void OnRecorderNotice() = 0;
    };

    virtual ~VekAudioRecorder() = default;
    virtual void AddListener(Listener* listener) = 0;
    virtual void RemoveListener(Listener* listener) = 0;
    // A fresh recording id.
    virtual std::uint32_t NewRecording() = 0;
    virtual VekAudioRecordResult StartRecording(std::uint32_t id, const Vek::CStringT<char>& path) = 0;
    virtual void StopRecording(std::uint32_t id) = 0;
    // pause true pauses, false resumes.
    virtual void PauseRecording(std::uint32_t id, bool pause) = 0;
};

}  // namespace halvo_sipcall_app
