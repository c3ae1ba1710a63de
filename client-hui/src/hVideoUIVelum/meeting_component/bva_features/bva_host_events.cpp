// The assistant manager's answers to the host: sink operations, request
// records and the overview checkboxes' actions.
#include <vekbase/logging.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/meeting_component/bva_features/meeting_bva_features_manager.h"

namespace uui = ns_hv_conf_universal_ui;

#define BVA_LOG(sev) HUI_LOG(sev) << "[MeetingBvaFeaturesManager] "

namespace {
bool HostEventChecked(const hui::State<hui::Checkbox::Status>& s) { return s.Get() == hui::Checkbox::checked; }
}  // namespace

// Translates message numbers into opening or closing dialogs. A number without a case is logged
// and otherwise ignored. Message 92 closes the incoming request together with both start dialogs.
void MeetingBvaFeaturesManager::OnBvaHappMsgRecevied(int message) {
    BVA_LOG(logging::LOG_INFO) << "OnBvaHappMsgRecevied " << message;
    switch (message) {
        case 13: ShowDialogWindow(kStartSummary); break;
        case 14: ShowDialogWindow(kStopSummary); break;
        case 18: ShowDialogWindow(kStartQuestions); break;
        case 19: ShowDialogWindow(kStopQuestions); break;
        case 92:
            HostCloseDialog(kRequestToStart);
            HostCloseDialog(kStartQuestions);
            HostCloseDialog(kStartSummary);
            break;
        case 93: HostCloseDialog(kQuestionAccessRequest); break;
        case 94: HostCloseDialog(kRequestQuestionAccess); break;
        case 95:
        case 96: CloseAllDialogWindows(true); break;
        default: break;
    }
}

// Copies the status into the observable states, then checks the open dialogs against it. If the
// status can't be read, the states keep their previous values, but the dialog checks below still
// run.
void MeetingBvaFeaturesManager::OnBvaStatusChanged() {
    uui::BvaStatusInfo status;
    uui::IBvaUniversalUiApi* bva = GetBvaUniversalUiApi();
    if (bva && bva->GetBvaStatus(GetActiveConfInstParam(), status)) {
        _isHost.Set(status.isHost != 0);
        _canStartSummary.Set(status.canStartSummary != 0);
        _canStartQuestions.Set(status.canStartQuestions != 0);
        // On as soon as either feature runs: summaryOn 1 with questionsOn 0 gives true. The
        // checkbox handlers at the end of this file use this state to tell a mere selection from
        // an immediate action.
        _bvaOn.Set(status.summaryOn != 0 || status.questionsOn != 0);
        _questionsOn.Set(status.questionsOn != 0);
        _summaryOn.Set(status.summaryOn != 0);
        PanelWindowState& overview = *Panel(kOverviewPanel);
        // A window that is closing can still report itself as visible, so both conditions are
        // tested before the view is filled.
        if (overview._window && overview._window->IsVisible() && !overview._closing) UpdateBvaOverviewView(status);
    }
    // A pending start request that can no longer be granted is closed.
    if (_requestToStart && bva) {
        // The visible rows of the request record tell what was asked for. With neither row
        // visible, ok stays true and the dialog is left alone.
        const bool s = _requestToStart->_summary._first._visible.Get();
        const bool q = _requestToStart->_questions._visible.Get();
        bool ok = true;
        if (s) {
            ok = bva->IsSummaryAvailable(GetActiveConfInstParam());
            // When both were requested, both must be available. If the summary is available but
            // questions are not, ok becomes false and the whole request is closed, not just the
            // questions row.
            if (ok && q) ok = bva->IsQuestionsAvailable(GetActiveConfInstParam());
        } else if (q) {
            ok = bva->IsQuestionsAvailable(GetActiveConfInstParam());
        }
        if (!ok) HostCloseDialog(kRequestToStart);
    }
    // Both dialogs take their texts from the same function, so a status change refreshes whichever
    // of them is on screen.
    for (int type : {kStopTranscription, kParticipantsAskToStopTranscription}) {
        DialogWindowRecord* record = FindDialog(type);
        if (record && record->_window && record->_window->IsVisible() && !record->_closing)
            GetStopTranscriptionFeatureTexts(*record);
    }
}

void MeetingBvaFeaturesManager::OnBvaNotesInfoChanged() {
    PanelWindowState& p = *Panel(kMyNotesPanel);
    if (p._window && p._window->IsVisible() && !p._closing) UpdateBvaMyNotesView();
}

void MeetingBvaFeaturesManager::OnTranscriptionStatusChanged() {
    PanelWindowState& p = *Panel(kTranscriptionsPanel);
    if (p._window && p._window->IsVisible() && !p._closing) UpdateBvaTranscriptionView();
}

