#pragma once
// The transcript prompts: standard popup dialogs, at most one per type.
// Buttons make their host call and post their dialog's close.
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include <hUI/controls.h>
#include <hUI/state.h>
#include <hUI/view.h>

#include "hVideoUIVelum/meeting_component/popup_dialog_mgr/popup_dialog_interface.h"

// The content of the save dialog: the file name and the polish option.
class SaveTranscriptCustomView : public hui::CustomView<SaveTranscriptCustomView> {
public:
    SaveTranscriptCustomView(const std::string& defaultName, bool showPolishOption, bool showPreviewBadge);
    hui::View Build() override;

    hui::State<std::string> fileName;
    hui::State<hui::Checkbox::Status> polishStatus{hui::Checkbox::unchecked};
    bool showPolishOption = false;
    bool showPreviewBadge = false;
};

class MeetingTranscriptPopupDialog {
public:
    enum DialogType : int {
        RequestStart = 0,
        ParticipantAskStart = 1,
        SaveTranscript = 2,
        HostNotJoined = 3,
        HostVersionUnsupported = 4,
    };

    MeetingTranscriptPopupDialog() { dialogs_.max_load_factor(1.0f); }
    // Closes every dialog first.
    ~MeetingTranscriptPopupDialog();
    MeetingTranscriptPopupDialog(const MeetingTranscriptPopupDialog&) = delete;
    MeetingTranscriptPopupDialog& operator=(const MeetingTranscriptPopupDialog&) = delete;

    // An open dialog of the type is only centred again; a closed one is
    // replaced. A participant's request while another one is open waits its
    // turn and opens when the open one closes; user action 17 is reported
    // when a request's dialog opens.
    void ShowDialog(DialogType type, unsigned userId);
    // A hide by the host also drops the participants' requests still waiting.
    void HideDialog(DialogType type);
    void CloseAllDialogs();
    std::size_t WaitingRequests() const { return waitingAskStart_.size(); }
    bool IsShown(DialogType type) const;
    std::shared_ptr<IHUIPopupDialog> Dialog(DialogType type) const;

    void SetupMessageDialog(const std::shared_ptr<IHUIPopupDialog>& dialog, const std::string& message);
    void SetupDialogForType(DialogType type, const std::shared_ptr<IHUIPopupDialog>& dialog, unsigned userId);
    void SetupSaveTranscriptDialog(const std::shared_ptr<IHUIPopupDialog>& dialog);

private:
    void OnClosed(DialogType type);

    std::unordered_map<int, std::shared_ptr<IHUIPopupDialog>> dialogs_;
    std::deque<unsigned> waitingAskStart_;
};
