#include "hVideoUIVelum/meeting_component/transcript/meeting_transcript_manager.h"

#include <vekbase/logging.h>

#include "hVideoUIVelum/meeting_component/bva_features/meeting_bva_features_manager.h"

namespace uui = ns_hv_conf_universal_ui;

MeetingTranscriptManager::~MeetingTranscriptManager() { UninitManager(); }

void MeetingTranscriptManager::InitManager() {
    if (sinkRegistered_) return;
    uui::ITranscriptUniversalUiApi* api = GetTranscriptUniversalUiApi();
    if (!api) return;
    api->AddSink(this);
    sinkRegistered_ = true;
    HUI_LOG(logging::LOG_INFO) << "[MeetingTranscriptManager] InitManager ITranscriptUniversalUiSink Added";
}

void MeetingTranscriptManager::UninitManager() {
    if (!sinkRegistered_) return;
    uui::ITranscriptUniversalUiApi* api = GetTranscriptUniversalUiApi();
    if (!api) return;
    api->RemoveSink(this);
    sinkRegistered_ = false;
    HUI_LOG(logging::LOG_INFO) << "[MeetingTranscriptManager] UninitManager ITranscriptUniversalUiSink Removed";
}
