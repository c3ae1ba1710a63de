/*
 * Turns the make-host model's flags into the dialog's texts, binds those texts into a
 * ConfActionHostOwnerView body and passes the user's answer to the dialog sink. The static text
 * functions read a model's current values and change nothing; Build wraps them in bindings that
 * reach the model through a weak pointer. A click on either button goes through ConfActionAnswer,
 * which looks up the sink by the index stored in the model. The view owns neither model nor
 * window, so each use locks the weak pointer first and copes with the object being gone.
 */
#include "hVideoUIVelum/ConfAction/make_host_panel_view.h"

#include <vekbase/logging.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_placeholders.h"
#include "hUIModule/hres_text.h"
#include "hVideoUIVelum/ConfAction/conf_action_host_owner_view.h"
#include "hVideoUIVelum/ConfAction/hui_conf_user_action_manager.h"

namespace {

using hres::Res;

bool FullWidth() { return HUIClientMgr::getInstance()->IsFullWidthPunctuation(); }

}  // namespace

// With first "A.", a second text "See %@" and link text "more", the result is "A. See [more]", or
// "A.See [more]" when the language uses full-width punctuation.
std::string ConfActionGrantSentence(const std::string& first) {
    std::string second = Res("LN_Plist_Make_Cohost_Desc2_933407");
    if (!second.empty()) second = FillPlaceholders(second, {{"%@", "[" + Res("LN_Plist_Make_Cohost_Desc_Link_933407") + "]"}},
                                  PlaceholderFill::kFirst);
    if (!FullWidth()) second = " " + second;
    return first + second;
}

// The click handlers pass the result of a weak lock, so a null model means the dialog's model is
// already gone and the answer is dropped. The same happens when the manager has no sink for the
// index.
void ConfActionAnswer(const std::shared_ptr<ModifyCoOwnerModel>& model, bool confirm, const char* logPrefix) {
    if (!model) return;
    HuiConfUserActionDialogSink* sink = HuiConfUserActionManager::GetInstance()->GetHuiDialogSink(model->sinkIndex);
    if (!sink) return;
    HUI_LOG(logging::LOG_INFO) << logPrefix << (confirm ? " onConfirm sinkIndex: " : " onCancel sinkIndex: ")
                               << model->sinkIndex;
    // A model without a user key still sends its answer, with a default-constructed key.
    auto key = model->userKey.value_or(ns_hv_conf_universal_ui::UuiConfUserKey());
    if (confirm)
        sink->ConfirmDialog(key);
    else
        sink->CancelDialog(key);
}

MakeHostPanelView::MakeHostPanelView(const std::shared_ptr<MakeHostPanelModel>& model,
                                     std::shared_ptr<hui::HUIWindow> window)
    : model_(model), window_(window) {
    HUI_LOG(logging::LOG_INFO) << "[MakeHostPanelView] model: " << model.get();
}

std::string MakeHostPanelView::Title() { return Res("LN_Plist_Make_Host_Title_933407"); }

// Chooses the format by how many placeholders are needed. Immersive plus at least one app takes
// the Desc2 text, where "%1$@" receives the apps and "%2$@" the immersive item; any other case
// takes Desc1 with "%1$@" alone. With all three flags set, "%1$@" becomes collaboration,
// separator, play-together. With just the immersive flag set, the immersive item itself goes into
// "%1$@". No flag gives an empty text.
std::string MakeHostPanelView::Description(const MakeHostPanelModel& m) {
    bool a = m.stopImmersive.Get(), b = m.playToghtherHapp.Get(), c = m.collaborationHapp.Get();
    if (!a && !b && !c) return std::string();
    std::string format = Res(a && (b || c) ? "LN_Plist_Make_Host_Desc2_933407" : "LN_Plist_Make_Host_Desc1_933407");
    std::string immersive = a ? Res("LN_Plist_Make_Host_Item3_933407") : std::string();
    std::string playTogether = b ? Res("LN_Plist_Make_Host_Item1_933407") : std::string();
    std::string collaboration = c ? Res("LN_Plist_Make_Host_Item2_933407") : std::string();
    std::string sep = FullWidth() ? "\xEF\xBC\x8C" : ", ";
    std::string apps = b && c ? collaboration + sep + playTogether : b ? playTogether : c ? collaboration : immersive;
    format = FillPlaceholders(format, {{"%1$@", apps}}, PlaceholderFill::kFirst);
    if (a && (b || c)) format = FillPlaceholders(format, {{"%2$@", immersive}}, PlaceholderFill::kFirst);
    return format;
}

