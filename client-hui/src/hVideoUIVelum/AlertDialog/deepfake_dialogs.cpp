// The deepfake detection's enable confirmation, disclaimer and exception
// dialogs of the alert manager.
#include <hUI/hui.h>
#include <hUI/tokens.h>
#include <vekbase/logging.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/AlertDialog/alert_dialog_mgr.h"
#include "hVideoUIVelum/AlertDialog/alert_dialog_text.h"
#include "hVideoUIVelum/AlertDialog/deepfake_help.h"
#include "hVideoUIVelum/meeting_component/popup_dialog_mgr/popup_dialog_interface.h"

namespace uui = ns_hv_conf_universal_ui;

namespace {

std::string Load(const char* key) { return hResString::LoadResString(key); }

// Looked up anew on each call, as the interface can come and go. Null passes through the three
// getters below, so callers need just one test.
uui::IDeepfakeUniversalUiApi* DeepfakeApi() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    return root ? root->GetDeepfakeApi() : nullptr;
}
uui::IUuiEnableDetectionConfirmLogic* EnableLogic() {
    auto* api = DeepfakeApi();
    return api ? api->GetEnableDetectionConfirmLogic() : nullptr;
}
uui::IUuiDetectionDisclaimerLogic* DisclaimerLogic() {
    auto* api = DeepfakeApi();
    return api ? api->GetDetectionDisclaimerLogic() : nullptr;
}
uui::IUuiDetectionExceptionLogic* ExceptionLogic() {
    auto* api = DeepfakeApi();
    return api ? api->GetDetectionExceptionLogic() : nullptr;
}

// The don't-ask-again box of the enable confirmation, shared by every
// manager of the process; each show resets it.
hui::State<hui::Checkbox::Status>& DontAskAgainState() {
    static hui::State<hui::Checkbox::Status> state{hui::Checkbox::unchecked};
    return state;
}

// Lets a popup callback return before the work it asked for runs, such as closing that same popup.
void Post(std::function<void()> fn) { hui::Environment::Instance().PostTask(std::move(fn)); }

// Takes a binding, so the disclaimer can pass a state that changes while the dialog is open, and
// the exception dialog a fixed text.
hui::View BodyText(hui::Bind<std::string> text) {
    return hui::Text(std::move(text))
        .typography(hui::Text::body)
        .color(std::string(hui::textStrongerNeutral))
        .wrapMode(hui::Text::wrap)
        .accessibilityIntent(hui::intentText);
}

// The frame shared by the three dialogs; each caller adds its own buttons.
PopupDialogOptions DeepfakeOptions(const std::string& title) {
    PopupDialogOptions options;
    options.title = title;
    options.width = 448;
    options.cornerRadius = 12;
    options.borderWidth = 1;
    return options;
}

struct ExceptionTexts {
    const char* title;
    const char* description;
};

ExceptionTexts ExceptionKeys(uui::UuiDeepfakeDetectionExceptionType type) {
    switch (type) {
        case uui::kDeepfakeExceptionOldVersion:
            return {"LN_Deepfake_Exception_Version_Title_1161823", "LN_Deepfake_Exception_Old_Version_Desc_1161823"};
        case uui::kDeepfakeExceptionDevice:
            return {"LN_Deepfake_Exception_Device_Title_1161823", "LN_Deepfake_Exception_Device_Desc_1161823"};
        case uui::kDeepfakeExceptionPoorAudio:
            return {"LN_Deepfake_Exception_Poor_Audio_Title_1161823", "LN_Deepfake_Exception_Poor_Audio_Desc_1161823"};
        case uui::kDeepfakeExceptionPoorVideo:
            return {"LN_Deepfake_Exception_Poor_Video_Title_1161823", "LN_Deepfake_Exception_Poor_Video_Desc_1161823"};
        case uui::kDeepfakeExceptionPoorAudioAndVideo:
            return {"LN_Deepfake_Exception_Poor_AV_Title_1161823", "LN_Deepfake_Exception_Poor_AV_Desc_1161823"};
    }
    // A type outside the five gives null keys, which ShowDeepfakeException turns into an empty
    // title and text; the dialog is still shown.
    return {nullptr, nullptr};
}

}  // namespace

