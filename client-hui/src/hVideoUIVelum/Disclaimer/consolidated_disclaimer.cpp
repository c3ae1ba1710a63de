/*
 * Shows the current disclaimers as rows of one window and reports the user's clicks to the host.
 * The host drives the manager through show, update, close and activate calls; the manager then
 * pulls the data from the host's interface and writes it into the model's states, to which the
 * views are bound. A click on a row's action calls the host and leaves two marks, one on the item
 * and one on the list model, which a later update uses to speak the result and to return the
 * focus. A set window_ means the dialog is open, and updates are ignored without it.
 */
#include "hVideoUIVelum/Disclaimer/consolidated_disclaimer.h"

#include <cmath>

#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hUIModule/theme_mgr.h"
#include "hVideoUIVelum/Disclaimer/disclaimer_util.h"
#include "hVideoUIVelum/Disclaimer/disclaimer_window.h"

namespace uui = ns_hv_conf_universal_ui;

namespace {

constexpr std::uint32_t kDisclaimerWindowStyle = 0x10100;
constexpr int kWindowOption5 = 5;

// The interface is reached step by step from the universal-UI root at each call, and a missing
// step gives null. Nothing is cached, so the callers here check the result each time.
uui::IUuiCustomDisclaimerApi* CustomApi() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    uui::IDisclaimerUniversalUiApi* disclaimer = root ? root->GetDisclaimerApi() : nullptr;
    return disclaimer ? disclaimer->GetCustomDisclaimerApi() : nullptr;
}

uui::IUuiConsolidatedDisclaimerApi* ConsolidatedApi() {
    uui::IUuiCustomDisclaimerApi* custom = CustomApi();
    return custom ? custom->GetConsolidatedDisclaimerApi() : nullptr;
}

uui::IUuiCustomDisclaimerItemActionApi* ItemActionApi() {
    uui::IUuiCustomDisclaimerApi* custom = CustomApi();
    return custom ? custom->GetItemActionApi() : nullptr;
}

// A row stands for its disclaimer's identifier.
std::string ItemKey(const std::shared_ptr<ConsolidatedDisclaimerItemModel>& item) {
    // The separator keeps different pairs apart: kind 1 with id "23" gives "1:23", while kind 12
    // with id "3" gives "12:3".
    return std::to_string(item->identifier.kind) + ':' + item->identifier.id.str();
}

// Codes whose action is done: its text joins the summary and is spoken.
bool IsDoneCode(std::int32_t code) { return code == 2 || code == 4; }

}  // namespace

// ---- Models.

void ConsolidatedDisclaimerItemModel::UpdateFromUiInfo(const uui::UuiCustomDisclaimerUiInfo& info) {
    title.Set(info.title.str());
    content.Set(info.content.str());
    contentVisible.Set(!info.content.IsEmpty());
    actionState.Set(info.action);
    actionText.Set(info.action.text.str());
    // Code 0 means that the row has no action, so its button is hidden.
    actionVisible.Set(info.action.code != 0);
    actionEnabled.Set(info.action.enabled == 1);
    // announcePending is set by a click on this row, so a done state that arrives without a click
    // is not spoken. For example, a click at code 1 sets the mark, an update to code 2 speaks the
    // text and clears it, and a further update with code 2 stays silent. A code that is not done
    // leaves the mark for a later update.
    if (announcePending && IsDoneCode(info.action.code)) {
        hui::Environment::Instance().NotifyAccessibilityMessage(info.action.text.str());
        announcePending = false;
    }
}

