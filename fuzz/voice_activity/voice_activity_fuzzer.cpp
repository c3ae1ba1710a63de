// Feeds arbitrary texts to the detection of other apps' voice activity: the
// input is split at its first three NUL bytes into the product list (policy
// 151), the user's per-app choices (policy 150), the feature toggle that
// stands in for an empty product list, and the notes service's per-app list.
// Whatever the texts, nothing may crash, and each per-app write must store a
// JSON object, plain enough for any reader.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/universal_ui_fakes.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/notif_sounds_setting_data_model.h>
#include <json/json.h>
#include <test_support/strict_json.h>
#include <vekbiz/vekbiz_fake.h>

namespace {

std::vector<std::string> SplitAtNul(const std::string& text, std::size_t parts) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (out.size() + 1 < parts) {
        const auto at = text.find('\0', from);
        if (at == std::string::npos) break;
        out.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    out.push_back(text.substr(std::min(from, text.size())));
    out.resize(parts);
    return out;
}

bool IsJsonObject(const std::string& text) {
    Json::Value v;
    return test_support::ReadPlainJson(text, &v) && v.isObject();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fake_host::FakeHost host;
    host.ConfApp().DefaultInst().Context().SetFlag(251, true);
    host.ConfApp().SetAccountInfo({"user@example.com", "", "", 0});
    host.ConfApp().DefaultInst().Audio().SetFlag(213, true);

    const std::vector<std::string> parts =
        SplitAtNul(std::string(reinterpret_cast<const char*>(data), size), 4);
    host.SeedString(151, parts[0]);
    host.SeedString(150, parts[1]);
    vekbiz_fake::feature_toggle::Seed("os_recording_whitelist", parts[2]);
    host.UniversalUi().Notes().SetText(17, parts[3]);

    CNotifSoundsSettingDataModel* model = CNotifSoundsSettingDataModel::GetInstance();
    model->UpdateOsRecordingSetting();
    model->UpdateAutoDetectedVoiceBlackList(parts[0].substr(0, 16), parts[1].size() % 2 == 0);
    for (const auto& w : vekbiz_fake::policy::Writes()) {
        if (w.id == 150 && !IsJsonObject(w.value)) {
            std::fprintf(stderr, "voice_activity_fuzzer: policy 150 is no JSON object: %.200s\n", w.value.c_str());
            std::abort();
        }
    }
    host.SeedString(151, "");
    model->UpdateAllAutoDetectedVoiceActivityList();
    CNotifSoundsSettingDataModel::ReleaseInstance();
    return 0;
}
