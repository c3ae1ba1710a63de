// The assistant dialogs: one record and at most one window per type, their
// texts, and the host calls their buttons make.
#include <vekbase/logging.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/meeting_component/bva_features/meeting_bva_dialog_views.h"
#include "hVideoUIVelum/meeting_component/bva_features/meeting_bva_features_manager.h"

namespace uui = ns_hv_conf_universal_ui;

#define BVA_LOG(sev) HUI_LOG(sev) << "[MeetingBvaFeaturesManager] "

namespace {
// Any status other than checked counts as not ticked.
bool Checked(const hui::State<hui::Checkbox::Status>& s) { return s.Get() == hui::Checkbox::checked; }
}  // namespace

// Gives access to the stored record itself, so callers change it in place. The result is null for
// a type that has no record.
MeetingBvaFeaturesManager::DialogWindowRecord* MeetingBvaFeaturesManager::FindDialog(int type) {
    auto it = _dialogWindows.find(type);
    return it == _dialogWindows.end() ? nullptr : &it->second;
}

// A record can still hold its window after closing has begun, so the closing flag is tested as
// well.
bool MeetingBvaFeaturesManager::IsDialogOpen(int type) {
    DialogWindowRecord* r = FindDialog(type);
    return r && r->_window && !r->_closing;
}

// The three request dialogs keep their title in their own request object, the others in the
// record. A request type whose object is absent falls back to the record's title.
std::string MeetingBvaFeaturesManager::DialogTitle(int type, DialogWindowRecord& record) {
    if (type == kMyNotesTranscriptRequest && _requestMyNotesTranscript) return _requestMyNotesTranscript->_title.Get();
    if (type == kQuestionAccessRequest && _requestQuestionAccess) return _requestQuestionAccess->_title.Get();
    if (type == kRequestToStart && _requestToStart) return _requestToStart->_title.Get();
    return record._title.Get();
}

// A failed creation comes back as null, which ShowDialogWindow must check before it stores the
// record.
std::shared_ptr<hui::HUIWindow> MeetingBvaFeaturesManager::CreateDialogWindow(const hui::HUIWindow::WindowData& data,
                                                                              const std::shared_ptr<hui::View>& content) {
    auto window = hui::HUIWindow::Create(data);
    if (window && content) window->SetContent(*content);
    return window;
}

// Shows the dialog of a type, reusing its recorded window if there is one and otherwise building
// view, texts and window in that order. Because there is one record per type, a second call never
// adds a second window for the same type.
void MeetingBvaFeaturesManager::ShowDialogWindow(int type) {
    HUI_LOG(logging::LOG_INFO) << "[MeetingBvaFeaturesManager] ShowDialogWindow " << type << " ";
    if (DialogWindowRecord* existing = FindDialog(type); existing && existing->_window) {
        // On reuse only these types are filled again from their current data; the rest get a fresh
        // window title and keep the view's contents.
        if (type == kRequestToStart || type == kMessage || type == kQuestionAccessRequest)
            DoUpdateDialogWindowView(type, *existing);
        auto window = existing->_window;
        window->SetTitle(DialogTitle(type, *existing));
        // Clearing both flags makes the reused window count as open and unanswered again. Without
        // it IsDialogOpen would report false and CloseDialogWindow would return early.
        existing->_closing = false;
        existing->_answered = false;
        if (_darkMode.IsState()) window->SetDarkMode(_darkMode.Get());
        window->Show();
        window->Center(0);
        return;
    }
    // The check relies on kMyNotesTranscriptRequest being the highest type; a type numbered above
    // it would be refused here.
    if (type <= kNoDialog || type > kMyNotesTranscriptRequest) return;
    DialogWindowRecord record;
    // The request dialogs have view classes of their own and every other type shares the basic
    // one. DoUpdateDialogWindowView casts the view back to these classes, so the two places must
    // agree.
    if (type == kMyNotesTranscriptRequest)
        record._view = std::make_shared<MeetingBvaMyNotesTranscriptRequestDialogView>(this, type);
    else if (type == kQuestionAccessRequest)
        record._view = std::make_shared<MeetingBvaRequestQuestionAccessView>(this, type);
    else if (type == kRequestToStart)
        record._view = std::make_shared<MeetingBvaRequestToStartView>(this, type);
    else
        record._view = std::make_shared<MeetingBvaBasicDialogView>(this, type);
    // This empty view is a placeholder: DoUpdateDialogWindowView returns at once when the record
    // has no content view, and the dialog would stay blank.
    record._contentView = std::make_shared<hui::View>();
    DoUpdateDialogWindowView(type, record);
    // The toolkit mounts its own copy of the view, taken once it is filled.
    record._contentView = std::make_shared<hui::View>(hui::View::OfCustom(*record._view));

    hui::HUIWindow::WindowData data;
    data.styleFlags = 0x10100;
    record._window = CreateDialogWindow(data, record._contentView);
    // Leaving before the record is stored means a failed creation leaves no entry behind, and the
    // next call starts afresh.
    if (!record._window) return;
    record._window->SetTitle(DialogTitle(type, record));
    record._window->SetEventSink(this);
    // The pointer is copied first because the record is moved into the map on the next line and
    // must not be used afterwards. Both maps are filled before Show, so a lookup by type or window
    // id finds the dialog as soon as it appears.
    auto window = record._window;
    _dialogWindows[type] = std::move(record);
    _dialogTypeByWindow.emplace(window->GetNativeId(), type);
    if (_darkMode.IsState()) window->SetDarkMode(_darkMode.Get());
    window->Show();
    window->Center(0);
}

