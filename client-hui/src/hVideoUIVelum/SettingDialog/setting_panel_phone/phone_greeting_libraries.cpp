// Greeting libraries, added greetings, languages and directory searches of the phone model.
#include <algorithm>

#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_error_dialog.h"

using halvo_sipcall_app::RoutingAction;
using halvo_sipcall_app::RoutingType;

namespace {

// Asks the call handling API for greeting libraries, added greetings and directory matches, and
// files the answers into the state the settings dialogs show. UpdateAvailableLibraries sends one
// request per greeting list it needs, and OnRequestAvailableLibrariesDone uses the library number
// and routing type echoed in the answer to pick the voice setting to fill. Finished text-to-speech
// and upload adds share one handler, which settles the pending add in the view helper and then
// either applies the new file or refreshes the libraries. Directory searches remember the id of
// their latest request, so an answer counts only while it is the newest.
bool IsVoicemailGreetingLibrary(int type) {
    switch (type) {
        case 1: case 7: case 8: case 9: case 17: case 20: case 21: case 22: return true;
        default: return false;
    }
}

}  // namespace

// Sends nothing unless the model runs in process, so the refreshes that the add handler asks for
// do nothing in a relayed model.
void CPhoneSettingDataModel::UpdateAvailableLibraries() {
    if (!_inProcessMode) return;
    const auto action = [this](RoutingType t) { return GetRoutingTypeData(t).GetSelectedRoutingAction(); };
    const auto options = [this](RoutingType t) {
        const auto& b = GetRoutingTypeData(t);
        return std::make_pair(b.allowToReachAnOperator.Get() == 1, b.allowToCheckVoicemail.Get() == 1);
    };
    using halvo_sipcall_app::kRoutingActionForwardToVoicemail;
    // Within a pair the unanswered type is tried first, and the break stops after the first one
    // that forwards to voicemail. If both business types do, one request goes out, for business
    // unanswered; if only busy does, it goes out for busy.
    for (const auto& [first, second] : {std::make_pair(halvo_sipcall_app::kRoutingTypeBusinessUnanswered,
                                                       halvo_sipcall_app::kRoutingTypeBusinessBusy),
                                        std::make_pair(halvo_sipcall_app::kRoutingTypeClosedUnanswered,
                                                       halvo_sipcall_app::kRoutingTypeClosedBusy)}) {
        for (RoutingType t : {first, second}) {
            if (action(t) != kRoutingActionForwardToVoicemail) continue;
            const auto [reach, check] = options(t);
            RequestVoicemailGreetingList(t, reach, check);
            break;
        }
    }
    // Forwarding to an extension has its own two options, so they are read from the forwardExt
    // fields. Here each matching type gets its own request.
    for (RoutingType t : {halvo_sipcall_app::kRoutingTypeBusinessUnanswered, halvo_sipcall_app::kRoutingTypeBusinessBusy,
                          halvo_sipcall_app::kRoutingTypeClosedUnanswered, halvo_sipcall_app::kRoutingTypeClosedBusy}) {
        if (action(t) != halvo_sipcall_app::kRoutingActionForwardToExtension) continue;
        const auto& b = GetRoutingTypeData(t);
        RequestVoicemailGreetingList(t, b.forwardExtConnectToOperator.Get() == 1,
                                     b.forwardExtCheckVoicemailOverPhone.Get() == 1);
    }
    const RoutingType all[] = {halvo_sipcall_app::kRoutingTypeBusinessBusy, halvo_sipcall_app::kRoutingTypeBusinessUnanswered,
                               halvo_sipcall_app::kRoutingTypeClosedBusy, halvo_sipcall_app::kRoutingTypeClosedUnanswered};
    // The disconnect greeting list is requested just for types whose action plays that message,
    // while the welcome list below is requested for all four types whatever their action.
    for (RoutingType t : all)
        if (action(t) == halvo_sipcall_app::kRoutingActionPlayMessageThenDisconnect) RequestDisonnectGreetingList(t);
    for (RoutingType t : all) RequestVoicelmailWelcomeList(t);
}

