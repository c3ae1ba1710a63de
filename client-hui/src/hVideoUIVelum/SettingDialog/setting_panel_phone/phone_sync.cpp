// The phone model's side of the phone sync: what it publishes to its peer,
// the events it sends in either role and what it does with the peer's.
// Every message is checked before it is used: a payload member of another
// JSON type than its event reads, or a routing or country value that does
// not read completely, changes nothing.
#include <initializer_list>
#include <string>
#include <utility>

#include <json/value.h>
#include <vekbase/refused_input.h>

#include "hVideoUIVelum/SettingDialog/phone_bridge/phone_sync_messages.h"
#include "hVideoUIVelum/SettingDialog/phone_bridge/phone_sync_service.h"
#include "hUIModule/hUIModule/hui_safe_link.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_sync_sent_blocks.h"

using halvo_sipcall_app::RoutingAction;
using halvo_sipcall_app::RoutingType;
using halvo_sipcall_app::VekCallHandlingPhoneNumberCountry;
using halvo_sipcall_app::VekCallHandlingVoice;

namespace {

using Text = Vek::CStringT<char>;

// The JSON types an event payload member may be declared as. HasKind maps each one to its own
// jsoncpp test.
enum class Kind { kNumber, kBool, kText };

// One row of the list a handler gives to PayloadFits: a member it is going to read and the type it
// will read it as.
struct Member {
    const char* name;
    Kind kind;
};

// Nothing is converted here: the text "1" is no number and true is no number either. The number
// test also covers the range, so 3000000000 does not pass, and the asInt() calls made after a
// successful check cannot overflow.
bool HasKind(const Json::Value& v, Kind kind) {
    switch (kind) {
        case Kind::kNumber: return v.isInt();
        case Kind::kBool: return v.isBool();
        case Kind::kText: return v.isString();
    }
    // Reached only by a value outside the enumeration. It counts as a mismatch, so PayloadFits
    // refuses the payload.
    return false;
}

// True when every listed member the payload holds has its kind. A payload
// that is neither an object nor null holds no members it could be read from.
// A payload that does not fit is reported as refused.
bool PayloadFits(const Json::Value& payload, std::initializer_list<Member> members) {
    // A null payload is legitimate: SendIpcEventRequestMoveFaxInPhone sends one. Handlers that
    // read through NumberOf, BoolOf and TextOf then see 0, false and "".
    if (payload.isNull()) return true;
    // This has to come before the loop, as jsoncpp treats isMember on an array, a text or a number
    // as an error rather than answering false.
    if (!payload.isObject()) {
        logging::ReportRefusedInput("phone sync", "an event payload that is not an object");
        return false;
    }
    // Absent members are skipped and unlisted ones are ignored, so passing does not mean that a
    // member is there. A member present with the value null does fail: {"url": null} holds "url",
    // but null is not a text.
    for (const Member& m : members)
        if (payload.isMember(m.name) && !HasKind(payload[m.name], m.kind)) {
            logging::ReportRefusedInput("phone sync", std::string("an event member \"") + m.name + "\" of another type");
            return false;
        }
    return true;
}

// Members read without a presence test read as 0, false or "" when absent.
int NumberOf(const Json::Value& payload, const char* name) {
    // The object test guards the subscript, which jsoncpp allows only on objects and null. On a
    // const value the subscript yields null for a missing name and inserts nothing, so an absent
    // member fails isInt() and gives 0.
    return payload.isObject() && payload[name].isInt() ? payload[name].asInt() : 0;
}
// The value is read only after isBool(), because asBool() alone would also turn numbers into true
// or false.
bool BoolOf(const Json::Value& payload, const char* name) {
    return payload.isObject() && payload[name].isBool() && payload[name].asBool();
}
// As with numbers, a member of another type reads like an absent one and gives an empty text.
Text TextOf(const Json::Value& payload, const char* name) {
    return payload.isObject() && payload[name].isString() ? Text(payload[name].asString()) : Text();
}

// Keeps the order and number of the voices. ToRecords is its counterpart on the receiving side.
std::vector<CallHandlingVoiceIPCMessage> ToMessages(const std::vector<VekCallHandlingVoice>& voices) {
    std::vector<CallHandlingVoiceIPCMessage> out;
    out.reserve(voices.size());
    for (const auto& v : voices) out.push_back(ToIpcMessage(v));
    return out;
}

// Builds a new list instead of changing one in place, so the caller can hand it to a state in a
// single Set.
std::vector<VekCallHandlingVoice> ToRecords(const std::vector<CallHandlingVoiceIPCMessage>& voices) {
    std::vector<VekCallHandlingVoice> out;
    out.reserve(voices.size());
    for (const auto& v : voices) out.push_back(ToHostRecord(v));
    return out;
}

// A value that holds every member of T and reads without a refusal; nothing
// otherwise, so a cut or mistyped message never resets the receiver's states.
template <class T>
std::optional<T> ReadWhole(const Json::Value& value) {
    // The JSON of a default-built T serves as the list of required members. A member added to T's
    // ToJson is therefore required at once, and a peer that does not send it has its whole message
    // refused. Members that T does not know are not looked at in this loop.
    if (!value.isObject()) return std::nullopt;
    T message;
    // getMemberNames returns a vector of its own, which the loop keeps alive, so it does not
    // matter that the temporary T and its JSON are gone before the first pass.
    for (const std::string& key : T().ToJson().getMemberNames())
        if (!value.isMember(key)) return std::nullopt;
    // The loop above proves only that the names are there. A refusal by FromJson also discards the
    // message, so a partly filled one never leaves this function.
    if (!message.FromJson(value)) return std::nullopt;
    return message;
}

// An empty text leaves the state as it is: a state holding "42" still holds "42" after a message
// with "". Fields whose emptiness has to reach this side must use Set directly.
void AssignTextIfNotEmpty(hui::State<Text>& state, const std::string& text) {
    if (!text.empty()) state.Set(Text(text));
}

}  // namespace

