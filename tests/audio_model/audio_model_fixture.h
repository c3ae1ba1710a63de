#pragma once
// The audio settings model on the in-memory host. The model lives for the
// whole process, so every test first puts it back to what a fresh host shows.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <hUI/window.h>

#include "hUIModule/hUIModule/hui_text_functions.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_view_helper.h"

namespace audio_test {

using Model = CAudioPanelDataModel;

// A volume as the fake prints it.
inline std::string Num(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

template <class T>
std::vector<std::string> Strings(const T& list) {
    return std::vector<std::string>(list.begin(), list.end());
}

// Members are public: the case tables act on the fixture through lambdas.
class AudioModelTest : public ::testing::Test {
public:
    fake_host::FakeHost host;
    fake_host::FakeConfApp conf;
    Model& m = *Model::GetInstance();
    CAudioPanelViewHelper& helper = *CAudioPanelViewHelper::GetInstance();

    void SetUp() override {
        // Whatever an earlier test left running or open.
        m.OnUnSelect();
        m.SetPhoneAudioTestOverride(false, Vek::CStringT<char>(), Vek::CStringT<char>());
        m.SetIsInMeeting(0);
        m.SetManualRecordWndIsShowing(0);
        helper.liveDialog.dialogShown.SetWithoutNotify(false);
        helper.liveDialog.dismissed.SetWithoutNotify(false);
        m.Initialize();
        m.InitAudioSettingInfo();
        Clear();
    }
    void TearDown() override {
        if (!leaveRunning) m.OnUnSelect();
    }
    // A test that ends with the tests, timers or window still running.
    bool leaveRunning = false;

    fake_host::FakeAudioSettingAPI& Audio() { return conf.DefaultInst().Audio(); }
    fake_host::FakeAudioDeviceAPI& Dev() { return Audio().Device(); }
    const std::vector<std::string>& Calls() { return Audio().SetterCalls(); }
    // The host calls of one name, in order.
    std::vector<std::string> CallsOf(const std::string& name) {
        std::vector<std::string> out;
        for (const auto& c : Calls())
            if (c.rfind(name + "(", 0) == 0) out.push_back(c);
        return out;
    }
    // Each event's number, with ":" and its value when it has one.
    std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const auto& e : host.SettingEvents().Events())
            out.push_back(std::to_string(e.event) + (e.value.has_value() ? std::string(":") + e.value.ToString() : ""));
        return out;
    }
    void Clear() {
        Audio().ClearSetterCalls();
        host.SettingEvents().Clear();
    }
    // The model as the page would show it right after the host changed.
    void Reread() {
        m.Initialize();
        m.InitAudioSettingInfo();
        Clear();
    }
    void Tick(int ticks = 1) { host.Advance(static_cast<std::int64_t>(Model::kLevelIntervalMs) * ticks); }
};

}  // namespace audio_test
