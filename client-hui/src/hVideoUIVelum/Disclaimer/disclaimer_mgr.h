#pragma once
// The chain of custom-disclaimer sinks handed to the host's disclaimer
// interfaces. DisclaimerMgr (registered with the disclaimer interface) owns
// the CustomDisclaimerMgr, which owns the consolidated form's sink
// (consolidated_disclaimer.h) and the standalone form's (standalone_disclaimer.h).
#include <memory>

#include <host/universal_ui.h>

#include "hVideoUIVelum/Disclaimer/consolidated_disclaimer.h"
#include "hVideoUIVelum/Disclaimer/standalone_disclaimer.h"

// Hands the host the two form managers; receives no events itself.
class CustomDisclaimerMgr : public ns_hv_conf_universal_ui::IUuiCustomDisclaimerApiSink {
public:
    CustomDisclaimerMgr();
    ~CustomDisclaimerMgr() override = default;
    CustomDisclaimerMgr(const CustomDisclaimerMgr&) = delete;
    CustomDisclaimerMgr& operator=(const CustomDisclaimerMgr&) = delete;

    ns_hv_conf_universal_ui::IUuiConsolidatedDisclaimerApiSink* GetConsolidatedDisclaimerApiSink() override;
    ns_hv_conf_universal_ui::IUuiStandaloneDisclaimerApiSink* GetStandaloneDisclaimerApiSink() override;
    // The host sends these to the form managers, never here.
    void ShowConsolidatedCustomDisclaimer() override {}
    void UpdateConsolidatedCustomDisclaimer(const ns_hv_conf_universal_ui::UuiConsolidatedDisclaimerUpdate&) override {}
    void CloseConsolidatedCustomDisclaimer() override {}
    void ActivateConsolidatedCustomDisclaimer() override {}
    void ShowStandaloneCustomDisclaimer(const ns_hv_conf_universal_ui::UuiCustomDisclaimerId&) override {}
    void UpdateStandaloneCustomDisclaimer(const ns_hv_conf_universal_ui::UuiCustomDisclaimerId&) override {}
    void CloseStandaloneCustomDisclaimer(const ns_hv_conf_universal_ui::UuiCustomDisclaimerId&) override {}
    void ActivateStandaloneCustomDisclaimer(const ns_hv_conf_universal_ui::UuiCustomDisclaimerId&) override {}

    const std::shared_ptr<ConsolidatedDisclaimerMgr>& GetConsolidatedDisclaimerMgr() const { return consolidated_; }
    const std::shared_ptr<StandaloneDisclaimerMgr>& GetStandaloneDisclaimerMgr() const { return standalone_; }

private:
    std::shared_ptr<ConsolidatedDisclaimerMgr> consolidated_;
    std::shared_ptr<StandaloneDisclaimerMgr> standalone_;
};

// The sink the meeting-window hub registers with the disclaimer interface.
class DisclaimerMgr : public ns_hv_conf_universal_ui::IUuiDisclaimerApiSink {
public:
    DisclaimerMgr();
    ~DisclaimerMgr() override = default;
    DisclaimerMgr(const DisclaimerMgr&) = delete;
    DisclaimerMgr& operator=(const DisclaimerMgr&) = delete;

    ns_hv_conf_universal_ui::IUuiCustomDisclaimerApiSink* GetCustomDisclaimerApiSink() override {
        return GetCustomDisclaimerMgr().get();
    }
    // The hub releases it before deleting this manager.
    std::shared_ptr<CustomDisclaimerMgr>& GetCustomDisclaimerMgr() { return custom_; }

private:
    std::shared_ptr<CustomDisclaimerMgr> custom_;
};
