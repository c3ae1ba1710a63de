#include "hVideoUIVelum/meeting_component/bva_features/meeting_bva_features_manager.h"

#include <new>

#include <vekbase/logging.h>

#include "hUIModule/hUIModule/hui_vek_interface.h"

namespace uui = ns_hv_conf_universal_ui;

uui::IBvaUniversalUiApi* GetBvaUniversalUiApi() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    return root ? root->GetBvaUniversalUiApi() : nullptr;
}

uui::IVoiceNotesMeetingProcessUi* GetVoiceNotesMeetingProcessUi() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    uui::INotesUniversalUiApi* notes = root ? root->GetNotesApi() : nullptr;
    return notes ? notes->GetVoiceNotesMeetingProcessUi() : nullptr;
}

uui::ITranscriptUniversalUiApi* GetTranscriptUniversalUiApi() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    return root ? root->GetTranscriptUniversalUiApi() : nullptr;
}

MeetingBvaFeaturesManager::~MeetingBvaFeaturesManager() {
    UninitManager();
    HUI_LOG(logging::LOG_INFO) << "[MeetingBvaFeaturesManager] Destructor";
}

void MeetingBvaFeaturesManager::InitManager() {
    HUI_LOG(logging::LOG_INFO) << "[MeetingBvaFeaturesManager] InitManager";
    Initialize();

    uui::IBvaUniversalUiApi* bva = GetBvaUniversalUiApi();
    if (bva && !bvaSinkAdded_) {
        bva->GetSinksOwner().AddSink(static_cast<uui::IBvaUniversalUiSink*>(this));
        bvaSinkAdded_ = true;
        HUI_LOG(logging::LOG_INFO) << "[MeetingBvaFeaturesManager] InitManager IBvaUniversalUiSink Added";
    }

    uui::IVoiceNotesMeetingProcessUi* voiceNotes = GetVoiceNotesMeetingProcessUi();
    if (voiceNotes && !vnSinkAdded_) {
        if (!vnSink_) vnSink_ = std::shared_ptr<InnerVnSinkImpl>(new (std::nothrow) InnerVnSinkImpl(this));
        if (!vnSink_) {
            HUI_LOG(logging::LOG_ERROR)
                << "[MeetingBvaFeaturesManager] InitManager IVoiceNotesMeetingProcessUi Failed to create sink";
        } else {
            voiceNotes->GetSinksOwner().AddSink(vnSink_.get());
            vnSinkAdded_ = true;
            HUI_LOG(logging::LOG_INFO) << "[MeetingBvaFeaturesManager] InitManager IVoiceNotesMeetingProcessUi Added";
        }
    }

    uui::ITranscriptUniversalUiApi* transcript = GetTranscriptUniversalUiApi();
    if (transcript && !transcriptSinkAdded_) {
        transcript->AddSink(static_cast<uui::ITranscriptUniversalUiSink*>(this));
        transcriptSinkAdded_ = true;
        HUI_LOG(logging::LOG_INFO) << "[MeetingBvaFeaturesManager] InitManager ITranscriptUniversalUiSink Added";
    }
}

void MeetingBvaFeaturesManager::UninitManager() {
    HUI_LOG(logging::LOG_INFO) << "[MeetingBvaFeaturesManager] UninitManager";
    uui::IBvaUniversalUiApi* bva = GetBvaUniversalUiApi();
    if (bva && bvaSinkAdded_) {
        bva->GetSinksOwner().RemoveSink(static_cast<uui::IBvaUniversalUiSink*>(this));
        bvaSinkAdded_ = false;
        HUI_LOG(logging::LOG_INFO) << "[MeetingBvaFeaturesManager] InitManager IBvaUniversalUiSink Removed";
    }
    uui::IVoiceNotesMeetingProcessUi* voiceNotes = GetVoiceNotesMeetingProcessUi();
    if (voiceNotes && vnSinkAdded_) {
        voiceNotes->GetSinksOwner().RemoveSink(vnSink_.get());
        vnSink_.reset();
        vnSinkAdded_ = false;
        HUI_LOG(logging::LOG_INFO) << "[MeetingBvaFeaturesManager] InitManager IVoiceNotesMeetingProcessUi Removed";
    }
    uui::ITranscriptUniversalUiApi* transcript = GetTranscriptUniversalUiApi();
    if (transcript && transcriptSinkAdded_) {
        transcript->RemoveSink(static_cast<uui::ITranscriptUniversalUiSink*>(this));
        transcriptSinkAdded_ = false;
        HUI_LOG(logging::LOG_INFO) << "[MeetingBvaFeaturesManager] InitManager ITranscriptUniversalUiSink Removed";
    }
}
