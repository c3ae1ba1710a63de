#pragma once
// The meeting window's assistant in the demo: opens its panel, plays the
// host's part (status presets, app messages, participants' requests), lists
// the toolkit's windows and acts in them as a user. Every host call and
// outside-sink call the library makes is printed after each command.
#include <cstddef>
#include <ostream>
#include <string>

#include <fake_host/ai_features_sink.h>
#include <fake_host/clinical_note_sink.h>

#include "demo_host.h"

class MeetingBvaFeaturesManager;

namespace hui_demo {

class DemoMeeting {
public:
    DemoMeeting(DemoHost& host, std::ostream& out);
    ~DemoMeeting();

    // True when the command was one of the meeting commands (and was run).
    bool Execute(const std::string& command, const std::string& rest);
    // "panel NAME" (overview, transcriptions, notes): opens the panel on a
    // scripted host state and lists the windows.
    int ShowPanel(const std::string& name);
    static void PrintHelp(std::ostream& out);

private:
    MeetingBvaFeaturesManager* Manager();
    void HostBva(const std::string& rest);
    void HostTranscript(const std::string& rest);
    void ShowTranscriptDialog(const std::string& name);
    void HostNotes(const std::string& rest);
    void ListWindows();
    void InWindow(const std::string& verb, const std::string& rest);

    DemoHost& host_;
    std::ostream& out_;
    fake_host::RecordingAiFeaturesSink outside_;
    fake_host::RecordingClinicalNoteBubbleSink bubbleSink_;
    bool transcriptSet_ = false;
    bool notesSet_ = false;
    bool clinicalSet_ = false;
};

}  // namespace hui_demo
