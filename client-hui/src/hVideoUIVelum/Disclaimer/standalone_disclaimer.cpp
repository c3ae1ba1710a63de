/*
 * Runs the standalone disclaimer windows on the host's requests. A show request queries the
 * conference API for texts and buttons, copies them into a model and opens a window whose view is
 * bound to that model; further requests for the same identifier refresh the model. Clicks travel
 * the other way: button handlers call the conference API with the model's identifier, while the
 * link opens in the default browser. Model and window sit together in entries_, and a model's
 * dark-mode handler is detached when its entry is closed or replaced, or when the manager is
 * destroyed.
 */
#include "hVideoUIVelum/Disclaimer/standalone_disclaimer.h"

#include <cmath>

#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_safe_link.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hUIModule/theme_mgr.h"
#include "hVideoUIVelum/Disclaimer/disclaimer_util.h"
#include "hVideoUIVelum/Disclaimer/disclaimer_window.h"

namespace uui = ns_hv_conf_universal_ui;

namespace {

constexpr std::uint32_t kStandaloneWindowStyle = 0x10100;
constexpr int kStandaloneWindowOption5 = 5;

// Walks the API chain afresh on each call and gives null as soon as one link is null, so callers
// must check the result every time.
uui::IUuiStandaloneDisclaimerApi* StandaloneApi() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    uui::IDisclaimerUniversalUiApi* disclaimer = root ? root->GetDisclaimerApi() : nullptr;
    uui::IUuiCustomDisclaimerApi* custom = disclaimer ? disclaimer->GetCustomDisclaimerApi() : nullptr;
    return custom ? custom->GetStandaloneDisclaimerApi() : nullptr;
}

// The task captures the shared pointer by value, which keeps the window alive until Close has run
// even if the caller has already dropped its entry.
void HideAndCloseLater(const std::shared_ptr<hui::HUIWindow>& window) {
    if (!window) return;
    window->Hide();
    // Released after the current event: the close may come from the window's own click.
    hui::Environment::Instance().PostTask([window] { window->Close(); });
}

}  // namespace

void StandaloneDisclaimerModel::UpdateFromUiInfo(const uui::UuiStandaloneCustomDisclaimerUiInfo& info) {
    title.Set(info.title.str());
    content.Set(info.content.str());
    if (!info.linkText.IsEmpty() && !info.linkUrl.IsEmpty()) {
        linkText.Set(info.linkText.str());
        linkAddress = info.linkUrl.str();
        linkVisible.Set(true);
    } else {
        // Text and address are cleared together, so an address from an earlier update cannot
        // linger: the text "Terms" with an empty address leaves both empty and the link hidden.
        linkText.Set(std::string());
        linkAddress.clear();
        linkVisible.Set(false);
    }
    // Only the value 1 shows a button; 0 or any other number hides it.
    leaveMeetingVisible.Set(info.leaveMeetingButton == 1);
    gotItVisible.Set(info.gotItButton == 1);
    agreeVisible.Set(info.agreeButton == 1);
}

// The button labels are loaded once here and stay fixed for this view; model updates change only
// the texts and visibility flags that come from the host.
StandaloneDisclaimerView::StandaloneDisclaimerView(std::shared_ptr<StandaloneDisclaimerModel> model)
    : model_(std::move(model)),
      leaveText_(hResString::LoadResString("Leave Meeting")),
      gotItText_(hResString::LoadResString("LN_Got_It_894327")),
      agreeText_(hResString::LoadResString("Agree")),
      textDescription_(hResString::LoadResString("Text")) {}

