// Routing in the phone model: what happens to a call in each routing type,
// its saves through the host and the answers that fill the routing blocks.
#include <json/value.h>
#include <vekbase/logging.h>
#include <vekbase/vek_number.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/SettingDialog/phone_bridge/phone_sync_service.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"

using halvo_sipcall_app::RoutingAction;
using halvo_sipcall_app::RoutingType;
using halvo_sipcall_app::VekCallHandlingRoutingEx;
using halvo_sipcall_app::VekCallHandlingRoutingOption;
using halvo_sipcall_app::VekCallHandlingRoutingSettingEx;

namespace {

// Marks a settings entry whose content is in option instead of value. Saving and reading must
// agree on it.
constexpr int kKindRoutingOption = 10;

bool IsBusyType(RoutingType type) {
    return type == halvo_sipcall_app::kRoutingTypeBusinessBusy || type == halvo_sipcall_app::kRoutingTypeClosedBusy;
}

// Takes the raw number because types also arrive from the host. ApplyRoutingAnswer tests it before
// it looks up a block: GetRoutingTypeData turns a type outside 1 to 4 into the business unanswered
// block, and the change would land there.
bool IsKnownType(std::uint32_t type) { return type >= 1 && type <= 4; }

VekCallHandlingRoutingSettingEx Setting(int kind, std::optional<Vek::CStringT<char>> value = std::nullopt) {
    VekCallHandlingRoutingSettingEx s;
    s.kind = kind;
    s.value = std::move(value);
    return s;
}

VekCallHandlingRoutingSettingEx OptionSetting(VekCallHandlingRoutingOption option) {
    auto s = Setting(kKindRoutingOption);
    s.option = std::move(option);
    return s;
}

// The kinds that fill the voicemail greeting. 1, 7, 8 and 9 are what
// GetRoutingKeyWhenForwardToVoicemail returns, so a new key there must be added here too, or
// UpdateRoutingSetting will not take the greeting that comes back under it.
bool IsVoicemailGreetingKind(int kind) {
    switch (kind) {
        case 1: case 7: case 8: case 9: case 17: case 20: case 21: case 22: return true;
        default: return false;
    }
}

}  // namespace

// Builds the choices of one routing type. Their order counts, because actionIndex is a position in
// this list. With voicemail and forwarding on and overflow type 1, a busy type gets call waiting,
// voicemail, message, busy signal, extension, contact and number, so the external number is index
// 6; with voicemail off it is index 5. An unknown type gets an empty list.
std::vector<RoutingAction> CPhoneSettingDataModel::GetRoutingAction(RoutingType type) {
    if (!IsKnownType(type)) return {};
    std::vector<RoutingAction> actions;
    const bool voicemail = voicemailActionsEnabled.Get();
    if (IsBusyType(type)) {
        actions.push_back(halvo_sipcall_app::kRoutingActionCallWaiting);
        if (voicemail) actions.push_back(halvo_sipcall_app::kRoutingActionForwardToVoicemail);
        actions.push_back(halvo_sipcall_app::kRoutingActionPlayMessageThenDisconnect);
        actions.push_back(halvo_sipcall_app::kRoutingActionPlayBusySignal);
    } else {
        if (voicemail) actions.push_back(halvo_sipcall_app::kRoutingActionForwardToVoicemail);
        actions.push_back(halvo_sipcall_app::kRoutingActionPlayMessageThenDisconnect);
        actions.push_back(halvo_sipcall_app::kRoutingActionDisconnect);
    }
    if (forwardingActionsEnabled.Get()) {
        // The policy limits the forward targets: 1 allows all three, 3 just extensions, 2, 4 and 5
        // extensions and contacts. Another value adds none, even with forwarding on.
        switch (static_cast<std::uint32_t>(overflowType.Get())) {
            case 1:
                actions.insert(actions.end(), {halvo_sipcall_app::kRoutingActionForwardToExtension,
                                               halvo_sipcall_app::kRoutingActionForwardToExternalContact,
                                               halvo_sipcall_app::kRoutingActionForwardToExternalNumber});
                break;
            case 3: actions.push_back(halvo_sipcall_app::kRoutingActionForwardToExtension); break;
            case 2:
            case 4:
            case 5:
                actions.insert(actions.end(), {halvo_sipcall_app::kRoutingActionForwardToExtension,
                                               halvo_sipcall_app::kRoutingActionForwardToExternalContact});
                break;
            default: break;
        }
    }
    return actions;
}

