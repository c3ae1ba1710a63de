// The transcriptions and my-notes panels' states, filled from the transcript
// and voice-notes interfaces, and those panels' actions.
#include <vekbase/logging.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/meeting_component/bva_features/meeting_bva_features_manager.h"

namespace uui = ns_hv_conf_universal_ui;

#define BVA_LOG(sev) HUI_LOG(sev) << "[MeetingBvaFeaturesManager] "

namespace {


// The text without its first link opening and its first link closing.
std::string WithoutFirstLink(std::string text) {
    // Only this exact spelling of the opening tag is recognised, with single quotes and the "%@"
    // placeholder. The link's words remain, so a linked "settings" becomes plain "settings" within
    // the sentence.
    const std::string open = "<a href='%@'>";
    if (auto at = text.find(open); at != std::string::npos) text.erase(at, open.size());
    // Erased independently of the opening tag; 4 is the length of the closing tag.
    if (auto at = text.find("</a>"); at != std::string::npos) text.erase(at, 4);
    return text;
}

}  // namespace

// Reads the transcript status and derives the panel's states from it. Without the interface
// nothing changes at all.
void MeetingBvaFeaturesManager::UpdateBvaTranscriptionView() {
    uui::ITranscriptUniversalUiApi* transcript = GetTranscriptUniversalUiApi();
    if (!transcript) return;
    const uui::ConfInstParam inst = GetActiveConfInstParam();
    uui::TranscriptStatusInfo status;
    const bool answered = transcript->GetTranscriptStatus(inst, status);
    // Whether a status could be read serves as the on state. When it could not, this is the only
    // state written and the others keep their last values.
    _transcriptionOn.Set(answered);
    if (!answered) return;
    BVA_LOG(logging::LOG_INFO) << "UpdateBvaTranscriptionView";
    _hideDeleteOption = status.hideDeleteOption != 0;
    _canStopTranscription = status.canStop != 0;
    _stopBlockReason = status.stopBlockReason;
    _btnStopTranscription._visible.Set(status.isHost != 0 || status.isCoHost != 0);
    // Reads back the visibility set just above, so the order matters. A participant who is neither
    // host nor co-host gets a disabled button even if canStop is set.
    _btnStopTranscription._enabled.Set(_btnStopTranscription._visible.Get() && _canStopTranscription);
    BVA_LOG(logging::LOG_INFO) << "DoUpdateTranscriptionUserRole, _btnStopTranscription._visible.Get() = "
                               << _btnStopTranscription._visible.Get();
    FillPanelHeader(_transcriptionsHeader, status.prompt, kTranscriptionsPanel);
    // The label comes from a separate query, not from _canStopTranscription.
    // OnStopTranscriptionClicked asks the same query, so label and click follow the same rule.
    _btnStopTranscription._text.Set(transcript->CanStopTranscription(inst)
                                        ? hResString::LoadResString("LN_BVA_Transcription_Stop_1125586")
                                        : hResString::LoadResString("LN_BVA_Transcription_Ask_Host_To_Stop_1125586"));
    // A tip needs both a disallowed stop and a nonzero reason. The else branch also clears the
    // text, so that a tip from an earlier status does not linger.
    if (!_canStopTranscription && _stopBlockReason != 0) {
        std::string tip;
        if (_stopBlockReason == 2) tip = hResString::LoadResString("LN_Transcript_Cannot_Stop_Host_Use_Old_Version_1125586");
        if (_stopBlockReason == 1)
            tip = Key("LN_Transcript_Cannot_Stop_No_Host_1125586", "LN_Transcript_Cannot_Stop_No_Host_Webinar_1125586");
        _btnStopTranscription._tipTriggerMode.Set(hui::popoverTipOn);
        _btnStopTranscription._tipText.Set(tip);
    } else {
        _btnStopTranscription._tipTriggerMode.Set(hui::popoverTipOff);
        _btnStopTranscription._tipText.Set(std::string());
    }
    // The list is built anew and replaced as a whole, so features that have ended disappear from
    // it. Only their names are passed on.
    std::vector<hui::any> items;
    for (const auto& f : status.features) items.emplace_back(f.name.str());
    _transcriptionItems.Set(items);
}

