#pragma once
// Fakes of the custom-disclaimer interfaces: the disclaimers the conference
// holds (set by a test), the window placement it answers, and every click it
// hears, in order.
#include <map>
#include <string>
#include <vector>

#include <fake_host/alert_fakes.h>
#include <host/uui_disclaimer.h>

namespace fake_host {

inline std::string DisclaimerIdText(const ns_hv_conf_universal_ui::UuiCustomDisclaimerId& id) {
    return "{" + std::to_string(id.kind) + ", \"" + id.id.str() + "\"}";
}

class FakeConsolidatedDisclaimerApi final : public ns_hv_conf_universal_ui::IUuiConsolidatedDisclaimerApi {
public:
    ns_hv_conf_universal_ui::UuiDisclaimerWindowPlacement placement;  // invalid by default
    void GetWindowPlacement(ns_hv_conf_universal_ui::UuiDisclaimerWindowPlacement& out) override { out = placement; }
};

class FakeStandaloneDisclaimerApi final : public ns_hv_conf_universal_ui::IUuiStandaloneDisclaimerApi,
                                          public FakeReports {
public:
    using Id = ns_hv_conf_universal_ui::UuiCustomDisclaimerId;
    using Info = ns_hv_conf_universal_ui::UuiStandaloneCustomDisclaimerUiInfo;
    // The conference's disclaimers; an identifier not here answers 0.
    std::map<Id, Info> disclaimers;

    int GetStandaloneDisclaimerInfo(const Id& id, Info& info) override {
        auto it = disclaimers.find(id);
        if (it == disclaimers.end()) return 0;
        info = it->second;
        return 1;
    }
    void OnGotItClicked(const Id& id) override { Report("OnGotItClicked(" + DisclaimerIdText(id) + ")"); }
    void OnAgreeClicked(const Id& id) override { Report("OnAgreeClicked(" + DisclaimerIdText(id) + ")"); }
    void OnLeaveMeetingClicked(const Id& id) override {
        Report("OnLeaveMeetingClicked(" + DisclaimerIdText(id) + ")");
    }
};

class FakeCustomDisclaimerApi final : public ns_hv_conf_universal_ui::IUuiCustomDisclaimerApi {
public:
    FakeConsolidatedDisclaimerApi& Consolidated() { return consolidated_; }
    FakeStandaloneDisclaimerApi& Standalone() { return standalone_; }
    void SetConsolidatedPresent(bool present) { consolidatedPresent_ = present; }
    void SetStandalonePresent(bool present) { standalonePresent_ = present; }
    ns_hv_conf_universal_ui::IUuiConsolidatedDisclaimerApi* GetConsolidatedDisclaimerApi() override {
        return consolidatedPresent_ ? &consolidated_ : nullptr;
    }
    ns_hv_conf_universal_ui::IUuiStandaloneDisclaimerApi* GetStandaloneDisclaimerApi() override {
        return standalonePresent_ ? &standalone_ : nullptr;
    }

private:
    FakeConsolidatedDisclaimerApi consolidated_;
    FakeStandaloneDisclaimerApi standalone_;
    bool consolidatedPresent_ = true;
    bool standalonePresent_ = true;
};

}  // namespace fake_host