// Starting the sync.

void CPhoneSettingDataModel::InitPhoneSyncService() {
    // The order matters. The pointer is stored first because OnIpcDataChaned ignores data while it
    // is null, and both signals are connected before RequestSync so that an answer arriving during
    // that call finds its handlers. The lambdas capture this, so neither connection may outlive
    // the model.
    hui::PhoneSyncServiceImpl* service = hui::PhoneSyncServiceImpl::Create();
    _phoneSyncService = service;
    _phoneSyncDataConnection =
        service->DataSignal().connect([this](const hui::PhoneSyncServiceData& data) { OnIpcDataChaned(data); });
    _phoneSyncEventConnection =
        service->EventSignal().connect([this](const hui::PhoneSyncServiceEvent& event) { OnIpcEventReceived(event); });
    service->RequestSync();
}

// Does nothing until InitPhoneSyncService has stored the service, so callers need no test of their
// own. An event sent before that is dropped, not queued.
void CPhoneSettingDataModel::SendSyncEvent(hui::PhoneSyncEvent code, const Json::Value& payload) {
    if (!_phoneSyncService) return;
    hui::PhoneSyncServiceEvent event;
    event.event = code;
    event.value = payload;
    _phoneSyncService->SendEvent(event);
}

// Receiving events.

void CPhoneSettingDataModel::OnIpcEventReceived(const hui::PhoneSyncServiceEvent& event) {
    using Event = hui::PhoneSyncEvent;
    const Json::Value& payload = event.value;
    // Both roles run this switch, and the role test sits in the case or its handler. The fax
    // request, the overflow policy request and the voicemail source act only in in-process mode,
    // the overflow type only outside it.
    switch (event.event) {
        case Event::kRequestPlayGreeting: HandleIpcEventRequestPlayGreeting(payload); break;
        case Event::kRequestPlayGreetingDone: HandleIpcEventRequestPlayGreetingDone(payload); break;
        case Event::kMoveFaxInPhoneChanged: HandleIpcEventMoveFaxInPhoneChanged(payload); break;
        case Event::kRequestMoveFaxInPhone: HandleIpcEventRequestMoveFaxInPhone(payload); break;
        case Event::kAddVoicemailSource: {
            auto* helper = CNewSettingPanelPhoneViewHelper::GetInstance();
            // Only the in-process model takes the source from its peer. The other role is the one
            // that sends it, in SetAddVoicemailSource.
            if (!_inProcessMode || !PayloadFits(payload, {{"addVoicemailSource", Kind::kNumber}})) break;
            // PayloadFits lets an absent member pass, and asInt() on the resulting null would give
            // 0. This second test keeps such a message from setting the source to 0.
            if (isMemberWithValidFormat(payload, "addVoicemailSource"))
                helper->addVoicemailSource.Set(static_cast<AddVoicemailSource>(payload["addVoicemailSource"].asInt()));
            break;
        }
        case Event::kRequestCallOverflowPolicy: HandleIpcEventRequestCallOverflowPolicy(payload); break;
        case Event::kCallOverflowType: {
            CNewSettingPanelPhoneViewHelper::GetInstance();  // only so the view helper exists: the views this change refreshes read it
            // The opposite direction to the voicemail source: an in-process model ignores this
            // event and keeps its own overflowType.
            if (_inProcessMode || !PayloadFits(payload, {{"callOverflowType", Kind::kNumber}})) break;
            if (isMemberWithValidFormat(payload, "callOverflowType"))
                overflowType.Set(static_cast<halvo_sipcall_app::OverflowType>(payload["callOverflowType"].asInt()));
            break;
        }
        case Event::kSaveIvrMenuOption: {
            CNewSettingPanelPhoneViewHelper::GetInstance();  // only so the view helper exists: the views this change refreshes read it
            // The list must name each member read below with the type it is read as. A wrong type
            // stops the save as a whole, whereas a missing member goes on as 0, false or "".
            if (!PayloadFits(payload, {{"ivrRoutingType", Kind::kNumber},
                                       {"ivrConnectToOperator", Kind::kBool},
                                       {"ivrAllowToCheckVoicemail", Kind::kBool},
                                       {"ivrPlayCalleeVmGreeting", Kind::kBool},
                                       {"ivrExtensionValue", Kind::kText},
                                       {"ivrVoicemailValue", Kind::kText}}))
                break;
            // Tested on the plain number before the cast, so a number that is no routing type
            // never reaches SaveIVRMenuOption. A missing ivrRoutingType is tested as 0.
            if (!IsDefinedRoutingType(NumberOf(payload, "ivrRoutingType"))) {
                logging::ReportRefusedInput("phone sync", "a menu option of an unknown routing type");
                break;
            }
            SaveIVRMenuOption(static_cast<RoutingType>(NumberOf(payload, "ivrRoutingType")),
                              BoolOf(payload, "ivrConnectToOperator"), BoolOf(payload, "ivrAllowToCheckVoicemail"),
                              BoolOf(payload, "ivrPlayCalleeVmGreeting"), TextOf(payload, "ivrExtensionValue"),
                              TextOf(payload, "ivrVoicemailValue"));
            break;
        }
        case Event::kActionIndexChosen: {
            CNewSettingPanelPhoneViewHelper::GetInstance();  // only so the view helper exists: the views this change refreshes read it
            if (!PayloadFits(payload, {{"actionIndexRoutingType", Kind::kNumber}, {"actionIndex", Kind::kNumber}})) break;
            // Both members are needed: an index without its routing type, or the reverse, changes
            // nothing.
            if (!isMemberWithValidFormat(payload, "actionIndexRoutingType") || !isMemberWithValidFormat(payload, "actionIndex")) break;
            // Quiet: the peer saves the choice; this side only shows it, as
            // the same choice made here shows it.
            RoutingTypeData& block = GetRoutingTypeData(static_cast<RoutingType>(payload["actionIndexRoutingType"].asInt()));
            // The display is brought up to date only when SetWithoutNotify returns true. The
            // routing type in this event is the enumeration value itself, not the data key, which
            // is one lower.
            if (block.actionIndex.SetWithoutNotify(payload["actionIndex"].asInt())) ShowChosenRoutingAction(block);
            break;
        }
        case Event::kPhoneAudioDeviceSelection: HandleIpcEventSyncPhoneAudioDeviceSelection(payload); break;
        default: logging::ReportRefusedInput("phone sync", "an event of a code nobody handles"); break;
    }
}

