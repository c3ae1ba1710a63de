// The overview panel's states: filled from the assistant status, and the
// update functions that follow the user's and the host's changes.
#include <hUI/html_text.h>
#include <hUI/tokens.h>
#include <vekbase/logging.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hUIModule/theme_mgr.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/meeting_component/bva_features/bva_header_html.h"
#include "hVideoUIVelum/meeting_component/bva_features/meeting_bva_features_manager.h"

namespace uui = ns_hv_conf_universal_ui;

namespace {

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. "a<br>b" with "\n" matches at 1, becomes "a\nb", and the next search starts
// at 2. The searched text must not be empty, because an empty one matches at each position.
std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t pos = 0; (pos = s.find(from, pos)) != std::string::npos; pos += to.size()) s.replace(pos, from.size(), to);
    return s;
}

bool OverviewStateChecked(const hui::State<hui::Checkbox::Status>& s) { return s.Get() == hui::Checkbox::checked; }

}  // namespace

// The choice rests on _isWebinar, which initializeState sets, so that has to run before texts are
// loaded through here. The result is a plain string; a text already put into a state stays as it
// is until it is set again.
std::string MeetingBvaFeaturesManager::Key(const char* meeting, const char* webinar) const {
    return hResString::LoadResString(_isWebinar ? webinar : meeting);
}

void MeetingBvaFeaturesManager::initializeState() {
    RefreshThemeAssets();
    IConfContext* context = GetActiveConfContext();
    // Without an active context the panel takes the meeting texts.
    _isWebinar = context && context->IsWebinar();
    hui::Bind<bool> fresh = hui::ThemeMgr::GetInstance()->GetMeetingDarkMode();
    // Two binds count as the same source when both wrap a state and it is the same state object.
    // If either one is not backed by a state, the bind is replaced.
    const bool sameSource = _darkMode.IsState() && fresh.IsState() && _darkMode.GetState()->SameAs(*fresh.GetState());
    if (!sameSource) {
        _darkMode = fresh;
        // The dark mode update belongs to the source that was just replaced, so it is installed
        // again for the new one. Before initializeStateHandler has run this is skipped, since that
        // method ends with the same call.
        if (_handlersInstalled) InstallDarkModeUpdate();
    }
}

