// The alert manager's confirmation of removing a participant (user-action
// dialog type 4).
#include <hUI/hui.h>
#include <hUI/tokens.h>
#include <vekbase/logging.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/AlertDialog/alert_dialog_mgr.h"
#include "hVideoUIVelum/AlertDialog/alert_dialog_text.h"
#include "hVideoUIVelum/meeting_component/popup_dialog_mgr/popup_dialog_interface.h"

namespace uui = ns_hv_conf_universal_ui;

namespace {

// Null when any link of the chain is missing. The handlers below fetch it again when they run
// instead of keeping the pointer from the time the dialog was shown.
uui::IUuiRemoveUserDialogLogic* RemoveLogic() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    uui::IMeetingControlUniversalUiApi* control = root ? root->GetMeetingControlApi() : nullptr;
    uui::IConfUserActionUniversalUiApi* userAction = control ? control->GetConfUserActionApi() : nullptr;
    return userAction ? userAction->GetRemoveUserDialogLogic() : nullptr;
}

// The report box of the removal dialog, shared by every manager of the
// process; each show sets it afresh.
hui::State<hui::Checkbox::Status>& ReportState() {
    // Created on first use and kept until the process ends, so the check box and the confirm
    // handler can both refer to it without owning it.
    static hui::State<hui::Checkbox::Status> state{hui::Checkbox::unchecked};
    return state;
}

// The removal texts name the participant with "%@".
std::string NameText(const char* key, const std::string& name) {
    std::string tmpl = hResString::LoadResString(key);
    // Turns the first "%@" into the "%s" form before FillTemplate is called: "Remove %@?" becomes
    // "Remove %s?", and with the name "Ann" the result is "Remove Ann?". A text without "%@" is
    // passed on unchanged.
    if (const std::size_t at = tmpl.find("%@"); at != std::string::npos) tmpl.replace(at, 2, "%s");
    return FillTemplate(tmpl, name);
}

}  // namespace

void AlertDialogMgr::ShowDialog(int type, const uui::UuiConfUserKey& key) {
    HUI_LOG(logging::LOG_INFO) << "ShowDialog" << ", static_cast<int>(type) = " << type << " ";
    if (type != uui::kUserActionRemoveParticipant) return;
    // The button and close handlers send this key back as it stands when they run, so it has to
    // name the participant of the dialog about to be shown.
    removalKey_ = key;
    uui::IUuiRemoveUserDialogLogic* logic = RemoveLogic();
    if (!logic) return;
    const std::string name = logic->GetUserName(key).str();
    // The first value decides whether the report box is shown, the second whether it starts
    // ticked, and only 1 counts as yes. A pair of 1 and 0 gives a visible, unticked box.
    const std::pair<std::int32_t, std::int32_t> report = logic->GetReportCheckboxState(key);
    const bool hint = logic->GetUserFlag(key, uui::kRemoveUserFlagRejoinHint) == 1;
    ShowRemoveParticipantDialog(name, hint, report.first == 1, report.second == 1, nullptr);
}

void AlertDialogMgr::HideDialog(int type, const uui::UuiConfUserKey& key) {
    (void)key;
    HUI_LOG(logging::LOG_INFO) << "HideDialog" << ", static_cast<int>(type) = " << type << " ";
    // The key is not compared with the stored one: whichever removal dialog is open gets closed.
    if (type == uui::kUserActionRemoveParticipant) CloseRemoveParticipantDialog();
}

void AlertDialogMgr::OnDialogUpdated(int type, const uui::UuiConfUserKey& key,
                                     const uui::UuiConfUserActionDialogUpdateParam& param) {
    (void)key, (void)param;
    HUI_LOG(logging::LOG_INFO) << "OnDialogUpdated" << ", static_cast<int>(type) = " << type << " ";
}