void CPhoneSettingDataModel::HandleIpcEventRequestPlayGreeting(const Json::Value& payload) {
    // Members that are missing pass this check and reach RequestPlayGreeting as 0 or an empty
    // text.
    if (!PayloadFits(payload, {{"fileId", Kind::kText}, {"customRoutingType", Kind::kText}, {"routingType", Kind::kNumber}}))
        return;
    RequestPlayGreeting(static_cast<RoutingType>(NumberOf(payload, "routingType")), TextOf(payload, "fileId"),
                        kPlayPeerGreeting, TextOf(payload, "customRoutingType"));
}

void CPhoneSettingDataModel::HandleIpcEventRequestPlayGreetingDone(const Json::Value& payload) {
    // The checks run from the shape of the payload, through whether an answer is awaited, to the
    // address itself. Each failure returns before any state is changed, so a refused answer leaves
    // the request open and a later good one can still play.
    if (!PayloadFits(payload, {{"url", Kind::kText}})) return;
    // Only the answer to this side's own request plays, and only from the
    // web: a peer never names a local file.
    if (!_peerGreetingAsked || _curPlayType != kPlayPeerGreeting) {
        logging::ReportRefusedInput("phone sync", "a greeting address nobody asked for");
        return;
    }
    const Text url = TextOf(payload, "url");
    if (!IsSafeWebLink(url.str())) {
        logging::ReportRefusedInput("phone sync", "a greeting address that is not http(s)");
        return;
    }
    // Cleared before playing, so one request leads to at most one playback. A second answer to the
    // same request is refused above.
    _peerGreetingAsked = false;
    PlayUrl(url);
}


