#pragma once
// The host's sink of the voice-translator popup window, recording every call.
#include <fake_host/call_log.h>
#include <hVideoUIVelum/meeting_component/voice_translation/meeting_voice_translation_manager.h>

namespace fake_host {

class RecordingVoiceTranslatorWindowSink final : public IVoiceTranslatorWindowSink, public CallLog {
public:
    void OnShown() override { Record("OnShown"); }
    void OnMoved(int x, int y) override { Record("OnMoved", x, y); }
    void OnClosed() override { Record("OnClosed"); }
    void OnActiveChanged(bool active) override { Record("OnActiveChanged", active); }
    void OnVisibleChanged(bool visible) override { Record("OnVisibleChanged", visible); }
};

}  // namespace fake_host
