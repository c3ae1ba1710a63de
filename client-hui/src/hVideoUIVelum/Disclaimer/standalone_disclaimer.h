#pragma once
// The standalone form of the custom disclaimers: one window per disclaimer
// identifier, kept current on the host's updates, every click reported.
#include <map>
#include <memory>
#include <string>

#include <hUI/hui.h>
#include <host/uui_disclaimer.h>

class StandaloneDisclaimerModel : public std::enable_shared_from_this<StandaloneDisclaimerModel> {
public:
    explicit StandaloneDisclaimerModel(ns_hv_conf_universal_ui::UuiCustomDisclaimerId id) : identifier(std::move(id)) {}

    // A link needs both a text and an address; otherwise it is hidden.
    void UpdateFromUiInfo(const ns_hv_conf_universal_ui::UuiStandaloneCustomDisclaimerUiInfo& info);

    hui::State<std::string> title;
    hui::State<std::string> content;  // HTML
    hui::State<std::string> linkText;
    hui::State<bool> linkVisible{false};
    hui::State<bool> leaveMeetingVisible{false};
    hui::State<bool> gotItVisible{false};
    hui::State<bool> agreeVisible{false};
    hui::Bind<bool> darkMode{false};
    ns_hv_conf_universal_ui::UuiCustomDisclaimerId identifier;
    std::string linkAddress;
};

class StandaloneDisclaimerView : public hui::CustomView<StandaloneDisclaimerView> {
public:
    static constexpr const char* kContentBoxId = "standalone_disclaimer.content";
    static constexpr const char* kLinkId = "standalone_disclaimer.link";
    static constexpr const char* kLeaveId = "standalone_disclaimer.leave";
    static constexpr const char* kGotItId = "standalone_disclaimer.got_it";
    static constexpr const char* kAgreeId = "standalone_disclaimer.agree";

    explicit StandaloneDisclaimerView(std::shared_ptr<StandaloneDisclaimerModel> model);
    hui::View Build() override;

private:
    std::shared_ptr<StandaloneDisclaimerModel> model_;
    std::string leaveText_;
    std::string gotItText_;
    std::string agreeText_;
    std::string textDescription_;
};

class StandaloneDisclaimerMgr : public ns_hv_conf_universal_ui::IUuiStandaloneDisclaimerApiSink {
public:
    StandaloneDisclaimerMgr() = default;
    ~StandaloneDisclaimerMgr() override;
    StandaloneDisclaimerMgr(const StandaloneDisclaimerMgr&) = delete;
    StandaloneDisclaimerMgr& operator=(const StandaloneDisclaimerMgr&) = delete;

    ns_hv_conf_universal_ui::IUuiStandaloneDisclaimerApiSink* GetStandaloneDisclaimerApiSink() override {
        return this;
    }
    // Opens the identifier's window, or only refreshes it when it is open.
    void ShowStandaloneCustomDisclaimer(const ns_hv_conf_universal_ui::UuiCustomDisclaimerId& id) override;
    void UpdateStandaloneCustomDisclaimer(const ns_hv_conf_universal_ui::UuiCustomDisclaimerId& id) override;
    // Hides the window now and releases it after the current event.
    void CloseStandaloneCustomDisclaimer(const ns_hv_conf_universal_ui::UuiCustomDisclaimerId& id) override;
    void ActivateStandaloneCustomDisclaimer(const ns_hv_conf_universal_ui::UuiCustomDisclaimerId& id) override;

private:
    struct Entry {
        std::shared_ptr<StandaloneDisclaimerModel> model;
        std::shared_ptr<hui::HUIWindow> window;
    };
    void CreateStandaloneWindow(const ns_hv_conf_universal_ui::UuiCustomDisclaimerId& id,
                                const ns_hv_conf_universal_ui::UuiStandaloneCustomDisclaimerUiInfo& info);

    std::map<ns_hv_conf_universal_ui::UuiCustomDisclaimerId, Entry> entries_;
    // Lets the dark-mode functions installed on the theme's state find out
    // that this manager is gone.
    std::shared_ptr<StandaloneDisclaimerMgr*> self_ = std::make_shared<StandaloneDisclaimerMgr*>(this);
};