// Wires the states to their consequences. From here on a plain Set on one of them can close
// dialogs, rewrite texts or act like a user's click, which is why the fill code uses
// SetWithoutNotify for the checkboxes.
void MeetingBvaFeaturesManager::initializeStateHandler() {
    _handlersInstalled = true;
    _chkQuestions._status.SetUpdate([this](const hui::Checkbox::Status& s) { OnQuestionsStatusChanged(s); });
    _chkSummary._first._status.SetUpdate([this](const hui::Checkbox::Status& s) { OnSummaryStatusChanged(s); });
    _chkSummary._second._status.SetUpdate([this] { RefreshSummaryTranscriptOption(); });
    _chkSummary._second._enabled.SetUpdate([this] { RefreshSummaryTranscriptOption(); });
    // The view's transcript box works on _subStatus, and this handler carries the value back to
    // _second._status. The copy is silent because the handler of _second._status runs
    // RefreshSummaryTranscriptOption, which would set _subStatus again from inside its own update.
    _chkSummary._subStatus.SetUpdate([this](const hui::Checkbox::Status& s) {
        _chkSummary._second._status.SetWithoutNotify(s);
        // While the assistant is off, ticking the transcript also ticks an unticked summary, as
        // there is no transcript choice without it. This Set does notify, so
        // OnSummaryStatusChanged runs as it does for a click on the summary row.
        if (!_bvaOn.Get() && !OverviewStateChecked(_chkSummary._first._status)) _chkSummary._first._status.Set(s);
    });
    _isHost.SetUpdate([this] {
        CloseAllDialogWindows(true);
        RefreshSummaryTranscriptOption();
        UpdateOptionTexts();
        PlaceMyNotesRows();
    });
    // The three my-notes toggles share one handler, which tells them apart by the number 0, 1 or 2
    // passed here.
    _chkUseTranscript._status.SetUpdate(
        [this](const hui::Checkbox::Status& s) { OnMyNotesToggleClicked(0, s == hui::Checkbox::checked); });
    _chkAutoStart._status.SetUpdate(
        [this](const hui::Checkbox::Status& s) { OnMyNotesToggleClicked(1, s == hui::Checkbox::checked); });
    _chkAllowEveryone._status.SetUpdate(
        [this](const hui::Checkbox::Status& s) { OnMyNotesToggleClicked(2, s == hui::Checkbox::checked); });
    // The button is disabled first, so UpdateRequestTranscriptButton already finds it disabled
    // when a request has just gone out.
    _transcriptRequested.SetUpdate([this](const bool& requested) {
        if (requested) _btnRequestTranscript._enabled.Set(false);
        UpdateRequestTranscriptButton();
    });
    _canStartSummary.SetUpdate([this] {
        CloseAllDialogWindows(false);
        RefreshSummaryTranscriptOption();
        UpdateOptionTexts();
    });
    _canStartQuestions.SetUpdate([this] {
        CloseAllDialogWindows(false);
        UpdateOptionTexts();
    });
    _bvaOn.SetUpdate([this] { CloseAllDialogWindows(false); });
    // Turning on closes the dialogs that offered to start questions; turning off closes those that
    // make sense only while questions run.
    _questionsOn.SetUpdate([this](const bool& on) {
        if (on) {
            // The combined request dialog is closed only if it shows the questions row, so a
            // request for the summary alone stays open.
            if (_requestToStart && _requestToStart->_questions._visible.Get()) HostCloseDialog(kRequestToStart);
            CloseDialogWindow(kStartQuestions);
            CloseDialogWindow(kRequestHostToStartQuestions);
        } else {
            CloseDialogWindow(kStopQuestions);
            CloseDialogWindow(kRequestQuestionAccess);
        }
    });
    // Same pattern as for questions, with the summary row deciding about the combined request
    // dialog. Turning off has just one dialog to close here.
    _summaryOn.SetUpdate([this](const bool& on) {
        if (on) {
            if (_requestToStart && _requestToStart->_summary._first._visible.Get()) HostCloseDialog(kRequestToStart);
            CloseDialogWindow(kStartSummary);
            CloseDialogWindow(kRequestHostToStartSummary);
        } else {
            CloseDialogWindow(kStopSummary);
        }
    });
    _requestsDisabled.SetUpdate([this] {
        RefreshSummaryTranscriptOption();
        UpdateOptionTexts();
    });
    InstallDarkModeUpdate();
}

// Puts the name in place of the first "%@" of the localized format: "Learn more about %@" and
// "Transcript" give "Learn more about Transcript". A format without the placeholder yields an
// empty string rather than a text that lacks the name.
std::string MeetingBvaFeaturesManager::LearnMoreName(const std::string& name) const {
    const std::string format = CSettingComponentString::GetInstance()->learnMoreAboutText;
    const auto at = format.find("%@");
    return at == std::string::npos ? std::string() : std::string(format).replace(at, 2, name);
}

// Index 0 is the normal picture, 1 the hovered and 2 the pressed one. The settings text is loaded
// here too, so this must have run before UpdateBvaOverviewView copies it into the accessibility
// name.
void MeetingBvaFeaturesManager::RefreshThemeAssets() {
    const bool light = !_darkMode.Get();
    if (light) {
        _accentBackgrounds[0] = "bva_gradient_button_light_276x40@2x.png";
        _accentBackgrounds[1] = "bva_gradient_button_light_276x40_hover@2x.png";
        _accentBackgrounds[2] = "bva_gradient_button_light_276x40_pressed@2x.png";
    } else {
        _accentBackgrounds[0] = "bva_gradient_button_276x40@2x.png";
        _accentBackgrounds[1] = "bva_gradient_button_276x40_hover@2x.png";
        _accentBackgrounds[2] = "bva_gradient_button_276x40_pressed@2x.png";
    }
    _settingsText = hResString::LoadResString("Settings");
}

void MeetingBvaFeaturesManager::SetTitleGradient(hui::State<std::vector<hui::Text::GradientStop>>& state, bool active) {
    if (active)
        state.Set({{hui::textStrongPrimary, 0.f}, {hui::textPrimary, 0.f}, {hui::textSupplementary1, 1.f}});
    else
        state.Set({});
}