// Unlike the two handlers above, this one does not test the panel's visibility, so the notes
// states are refreshed even while the panel is hidden.
void MeetingBvaFeaturesManager::OnVoiceNotesStatusChanged() { UpdateBvaMyNotesView(); }

void MeetingBvaFeaturesManager::OnHideStopTranscriptDialog() {
    BVA_LOG(logging::LOG_INFO) << "OnHideStopTranscriptDialog";
    ClosePanel(kTranscriptionsPanel);
    HostCloseDialog(kStopTranscription);
    HostCloseDialog(kParticipantsAskToStopTranscription);
}

void MeetingBvaFeaturesManager::ShowParticipantsAskHostToStopTranscriptionDialog(uui::ConfInstParam inst,
                                                                                 unsigned nUserFrom) {
    BVA_LOG(logging::LOG_INFO) << "ShowParticipantsAskHostToStopTranscriptionDialog, nUserFrom = " << nUserFrom
                               << ", conf_inst_param.GetConfInstType() = " << inst.instType;
    // Another participant's request waits until the open one is answered.
    if (IsDialogOpen(kParticipantsAskToStopTranscription) && _askingUserId != nUserFrom) {
        // A repeated request from the user already being answered does not end up here. It
        // continues below, where the delete option is worked out again and the dialog is shown
        // again.
        _waitingStopTranscription.push_back(nUserFrom);
        return;
    }
    _askingUserId = nUserFrom;
    // Hidden unless the local user is found and is host or co-host, so a missing user list also
    // keeps the option hidden.
    _hideDeleteOption = true;
    IConfUserList* users = GetActiveConfUserList();
    IConfUser* me = users ? users->GetMyself() : nullptr;
    if (me && me->IsHostOrCoHost()) {
        IConfContext* context = GetActiveConfContext();
        _hideDeleteOption = context && context->IsTranscriptDeleteOptionHidden();
    }
    ShowDialogWindow(kParticipantsAskToStopTranscription);
    if (uui::ITranscriptUniversalUiApi* transcript = GetTranscriptUniversalUiApi()) transcript->ReportUserAction(12);
}

// Fills the overview from a fresh status without testing whether its panel is visible. It does not
// write the role and on/off states; OnBvaStatusChanged does that.
void MeetingBvaFeaturesManager::RefreshOverviewFromStatus() {
    _settingsAccessibilityName.Set(_settingsText);
    uui::BvaStatusInfo status;
    uui::IBvaUniversalUiApi* bva = GetBvaUniversalUiApi();
    if (bva && bva->GetBvaStatus(GetActiveConfInstParam(), status)) UpdateBvaOverviewView(status);
}

// Makes the transcript checkbox of the incoming request follow its summary checkbox. It runs as
// the summary status callback and does nothing once the record is gone.
void MeetingBvaFeaturesManager::ApplyRequestTranscriptRule(hui::Checkbox::Status s) {
    RequestToStartBva* r = _requestToStart.get();
    if (!r) return;
    CheckboxPairState& pair = r->_summary;
    pair._second._enabled.Set(s == hui::Checkbox::checked ? pair._transcriptAllowed : false);
    // The two status callbacks write to each other's checkbox. This test ends the exchange,
    // because nothing more is written once the two agree.
    if (pair._second._status.Get() != s) {
        // A box the user can operate simply takes the summary's value. Otherwise the requester's
        // default decides: with the summary checked, _transcriptAllowed false and
        // _transcriptDefaultOn true, the box is disabled but checked. An unchecked summary always
        // gives an unchecked transcript here.
        if (pair._second._visible.Get() && pair._second._enabled.Get())
            pair._second._status.Set(s);
        else
            pair._second._status.Set(ToStatus(s == hui::Checkbox::checked && pair._transcriptDefaultOn));
    }
    UpdateRequestToStartConfirmEnabled();
}

