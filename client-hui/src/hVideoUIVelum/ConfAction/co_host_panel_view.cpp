/*
 * Builds the content of the make-co-host and modify-co-host dialogs on one shared
 * ConfActionHostOwnerView, with a modify flag choosing the texts. The tooltip and the grant
 * sentence are worked out from the model's current values inside calculated binds. Those binds and
 * the button callbacks hold the model weakly: once it is gone the texts become empty and the
 * answer call receives a null model.
 */
#include "hVideoUIVelum/ConfAction/co_host_panel_view.h"

#include <vekbase/logging.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/ConfAction/conf_action_host_owner_view.h"
#include "hVideoUIVelum/ConfAction/make_host_panel_view.h"

namespace conf_action {

std::string CoHostTitle(bool modify) {
    return hResString::LoadResString(modify ? "LN_Plist_Modify_Cohost_Title_933407"
                                            : "LN_Plist_Make_Cohost_Title_933407");
}

// The order of the tests matters when making a co-host: without the grant there is no tip, a shown
// grant section gets the link tip, and only then can the not-supported tip apply. In that last
// case the link sentence is empty, so the body view puts the tip beside the title.
std::string CoHostTooltip(bool modify, const ModifyCoOwnerModel& m) {
    if (modify) return hResString::LoadResString("LN_Plist_Make_Cohost_Desc_Link_Tip_933407");
    if (!m.grantCoOwner.Get()) return std::string();
    if (MakeHostPanelView::GrantSectionShown(m))
        return hResString::LoadResString("LN_Plist_Make_Cohost_Desc_Link_Tip_933407");
    if (m.coOwnerNotSupported.Get()) return hResString::LoadResString("LN_Plist_Coowner_Not_Support_Tip_933407");
    return std::string();
}

std::string CoHostLinkDescription(bool modify, const ModifyCoOwnerModel& m) {
    // For make, this is the same condition under which CoHostTooltip returns the link tip, so
    // sentence and tip appear together.
    if (!modify && !(m.grantCoOwner.Get() && MakeHostPanelView::GrantSectionShown(m))) return std::string();
    return ConfActionGrantSentence(hResString::LoadResString("LN_Plist_Make_Cohost_Desc1_933407"));
}

hui::View BuildCoHostPanel(bool modify, const std::shared_ptr<ModifyCoOwnerModel>& model, const char* logPrefix) {
    std::weak_ptr<ModifyCoOwnerModel> weak = model;
    auto text = [weak, modify](std::string (*fn)(bool, const ModifyCoOwnerModel&)) {
        return hui::Bind<std::string>(hui::calc([weak, modify, fn] {
            auto m = weak.lock();
            return m ? fn(modify, *m) : std::string();
        }));
    };
    std::string prefix = logPrefix;
    hui::Bind<std::string> realTitle;
    ConfActionHostOwnerView body;
    body.title(CoHostTitle(modify))
        .realTitleObserver(realTitle)
        .linkDescription(text(&CoHostLinkDescription))
        .tooltipText(text(&CoHostTooltip))
        .summary(model->summary)
        .recording(model->recording)
        .buttonCancel(hResString::LoadResString("Cancel"),
                      [weak, prefix] { ConfActionAnswer(weak.lock(), false, prefix.c_str()); })
        .buttonConfirm(hResString::LoadResString("Confirm"),
                       [weak, prefix] { ConfActionAnswer(weak.lock(), true, prefix.c_str()); })
        .userName(model->userName)
        .linkUrl(model->linkUrl)
        .darkMode(model->darkMode);
    return hui::View(body);
}

}  // namespace conf_action

template <class Self, bool Modify>
std::string CoHostPanelViewImpl<Self, Modify>::GetTitle() const {
    auto m = model_.lock();
    // With the model gone the name is empty, and GetRealTitle then returns an empty title instead
    // of one with a bare placeholder.
    return ConfActionHostOwnerView::GetRealTitle(conf_action::CoHostTitle(Modify),
                                                 m ? m->userName.Get() : std::string());
}

template <class Self, bool Modify>
void CoHostPanelViewImpl<Self, Modify>::LogCreated(const void* model) {
    HUI_LOG(logging::LOG_INFO) << Prefix() << " model: " << model;
}

// The members above are defined only in this source file, so each pair of panel class and flag
// needs its instantiation here to link.
template class CoHostPanelViewImpl<MakeCoHostPanelView, false>;
template class CoHostPanelViewImpl<ModifyCoHostPanelView, true>;