// Reads the prompt by position: 1 title, 2 subtitle, 3 link addresses, 4 link labels, 5 info text.
// The title fallback looks at the on and can-start states, so the caller has to set those first.
void MeetingBvaFeaturesManager::FillPanelHeader(DialogTextState& header, const uui::BvaPromptInfo& prompt, int panel) {
    std::string title = prompt.strings[1].str();
    // A title from the status wins. Without one, the overview of a user who can start neither
    // feature while the assistant is off reads "Request Halvo AI"; with either right it reads
    // "Halvo AI".
    if (title.empty()) {
        if (panel == kOverviewPanel)
            title = _bvaOn.Get() ? "Halvo AI is on"
                                 : (_canStartSummary.Get() || _canStartQuestions.Get()) ? "Halvo AI" : "Request Halvo AI";
        else if (panel == kTranscriptionsPanel)
            title = _transcriptionOn.Get() ? "Transcription is on" : "Transcription";
        else
            title = "My notes";
    }
    header._title.Set(title);

    const char* featureKey = panel == kOverviewPanel         ? "LN_BVA_1082856"
                             : panel == kTranscriptionsPanel ? "LN_Transcript_804869"
                                                             : "LN_Voice_Notes_939162";
    header._infoAccessibilityName.Set(LearnMoreName(hResString::LoadResString(featureKey)));

    const std::string subtitle = prompt.strings[2].str();
    // An empty subtitle or info text hides its element instead of leaving a blank one.
    header._subtitleVisible.Set(!subtitle.empty());
    header._subtitle.Set(ReplaceAll(subtitle, "<br>", "\n"));

    const std::string infoSource = prompt.strings[5].str();
    header._infoVisible.Set(!infoSource.empty());
    std::string info = ReplaceAll(infoSource, "<br>", "\n");
    const std::string urls = prompt.strings[3].str();
    const std::string labels = prompt.strings[4].str();
    // When no HTML can be composed, the info is shown as plain text and the link travels
    // separately, as one label and one address, provided both are filled.
    if (ComposeHeaderInfoHtml(info, urls, labels)) {
        header._infoIsHtml.Set(true);
    } else {
        header._infoIsHtml.Set(false);
        if (!labels.empty() && !urls.empty()) {
            header._infoLinkText.Set(labels);
            header._infoLinkUrl.Set(urls);
        }
    }
    header._infoText.Set(info);
}