hui::View StandaloneDisclaimerView::Build() {
    if (!model_) return hui::View();
    StandaloneDisclaimerModel& m = *model_;
    std::weak_ptr<StandaloneDisclaimerModel> weak = model_;
    // Makes a click handler for one API method. The API is looked up at click time and the model
    // is held weakly, so a click does nothing once the model is released or the conference API is
    // unavailable.
    auto click = [weak](void (uui::IUuiStandaloneDisclaimerApi::*report)(const uui::UuiCustomDisclaimerId&)) {
        return [weak, report] {
            auto model = weak.lock();
            uui::IUuiStandaloneDisclaimerApi* api = StandaloneApi();
            if (model && api) (api->*report)(model->identifier);
        };
    };
    // The address is read from the model at click time, so the link follows the latest update
    // without the view being rebuilt.
    auto openLink = [weak] {
        auto model = weak.lock();
        // The address comes from the host: only a well-formed web address opens.
        if (model && IsSafeWebLink(model->linkAddress))
            hui::Environment::Instance().OpenUrlWithDefaultBrowser(model->linkAddress);
    };
    const std::string strong(hui::textStrongerNeutral);
    // Title, content, link and visibility flags are passed as states rather than copied values.
    // The content is drawn as HTML, but its accessible name is plain text: "<p>Hi</p>" is
    // announced as "Hi".
    return hui::VerticalStack{
        hui::Text(m.title).typography(hui::Text::display3).color(strong).padding(32, 32, 32, 24).percentWidth(1.f),
        hui::VerticalStack{
            hui::ScrollView(hui::Text(m.content)
                                .typography(hui::Text::body)
                                .color(strong)
                                .html(true)
                                .wrapMode(hui::Text::wrap)
                                .percentWidth(1.f)
                                .padding(8, 6, 8, 6))
                .accessibilityFocusable(true)
                .accessibilityName(DisclaimerUtil::HtmlToPlainText(m.content.Get()))
                .accessibilityDescription(textDescription_)
                .padding(0, 6, 4, 6)
                .background(std::string("bg/bg-darker-neutral"))
                .border(std::string("border/border-subtle-neutral"))
                .borderRadius(10)
                .percentWidth(1.f)
                .maxHeight(260.f)
                .id(kContentBoxId),
        }
            .spacing(16)
            .padding(32, 0, 32, 0)
            .percentWidth(1.f),
        hui::HorizontalStack{
            hui::Link(m.linkText)
                .typography(hui::Text::body)
                .visible(m.linkVisible)
                .maxWidth(200.f)
                .accessibilityName(m.linkText)
                .onClick(openLink)
                .id(kLinkId),
            hui::Spacer(),
            hui::BasicButton(leaveText_)
                .style(hui::BasicButton::secondary)
                .buttonSize(hui::BasicButton::inlineButton)
                .visible(m.leaveMeetingVisible)
                .onClick(click(&uui::IUuiStandaloneDisclaimerApi::OnLeaveMeetingClicked))
                .id(kLeaveId),
            hui::BasicButton(gotItText_)
                .style(hui::BasicButton::primary)
                .buttonSize(hui::BasicButton::inlineButton)
                .visible(m.gotItVisible)
                .onClick(click(&uui::IUuiStandaloneDisclaimerApi::OnGotItClicked))
                .id(kGotItId),
            hui::BasicButton(agreeText_)
                .style(hui::BasicButton::primary)
                .buttonSize(hui::BasicButton::inlineButton)
                .visible(m.agreeVisible)
                .onClick(click(&uui::IUuiStandaloneDisclaimerApi::OnAgreeClicked))
                .id(kAgreeId),
        }
            .alignItems(Layout::Alignment::centred)
            .spacing(16)
            .padding(32)
            .percentWidth(1.f),
    }
        .background(std::string(hui::bgDefault))
        .borderRadius(32)
        .width(600.f)
        .darkMode(m.darkMode);
}

// Clearing *self_ comes first, so a dark-mode handler that runs during the teardown sees null and
// leaves entries_ alone. Windows are closed directly here instead of in a posted task.
StandaloneDisclaimerMgr::~StandaloneDisclaimerMgr() {
    *self_ = nullptr;
    for (auto& [id, entry] : entries_) {
        if (entry.window) {
            entry.window->Hide();
            entry.window->Close();
        }
        if (entry.model) entry.model->darkMode.SetUpdate(nullptr);
    }
}

void StandaloneDisclaimerMgr::ShowStandaloneCustomDisclaimer(const uui::UuiCustomDisclaimerId& id) {
    uui::IUuiStandaloneDisclaimerApi* api = StandaloneApi();
    if (!api) return;
    uui::UuiStandaloneCustomDisclaimerUiInfo info;
    // A result other than 1 means there is no usable data: no window is opened and an existing one
    // keeps its contents.
    if (api->GetStandaloneDisclaimerInfo(id, info) != 1) return;
    auto it = entries_.find(id);
    // An open window gets new contents but is not placed or activated again. An entry lacking its
    // model or window falls through and is rebuilt.
    if (it != entries_.end() && it->second.model && it->second.window) {
        it->second.model->UpdateFromUiInfo(info);
        return;
    }
    CreateStandaloneWindow(id, info);
}