// The field is emptied before the popup closes, so a callback that comes back here during the
// close finds nothing to do. With clearClosedCallback the popup's closed handler is removed first,
// and a close made by the program is then not reported as the user's answer.
void AlertDialogMgr::CloseDeepfakePopup(std::shared_ptr<IHUIPopupDialog>& field, bool clearClosedCallback) {
    std::shared_ptr<IHUIPopupDialog> popup = std::move(field);
    field.reset();
    if (!popup) return;
    if (clearClosedCallback) popup->SetOnClosed(nullptr);
    // While uninitializing, the close must happen before the manager goes away, because popup
    // callbacks capture it.
    if (uninitializing_) {
        popup->Close();
    } else {
        // The task owns the popup, which keeps it alive until it is closed although the field has
        // let go of it.
        Post([popup] { popup->Close(); });
    }
}

// ---- Enable confirmation.

void AlertDialogMgr::ShowEnableDeepfakeDetectionConfirm() { ShowEnableDeepfakeDetectionConfirm(nullptr); }

// Replaces an open confirmation without reporting an answer for it, then reports exactly one
// outcome for the new one: confirmed with the check box value, or declined.
void AlertDialogMgr::ShowEnableDeepfakeDetectionConfirm(void* parent) {
    HUI_LOG(logging::LOG_INFO) << "ShowEnableDeepfakeDetectionConfirm" << " ";
    CloseEnableDeepfakeDetectionConfirm();
    std::shared_ptr<IHUIPopupDialog> popup = HUIClientMgr::getInstance()->GetPopupDialogMgr()->CreatePopupDialog();
    enableDetectionDialog_ = popup;
    if (!popup) return;
    // The state outlives the dialog, so a tick from the previous show would otherwise reappear.
    DontAskAgainState().Set(hui::Checkbox::unchecked);

    PopupDialogOptions options = DeepfakeOptions(Load("LN_Deepfake_Enable_Title_1161823"));
    options.primaryButtonText = Load("LN_Deepfake_Enable_Btn_1161823");
    options.secondaryButtonText = Load("LN_Deepfake_Cancel_Btn_1161823");
    options.closeWhenHidden = true;
    popup->SetOptions(options);
    popup->SetContentView(std::make_shared<hui::View>(hui::VerticalStack{
        hui::Link(Load("LN_Deepfake_Enable_Desc_1161823"))
            .padding(0, 4, 0, 0)
            .onLinkClicked([](hui::Link::DestType, const std::string&) {
                hui::Environment::Instance().OpenUrlWithDefaultBrowser(kDeepfakeHelpUrl);
            }),
        hui::Checkbox(DontAskAgainState(), Load("LN_Deepfake_Dont_Ask_Again_1161823")).padding(0, 16, 0, 4),
    }));

    // Shared by the three callbacks and kept on the heap, since they run after this method has
    // returned.
    auto handled = std::make_shared<bool>(false);
    popup->SetOnPrimaryClicked([this, handled] {
        *handled = true;
        // Read now and not in the task: another show in between would reset the shared box, and a
        // ticked box would be reported as unticked.
        const bool checked = DontAskAgainState().Get() == hui::Checkbox::checked;
        CloseEnableDeepfakeDetectionConfirm();
        // Carries just the flag and looks the interface up when it runs, so it depends on neither
        // the manager nor an interface that may be gone by then.
        Post([checked] {
            if (auto* logic = EnableLogic()) logic->OnEnableDetectionConfirmed(checked);
        });
    });
    popup->SetOnSecondaryClicked([this, handled] {
        *handled = true;
        CloseEnableDeepfakeDetectionConfirm();
        Post([] {
            if (auto* logic = EnableLogic()) logic->OnEnableDetectionDeclined();
        });
    });
    // Closing the window without a button counts as declining. The flag keeps a button's answer
    // from being followed by a second report.
    popup->SetOnClosed([handled] {
        if (*handled) return;
        Post([] {
            if (auto* logic = EnableLogic()) logic->OnEnableDetectionDeclined();
        });
    });
    popup->Show(parent);
}