void CPhoneSettingDataModel::HandleIpcEventMoveFaxInPhoneChanged(const Json::Value& payload) {
    if (!PayloadFits(payload, {{"moveFaxValue", Kind::kBool}, {"moveFaxVisible", Kind::kBool}})) return;
    // The tab shows the inverse of the option: moveFaxValue true unchecks faxTabItem, false checks
    // it. An empty payload reads as false for both members, which leaves the tab checked and
    // hidden.
    const bool moveFax = BoolOf(payload, "moveFaxValue");
    faxTabItem.SetCheckedWithoutNotify(!moveFax);
    faxTabItem.SetVisible(BoolOf(payload, "moveFaxVisible"));
    // Only the in-process model stores the option; the other role just shows the new state.
    if (!_inProcessMode) return;
    // The option takes moveFax as received, not inverted like the tab. Without a fax setting
    // object the tab has still been updated, but nothing is stored.
    if (auto* fax = GetFaxSetting()) fax->SetOption("fax.movefaxinphone", moveFax);
}

// The request carries nothing to read, so the payload is not checked. Outside in-process mode it
// is ignored.
void CPhoneSettingDataModel::HandleIpcEventRequestMoveFaxInPhone(const Json::Value&) {
    if (_inProcessMode) InitShowFaxInToolbar();
}

// Handled like the fax request: only the in-process model acts, by running its own initialisation
// of the greeting policy again.
void CPhoneSettingDataModel::HandleIpcEventRequestCallOverflowPolicy(const Json::Value&) {
    if (_inProcessMode) InitVoicemailGreetingPlocyAndOp();
}

void CPhoneSettingDataModel::HandleIpcEventSyncPhoneAudioDeviceSelection(const Json::Value& payload) {
    // This check is the only effect of the event here: a mistyped selection is reported as
    // refused, a well-formed one changes no state.
    if (!PayloadFits(payload, {{"deviceType", Kind::kNumber}, {"deviceId", Kind::kText}, {"deviceName", Kind::kText}}))
        return;
    // The selection belongs to the relay side's calls; this side keeps its own devices.
    (void)NumberOf(payload, "deviceType");
    (void)TextOf(payload, "deviceId");
    (void)TextOf(payload, "deviceName");
}

// Receiving data.