// The entry is stored only after the window exists, so a failed creation leaves entries_ as it
// was.
void StandaloneDisclaimerMgr::CreateStandaloneWindow(const uui::UuiCustomDisclaimerId& id,
                                                     const uui::UuiStandaloneCustomDisclaimerUiInfo& info) {
    auto model = std::make_shared<StandaloneDisclaimerModel>(id);
    model->darkMode = hui::ThemeMgr::GetInstance()->GetMeetingDarkMode();
    // Looks the window up by identifier each time, so it does nothing once
    // the entry or the manager is gone.
    std::weak_ptr<StandaloneDisclaimerMgr*> self = self_;
    model->darkMode.SetUpdate([self, id](const bool& dark) {
        auto mgr = self.lock();
        // Two checks are needed: the lock fails once the manager's self_ is released, while the
        // inner pointer is null already during its destructor.
        if (!mgr || !*mgr) return;
        auto it = (*mgr)->entries_.find(id);
        if (it != (*mgr)->entries_.end() && it->second.window) it->second.window->SetDarkMode(dark);
    });
    // The model must be filled before the view and the window title below read from it.
    model->UpdateFromUiInfo(info);

    hui::HUIWindow::WindowData data;
    data.styleFlags = kStandaloneWindowStyle;
    data.width = NAN;
    data.height = NAN;
    std::shared_ptr<hui::HUIWindow> window = hui::HUIWindow::Create(data);
    if (!window) {
        // The model is being abandoned, so its handler is removed before the early return.
        model->darkMode.SetUpdate(nullptr);
        return;
    }
    window->SetContent(StandaloneDisclaimerView(model));
    window->SetOption(kStandaloneWindowOption5);
    window->SetTitle(model->title.Get());
    // The handler above covers later theme changes only, and finds no entry for this window yet,
    // so the starting mode is set explicitly.
    window->SetDarkMode(model->darkMode.Get());
    // For a new identifier this inserts an empty entry and both checks below are skipped. For a
    // leftover one, the old model's handler and the old window are retired before being
    // overwritten.
    Entry& entry = entries_[id];
    if (entry.model && entry.model != model) entry.model->darkMode.SetUpdate(nullptr);
    if (entry.window && entry.window != window) HideAndCloseLater(entry.window);
    entry.model = model;
    entry.window = window;
    DisclaimerUtil::ShowAndActivateWindow(window);
}

// Never opens a window: an unknown identifier is ignored, and a failed query keeps the contents
// already shown.
void StandaloneDisclaimerMgr::UpdateStandaloneCustomDisclaimer(const uui::UuiCustomDisclaimerId& id) {
    auto it = entries_.find(id);
    if (it == entries_.end() || !it->second.model || !it->second.window) return;
    uui::IUuiStandaloneDisclaimerApi* api = StandaloneApi();
    if (!api) return;
    uui::UuiStandaloneCustomDisclaimerUiInfo info;
    if (api->GetStandaloneDisclaimerInfo(id, info) == 1) it->second.model->UpdateFromUiInfo(info);
}

void StandaloneDisclaimerMgr::CloseStandaloneCustomDisclaimer(const uui::UuiCustomDisclaimerId& id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    // The window is moved out so that it outlives the erase. With the entry gone before the posted
    // close runs, a new show request for the same identifier creates a fresh window instead of
    // refreshing the closing one.
    std::shared_ptr<hui::HUIWindow> window = std::move(it->second.window);
    if (it->second.model) it->second.model->darkMode.SetUpdate(nullptr);
    entries_.erase(it);
    HideAndCloseLater(window);
}

// Goes through the placement step again, so the window is repositioned as well as shown; the
// host's texts are not queried.
void StandaloneDisclaimerMgr::ActivateStandaloneCustomDisclaimer(const uui::UuiCustomDisclaimerId& id) {
    auto it = entries_.find(id);
    if (it != entries_.end() && it->second.window) DisclaimerUtil::ShowAndActivateWindow(it->second.window);
}
