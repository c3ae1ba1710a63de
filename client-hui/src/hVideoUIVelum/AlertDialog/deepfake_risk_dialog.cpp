// The deepfake risk cards of the alert manager, one per participant.
#include "hVideoUIVelum/AlertDialog/deepfake_risk_dialog.h"

#include <hUI/tokens.h>
#include <host/uui_deepfake.h>
#include <vekbase/logging.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/AlertDialog/alert_dialog_mgr.h"
#include "hVideoUIVelum/AlertDialog/alert_dialog_text.h"
#include "hVideoUIVelum/AlertDialog/deepfake_help.h"
#include "hVideoUIVelum/meeting_component/popup_dialog_mgr/popup_dialog_interface.h"

namespace uui = ns_hv_conf_universal_ui;

namespace {

// Each step hands a null on to the next, so the result is null when the root, the deepfake API or
// the logic is absent. Callers fetch it afresh for each use and test it before calling.
uui::IUuiRiskDetectedDialogLogic* RiskLogic() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    uui::IDeepfakeUniversalUiApi* api = root ? root->GetDeepfakeApi() : nullptr;
    return api ? api->GetRiskDetectedDialogLogic() : nullptr;
}

// Wraps a copy of the callback so that a click with none set does nothing. Calling an empty
// std::function directly would throw std::bad_function_call.
std::function<void()> Run(const std::function<void()>& fn) {
    return [fn] {
        if (fn) fn();
    };
}

}  // namespace

// Stacks a header, the description and one row of buttons. The texts and flags are binds which
// EnsureRiskEntry ties to the states of the card's entry, so the manager's update methods change
// those states instead of building the card again.
hui::View DeepfakeInfoTagView::Build() {
    const std::string strong(hui::textStrongerNeutral);
    // The popover's content is made later, when it opens, so its lambda takes copies of the
    // callback and the text rather than a pointer to this view.
    auto learnMore = onLearnMore;
    hui::View header = hui::HorizontalStack{
        hui::Text(title).typography(hui::Text::sectionTitle).color(strong).accessibilityFocusable(true),
        hui::IconButton(std::string(hui::IconButton::kInformationIcon))
            .style(hui::IconButton::pageIcon)
            .buttonSize(hui::IconButton::pageIconSize)
            .popover([learnMore, text = learnMoreText, strong] {
                return hui::View(hui::Link(text)
                                     .typography(hui::Text::itemTitle)
                                     .color(strong)
                                     .accessibilityIntent(hui::intentText)
                                     .padding(16)
                                     .maxWidth(320.f)
                                     .onClick(Run(learnMore)));
            })
            .popoverCanFocus(false)
            .padding(8, 0, 0, 0)
            .accessibilityName(std::string("Learn more about deepfake risk detection"))
            .accessibilityDescription(plainDescription)
            .accessibilityFocusable(true)
            .id(kInfoId),
        hui::Spacer(),
        hui::Badge(probabilityLabel).badgeStyle(hui::Badge::riskBadge).visible(probabilityVisible).id(kBadgeId),
    }
                             .alignItems(Layout::Alignment::centred);
    // This text is rendered as HTML, so a participant name must be escaped before it reaches the
    // bind. The unescaped variant goes only to the info button's accessibility description, which
    // is not markup.
    hui::View body = hui::Text(description)
                         .typography(hui::Text::body)
                         .color(std::string(hui::textNeutral))
                         .wrapMode(hui::Text::wrap)
                         .html(true)
                         .accessibilityIntent(hui::intentText)
                         .padding(0, 12, 0, 0)
                         .id(kDescriptionId);
    // Ignore is offered in both cases, but its partner and weight depend on canRemove. When true,
    // Ignore is secondary beside a danger-styled Remove; when false, Ignore is the primary button
    // beside Leave. Both variants of Ignore use the same id.
    hui::View buttons = hui::HorizontalStack{
        hui::Spacer(),
        hui::Conditional(canRemove,
                         hui::HorizontalStack{
                             hui::BasicButton(ignoreText).style(hui::BasicButton::secondary).onClick(Run(onIgnore)).id(kIgnoreId),
                             hui::Spacer(8, 0),
                             hui::BasicButton(removeText).style(hui::BasicButton::dangerPrimary).onClick(Run(onRemove)).id(kRemoveId),
                         },
                         hui::HorizontalStack{
                             hui::BasicButton(ignoreText).style(hui::BasicButton::primary).onClick(Run(onIgnore)).id(kIgnoreId),
                             hui::Spacer(8, 0),
                             hui::BasicButton(leaveText).style(hui::BasicButton::secondary).onClick(Run(onLeave)).id(kLeaveId),
                         }),
    }
                            .alignItems(Layout::Alignment::centred)
                            .padding(0, 24, 0, 0);
    return hui::VerticalStack{header, body, buttons}
        .padding(24)
        .background(std::string(hui::bgDefault))
        .borderRadius(12)
        .border(std::string(hui::borderSubtleNeutral))
        .borderWidth(1)
        .width(448.f);
}

