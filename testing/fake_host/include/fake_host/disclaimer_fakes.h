#pragma once
// Fakes of the custom-disclaimer interfaces: the disclaimers the conference
// holds (set by a test), the window placement it answers, and every click and
// item action it hears, in order.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include <fake_host/alert_fakes.h>
#include <host/uui_disclaimer.h>

namespace fake_host {

inline std::string DisclaimerIdText(const ns_hv_conf_universal_ui::UuiCustomDisclaimerId& id) {
    return "{" + std::to_string(id.kind) + ", \"" + id.id.str() + "\"}";
}

// The consolidated list the conference holds; items answer in identifier order.
class FakeConsolidatedDisclaimerApi final : public ns_hv_conf_universal_ui::IUuiConsolidatedDisclaimerApi,
                                            public FakeReports {
public:
    using Id = ns_hv_conf_universal_ui::UuiCustomDisclaimerId;
    using Info = ns_hv_conf_universal_ui::UuiCustomDisclaimerUiInfo;
    ns_hv_conf_universal_ui::UuiDisclaimerWindowPlacement placement;  // invalid by default
    ns_hv_conf_universal_ui::UuiConsolidatedDisclaimerHeaderInfo header;
    std::map<Id, Info> items;
    // 0 makes the list (or item) query answer "not valid".
    int listValid = 1;
    int itemValid = 1;
    int agreeVisible = 0;
    int gotItVisible = 0;
    int leaveMeetingVisible = 0;

    // The header's description as a conference words it: how many
    // disclaimers the list holds.
    static std::string CountDescription(std::size_t count) {
        return "This meeting has " + std::to_string(count) + (count == 1 ? " disclaimer." : " disclaimers.");
    }
    // Describes the list in the header; true when the description changed,
    // so that the conference's update names the header too.
    bool DescribeListInHeader() {
        const std::string description = CountDescription(items.size());
        if (header.description == description.c_str()) return false;
        header.description = description;
        return true;
    }

    void GetHeaderInfo(ns_hv_conf_universal_ui::UuiConsolidatedDisclaimerHeaderInfo& out) override { out = header; }
    int GetAllDisclaimerItems(std::map<Id, Info>& out) override {
        if (listValid) out = items;
        return listValid;
    }
    int GetDisclaimerItemInfo(const Id& id, Info& out) override {
        auto it = items.find(id);
        if (!itemValid || it == items.end()) return 0;
        out = it->second;
        return 1;
    }
    int IsAgreeButtonVisible() override { return agreeVisible; }
    int IsGotItButtonVisible() override { return gotItVisible; }
    int IsLeaveMeetingButtonVisible() override { return leaveMeetingVisible; }
    void OnAgreeClicked() override { Report("OnAgreeClicked()"); }
    void OnGotItClicked() override { Report("OnGotItClicked()"); }
    void OnLeaveMeetingClicked() override { Report("OnLeaveMeetingClicked()"); }
    void GetWindowPlacement(ns_hv_conf_universal_ui::UuiDisclaimerWindowPlacement& out) override { out = placement; }
};

class FakeDisclaimerItemActionApi final : public ns_hv_conf_universal_ui::IUuiCustomDisclaimerItemActionApi,
                                          public FakeReports {
public:
    void DoItemActionForState1(const ns_hv_conf_universal_ui::ConfInstParam& conf,
                               const ns_hv_conf_universal_ui::UuiCustomDisclaimerId& id) override {
        Report("DoItemActionForState1(" + Conf(conf) + ", " + DisclaimerIdText(id) + ")");
    }
    void DoItemActionForState3(const ns_hv_conf_universal_ui::ConfInstParam& conf,
                               const ns_hv_conf_universal_ui::UuiCustomDisclaimerId& id) override {
        Report("DoItemActionForState3(" + Conf(conf) + ", " + DisclaimerIdText(id) + ")");
    }

private:
    static std::string Conf(const ns_hv_conf_universal_ui::ConfInstParam& c) {
        return "{" + std::to_string(c.instType) + ", " + std::to_string(c.instId) + "}";
    }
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
    FakeDisclaimerItemActionApi& ItemAction() { return itemAction_; }
    void SetItemActionPresent(bool present) { itemActionPresent_ = present; }
    ns_hv_conf_universal_ui::IUuiCustomDisclaimerItemActionApi* GetItemActionApi() override {
        return itemActionPresent_ ? &itemAction_ : nullptr;
    }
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
    FakeDisclaimerItemActionApi itemAction_;
    bool consolidatedPresent_ = true;
    bool itemActionPresent_ = true;
    bool standalonePresent_ = true;
};

}  // namespace fake_host