// A click either opens the confirmation dialog, is ignored because stopping is blocked, or asks
// the host to stop.
void MeetingBvaFeaturesManager::OnStopTranscriptionClicked() {
    // Reported to the sink at the end: 0 without a transcript interface, 1 when the confirmation
    // dialog was opened, otherwise whatever AskHostToStopTranscription returned.
    int result = 0;
    if (uui::ITranscriptUniversalUiApi* transcript = GetTranscriptUniversalUiApi()) {
        const uui::ConfInstParam inst = GetActiveConfInstParam();
        // Asked again at the moment of the click, because the stored fields date from the last
        // panel update.
        if (transcript->CanStopTranscription(inst)) {
            transcript->ReportUserAction(8);
            ShowStopTranscriptionDialog();
            result = 1;
        } else if (!_canStopTranscription && _stopBlockReason != 0) {
            BVA_LOG(logging::LOG_INFO) << "OnStopTranscriptionClicked unclickable " << _stopBlockReason;
            // A blocked click leaves the panel open and does not inform the sink. With
            // CanStopTranscription and _canStopTranscription both false, reason 2 ends here,
            // whereas reason 0 goes on to ask the host.
            return;
        } else {
            transcript->ReportUserAction(9);
            result = transcript->AskHostToStopTranscription(inst);
        }
    }
    BVA_LOG(logging::LOG_INFO) << "OnStopTranscriptionClicked, uuiRet = " << result;
    ClosePanel(kTranscriptionsPanel);
    if (_sink) _sink->OnTranscriptionStopRequested(result);
}

