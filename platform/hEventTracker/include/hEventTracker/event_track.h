#pragma once
// Telemetry events. Kept in memory so tests and the demo host can inspect
// what the client reported.
#include <map>
#include <string>
#include <vector>

namespace EventTrack {

struct EventItem {
    std::string name;
    std::map<std::string, std::string> properties;
};

void AddEventTrackingLog(const std::string& eventName,
                         const std::map<std::string, std::string>& properties = {});

// Every event reported since the last ClearRecorded, oldest first.
std::vector<EventItem> RecordedEvents();
void ClearRecorded();

}  // namespace EventTrack
