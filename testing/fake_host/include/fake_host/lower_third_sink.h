#pragma once
// The host's sink of the lower-third settings manager, recording every call;
// it answers GetParentWindow with the window a test set.
#include <string>
#include <vector>

#include <fake_host/call_log.h>
#include <hVideoUIVelum/LowerThirdSettings/lower_third_settings_mgr.h>

namespace fake_host {

class RecordingLowerThirdSink final : public IHUILowerThirdSettingsSink, public CallLog {
public:
    void OnValueChanged(const std::string& key, const std::string& json) override {
        Record("OnValueChanged", key, json);
        values_.push_back(json);
    }
    // The JSON texts of every OnValueChanged, as sent (the call log prints them escaped).
    const std::vector<std::string>& ValueTexts() const { return values_; }
    void RestoreKey() override { Record("RestoreKey"); }
    void* GetParentWindow() override {
        Record("GetParentWindow");
        return parent_;
    }
    void SetParentWindow(void* parent) { parent_ = parent; }

private:
    void* parent_ = nullptr;
    std::vector<std::string> values_;
};

}  // namespace fake_host