// The prompt for a forward row without a target. Other actions get an empty text, so setting the
// result also clears an old target from the row.
std::string CPhoneSettingDataModel::GetInitForwardText(RoutingAction action) {
    switch (action) {
        case halvo_sipcall_app::kRoutingActionForwardToExtension:
            return hResString::LoadResString("LN_HUIST_Select_Extension_961188");
        case halvo_sipcall_app::kRoutingActionForwardToExternalContact:
            return hResString::LoadResString("LN_HUIST_Select_Contact_961188");
        case halvo_sipcall_app::kRoutingActionForwardToExternalNumber:
            return hResString::LoadResString("LN_HUIST_Enter_Number_961188");
        default: return {};
    }
}

int CPhoneSettingDataModel::GetRoutingKeyWhenForwardToVoicemail(bool checkVoicemail, bool reachOperator) {
    if (checkVoicemail && reachOperator) return 1;
    if (checkVoicemail) return 7;
    if (reachOperator) return 8;
    return 9;
}

// Covers the same four combinations as GetRoutingKeyWhenForwardToVoicemail, but in another
// numbering. The operator alone is key 8 and category 9, and check voicemail alone is key 7 and
// category 8, so one must not be passed for the other.
std::vector<int> CPhoneSettingDataModel::GetCategoryListWhenForwardToVoicemail(bool checkVoicemail, bool reachOperator) {
    if (checkVoicemail && reachOperator) return {10};
    if (checkVoicemail) return {8};
    if (reachOperator) return {9};
    return {6};
}

// Finds the greeting kind that fits the selected action and the options as they stand now. An
// option counts as on only when it is 1. Extension forwards read their own pair of flags, not the
// voicemail pair.
std::optional<int> CPhoneSettingDataModel::VoicemailGreetingKind(const RoutingTypeData& block) const {
    switch (block.GetSelectedRoutingAction()) {
        case halvo_sipcall_app::kRoutingActionForwardToVoicemail:
            return GetRoutingKeyWhenForwardToVoicemail(block.allowToCheckVoicemail.Get() == 1,
                                                       block.allowToReachAnOperator.Get() == 1);
        case halvo_sipcall_app::kRoutingActionForwardToExtension:
            return CNewSettingPanelPhoneViewHelper::GetInstance()->GetForwardToExtensionGreetingLibraryType(
                block.forwardExtCheckVoicemailOverPhone.Get() == 1, block.forwardExtConnectToOperator.Get() == 1);
        case halvo_sipcall_app::kRoutingActionPlayMessageThenDisconnect: return 2;
        default: return std::nullopt;
    }
}

// A choice made here or by the peer (event 10, which moves the index
// quietly) shows it; the host's answers move the index quietly too but bring
// their own target (UpdateForwardText), so this is no view update.
void CPhoneSettingDataModel::ShowChosenRoutingAction(RoutingTypeData& block) {
    block.forwardText.Set(GetInitForwardText(block.GetSelectedRoutingAction()));
    block.saveForwardExtensionVisible.Set(true);
}

// Runs when actionIndex is set with notification. The host's answers move the index through
// SetWithoutNotify and do not come back here; otherwise an answer could start another save. An
// external number does not wait for its dialog: the action is saved at once, still without a
// number.
void CPhoneSettingDataModel::OnRoutingActionIndexChanged(RoutingType type) {
    RoutingTypeData& block = GetRoutingTypeData(type);
    const RoutingAction action = block.GetSelectedRoutingAction();
    ShowChosenRoutingAction(block);
    // Forwarding to an extension or a contact is saved by its dialog.
    if (action != halvo_sipcall_app::kRoutingActionForwardToExtension &&
        action != halvo_sipcall_app::kRoutingActionForwardToExternalContact) {
        RequestUpdateRoutingAction(type);
        return;
    }
    // The peer shows the choice while the dialog is open.
    Json::Value payload(Json::objectValue);
    payload["actionIndexRoutingType"] = static_cast<int>(type);
    payload["actionIndex"] = block.actionIndex.Get();
    SendSyncEvent(hui::PhoneSyncEvent::kActionIndexChosen, payload);
}