// Fills the part of the stop-transcription dialogs that says which features end along with the
// transcript. Both states are written in every case, so when nothing depends on the transcript any
// header and list from an earlier filling are cleared.
void MeetingBvaFeaturesManager::GetStopTranscriptionFeatureTexts(DialogWindowRecord& record) {
    std::string header;
    std::vector<hui::any> list;
    uui::ITranscriptUniversalUiApi* transcript = GetTranscriptUniversalUiApi();
    // The result is a bit mask, and a missing transcript interface is treated like 0, meaning no
    // dependent features.
    const std::uint32_t dependent = transcript ? transcript->GetTranscriptionDependentFeatures(GetActiveConfInstParam()) : 0;
    if (dependent != 0) {
        header = hResString::LoadResString("LN_BVA_Transcription_Features_Will_Stop_1158138");
        if (dependent & uui::kTranscriptDependentSummary)
            list.emplace_back(Key("LN_BVA_Summary_647122", "LN_Webinar_BVA_Summary_792041"));
    }
    record._featuresHeader.Set(header);
    record._featuresList.Set(list);
}

// Texts from the conference context win over the built-in ones, and each falls back separately: a
// supplied title with an empty description is shown with the built-in description. Without a
// context both strings stay empty and both fall back.
void MeetingBvaFeaturesManager::UpdateMyNotesTranscriptRequestTexts() {
    RequestToMyNotesTranscript* r = _requestMyNotesTranscript.get();
    if (!r) return;
    const bool sameOrg = r->_isSameOrg.Get();
    Vek::CStringT<char> title, description;
    if (IConfContext* context = GetConfContext()) context->GetNotesTranscriptRequestTexts(sameOrg, title, description);
    r->_title.Set(title.IsEmpty() ? hResString::LoadResString(sameOrg ? "LN_BVA_Notes_Transcript_Request_Title_1363213"
                                                : "LN_BVA_Notes_Transcript_External_Request_Title_1363213")
                                  : title.str());
    r->_description.Set(description.IsEmpty() ? hResString::LoadResString(sameOrg ? "LN_BVA_Notes_Transcript_Request_Desc_1363213"
                                                            : "LN_BVA_Notes_Transcript_External_Request_Desc_1363213")
                                              : description.str());
}

