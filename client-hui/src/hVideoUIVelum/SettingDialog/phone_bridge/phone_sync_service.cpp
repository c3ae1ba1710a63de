/*
 * Keeps a small keyed store of JSON values in step with a peer process and passes one-off events
 * both ways, over one setting transfer message type. Outgoing calls build a JSON object and end in
 * Send. Incoming text goes through Receive, which emits events directly and hands store entries to
 * StoreData. Local and peer changes share StoreData's checks and part only at the end: a local
 * change sends the whole store, a peer's change is signalled and not sent back, so two sides do
 * not echo each other.
 */
#include "hVideoUIVelum/SettingDialog/phone_bridge/phone_sync_service.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <json/json.h>
#include <vekbase/refused_input.h>

#include "hVideoUIVelum/SettingDialog/phone_bridge/json_auto_converter.h"
#include "hVideoUIVelum/SettingDialog/phone_bridge/phone_sync_messages.h"

namespace hui {

namespace {

// The process's references on the services it created.
std::vector<PhoneSyncServiceImpl*>& ProcessServices() {
    static std::vector<PhoneSyncServiceImpl*> services;
    return services;
}

std::uint32_t UnsignedOrZero(const Json::Value& v) { return v.isUInt() ? v.asUInt() : 0; }

void Refuse(const char* what) { logging::ReportRefusedInput("phone sync", what); }

// The value in T's own form when it holds every member of T and reads
// without a refusal; null otherwise.
template <class T>
Json::Value InRecordShape(const Json::Value& value) {
    if (!value.isObject()) return Json::Value();
    // Built once per record type: the members a default record writes are the ones an incoming
    // value must have.
    static const std::vector<std::string> kMembers = T().ToJson().getMemberNames();
    for (const std::string& key : kMembers)
        if (!value.isMember(key)) return Json::Value();
    T record;
    if (!record.FromJson(value)) return Json::Value();
    return record.ToJson();
}

Json::Value InShapeOfKey(std::uint32_t key, const Json::Value& value) {
    // Every key from 4 up falls through to the countries record, so the caller checks IsDefinedKey
    // first.
    if (key < PhoneSyncServiceImpl::kRoutingTypeDataKeys) return InRecordShape<RoutingTypeDataIPCMessage>(value);
    return InRecordShape<CallHandlingPhoneNumberCountriesIPCMessage>(value);
}

}  // namespace

PhoneSyncServiceImpl* PhoneSyncServiceImpl::Create() {
    auto* service = new PhoneSyncServiceImpl();
    service->AddRef();
    ProcessServices().push_back(service);
    if (auto transfer = hstref::GetSettingTransfer()) transfer->AddObserver(service);
    return service;
}

void PhoneSyncServiceImpl::ReleaseProcessServices() {
    std::vector<PhoneSyncServiceImpl*> services;
    // Emptied before any Release, because a destructor may run there and a service created
    // meanwhile must not grow the vector being walked.
    services.swap(ProcessServices());
    for (PhoneSyncServiceImpl* service : services) service->Release();
}

PhoneSyncServiceImpl::~PhoneSyncServiceImpl() {
    if (auto transfer = hstref::GetSettingTransfer()) transfer->RemoveObserver(this);
}

void PhoneSyncServiceImpl::Send(const Json::Value& message) {
    auto transfer = hstref::GetSettingTransfer();
    if (!transfer) return;
    const std::string text = json_auto::WriteCompact(message);
    hstref::NotifySettingUpdate(0, kMessageType, Vek::CStringT<char>(text), this);
}

void PhoneSyncServiceImpl::SendEvent(const PhoneSyncServiceEvent& event) {
    Json::Value body(Json::objectValue);
    // A greeting request goes out as {"event":{"event":2,"value":...}}.
    body["event"] = Json::Value(Json::UInt(static_cast<std::uint32_t>(event.event)));
    body["value"] = event.value;
    Json::Value message(Json::objectValue);
    message["event"] = std::move(body);
    Send(message);
}

void PhoneSyncServiceImpl::RequestSync() {
    Json::Value message(Json::objectValue);
    message["sync"] = true;
    Send(message);
}

void PhoneSyncServiceImpl::SendAllData() {
    Json::Value list(Json::arrayValue);
    for (const auto& [key, data] : store_) {
        Json::Value entry(Json::objectValue);
        entry["key"] = Json::Value(Json::UInt(data.key));
        entry["value"] = data.value;
        list.append(std::move(entry));
    }
    Json::Value message(Json::objectValue);
    message["data"] = std::move(list);
    Send(message);
}

void PhoneSyncServiceImpl::SetData(const PhoneSyncServiceData& data) { StoreData(data, Source::kLocal); }

void PhoneSyncServiceImpl::RemoveData(std::uint32_t key) {
    // Removal stays local: nothing is sent or signalled, and a later peer list that still carries
    // the key stores it again. The revision moves only if an entry was erased.
    if (store_.erase(static_cast<std::int32_t>(key)) != 0) revision_ = NextRevision();
}

bool PhoneSyncServiceImpl::Holds(std::uint32_t key, const Json::Value& value) const {
    const auto it = store_.find(static_cast<std::int32_t>(key));
    // Stored values are in record form, so a value with an extra member compares unequal even
    // right after SetData accepted it.
    return it != store_.end() && it->second.value == value;
}

std::uint64_t PhoneSyncServiceImpl::NextRevision() {
    // Drawn from one process-wide sequence and never reset: a service created
    // where a destroyed one lived must not meet a revision seen on the old one.
    static std::uint64_t last = 0;
    // The first revision is 1, so 0 never matches a service.
    return ++last;
}

std::optional<Json::Value> PhoneSyncServiceImpl::GetData(std::uint32_t key) const {
    const auto it = store_.find(static_cast<std::int32_t>(key));
    if (it == store_.end()) return std::nullopt;
    return it->second.value;
}

void PhoneSyncServiceImpl::StoreData(const PhoneSyncServiceData& data, Source source) {
    if (!IsDefinedKey(data.key)) {
        Refuse("a value under a key the sync does not define");
        return;
    }
    const auto key = static_cast<std::int32_t>(data.key);
    const auto it = store_.find(key);
    // Unchanged: nothing is checked, written or sent.
    if (it != store_.end() && it->second.value == data.value) return;
    // The record form can equal the stored value when the raw one did not, for example when the
    // peer adds an unknown member. Hence the second comparison below, which keeps the revision
    // still and the signal quiet.
    PhoneSyncServiceData checked{data.key, InShapeOfKey(data.key, data.value)};
    if (checked.value.isNull()) {
        Refuse("a value that is not in its record's shape");
        return;
    }
    // Measured on the form that is sent. The limit is (1048576 - 4096) / 5 = 208896 bytes, so five
    // full values leave 4096 bytes for keys and brackets.
    if (json_auto::WriteCompact(checked.value).size() > kMaxValueBytes) {
        Refuse("a value longer than a store message can carry");
        return;
    }
    if (it != store_.end() && it->second.value == checked.value) return;
    store_[key] = checked;
    // Store and revision are updated before the signal, so a slot that reads them back sees the
    // new state.
    revision_ = NextRevision();
    if (source == Source::kLocal) SendAllData();
    else dataSignal_(checked);
}

bool PhoneSyncServiceImpl::InterestedIn(hstref::MessageType type) { return type == kMessageType; }

void PhoneSyncServiceImpl::OnTransferSettingUpdated(hpref::hPolicyScene, unsigned int type,
                                                    const Vek::CStringT<char>& text) {
    if (type != kMessageType) return;
    // Entries applied before an exception stay in the store; there is no rollback.
    try {
        Receive(text);
    } catch (...) {
        // Running out of memory, or a slot that threw: the rest of the message is dropped.
        Refuse("a message its receiver could not finish");
    }
}

void PhoneSyncServiceImpl::Receive(const Vek::CStringT<char>& text) {
    if (text.GetLength() > kMaxMessageBytes) {
        Refuse("a message longer than the read limit");
        return;
    }
    // A text cut short would apply what came before the cut: drop it whole.
    Json::Value root;
    if (!json_auto::ParseText(std::string_view(text.GetString(), text.GetLength()), root) || !root.isObject()) {
        Refuse("a message that is not a JSON object, or nested too deep");
        return;
    }

    // Must come before the lookups below: operator[] on a non-const Json::Value inserts a null
    // member for a missing name, after which isMember would be true.
    if (!root.isMember("event") && !root.isMember("data") && !root.isMember("sync"))
        Refuse("a message without an event, data or a sync request");
    const Json::Value& event = root["event"];
    if (!event.isNull() && !event.isObject()) Refuse("an event that is not an object");
    if (event.isObject()) {
        PhoneSyncServiceEvent e;
        // Codes without an enumerator, such as 1, still reach the slots.
        e.event = static_cast<PhoneSyncEvent>(UnsignedOrZero(event["event"]));
        e.value = event["value"];
        eventSignal_(e);
    }

    const Json::Value& data = root["data"];
    if (!data.isNull() && !data.isArray()) Refuse("store data that is not a list");
    if (data.isArray()) {
        for (const Json::Value& element : data) {
            if (!element.isObject()) {
                Refuse("a store entry that is not an object");
                continue;
            }
            PhoneSyncServiceData d;
            // Zero is a real key, so the fallback alone would file an entry with a text key under
            // key 0. Such entries get key 5 instead, which StoreData refuses while later entries
            // still apply.
            d.key = UnsignedOrZero(element["key"]);
            // A key that is not an unsigned number is no key of the store.
            if (!element["key"].isUInt()) d.key = kKeyCount;
            d.value = element["value"];
            StoreData(d, Source::kPeer);
        }
    }

    // Handled last, so a reply already includes data from the same message. Only a JSON true
    // counts; {"sync":1} gets no reply.
    const Json::Value& sync = root["sync"];
    if (sync.isBool() && sync.asBool()) SendAllData();
}

}  // namespace hui
