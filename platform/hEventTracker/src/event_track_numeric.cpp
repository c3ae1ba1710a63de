/*
 * Turns a numeric event into text and passes it to the named AddEventTrackingLog, which does the
 * locking and storing.
 */
#include <hEventTracker/event_track.h>

#include <string>

namespace EventTrack {

void AddEventTrackingLog(ns_halvo_telemetry::HalvoLogClientType clientType, int location, int event, int subEvent,
                         std::map<ns_halvo_telemetry::HalvoLogTagName, Vek::CStringT<char>>& tags, int priority) {
    std::map<std::string, std::string> properties{{"clientType", std::to_string(static_cast<int>(clientType))},
                                                  {"location", std::to_string(location)},
                                                  {"subEvent", std::to_string(subEvent)},
                                                  {"priority", std::to_string(priority)}};
    // Tag 7 becomes the property "tag 7". Map keys are unique, so no tag overwrites another, and
    // the prefix keeps them apart from the four fixed names.
    for (const auto& [tag, value] : tags) properties["tag " + std::to_string(static_cast<int>(tag))] = Vek::ToStd(value);
    AddEventTrackingLog("event " + std::to_string(event), properties);
}

}  // namespace EventTrack