void ConsolidatedDisclaimerModel::UpdateAllDisclaimerItems(
    const std::map<uui::UuiCustomDisclaimerId, uui::UuiCustomDisclaimerUiInfo>& entries) {
    // A whole new list drops the pending return of focus; it takes another click on an action to
    // ask for it again.
    itemActionTaken = false;
    // An identifier still listed keeps its item model, so its row keeps its
    // node and what the user started there, and only the states whose value
    // changed notify. Both the list and the map are in identifier order.
    const ItemList& old = items.Get();
    // Walks the old list and the new map side by side, which works because both are sorted. With
    // old A, C and new A, B, C, A is reused, B is made new while the walk waits at C, and C is
    // then reused. An old item that sorts before the current identifier has left the list and is
    // skipped. Breaking the order of either side would lose matches and rebuild rows.
    auto kept = old.begin();
    ItemList list;
    list.reserve(entries.size());
    // The model owns the items and the items own this callback, so a shared pointer here would
    // form a cycle and keep them all alive. It also means that the model must be owned by a
    // shared_ptr, as InitModel arranges; otherwise the weak pointer is empty and clicks leave no
    // mark.
    std::weak_ptr<ConsolidatedDisclaimerModel> weak = weak_from_this();
    for (const auto& [id, info] : entries) {
        while (kept != old.end() && (*kept)->identifier < id) ++kept;
        std::shared_ptr<ConsolidatedDisclaimerItemModel> item;
        if (kept != old.end() && (*kept)->identifier == id) {
            item = *kept++;
        } else {
            item = std::make_shared<ConsolidatedDisclaimerItemModel>(id);
            item->onActionTaken = [weak] {
                if (auto model = weak.lock()) model->itemActionTaken = true;
            };
        }
        // Set for reused items too, since an item may become the first one, or stop being it, when
        // others come or go. It controls the divider above the row.
        item->notFirst.Set(!list.empty());
        item->UpdateFromUiInfo(info);
        list.push_back(std::move(item));
    }
    items.Set(std::move(list));
    // Must follow the Set above, because the summary is built from the items state.
    UpdateAccessibilitySummary();
}

// valid_ makes the first call convert even when the HTML equals the initial empty html_. The
// returned reference points into this cache and its text changes at the next call with other HTML,
// which is why title and content each have a cache of their own.
const std::string& ConsolidatedDisclaimerItemModel::PlainText::Of(const std::string& html) {
    if (!valid_ || html != html_) {
        html_ = html;
        text_ = DisclaimerUtil::HtmlToPlainText(html);
        valid_ = true;
    }
    return text_;
}

// For an item with title "A", done action "Agreed" and content "B", followed by an item with title
// "C", the text grows to "A, Agreed, B", then "A, Agreed, B. C", and ends as "A, Agreed, B. C.".
// Empty parts add no separator, and an action that is not done is left out. Call it after any
// change to an item, since it does not follow the states by itself.
void ConsolidatedDisclaimerModel::UpdateAccessibilitySummary() {
    std::string text;
    auto append = [&text](const char* separator, const std::string& part) {
        if (!text.empty()) text += separator;
        text += part;
    };
    for (const auto& item : items.Get()) {
        const std::string& t = item->plainTitle.Of(item->title.Get());
        const std::string& c = item->plainContent.Of(item->content.Get());
        if (!t.empty()) append(". ", t);
        const std::string& action = item->actionText.Get();
        if (IsDoneCode(item->actionState.Get().code) && !action.empty()) append(", ", action);
        if (!c.empty()) append(", ", c);
    }
    if (!text.empty()) text += ".";
    accessibilitySummary.Set(std::move(text));
}

// ---- Views.

hui::View ConsolidatedDisclaimerItemView::Build() {
    if (!item_) return hui::View();
    ConsolidatedDisclaimerItemModel& item = *item_;
    // The click handler holds the item weakly, so a click that arrives after the item's end does
    // nothing.
    std::weak_ptr<ConsolidatedDisclaimerItemModel> weak = item_;
    auto act = [weak] {
        auto item = weak.lock();
        uui::IUuiCustomDisclaimerItemActionApi* api = ItemActionApi();
        if (!item || !api) return;
        // The code is read at the time of the click, not when the row was built, because updates
        // change it in place. Codes 3 and 1 go to different host calls; for other codes the click
        // has no effect and leaves no mark.
        const std::int32_t code = item->actionState.Get().code;
        if (code == 3) {
            api->DoItemActionForState3(GetActiveConfInstParam(), item->identifier);
        } else if (code == 1) {
            api->DoItemActionForState1(GetActiveConfInstParam(), item->identifier);
        } else {
            return;
        }
        // Marks that the user acted here: the item will speak its done text, and the callback lets
        // the list model take the focus back at the next single-item update.
        item->announcePending = true;
        if (item->onActionTaken) item->onActionTaken();
    };
    const std::string strong(hui::textStrongerNeutral);
    return hui::VerticalStack{
        hui::Divider().percentWidth(1.f).visible(item.notFirst).id(kDividerId),
        hui::HorizontalStack{
            hui::Text(item.title).typography(hui::Text::bodyLargeBold).color(strong).id(kTitleId),
            hui::Spacer(),
            hui::BasicButton(item.actionText)
                .style(hui::BasicButton::dangerSecondary)
                .buttonSize(hui::BasicButton::dialogButton)
                .visible(item.actionVisible)
                .enabled(item.actionEnabled)
                .onClick(act)
                .id(kActionId),
        }
            .alignItems(Layout::Alignment::centred)
            .padding(8, 6, 8, 6)
            .minHeight(32.f)
            .percentWidth(1.f),
        hui::Text(item.content)
            .typography(hui::Text::body)
            .color(strong)
            .html(true)
            .wrapMode(hui::Text::wrap)
            .visible(item.contentVisible)
            .percentWidth(1.f)
            .padding(8, 6, 8, 6)
            .id(kContentId),
    }
        .spacing(8)
        .percentWidth(1.f);
}

