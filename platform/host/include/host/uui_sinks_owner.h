#pragma once
// The sink list that some universal-UI feature interfaces embed (the
// assistant and voice-notes interfaces): an ordered set of sink pointers.
#include <set>

#include <vekbase/logging.h>

namespace ns_hv_conf_universal_ui {

template <class Sink>
class UniversalUiSinksOwner {
public:
    // Ignores null; a sink already present stays once.
    void AddSink(Sink* sink) {
        HUI_LOG(logging::LOG_INFO) << "AddSink" << ", this = " << static_cast<const void*>(this)
                                   << ", sink = " << static_cast<const void*>(sink) << " ";
        if (sink) sinks_.insert(sink);
    }
    void RemoveSink(Sink* sink) {
        HUI_LOG(logging::LOG_INFO) << "RemoveSink" << ", this = " << static_cast<const void*>(this)
                                   << ", sink = " << static_cast<const void*>(sink) << " ";
        sinks_.erase(sink);
    }
    bool HasSink(const Sink* sink) const { return sinks_.count(const_cast<Sink*>(sink)) != 0; }
    const std::set<Sink*>& Sinks() const { return sinks_; }

private:
    std::set<Sink*> sinks_;
};

}  // namespace ns_hv_conf_universal_ui