// Here a is the operator option and b the voicemail check option, but the helpers take them the
// other way round. With the operator allowed and the check off, the call arrives as (true, false)
// and the helpers receive (false, true). Keep the swap in all four calls, or the categories and
// library type will describe the wrong option.
void CPhoneSettingDataModel::RequestVoicemailGreetingList(RoutingType type, bool a, bool b) {
    halvo_sipcall_app::VekCallHandlingRequestAvailableLibrariesParam param;
    param.routingType = static_cast<std::int32_t>(type);
    // The action is read again here rather than passed in, so it must still be the one the caller
    // chose the two flags for.
    if (GetRoutingTypeData(type).GetSelectedRoutingAction() == halvo_sipcall_app::kRoutingActionForwardToExtension) {
        auto* helper = CNewSettingPanelPhoneViewHelper::GetInstance();
        const auto categories = helper->GetForwardToExtensionGreetingCategoryList(b, a);
        param.categories.assign(categories.begin(), categories.end());
        param.libraryType = helper->GetForwardToExtensionGreetingLibraryType(b, a);
    } else {
        const auto categories = GetCategoryListWhenForwardToVoicemail(b, a);
        param.categories.assign(categories.begin(), categories.end());
        param.libraryType = GetRoutingKeyWhenForwardToVoicemail(b, a);
    }
    NotifyRequestAvailableLibraries(param);
}

void CPhoneSettingDataModel::RequestDisonnectGreetingList(RoutingType type) {
    // Library type 2 is the value the answer handler files under disconnectGreeting, so the two
    // places must change together.
    NotifyRequestAvailableLibraries({2, static_cast<std::int32_t>(type), {5}});
}

void CPhoneSettingDataModel::RequestVoicelmailWelcomeList(RoutingType type) {
    // Library type 6 comes back to the answer handler as voicemailWelcome; a different number here
    // would send the list elsewhere or get it dropped.
    NotifyRequestAvailableLibraries({6, static_cast<std::int32_t>(type), {7}});
}

void CPhoneSettingDataModel::NotifyRequestAvailableLibraries(
    const halvo_sipcall_app::VekCallHandlingRequestAvailableLibrariesParam& param) {
    if (auto* api = GetCallHandlingSettingsAPI()) {
        // The request id is thrown away because answers are matched by the request parameters they
        // carry, which lets several requests be open at once.
        Text id;
        api->RequestAvailableLibraries(param, id);
    }
}

void CPhoneSettingDataModel::OnRequestAvailableLibrariesDone(
    const Text&, unsigned int result, const Text&, const halvo_sipcall_app::VekCallHandlingVoiceInfo& voices,
    const halvo_sipcall_app::VekCallHandlingRequestAvailableLibrariesParam& request) {
    // A failed answer, or one whose request names no routing type or library, leaves the lists
    // already offered untouched.
    if (result != 0 || !request.routingType || !request.libraryType) return;
    RoutingTypeData& b = GetRoutingTypeData(static_cast<RoutingType>(*request.routingType));
    const int library = *request.libraryType;
    // The set of voicemail greeting numbers is tested first, then 2 and 6. Any other library has
    // no list here and its answer is dropped.
    VoiceSetting* voice = IsVoicemailGreetingLibrary(library) ? &b.voicemailGreeting
                          : library == 2                      ? &b.disconnectGreeting
                          : library == 6                      ? &b.voicemailWelcome
                                                              : nullptr;
    if (!voice) return;
    // The current choice stays offered even when the library no longer lists it.
    std::vector<halvo_sipcall_app::VekCallHandlingVoice> list;
    const Text current = voice->current.fileId.value_or(Text());
    // A voice without a file id never counts as a match. With current choice A and an answer of B
    // and C, the list becomes A, B, C; with an answer of B and A it stays B, A, so the choice is
    // not offered twice.
    const bool listed = std::any_of(voices.voices.begin(), voices.voices.end(),
                                    [&](const auto& v) { return v.fileId && *v.fileId == current; });
    if (!current.IsEmpty() && !listed) list.push_back(voice->current);
    list.insert(list.end(), voices.voices.begin(), voices.voices.end());
    voice->voiceDtos.Set(list);
}