// Fills the states a dialog shows. Request dialogs write to their request object and return early;
// the basic ones collect their texts in locals, then copy them to the record and on to the view.
// The window's own title is not touched here, so ShowDialogWindow sets it after this call.
void MeetingBvaFeaturesManager::DoUpdateDialogWindowView(int type, DialogWindowRecord& record) {
    if (type == kNoDialog || !record._contentView) return;
    if (type == kRequestToStart) {
        RequestToStartBva* r = _requestToStart.get();
        if (!r) return;
        const bool q = r->_questions._visible.Get();
        const bool s = r->_summary._first._visible.Get();
        // With neither feature offered, the title, start text and start style keep their previous
        // values, while the texts common to all cases are still set below.
        if (!q && !s) {
            BVA_LOG(logging::LOG_INFO) << "DoUpdateRequestToStartBvaDialogWindowView invalid feature flags";
        } else if (r->_regulated != 1) {
            r->_startStyle.Set(0);
            if (q && s) {
                r->_title.Set(hResString::LoadResString("LN_BVA_Query_Requested_To_Start_BVA_1125586"));
                r->_startText.Set(hResString::LoadResString("LN_BVA_Start_BVA_Button_695050"));
            } else if (q) {
                r->_title.Set(Key("LN_BVA_Query_Ask_To_Start_Meeting_Questions_1125586",
                                  "LN_BVA_Query_Ask_To_Start_Webinar_Questions_1125586"));
                r->_startText.Set(Key("LN_BVA_Start_Meeting_Questions_1125586", "LN_BVA_Start_Webinar_Questions_1125586"));
            } else {
                r->_title.Set(Key("LN_BVA_Query_Ask_To_Start_Meeting_Summary_1125586",
                                  "LN_BVA_Query_Ask_To_Start_Webinar_Summary_1125586"));
                r->_startText.Set(Key("LN_BVA_Start_Meeting_Summary_1125586", "LN_BVA_Start_Webinar_Summary_1125586"));
            }
        } else {
            // In the regulated case the start button gets style 5, as the primary button of the
            // stop dialogs does, and one text for every combination. Only the title still depends
            // on which features are asked for.
            r->_startStyle.Set(5);
            r->_startText.Set(hResString::LoadResString("LN_BVA_Turn_On_Anyway_1001627"));
            if (q && s)
                r->_title.Set(hResString::LoadResString("LN_BVA_Start_Request_Title_1001627"));
            else if (q)
                r->_title.Set(Key("LN_BVA_Query_Start_Meeting_Questions_Regulated_1125586",
                                  "LN_BVA_Query_Start_Webinar_Questions_Regulated_1125586"));
            else
                r->_title.Set(Key("LN_BVA_Query_Start_Meeting_Summary_Regulated_1125586",
                                  "LN_BVA_Query_Start_Webinar_Summary_Regulated_1125586"));
        }
        // The tip appears only when questions are requested without the summary. In every other
        // combination it is empty, and the empty text is what hides the message.
        const std::string tip = q && !s ? Key("LN_BVA_Query_Ask_Meeting_Questions_Transcript_Tip_1144347",
                                              "LN_BVA_Query_Ask_Webinar_Questions_Transcript_Tip_1144347")
                                        : std::string();
        r->_message.Set(tip);
        r->_messageVisible.Set(!tip.empty());
        r->_questions._text.Set(Key("LN_BVA_Questions_647122", "LN_Webinar_BVA_Questions_792041"));
        r->_summary._first._text.Set(Key("LN_BVA_Summary_647122", "LN_Webinar_BVA_Summary_792041"));
        r->_summary._second._text.Set(hResString::LoadResString("LN_BVA_Generate_Transcript_1125586"));
        r->_denyText.Set(hResString::LoadResString("Deny"));
        r->_denyAllText.Set(hResString::LoadResString("LN_BVA_Ask_Start_Deny_All_695050"));
        // With no message and a visible request text, only the text gap is shown. With both
        // visible, both gaps are shown; with neither, the title gap alone remains.
        r->_titleGapVisible.Set(r->_messageVisible.Get() || !r->_requestTextVisible.Get());
        r->_textGapVisible.Set(r->_requestTextVisible.Get());
        return;
    }
    if (type == kQuestionAccessRequest) {
        RequestToQuestionAccess* r = _requestQuestionAccess.get();
        if (!r) return;
        r->_title.Set(Key("LN_BVA_Participant_Query_Access_To_Meeting_Questions_1158138",
                          "LN_BVA_Participant_Query_Access_To_Webinar_Questions_1158138"));
        r->_allowText.Set(hResString::LoadResString("LN_Multi_Share_Alert_Allow_710890"));
        r->_denyText.Set(hResString::LoadResString("Deny"));
        r->_denyAllText.Set(hResString::LoadResString("LN_BVA_Ask_Start_Deny_All_695050"));
        r->_description.Set(Key("LN_BVA_Participant_Desc_Access_To_Meeting_Questions_1158138",
                                "LN_BVA_Participant_Desc_Access_To_Webinar_Questions_1158138"));
        // The description and the gap under the title follow the text, so an empty string leaves
        // no blank space.
        r->_descriptionVisible.Set(!r->_description.Get().empty());
        r->_titleGapVisible.Set(!r->_description.Get().empty());
        r->_descriptionGapVisible.Set(false);
        return;
    }
    if (type == kMyNotesTranscriptRequest) {
        RequestToMyNotesTranscript* r = _requestMyNotesTranscript.get();
        if (!r) return;
        // The request's states must be up to date before they are handed to the view below.
        UpdateMyNotesTranscriptRequestTexts();
        if (auto* view = dynamic_cast<MeetingBvaMyNotesTranscriptRequestDialogView*>(record._view.get())) {
            view->_title = r->_title;
            view->_message = r->_description;
        }
        return;
    }

    // These are the defaults the cases below override. An empty label means the dialog has no
    // checkbox, and an empty secondary text means it has no second button.
    std::string title, label, primary, secondary = hResString::LoadResString("Cancel");
    int style = 0;
    switch (type) {
        case kStartQuestions:
            title = Key("LN_BVA_Query_Start_Meeting_Questions_1125586", "LN_BVA_Query_Start_Webinar_Questions_1125586");
            primary = hResString::LoadResString("Start");
            break;
        case kStopQuestions:
            title = Key("LN_BVA_Query_Stop_Meeting_Questions_1125586", "LN_BVA_Query_Stop_Webinar_Questions_1125586");
            primary = hResString::LoadResString("Stop");
            style = 5;
            break;
        case kRequestHostToStartQuestions:
            title = Key("LN_BVA_Query_Request_Host_To_Start_Meeting_Questions_1125586",
                        "LN_BVA_Query_Request_Host_To_Start_Webinar_Questions_1125586");
            primary = hResString::LoadResString("LN_Send_Request_588770");
            break;
        case kStartSummary:
            title = Key("LN_BVA_Query_Start_Meeting_Summary_1125586", "LN_BVA_Query_Start_Webinar_Summary_1125586");
            // The transcript checkbox is offered only while the overview shows the matching
            // sub-option; otherwise the label stays empty and the whole row is left out.
            if (_chkSummary._second._visible.Get()) label = hResString::LoadResString("LN_BVA_Generate_Transcript_1125586");
            primary = hResString::LoadResString("Start");
            break;
        case kStopSummary:
            title = Key("LN_BVA_Query_Stop_Meeting_Summary_1125586", "LN_BVA_Query_Stop_Webinar_Summary_1125586");
            primary = hResString::LoadResString("Stop");
            style = 5;
            break;
        case kRequestHostToStartSummary:
            title = Key("LN_BVA_Query_Request_Host_To_Start_Meeting_Summary_1125586",
                        "LN_BVA_Query_Request_Host_To_Start_Webinar_Summary_1125586");
            primary = hResString::LoadResString("LN_Send_Request_588770");
            break;
        case kStopTranscription:
        case kParticipantsAskToStopTranscription: {
            title = hResString::LoadResString(type == kStopTranscription ? "LN_BVA_Query_Stop_Transcription_1125586"
                                                   : "LN_BVA_Query_Ask_To_Stop_Transcription_1125586");
            // When the delete option is hidden the label stays empty, and OnDialogConfirmClicked
            // then passes false for it. Without an active context the label speaks of the
            // transcript only.
            if (!_hideDeleteOption) {
                IConfContext* context = GetActiveConfContext();
                label = hResString::LoadResString(context && context->HasOtherBvaAssets() ? "LN_BVA_Query_Delete_All_BVA_Generated_Asserts_1125586"
                                                                    : "LN_BVA_Delete_Transcript_1266041");
            }
            primary = hResString::LoadResString("LN_BVA_Transcription_Stop_1125586");
            style = 5;
            // The second button here does more than dismiss the dialog: OnDialogCancelClicked
            // sends a refusal to the participant who asked.
            if (type == kParticipantsAskToStopTranscription) secondary = hResString::LoadResString("Decline");
            break;
        }
        case kMessage:
            // The text was stored by ShowMessageDialog just before the dialog is shown. The dialog
            // has a single button, so the secondary text is cleared.
            title = _dialogMessage.Get();
            primary = hResString::LoadResString("OK");
            secondary.clear();
            break;
        case kCannotStartWithoutOriginalHost:
            title = Key("LN_BVA_Cannot_Start_Without_Meeting_Original_Host_1158138",
                        "LN_BVA_Cannot_Start_Without_Webinar_Original_Host_1158138");
            primary = hResString::LoadResString("LN_Got_It_894327");
            secondary.clear();
            break;
        case kRequestQuestionAccess:
            title = Key("LN_BVA_Request_Host_For_Access_To_Meeting_Questions_1158138",
                        "LN_BVA_Request_Host_For_Access_To_Webinar_Questions_1158138");
            primary = hResString::LoadResString("LN_Send_Request_588770");
            break;
        // A type without a case leaves the record and the view unchanged.
        default: return;
    }
    record._title.Set(title);
    record._checkboxLabel.Set(label);
    record._description.Set(std::string());
    record._secondaryText.Set(secondary);
    record._primaryText.Set(primary);
    // The other types get an empty header and list, so the record never carries feature texts that
    // do not belong to its dialog.
    if (type == kStopTranscription || type == kParticipantsAskToStopTranscription)
        GetStopTranscriptionFeatureTexts(record);
    else {
        record._featuresHeader.Set(std::string());
        record._featuresList.Set({});
    }

    auto* view = dynamic_cast<MeetingBvaBasicDialogView*>(record._view.get());
    if (!view) return;
    view->_title = record._title;
    view->_primaryText = record._primaryText;
    view->_secondaryText = record._secondaryText;
    view->_secondaryVisible = !secondary.empty();
    view->_primaryStyle = style;
    // The label decides whether the checkbox row is set up at all.
    if (!label.empty()) {
        // The box starts unticked at every filling, so deleting generated content is a choice the
        // user has to make each time.
        record._checkboxStatus.Set(hui::Checkbox::unchecked);
        if (type == kStartSummary) {
            // If the transcript option is locked, the dialog mirrors the overview's sub-option,
            // both its enabled state and its tick. Otherwise the allowed flag enables the box and
            // the default sets the tick: allowed with the default on gives an enabled, ticked box.
            record._checkboxEnabled.Set(_chkSummary._transcriptLocked ? _chkSummary._subEnabled.Get()
                                                                      : _chkSummary._transcriptAllowed);
            record._checkboxStatus.Set(_chkSummary._transcriptLocked ? _chkSummary._subStatus.Get()
                                                                     : ToStatus(_chkSummary._transcriptDefaultOn));
        }
        view->_checkboxStatus = record._checkboxStatus;
        view->_checkboxEnabled = record._checkboxEnabled;
        view->_checkboxLabel = record._checkboxLabel;
        view->_description = record._description;
        view->_checkboxStatusBound = true;
        view->_checkboxRowVisible = true;
        // The record's description was emptied above, so this comes out false for the basic
        // dialogs.
        view->_descriptionVisible = !record._description.Get().empty();
    }
    if (type == kStopTranscription || type == kParticipantsAskToStopTranscription) {
        view->_featuresHeader = record._featuresHeader;
        view->_featuresList = record._featuresList;
    }
}

