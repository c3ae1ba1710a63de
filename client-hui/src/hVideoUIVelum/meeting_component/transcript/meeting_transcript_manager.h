#pragma once
// Shell: registers its transcript sink but shows no prompt until the
// transcript prompts are built. The hub creates it and runs InitManager, which
// registers the sink; UninitManager removes it.
#include <host/universal_ui.h>

// What the host sees of the transcript manager.
class IHUIMeetingTranscriptMgr {
public:
    virtual ~IHUIMeetingTranscriptMgr() = default;
};

class MeetingTranscriptManager : public IHUIMeetingTranscriptMgr,
                                 public ns_hv_conf_universal_ui::ITranscriptUniversalUiSink {
public:
    MeetingTranscriptManager() = default;
    // Runs UninitManager again (then a no-op).
    ~MeetingTranscriptManager() override;
    MeetingTranscriptManager(const MeetingTranscriptManager&) = delete;
    MeetingTranscriptManager& operator=(const MeetingTranscriptManager&) = delete;

    // Registers the transcript sink unless already registered.
    void InitManager();
    // Removes the sink when registered.
    void UninitManager();
    bool IsSinkRegistered() const { return sinkRegistered_; }

private:
    bool sinkRegistered_ = false;
};
