#pragma once
// The meeting window's voice translator in the demo: its panel (hosted in a
// window of its own, as the meeting window would host it), its popup window,
// and the host's AI-interpretation part (start, stop, info presets, test-voice
// progress, coachmark). Every host call and window-sink call is printed.
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>

#include <fake_host/voice_translator_sink.h>
#include <hUI/window.h>

#include "demo_host.h"

namespace hui_demo {

class DemoVoice {
public:
    DemoVoice(DemoHost& host, std::ostream& out);
    ~DemoVoice();

    // True when the command was one of the voice-translator commands (and was run).
    bool Execute(const std::string& command, const std::string& rest);
    // "panel voice-translator": the panel on a scripted host state; 0 on success.
    int ShowPanel();
    static void PrintHelp(std::ostream& out);

private:
    void Seed();
    void ShowWindow();
    void HostInterp(const std::string& rest);
    void ListWindows();

    DemoHost& host_;
    std::ostream& out_;
    fake_host::RecordingVoiceTranslatorWindowSink windowSink_;
    std::shared_ptr<hui::HUIWindow> panelWindow_;
    bool seeded_ = false;
};

}  // namespace hui_demo
