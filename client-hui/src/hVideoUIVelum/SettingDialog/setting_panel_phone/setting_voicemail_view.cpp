#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_voicemail_view.h"

#include <hUI/controls.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_routing_actions.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_routing_option_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_dropdown_view.h"

namespace {

std::list<std::string> Labels(const SettingVoicemailView::Actions& actions) {
    std::list<std::string> labels;
    for (auto a : actions) labels.push_back(RoutingActionLabel(a));
    return labels;
}

}  // namespace

SettingVoicemailView::SettingVoicemailView(hui::Bind<int> busyIndex, hui::Bind<int> unansweredIndex, bool business)
    : businessHours(business), busyActionIndex(std::move(busyIndex)), unansweredActionIndex(std::move(unansweredIndex)) {
    auto* model = CPhoneSettingDataModel::GetInstance();
    busyActions = (business ? model->routingBusinessBusy : model->routingClosedBusy).routingActions;
    unansweredActions = (business ? model->routingBusinessUnanswered : model->routingClosedUnanswered).routingActions;
    ApplyLabelRule();
}

SettingVoicemailView::~SettingVoicemailView() {
    busyActionIndex.SetViewUpdate(nullptr);
    unansweredActionIndex.SetViewUpdate(nullptr);
    busyActions.SetViewUpdate(nullptr);
    unansweredActions.SetViewUpdate(nullptr);
}

void SettingVoicemailView::ApplyLabelRule() {
    busyLabels.Set(Labels(busyActions.Get()));
    unansweredLabels.Set(Labels(unansweredActions.Get()));
}

void SettingVoicemailView::ApplyVisibilityRule() {
    const auto busy = busyActions.Get();
    const auto unanswered = unansweredActions.Get();
    const int b = busyActionIndex.Get();
    const int u = unansweredActionIndex.Get();
    if (b < 0 || b >= static_cast<int>(busy.size()) || u < 0 || u >= static_cast<int>(unanswered.size())) return;
    // Both to voicemail: the voicemail settings show once, under the unanswered drop-down.
    busyOptionsShown.Set(busy[static_cast<std::size_t>(b)] != halvo_sipcall_app::kRoutingActionForwardToVoicemail ||
                         unanswered[static_cast<std::size_t>(u)] != halvo_sipcall_app::kRoutingActionForwardToVoicemail);
}

hui::View SettingVoicemailView::Build() {
    ApplyVisibilityRule();
    // View updates, so that the rule follows the indexes the host's routing
    // answer and the peer's choice set quietly. A new list runs it before the
    // model points the index into that list; the index's own quiet move runs
    // it again on the final state.
    busyActionIndex.SetViewUpdate([this] { ApplyVisibilityRule(); });
    unansweredActionIndex.SetViewUpdate([this] { ApplyVisibilityRule(); });
    busyActions.SetViewUpdate([this] {
        ApplyLabelRule();
        ApplyVisibilityRule();
    });
    unansweredActions.SetViewUpdate([this] {
        ApplyLabelRule();
        ApplyVisibilityRule();
    });

    auto* model = CPhoneSettingDataModel::GetInstance();
    auto dropdown = [&](const char* titleKey, hui::State<std::list<std::string>>& labels, const hui::Bind<int>& index,
                        const std::string& id) {
        SettingDropDownView2 view(hResString::LoadResString(titleKey), std::string(), labels);
        view.selectedIndex = index;
        view.width = 230;
        view.enabled = model->sipOptionWord2Bit16;
        view.id = id;
        return hui::View(view);
    };
    const std::uint32_t busyType = businessHours ? 1 : 3;
    const std::uint32_t unansweredType = businessHours ? 2 : 4;
    return hui::VerticalStack(
        {dropdown("LN_HUIST_Busy_On_Another_Call_917148", busyLabels, busyActionIndex,
                  "setting.item.PhoneRoutingAction" + std::to_string(busyType)),
         hui::View(SettingRoutingOptionView(busyType)).visible(busyOptionsShown),
         hui::Divider().padding(8).visible(busyOptionsShown),
         dropdown("LN_HUIST_Call_Unanswered_917148", unansweredLabels, unansweredActionIndex,
                  "setting.item.PhoneRoutingAction" + std::to_string(unansweredType)),
         SettingRoutingOptionView(unansweredType)});
}
