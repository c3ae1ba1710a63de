/*
 * Builds the call-me-on switch with the list of numbers under it. Build first computes the
 * helper's list flag, then hooks the number list so that later changes recompute it, and binds the
 * toggle and the list to the shared state. Each number is drawn by Entry, whose two buttons send
 * an event with that entry's identifier to the host; the numbers themselves are not altered here.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_call_me_on_view.h"

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"

namespace {

constexpr int kEditCallOutEvent = 93;
constexpr int kDeleteCallOutEvent = 94;

void SendIdentifier(int event, const std::string& identifier) {
    HUIClientSettingEventParam param;
    param.event = static_cast<HUINewSettingEvent>(event);
    // The identifier is boxed as a Vek::CStringT<char>, not a std::string, so a receiver has to
    // unpack that type.
    param.value = hui::any(Vek::CStringT<char>(identifier));
    HUIClientMgr::NotifyEvent(param);
}

// One number; the buttons report the entry as it was shown.
hui::View Entry(const hui::any& item) {
    // An item that holds no CallOutInfo falls back to a default record, so its row is still built.
    const auto info = item.value_or(CPhoneSettingDataModel::CallOutInfo{});
    const auto* strings = CSettingComponentString::GetInstance();
    auto& on = CPhoneSettingDataModel::GetInstance()->callMeOnItem.value;
    const std::string id = info.identifier;
    // While the switch is off, both texts are disabled and the edit button is hidden, but delete
    // stays visible. The click handlers hold their own copy of id because info ends with this
    // call.
    return hui::HorizontalStack(
               {hui::Text(info.firstText).typography(hui::Text::body).color(std::string(hui::textStrongerNeutral)).width(181.f).enabled(on),
                hui::Text(info.secondText).typography(hui::Text::itemTitle).color(std::string(hui::textStrongerNeutral)).enabled(on),
                hui::IconButton("_VelumIcon_EditSmall")
                    .style(hui::IconButton::pageIcon)
                    .accessibilityName(strings->editText + " " + info.firstText + info.secondText)
                    .visible(on)
                    .padding(4, 0, 0, 0)
                    .onClick([id] { SendIdentifier(kEditCallOutEvent, id); }),
                hui::IconButton("_VelumIcon_TrashSmall")
                    .style(hui::IconButton::pageIcon)
                    .accessibilityName(strings->deleteText + " " + info.firstText + info.secondText)
                    .padding(4, 0, 0, 0)
                    .onClick([id] { SendIdentifier(kDeleteCallOutEvent, id); })})
        .alignItems(Layout::Alignment::centred)
        .padding(8);
}

}  // namespace

void SettingCallMeOnView::UpdateListFlag() {
    // The switch value plays no part: a visible row with two numbers gives true whether the
    // feature is on or off, while a visible row with no numbers, or a hidden row with two, gives
    // false.
    CNewSettingPanelPhoneViewHelper::GetInstance()->callMeOnListFlag.Set(
        CPhoneSettingDataModel::GetInstance()->callMeOnItem.visible.Get() && !items_.Get().empty());
}

hui::View SettingCallMeOnView::Build() {
    static const std::string title = hResString::LoadResString("LN_HUIST_Call_Me_On_819462");
    static const std::string description = hResString::LoadResString("LN_Setting_Phone_CallOut_Content_755347");
    static const std::string information = hResString::LoadResString("LN_Setting_Phone_CallOut_HelpTip_755347");
    auto* model = CPhoneSettingDataModel::GetInstance();

    // Run before the list is built, so the flag that controls its visibility already fits the
    // current numbers. The callback covers later changes, such as the last number being removed.
    UpdateListFlag();
    items_.SetUpdate(nullptr);
    items_.SetUpdate([this] { UpdateListFlag(); });

    SettingToggleView toggle(title, description);
    toggle.BindItemStates(model->callMeOnItem);
    toggle.tooltip = information;
    toggle.id = "PhoneCallMeOnSwitch";

    auto list = hui::VerticalStack({hui::View(hui::VerticalStack({hui::Loop(hui::TypedListModel<hui::any>(items_), Entry)}).padding(8))})
                    .percentWidth(1.f)
                    .borderWidth(1)
                    .borderRadius(8)
                    .border(std::string(hui::borderSubtleNeutral))
                    .padding(8)
                    .visible(CNewSettingPanelPhoneViewHelper::GetInstance()->callMeOnListFlag)
                    .id("setting.item.PhoneCallMeOnList");
    return hui::VerticalStack({toggle, list}).percentWidth(1.f);
}
