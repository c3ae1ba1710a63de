#pragma once
// The host's event handlers, recording what the library sends.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <hUI/any.h>
#include <hUIModule/hui_client_events.h>

namespace fake_host {

// (number, value as text) pairs, in the order they happened: settings events
// or policy writes, compared as a whole in tests.
using NumberedTexts = std::vector<std::pair<int, std::string>>;

class RecordingSettingEventHandler : public CHUINewSettingEventHandler {
public:
    struct Event {
        int event = 0;
        hui::any value;
        hui::any extra;
    };
    void OnNewSettingEvent(HUIClientSettingEventParam& param) override {
        events_.push_back({static_cast<int>(param.event), param.value, param.extra});
        if (listener_) listener_(events_.back());
    }
    const std::vector<Event>& Events() const { return events_; }
    // Events with one number, in order.
    std::vector<Event> EventsNumbered(int event) const {
        std::vector<Event> out;
        for (const auto& e : events_)
            if (e.event == event) out.push_back(e);
        return out;
    }
    // Each event with its value as text.
    NumberedTexts EventTexts() const {
        NumberedTexts out;
        for (const auto& e : events_) out.emplace_back(e.event, e.value.ToString());
        return out;
    }
    void Clear() { events_.clear(); }
    // The demo host prints each event as it arrives.
    void SetListener(std::function<void(const Event&)> listener) { listener_ = std::move(listener); }

private:
    std::vector<Event> events_;
    std::function<void(const Event&)> listener_;
};

class RecordingRecordMeetingHandler : public IHuiRecordMeetingEventHandler {
public:
    struct Event {
        int event = 0;
        hui::any payload;
    };
    void OnRecordMeetingEvent(HuiRecordMeetingEvent event, const hui::any& payload) override {
        events_.push_back({static_cast<int>(event), payload});
    }
    const std::vector<Event>& Events() const { return events_; }
    void Clear() { events_.clear(); }

private:
    std::vector<Event> events_;
};

}  // namespace fake_host