// Returns the id by which the host's answer is recognized. An empty id means nothing was sent,
// because the type was refused or there is no host API. A routing that has no type passes the
// check.
CPhoneSettingDataModel::Text CPhoneSettingDataModel::NotifyUpdateRoutingEx(const VekCallHandlingRoutingEx& routing) {
    if (routing.routingType && !IsDefinedRoutingType(static_cast<std::int64_t>(*routing.routingType))) {
        HUI_LOG(logging::LOG_WARNING) << "CPhoneSettingDataModel::NotifyUpdateRoutingEx, no save for routing type "
                                      << *routing.routingType;
        return {};
    }
    auto* api = GetCallHandlingSettingsAPI();
    if (!api) return {};
    Text id;
    api->UpdateRoutingEx(routing, id);
    return id;
}

namespace {
VekCallHandlingRoutingEx Routing(RoutingType type, RoutingAction action) {
    VekCallHandlingRoutingEx r;
    r.routingType = type;
    r.routingAction = action;
    return r;
}
}  // namespace

// Sends a save and remembers it so that ApplyRoutingAnswer can recognize its answer. The model has
// one set of pending members for all blocks: a second save replaces the first, whose answer then
// no longer counts as the pending one. A refused type leaves an earlier pending save untouched.
CPhoneSettingDataModel::Text CPhoneSettingDataModel::SaveRouting(RoutingType type,
                                                                 const VekCallHandlingRoutingEx& routing,
                                                                 bool forwardContact) {
    // Types come from the peer too; the phone service knows only its four.
    if (!IsDefinedRoutingType(static_cast<std::int64_t>(type))) {
        HUI_LOG(logging::LOG_WARNING) << "CPhoneSettingDataModel::SaveRouting, no save for routing type " << type;
        return {};
    }
    pendingRoutingType = type;
    pendingForwardContactSave = forwardContact;
    pendingRoutingRequestId = NotifyUpdateRoutingEx(routing);
    return pendingRoutingRequestId;
}

void CPhoneSettingDataModel::RequestUpdateRoutingAction(RoutingType type) {
    const auto routing = Routing(type, GetRoutingTypeData(type).GetSelectedRoutingAction());
    SaveRouting(type, routing, false);
}

// Both entries are read from the block, so the chosen extension must be stored there before this
// call. Kind 3 carries its id.
CPhoneSettingDataModel::Text CPhoneSettingDataModel::RequestUpdateExtension(RoutingType type) {
    RoutingTypeData& b = GetRoutingTypeData(type);
    auto routing = Routing(type, b.GetSelectedRoutingAction());
    VekCallHandlingRoutingOption option;
    option.overflowPlayCalleeVmGreeting = b.overflowPlayCalleeVmGreeting.Get() == 1;
    routing.settings = {OptionSetting(option), Setting(3, b.extensionId.Get())};
    return SaveRouting(type, routing, false);
}

CPhoneSettingDataModel::Text CPhoneSettingDataModel::RequestUpdateExternalExtension(RoutingType type) {
    RoutingTypeData& b = GetRoutingTypeData(type);
    auto routing = Routing(type, b.GetSelectedRoutingAction());
    VekCallHandlingRoutingOption option;
    option.pressOneBeforeConnect = b.pressOneBeforeConnectValue.Get();
    routing.settings = {OptionSetting(option), Setting(5, b.externalExtensionId.Get())};
    return SaveRouting(type, routing, true);
}

// The number travels in the entry's target, not in its value. The description goes as kind 12, and
// UpdateRoutingSetting later shows that description as the text of the forward row.
CPhoneSettingDataModel::Text CPhoneSettingDataModel::RequestUpdateExternalPhoneNumber(RoutingType type) {
    RoutingTypeData& b = GetRoutingTypeData(type);
    auto routing = Routing(type, b.GetSelectedRoutingAction());
    VekCallHandlingRoutingOption option;
    option.pressOneBeforeConnect = b.pressOneBeforeConnectValue.Get();
    auto number = Setting(11);
    halvo_sipcall_app::VekCallHandlingExternalNumberTarget external;
    external.number = b.externalPhoneNumber.Get();
    halvo_sipcall_app::VekCallHandlingPhoneNumberCountry country;
    // The block holds just the country code, so name and ISO code are looked up in the loaded
    // list. The first country with that code is taken; without a match the country record goes out
    // with no fields filled in.
    for (const auto& c : phoneNumberCountries.Get()) {
        if (c.countryCode && *c.countryCode == b.externalPhoneNumberCountryCode.Get()) {
            country.name = c.name;
            country.countryCode = c.countryCode;
            country.isoCode = c.isoCode;
            break;
        }
    }
    external.country = country;
    halvo_sipcall_app::VekCallHandlingForwardTarget target;
    target.targetKind = 4;
    target.externalNumber = external;
    number.target = target;
    routing.settings = {OptionSetting(option), number, Setting(12, b.externalPhoneNumberDesc.Get())};
    return SaveRouting(type, routing, false);
}

