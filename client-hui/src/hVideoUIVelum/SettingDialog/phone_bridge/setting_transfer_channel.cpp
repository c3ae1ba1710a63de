#include "hVideoUIVelum/SettingDialog/phone_bridge/setting_transfer_channel.h"

#include <memory>

#include <vekbase/vek_guid.h>

#include "hVideoUIVelum/SettingDialog/phone_bridge/async_function.h"

namespace halvo_sipcall_app::detail {

void SendEnvelope(const std::string& name, Json::Value args, hstref::ISettingTransferObserver* sender) {
    std::shared_ptr<hstref::ISettingTransfer> transfer = hstref::GetSettingTransfer();
    if (!transfer) return;
    Json::Value envelope(Json::objectValue);
    envelope["name"] = name;
    envelope["args"] = std::move(args);
    Json::StreamWriterBuilder builder;
    builder["commentStyle"] = "None";
    builder["indentation"] = "";
    const std::string text = Json::writeString(builder, envelope);
    hstref::NotifySettingUpdate(0, kBridgeMessageType, Vek::CStringT<char>(text), sender);
}

bool ReadEnvelope(const std::string& text, std::string& name, Json::Value& args) {
    Json::Value root;
    if (!json_auto::ParseText(text, root)) return false;
    if (!root.isObject()) return false;
    const Json::Value& n = root["name"];
    if (!n.isString() || n.asString().empty()) return false;
    const Json::Value& a = root["args"];
    if (!a.isArray()) return false;
    name = n.asString();
    args = a;
    return true;
}

std::string NewCallId() { return Vek::VekGUID().GetStr(1).str(); }

}  // namespace halvo_sipcall_app::detail