// The fixed labels are loaded once and kept for the view's life; the texts that can change come
// from the model's states.
ConsolidatedDisclaimerView::ConsolidatedDisclaimerView(std::shared_ptr<ConsolidatedDisclaimerModel> model)
    : model_(std::move(model)),
      leaveText_(hResString::LoadResString("Leave meeting")),
      agreeText_(hResString::LoadResString("Agree")),
      gotItText_(hResString::LoadResString("LN_Got_It_894327")),
      noticeText_(hResString::LoadResString("LN_HUI_Consolidated_Disclaimer_Changed_Notice_1097292")),
      textDescription_(hResString::LoadResString("Text")) {}

hui::View ConsolidatedDisclaimerView::Build() {
    if (!model_) return hui::View();
    ConsolidatedDisclaimerModel& m = *model_;
    std::weak_ptr<ConsolidatedDisclaimerModel> weak = model_;
    // Makes a click handler from a member function of the host's interface. The interface is
    // looked up when the click happens, so nothing stale is kept, and a missing interface turns
    // the click into nothing. The handlers just report: the window closes when the host calls the
    // manager's close method.
    auto click = [](void (uui::IUuiConsolidatedDisclaimerApi::*report)()) {
        return [report] {
            if (uui::IUuiConsolidatedDisclaimerApi* api = ConsolidatedApi()) (api->*report)();
        };
    };
    using ItemPtr = std::shared_ptr<ConsolidatedDisclaimerItemModel>;
    const std::string strong(hui::textStrongerNeutral);
    // The list scrolls inside its own maximum height, while title, description, notice and buttons
    // sit outside the scroll area.
    return hui::VerticalStack{
        hui::Text(m.title).typography(hui::Text::display3).color(strong).padding(32, 32, 32, 24).percentWidth(1.f),
        hui::VerticalStack{
            hui::Text(m.description)
                .typography(hui::Text::bodyLarge)
                .color(strong)
                .wrapMode(hui::Text::wrap)
                .visible(m.descriptionVisible)
                .percentWidth(1.f)
                .accessibilityIntent(hui::intentText)
                .id(kDescriptionId),
            hui::HorizontalStack{
                hui::Image(std::string("disclaimer_consolidated_icon.svg")).size(20, 20),
                hui::Text(noticeText_)
                    .typography(hui::Text::body)
                    .color(strong)
                    .wrapMode(hui::Text::wrap)
                    .accessibilityIntent(hui::intentText),
            }
                .alignItems(Layout::Alignment::leading)
                .spacing(8)
                .padding(16)
                .background(std::string(hui::fillSubtlerPrimary))
                .border(std::string("border/border-subtle-primary"))
                .borderRadius(12)
                .percentWidth(1.f)
                .visible(m.changedNoticeVisible)
                .id(kNoticeId),
            hui::ScrollView(hui::Loop(hui::TypedListModel<ItemPtr>(m.items), ItemKey,
                                      [](const ItemPtr& item) { return ConsolidatedDisclaimerItemView(item); }))
                .accessibilityFocusable(true)
                .accessibilityName(m.accessibilitySummary)
                .accessibilityDescription(textDescription_)
                .focused(m.listFocused)
                .onFocus([weak](bool focused) {
                    // Resets the state when the focus leaves the list. States notify on a changed
                    // value, so if it stayed true, the next request to focus the list would have
                    // no effect.
                    auto model = weak.lock();
                    if (model && !focused) model->listFocused.Set(false);
                })
                .padding(0, 6, 4, 6)
                .background(std::string("bg/bg-darker-neutral"))
                .border(std::string("border/border-subtle-neutral"))
                .borderRadius(10)
                .percentWidth(1.f)
                .maxHeight(260.f)
                .id(kListId),
        }
            .spacing(16)
            .padding(32, 0, 32, 0)
            .percentWidth(1.f),
        hui::HorizontalStack{
            hui::Spacer(),
            hui::BasicButton(leaveText_)
                .style(hui::BasicButton::secondary)
                .buttonSize(hui::BasicButton::inlineButton)
                .visible(m.leaveMeetingVisible)
                .onClick(click(&uui::IUuiConsolidatedDisclaimerApi::OnLeaveMeetingClicked))
                .id(kLeaveId),
            hui::BasicButton(agreeText_)
                .style(hui::BasicButton::primary)
                .buttonSize(hui::BasicButton::inlineButton)
                .visible(m.agreeVisible)
                .onClick(click(&uui::IUuiConsolidatedDisclaimerApi::OnAgreeClicked))
                .id(kAgreeId),
            hui::BasicButton(gotItText_)
                .style(hui::BasicButton::primary)
                .buttonSize(hui::BasicButton::inlineButton)
                .visible(m.gotItVisible)
                .onClick(click(&uui::IUuiConsolidatedDisclaimerApi::OnGotItClicked))
                .id(kGotItId),
        }
            .spacing(16)
            .padding(32)
            .percentWidth(1.f),
    }
        .background(std::string(hui::bgDefault))
        .borderRadius(32)
        .width(600.f)
        .darkMode(m.darkMode);
}