// The current action and options decide the kind the file is saved under. Forwarding to voicemail
// with check voicemail on and the operator off, for example, sends kind 7.
void CPhoneSettingDataModel::RequestUpdateVoiemail(RoutingType type, const Text& fileId) {
    RoutingTypeData& b = GetRoutingTypeData(type);
    auto routing = Routing(type, b.GetSelectedRoutingAction());
    VekCallHandlingRoutingSettingEx greeting;
    greeting.kind = VoicemailGreetingKind(b);
    greeting.value = fileId;
    routing.settings = {greeting};
    SaveRouting(type, routing, false);
}

// The returned id is dropped, so a failure sets no error text in the block. Routings that come
// with the answer are still applied.
void CPhoneSettingDataModel::RequestUpdateVoicemailWelcome(RoutingType type, const Text& fileId) {
    auto routing = Routing(type, GetRoutingTypeData(type).GetSelectedRoutingAction());
    routing.settings = {Setting(6, fileId)};
    // Not a tracked save: the pending members stay as they are.
    (void)NotifyUpdateRoutingEx(routing);
}

// Saves the dialog's values without writing them to the block, which changes when an answer brings
// them. Extension forwards have their own flags and use kinds 15 and 18 for operator and welcome;
// other actions use 13 and 6. Voicemail with the operator on and check voicemail off sends kinds
// 10, 13 and 6; with both off, kind 10 alone.
void CPhoneSettingDataModel::SaveIVRMenuOption(RoutingType type, bool reachOperator, bool checkVoicemail,
                                               bool playCalleeGreeting, const Text& operatorExtensionId,
                                               const Text& welcomeFileId) {
    RoutingTypeData& b = GetRoutingTypeData(type);
    const RoutingAction action = b.GetSelectedRoutingAction();
    const bool toExtension = action == halvo_sipcall_app::kRoutingActionForwardToExtension;
    auto routing = Routing(type, action);
    VekCallHandlingRoutingOption option;
    if (toExtension) {
        option.forwardExtConnectToOperator = reachOperator;
        option.forwardExtCheckVoicemailOverPhone = checkVoicemail;
    } else {
        option.allowToReachAnOperator = reachOperator;
        option.allowToCheckVoicemail = checkVoicemail;
    }
    option.playCalleeVmGreeting = playCalleeGreeting;
    routing.settings.push_back(OptionSetting(option));
    if (reachOperator) routing.settings.push_back(Setting(toExtension ? 15 : 13, operatorExtensionId));
    if (reachOperator || checkVoicemail) routing.settings.push_back(Setting(toExtension ? 18 : 6, welcomeFileId));
    SaveRouting(type, routing, false);
    // Closes without waiting for the answer; a failure is shown by the block, not by the dialog.
    CloseDialog(hui::kDialogIvrMenuOptions);
}

void CPhoneSettingDataModel::OnRequestRoutingExDone(const Text& requestId, unsigned int result, const Text& errorText,
                                                    const std::vector<VekCallHandlingRoutingEx>& routings) {
    ApplyRoutingAnswer(requestId, result, errorText, routings);
}

void CPhoneSettingDataModel::OnUpdateRoutingExDone(const Text& requestId, unsigned int result, const Text& errorText,
                                                   const std::vector<VekCallHandlingRoutingEx>& routings) {
    ApplyRoutingAnswer(requestId, result, errorText, routings);
}

