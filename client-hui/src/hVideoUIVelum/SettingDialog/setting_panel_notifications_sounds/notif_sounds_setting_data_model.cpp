#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/notif_sounds_setting_data_model.h"

#include <sstream>

#include <json/json.h>
#include <vekbiz/app_services.h>
#include <vekbiz/policy.h>
#include <vekbase/logging.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_setting_queries.h"

namespace {

constexpr hpref::hPolicyId kAutoDetectedVoicePolicy = 149;
constexpr hpref::hPolicyId kUserProductChoicesPolicy = 150;
constexpr hpref::hPolicyId kProductListPolicy = 151;
constexpr char kProductListToggle[] = "os_recording_whitelist";
constexpr char kOwnProductKey[] = "halvo";

// Host policy text: JsonCpp throws for some malformed input (nesting beyond
// its stack limit), and no exception may leave the library.
bool ParseJson(const std::string& text, Json::Value& out) {
    if (text.empty()) return false;
    try {
        Json::CharReaderBuilder builder;
        std::istringstream in(text);
        std::string errors;
        return Json::parseFromStream(builder, in, &out, &errors);
    } catch (...) {
        return false;
    }
}

std::string StringPolicy(hpref::hPolicyId id) {
    Vek::CStringT<char> value;
    Vek::QueryStringPolicyValueFromMemory(id, value, nullptr, nullptr, nullptr);
    return value.str();
}

std::string ProductListText() {
    std::string text = StringPolicy(kProductListPolicy);
    if (!text.empty()) return text;
    Vek::CStringT<char> toggle;
    if (Vek::QueryFeatureToggle(Vek::CStringT<char>(kProductListToggle), Vek::CStringT<char>("web"), toggle)) {
        return toggle.str();
    }
    return {};
}

// The notes service's own on/off value for the detection.
int NotesServiceDetectionValue() {
    auto* notes = GetNotesUniversalUiApi();
    return notes ? notes->QueryValue(15) : 0;
}

}  // namespace

CNotifSoundsSettingDataModel* CNotifSoundsSettingDataModel::_instance = nullptr;

CNotifSoundsSettingDataModel::CNotifSoundsSettingDataModel() = default;

CNotifSoundsSettingDataModel* CNotifSoundsSettingDataModel::GetInstance() {
    if (!_instance) _instance = new CNotifSoundsSettingDataModel();
    return _instance;
}

CNotifSoundsSettingDataModel* CNotifSoundsSettingDataModel::GetInstanceIfExists() { return _instance; }

void CNotifSoundsSettingDataModel::ReleaseInstance() {
    delete _instance;
    _instance = nullptr;
}

void CNotifSoundsSettingDataModel::UpdateOsRecordingSetting() {
    int value = 0;
    bool locked = false;
    bool marked = false;
    Vek::QueryBooleanPolicyValueFromMemory(kAutoDetectedVoicePolicy, value, &locked, &marked, nullptr);
    const bool managed = QueryNotesApiValue16() != 0;
    if (QueryConfContextFlag251() && (managed || (!locked && !marked))) value = NotesServiceDetectionValue();
    autoDetectedVoiceItem.enabled.SetWithoutNotify(!locked && !managed);
    autoDetectedVoiceItem.value.SetWithoutNotify(value != 0);
    autoDetectedVoiceAvailable.SetWithoutNotify(!QueryConfMgrAccountInfo164() ||
                                                (IsNonMeetingNotesEnabled() && !IsNotesApiFlag9Set()));
    autoDetectedVoiceSystemWarning.SetWithoutNotify(!QueryAudioSettingFlag213());
    UpdateAllAutoDetectedVoiceActivityList();
}

void CNotifSoundsSettingDataModel::UpdateAllAutoDetectedVoiceActivityList() {
    autoDetectedVoiceApps = std::vector<hui::any>{};
    autoDetectedVoiceAllowedCount = 0u;

    const std::string productText = ProductListText();
    if (logging::IsClientLogEnabled() && logging::GetMinLogLevel() <= 2) {
        logging::LogMessage(__FILE__, __LINE__, 2).stream()
            << "UpdateAllAutoDetectedVoiceActivityList" << " whitelist:" << productText << " ";
    }
    Json::Value root;
    if (!ParseJson(productText, root) || !root.isObject() || !root["products"].isArray()) return;

    std::map<Vek::CStringT<char>, bool> saved;
    GetOsRecordingProductBlacklist(saved);
    const bool signedIn = QueryConfMgrAccountInfo164();
    const bool managed = QueryNotesApiValue16() != 0;
    // The notes service's per-app list is not offered by this host: none.
    const std::map<std::string, bool> service;
    const bool hasService = !service.empty();
    const char* defaultKey = signedIn ? "default_black" : "default_black_unauthenticated";
    const bool supported = QueryAudioSettingFlag213();

    std::vector<hui::any> apps;
    unsigned int allowedCount = 0;
    bool ownBlocked = false;
    for (const Json::Value& product : root["products"]) {
        if (!product.isObject() || !product["key"].isString() || !product["name"].isString()) continue;
        OsRecordingAppItem item;
        item.key = product["key"].asString();
        item.name = product["name"].asString();
        const bool isOwn = item.key == kOwnProductKey;
        const bool byDefault = product[defaultKey].isBool() && product[defaultKey].asBool();
        const auto serviceIt = service.find(item.key);
        const auto savedIt = saved.find(Vek::CStringT<char>(item.key.c_str()));
        if (managed) {
            item.enabled = false;
            item.blocked = hasService ? (serviceIt == service.end() || !serviceIt->second) : byDefault;
        } else if (savedIt != saved.end()) {
            item.blocked = savedIt->second;
        } else if (hasService && serviceIt != service.end()) {
            item.blocked = !serviceIt->second;
        } else {
            item.blocked = byDefault;
        }
        if (!supported && !isOwn) {
            item.enabled = false;
            item.blocked = true;
        } else if (!item.blocked) {
            ++allowedCount;
        } else if (isOwn) {
            ownBlocked = true;
        }
        item.visible = signedIn || isOwn;
        if (item.key == "chrome") {
            std::string including = hResString::LoadResString("LN_including_1035096");
            if (const auto at = including.find("@1"); at != std::string::npos) including.replace(at, 2, "Google Meet");
            if (!including.empty()) item.name += " " + including;
        }
        apps.push_back(hui::any(item));
    }
    autoDetectedVoiceApps = apps;
    autoDetectedVoiceAllowedCount = signedIn ? allowedCount : (ownBlocked ? 0u : 1u);
}

bool CNotifSoundsSettingDataModel::GetOsRecordingProductBlacklist(std::map<Vek::CStringT<char>, bool>& out) {
    out.clear();
    Vek::CStringT<char> text;
    if (!Vek::QueryStringPolicyValueFromMemory(kUserProductChoicesPolicy, text, nullptr, nullptr, nullptr)) {
        return false;
    }
    Json::Value root;
    if (!ParseJson(text.str(), root) || !root.isObject()) return false;
    for (const std::string& key : root.getMemberNames()) {
        const Json::Value& choice = root[key];
        if (!choice.isObject()) continue;
        out[Vek::CStringT<char>(key.c_str())] = choice["inBlacklist"].isBool() && choice["inBlacklist"].asBool();
    }
    return true;
}