// Queues the request, merges it into the open dialog or creates a record for it, then shows the
// dialog. The record is filled before ShowDialogWindow is called.
void MeetingBvaFeaturesManager::OnReceiveSwitchBVARequest(const uui::ReceiveSwitchBVARequestInfo& info) {
    BVA_LOG(logging::LOG_INFO) << "OnReceiveSwitchBVARequest";
    // Only the same requester's request merges into the open dialog.
    if (_requestToStart && IsDialogOpen(kRequestToStart) && _requestToStart->_requesterId != info.requesterId) {
        _waitingStart.push_back(info);
        return;
    }
    // Must be read before the record is created, since the merging further down depends on whether
    // there was an earlier request to merge with.
    const bool isNew = !_requestToStart;
    if (isNew) {
        _requestToStart = std::make_shared<RequestToStartBva>();
        RequestToStartBva* r = _requestToStart.get();
        // A new record starts with nothing requested.
        r->_questions._visible.SetWithoutNotify(false);
        r->_summary._first._visible.SetWithoutNotify(false);
        r->_summary._first._status.SetUpdate([this](const hui::Checkbox::Status& s) { ApplyRequestTranscriptRule(s); });
        r->_questions._status.SetUpdate([this] { UpdateRequestToStartConfirmEnabled(); });
        // The callback is stored inside the record, so it holds a plain pointer. Capturing the
        // shared pointer would make the record own itself and never be freed.
        r->_summary._second._status.SetUpdate([r](const hui::Checkbox::Status& s) {
            // A transcript needs a summary: checking the transcript while the summary is unchecked
            // checks the summary too. Unchecking the transcript while the summary is checked
            // leaves the summary as it is.
            if (!HostEventChecked(r->_summary._first._status)) r->_summary._first._status.Set(s);
        });
        r->_requestText.SetUpdate([r](const std::string& t) { r->_requestTextVisible.Set(!t.empty()); });
        r->_message.SetUpdate([r](const std::string& t) { r->_messageVisible.Set(!t.empty()); });
    }
    RequestToStartBva* r = _requestToStart.get();
    RefreshOverviewFromStatus();
    if (!_requestToStart) return;  // the refresh closed the dialog and dropped the record

    // The old visibility is read before it is overwritten, because it shows which rows the merge
    // adds. If the dialog shows questions and the same requester now asks for a summary, q and s
    // both become true while oldS is false, so only the summary row counts as new.
    const bool oldQ = r->_questions._visible.Get();
    const bool oldS = r->_summary._first._visible.Get();
    const bool q = info.questionsRequested || (!isNew && oldQ);
    const bool s = info.summaryRequested || (!isNew && oldS);
    r->_questions._visible.Set(q);
    r->_summary._first._visible.Set(s);
    r->_bothRequested.Set(q && s);
    if (isNew) {
        // These writes are silent because the summary callback would apply _transcriptAllowed and
        // _transcriptDefaultOn, which are filled in only further down.
        r->_questions._status.SetWithoutNotify(ToStatus(info.questionsRequested));
        r->_summary._first._status.SetWithoutNotify(ToStatus(info.summaryRequested));
        r->_summary._second._status.SetWithoutNotify(ToStatus(info.transcriptChosen));
    } else {
        // A merge can add a row but never remove one, so a difference means that the row has just
        // appeared. Rows that were already shown keep the user's choice.
        if (q != oldQ) r->_questions._status.SetWithoutNotify(ToStatus(info.questionsRequested));
        if (s != oldS) {
            r->_summary._first._status.SetWithoutNotify(ToStatus(info.summaryRequested));
            r->_summary._second._status.SetWithoutNotify(ToStatus(info.transcriptChosen));
        }
    }
    UpdateRequestToStartConfirmEnabled();

    // Kept in the record because ApplyRequestTranscriptRule needs both values each time the user
    // changes the summary checkbox.
    r->_summary._transcriptAllowed = !info.transcriptFixed;
    r->_summary._transcriptDefaultOn = info.transcriptChosen;
    r->_summary._second._visible.Set(info.transcriptOffered);
    r->_summary._second._enabled.Set(!info.transcriptFixed);
    r->_onlySummaryWithTranscript.Set(!q && s && info.transcriptOffered);
    // While no summary runs and the overview's transcript option is locked, the request shows the
    // transcript checked and disabled. This has to follow the general assignments above, because
    // it overrides them.
    if (!_summaryOn.Get() && _chkSummary._transcriptLocked) {
        r->_summary._second._enabled.Set(false);
        r->_summary._second._status.SetWithoutNotify(hui::Checkbox::checked);
    }

    r->_regulated = info.regulated;
    r->_requesterName = info.requesterName.str();
    r->_requesterId = info.requesterId;
    r->_requesterFlag = info.requesterFlag;
    // The silent write skips the callback that derives the visibility from the text, so the
    // visibility is set explicitly on the next line.
    r->_requestText.SetWithoutNotify(info.requestText.str());
    r->_requestTextVisible.Set(!info.requestText.IsEmpty());
    ShowDialogWindow(kRequestToStart);
}

