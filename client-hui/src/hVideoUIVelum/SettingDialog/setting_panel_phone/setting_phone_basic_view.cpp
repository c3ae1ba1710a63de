/*
 * Assembles the phone settings page as one scrolling column. Build takes the shared model and the
 * view helper, passes their states to the section views and binds the visibility of cards and
 * sections to them, so what the page shows follows that state. The heading and the calling cards
 * form a first group with tighter gaps, and the other sections follow it in the same column. A
 * click on the link under the heading is reported to the host as an event with the link's
 * destination.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_basic_view.h"

#include <hUI/controls.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_cloud_pbx_view.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_holiday_hours_view.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_sections.h"

namespace {

constexpr int kReviewOfChangeEvent = 77;

// Returns the stack itself rather than a plain View, so callers can go on to chain a visibility,
// an id or a group name. The content is taken by value and moved into the stack.
hui::VerticalStack Card(std::vector<hui::View> content) {
    return hui::VerticalStack(std::move(content))
        .padding(8)
        .border(std::string("borderSubtleNeutral"))
        .borderWidth(1)
        .borderRadius(10)
        .percentWidth(hui::kFullWidth);
}

// A link of the calling-information text: the host opens its address.
void OpenCallingInformationLink(hui::Link::DestType, const std::string& destination) {
    // The link's type is ignored: whatever its kind, the destination is forwarded unchanged, boxed
    // as a Vek::CStringT<char>.
    HUIClientSettingEventParam param;
    param.event = static_cast<HUINewSettingEvent>(kReviewOfChangeEvent);
    param.value = hui::any(Vek::CStringT<char>(destination));
    HUIClientMgr::NotifyEvent(param);
}

}  // namespace

hui::View SettingPhoneBasicView::Build() {
    // Loaded once per process, on the first build.
    static const std::string callingInfo = hResString::LoadResString("LN_HUIST_Calling_Information_819462");
    static const std::string reviewOfChange = hResString::LoadResString("LN_HUIST_To_Review_Of_Change_819462");
    auto* m = CPhoneSettingDataModel::GetInstance();
    auto* helper = CNewSettingPanelPhoneViewHelper::GetInstance();

    // The link has its own visible and enabled states, while the title above it is bound to none
    // and stays when the link is hidden.
    auto heading = hui::VerticalStack(
                       {hui::Text(callingInfo)
                            .color(std::string("textStrongerNeutral"))
                            .typography(hui::Text::display3)
                            .borderRadius(4)
                            .id("setting.item.PhoneCallingInfo"),
                        hui::Link(reviewOfChange)
                            .typography(hui::Text::itemDescription)
                            .color(std::string("textNeutral"))
                            .visible(m->reviewOfChangeItem.visible)
                            .enabled(m->reviewOfChangeItem.enabled)
                            .id("setting.item.PhoneReviewOfChange")
                            .onLinkClicked(OpenCallingInformationLink)})
                       .spacing(4);

    // Filled by position, so the order here must match the order of the members in Bindings. Note
    // that the visibility of row 3 is passed ahead of rows 1, 2 and 4.
    SettingPhoneEmergAddrView::Bindings address{m->showEmergencyAddress,      m->emergencyAddressTitle.flag,
                                                m->emergencyAddressTitle.text, m->hasEmergencyAddress,
                                                m->emergencyAddressUpdate.flag, m->emergencyAddressRow3Item.visible,
                                                m->emergencyAddressRow1Item.visible, m->emergencyAddressRow2Item.visible,
                                                m->emergencyAddressRow4Item.visible};
    // The address section is gated by the helper's flag, not directly by a model state. The cloud
    // PBX view beside it has no gate here, so the card keeps content when the address is hidden.
    auto callingCard = Card({SettingPhoneCloudPbxView(m->companyNumberMode, m->directNumbers),
                             hui::View(SettingPhoneEmergAddrView(address, hui::State<std::string>()))
                                 .visible(helper->emergencyAddressSectionFlag)})
                           .accessibilityGroupName(callingInfo)
                           .id("setting.item.PhoneCallingCard");
    // Visibility is set on the card and not on the view inside it; otherwise hiding the section
    // would leave an empty bordered box.
    auto locationCard = Card({SettingPhoneLocationView()}).visible(m->locationItem.visible);
    auto hoursCard = Card({SettingPhoneBusinessHoursView(hui::State<std::string>(), m->businessHoursLines,
                                                         hui::State<std::string>(), hui::State<std::string>())})
                         .visible(m->callHandlingEnabled);
    // Two gates apply: holidayHoursEnabled picks whether the card takes part at all, and
    // callHandlingEnabled shows or hides it. With the first true and the second false, the card
    // exists but stays hidden. The card is an ordinary argument, so it is constructed even when
    // the first gate is false.
    auto holidayCard = hui::Conditional(
        m->holidayHoursEnabled,
        Card({SettingPhoneHolidayHoursView(HolidayHoursUiDataModel::GetInstance().entries, hui::State<bool>(false),
                                           hui::State<bool>(false), hui::State<bool>(false),
                                           hui::State<std::string>(std::string("View more")),
                                           hui::State<std::string>(std::string("Holiday Hours")))})
            .visible(m->callHandlingEnabled));
    // A stack of its own, so these cards sit 12 apart while the sections of the outer column are
    // 24 apart.
    auto firstGroup = hui::VerticalStack({heading, callingCard, locationCard, hoursCard, holidayCard}).spacing(12);

    // Also filled by position. The closing list of action indexes runs business hours busy,
    // business hours unanswered, closed hours busy, closed hours unanswered; a swapped pair would
    // tie a control to the wrong routing without a compile error.
    SettingPhoneVoiceMailView::Bindings voicemail{m->showVoicemailSection,
                                                  m->voicemailTopicsSwitchItem.visible,
                                                  m->recordVideoGreetingItem.visible,
                                                  m->manageVideoGreetingItem.visible,
                                                  m->videoGreetingItem.value,
                                                  m->callHandlingEnabled,
                                                  hui::State<bool>(false),
                                                  hui::State<bool>(false),
                                                  m->businessHoursType,
                                                  hui::State<std::string>(),
                                                  {m->routingBusinessBusy.actionIndex, m->routingBusinessUnanswered.actionIndex,
                                                   m->routingClosedBusy.actionIndex, m->routingClosedUnanswered.actionIndex}};
    // The order in this list is the order on the page. Voicemail has no visible call here because
    // its visibility state, showVoicemailSection, travels inside its bindings. Sections are
    // wrapped in hui::View where a visibility is chained onto them.
    auto column =
        hui::VerticalStack(
            {firstGroup, SettingPhoneRingtoneSetupView(),
             hui::View(SettingPhoneTabManagement()).visible(m->faxTabItem.visible),
             hui::View(SettingPhoneAudioEntryView()).visible(m->phoneAudioAvailable), SettingPhoneCallRefView(),
             hui::View(SettingPhoneTextMessagingView()).visible(m->showTextMessaging),
             hui::View(SettingPhoneBlocklistView()).visible(m->blocklistEnabled), SettingPhoneVoiceMailView(voicemail),
             hui::View(SettingPhoneDelegation(m->delegates)).visible(m->showDelegation),
             hui::View(SettingPhoneVisualUpdate()).visible(m->showVisualUpdate), SettingPhoneReportProblem(),
             SettingPhoneWebVersion(m->phoneVersionText, hui::State<std::vector<int>>(std::vector<int>{0}))})
            .spacing(24)
            .percentWidth(hui::kFullWidth)
            .background(std::string("fillDefault"))
            .padding(16, 16, 16, 40);
    // The scroll area holds the whole column, heading included, so nothing on the page stays fixed
    // while scrolling. Its accessible name is loaded again on each build, unlike the two static
    // strings at the top.
    return hui::ScrollView(column)
        .accessibilityName(hResString::LoadResString("Phone"))
        .accessibilityIntent(hui::intentScrollArea)
        .id("phone.scrollView")
        .percentWidth(hui::kFullWidth);
}
