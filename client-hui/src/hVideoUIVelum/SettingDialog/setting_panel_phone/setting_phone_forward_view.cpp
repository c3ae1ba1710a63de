/*
 * Shows where a routing type forwards its calls, and lets the user change that target or send a
 * new one. The constructor takes over the bindings of the type's block in the phone model; Build
 * derives the Save state and the accessible name from them and registers callbacks that derive
 * both again on a change. OnManage and OnSave look up the selected action at the click and open
 * the dialog or send the request that fits it.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_forward_view.h"

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_routing_actions.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_error_dialog.h"

namespace {

// Looks the block up in the model on each call, so the selected action is the one in force at that
// moment.
RoutingTypeData& Block(std::uint32_t routingType) {
    return CPhoneSettingDataModel::GetInstance()->GetRoutingTypeData(
        static_cast<halvo_sipcall_app::RoutingType>(routingType));
}

}  // namespace

SettingPhoneForwardView::SettingPhoneForwardView(std::uint32_t routing) : routingType(routing) {
    RoutingTypeData& block = Block(routing);
    forwardText = block.forwardText;
    errorShown = block.updateRoutingErrorTextEnable;
    saveShown = block.saveForwardExtensionVisible;
    saving = block.saveForwardExtensionActivityIndicator;
}

SettingPhoneForwardView::~SettingPhoneForwardView() {
    // Build's callbacks on these two bindings capture this, so they are removed before the view is
    // gone.
    errorShown.SetUpdate(nullptr);
    forwardText.SetUpdate(nullptr);
}

// Save needs a target other than the initial text of the selected action and no error on show.
// With that initial text still in the row, Save is off even without an error; a chosen number
// turns it on until an error appears.
void SettingPhoneForwardView::ApplySaveRule() {
    const std::string placeholder =
        CPhoneSettingDataModel::GetInitForwardText(Block(routingType).GetSelectedRoutingAction());
    saveEnabled.Set(!errorShown.Get() && forwardText.Get() != placeholder);
}

void SettingPhoneForwardView::ApplyAccessibilityRule() {
    manageAccessibilityName.Set(hResString::LoadResString("LN_HUIST_Forward_To_917148") + forwardText.Get());
}

void SettingPhoneForwardView::OnManage() {
    // Cleared before the action is looked up, so an old error goes away even when no dialog
    // matches the action.
    errorShown.Write(false);
    hui::DialogType type{};
    if (!ForwardDialogOf(Block(routingType).GetSelectedRoutingAction(), type)) return;
    // The request carries the routing type, since the dialog type alone does not say which row
    // asked.
    CPhoneSettingDataModel::GetInstance()->NotifyPopupDialog(type, DialogData{1, routingType});
}

void SettingPhoneForwardView::OnSave() {
    auto* model = CPhoneSettingDataModel::GetInstance();
    const auto type = static_cast<halvo_sipcall_app::RoutingType>(routingType);
    CPhoneSettingDataModel::Text sent;
    bool forwarding = true;
    // Each forwarding action has its own request; an action that does not forward ends below
    // without an indicator or an error window.
    switch (Block(routingType).GetSelectedRoutingAction()) {
        case halvo_sipcall_app::kRoutingActionForwardToExternalNumber:
            sent = model->RequestUpdateExternalPhoneNumber(type);
            break;
        case halvo_sipcall_app::kRoutingActionForwardToExternalContact:
            sent = model->RequestUpdateExternalExtension(type);
            break;
        case halvo_sipcall_app::kRoutingActionForwardToExtension: sent = model->RequestUpdateExtension(type); break;
        default: forwarding = false; break;
    }
    if (!forwarding) return;
    // The indicator only for a request that went out: no answer comes for
    // one that did not, and Save stays available to try again.
    if (!sent.IsEmpty()) {
        saving.Write(true);
        return;
    }
    SettingPhoneErrorDialog::Show(hResString::LoadResString("LN_Main_TAB_HRC_CLaim_Assets_Failed_890360"));
}

hui::View SettingPhoneForwardView::Build() {
    // Both derived states are set once here, because the callbacks below run on later changes.
    ApplySaveRule();
    ApplyAccessibilityRule();
    errorShown.SetUpdate([this] { ApplySaveRule(); });
    forwardText.SetUpdate([this] {
        ApplySaveRule();
        ApplyAccessibilityRule();
    });
    const std::string label = hResString::LoadResString("LN_HUIST_Forward_To_917148");
    auto target = hui::HorizontalStack({hui::Text(label).maxLines(1).borderRadius(4).id("setting.item."),
                                        hui::Text(forwardText)
                                            .color(std::string(hui::textNeutral))
                                            .maxWidth(300)
                                            .padding(2, 0, 0, 0)
                                            .id("phone.forward.text")})
                      .alignItems(Layout::Alignment::centred);
    auto buttons =
        hui::HorizontalStack(
            {hui::BasicButton(hResString::LoadResString("LN_Manage_19946"))
                 .buttonSize(hui::BasicButton::dialogButton)
                 .style(hui::BasicButton::secondary)
                 .accessibilityName(manageAccessibilityName)
                 .id("phone.forward.manage." + std::to_string(routingType))
                 .onClick([this] { OnManage(); }),
             hui::BasicButton(hResString::LoadResString("Save"))
                 .buttonSize(hui::BasicButton::dialogButton)
                 .loading(saving)
                 .visible(saveShown)
                 .enabled(saveEnabled)
                 .id("phone.forward.save." + std::to_string(routingType))
                 .onClick([this] { OnSave(); })})
            .spacing(8);
    return hui::VerticalStack({hui::HorizontalStack({target, buttons}).alignItems(Layout::Alignment::centred).justifyContent(Layout::JustifyContent::spaceBetween).percentWidth(1)})
        .spacing(16)
        .padding(8)
        .background(background)
        .percentWidth(1)
        .onHover([this](bool inside) {
            background.Set(inside ? std::string(hui::stateSubtleNeutralHover) : std::string());
        });
}
