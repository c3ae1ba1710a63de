#pragma once
// Telemetry events. Kept in memory so tests and the demo host can inspect
// what the client reported.
#include <map>
#include <string>
#include <vector>

#include <vekbase/vek_string.h>

namespace ns_halvo_telemetry {
enum HalvoLogClientType : int {};
enum HalvoLogTagName : int {};
}  // namespace ns_halvo_telemetry

namespace EventTrack {

struct EventItem {
    std::string name;
    std::map<std::string, std::string> properties;
};

void AddEventTrackingLog(const std::string& eventName,
                         const std::map<std::string, std::string>& properties = {});

// The numeric form. Recorded like the named form: name "event N" (N the
// event number), properties "clientType", "location", "subEvent", "priority"
// and "tag N" for each tag.
void AddEventTrackingLog(ns_halvo_telemetry::HalvoLogClientType clientType, int location, int event, int subEvent,
                         std::map<ns_halvo_telemetry::HalvoLogTagName, Vek::CStringT<char>>& tags, int priority);

// Every event reported since the last ClearRecorded, oldest first.
std::vector<EventItem> RecordedEvents();
void ClearRecorded();

}  // namespace EventTrack