void AlertDialogMgr::CloseEnableDeepfakeDetectionConfirm() {
    HUI_LOG(logging::LOG_INFO) << "CloseEnableDeepfakeDetectionConfirm" << " ";
    CloseDeepfakePopup(enableDetectionDialog_, true);
}

// ---- Disclaimer.

std::string AlertDialogMgr::GetDeclineButtonText(int kind) {
    return kind == 4 ? std::string("Decline") : Load("LN_Deepfake_Leave_Meeting_1161823");
}

void AlertDialogMgr::ShowDeepfakeDisclaimer() { ShowDeepfakeDisclaimer(nullptr); }

// Shows the disclaimer with the host's title, text and decline kind where it supplies them, and
// with defaults elsewhere. Unlike the other two dialogs it sets no closed handler, so a result is
// reported just from the two buttons.
void AlertDialogMgr::ShowDeepfakeDisclaimer(void* parent) {
    HUI_LOG(logging::LOG_INFO) << "ShowDeepfakeDisclaimer" << " ";
    CloseDeepfakeDisclaimer();
    std::shared_ptr<IHUIPopupDialog> popup = HUIClientMgr::getInstance()->GetPopupDialogMgr()->CreatePopupDialog();
    detectionDisclaimerDialog_ = popup;
    if (!popup) return;

    std::string title = Load("LN_Deepfake_Host_Enabled_Title_1161823");
    std::string text = Load("LN_Deepfake_Host_Enabled_Desc_1161823");
    // Reset on each show, so a kind set for an earlier disclaimer doesn't carry over.
    disclaimerDeclineKind_ = 3;
    if (auto* logic = DisclaimerLogic()) {
        // An empty title or text, or a kind of 0, leaves the default above in place.
        if (std::string t = logic->GetDisclaimerTitle().str(); !t.empty()) title = t;
        if (std::string t = logic->GetDisclaimerText().str(); !t.empty()) text = t;
        if (int kind = logic->GetDeclineKind(); kind != 0) disclaimerDeclineKind_ = kind;
    }
    PopupDialogOptions options = DeepfakeOptions(title);
    options.primaryButtonText = Load("LN_Deepfake_Continue_Btn_1161823");
    options.secondaryButtonText = GetDeclineButtonText(disclaimerDeclineKind_);
    options.windowOption5 = true;
    popup->SetOptions(options);
    // The content is bound to this member state, which is how SetDeepfakeDisclaimerText can change
    // an open dialog.
    disclaimerText_.Set(text);
    popup->SetContentView(std::make_shared<hui::View>(BodyText(disclaimerText_)));

    // The popup stores the callbacks; a strong reference in them would make it keep itself alive.
    std::weak_ptr<IHUIPopupDialog> weak = popup;
    // Closes the popup directly and leaves detectionDisclaimerDialog_ set; the next
    // CloseDeepfakeDisclaimer or show releases it.
    auto closeLater = [weak] {
        if (auto dialog = weak.lock()) Post([dialog] { dialog->Close(); });
    };
    popup->SetOnPrimaryClicked([closeLater] {
        // Continuing reports 5, directly from the click and before the close is posted.
        if (auto* logic = DisclaimerLogic()) logic->OnDisclaimerResult(5);
        closeLater();
    });
    popup->SetOnSecondaryClicked([this, closeLater] {
        // The kind is read at click time, so one changed while the dialog is open is reported as
        // its button was last labelled.
        if (auto* logic = DisclaimerLogic()) logic->OnDisclaimerResult(disclaimerDeclineKind_);
        closeLater();
    });
    popup->Show(parent);
}

void AlertDialogMgr::CloseDeepfakeDisclaimer() {
    HUI_LOG(logging::LOG_INFO) << "CloseDeepfakeDisclaimer" << " ";
    CloseDeepfakePopup(detectionDisclaimerDialog_, false);
}