// Refreshes the my-notes panel in stages: the fixed texts, the header from the assistant
// interface, then the options from the voice-notes interface. The row visibilities set here are
// provisional until PlaceMyNotesRows has run.
void MeetingBvaFeaturesManager::UpdateBvaMyNotesView() {
    _chkUseTranscript._text.Set(
        Key("LN_BVA_Notes_Use_Meeting_Transcript_1125586", "LN_BVA_Notes_Use_Webinar_Transcript_1125586"));
    _chkAutoStart._text.Set(Key("LN_BVA_Auto_Start_Note_For_Future_Meetings_1125586",
                                "LN_BVA_Auto_Start_Note_For_Future_Webinars_1125586"));
    _chkAllowEveryone._text.Set(Key("LN_BVA_Notes_Allow_Everyone_Use_Meeting_Transcript_1144347",
                                    "LN_BVA_Notes_Allow_Everyone_Use_Webinar_Transcript_1144347"));
    // Built from the checkbox texts, so those must already be set for the current meeting or
    // webinar wording.
    _useTranscriptInfo._accessibilityName.Set(LearnMoreName(_chkUseTranscript._text.Get()));
    _autoStartInfo._accessibilityName.Set(LearnMoreName(_chkAutoStart._text.Get()));
    _mySettingsAccessibilityName.Set(_settingsText);

    if (uui::IBvaUniversalUiApi* bva = GetBvaUniversalUiApi()) {
        BVA_LOG(logging::LOG_INFO) << "UpdateBvaMyNotesView prompt item";
        uui::BvaPromptInfo prompt;
        bva->GetMyNotesPrompt(GetActiveConfInstParam(), prompt);
        FillPanelHeader(_myNotesHeader, prompt, kMyNotesPanel);
    }
    uui::IVoiceNotesMeetingProcessUi* vn = GetVoiceNotesMeetingProcessUi();
    // Texts and header are already up to date at this point. Without voice notes the option states
    // keep their previous values.
    if (!vn) return;
    BVA_LOG(logging::LOG_INFO) << "UpdateBvaMyNotesView feature params";
    const uui::VoiceNotesOption useTranscript = vn->GetMyNotesOption(0);
    const uui::VoiceNotesOption autoStart = vn->GetMyNotesOption(1);
    const uui::VoiceNotesOption allowEveryone = vn->GetMyNotesOption(2);
    const uui::TranscriptRequestState request = vn->GetTranscriptRequestState();

    _myNotesSignedIn.Set(!vn->NeedsSignIn());
    _myNotesAvailable.Set(vn->IsMyNotesAvailable());
    _useTranscriptReason = useTranscript.reason;
    _autoStartReason = autoStart.reason;
    _allowEveryoneReason = allowEveryone.reason;
    _useTranscriptInfo._visible.Set(useTranscript.reason != 0);
    _autoStartInfo._visible.Set(autoStart.reason != 0);
    _myNotesActive.Set(vn->IsMyNotesActive());
    _myNotesHeader._infoAccessibilityName.Set(LearnMoreName(_myNotesHeader._title.Get()));
    _myNotesPrimaryLook.Set(_myNotesAvailable.Get());
    SetTitleGradient(_myNotesTitleGradient, _myNotesAvailable.Get() && _myNotesActive.Get());
    // Signing in takes precedence: a user who is not signed in sees that label even if notes are
    // active. After that, active notes offer opening and inactive ones offer starting.
    _btnMyNotes.Set(!_myNotesSignedIn.Get() ? hResString::LoadResString("Sign In")
                    : _myNotesActive.Get() ? hResString::LoadResString("LN_BVA_Notes_Open_My_Notes_1125586")
                                           : hResString::LoadResString("LN_BVA_Notes_Start_Taking_Notes_1125586"));

    // Set when the policy text has already been written for the transcript row. It then holds back
    // both the ordinary text of that row and the auto-start text below.
    bool skipAutoStartInfo = false;
    if (_useTranscriptInfo._visible.Get()) {
        std::string text;
        switch (_useTranscriptReason) {
            case 1:
                text = Key("LN_BVA_Notes_Host_Disabled_Meeting_Transcript_1125586",
                           "LN_BVA_Notes_Host_Disabled_Webinar_Transcript_1125586");
                break;
            case 2: text = hResString::LoadResString("LN_BVA_Notes_Transcript_Admin_Policy_Disabled_1301354"); break;
            case 3: text = hResString::LoadResString("LN_BVA_Notes_E2EE_Not_Support_Transcript_1125586"); break;
            case 4: {
                // A policy text that is found goes straight into the info fields, and the ordinary
                // text assigned after it is not used. If none is found, the flag stays false and
                // the ordinary text is shown.
                const std::string policy = GetPolicyLinkText(2, 3);
                if (!policy.empty()) {
                    _useTranscriptInfo._text.Set(policy);
                    _useTranscriptInfo._plainText.Set(policy);
                    _useTranscriptInfo._isLink.Set(false);
                    skipAutoStartInfo = true;
                }
                text = hResString::LoadResString("LN_VoiceNotes_ToolTip_Participants_AllowTranscribing_1142930");
                break;
            }
            case 5: text = Key("LN_Use_Meeting_Transcript_Tip_114069", "LN_User_Webinar_Transcript_Tip_114069"); break;
            case 6:
                text = Key("LN_BVA_Notes_Transcript_Meeting_Host_Disabled_1301354",
                           "LN_BVA_Notes_Transcript_Webinar_Host_Disabled_1301354");
                break;
            case 7:
                text = Key("LN_BVA_Notes_Transcript_Dynamic_Enable_Setting_1301354",
                           "LN_BVA_Notes_Transcript_Dynamic_Enable_Setting_Webinar_1301354");
                break;
            case 8: text = hResString::LoadResString("LN_BVA_Notes_Web_Setting_Disabled_Transcript_1125586"); break;
            default: break;
        }
        if (!skipAutoStartInfo) {
            // Only the text for reason 7 is treated as a link, so only its plain version has the
            // link tags removed. For other reasons both versions are the same.
            const bool isLink = _useTranscriptReason == 7;
            _useTranscriptInfo._text.Set(text);
            _useTranscriptInfo._isLink.Set(isLink);
            _useTranscriptInfo._plainText.Set(isLink ? WithoutFirstLink(text) : text);
        }
    }
    if (!skipAutoStartInfo && _autoStartInfo._visible.Get() && _autoStartReason == 9) {
        const std::string text = hResString::LoadResString("LN_BVA_Notes_Auto_Start_Locked_Due_To_Admin_Policy_1355756");
        _autoStartInfo._text.Set(text);
        _autoStartInfo._plainText.Set(text);
    }
    // Chooses the explanation even when it is not shown; its visibility is decided further down.
    // Every reason other than 4 and 5, including 0, gets the general text.
    if (_allowEveryoneReason == 5) {
        _allowEveryoneInfo._text.Set(Key("LN_Use_Meeting_Transcript_Tip_114069", "LN_User_Webinar_Transcript_Tip_114069"));
    } else if (_allowEveryoneReason == 4) {
        // Uses the same policy lookup as reason 4 of the transcript row, with the same fallback
        // text when it returns nothing.
        const std::string policy = GetPolicyLinkText(2, 3);
        _allowEveryoneInfo._text.Set(policy.empty() ? hResString::LoadResString("LN_VoiceNotes_ToolTip_Participants_AllowTranscribing_1142930")
                                                    : policy);
    } else {
        _allowEveryoneInfo._text.Set(Key("LN_BVA_Notes_Not_Allow_To_Use_Meeting_Transcript_Tip_1125586",
                                         "LN_BVA_Notes_Not_Allow_To_Use_Webinar_Transcript_Tip_1125586"));
    }

    // The statuses are loaded silently, so that showing a stored option does not run the
    // checkbox's change callback.
    _chkUseTranscript._status.SetWithoutNotify(ToStatus(useTranscript.checked != 0));
    _chkUseTranscript._enabled.Set(useTranscript.enabled != 0);
    _chkUseTranscript._visible.Set(useTranscript.visible != 0);
    _chkAutoStart._status.SetWithoutNotify(ToStatus(autoStart.checked != 0));
    _chkAutoStart._enabled.Set(autoStart.enabled != 0);
    _chkAutoStart._visible.Set(autoStart.visible != 0);

    _requestTranscriptState = request.reason;
    // Mode 0 hides the request button, 1 enables it, 2 shows it disabled as already requested, and
    // 3 shows it disabled with its tip on.
    _btnRequestTranscript._visible.Set(request.mode != 0);
    _btnRequestTranscript._enabled.Set(request.mode == 1);
    _btnRequestTranscript._tipTriggerMode.Set((request.mode == 3 ? hui::popoverTipOn : hui::popoverTipOff));
    _transcriptRequested.Set(request.mode == 2);

    // The divider needs something on both sides: with the transcript option hidden, request mode 1
    // and auto start visible, it is shown. The option values are used here because
    // PlaceMyNotesRows may still hide rows.
    _dividerVisible.Set((useTranscript.visible != 0 || request.mode != 0) && autoStart.visible != 0);
    _chkAllowEveryone._status.SetWithoutNotify(ToStatus(allowEveryone.checked != 0));
    _chkAllowEveryone._enabled.Set(allowEveryone.enabled != 0);
    _chkAllowEveryone._visible.Set(allowEveryone.visible != 0);
    _transcriptBoxVisible.Set(useTranscript.visible != 0 || request.mode != 0 || autoStart.visible != 0);
    // The explanation appears only for an option that is offered but can't be changed.
    _allowEveryoneInfo._visible.Set(allowEveryone.visible != 0 && allowEveryone.enabled == 0);

    // Both calls depend on the visibilities set above. The button is updated last because it may
    // switch off the tip mode that was chosen from the request mode.
    PlaceMyNotesRows();
    UpdateRequestTranscriptButton();
}