// Roles and on flags are set first. Their handlers may close dialogs and refresh rows while the
// rest still holds the previous status, so the derived parts are computed again at the end, once
// all inputs are in place. Keep that order when adding a field.
void MeetingBvaFeaturesManager::UpdateBvaOverviewView(const uui::BvaStatusInfo& status) {
    HUI_LOG(logging::LOG_INFO) << "[MeetingBvaFeaturesManager] UpdateBvaOverviewView";
    _settingsAccessibilityName.Set(_settingsText);
    _isHost.Set(status.isHost != 0);
    _bvaOn.Set(status.summaryOn != 0 || status.questionsOn != 0);
    _canStartSummary.Set(status.canStartSummary != 0);
    _canStartQuestions.Set(status.canStartQuestions != 0);
    _questionsOn.Set(status.questionsOn != 0);
    _summaryOn.Set(status.summaryOn != 0);
    _requestsDisabled.Set(status.requestsDisabled != 0);
    // These are plain members and notify nobody. UpdateOptionTexts and the tips below read them,
    // so both have to run after this point.
    _startBlockReason = status.startBlockReason;
    _requestBlockReason = status.requestBlockReason;
    _askBlockReason = status.askBlockReason;
    _startClickable = status.startEnabled != 0;
    _askToStartClickable = status.askToStartEnabled != 0;
    _askHostToStopClickable = status.askHostToStopEnabled != 0;
    _askClickable = status.askEnabled != 0;
    HUI_LOG(logging::LOG_INFO) << "[MeetingBvaFeaturesManager] DoUpdateOverviewUserRole, isHost = " << _isHost.Get()
                               << ", isBvaActive = " << _bvaOn.Get();

    FillPanelHeader(_overviewHeader, status.prompts[0], kOverviewPanel);
    SetTitleGradient(_overviewTitleGradient, _bvaOn.Get());

    _btnAsk._text.Set(Key("LN_BVA_Ask_Brava_1125586", "LN_BVA_Ask_Brava_2_1125586"));
    _btnStart._text.Set(hResString::LoadResString("LN_BVA_Start_BVA_Button_695050"));
    _btnAskToStart._text.Set(hResString::LoadResString("LN_AI_Ask_Start_570489"));
    _btnStopQueries._text.Set(hResString::LoadResString("LN_AI_Stop_Queries_576025"));
    _btnAskHostToStop._text.Set(hResString::LoadResString("LN_BVA_Ask_Host_Stop_1041052"));

    _settingsVisible.Set(status.settingsShown != 0);
    _btnStart._visible.Set(status.startShown != 0);
    _btnStart._enabled.Set(status.startEnabled != 0);
    _btnAskToStart._visible.Set(status.askToStartShown != 0);
    _btnAskToStart._enabled.Set(status.askToStartEnabled != 0);
    _btnAsk._visible.Set(status.askShown != 0);
    _btnAsk._enabled.Set(status.askEnabled != 0);
    _btnStopQueries._visible.Set(status.stopQueriesShown != 0);
    // The status has no separate enabled flag for this button; being shown means being enabled.
    _btnStopQueries._enabled.Set(status.stopQueriesShown != 0);
    _btnAskHostToStop._visible.Set(status.askHostToStopShown != 0);
    _btnAskHostToStop._enabled.Set(status.askHostToStopEnabled != 0);
    _optionsVisible.Set(status.summaryRowShown != 0 || status.questionsRowShown != 0);
    _actionsVisible.Set(status.startShown != 0 || status.stopQueriesShown != 0 || status.askShown != 0 ||
                        status.askToStartShown != 0 || status.askHostToStopShown != 0);
    _questionAccessMode = status.questionAccessMode != 0;
    _chkQuestions._visible.Set(status.questionsRowShown != 0);
    _chkQuestions._enabled.Set(status.questionsRowEnabled != 0);
    _chkSummary._first._visible.Set(status.summaryRowShown != 0);
    _chkSummary._first._enabled.Set(status.summaryRowEnabled != 0);
    _chkSummary._transcriptLocked = status.transcriptLocked != 0;
    _chkSummary._transcriptAllowed = status.transcriptAllowed != 0;
    _chkSummary._transcriptDefaultOn = status.transcriptDefaultOn != 0;
    _chkSummary._second._visible.Set(status.transcriptOffered != 0);

    // SetConfirmDialogShown(false) writes the saved values back into the rows, so they must first
    // be replaced by those of this status, or the rows would return to the previous one. With a
    // dialog open the call disables the rows again, and the new values wait for its closing.
    _chkQuestions._savedEnabled = _chkQuestions._enabled.Get();
    _chkSummary._first._savedEnabled = _chkSummary._first._enabled.Get();
    SetConfirmDialogShown(_confirmDialogShown);

    // A hidden button does not count against the options. With the start button shown but not
    // clickable the result is false, whatever the state of a hidden ask-to-start button.
    _optionsEnabled.Set((_btnStart._visible.Get() ? _startClickable : true) &&
                        (_btnAskToStart._visible.Get() ? _askToStartClickable : true));
    // Set silently because the handler of this state refreshes the transcript option, and the
    // statuses which that refresh reads are settled further down.
    _chkSummary._second._enabled.SetWithoutNotify(OverviewStateChecked(_chkSummary._first._status) && _chkSummary._transcriptAllowed);

    const bool questionsShown = _chkQuestions._visible.Get();
    const bool summaryShown = _chkSummary._first._visible.Get();
    // Three cases: while running, the boxes show what is on; while off, a user with a start right
    // gets the shown rows he may start preselected; a user without one gets all shown rows
    // preselected, ready for a request. The silent setter keeps the fill from passing for a click.
    if (_bvaOn.Get()) {
        // In access mode a user who cannot start questions sees the box unticked even though
        // questions run, because he has yet to ask for access. With _questionsOn true,
        // _canStartQuestions false and access mode on, the result is false.
        const bool questions =
            (_canStartQuestions.Get() || !_questionAccessMode) ? _questionsOn.Get() : false;
        _chkQuestions._status.SetWithoutNotify(ToStatus(questions));
        _chkSummary._first._status.SetWithoutNotify(ToStatus(_summaryOn.Get()));
        _chkSummary._second._status.SetWithoutNotify(ToStatus(_chkSummary._transcriptLocked));
    } else if (_canStartSummary.Get() || _canStartQuestions.Get()) {
        _chkQuestions._status.SetWithoutNotify(ToStatus(_canStartQuestions.Get() && questionsShown));
        _chkSummary._first._status.SetWithoutNotify(ToStatus(_canStartSummary.Get() && summaryShown));
        // Reads the summary status set just above, so the two statements cannot be swapped.
        _chkSummary._second._status.SetWithoutNotify(ToStatus(
            _canStartSummary.Get() && OverviewStateChecked(_chkSummary._first._status) && _chkSummary._transcriptDefaultOn));
    } else {
        _chkQuestions._status.SetWithoutNotify(ToStatus(questionsShown));
        _chkSummary._first._status.SetWithoutNotify(ToStatus(summaryShown));
        _chkSummary._second._status.SetWithoutNotify(
            ToStatus(status.transcriptOffered != 0 && _chkSummary._transcriptDefaultOn));
    }

    RefreshSummaryTranscriptOption();
    // Saves what the status allows before RefreshStartRowsEnabled narrows it by the ticked rows.
    // That method restores from these values, so they must not be taken after it has run.
    _btnStart._savedEnabled = _btnStart._enabled.Get();
    _btnAskToStart._savedEnabled = _btnAskToStart._enabled.Get();
    RefreshStartRowsEnabled();
    UpdateOptionTexts();

    const auto mode = [](bool tip) { return (tip ? hui::popoverTipOn : hui::popoverTipOff); };
    // Tests the flag from the status and not the button's enabled state, which is also false when
    // no suitable row is ticked. So an empty selection brings up no policy tip.
    if (!_startClickable && _startBlockReason == 1) {
        _btnStart._tipTriggerMode.Set(mode(true));
        _btnStart._tipText.Set(GetPolicyLinkText(1, 3));
    } else {
        _btnStart._tipTriggerMode.Set(mode(false));
        _btnStart._tipText.Set(std::string());
    }
    if (!_askToStartClickable && _requestBlockReason != 0) {
        _btnAskToStart._tipTriggerMode.Set(mode(true));
        _btnAskToStart._tipText.Set(GetRequestBlockText(_requestBlockReason));
    } else {
        _btnAskToStart._tipTriggerMode.Set(mode(false));
        _btnAskToStart._tipText.Set(std::string());
    }
    // A disabled ask button gets a tip whatever the reason; reason 1 has its own text and all
    // others share one per meeting kind.
    if (_askClickable) {
        _btnAsk._tipTriggerMode.Set(mode(false));
        _btnAsk._tipText.Set(std::string());
    } else {
        _btnAsk._tipTriggerMode.Set(mode(true));
        _btnAsk._tipText.Set(_askBlockReason == 1 ? hResString::LoadResString("LN_BVA_NotSupportedInBO_1217123")
                                                  : Key("LN_BVA_Ask_Question_Disabled_Meeting_1125586",
                                                        "LN_BVA_Ask_Question_Disabled_Webinar_1125586"));
    }
    if (!_askHostToStopClickable && _requestBlockReason != 0) {
        std::string text;
        // Reasons 4 and 5 prefer the custom policy text and use the built-in one when that is
        // empty. The table resembles GetRequestBlockText, but reason 1 speaks of stopping here and
        // of starting there.
        if (_requestBlockReason == 4 || _requestBlockReason == 5) text = GetPolicyLinkText(1, 4);
        if (text.empty()) {
            switch (_requestBlockReason) {
                case 1: text = hResString::LoadResString("LN_BVA_Can_Not_Stop_Host_740047"); break;
                case 2: text = hResString::LoadResString("LN_BVA_Can_Not_Start_Host_740048"); break;
                case 3: text = hResString::LoadResString("LN_BVA_Request_Disabled_976513"); break;
                case 4: text = hResString::LoadResString("LN_BVA_Can_Not_Requeste_Participant_Tips_976513"); break;
                case 5:
                    text = Key("LN_BVA_Can_Not_Requeste_External_Tips_976513",
                               "LN_BVA_Webinar_Not_Allow_Request_Noti_By_External_1125586");
                    break;
                default: break;
            }
        }
        _btnAskHostToStop._tipTriggerMode.Set(mode(true));
        _btnAskHostToStop._tipText.Set(text);
    } else {
        _btnAskHostToStop._tipTriggerMode.Set(mode(false));
        _btnAskHostToStop._tipText.Set(std::string());
    }
}