void AlertDialogMgr::SetDeepfakeDisclaimerTitle(const std::string& title) {
    // An empty title keeps the one on show. Without a dialog the call is dropped, since the next
    // show loads its own title.
    if (detectionDisclaimerDialog_ && !title.empty()) detectionDisclaimerDialog_->SetTitle(title);
}

void AlertDialogMgr::SetDeepfakeDisclaimerText(const std::string& text) {
    // Unlike the title, an empty text is accepted and blanks the body.
    if (detectionDisclaimerDialog_) disclaimerText_.Set(text);
}

void AlertDialogMgr::SetDeepfakeDisclaimerDeclineKind(int kind) {
    // 0 means no kind given, as in ShowDeepfakeDisclaimer. For other values the stored kind and
    // the button label change together, so the answer matches what the user read.
    if (kind == 0 || !detectionDisclaimerDialog_) return;
    disclaimerDeclineKind_ = kind;
    detectionDisclaimerDialog_->SetSecondaryButtonText(GetDeclineButtonText(kind));
}

// ---- Exception.

void AlertDialogMgr::ShowDeepfakeException(uui::ConfInstParam conf, std::uint32_t userId,
                                           uui::UuiDeepfakeDetectionExceptionType type) {
    // Stored before the dialog is built because its callbacks read these members when the user
    // answers.
    exceptionConf_ = conf;
    exceptionUserId_ = userId;
    ShowDeepfakeException("Participant", type, nullptr);
}

void AlertDialogMgr::ShowDeepfakeException(const std::string& participantName,
                                           uui::UuiDeepfakeDetectionExceptionType type, void* parent) {
    HUI_LOG(logging::LOG_INFO) << "ShowDeepfakeException" << ", participant_name = " << participantName << " ";
    // The members already hold the new conference and user here. This close removes the old
    // popup's closed handler, so the replaced dialog can't acknowledge under the new ids.
    CloseDeepfakeException();
    std::shared_ptr<IHUIPopupDialog> popup = HUIClientMgr::getInstance()->GetPopupDialogMgr()->CreatePopupDialog();
    detectionExceptionDialog_ = popup;
    if (!popup) return;

    const ExceptionTexts keys = ExceptionKeys(type);
    const std::string title = keys.title ? Load(keys.title) : std::string();
    // The translation is a template, never a format: only its first "%s" is filled.
    const std::string text = keys.description ? FillTemplate(Load(keys.description), participantName) : std::string();
    PopupDialogOptions options = DeepfakeOptions(title);
    // The single button is the secondary one, so its click handler is where the acknowledgement
    // starts.
    options.primaryButtonVisible = false;
    options.secondaryButtonText = Load("LN_Deepfake_Exception_Close_Btn_1161823");
    options.closeWhenHidden = true;
    popup->SetOptions(options);
    popup->SetContentView(std::make_shared<hui::View>(BodyText(text)));

    auto handled = std::make_shared<bool>(false);
    // Takes the ids by value and captures nothing, so the posted task doesn't need the manager.
    auto report = [](uui::ConfInstParam c, std::uint32_t user) {
        Post([c, user] {
            if (auto* logic = ExceptionLogic()) logic->OnDetectionExceptionAcknowledged(c, user);
        });
    };
    popup->SetOnSecondaryClicked([this, handled, report] {
        *handled = true;
        // Copied before the close, so the report uses the ids this dialog was answered for.
        const uui::ConfInstParam c = exceptionConf_;
        const std::uint32_t user = exceptionUserId_;
        CloseDeepfakeException();
        report(c, user);
    });
    // Closing the window by other means also counts as an acknowledgement, unless the button has
    // already sent one.
    popup->SetOnClosed([this, handled, report] {
        if (!*handled) report(exceptionConf_, exceptionUserId_);
    });
    popup->Show(parent);
}

void AlertDialogMgr::CloseDeepfakeException() {
    HUI_LOG(logging::LOG_INFO) << "CloseDeepfakeException" << " ";
    // Removes the closed handler, so a close requested by the host acknowledges nothing.
    CloseDeepfakePopup(detectionExceptionDialog_, true);
}