// Turns the provisional visibilities into the final layout. Run it once after each refresh of
// those visibilities: a second run would find the allow-everyone row already hidden and hide the
// settings icon too.
void MeetingBvaFeaturesManager::PlaceMyNotesRows() {
    // Option 2 is reached through the settings icon, never as a row.
    _mySettingsVisible.Set(_chkAllowEveryone._visible.Get());
    // Cleared only after its value has been handed to the settings icon.
    _chkAllowEveryone._visible.Set(false);
    // The request row takes the use-transcript row's place.
    if (_btnRequestTranscript._visible.Get()) _chkUseTranscript._visible.Set(false);
}

void MeetingBvaFeaturesManager::UpdateRequestTranscriptButton() {
    // A hidden button keeps its old text and tip; they are set again when an update makes it
    // visible.
    if (!_btnRequestTranscript._visible.Get()) return;
    const std::string text = hResString::LoadResString(_transcriptRequested.Get() ? "LN_Request_Sent_524794" : "LN_Send_Request_460867");
    std::string tip;
    switch (_requestTranscriptState) {
        case 10:
            tip = Key("LN_BVA_Notes_Transcript_Not_Allowed_Request_1363213",
                      "LN_BVA_Notes_Transcript_Not_Allowed_Request_Webinar_1363213");
            break;
        case 11:
            tip = Key("LN_BVA_Notes_Transcript_Host_Not_In_Meeting_Patch_1363213",
                      "LN_BVA_Notes_Transcript_Host_Not_In_Webinar_Patch_1363213");
            break;
        case 12:
            tip = Key("LN_BVA_Notes_Transcript_Lower_Version_Host_Patch_1363213",
                      "LN_BVA_Notes_Transcript_Lower_Version_Host_Webinar_Patch_1363213");
            break;
        default: break;
    }
    _btnRequestTranscript._text.Set(text);
    _btnRequestTranscript._tipText.Set(tip);
    // Takes back the tip mode when there is nothing to say. Mode 3 with a reason other than 10, 11
    // or 12 turned the tip on earlier, and would otherwise show an empty one.
    if (tip.empty()) _btnRequestTranscript._tipTriggerMode.Set(hui::popoverTipOff);
}

