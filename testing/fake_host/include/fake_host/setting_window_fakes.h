#pragma once
// Fakes of the conference's settings-panel logics: panel availability, the
// chat and reaction options. Every write is recorded as a call; an option
// never set reads {visible 1, enabled 1, value 0}.
#include <cstdint>
#include <map>

#include <fake_host/call_log.h>
#include <host/uui_setting_window.h>

namespace fake_host {

// Options by id; SetOption records the call and stores the value.
class FakeSettingOptions : public CallLog {
public:
    void SetOptionState(int id, ns_hv_conf_universal_ui::SettingOptionState state) { options_[id] = state; }
    ns_hv_conf_universal_ui::SettingOptionState OptionState(int id) const {
        auto it = options_.find(id);
        return it != options_.end() ? it->second : ns_hv_conf_universal_ui::SettingOptionState{1, 1, 0};
    }

protected:
    ns_hv_conf_universal_ui::SettingOptionState ReadOption(int id) { return OptionState(id); }
    void WriteOption(int id, bool value) {
        Record("SetOption", id, value);
        ns_hv_conf_universal_ui::SettingOptionState s = OptionState(id);
        s.value = value ? 1 : 0;
        options_[id] = s;
    }

private:
    std::map<int, ns_hv_conf_universal_ui::SettingOptionState> options_;
};

// Every panel is offered (1) until a test says otherwise.
class FakeSettingPanelAvailability final : public ns_hv_conf_universal_ui::ISettingPanelAvailabilityLogic {
public:
    void SetAvailable(int panelId, std::uint32_t answer) { answers_[panelId] = answer; }
    std::uint32_t IsPanelAvailable(int panelId) override {
        auto it = answers_.find(panelId);
        return it != answers_.end() ? it->second : 1;
    }

private:
    std::map<int, std::uint32_t> answers_;
};

class FakeSettingChatPanelLogic final : public ns_hv_conf_universal_ui::ISettingChatPanelLogic,
                                        public FakeSettingOptions {
public:
    ns_hv_conf_universal_ui::SettingOptionState GetOption(int id) override { return ReadOption(id); }
    void SetOption(int id, bool value) override { WriteOption(id, value); }
};

class FakeSettingReactionPanelLogic final : public ns_hv_conf_universal_ui::ISettingReactionPanelLogic,
                                            public FakeSettingOptions {
public:
    // Offered at full level until set.
    void SetIntensity(const ns_hv_conf_universal_ui::ReactionIntensityInfo& info) { intensity_ = info; }
    void GetIntensity(ns_hv_conf_universal_ui::ReactionIntensityInfo& info) override { info = intensity_; }
    void SetIntensityLevel(int level) override {
        Record("SetIntensityLevel", level);
        intensity_.level = static_cast<std::uint32_t>(level);
    }
    ns_hv_conf_universal_ui::SettingOptionState GetOption(int id) override { return ReadOption(id); }
    void SetOption(int id, bool value) override { WriteOption(id, value); }

private:
    ns_hv_conf_universal_ui::ReactionIntensityInfo intensity_{1, 0, 1, {}};
};

}  // namespace fake_host