std::string MakeHostPanelView::Description2(const MakeHostPanelModel& m) {
    return m.psl.Get() ? Res("LN_Studio_Alert_ChangeHost_Content_391545") : std::string();
}

// Being allowed to modify the co-owner is not enough: the summary or the recording part must be
// visible too.
bool MakeHostPanelView::GrantSectionShown(const ModifyCoOwnerModel& m) {
    return m.canModifyCoOwner.Get() && (m.summary.visible.Get() || m.recording.visible.Get());
}

// The order decides: without the co-owner grant there is no tip, a shown grant section wins over
// the not-supported tip, and that tip appears just when the section is hidden.
std::string MakeHostPanelView::Tooltip(const MakeHostPanelModel& m) {
    if (!m.grantCoOwner.Get()) return std::string();
    if (GrantSectionShown(m)) return Res("LN_Plist_Make_Cohost_Desc_Link_Tip_933407");
    if (m.coOwnerNotSupported.Get()) return Res("LN_Plist_Coowner_Not_Support_Tip_933407");
    return std::string();
}

std::string MakeHostPanelView::LinkDescription(const MakeHostPanelModel& m) {
    if (!m.grantCoOwner.Get() || !GrantSectionShown(m)) return std::string();
    bool stops = m.stopImmersive.Get() || m.playToghtherHapp.Get() || m.collaborationHapp.Get();
    return ConfActionGrantSentence(Res(stops ? "LN_Plist_Make_Host_Desc3_933407" : "LN_Plist_Make_Cohost_Desc1_933407"));
}

// Tests the same three flags as Description, so the button speaks of stopping something exactly
// when Description has text.
std::string MakeHostPanelView::ConfirmText(const MakeHostPanelModel& m) {
    bool stops = m.stopImmersive.Get() || m.playToghtherHapp.Get() || m.collaborationHapp.Get();
    return Res(stops ? "LN_Apps_Stop_And_Change_749732" : "LN_Meeting_Change_Host_Title_123974");
}

// Once the model is gone the title is made with an empty user name.
std::string MakeHostPanelView::GetTitle() const {
    auto m = model_.lock();
    return ConfActionHostOwnerView::GetRealTitle(Title(), m ? m->userName.Get() : std::string());
}

void MakeHostPanelView::UpdateDialogTitle(const std::string& title) const {
    if (auto w = window_.lock()) w->SetTitle(title);
}

hui::View MakeHostPanelView::Build() {
    std::string learnMore = Res("LN_Learn_More_change_host_1298463");
    auto model = model_.lock();
    if (!model) return hui::View();
    Initialize();
    std::weak_ptr<MakeHostPanelModel> weak = model_;
    // Each text follows the model while it lives.
    auto text = [weak](std::string (*fn)(const MakeHostPanelModel&)) {
        // The function is run again on a freshly locked model, so the binding does not keep the
        // model alive and yields an empty text after its end.
        return hui::Bind<std::string>(hui::calc([weak, fn] {
            auto m = weak.lock();
            return m ? fn(*m) : std::string();
        }));
    };
    hui::Bind<std::string> realTitle;
    ConfActionHostOwnerView body;
    body.learnMoreAcc(learnMore)
        .title(Title())
        .description(text(&Description))
        .description2(text(&Description2))
        .linkDescription(text(&LinkDescription))
        .tooltipText(text(&Tooltip))
        .realTitleObserver(realTitle)
        .summary(model->summary)
        .recording(model->recording)
        .buttonCancel(Res("Cancel"),
                      [weak] { ConfActionAnswer(weak.lock(), false, "[MakeHostPanelView]"); })
        .buttonConfirm(text(&ConfirmText), [weak] { ConfActionAnswer(weak.lock(), true, "[MakeHostPanelView]"); })
        .userName(model->userName)
        .linkUrl(model->linkUrl)
        .darkMode(model->darkMode);
    return hui::View(body);
}
