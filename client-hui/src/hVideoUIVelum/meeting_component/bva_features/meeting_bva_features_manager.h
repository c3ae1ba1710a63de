#pragma once
// Shell: registers with the assistant, voice-notes and transcript interfaces
// but has no panel, dialog or event handling until the meeting assistant is
// built. The hub creates it, runs InitManager at once and UninitManager
// before deleting it.
#include <memory>

#include <host/universal_ui.h>

#include "hUIModule/IInitializable.h"

// What the host sees of the assistant features manager.
class IHUIMeetingAiFeaturesMgr {
public:
    virtual ~IHUIMeetingAiFeaturesMgr() = default;
};

class MeetingBvaFeaturesManager : public IHUIMeetingAiFeaturesMgr,
                                  public IInitializable,
                                  public ns_hv_conf_universal_ui::IBvaUniversalUiSink,
                                  public ns_hv_conf_universal_ui::ITranscriptUniversalUiSink {
public:
    MeetingBvaFeaturesManager() = default;
    // Runs UninitManager again; the flags make it remove nothing twice.
    ~MeetingBvaFeaturesManager() override;
    MeetingBvaFeaturesManager(const MeetingBvaFeaturesManager&) = delete;
    MeetingBvaFeaturesManager& operator=(const MeetingBvaFeaturesManager&) = delete;

    // Initialize, then registers with the assistant, voice-notes and
    // transcript interfaces, each once and only where it exists.
    void InitManager();
    // Removes each registration InitManager made.
    void UninitManager();

    bool IsBvaSinkAdded() const { return bvaSinkAdded_; }
    bool IsVoiceNotesSinkAdded() const { return vnSinkAdded_; }
    bool IsTranscriptSinkAdded() const { return transcriptSinkAdded_; }

    // The assistant's states arrive with its panels; nothing to read or install yet.
    void initializeState() override {}
    void initializeStateHandler() override {}

private:
    // Forwards the voice-notes notifications to the manager.
    class InnerVnSinkImpl : public ns_hv_conf_universal_ui::IVoiceNotesMeetingProcessUiSink {
    public:
        explicit InnerVnSinkImpl(MeetingBvaFeaturesManager* owner) : owner_(owner) {}

    private:
        [[maybe_unused]] MeetingBvaFeaturesManager* owner_;
    };

    bool bvaSinkAdded_ = false;
    bool vnSinkAdded_ = false;
    bool transcriptSinkAdded_ = false;
    std::shared_ptr<InnerVnSinkImpl> vnSink_;
};

// The universal UI's assistant, voice-notes and transcript interfaces; null
// when the root or the feature is missing.
ns_hv_conf_universal_ui::IBvaUniversalUiApi* GetBvaUniversalUiApi();
ns_hv_conf_universal_ui::IVoiceNotesMeetingProcessUi* GetVoiceNotesMeetingProcessUi();
ns_hv_conf_universal_ui::ITranscriptUniversalUiApi* GetTranscriptUniversalUiApi();