void CPhoneSettingDataModel::OnIpcDataChaned(const hui::PhoneSyncServiceData& data) {
    if (!_phoneSyncService) return;
    // Keys 0 to 3 carry routing types 1 to 4, so key 2 fills the block of type 3. Key 4 carries
    // the country list, and a higher key passes both branches without effect.
    if (data.key <= 3) {
        const auto message = ReadWhole<RoutingTypeDataIPCMessage>(data.value);
        // The message is read completely before the first state is touched, so the block takes all
        // of the update or none of it.
        if (!message) {
            logging::ReportRefusedInput("phone sync", "routing data that does not read completely");
            return;
        }
        const RoutingTypeDataIPCMessage& m = *message;
        RoutingTypeData& block = GetRoutingTypeData(static_cast<RoutingType>(data.key + 1));
        // The list goes first, so the index handler saves the action the peer chose from it.
        std::vector<RoutingAction> actions;
        actions.reserve(m.routingActions.size());
        for (int a : m.routingActions) actions.push_back(static_cast<RoutingAction>(a));
        // With the index set first, index 2 meant for a new list of three actions would be looked
        // up in the old list. If that held only two, the index would be outside it and count as
        // call waiting. hostAction is not touched by peer data.
        block.routingActions.Set(actions);
        // Set notifies, unlike the quiet set used for kActionIndexChosen.
        block.actionIndex.Set(m.actionIndex);
        block.allowToReachAnOperator.Set(m.allowToReachAnOperator);
        block.allowToCheckVoicemail.Set(m.allowToCheckVoicemail);
        block.forwardExtConnectToOperator.Set(m.forwardExtConnectToOperator);
        block.forwardExtCheckVoicemailOverPhone.Set(m.forwardExtCheckVoicemailOverPhone);
        block.overflowPlayCalleeVmGreeting.Set(m.overflowPlayCalleeVmGreeting);
        block.playCalleeVmGreetingEnable.Set(m.playCalleeVmGreetingEnable);
        block.playCalleeVmGreetingValue.Set(m.playCalleeVmGreetingValue);
        block.pressOneBeforeConnectEnable.Set(m.pressOneBeforeConnectEnable);
        block.pressOneBeforeConnectValue.Set(m.pressOneBeforeConnectValue);
        // Of each greeting only the value, the voice list and the playing flag come from the peer.
        // The current voice and the activity indicator stay as this side has them.
        AssignTextIfNotEmpty(block.voicemailGreeting.value, m.voicemailGreetingValue);
        // The list is replaced even by an empty one, whereas an empty greeting value above keeps
        // the old id.
        block.voicemailGreeting.voiceDtos.Set(ToRecords(m.voicemailGreetingVoiceDtos));
        block.voicemailGreeting.isPlaying.Set(m.voicemailGreetingIsPlaying);
        AssignTextIfNotEmpty(block.disconnectGreeting.value, m.disconnectGreetingValue);
        block.disconnectGreeting.voiceDtos.Set(ToRecords(m.disconnectGreetingVoiceDtos));
        block.disconnectGreeting.isPlaying.Set(m.disconnectGreetingIsPlaying);
        AssignTextIfNotEmpty(block.voicemailWelcome.value, m.voicemailWelcomeValue);
        block.voicemailWelcome.voiceDtos.Set(ToRecords(m.voicemailWelcomeVoiceDtos));
        block.voicemailWelcome.isPlaying.Set(m.voicemailWelcomeIsPlaying);
        block.extensionLevel.Set(m.extensionLevel);
        AssignTextIfNotEmpty(block.extensionId, m.extensionId);
        block.ivrExtensionLevel.Set(m.ivrExtensionLevel);
        AssignTextIfNotEmpty(block.ivrExtensionId, m.ivrExtensionId);
        AssignTextIfNotEmpty(block.externalExtensionId, m.externalExtensionId);
        AssignTextIfNotEmpty(block.externalPhoneNumber, m.externalPhoneNumber);
        AssignTextIfNotEmpty(block.externalPhoneNumberCountryCode, m.externalPhoneNumberCountryCode);
        AssignTextIfNotEmpty(block.externalPhoneNumberDesc, m.externalPhoneNumberDesc);
        // From here on texts are set even when empty, unlike the ids and phone numbers above, so a
        // peer can clear a message that no longer applies.
        block.forwardText.Set(m.forwardText);
        block.forwardErrorText.Set(m.forwardErrorText);
        // Each error text is set before its enable flag, so whatever reacts to the flag already
        // finds the matching text.
        block.forwardErrorTextEnable.Set(m.forwardErrorTextEnable);
        block.updateRoutingErrorText.Set(m.updateRoutingErrorText);
        block.updateRoutingErrorTextEnable.Set(m.updateRoutingErrorTextEnable);
        block.saveForwardExtensionVisible.Set(m.saveForwardExtensionVisible);
        block.saveForwardExtensionEnable.Set(m.saveForwardExtensionEnable);
        block.saveForwardExtensionActivityIndicator.Set(m.saveForwardExtensionActivityIndicator);
        return;
    }
    // The counterpart of SyncCallHandlingPhoneNumberCountries, which publishes under the same key.
    if (data.key == 4) {
        const auto message = ReadWhole<CallHandlingPhoneNumberCountriesIPCMessage>(data.value);
        if (!message) {
            logging::ReportRefusedInput("phone sync", "a country list that does not read completely");
            return;
        }
        std::vector<VekCallHandlingPhoneNumberCountry> countries;
        countries.reserve(message->countries.size());
        for (const auto& c : message->countries) countries.push_back(ToHostRecord(c));
        // The finished list goes in with one Set, so no watcher sees it half filled. An empty list
        // from the peer clears the countries.
        phoneNumberCountries.Set(countries);
    }
}