// ---- The manager's risk-card operations.

void AlertDialogMgr::ShowDeepfakeRiskDetected(const uui::ConfInstParam& conf, std::uint32_t userId) {
    HUI_LOG(logging::LOG_INFO) << "ShowDeepfakeRiskDetected" << ", user_id = " << userId << " ";
    // Cards are keyed by user id alone, so a repeated warning about the same participant does not
    // stack a second card. If the open card is kept, its button reports go to the conference
    // stored last, because they read it from the entry when clicked.
    auto it = riskEntries_.find(userId);
    if (it != riskEntries_.end()) {
        const std::shared_ptr<DeepfakeRiskDialogEntry>& entry = it->second;
        if (entry && entry->popup && entry->popup->QueryWindowState()) {
            entry->conference = conf;  // still up: not rebuilt
            return;
        }
        // An entry whose window is gone has to leave the map first. EnsureRiskEntry returns early
        // when no popup can be created, and the dead entry would otherwise stay behind.
        riskEntries_.erase(it);
    }
    EnsureRiskEntry(conf, userId, nullptr);
}

// Fills a new entry from the risk logic, binds a view to its states, wires the callbacks, shows
// the popup and only then stores the entry. It does not look for an existing card: the caller must
// have dropped any earlier entry for this user, since the last line overwrites the slot without
// closing anything.
void AlertDialogMgr::EnsureRiskEntry(const uui::ConfInstParam& conf, std::uint32_t userId, void* parent) {
    auto entry = std::make_shared<DeepfakeRiskDialogEntry>();
    entry->conference = conf;
    entry->userId = userId;
    const std::string title = hResString::LoadResString("LN_Deepfake_Risk_Detected_Title_1161823");
    // Both templates stay in the entry so that a later change of name or detail can fill the whole
    // text again.
    entry->descriptionTemplate = hResString::LoadResString("LN_Deepfake_Risk_Desc_1161823");
    entry->probabilityTemplate = hResString::LoadResString("LN_Deepfake_Probability_1161823");
    const std::string ignore = hResString::LoadResString("LN_Deepfake_Ignore_1161823");
    const std::string remove = hResString::LoadResString("LN_Deepfake_Remove_Participant_1161823");
    const std::string leave = hResString::LoadResString("LN_Deepfake_Leave_Meeting_1161823");
    const std::string learnMore = hResString::LoadResString("LN_Deepfake_Learn_More_1161823");

    std::string name;
    std::string detail;
    // Without the logic the name and detail stay empty and canRemove keeps its false default, so
    // the card still appears, with Leave instead of Remove and no probability badge.
    if (uui::IUuiRiskDetectedDialogLogic* logic = RiskLogic()) {
        name = logic->GetParticipantName(conf, userId).str();
        detail = logic->GetRiskDetail(conf, userId).str();
        entry->probabilityAllowed = logic->GetDetailAvailability(conf, userId) == 1;
        entry->canRemove.Set(logic->GetRiskStatus(conf, userId) == 2);
    }
    entry->description.Set(FillTemplate(entry->descriptionTemplate, FormatBoldHtmlName(name)));
    entry->plainDescription.Set(FillTemplate(entry->descriptionTemplate, name));
    entry->probabilityText.Set(FillTemplate(entry->probabilityTemplate, detail));
    // The badge needs both permission and a value. A detail of "80%" shows it if availability was
    // 1; an empty detail hides it even then, and any other availability hides it whatever the
    // detail.
    entry->probabilityVisible.Set(entry->probabilityAllowed && !detail.empty());

    entry->popup = HUIClientMgr::getInstance()->GetPopupDialogMgr()->CreateRawPopupDialog();
    // Nothing has been stored yet, so the entry simply dies here and later updates for this user
    // find no card.
    if (!entry->popup) return;
    RawPopupDialogOptions options;
    options.width = 400;
    options.height = 0;
    entry->popup->SetOptions(options);

    // The entry owns the popup and the popup holds these callbacks. A strong capture would close
    // that circle and keep both alive for good.
    std::weak_ptr<DeepfakeRiskDialogEntry> weak = entry;
    auto report = [this, weak](uui::UuiDeepfakeDialogButtonType button) {
        auto e = weak.lock();
        if (!e) return;
        // Set before the logic is called, so that a close arriving during the call or after it is
        // not reported again as Ignore.
        e->handled = true;
        if (auto* logic = RiskLogic()) logic->OnRiskDialogButton(button, e->conference, e->userId);
        const std::uint32_t user = e->userId;
        // The close is posted so that the popup's click handler can return before its card is
        // taken down. The weak key is tested first because the manager may be gone by the time the
        // task runs.
        hui::Environment::Instance().PostTask([this, user, key = self_] {
            if (!key.expired()) CloseDeepfakeRiskDetected(user);
        });
    };
    DeepfakeInfoTagView view;
    view.title = title;
    view.ignoreText = ignore;
    view.removeText = remove;
    view.leaveText = leave;
    view.learnMoreText = learnMore;
    view.description = entry->description;
    view.plainDescription = entry->plainDescription;
    view.probabilityLabel = entry->probabilityText;
    view.canRemove = entry->canRemove;
    view.probabilityVisible = entry->probabilityVisible;
    view.onIgnore = [report] { report(uui::kDeepfakeButtonIgnore); };
    view.onRemove = [report] { report(uui::kDeepfakeButtonRemoveParticipant); };
    view.onLeave = [report] { report(uui::kDeepfakeButtonLeaveMeeting); };
    view.onLearnMore = [] { hui::Environment::Instance().OpenUrlWithDefaultBrowser(kDeepfakeHelpUrl); };
    entry->popup->SetContentView(std::make_shared<hui::View>(view));
    entry->popup->SetOnClosed([this, weak] {
        auto e = weak.lock();
        if (!e || e->handled) return;
        // Closing the card counts as ignoring it.
        if (auto* logic = RiskLogic()) logic->OnRiskDialogButton(uui::kDeepfakeButtonIgnore, e->conference, e->userId);
        // The window has closed but its entry is still in the map. The posted call removes it,
        // using the user id alone so that the task does not hold on to the entry.
        const std::uint32_t user = e->userId;
        hui::Environment::Instance().PostTask([this, user, key = self_] {
            if (!key.expired()) CloseDeepfakeRiskDetected(user);
        });
    });
    entry->popup->Show(parent);
    // The map is the entry's lasting owner. Without this the entry would end with the method and
    // the weak callbacks would find nothing to report.
    riskEntries_[userId] = entry;
}

