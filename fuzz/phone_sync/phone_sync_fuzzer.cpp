// Feeds arbitrary texts as type-60 messages to the phone sync service of the
// host's phone model, the way a peer process would deliver them. Whatever the
// text, nothing may crash, and the model must still publish a whole store
// that parses as JSON.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fake_host/fake_host.h>
#include <fake_host/pt_app_fakes.h>
#include <hVideoUIVelum/SettingDialog/phone_bridge/json_auto_converter.h>
#include <hVideoUIVelum/SettingDialog/phone_bridge/phone_sync_service.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h>
#include <test_support/strict_json.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fake_host::FakeHost host;
    fake_host::FakePTApp pt;
    pt.ConnectStandardModules();
    CPhoneSettingDataModel* model = CPhoneSettingDataModel::GetInstance();
    model->Initialize();
    model->InitPhoneSyncService();
    host.RunPending();
    host.SettingTransfer().ClearSentMessages();

    const std::string text(reinterpret_cast<const char*>(data), size);
    host.SettingTransfer().InjectMessage(0, 60, text);
    host.RunPending();

    // Whatever was applied, the model's own data still goes out as JSON, and
    // the store read back holds only the sync's keys, within one message.
    model->SyncRoutingTypeData(halvo_sipcall_app::kRoutingTypeBusinessBusy);
    model->_phoneSyncService->SendAllData();
    for (const auto& m : host.SettingTransfer().SentMessages()) {
        if (m.type != 60) continue;
        Json::Value v;
        if (!test_support::ReadPlainJson(m.payload, &v) || !v.isObject()) {
            std::fprintf(stderr, "phone_sync_fuzzer: unreadable message sent: %.200s\n", m.payload.c_str());
            std::abort();
        }
        const Json::Value& store = v["data"];
        if (!store.isArray()) continue;
        if (store.size() > hui::PhoneSyncServiceImpl::kKeyCount) {
            std::fprintf(stderr, "phone_sync_fuzzer: the store grew to %u keys\n", store.size());
            std::abort();
        }
        for (const Json::Value& entry : store) {
            if (!entry["key"].isUInt() || !hui::PhoneSyncServiceImpl::IsDefinedKey(entry["key"].asUInt())) {
                std::fprintf(stderr, "phone_sync_fuzzer: the store holds a key it does not define\n");
                std::abort();
            }
        }
    }
    CPhoneSettingDataModel::ReleaseInstance();
    return 0;
}