// Settles the pending save if this is its answer, then writes the returned routings into their
// blocks whatever the result is. Success clears the pending type and id; a failure leaves them
// until the next save replaces them.
void CPhoneSettingDataModel::ApplyRoutingAnswer(const Text& requestId, unsigned int result, const Text& errorText,
                                                const std::vector<VekCallHandlingRoutingEx>& routings) {
    // Only the answer to the pending save ends it or shows its failure; the
    // page build's request and older saves must not.
    const bool pendingAnswer = pendingRoutingType != 0 && !pendingRoutingRequestId.IsEmpty() &&
                               requestId == pendingRoutingRequestId;
    if (pendingAnswer) {
        RoutingTypeData& b = GetRoutingTypeData(static_cast<RoutingType>(pendingRoutingType));
        if (result == 0) {
            b.updateRoutingErrorText.Set(std::string());
            b.updateRoutingErrorTextEnable.Set(false);
            b.forwardErrorText.Set(std::string());
            b.forwardErrorTextEnable.Set(false);
            pendingRoutingType = 0;
            pendingRoutingRequestId.Empty();
        } else {
            if (!errorText.IsEmpty()) {
                b.updateRoutingErrorText.Set(errorText.str());
                b.updateRoutingErrorTextEnable.Set(true);
            }
            b.saveForwardExtensionActivityIndicator.Set(false);
            b.saveForwardExtensionVisible.Set(true);
            if (pendingForwardContactSave) {
                b.forwardErrorText.Set(errorText.str());
                b.forwardErrorTextEnable.Set(true);
            }
        }
    }
    for (const auto& entry : routings) {
        if (!entry.routingType || !IsKnownType(*entry.routingType)) continue;
        RoutingTypeData& b = GetRoutingTypeData(*entry.routingType);
        // The action is set before the settings, because UpdateRoutingSetting asks the selected
        // action which greeting kind fits and which prompt to show. hostAction is kept even if the
        // current list lacks it, so that InitRoutingAction can select it in a later list.
        if (entry.routingAction) {
            b.hostAction = *entry.routingAction;
            b.SelectHostAction();
        }
        UpdateRoutingSetting(entry.settings, b);
    }
    UpdateAvailableLibraries();
}

// Ends the saving display and clears both error texts before it reads the entries, so an empty
// list resets them too.
void CPhoneSettingDataModel::UpdateRoutingSetting(const std::vector<VekCallHandlingRoutingSettingEx>& settings,
                                                  RoutingTypeData& b) {
    b.saveForwardExtensionActivityIndicator.Set(false);
    b.saveForwardExtensionVisible.Set(false);
    b.updateRoutingErrorText.Set(std::string());
    b.updateRoutingErrorTextEnable.Set(false);
    b.forwardErrorText.Set(std::string());
    b.forwardErrorTextEnable.Set(false);
    for (const auto& s : settings) {
        if (!s.kind) continue;
        const int kind = *s.kind;
        if (IsVoicemailGreetingKind(kind)) {
            // An extension forward takes only the greeting that fits its current flags; otherwise
            // one for another combination could overwrite it. The flags come from the kind 10
            // entry, so new flags count here only if that entry stands earlier in the list.
            if (b.GetSelectedRoutingAction() == halvo_sipcall_app::kRoutingActionForwardToExtension &&
                VoicemailGreetingKind(b) != kind)
                continue;
            UpdateVoicemailPrompt(s, b.voicemailGreeting);
            continue;
        }
        switch (kind) {
            case 6:
            case 18: UpdateVoicemailPrompt(s, b.voicemailWelcome); break;
            case 2: UpdateVoicemailPrompt(s, b.disconnectGreeting); break;
            case 3: {
                // The text stays empty unless the target has both a display name and a number that
                // converts. The row then shows its prompt, even if an extension id was stored.
                std::string text;
                if (s.target && s.target->extension) {
                    const auto& e = *s.target->extension;
                    if (e.extensionLevel) b.extensionLevel.Set(*e.extensionLevel);
                    if (e.extensionId && !e.extensionId->IsEmpty()) {
                        b.extensionId.Set(*e.extensionId);
                        Text number;
                        if (e.displayName && e.extensionNumber && Vek::Int64ToString(*e.extensionNumber, number))
                            text = CNewSettingPanelPhoneViewHelper::FormatPhoneNumberWithExtension(*e.displayName, number);
                    }
                }
                UpdateForwardText(text, b);
                break;
            }
            case 5: {
                std::string text;
                if (s.target && s.target->externalContact) {
                    const auto& c = *s.target->externalContact;
                    // Unlike kind 3, the id comes from the entry's value, and the target supplies
                    // only the text. A contact "Front Desk" with first number 5550100 reads "Front
                    // Desk (5550100)".
                    if (s.value) b.externalExtensionId.Set(*s.value);
                    text = c.displayName ? c.displayName->str() : std::string();
                    if (!c.phoneNumbers.empty()) text += " (" + c.phoneNumbers.front().str() + ")";
                }
                UpdateForwardText(text, b);
                break;
            }
            case kKindRoutingOption:
                if (s.option) HandleRoutingOption(*s.option, b);
                break;
            case 11:
                if (s.value) b.externalPhoneNumber.Set(*s.value);
                if (s.target && s.target->externalNumber && s.target->externalNumber->country &&
                    s.target->externalNumber->country->countryCode)
                    b.externalPhoneNumberCountryCode.Set(*s.target->externalNumber->country->countryCode);
                break;
            case 12:
                if (s.value) b.externalPhoneNumberDesc.Set(*s.value);
                UpdateForwardText(s.value ? s.value->str() : std::string(), b);
                break;
            case 13:
            case 15: {
                // Kind 13 is the voicemail menu's operator and shares extensionId with the kind 3
                // forward target. Kind 15 is the operator of an extension forward, where
                // extensionId already holds the target, so it needs members of its own.
                auto& id = kind == 13 ? b.extensionId : b.ivrExtensionId;
                auto& level = kind == 13 ? b.extensionLevel : b.ivrExtensionLevel;
                if (s.value) id.Set(*s.value);
                // Target kind 2 brings its level in the extension record, and kind 3 gets the
                // fixed level 26. In other cases the old level stays.
                if (s.target && s.target->targetKind) {
                    if (*s.target->targetKind == 2 && s.target->extension && s.target->extension->extensionLevel)
                        level.Set(*s.target->extension->extensionLevel);
                    else if (*s.target->targetKind == 3)
                        level.Set(26);
                }
                break;
            }
            default: break;
        }
    }
}