// ---- Manager.

ConsolidatedDisclaimerMgr::~ConsolidatedDisclaimerMgr() {
    *self_ = nullptr;
    // The pointer in self_ is cleared before this, so a dark-mode change raised while the window
    // closes finds no manager. Unlike the close method, the window is closed at once, with no
    // posted task.
    if (window_) {
        window_->Hide();
        window_->Close();
    }
    if (model_) model_->darkMode.SetUpdate(nullptr);
}

void ConsolidatedDisclaimerMgr::InitModel() {
    // A model can still be here without a window if an earlier show could not create one; its
    // dark-mode function is removed before the model is replaced.
    if (model_) model_->darkMode.SetUpdate(nullptr);
    model_ = std::make_shared<ConsolidatedDisclaimerModel>();
    // The binding comes from the theme manager and is assigned before SetUpdate, so the function
    // is installed on the theme's binding and not on the model's default one.
    model_->darkMode = hui::ThemeMgr::GetInstance()->GetMeetingDarkMode();
    // Two checks are needed in the function: the lock fails once the manager's members are
    // destroyed, and the null pointer covers the time while its destructor is still running.
    std::weak_ptr<ConsolidatedDisclaimerMgr*> self = self_;
    model_->darkMode.SetUpdate([self](const bool& dark) {
        auto mgr = self.lock();
        if (mgr && *mgr && (*mgr)->window_) (*mgr)->window_->SetDarkMode(dark);
    });
}

// Like RefreshButtons, this uses model_ unchecked, so callers must make sure that it exists.
void ConsolidatedDisclaimerMgr::RefreshHeader(uui::IUuiConsolidatedDisclaimerApi& api) {
    uui::UuiConsolidatedDisclaimerHeaderInfo header;
    api.GetHeaderInfo(header);
    model_->title.Set(header.title.str());
    model_->description.Set(header.description.str());
    model_->descriptionVisible.Set(!header.description.IsEmpty());
}

// A button shows when the host answers exactly 1; any other value hides it.
void ConsolidatedDisclaimerMgr::RefreshButtons(uui::IUuiConsolidatedDisclaimerApi& api) {
    model_->leaveMeetingVisible.Set(api.IsLeaveMeetingButtonVisible() == 1);
    model_->agreeVisible.Set(api.IsAgreeButtonVisible() == 1);
    model_->gotItVisible.Set(api.IsGotItButtonVisible() == 1);
}

void ConsolidatedDisclaimerMgr::RefreshFromHost() {
    uui::IUuiConsolidatedDisclaimerApi* api = ConsolidatedApi();
    if (!api || !model_) return;
    RefreshHeader(*api);
    std::map<uui::UuiCustomDisclaimerId, uui::UuiCustomDisclaimerUiInfo> items;
    // A result of 0 leaves the present items as they are instead of emptying the list.
    if (api->GetAllDisclaimerItems(items) != 0) model_->UpdateAllDisclaimerItems(items);
    RefreshButtons(*api);
    // A full refresh presents everything as current, so the changed notice goes away; an update
    // turns it on again.
    model_->changedNoticeVisible.Set(false);
}

