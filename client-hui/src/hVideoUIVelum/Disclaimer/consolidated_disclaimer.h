#pragma once
// The consolidated form of the custom disclaimers: one window that lists
// every current disclaimer as an item, kept current on the host's update
// events, every click reported.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <hUI/hui.h>
#include <host/uui_disclaimer.h>

class ConsolidatedDisclaimerItemModel {
public:
    explicit ConsolidatedDisclaimerItemModel(ns_hv_conf_universal_ui::UuiCustomDisclaimerId id)
        : identifier(std::move(id)) {}

    // Speaks the action text once when the user's action has now been done.
    void UpdateFromUiInfo(const ns_hv_conf_universal_ui::UuiCustomDisclaimerUiInfo& info);

    ns_hv_conf_universal_ui::UuiCustomDisclaimerId identifier;
    hui::State<std::string> title;
    hui::State<std::string> content;  // HTML
    hui::State<bool> contentVisible{false};
    hui::State<bool> notFirst{false};
    hui::State<ns_hv_conf_universal_ui::UuiDisclaimerActionState> actionState;
    hui::State<std::string> actionText;
    hui::State<bool> actionVisible{false};
    hui::State<bool> actionEnabled{false};
    bool announcePending = false;
    std::function<void()> onActionTaken;

    // The plain text of one HTML state, made again only when the HTML changed.
    class PlainText {
    public:
        const std::string& Of(const std::string& html);

    private:
        bool valid_ = false;
        std::string html_;
        std::string text_;
    };
    PlainText plainTitle;
    PlainText plainContent;
};

class ConsolidatedDisclaimerModel : public std::enable_shared_from_this<ConsolidatedDisclaimerModel> {
public:
    using ItemList = std::vector<std::shared_ptr<ConsolidatedDisclaimerItemModel>>;

    // Replaces the whole list, in identifier order, and rebuilds the summary.
    // An identifier already listed keeps its item model, updated in place.
    void UpdateAllDisclaimerItems(
        const std::map<ns_hv_conf_universal_ui::UuiCustomDisclaimerId, ns_hv_conf_universal_ui::UuiCustomDisclaimerUiInfo>&
            items);
    // What assistive technology reads for the list: "title, done action,
    // content" per item, items joined by ". ", one "." at the end.
    void UpdateAccessibilitySummary();

    hui::State<std::string> title;
    hui::State<std::string> description;
    hui::State<bool> descriptionVisible{false};
    hui::Bind<bool> darkMode{false};
    hui::State<bool> changedNoticeVisible{false};
    hui::State<ItemList> items;
    hui::State<bool> leaveMeetingVisible{false};
    hui::State<bool> agreeVisible{false};
    hui::State<bool> gotItVisible{false};
    hui::State<std::string> accessibilitySummary;
    hui::State<bool> listFocused{false};
    bool itemActionTaken = false;
};

class ConsolidatedDisclaimerItemView : public hui::CustomView<ConsolidatedDisclaimerItemView> {
public:
    static constexpr const char* kDividerId = "consolidated_disclaimer.item.divider";
    static constexpr const char* kTitleId = "consolidated_disclaimer.item.title";
    static constexpr const char* kActionId = "consolidated_disclaimer.item.action";
    static constexpr const char* kContentId = "consolidated_disclaimer.item.content";

    explicit ConsolidatedDisclaimerItemView(std::shared_ptr<ConsolidatedDisclaimerItemModel> item)
        : item_(std::move(item)) {}
    hui::View Build() override;

private:
    std::shared_ptr<ConsolidatedDisclaimerItemModel> item_;
};

class ConsolidatedDisclaimerView : public hui::CustomView<ConsolidatedDisclaimerView> {
public:
    static constexpr const char* kDescriptionId = "consolidated_disclaimer.description";
    static constexpr const char* kNoticeId = "consolidated_disclaimer.changed_notice";
    static constexpr const char* kListId = "consolidated_disclaimer.list";
    static constexpr const char* kLeaveId = "consolidated_disclaimer.leave";
    static constexpr const char* kAgreeId = "consolidated_disclaimer.agree";
    static constexpr const char* kGotItId = "consolidated_disclaimer.got_it";

    explicit ConsolidatedDisclaimerView(std::shared_ptr<ConsolidatedDisclaimerModel> model);
    hui::View Build() override;

private:
    std::shared_ptr<ConsolidatedDisclaimerModel> model_;
    std::string leaveText_;
    std::string agreeText_;
    std::string gotItText_;
    std::string noticeText_;
    std::string textDescription_;
};

// The consolidated form's sink: one window for every current disclaimer.
class ConsolidatedDisclaimerMgr : public ns_hv_conf_universal_ui::IUuiConsolidatedDisclaimerApiSink {
public:
    ConsolidatedDisclaimerMgr() = default;
    ~ConsolidatedDisclaimerMgr() override;
    ConsolidatedDisclaimerMgr(const ConsolidatedDisclaimerMgr&) = delete;
    ConsolidatedDisclaimerMgr& operator=(const ConsolidatedDisclaimerMgr&) = delete;

    ns_hv_conf_universal_ui::IUuiConsolidatedDisclaimerApiSink* GetConsolidatedDisclaimerApiSink() override {
        return this;
    }
    // Opens the window, or refreshes it from the host and brings it forward.
    void ShowConsolidatedCustomDisclaimer() override;
    // Applies the flags in the order header, whole list, one item, buttons,
    // and then shows the changed notice.
    void UpdateConsolidatedCustomDisclaimer(const ns_hv_conf_universal_ui::UuiConsolidatedDisclaimerUpdate& update) override;
    // Hides the window now and releases it after the current event.
    void CloseConsolidatedCustomDisclaimer() override;
    void ActivateConsolidatedCustomDisclaimer() override;

    const std::shared_ptr<ConsolidatedDisclaimerModel>& Model() const { return model_; }

private:
    void InitModel();
    void RefreshFromHost();
    void RefreshButtons(ns_hv_conf_universal_ui::IUuiConsolidatedDisclaimerApi& api);
    void RefreshHeader(ns_hv_conf_universal_ui::IUuiConsolidatedDisclaimerApi& api);

    std::shared_ptr<ConsolidatedDisclaimerModel> model_;
    std::shared_ptr<hui::HUIWindow> window_;
    // Lets the dark-mode function installed on the theme's state find out
    // that this manager is gone.
    std::shared_ptr<ConsolidatedDisclaimerMgr*> self_ = std::make_shared<ConsolidatedDisclaimerMgr*>(this);
};
