/*
 * Appends reported events to one in-memory list under a mutex and hands out copies, so a caller's
 * snapshot stays unchanged. The list grows until ClearRecorded empties it.
 */
#include <hEventTracker/event_track.h>

#include <mutex>

namespace EventTrack {

namespace {

std::mutex g_mu;
std::vector<EventItem> g_events;

}  // namespace

void AddEventTrackingLog(const std::string& eventName,
                         const std::map<std::string, std::string>& properties) {
    std::lock_guard<std::mutex> lock(g_mu);
    g_events.push_back(EventItem{eventName, properties});
}

std::vector<EventItem> RecordedEvents() {
    std::lock_guard<std::mutex> lock(g_mu);
    return g_events;
}

void ClearRecorded() {
    std::lock_guard<std::mutex> lock(g_mu);
    g_events.clear();
}

}  // namespace EventTrack