// Decides whether the request can be confirmed. With two rows, at least one must be checked; a
// single row is the whole request, so it is kept checked and confirming stays possible.
void MeetingBvaFeaturesManager::UpdateRequestToStartConfirmEnabled() {
    RequestToStartBva* r = _requestToStart.get();
    if (!r) return;
    const bool q = r->_questions._visible.Get();
    const bool s = r->_summary._first._visible.Get();
    if (q && s) {
        r->_confirmEnabled.Set(HostEventChecked(r->_questions._status) || HostEventChecked(r->_summary._first._status));
    } else if (q) {
        // Unchecking the only row is undone here. The write is silent because the status callback
        // calls this method again. The same holds for the summary below, whose callback gets here
        // through ApplyRequestTranscriptRule.
        r->_questions._status.SetWithoutNotify(hui::Checkbox::checked);
        r->_confirmEnabled.Set(true);
    } else if (s) {
        r->_summary._first._status.SetWithoutNotify(hui::Checkbox::checked);
        r->_confirmEnabled.Set(true);
    } else {
        BVA_LOG(logging::LOG_INFO) << "DoUpdateRequestToStartBvaDialogButtonEnabled invalid status";
    }
}

void MeetingBvaFeaturesManager::OnReceiveChangeQueryPrivilegeSettingReqMsg(
    const uui::ReceiveChangeQueryPrivilegeSettingReqInfo& info) {
    BVA_LOG(logging::LOG_INFO) << "OnReceiveChangeQueryPrivilegeSettingReqMsg";
    // A request waits only when the dialog is open for somebody else. A record whose dialog is not
    // open is reused, and its requester fields are overwritten below.
    if (_requestQuestionAccess && IsDialogOpen(kQuestionAccessRequest) &&
        _requestQuestionAccess->_requesterId != info.requesterId) {
        _waitingQuestionAccess.push_back(info);
        return;
    }
    if (!_requestQuestionAccess) {
        _requestQuestionAccess = std::make_shared<RequestToQuestionAccess>();
        RequestToQuestionAccess* r = _requestQuestionAccess.get();
        r->_description.SetUpdate([r](const std::string& t) { r->_descriptionVisible.Set(!t.empty()); });
    }
    _requestQuestionAccess->_requesterName = info.requesterName.str();
    _requestQuestionAccess->_requesterId = info.requesterId;
    _requestQuestionAccess->_requesterValue = info.requesterValue;
    ShowDialogWindow(kQuestionAccessRequest);
}

void MeetingBvaFeaturesManager::ShowAllowMyNotesTranscriptRequest(unsigned senderId, int isSameOrg) {
    BVA_LOG(logging::LOG_INFO) << "ShowAllowMyNotesTranscriptRequest, sender_id = " << senderId
                               << ", is_same_org = " << isSameOrg;
    if (_requestMyNotesTranscript && IsDialogOpen(kMyNotesTranscriptRequest) &&
        _requestMyNotesTranscript->_senderId != senderId) {
        _waitingNotesTranscript.emplace_back(senderId, isSameOrg);
        return;
    }
    if (!_requestMyNotesTranscript) {
        _requestMyNotesTranscript = std::make_shared<RequestToMyNotesTranscript>();
        _requestMyNotesTranscript->_isSameOrg.SetUpdate([this] { UpdateMyNotesTranscriptRequestTexts(); });
    }
    // The record can be left over from an earlier request, so its answer is reset before the new
    // sender is filled in.
    _requestMyNotesTranscript->_answered = 0;
    _requestMyNotesTranscript->_senderId = senderId;
    // The silent write followed by a direct call updates the texts even when the value is the same
    // as before, and does not run the update a second time through the callback.
    _requestMyNotesTranscript->_isSameOrg.SetWithoutNotify(isSameOrg != 0);
    UpdateMyNotesTranscriptRequestTexts();
    ShowDialogWindow(kMyNotesTranscriptRequest);
}

void MeetingBvaFeaturesManager::HideAllowMyNotesTranscriptRequest() { HostCloseDialog(kMyNotesTranscriptRequest); }

// ---- Checkbox actions -------------------------------------------------------

bool MeetingBvaFeaturesManager::RequestAllowed(const char* action, bool checkBlock) {
    // A missing interface is logged but does not block the request. Only an explicit refusal shows
    // the message and returns false, and it does so before the block reason is looked at, so at
    // most one message appears.
    IConfInstExtQueryAPI* status = GetActiveConfInstSlot9Interface();
    if (!status) {
        BVA_LOG(logging::LOG_INFO) << action << " conf_status is nullptr";
    } else if (!status->CanSendBvaRequest()) {
        ShowMessageDialog(hResString::LoadResString("LN_BVA_Request_Disabled_976513"));
        BVA_LOG(logging::LOG_INFO) << action << " not allowed request";
        return false;
    }
    // The block reason counts only if the caller asks for it. With _askToStartClickable false,
    // reason 2 shows its text and refuses, while reason 0 lets the request through.
    if (checkBlock && !_askToStartClickable && _requestBlockReason != 0) {
        ShowMessageDialog(GetRequestBlockText(_requestBlockReason));
        BVA_LOG(logging::LOG_INFO) << action << " unclickable " << _requestBlockReason;
        return false;
    }
    return true;
}