// Replaces any open dialog, builds the texts and the optional content, then wires three ways of
// answering, confirm, cancel and closing the window, of which only the first to happen reaches the
// logic.
void AlertDialogMgr::ShowRemoveParticipantDialog(const std::string& participantName, bool showDisallowUserRejoinHint,
                                                 bool showReportCheckbox, bool reportCheckboxChecked, void* parent) {
    HUI_LOG(logging::LOG_INFO) << "ShowRemoveParticipantDialog" << ", participant_name = " << participantName
                               << ", show_disallow_user_rejoin_hint = " << showDisallowUserRejoinHint
                               << ", show_report_checkbox = " << showReportCheckbox
                               << ", report_checkbox_checked = " << reportCheckboxChecked << " ";
    // The earlier dialog must be silenced before the new one appears. Its handlers read
    // removalKey_, which ShowDialog has already changed, so a cancel from it would hit the new
    // request.
    CloseRemoveParticipantDialog();
    std::shared_ptr<IHUIPopupDialog> popup = HUIClientMgr::getInstance()->GetPopupDialogMgr()->CreatePopupDialog();
    removeParticipantDialog_ = popup;
    if (!popup) return;
    // The state outlives each dialog, so it is set before the content is built; otherwise the box
    // would start with the tick left by the previous participant.
    ReportState().Set(reportCheckboxChecked ? hui::Checkbox::checked : hui::Checkbox::unchecked);

    // The name goes in as given: these texts are plain, not markup.
    PopupDialogOptions options;
    options.title = NameText("LN_Deepfake_Remove_%@_Title_1161823", participantName);
    options.primaryButtonText = hResString::LoadResString("LN_Deepfake_Remove_Remove_Btn_1161823");
    options.secondaryButtonText = hResString::LoadResString("LN_Deepfake_Remove_Cancel_Btn_1161823");
    options.primaryButtonDanger = 1;
    options.width = 448;
    options.cornerRadius = 12;
    popup->SetOptions(options);

    auto hint = [&] {
        return hui::Text(NameText("LN_Deepfake_Remove_%@_Subtitle_1161823", participantName))
            .typography(hui::Text::body)
            .color(std::string(hui::textStrongerNeutral))
            .wrapMode(hui::Text::wrap);
    };
    auto box = [] {
        return hui::Checkbox(ReportState(), hResString::LoadResString("LN_Deepfake_Remove_Report_Title_1161823"))
            .padding(0, 16, 0, 0);
    };
    hui::View content;
    // Hint and box are independent, which gives four cases. With neither, a spacer of zero height
    // serves as the content, so SetContentView is always given a real view.
    if (showDisallowUserRejoinHint && showReportCheckbox) {
        content = hui::VerticalStack{hint(), box()};
    } else if (showDisallowUserRejoinHint) {
        content = hint();
    } else if (showReportCheckbox) {
        content = box();
    } else {
        content = hui::Spacer().height(0.f);
    }
    popup->SetContentView(std::make_shared<hui::View>(std::move(content)));

    // A button answers once; the close after it, or a close the user makes
    // before answering, must not answer again.
    auto handled = std::make_shared<bool>(false);
    // The popup holds the handlers, so they may only hold the popup weakly. The posted task takes
    // a strong pointer instead, which keeps the dialog alive until Close has run, after the click
    // handler has returned.
    std::weak_ptr<IHUIPopupDialog> weak = popup;
    auto closeLater = [weak] {
        if (auto dialog = weak.lock()) hui::Environment::Instance().PostTask([dialog] { dialog->Close(); });
    };
    popup->SetOnPrimaryClicked([this, handled, closeLater] {
        if (*handled) return;
        *handled = true;
        // The tick is read at the moment of the click, so it reflects the user's last change and
        // not the value the dialog opened with.
        if (auto* logic = RemoveLogic()) logic->ConfirmRemove(removalKey_, ReportState().Get() == hui::Checkbox::checked);
        closeLater();
    });
    popup->SetOnSecondaryClicked([this, handled, closeLater] {
        if (*handled) return;
        *handled = true;
        if (auto* logic = RemoveLogic()) logic->CancelRemove(removalKey_);
        closeLater();
    });
    // The user closing the window cancels the removal, so that the host's
    // request does not stay pending.
    popup->SetOnClosed([this, handled] {
        if (*handled) return;
        *handled = true;
        // Reached when the window closes without a button having answered. After a button, the
        // flag is already set and the posted close passes through silently.
        if (auto* logic = RemoveLogic()) logic->CancelRemove(removalKey_);
    });
    popup->Show(parent);
}

void AlertDialogMgr::CloseRemoveParticipantDialog() {
    HUI_LOG(logging::LOG_INFO) << "CloseRemoveParticipantDialog" << " ";
    // The member is emptied before the popup closes, so a nested call during the close finds no
    // dialog and returns.
    std::shared_ptr<IHUIPopupDialog> popup = std::move(removeParticipantDialog_);
    removeParticipantDialog_.reset();
    if (!popup) return;
    // Closed by the conference or a newer request: nothing to answer.
    popup->SetOnClosed(nullptr);
    popup->Close();
}