// Settles an add in four ways: an error is shown, an answer without a file id or for an add that
// is not pending just refreshes the libraries, and the pending add closes its dialog and hands the
// file to whichever setting asked for it.
void CPhoneSettingDataModel::OnAddTtsLibraryDone(const Text& requestId, unsigned int result, const Text& errorText,
                                                 const Text& fileId) {
    auto* helper = CNewSettingPanelPhoneViewHelper::GetInstance();
    auto& pending = helper->pendingAddGreeting;
    // The empty-id test matters because an answer with an empty id would otherwise equal a pending
    // record that has not received its id yet.
    const bool isPending = !pending.consumed && !pending.requestId.IsEmpty() && pending.requestId == requestId;
    // An older add's answer must not end the newer add the dialog waits for.
    if (isPending || pending.consumed || pending.requestId.IsEmpty()) greetingAddPending.Set(false);
    // On failure the dialog stays open and the pending record is not consumed, so the entered
    // greeting is not lost with the window.
    if (result != 0) {
        SettingPhoneErrorDialog::Show(errorText);
        return;
    }
    if (fileId.IsEmpty()) {
        UpdateAvailableLibraries();
        return;
    }
    if (!isPending) {
        UpdateAvailableLibraries();
        return;
    }
    CloseDialog(hui::kDialogAddGreeting);
    // Once consumed, a repeated answer with the same id takes the refresh path above and cannot
    // apply the file a second time.
    pending.consumed = true;
    switch (pending.source) {
        case kAddVoicemailRoutingGreeting:
        case kAddVoicemailDisconnectGreeting:
            // The new file is applied to the routing type remembered when the add began, not to
            // whichever type is selected now.
            RequestUpdateVoiemail(static_cast<RoutingType>(pending.routingType), fileId);
            return;
        case kAddVoicemailIvrMenu:
            // The file id is stored before the flag is raised, so code reacting to the flag finds
            // the new id in place.
            helper->ivrWelcomeFileId = fileId;
            helper->ivrWelcomeAdded.Set(true);
            UpdateAvailableLibraries();
            return;
        default: UpdateAvailableLibraries(); return;
    }
}

void CPhoneSettingDataModel::OnUploadFileLibraryDone(const Text& requestId, unsigned int result, const Text& errorText,
                                                     const Text& fileId) {
    // Uploads and text-to-speech adds share the one pending record, so both must end through the
    // same steps.
    OnAddTtsLibraryDone(requestId, result, errorText, fileId);
}

void CPhoneSettingDataModel::OnRequestTtsLanguageDone(
    const Text&, unsigned int result, const Text&, const std::vector<halvo_sipcall_app::VekCallHandlingTtsLanguage>& list) {
    // A failed answer carries no list: keep the one the dialog offers.
    if (result == 0) ttsLanguages.Set(list);
}

void CPhoneSettingDataModel::OnRequestAudioLanguagesDone(
    const Text&, unsigned int result, const Text&, const std::vector<halvo_sipcall_app::VekCallHandlingAudioLanguage>& list) {
    // As with the text-to-speech languages, a failed answer leaves the earlier list in place.
    if (result == 0) audioLanguages.Set(list);
}

void CPhoneSettingDataModel::OnRequestFileUrlDone(const Text&, unsigned int, const Text&, const Text&) {}