// While nothing runs, the checkbox is only a selection for a later start. Once something runs, a
// change acts at once: checking starts questions or asks for them, unchecking stops them.
void MeetingBvaFeaturesManager::OnQuestionsStatusChanged(hui::Checkbox::Status s) {
    if (!_bvaOn.Get()) {
        RefreshStartRowsEnabled();
        return;
    }
    // The panel closes before the outcome is known, so it is also gone when the request is refused
    // below.
    ClosePanel(kOverviewPanel);
    if (s == hui::Checkbox::checked) {
        // The order sets the priority: a user who can start questions gets the start dialog, even
        // if _questionAccessMode is set. Access mode comes next, and asking the host is the last
        // resort.
        if (_canStartQuestions.Get()) {
            ShowDialogWindow(kStartQuestions);
        } else if (_questionAccessMode) {
            // Passing false leaves the block reason out of this path; only the general permission
            // to send requests is checked.
            if (!RequestAllowed("OnMeetingQuestionAccessRequestClicked", false)) return;
            IConfUserList* users = GetActiveConfUserList();
            // Without a user list the host's presence can't be checked, and the request dialog is
            // still shown. Only a list that reports the original host as absent ends the action.
            if (!users) {
                BVA_LOG(logging::LOG_INFO) << "OnMeetingQuestionAccessRequestClicked user_list is nullptr";
            } else if (!users->IsOriginalHostPresent()) {
                ShowDialogWindow(kCannotStartWithoutOriginalHost);
                BVA_LOG(logging::LOG_INFO) << "OnMeetingQuestionAccessRequestClicked original host not in the meeting";
                return;
            }
            BVA_LOG(logging::LOG_INFO) << "OnMeetingQuestionAccessRequestClicked";
            ShowDialogWindow(kRequestQuestionAccess);
        } else {
            if (!RequestAllowed("OnMeetingQuestionRequestClicked", true)) return;
            BVA_LOG(logging::LOG_INFO) << "OnMeetingQuestionRequestClicked";
            ShowDialogWindow(kRequestHostToStartQuestions);
        }
        return;
    }
    // If the summary is still on, a dialog for stopping questions alone is shown. Otherwise
    // nothing else would remain running, so everything is stopped through OnStopBravaClicked.
    if (_chkSummary._first._visible.Get() && HostEventChecked(_chkSummary._first._status))
        ShowDialogWindow(kStopQuestions);
    else
        OnStopBravaClicked();
}

void MeetingBvaFeaturesManager::OnSummaryStatusChanged(hui::Checkbox::Status s) {
    if (!_bvaOn.Get()) {
        // The same dependency as in ApplyRequestTranscriptRule, applied to the overview's own
        // checkboxes: an unchecked summary disables the transcript, and a checked one enables it
        // only if it is allowed.
        _chkSummary._second._enabled.Set(s == hui::Checkbox::checked ? _chkSummary._transcriptAllowed : false);
        if (_chkSummary._second._status.Get() != s) {
            if (_chkSummary._second._visible.Get() && _chkSummary._second._enabled.Get())
                _chkSummary._subStatus.Set(s);
            else
                _chkSummary._subStatus.Set(ToStatus(s == hui::Checkbox::checked && _chkSummary._transcriptDefaultOn));
        }
        RefreshStartRowsEnabled();
        return;
    }
    ClosePanel(kOverviewPanel);
    if (s == hui::Checkbox::checked) {
        // Being able to start directly comes before asking the host. Unlike the access request for
        // questions, asking for a summary also honours the block reason.
        if (_canStartSummary.Get()) {
            ShowDialogWindow(kStartSummary);
            return;
        }
        if (!RequestAllowed("OnMeetingSummaryRequestClicked", true)) return;
        BVA_LOG(logging::LOG_INFO) << "OnMeetingSummaryRequestClicked";
        ShowDialogWindow(kRequestHostToStartSummary);
        return;
    }
    // The counterpart of the questions case: with questions still checked only the summary is
    // offered for stopping, otherwise everything stops.
    if (_chkQuestions._visible.Get() && HostEventChecked(_chkQuestions._status))
        ShowDialogWindow(kStopSummary);
    else
        OnStopBravaClicked();
}