// Starts closing the window but keeps the record. A call for a dialog that is unknown, has no
// window or is already closing does nothing.
void MeetingBvaFeaturesManager::CloseDialogWindow(int type) {
    DialogWindowRecord* record = FindDialog(type);
    if (!record || !record->_window || record->_closing) return;
    // The flag is raised before Hide and Close, so a nested call made while they run stops at the
    // check above. The local copy of the pointer keeps the window alive through both calls even if
    // the record goes away meanwhile.
    record->_closing = true;
    auto window = record->_window;
    window->Hide();
    window->Close();
}

// Only these four types have a queue of waiting requests; for any other type nothing happens.
void MeetingBvaFeaturesManager::DropWaiting(int type) {
    if (type == kRequestToStart) _waitingStart.clear();
    if (type == kQuestionAccessRequest) _waitingQuestionAccess.clear();
    if (type == kMyNotesTranscriptRequest) _waitingNotesTranscript.clear();
    if (type == kParticipantsAskToStopTranscription) _waitingStopTranscription.clear();
}

// The queue is emptied before the window closes, so that ShowNextWaiting finds nothing to bring up
// in its place.
void MeetingBvaFeaturesManager::HostCloseDialog(int type) {
    DropWaiting(type);
    CloseDialogWindow(type);
}

