#pragma once
// Shell: the chain of custom-disclaimer sinks is handed to the host's
// disclaimer interfaces, but no sink shows a disclaimer until the custom
// disclaimers are built. DisclaimerMgr (registered with the disclaimer
// interface) owns the CustomDisclaimerMgr, which owns the consolidated and the
// standalone form sinks.
#include <memory>

#include <host/universal_ui.h>

// The consolidated form's sink (one window for every current disclaimer);
// it receives the host's calls and opens no window yet.
class ConsolidatedDisclaimerMgr : public ns_hv_conf_universal_ui::IUuiConsolidatedDisclaimerApiSink {
public:
    ConsolidatedDisclaimerMgr() = default;
    ~ConsolidatedDisclaimerMgr() override = default;
    ConsolidatedDisclaimerMgr(const ConsolidatedDisclaimerMgr&) = delete;
    ConsolidatedDisclaimerMgr& operator=(const ConsolidatedDisclaimerMgr&) = delete;

    ns_hv_conf_universal_ui::IUuiConsolidatedDisclaimerApiSink* GetConsolidatedDisclaimerApiSink() override {
        return this;
    }
};

// The standalone form's sink (one window per disclaimer); it opens no window
// yet.
class StandaloneDisclaimerMgr : public ns_hv_conf_universal_ui::IUuiStandaloneDisclaimerApiSink {
public:
    StandaloneDisclaimerMgr() = default;
    ~StandaloneDisclaimerMgr() override = default;
    StandaloneDisclaimerMgr(const StandaloneDisclaimerMgr&) = delete;
    StandaloneDisclaimerMgr& operator=(const StandaloneDisclaimerMgr&) = delete;

    ns_hv_conf_universal_ui::IUuiStandaloneDisclaimerApiSink* GetStandaloneDisclaimerApiSink() override {
        return this;
    }
};

// Hands the host the two form managers; receives no events itself.
class CustomDisclaimerMgr : public ns_hv_conf_universal_ui::IUuiCustomDisclaimerApiSink {
public:
    CustomDisclaimerMgr();
    ~CustomDisclaimerMgr() override = default;
    CustomDisclaimerMgr(const CustomDisclaimerMgr&) = delete;
    CustomDisclaimerMgr& operator=(const CustomDisclaimerMgr&) = delete;

    ns_hv_conf_universal_ui::IUuiConsolidatedDisclaimerApiSink* GetConsolidatedDisclaimerApiSink() override;
    ns_hv_conf_universal_ui::IUuiStandaloneDisclaimerApiSink* GetStandaloneDisclaimerApiSink() override;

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