// A flag the host did not send leaves its member as it was, so a partial answer switches nothing
// off. box stores 1 or 0 because the readers compare with 1.
void CPhoneSettingDataModel::HandleRoutingOption(const VekCallHandlingRoutingOption& o, RoutingTypeData& b) {
    const auto box = [](hui::State<int>& member, const std::optional<bool>& flag) {
        if (flag) member.Set(*flag ? 1 : 0);
    };
    box(b.allowToReachAnOperator, o.allowToReachAnOperator);
    box(b.allowToCheckVoicemail, o.allowToCheckVoicemail);
    box(b.playCalleeVmGreetingValue, o.playCalleeVmGreeting);
    if (o.pressOneBeforeConnect) b.pressOneBeforeConnectValue.Set(*o.pressOneBeforeConnect);
    box(b.overflowPlayCalleeVmGreeting, o.overflowPlayCalleeVmGreeting);
    box(b.forwardExtConnectToOperator, o.forwardExtConnectToOperator);
    box(b.forwardExtCheckVoicemailOverPhone, o.forwardExtCheckVoicemailOverPhone);
}

// Takes the first voice marked current. The value is cleared beforehand, so an entry without a
// current voice leaves no file selected instead of the previous one.
void CPhoneSettingDataModel::UpdateVoicemailPrompt(const VekCallHandlingRoutingSettingEx& s, VoiceSetting& voice) {
    voice.value.Set(Text());
    for (const auto& g : s.voices) {
        if (g.current && *g.current) {
            voice.value.Set(g.fileId ? *g.fileId : Text());
            voice.current = g;
            return;
        }
    }
}

void CPhoneSettingDataModel::UpdateForwardText(const std::string& text, RoutingTypeData& b) {
    if (text.empty()) {
        b.forwardText.Set(GetInitForwardText(b.GetSelectedRoutingAction()));
        b.saveForwardExtensionVisible.Set(true);
    } else {
        b.forwardText.Set(text);
        b.saveForwardExtensionVisible.Set(false);
    }
}

// A failed answer keeps the policy in use. The explicit InitRoutingAction covers a model whose
// overflowType handler is not installed yet; if the handler has already run, this second pass
// finds equal lists and keeps the selection.
void CPhoneSettingDataModel::OnRequestCallOverflowPolicyDone(const Text&, unsigned int result, const Text&,
                                                             halvo_sipcall_app::OverflowType type) {
    if (result != 0) return;
    overflowType.Set(type);
    InitRoutingAction();
}