void CPhoneSettingDataModel::QueryExtension(int level, const std::string& keyword, const Text& id) {
    auto* api = GetCallHandlingSettingsAPI();
    if (!api) return;
    // The id of this search overwrites the previous one, which is what makes answers to earlier
    // keywords stale.
    api->SearchExtensionInfo({level, 1, Text(keyword), id}, latestExtensionSearchId_);
}

void CPhoneSettingDataModel::QueryExternalExtension(const std::string& keyword, const Text& id) {
    auto* api = GetCallHandlingSettingsAPI();
    if (!api) return;
    // External searches keep their own latest id, so typing in one search does not discard the
    // answer of the other.
    api->SearchExternalExtensionInfoEx({0, Text(keyword), id}, latestExternalSearchId_);
}

void CPhoneSettingDataModel::OnSearchExtensionInfoDone(const Text& requestId, unsigned int result, const Text& errorText,
                                                       const halvo_sipcall_app::VekCallHandlingExtensionInfo& answer) {
    // An older keyword's answer must not replace newer results.
    if (requestId != latestExtensionSearchId_) return;
    // An error for the newest search is shown, and the rows of the last good search remain.
    if (result != 0) {
        SettingPhoneErrorDialog::Show(errorText);
        return;
    }
    // The full answer is kept before filtering, so records left out of the rows below can still be
    // found here.
    lastExtensionRecords = answer.extensions;
    const auto& self = answer.self;
    std::vector<OperatorExtension> rows;
    for (const auto& r : answer.extensions) {
        if ((r.kind1 && *r.kind1 == 1) || (r.kind2 && *r.kind2 == 1)) continue;
        // The user's own extension is left out, as it is no sensible target to pick.
        if (self && self->id && r.id && *r.id == *self->id) continue;
        // Groups are compared only when both sides have one. If the user's group has a scope, the
        // record's key must equal the user's key. Otherwise the flags must agree, an absent flag
        // counting as false: a user without a flag keeps a record flagged false and loses one
        // flagged true.
        if (self && self->group && r.group) {
            const auto& mine = *self->group;
            if (mine.scope && !mine.scope->IsEmpty()) {
                if (r.group->key != mine.key) continue;
            } else if (r.group->flag.value_or(false) != mine.flag.value_or(false)) {
                continue;
            }
        }
        OperatorExtension row;
        row.displayName = r.name.value_or(Text());
        row.extensionId = r.id.value_or(Text());
        row.extensionNumber = r.extensionNumber.value_or(Text());
        // Number 801 in group Sales gives "-Ext. 801, Sales", and without a group name just "-Ext.
        // 801".
        std::string detail;
        if (r.extensionNumber) detail = "-Ext. " + r.extensionNumber->str();
        if (r.group && r.group->name) detail += ", " + r.group->name->str();
        row.detail = detail;
        rows.push_back(row);
    }
    // Set even when every record was filtered out, so the results of an earlier keyword do not
    // linger.
    extensionSearchResults.Set(rows);
}

void CPhoneSettingDataModel::OnSearchExternalExtensionInfoExDone(
    const Text& requestId, unsigned int result, const Text& errorText,
    const std::vector<halvo_sipcall_app::VekCallHandlingExternalExtensionInfoEx>& contacts) {
    if (requestId != latestExternalSearchId_) return;
    if (result != 0) {
        SettingPhoneErrorDialog::Show(errorText);
        return;
    }
    lastExternalContacts = contacts;
    std::vector<OperatorExtension> rows;
    for (const auto& c : contacts) {
        OperatorExtension row;
        row.extensionId = c.id.value_or(Text());
        std::string name = c.displayName ? c.displayName->str() : std::string();
        // Only the first phone number is shown: a contact Front Desk with numbers 100 and 200
        // reads "Front Desk (100)". The full contact stays in lastExternalContacts.
        if (!c.phoneNumbers.empty()) name += " (" + c.phoneNumbers.front().str() + ")";
        row.displayName = name;
        rows.push_back(row);
    }
    externalContactSearchResults.Set(rows);
}