// The conference plays no part in the lookup, so this closes the user's card whichever conference
// it was shown for.
void AlertDialogMgr::CloseDeepfakeRiskDetected(const uui::ConfInstParam&, std::uint32_t userId) {
    CloseDeepfakeRiskDetected(userId);
}

void AlertDialogMgr::CloseDeepfakeRiskDetected(std::uint32_t userId) {
    HUI_LOG(logging::LOG_INFO) << "CloseDeepfakeRiskDetected" << ", user_id = " << userId << " ";
    // Clears the close handler before closing, so that a close made by the program is not reported
    // as the user ignoring the warning. The popup is held in its own pointer because the entry may
    // be released before the posted close runs. While the manager is uninitializing, the close
    // happens at once instead of waiting for a task.
    auto closeCard = [this](const std::shared_ptr<DeepfakeRiskDialogEntry>& entry) {
        if (!entry || !entry->popup) return;
        std::shared_ptr<IHUIRawPopupDialog> popup = entry->popup;
        popup->SetOnClosed(nullptr);
        if (uninitializing_) {
            popup->Close();
        } else {
            hui::Environment::Instance().PostTask([popup] { popup->Close(); });
        }
    };
    // A user id of 0 closes every card. The map is emptied before the loop, so a call back into
    // the manager during a close cannot change what is being iterated.
    if (userId == 0) {
        auto all = std::move(riskEntries_);
        riskEntries_.clear();
        for (auto& [id, entry] : all) closeCard(entry);
        return;
    }
    auto it = riskEntries_.find(userId);
    if (it == riskEntries_.end()) return;
    // Taken out of the map before closing for the same reason: a nested call for this user then
    // finds no entry.
    std::shared_ptr<DeepfakeRiskDialogEntry> entry = std::move(it->second);
    riskEntries_.erase(it);
    closeCard(entry);
}

void AlertDialogMgr::UpdateRiskParticipantName(const uui::ConfInstParam&, std::uint32_t userId,
                                               const std::string& name) {
    auto it = riskEntries_.find(userId);
    if (it == riskEntries_.end() || !it->second) return;
    DeepfakeRiskDialogEntry& e = *it->second;
    // The two texts must change together: the marked-up one is what is seen, the plain one is what
    // accessibility tools are given.
    e.description.Set(FillTemplate(e.descriptionTemplate, FormatBoldHtmlName(name)));
    e.plainDescription.Set(FillTemplate(e.descriptionTemplate, name));
}

void AlertDialogMgr::UpdateRiskDetail(const uui::ConfInstParam&, std::uint32_t userId, const std::string& detail) {
    auto it = riskEntries_.find(userId);
    if (it == riskEntries_.end() || !it->second) return;
    DeepfakeRiskDialogEntry& e = *it->second;
    e.probabilityText.Set(FillTemplate(e.probabilityTemplate, detail));
    // The permission is the one read when the card was created, so a detail arriving later cannot
    // bring up a badge that was not allowed.
    e.probabilityVisible.Set(e.probabilityAllowed && !detail.empty());
}

void AlertDialogMgr::SetRiskEntryStatus(const uui::ConfInstParam&, std::uint32_t userId, int status) {
    auto it = riskEntries_.find(userId);
    // Only status 2 offers Remove; any other value switches the card to Leave. The same rule sets
    // the first state in EnsureRiskEntry.
    if (it != riskEntries_.end() && it->second) it->second->canRemove.Set(status == 2);
}
