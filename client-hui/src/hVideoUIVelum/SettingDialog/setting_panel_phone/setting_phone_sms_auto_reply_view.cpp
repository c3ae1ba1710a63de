/*
 * Builds the page that controls automatic text replies for two periods, business hours and closed
 * hours. The page view lays out a header and two cards, and gives each card its model states, a
 * pointer to its reply text and a period number. A card watches those states through computed
 * values, so it moves between a Set button and the reply text with its menu as the text comes and
 * goes. Clicks on the message actions change no text here: they send the host an event with the
 * period number, and the card follows the model's state.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_sms_auto_reply_view.h"

#include <hUI/controls.h>
#include <hUI/menu.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_title_view.h"

namespace {

// SendPeriodEvent casts these numbers to HUINewSettingEvent, so each must stay equal to the value
// the host handles for that action.
constexpr int kSetMessageEvent = 115;
constexpr int kEditMessageEvent = 116;
constexpr int kDeleteMessageEvent = 117;
const std::string kAutoReplyStrong = "textStrongerNeutral";

// The period travels in value as a plain int, and extra is false for all three actions, so the
// event number alone tells them apart. Delete on the closed-hours card, for example, sends event
// 117 with value 1.
void SendPeriodEvent(std::int32_t kind, int event) {
    HUIClientSettingEventParam param;
    param.event = static_cast<HUINewSettingEvent>(event);
    param.value = hui::any(static_cast<int>(kind));
    param.extra = hui::any(false);
    HUIClientMgr::NotifyEvent(param);
}

// Works on a copy of the pattern, so the shared string keeps its placeholder for the next caller.
// Only the first "%@" is replaced: "About %@" with the title "Closed hours" gives "About Closed
// hours". A pattern without the placeholder gives an empty name.
std::string LearnMoreName(const std::string& title) {
    std::string pattern = CSettingComponentString::GetInstance()->learnMoreAboutText;
    const auto at = pattern.find("%@");
    if (at == std::string::npos) return {};
    return pattern.replace(at, 2, title);
}

}  // namespace

hui::View SettingPhoneSmsAutoReplyView::Build() {
    const std::string title = hResString::LoadResString("LN_HUIST_SMS_Auto_Reply_1332120");
    auto* m = CPhoneSettingDataModel::GetInstance();
    auto* helper = CNewSettingPanelPhoneViewHelper::GetInstance();

    AdvancedTitleComponent header(title, helper->smsAutoReplyPageOpen);
    header.BindStates(std::string("phone.scrollView"), std::string("setting.item.PhoneSmsAutoReplyManage"));
    // Takes the id as it stands during this Build.
    header.backButtonId = backId_.Get();
    header.id = "setting.item.PhoneSmsAutoReplyTitle";

    // Kind 0 stands for business hours in the events this card sends, and the closed-hours card
    // below uses 1. Keep the number and the message state paired, or Edit and Delete would act on
    // another period than the one whose text is shown.
    auto business = SettingPhoneSmsAutoReplyItem(
        hResString::LoadResString("LN_HUIST_SMS_Auto_Reply_For_Business_Hours_1332120"),
        "setting.item.PhoneSmsAutoReplyBusinessHoursToggle", "setting.item.PhoneSmsAutoReplyBusinessHoursSetMessage",
        hResString::LoadResString("LN_HUIST_SMS_Auto_Reply_Business_Hours_Tooltip_1332120"),
        hResString::LoadResString("LN_HUIST_SMS_Auto_Reply_Toggle_Tooltip_1332120"), 0, m->smsAutoReplyBusinessHoursOn,
        m->smsAutoReplyBusinessHoursEnabled, &m->smsAutoReplyBusinessHoursMessage);
    auto closed = SettingPhoneSmsAutoReplyItem(
        hResString::LoadResString("LN_HUIST_SMS_Auto_Reply_For_Close_Hours_1332120"),
        "setting.item.PhoneSmsAutoReplyClosedHoursToggle", "setting.item.PhoneSmsAutoReplyClosedHoursSetMessage",
        hResString::LoadResString("LN_HUIST_SMS_Auto_Reply_Close_Hours_Tooltip_1332120"),
        hResString::LoadResString("LN_HUIST_SMS_Auto_Reply_Toggle_Tooltip_1332120"), 1, m->smsAutoReplyClosedHoursOn,
        m->smsAutoReplyClosedHoursEnabled, &m->smsAutoReplyClosedHoursMessage);

    auto page = hui::VerticalStack({hui::View(header).accessibilityName(title),
                                    hui::VerticalStack({business, closed}).spacing(24).percentWidth(hui::kFullWidth)})
                    .spacing(24)
                    .percentWidth(hui::kFullWidth)
                    .background(std::string("fillDefault"))
                    .padding(16);
    // Leaving by any means opens the phone page on its main screen next time.
    return hui::ScrollView(page).percentWidth(hui::kFullWidth).id("phoneSmsAutoReplyView").onDisappear([] {
        CNewSettingPanelPhoneViewHelper::GetInstance()->smsAutoReplyPageOpen.Set(false);
    });
}

// Keeps the message as a pointer, so the state it points to must still exist when Build reads it;
// here both come from the model instance. Null is allowed, and Build then uses a state of its own.
SettingPhoneSmsAutoReplyItem::SettingPhoneSmsAutoReplyItem(std::string title, std::string toggleId,
                                                           std::string setMessageId, std::string periodTooltip,
                                                           std::string toggleTooltip, std::int32_t kind,
                                                           hui::Bind<bool> on, hui::Bind<bool> enabled,
                                                           hui::State<std::string>* message)
    : title_(std::move(title)),
      toggleId_(std::move(toggleId)),
      setMessageId_(std::move(setMessageId)),
      periodTooltip_(std::move(periodTooltip)),
      toggleTooltip_(std::move(toggleTooltip)),
      kind_(kind),
      message_(message),
      on_(std::move(on)),
      enabled_(std::move(enabled)) {}

hui::View SettingPhoneSmsAutoReplyItem::Build() {
    const std::string editText = hResString::LoadResString("LN_HUIST_SMS_Auto_Reply_Edit_Message_1332120");
    const std::string deleteText = hResString::LoadResString("LN_HUIST_SMS_Auto_Reply_Delete_Message_1332120");
    const std::string setText = hResString::LoadResString("LN_HUIST_SMS_Auto_Reply_Set_Message_1332120");
    const std::string moreText = hResString::LoadResString("LN_HUIST_SMS_Auto_Reply_More_Options_1332120");
    // This handle, rather than message_, is what the lambdas below capture. Together with the
    // copies of the title, the enabled binding and the kind, it keeps them from needing this item
    // after Build returns.
    const hui::State<std::string> message = message_ ? *message_ : hui::State<std::string>();
    const std::int32_t kind = kind_;

    // One condition drives both the menu button and the body, so Edit and Delete are offered
    // exactly while there is a text to act on. An empty text counts as no message.
    const auto hasMessage = hui::calc([message] { return !message.Get().empty(); });
    // Read inside the calculation, so the name follows the text. The title "Closed hours" with the
    // reply "Back at 9" is read as "Closed hours, Back at 9"; without a reply the title stands
    // alone, with no trailing comma.
    const auto switchName = hui::calc([message, title = title_] {
        const std::string& text = message.Get();
        return text.empty() ? title : title + ", " + text;
    });
    // The tooltip over the switch gets mode 0 while the switch is enabled and mode 2 while it is
    // disabled. The numbers are converted to the enum directly, so they depend on its values.
    const auto trigger = hui::calc([enabled = enabled_] { return hui::PopoverTriggerMode(enabled.Get() ? 0 : 2); });

    auto info = hui::IconButton(hui::IconButton::kInformationIcon)
                    .style(hui::IconButton::pageIcon)
                    .buttonSize(hui::IconButton::pageIconSize)
                    .popover(BuildPopoverTextView(periodTooltip_))
                    .forceEnabled()
                    .accessibilityName(LearnMoreName(title_));
    // The id is built from the switch's id, as in
    // "setting.item.PhoneSmsAutoReplyClosedHoursToggle.more", so renaming the one renames the
    // other.
    auto more = hui::IconButton("_VelumIcon_EllipsesHorizontalSmall")
                    .style(hui::IconButton::pageIcon)
                    .buttonSize(hui::IconButton::pageIconSize)
                    .padding(0, 0, 8, 0)
                    .visible(hasMessage)
                    .accessibilityName(moreText)
                    .id(toggleId_ + ".more");
    // Neither item touches the message. After a delete the card changes only when the model's text
    // becomes empty, which hides this menu and brings the Set button back.
    hui::WithMenu(more, hui::Menu({hui::MenuItem(editText).onClick([kind] { SendPeriodEvent(kind, kEditMessageEvent); }),
                                   hui::MenuItem(deleteText).onClick(
                                       [kind] { SendPeriodEvent(kind, kDeleteMessageEvent); })}));
    // The tooltip and its trigger sit on the surrounding stack, not on the switch, because the
    // switch itself is disabled whenever enabled_ is false.
    auto toggle = hui::HorizontalStack({hui::Toggle(on_)
                                            .toggleSize(hui::Toggle::settingSwitch)
                                            .enabled(enabled_)
                                            .accessibilityName(switchName)
                                            .id(toggleId_)})
                      .padding(0)
                      .popover(BuildPopoverTextView(toggleTooltip_))
                      .popoverTriggerMode(hui::Bind<hui::PopoverTriggerMode>(trigger));
    auto header = hui::HorizontalStack({hui::HorizontalStack({hui::Text(title_).typography(hui::Text::itemTitle).color(kAutoReplyStrong).maxWidth(436.0f),
                                                              info})
                                            .spacing(4)
                                            .alignItems(Layout::Alignment::centred),
                                        hui::Spacer(), more, toggle})
                      .alignItems(Layout::Alignment::centred)
                      .justifyContent(Layout::JustifyContent::spaceBetween)
                      .padding(6, 0, 6, 0)
                      .percentWidth(hui::kFullWidth);
    // The reply takes no accessibility focus of its own; switchName carries the same text in the
    // switch's name. If that name changes, this text has to become reachable in another way.
    auto text = hui::HorizontalStack({hui::Text(message)
                                          .typography(hui::Text::itemTitle)
                                          .color(kAutoReplyStrong)
                                          .maxWidth(504.0f)
                                          .padding(13, 14, 13, 14)
                                          .accessibilityFocusable(false)
                                          .accessibilityChildrenPolicy(hui::childrenAsTextBlock)})
                    .percentWidth(hui::kFullWidth)
                    .maxWidth(504.0f)
                    .background(std::string("fillSubtlerPrimary"))
                    .borderRadius(12);
    auto setButton = hui::HorizontalStack({hui::BasicButton(setText)
                                               .style(hui::BasicButton::tertiary)
                                               .buttonSize(hui::BasicButton::dialogButton)
                                               .accessibilityName(setText)
                                               .id(setMessageId_)
                                               .onClick([kind] { SendPeriodEvent(kind, kSetMessageEvent); })})
                         .background(std::string("fillSubtlerPrimary"))
                         .borderRadius(12)
                         .padding(8, 8, 8, 0);
    // Both bodies are built, and the condition picks the one to show, so a text that arrives or
    // goes away needs no new Build.
    return hui::VerticalStack({header, hui::Conditional(hasMessage, text, setButton)})
        .spacing(0)
        .padding(16)
        .border(std::string("borderSubtleNeutral"))
        .borderWidth(1)
        .borderRadius(10)
        .percentWidth(hui::kFullWidth);
}
