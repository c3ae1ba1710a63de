#pragma once
// The meeting window's transcript prompts. The hub creates it and runs
// InitManager, which registers its transcript sink (the same moment as
// construction); UninitManager removes it. The host reaches it through
// IHUIMeetingTranscriptMgr and through the transcript sink, whose entries of
// the same names run the same bodies.
#include <memory>

#include <host/universal_ui.h>

#include "hVideoUIVelum/meeting_component/transcript/meeting_transcript_popup_dialog.h"
#include "hVideoUIVelum/meeting_component/transcript/transcript_file_name.h"

// What the host sees of the transcript manager.
class IHUIMeetingTranscriptMgr {
public:
    virtual ~IHUIMeetingTranscriptMgr() = default;
    virtual void ShowRequestStartTranscriptionDialog() = 0;
    virtual void HideRequestStartTranscriptionDialog() = 0;
    virtual void ShowSaveTranscriptDialog() = 0;
    virtual void HideSaveTranscriptDialog() = 0;
    virtual void ShowParticipantsAskHostToStartTranscriptionDialog(ns_hv_conf_universal_ui::ConfInstParam inst,
                                                                   unsigned nUserFrom) = 0;
    virtual void HideParticipantsAskHostToStartTranscriptionDialog() = 0;
    virtual void ShowParticipantsAskHostToStopTranscriptionDialog(ns_hv_conf_universal_ui::ConfInstParam inst,
                                                                  unsigned nUserFrom) = 0;
    virtual void HideParticipantsAskHostToStopTranscriptionDialog() = 0;
    virtual void ShowTranscriptUnSupportedDialog(ns_hv_conf_universal_ui::ConfInstParam inst, const int& reason) = 0;
    virtual void HideTranscriptUnSupportedDialog() = 0;
    virtual void HideAllTranscriptionDialog() = 0;
    virtual void OnUserBecomeHostCoHost() = 0;
};

class MeetingTranscriptManager : public IHUIMeetingTranscriptMgr,
                                 public ns_hv_conf_universal_ui::ITranscriptUniversalUiSink {
public:
    MeetingTranscriptManager();
    // Runs UninitManager again (then a no-op) and closes every prompt.
    ~MeetingTranscriptManager() override;
    MeetingTranscriptManager(const MeetingTranscriptManager&) = delete;
    MeetingTranscriptManager& operator=(const MeetingTranscriptManager&) = delete;

    // Registers the transcript sink unless already registered.
    void InitManager();
    // Removes the sink when registered.
    void UninitManager();
    bool IsSinkRegistered() const { return sinkRegistered_; }

    // Installs the next prompt holder (or none), destroying the previous one.
    void ResetPopupDialog(std::unique_ptr<MeetingTranscriptPopupDialog> next);
    MeetingTranscriptPopupDialog* PopupDialogs() const { return popups_.get(); }

    void ShowRequestStartTranscriptionDialog() override;
    void HideRequestStartTranscriptionDialog() override;
    void ShowSaveTranscriptDialog() override;
    void HideSaveTranscriptDialog() override;
    void ShowParticipantsAskHostToStartTranscriptionDialog(ns_hv_conf_universal_ui::ConfInstParam inst,
                                                           unsigned nUserFrom) override;
    void HideParticipantsAskHostToStartTranscriptionDialog() override;
    void ShowParticipantsAskHostToStopTranscriptionDialog(ns_hv_conf_universal_ui::ConfInstParam inst,
                                                          unsigned nUserFrom) override;
    void HideParticipantsAskHostToStopTranscriptionDialog() override;
    void ShowTranscriptUnSupportedDialog(ns_hv_conf_universal_ui::ConfInstParam inst, const int& reason) override;
    void HideTranscriptUnSupportedDialog() override;
    void HideAllTranscriptionDialog() override;
    void OnUserBecomeHostCoHost() override;
    void OnHideSaveTranscriptDialog() override;

private:
    void Show(MeetingTranscriptPopupDialog::DialogType type, unsigned userId);
    void Hide(MeetingTranscriptPopupDialog::DialogType type);

    std::unique_ptr<MeetingTranscriptPopupDialog> popups_;
    bool sinkRegistered_ = false;
};