// Takes one request from the front of the type's queue and passes it to the handler that deals
// with such requests. Each entry is copied and removed before the handler runs, so the handler may
// change the queue without losing or repeating it.
void MeetingBvaFeaturesManager::ShowNextWaiting(int type) {
    if (type == kRequestToStart && !_waitingStart.empty()) {
        auto info = _waitingStart.front();
        _waitingStart.pop_front();
        OnReceiveSwitchBVARequest(info);
    } else if (type == kQuestionAccessRequest && !_waitingQuestionAccess.empty()) {
        auto info = _waitingQuestionAccess.front();
        _waitingQuestionAccess.pop_front();
        OnReceiveChangeQueryPrivilegeSettingReqMsg(info);
    } else if (type == kMyNotesTranscriptRequest && !_waitingNotesTranscript.empty()) {
        auto [sender, sameOrg] = _waitingNotesTranscript.front();
        _waitingNotesTranscript.pop_front();
        ShowAllowMyNotesTranscriptRequest(sender, sameOrg);
    } else if (type == kParticipantsAskToStopTranscription && !_waitingStopTranscription.empty()) {
        const unsigned user = _waitingStopTranscription.front();
        _waitingStopTranscription.pop_front();
        // The queue holds only user ids, so the conference instance is the one active now.
        ShowParticipantsAskHostToStopTranscriptionDialog(GetActiveConfInstParam(), user);
    }
}