// Turns a block reason into the tip of the ask-to-start button. For 4 and 5 a custom policy text
// comes first; if there is none, the switch supplies the built-in text. An unknown reason gives an
// empty string.
std::string MeetingBvaFeaturesManager::GetRequestBlockText(std::uint32_t reason) {
    if (reason == 4 || reason == 5) {
        std::string text = GetPolicyLinkText(1, 4);
        if (!text.empty()) return text;
    }
    switch (reason) {
        case 1: return Key("LN_BVA_Can_Not_Start_Host_695050", "LN_BVA_Webinar_Hint_Need_Admin_For_Ai_1125586");
        case 2: return hResString::LoadResString("LN_BVA_Can_Not_Start_Host_740048");
        case 3: return hResString::LoadResString("LN_BVA_Request_Disabled_976513");
        case 4: return hResString::LoadResString("LN_BVA_Can_Not_Requeste_Participant_Tips_976513");
        case 5:
            return Key("LN_BVA_Can_Not_Requeste_External_Tips_976513",
                       "LN_BVA_Webinar_Not_Allow_Request_Noti_By_External_1125586");
        default: return {};
    }
}

// No context, a failed lookup and an empty policy text all come back as an empty string. Callers
// with a text of their own take that as the sign to use it.
std::string MeetingBvaFeaturesManager::GetPolicyLinkText(int kind, int item) {
    IConfContext* context = GetConfContext();
    Vek::CStringT<char> text;
    if (context && context->GetCustomPolicyText(kind, item, text) && !text.IsEmpty()) return text.str();
    return {};
}