// Publishing data.

void CPhoneSettingDataModel::SyncRoutingTypeData(RoutingType type) {
    if (!_phoneSyncService) return;
    // Only the four routing types have a data key.
    if (type < 1 || type > 4) return;
    const RoutingTypeData& block = GetRoutingTypeData(type);
    RoutingTypeDataIPCMessage m;
    // These assignments mirror the ones in OnIpcDataChaned. A new synced field needs a line in
    // both places, and the message type's JSON and comparison must know it too: a field left out
    // of the comparison would let the early return below swallow its changes.
    m.actionIndex = block.actionIndex.Get();
    for (RoutingAction a : block.routingActions.Get()) m.routingActions.push_back(static_cast<int>(a));
    m.allowToReachAnOperator = block.allowToReachAnOperator.Get();
    m.allowToCheckVoicemail = block.allowToCheckVoicemail.Get();
    m.forwardExtConnectToOperator = block.forwardExtConnectToOperator.Get();
    m.forwardExtCheckVoicemailOverPhone = block.forwardExtCheckVoicemailOverPhone.Get();
    m.overflowPlayCalleeVmGreeting = block.overflowPlayCalleeVmGreeting.Get();
    m.playCalleeVmGreetingEnable = block.playCalleeVmGreetingEnable.Get();
    m.playCalleeVmGreetingValue = block.playCalleeVmGreetingValue.Get();
    m.pressOneBeforeConnectEnable = block.pressOneBeforeConnectEnable.Get();
    m.pressOneBeforeConnectValue = block.pressOneBeforeConnectValue.Get();
    m.voicemailGreetingValue = block.voicemailGreeting.value.Get().str();
    m.voicemailGreetingVoiceDtos = ToMessages(block.voicemailGreeting.voiceDtos.Get());
    m.voicemailGreetingIsPlaying = block.voicemailGreeting.isPlaying.Get();
    m.disconnectGreetingValue = block.disconnectGreeting.value.Get().str();
    m.disconnectGreetingVoiceDtos = ToMessages(block.disconnectGreeting.voiceDtos.Get());
    m.disconnectGreetingIsPlaying = block.disconnectGreeting.isPlaying.Get();
    m.voicemailWelcomeValue = block.voicemailWelcome.value.Get().str();
    m.voicemailWelcomeVoiceDtos = ToMessages(block.voicemailWelcome.voiceDtos.Get());
    m.voicemailWelcomeIsPlaying = block.voicemailWelcome.isPlaying.Get();
    m.extensionLevel = block.extensionLevel.Get();
    m.extensionId = block.extensionId.Get().str();
    m.ivrExtensionLevel = block.ivrExtensionLevel.Get();
    m.ivrExtensionId = block.ivrExtensionId.Get().str();
    m.externalExtensionId = block.externalExtensionId.Get().str();
    m.externalPhoneNumber = block.externalPhoneNumber.Get().str();
    m.externalPhoneNumberCountryCode = block.externalPhoneNumberCountryCode.Get().str();
    m.externalPhoneNumberDesc = block.externalPhoneNumberDesc.Get().str();
    m.forwardText = block.forwardText.Get();
    m.forwardErrorText = block.forwardErrorText.Get();
    m.forwardErrorTextEnable = block.forwardErrorTextEnable.Get();
    m.updateRoutingErrorText = block.updateRoutingErrorText.Get();
    m.updateRoutingErrorTextEnable = block.updateRoutingErrorTextEnable.Get();
    m.saveForwardExtensionVisible = block.saveForwardExtensionVisible.Get();
    m.saveForwardExtensionEnable = block.saveForwardExtensionEnable.Get();
    m.saveForwardExtensionActivityIndicator = block.saveForwardExtensionActivityIndicator.Get();
    hui::PhoneSyncServiceData data;
    // The inverse of the key + 1 on the receiving side: type 1 goes out under key 0, type 4 under
    // key 3. The range test at the top keeps the subtraction from wrapping and the index into
    // blocks within 0 to 3.
    data.key = static_cast<std::uint32_t>(type) - 1;
    // A block the store still holds as it was last handed over would change
    // nothing there: it is neither built into JSON nor compared as JSON.
    if (!_sentRoutingBlocks) _sentRoutingBlocks = std::make_unique<SentRoutingBlocks>();
    SentRoutingBlocks::Block& sent = _sentRoutingBlocks->blocks[data.key];
    // All three conditions are needed. An equal message alone is not enough: if the store's
    // revision has moved since, the block may have been replaced there, so it is handed over
    // again.
    if (sent.held && sent.revision == _phoneSyncService->StoreRevision() && sent.message == m) return;
    data.value = m.ToJson();
    _phoneSyncService->SetData(data);
    // Asked after SetData, to record what the store really holds. If it did not keep the value,
    // held is false and the next call sends the block again even when nothing has changed.
    sent.held = _phoneSyncService->Holds(data.key, data.value);
    // Read after SetData, so that a revision moved by this very write does not make the block look
    // outdated on the next call.
    sent.revision = _phoneSyncService->StoreRevision();
    // Moved last, since ToJson above still needed the message; m must not be read after this.
    sent.message = std::move(m);
}