void MeetingBvaFeaturesManager::CloseAllDialogWindows(bool includeTranscriptRequest) {
    // The loop runs over a copy because closing a window may lead to changes in the original map,
    // which would invalidate the iteration.
    const auto byWindow = _dialogTypeByWindow;
    for (const auto& [id, type] : byWindow) {
        // Without the flag the notes transcript request keeps both its window and its waiting
        // entries.
        if (type == kMyNotesTranscriptRequest && !includeTranscriptRequest) continue;
        // The mark is set before closing, in the same order as in the confirm and cancel handlers.
        if (DialogWindowRecord* record = FindDialog(type)) record->_answered = true;
        HostCloseDialog(type);
    }
}

void MeetingBvaFeaturesManager::ShowMessageDialog(const std::string& text) {
    // The text has to be stored first, because filling the dialog reads it from this state. A
    // second message replaces the first in the same window, as this type is refilled on reuse.
    _dialogMessage.Set(text);
    ShowDialogWindow(kMessage);
}

// Carries out what the dialog offered, then closes it. The record is marked as answered before any
// host call is made, and a type without a record is ignored.
void MeetingBvaFeaturesManager::OnDialogConfirmClicked(int type) {
    HUI_LOG(logging::LOG_INFO) << "[MeetingBvaFeaturesManager] OnDialogConfirmClicked " << type;
    DialogWindowRecord* record = FindDialog(type);
    if (!record) return;
    record->_answered = true;
    // Both dialogs ask about stopping the same transcription, so one confirmation answers both.
    // Only the confirmed window is closed at the end of this method.
    if (type == kStopTranscription || type == kParticipantsAskToStopTranscription) {
        const int other = type == kStopTranscription ? kParticipantsAskToStopTranscription : kStopTranscription;
        if (DialogWindowRecord* o = FindDialog(other)) o->_answered = true;
    }
    const uui::ConfInstParam inst = GetActiveConfInstParam();
    uui::IBvaUniversalUiApi* bva = GetBvaUniversalUiApi();
    uui::ITranscriptUniversalUiApi* transcript = GetTranscriptUniversalUiApi();
    const bool on = _bvaOn.Get();
    // The tick counts only if the dialog had a checkbox; without a label the status may be one
    // nobody was shown.
    const bool checkbox = !record->_checkboxLabel.Get().empty() && Checked(record->_checkboxStatus);
    // Writes to the overview's checkboxes are quiet: notifying would run the
    // checkbox actions again (close the panel, stop, open the other dialog).
    switch (type) {
        case kStartQuestions:
            // When the assistant is off, this and the similar cases skip the host call and the
            // checkbox change, but the dialog still closes after the switch.
            if (!on) break;
            _chkQuestions._status.SetWithoutNotify(hui::Checkbox::checked);
            // The three flags stand for questions, summary and transcript, in that order.
            if (bva) bva->StartBva(inst, true, false, false);
            break;
        case kStopQuestions:
            if (!on) break;
            _chkQuestions._status.SetWithoutNotify(hui::Checkbox::unchecked);
            if (bva) bva->StopBvaFeatures(inst, {uui::kBvaFeatureQuestions}, 0);
            break;
        case kRequestHostToStartQuestions:
            if (!on) break;
            // Sending a request does not turn the feature on, so the box is left unticked instead
            // of showing it as running.
            _chkQuestions._status.SetWithoutNotify(hui::Checkbox::unchecked);
            if (bva) {
                uui::BvaRequestFlags flags{1, 0, 0};
                bva->RequestHostToStartBva(inst, &flags);
            }
            break;
        case kStartSummary:
            if (!on) break;
            // The user's choice goes into the overview's sub-option before
            // RefreshSummaryTranscriptOption is called.
            _chkSummary._subStatus.Set(record->_checkboxStatus.Get());
            _chkSummary._first._status.SetWithoutNotify(hui::Checkbox::checked);
            RefreshSummaryTranscriptOption();
            // The transcript is requested only if its option is visible and ticked; a tick left on
            // a hidden option counts as no.
            if (bva) bva->StartBva(inst, false, true, _chkSummary._second._visible.Get() && Checked(record->_checkboxStatus));
            break;
        case kStopSummary:
            if (!on) break;
            _chkSummary._first._status.SetWithoutNotify(hui::Checkbox::unchecked);
            RefreshSummaryTranscriptOption();
            if (bva) bva->StopBvaFeatures(inst, {uui::kBvaFeatureSummary}, 0);
            break;
        case kRequestHostToStartSummary:
            if (!on) break;
            _chkSummary._first._status.SetWithoutNotify(hui::Checkbox::unchecked);
            RefreshSummaryTranscriptOption();
            if (bva) {
                // This dialog has no checkbox, so the default setting decides whether the request
                // includes the transcript.
                uui::BvaRequestFlags flags{0, 1, _chkSummary._transcriptDefaultOn ? 1u : 0u};
                bva->RequestHostToStartBva(inst, &flags);
            }
            break;
        case kStopTranscription:
        case kParticipantsAskToStopTranscription: {
            const bool participant = type == kParticipantsAskToStopTranscription;
            if (transcript) {
                // The user id is 0 unless a participant asked for the stop. The last argument
                // carries the tick of the delete option.
                transcript->StopTranscription(inst, participant, participant ? _askingUserId : 0, checkbox);
                // The dependent features are queried again after the stop call, and the summary is
                // stopped if it is still among them. This is the effect the dialog announced in
                // its feature list.
                if ((transcript->GetTranscriptionDependentFeatures(inst) & uui::kTranscriptDependentSummary) && bva)
                    bva->StopBvaFeatures(inst, {uui::kBvaFeatureSummary}, 0);
                // Confirming reports 10, or 13 for a participant's request; cancelling the same
                // dialogs reports 11 and 14. The pairs have to stay in step with
                // OnDialogCancelClicked.
                transcript->ReportUserAction(participant ? 13 : 10);
            }
            break;
        }
        case kRequestToStart:
            if (RequestToStartBva* r = _requestToStart.get(); r && bva) {
                // A feature is approved only if it was both offered and ticked. The transcript
                // also needs the summary: with the summary unticked and the transcript ticked,
                // both are sent as false.
                const bool q = r->_questions._visible.Get() && Checked(r->_questions._status);
                const bool s = r->_summary._first._visible.Get() && Checked(r->_summary._first._status);
                const bool t = s && r->_summary._second._visible.Get() && Checked(r->_summary._second._status);
                bva->ApproveStartRequest(inst, r->_requesterName, r->_requesterId, r->_requesterFlag, q, s, t);
            }
            break;
        case kRequestQuestionAccess:
            if (!on) break;
            _chkQuestions._status.SetWithoutNotify(hui::Checkbox::unchecked);
            if (bva) bva->RequestQuestionAccess(inst);
            break;
        case kQuestionAccessRequest:
            if (RequestToQuestionAccess* r = _requestQuestionAccess.get(); r && bva)
                bva->GrantQuestionAccess(inst, r->_requesterName, r->_requesterId, r->_requesterValue);
            break;
        case kMyNotesTranscriptRequest:
            if (RequestToMyNotesTranscript* r = _requestMyNotesTranscript.get()) {
                // The request object has an answered mark of its own, apart from the one in the
                // dialog record.
                r->_answered = 1;
                if (uui::IVoiceNotesMeetingProcessUi* vn = GetVoiceNotesMeetingProcessUi())
                    vn->AnswerTranscriptRequest(r->_senderId, 0);
            }
            break;
        default: break;
    }
    // Every case ends up here, so the dialog closes even when an interface was missing and nothing
    // was sent.
    CloseDialogWindow(type);
}

