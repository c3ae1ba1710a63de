#include "hVideoUIVelum/SettingDialog/phone_bridge/phone_sync_service.h"

#include <exception>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <json/json.h>

namespace hui {

namespace {

// The process's references on the services it created.
std::vector<PhoneSyncServiceImpl*>& ProcessServices() {
    static std::vector<PhoneSyncServiceImpl*> services;
    return services;
}

// The text as one JSON value; nothing when it does not parse completely.
std::optional<Json::Value> ParseWhole(const std::string& text) {
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (!reader) return std::nullopt;
    Json::Value root;
    if (!reader->parse(text.data(), text.data() + text.size(), &root, nullptr)) return std::nullopt;
    return root;
}

std::uint32_t UnsignedOrZero(const Json::Value& v) { return v.isUInt() ? v.asUInt() : 0; }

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
    services.swap(ProcessServices());
    for (PhoneSyncServiceImpl* service : services) service->Release();
}

PhoneSyncServiceImpl::~PhoneSyncServiceImpl() {
    if (auto transfer = hstref::GetSettingTransfer()) transfer->RemoveObserver(this);
}

void PhoneSyncServiceImpl::Send(const Json::Value& message) {
    auto transfer = hstref::GetSettingTransfer();
    if (!transfer) return;
    const Json::StreamWriterBuilder writer;  // indented text
    const std::string text = Json::writeString(writer, message);
    hstref::NotifySettingUpdate(0, kMessageType, Vek::CStringT<char>(text), this);
}

void PhoneSyncServiceImpl::SendEvent(const PhoneSyncServiceEvent& event) {
    Json::Value body(Json::objectValue);
    body["event"] = Json::Value(Json::UInt(event.event));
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

void PhoneSyncServiceImpl::RemoveData(std::uint32_t key) { store_.erase(static_cast<std::int32_t>(key)); }

std::optional<Json::Value> PhoneSyncServiceImpl::GetData(std::uint32_t key) const {
    const auto it = store_.find(static_cast<std::int32_t>(key));
    if (it == store_.end()) return std::nullopt;
    return it->second.value;
}

void PhoneSyncServiceImpl::StoreData(const PhoneSyncServiceData& data, Source source) {
    const auto key = static_cast<std::int32_t>(data.key);
    const auto it = store_.find(key);
    if (it != store_.end() && it->second.value == data.value) return;
    store_[key] = data;
    if (source == Source::kLocal) SendAllData();
    else dataSignal_(data);
}

bool PhoneSyncServiceImpl::InterestedIn(hstref::MessageType type) { return type == kMessageType; }

void PhoneSyncServiceImpl::OnTransferSettingUpdated(hpref::hPolicyScene, unsigned int type,
                                                    const Vek::CStringT<char>& text) {
    if (type != kMessageType) return;
    if (text.GetLength() > kMaxMessageBytes) return;
    try {
        // A text cut short would apply what came before the cut: drop it whole.
        const std::optional<Json::Value> parsed = ParseWhole(text.str());
        if (!parsed || !parsed->isObject()) return;
        const Json::Value& root = *parsed;

        const Json::Value& event = root["event"];
        if (event.isObject()) {
            PhoneSyncServiceEvent e;
            e.event = UnsignedOrZero(event["event"]);
            e.value = event["value"];
            eventSignal_(e);
        }

        const Json::Value& data = root["data"];
        if (data.isArray()) {
            for (const Json::Value& element : data) {
                if (!element.isObject()) continue;
                PhoneSyncServiceData d;
                d.key = UnsignedOrZero(element["key"]);
                d.value = element["value"];
                StoreData(d, Source::kPeer);
            }
        }

        const Json::Value& sync = root["sync"];
        if (sync.isBool() && sync.asBool()) SendAllData();
    } catch (const std::exception&) {
        // JsonCpp refused something (nesting too deep): the message is dropped.
    }
}

}  // namespace hui