void ConsolidatedDisclaimerMgr::ShowConsolidatedCustomDisclaimer() {
    if (window_) {
        RefreshFromHost();
    } else {
        // The model is filled before the window is made, because the title and the dark mode given
        // to the window below are read from it.
        InitModel();
        RefreshFromHost();
        hui::HUIWindow::WindowData data;
        data.styleFlags = kDisclaimerWindowStyle;
        data.width = NAN;
        data.height = NAN;
        std::shared_ptr<hui::HUIWindow> window = hui::HUIWindow::Create(data);
        // window_ stays null on failure, so the next show call starts over with a new model.
        if (!window) return;
        window->SetContent(ConsolidatedDisclaimerView(model_));
        window->SetOption(kWindowOption5);
        // The dark-mode function acts on window_, which is not yet set, so the starting value has
        // to be given by hand.
        window->SetDarkMode(model_->darkMode.Get());
        window_ = window;
        window_->SetTitle(model_->title.Get());
    }
    DisclaimerUtil::ShowAndActivateWindow(window_);
}

void ConsolidatedDisclaimerMgr::UpdateConsolidatedCustomDisclaimer(const uui::UuiConsolidatedDisclaimerUpdate& update) {
    // Without an open window there is nothing to update; the next show call reads everything from
    // the host anyway.
    if (!window_ || !model_ || update.flags == 0) return;
    uui::IUuiConsolidatedDisclaimerApi* api = ConsolidatedApi();
    if (!api) return;
    // The flags are bits and can be combined: header with buttons refreshes those two and leaves
    // the items alone.
    if (update.flags & uui::kConsolidatedUpdateHeader) {
        RefreshHeader(*api);
        window_->SetTitle(model_->title.Get());
    }
    if (update.flags & uui::kConsolidatedUpdateAllItems) {
        std::map<uui::UuiCustomDisclaimerId, uui::UuiCustomDisclaimerUiInfo> items;
        if (api->GetAllDisclaimerItems(items) != 0) model_->UpdateAllDisclaimerItems(items);
    }
    // Runs after the whole-list step, so with both flags set the identifier is searched in the new
    // list. An identifier that is not listed is ignored, not added.
    if (update.flags & uui::kConsolidatedUpdateItem) {
        uui::UuiCustomDisclaimerUiInfo info;
        if (api->GetDisclaimerItemInfo(update.id, info) != 0) {
            for (const auto& item : model_->items.Get()) {
                if (item->identifier == update.id) {
                    item->UpdateFromUiInfo(info);
                    break;
                }
            }
        }
        // Rebuilt here because updating a single item does not touch the list's spoken text.
        model_->UpdateAccessibilitySummary();
        // After the user's own action the list takes the focus back.
        if (model_->itemActionTaken) {
            // The mark is used up, so a later change that comes from the host alone does not pull
            // the focus to the list.
            model_->itemActionTaken = false;
            model_->listFocused.Set(true);
        }
    }
    if (update.flags & uui::kConsolidatedUpdateButtons) RefreshButtons(*api);
    model_->changedNoticeVisible.Set(true);
}

void ConsolidatedDisclaimerMgr::CloseConsolidatedCustomDisclaimer() {
    if (model_) model_->changedNoticeVisible.Set(false);
    // The window moves to a local first, so the manager already counts as closed while the rest
    // runs, and a show call made before the posted task builds a new window.
    std::shared_ptr<hui::HUIWindow> window = std::move(window_);
    window_.reset();
    // Must come before the reset below, as the function is reached through the model. The view in
    // the window has its own reference to the model, so dropping this one does not pull it from
    // under the view.
    if (model_) model_->darkMode.SetUpdate(nullptr);
    model_.reset();
    if (!window) return;
    // Hidden at once for the user; the posted task holds a shared pointer that keeps the window
    // alive until it has been closed.
    window->Hide();
    // Released after the current event: the close may come from the window's own click.
    hui::Environment::Instance().PostTask([window] { window->Close(); });
}

// Brings an open window forward without reading from the host, unlike the show call, and does
// nothing when none is open.
void ConsolidatedDisclaimerMgr::ActivateConsolidatedCustomDisclaimer() {
    if (window_) DisclaimerUtil::ShowAndActivateWindow(window_);
}