// Reverts the checkbox behind a dialog or sends the refusal, then closes the window. Types without
// a case, such as the plain message, are only marked as answered and closed.
void MeetingBvaFeaturesManager::OnDialogCancelClicked(int type) {
    HUI_LOG(logging::LOG_INFO) << "[MeetingBvaFeaturesManager] OnDialogCancelClicked " << type;
    DialogWindowRecord* record = FindDialog(type);
    if (!record) return;
    record->_answered = true;
    const uui::ConfInstParam inst = GetActiveConfInstParam();
    uui::IBvaUniversalUiApi* bva = GetBvaUniversalUiApi();
    uui::ITranscriptUniversalUiApi* transcript = GetTranscriptUniversalUiApi();
    const bool on = _bvaOn.Get();
    // This is a toggle, not a reset: cancelling a stop turns an unticked box back to ticked,
    // cancelling a start does the reverse. It must run once per cancel, as a second run would undo
    // the first, and it stays quiet so that no checkbox action starts again.
    const auto undo = [](hui::State<hui::Checkbox::Status>& s) {
        s.SetWithoutNotify(Checked(s) ? hui::Checkbox::unchecked : hui::Checkbox::checked);
    };
    switch (type) {
        case kStartQuestions:
        case kStopQuestions:
        case kRequestHostToStartQuestions:
        case kRequestQuestionAccess:
            // The box is restored only while the assistant is on, the same condition under which
            // confirming would change it.
            if (on) undo(_chkQuestions._status);
            break;
        case kStartSummary:
        case kStopSummary:
        case kRequestHostToStartSummary:
            if (!on) break;
            undo(_chkSummary._first._status);
            RefreshSummaryTranscriptOption();
            break;
        case kStopTranscription:
            // No checkbox was changed and nobody is waiting for an answer, so only the user's
            // action is reported.
            if (transcript) transcript->ReportUserAction(11);
            break;
        case kParticipantsAskToStopTranscription:
            if (transcript) {
                // Here a participant is waiting, so the refusal is sent to the stored user id
                // before the action is reported.
                transcript->DeclineStopTranscriptionRequest(inst, _askingUserId);
                transcript->ReportUserAction(14);
            }
            break;
        case kRequestToStart:
            if (RequestToStartBva* r = _requestToStart.get(); r && bva) {
                // The same button serves for one refusal or for all, and the flag in the request
                // object decides which call is made. A value other than 1 refuses this requester
                // alone.
                if (r->_denyAll == 1)
                    bva->DeclineAllStartRequests(inst, r->_requesterName, r->_requesterId, 2);
                else
                    bva->DeclineStartRequest(inst, r->_requesterName, r->_requesterId, 2);
            }
            break;
        case kQuestionAccessRequest:
            if (RequestToQuestionAccess* r = _requestQuestionAccess.get(); r && bva) {
                // The choice between one refusal and all works as in the start request above, with
                // this request's own flag.
                if (r->_denyAll == 1)
                    bva->DenyAllQuestionAccess(inst, r->_requesterName, r->_requesterId);
                else
                    bva->DenyQuestionAccess(inst, r->_requesterName, r->_requesterId);
            }
            break;
        case kMyNotesTranscriptRequest:
            if (RequestToMyNotesTranscript* r = _requestMyNotesTranscript.get()) {
                r->_answered = 1;
                // Confirming answers with 0, so the chosen refusal is shifted by one: option 0 is
                // sent as 1 and option 1 as 2. Without the shift the first option would read as
                // consent.
                if (uui::IVoiceNotesMeetingProcessUi* vn = GetVoiceNotesMeetingProcessUi())
                    vn->AnswerTranscriptRequest(r->_senderId, r->_denyOption + 1);
            }
            break;
        default: break;
    }
    CloseDialogWindow(type);
}
