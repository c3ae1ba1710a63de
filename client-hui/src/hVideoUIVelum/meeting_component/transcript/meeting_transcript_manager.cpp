/*
 * Turns transcript requests from the host into prompts on screen. The constructor creates the
 * prompt holder, so prompts can be shown before InitManager adds the sink that lets host events
 * arrive. Entries that act on one prompt pass a dialog type to Show or Hide, which forward to the
 * holder and do nothing when there is none. The holder owns the dialogs and their button handling;
 * this class keeps only the holder and the registration flag.
 */
#include "hVideoUIVelum/meeting_component/transcript/meeting_transcript_manager.h"

#include <vekbase/logging.h>

#include "hVideoUIVelum/meeting_component/bva_features/meeting_bva_features_manager.h"

namespace uui = ns_hv_conf_universal_ui;
using Popups = MeetingTranscriptPopupDialog;

#define TRANSCRIPT_LOG HUI_LOG(logging::LOG_INFO) << "[MeetingTranscriptManager] "

MeetingTranscriptManager::MeetingTranscriptManager() { ResetPopupDialog(std::make_unique<MeetingTranscriptPopupDialog>()); }

MeetingTranscriptManager::~MeetingTranscriptManager() {
    UninitManager();
    ResetPopupDialog(nullptr);
}

void MeetingTranscriptManager::InitManager() {
    if (sinkRegistered_) return;
    uui::ITranscriptUniversalUiApi* api = GetTranscriptUniversalUiApi();
    // Without the API the flag stays false, so InitManager can be called again later.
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

void MeetingTranscriptManager::ResetPopupDialog(std::unique_ptr<MeetingTranscriptPopupDialog> next) {
    // The member already points to the next holder, or to null, when the old one is destroyed and
    // closes its dialogs, so a call that comes back here during that close cannot reach the dying
    // holder.
    auto previous = std::move(popups_);
    popups_ = std::move(next);
    previous.reset();
}

void MeetingTranscriptManager::Show(Popups::DialogType type, unsigned userId) {
    if (popups_) popups_->ShowDialog(type, userId);
}

void MeetingTranscriptManager::Hide(Popups::DialogType type) {
    if (popups_) popups_->HideDialog(type);
}

// The user id counts only for a participant's request; the other prompts pass 0.
void MeetingTranscriptManager::ShowRequestStartTranscriptionDialog() { Show(Popups::RequestStart, 0); }
void MeetingTranscriptManager::HideRequestStartTranscriptionDialog() { Hide(Popups::RequestStart); }
void MeetingTranscriptManager::ShowSaveTranscriptDialog() { Show(Popups::SaveTranscript, 0); }
void MeetingTranscriptManager::HideSaveTranscriptDialog() { Hide(Popups::SaveTranscript); }
void MeetingTranscriptManager::OnHideSaveTranscriptDialog() { Hide(Popups::SaveTranscript); }

void MeetingTranscriptManager::ShowParticipantsAskHostToStartTranscriptionDialog(uui::ConfInstParam, unsigned nUserFrom) {
    TRANSCRIPT_LOG << "ShowParticipantsAskHostToStartTranscriptionDialog, nUserFrom = " << nUserFrom << " ";
    Show(Popups::ParticipantAskStart, nUserFrom);
}

void MeetingTranscriptManager::HideParticipantsAskHostToStartTranscriptionDialog() {
    TRANSCRIPT_LOG << "HideParticipantsAskHostToStartTranscriptionDialog ";
    // Also drops requests still waiting behind the visible prompt.
    Hide(Popups::ParticipantAskStart);
}

void MeetingTranscriptManager::ShowParticipantsAskHostToStopTranscriptionDialog(uui::ConfInstParam, unsigned nUserFrom) {
    TRANSCRIPT_LOG << "ShowParticipantsAskHostToStopTranscriptionDialog, nUserFrom = " << nUserFrom << " ";
}

void MeetingTranscriptManager::HideParticipantsAskHostToStopTranscriptionDialog() {
    TRANSCRIPT_LOG << "HideParticipantsAskHostToStopTranscriptionDialog ";
}

void MeetingTranscriptManager::ShowTranscriptUnSupportedDialog(uui::ConfInstParam, const int& reason) {
    TRANSCRIPT_LOG << "ShowTranscriptUnSupportedDialog type: " << reason << " ";
    // Reason 2 opens the not-joined prompt and 1 the version prompt; any other value only writes
    // the log line.
    if (reason == 2) Show(Popups::HostNotJoined, 0);
    if (reason == 1) Show(Popups::HostVersionUnsupported, 0);
}

void MeetingTranscriptManager::HideTranscriptUnSupportedDialog() {
    TRANSCRIPT_LOG << "HideTranscriptUnSupportedDialog ";
    // The call carries no reason, so both prompts are closed; hiding one that is not open does
    // nothing.
    Hide(Popups::HostNotJoined);
    Hide(Popups::HostVersionUnsupported);
}

void MeetingTranscriptManager::HideAllTranscriptionDialog() {
    TRANSCRIPT_LOG << "HideAllTranscriptionDialog ";
    if (popups_) popups_->CloseAllDialogs();
}

void MeetingTranscriptManager::OnUserBecomeHostCoHost() {
    TRANSCRIPT_LOG << "OnUserBecomeHostCoHost ";
    // Prompts for asking participants and for saving stay open.
    HideRequestStartTranscriptionDialog();
    Hide(Popups::HostNotJoined);
    Hide(Popups::HostVersionUnsupported);
}