// Derives what the transcript box shows from the summary row, the rights and the flags of the last
// status. Setting _subStatus runs its handler, which writes the value back to _second._status and
// can tick the summary row, so this is more than a display update.
void MeetingBvaFeaturesManager::RefreshSummaryTranscriptOption() {
    const bool offered = _chkSummary._second._visible.Get();
    const bool canStart = _canStartSummary.Get();
    const bool on = _summaryOn.Get();
    const bool locked = _chkSummary._transcriptLocked;
    const bool checked = OverviewStateChecked(_chkSummary._first._status);
    // Being offered is not enough: a user without the start right, with the summary off, no lock
    // and requests allowed, does not see the box.
    _chkSummary._subVisible.Set(offered && (canStart || on || locked || _requestsDisabled.Get()));
    bool v;
    // While running, the current tick is kept, or forced by the lock. While off, a user who can
    // start gets the default only with the summary ticked; with default on, unticking the summary
    // turns the value from true to false.
    if (_bvaOn.Get())
        v = OverviewStateChecked(_chkSummary._second._status) || locked;
    else if (canStart)
        v = checked && _chkSummary._transcriptDefaultOn;
    else
        v = offered && _chkSummary._transcriptDefaultOn;
    // A locked transcript is shown ticked and fixed before the summary starts. Otherwise the box
    // can be edited only with the summary ticked and the transcript allowed.
    if (locked && !on) {
        _chkSummary._subStatus.Set(hui::Checkbox::checked);
        _chkSummary._subEnabled.Set(false);
    } else if (!checked) {
        _chkSummary._subStatus.Set(ToStatus(v));
        _chkSummary._subEnabled.Set(false);
    } else {
        _chkSummary._subStatus.Set(ToStatus(v));
        _chkSummary._subEnabled.Set(_chkSummary._transcriptAllowed);
    }
}