void MeetingBvaFeaturesManager::OnMyNotesClicked() {
    // Read once up front, so that the action and the message to the sink agree even if starting
    // notes changes the state in between.
    const bool wasActive = _myNotesActive.Get();
    if (uui::IVoiceNotesMeetingProcessUi* vn = GetVoiceNotesMeetingProcessUi()) {
        if (wasActive)
            _viewMyNotesPending = true;  // opened once the panel window is gone
        else
            vn->StartTakingNotes(_chkUseTranscript._status.Get() == hui::Checkbox::checked);
    }
    BVA_LOG(logging::LOG_INFO) << "OnMyNotesClicked";
    ClosePanel(kMyNotesPanel);
    // The sink is told about the click even when the voice-notes interface is missing and nothing
    // was started.
    if (!_sink) return;
    if (wasActive)
        _sink->OnOpenMyNotesClicked();
    else
        _sink->OnStartTakingNotesClicked();
}

// Passes the option number and value on unchanged. No panel state is written here; the checkboxes
// get their values from UpdateBvaMyNotesView.
void MeetingBvaFeaturesManager::OnMyNotesToggleClicked(int toggleId, bool value) {
    BVA_LOG(logging::LOG_INFO) << "OnMyNotesToggleClicked, toggleId = " << toggleId << ", val = " << value;
    if (uui::IVoiceNotesMeetingProcessUi* vn = GetVoiceNotesMeetingProcessUi()) vn->SetMyNotesOption(toggleId, value);
}
