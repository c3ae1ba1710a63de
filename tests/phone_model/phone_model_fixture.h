#pragma once
// A main application with its cloud-phone module on the fake host, and the
// phone model the host starts on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fake_host/fake_host.h>
#include <fake_host/pt_app_fakes.h>
#include <hUI/window.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/helper/setting_panel_phone_audio_player_impl.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h>

namespace phone_tests {

using Text = Vek::CStringT<char>;

// A payload as text: bools, ints and host texts as they read.
inline std::string PayloadText(const hui::any& v) {
    if (!v.has_value()) return "";
    if (const auto* t = v.get_if<Text>()) return "\"" + t->str() + "\"";
    return v.ToString();
}

// One settings event with its payloads as text ("" when absent).
struct SentEvent {
    int event = 0;
    std::string value;
    std::string extra;
    bool operator==(const SentEvent&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const SentEvent& e) {
    return os << e.event << "(" << e.value << (e.extra.empty() ? "" : ", " + e.extra) << ")";
}

class PhoneModelTest : public ::testing::Test {
protected:
    PhoneModelTest() { pt.ConnectStandardModules(); }
    ~PhoneModelTest() override { CPhoneSettingDataModel::ReleaseInstance(); }

    fake_host::FakeSIPCall& Sip() { return pt.SIPCall(); }
    fake_host::FakeCallHandlingSettingsAPI& Api() { return pt.SIPCall().CallHandling(); }
    static CPhoneSettingDataModel& Model() { return *CPhoneSettingDataModel::GetInstance(); }
    static CNewSettingPanelPhoneViewHelper& Helper() { return *CNewSettingPanelPhoneViewHelper::GetInstance(); }

    std::vector<SentEvent> Events() {
        std::vector<SentEvent> out;
        for (const auto& e : host.SettingEvents().Events())
            out.push_back({e.event, PayloadText(e.value), PayloadText(e.extra)});
        return out;
    }
    std::vector<std::string> RequestNames() {
        std::vector<std::string> out;
        for (const auto& r : pt.SIPCall().CallHandling().Requests()) out.push_back(r.name);
        return out;
    }
    // The call-handling listeners but the greeting players (each registers
    // itself while it lives), and the number of those.
    std::vector<halvo_sipcall_app::ICallHandlingSettingsAPI::CallHandlingSettingsListener*> ListenersBesidesPlayer() {
        std::vector<halvo_sipcall_app::ICallHandlingSettingsAPI::CallHandlingSettingsListener*> out;
        for (auto* l : Api().Listeners())
            if (!dynamic_cast<hui::SettingPanelPhoneAudioPlayerImpl*>(l)) out.push_back(l);
        return out;
    }
    std::size_t PlayersListening() { return Api().Listeners().size() - ListenersBesidesPlayer().size(); }
    static std::vector<std::shared_ptr<hui::HUIWindow>> OpenWindows() {
        std::vector<std::shared_ptr<hui::HUIWindow>> out;
        for (auto& w : hui::HUIWindow::LiveWindows())
            if (!w->IsClosed()) out.push_back(w);
        return out;
    }

    fake_host::FakeHost host;
    fake_host::FakePTApp pt;
};

// Feature options with the given bits set.
inline halvo_sipcall_app::VekSIPFeatureOptions Options(std::vector<int> mask1Bits, std::vector<int> mask2Bits = {},
                                                       std::vector<int> wordABits = {},
                                                       std::vector<int> wordBBits = {}) {
    halvo_sipcall_app::VekSIPFeatureOptions o;
    for (int b : mask1Bits) o.mask1 |= std::uint64_t{1} << b;
    for (int b : mask2Bits) o.mask2 |= std::uint64_t{1} << b;
    for (int b : wordABits) o.wordA |= std::uint32_t{1} << b;
    for (int b : wordBBits) o.wordB |= std::uint32_t{1} << b;
    return o;
}

}  // namespace phone_tests