void CPhoneSettingDataModel::SyncCallHandlingPhoneNumberCountries(
    const std::vector<VekCallHandlingPhoneNumberCountry>& countries) {
    // Unlike the routing blocks, nothing is remembered here: each call builds the JSON and hands
    // it to the service, even for an unchanged or empty list.
    if (!_phoneSyncService) return;
    CallHandlingPhoneNumberCountriesIPCMessage m;
    m.countries.reserve(countries.size());
    for (const auto& c : countries) m.countries.push_back(ToIpcMessage(c));
    hui::PhoneSyncServiceData data;
    data.key = 4;
    data.value = m.ToJson();
    _phoneSyncService->SetData(data);
}

// Sending events.

void CPhoneSettingDataModel::SendIpcEventRequestMoveFaxInPhone() { SendSyncEvent(hui::PhoneSyncEvent::kRequestMoveFaxInPhone, Json::Value()); }

void CPhoneSettingDataModel::SendIpcEventSyncPhoneAudioDeviceSelection(halvo_sipcall_app::SSB_MC_DEVICE_TYPE deviceType,
                                                                       const Text& deviceId, const Text& deviceName) {
    // Only a model outside in-process mode reports its device choice. The member names and types
    // below have to match the list in HandleIpcEventSyncPhoneAudioDeviceSelection, or the receiver
    // refuses the event.
    if (_inProcessMode) return;
    Json::Value payload(Json::objectValue);
    payload["deviceType"] = static_cast<int>(deviceType);
    payload["deviceId"] = deviceId.str();
    payload["deviceName"] = deviceName.str();
    SendSyncEvent(hui::PhoneSyncEvent::kPhoneAudioDeviceSelection, payload);
}

void CPhoneSettingDataModel::SendIpcEventMoveFaxInPhoneChanged(bool, bool) {}

void CPhoneSettingDataModel::ApplyPhoneAudioDeviceSelectionToActiveCall(halvo_sipcall_app::SSB_MC_DEVICE_TYPE,
                                                                        const Text&, const Text&) {}

// The add-greeting flow's source, told to the peer by a relay model.

void SetAddVoicemailSource(AddVoicemailSource source, CPhoneSettingDataModel& model) {
    // The local helper is set in both roles, before the role test, so this side's views follow the
    // choice whether or not a peer is told.
    CNewSettingPanelPhoneViewHelper::GetInstance()->addVoicemailSource.Set(source);
    // An in-process model stops here: its peer would ignore the event, as only the in-process side
    // accepts kAddVoicemailSource.
    if (model.IsInProcessMode()) return;
    Json::Value payload(Json::objectValue);
    // Sent as a plain int because the receiver checks the member as a number and casts it back to
    // the enumeration.
    payload["addVoicemailSource"] = static_cast<int>(source);
    model.SendSyncEvent(hui::PhoneSyncEvent::kAddVoicemailSource, payload);
}