// Follows the ticked rows while the assistant is off. It can only take away what the status
// granted: a button gets either its saved value or false. Hidden rows do not count, even if
// ticked.
void MeetingBvaFeaturesManager::RefreshStartRowsEnabled() {
    if (_bvaOn.Get()) return;
    const bool q = _chkQuestions._visible.Get() && OverviewStateChecked(_chkQuestions._status);
    const bool m = _chkSummary._first._visible.Get() && OverviewStateChecked(_chkSummary._first._status);
    // Starting needs a ticked row the user may start, asking needs a ticked row he may not. With a
    // right for questions only and both rows ticked, both conditions hold; unticking questions
    // leaves just the asking one.
    if (_btnStart._visible.Get())
        _btnStart._enabled.Set(((_canStartQuestions.Get() && q) || (_canStartSummary.Get() && m)) ? _btnStart._savedEnabled
                                                                                                : false);
    if (_btnAskToStart._visible.Get())
        _btnAskToStart._enabled.Set(((q && !_canStartQuestions.Get()) || (m && !_canStartSummary.Get()))
                                        ? _btnAskToStart._savedEnabled
                                        : false);
}

// The rows change to a request wording when the other feature runs, this one does not, and the
// user cannot start it. Disabled requests or any block reason keep the normal wording.
void MeetingBvaFeaturesManager::UpdateOptionTexts() {
    const bool requestForm = _requestsDisabled.Get() || _requestBlockReason != 0;
    std::string questions = Key("LN_BVA_Questions_647122", "LN_Webinar_BVA_Questions_792041");
    if (_summaryOn.Get() && !_questionsOn.Get() && !_canStartQuestions.Get() && !requestForm)
        questions = Key("LN_BVA_Request_Meeting_Questions_1125586", "LN_BVA_Request_Webinar_Questions_1125586");
    // Comes last so that access mode overrides both wordings above. The summary has no such mode.
    if (_questionAccessMode)
        questions = Key("LN_BVA_Request_Meeting_Questions_Access_1158138", "LN_BVA_Request_Webinar_Questions_Access_1158138");
    _chkQuestions._text.Set(questions);

    std::string summary = Key("LN_BVA_Summary_647122", "LN_Webinar_BVA_Summary_792041");
    if (_questionsOn.Get() && !_summaryOn.Get() && !_canStartSummary.Get() && !requestForm)
        summary = Key("LN_BVA_Request_Meeting_Summary_1125586", "LN_BVA_Request_Webinar_Summary_1125586");
    _chkSummary._first._text.Set(summary);
    _chkSummary._second._text.Set(hResString::LoadResString("LN_BVA_Generate_Transcript_1125586"));
}

// Opening saves the rows' enabled values and disables them; closing puts the saved values back. A
// second call with true must be preceded by fresh enabled values, as in UpdateBvaOverviewView,
// because it would otherwise save the disabled ones.
void MeetingBvaFeaturesManager::SetConfirmDialogShown(bool shown) {
    _confirmDialogShown = shown;
    if (shown) {
        _chkQuestions._savedEnabled = _chkQuestions._enabled.Get();
        _chkSummary._first._savedEnabled = _chkSummary._first._enabled.Get();
        _chkQuestions._enabled.Set(false);
        _chkSummary._first._enabled.Set(false);
    } else {
        _chkQuestions._enabled.Set(_chkQuestions._savedEnabled);
        _chkSummary._first._enabled.Set(_chkSummary._first._savedEnabled);
    }
}

// The host is called only if its API exists and the user can start at least one feature. The panel
// closes and the sink is told in either case, with 0 when no call was made, so a 0 does not prove
// that the host was asked to stop.
void MeetingBvaFeaturesManager::OnStopBravaClicked() {
    int result = 0;
    uui::IBvaUniversalUiApi* bva = GetBvaUniversalUiApi();
    if (bva && (_canStartSummary.Get() || _canStartQuestions.Get())) result = bva->StopBva(GetActiveConfInstParam());
    HUI_LOG(logging::LOG_INFO) << "[MeetingBvaFeaturesManager] OnStopBravaClicked, uuiRet = " << result;
    ClosePanel(kOverviewPanel);
    if (_sink) _sink->OnBvaStopRequested(result);
}
