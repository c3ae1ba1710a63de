#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/setting_panel_meetings_advanced.h"

#include <string>
#include <utility>

#include <hUI/controls.h>
#include <hUI/environment.h>
#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"
#include "hUIModule/hUIModule/hui_setting_queries.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_panel_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_back_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_button_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"

namespace {

using hres::Res;

hui::Text Heading(const std::string& text, const std::string& id) {
    return hui::Text(text).typography(hui::Text::sectionTitle).color(hui::textStrongerNeutral).borderRadius(4).id(id);
}

hui::VerticalStack& StyleBlock(hui::VerticalStack& block, const std::string& groupName) {
    return block.accessibilityGroupName(groupName)
        .padding(8)
        .border(hui::borderSubtleNeutral)
        .borderWidth(1)
        .borderRadius(10)
        .percentWidth(1.f);
}

SettingToggleView AdvancedToggle(const std::string& title, const std::string& description, const std::string& telemetryId,
                         const std::string& rowName) {
    SettingToggleView row(title, description);
    row.telemetryId = telemetryId;
    row.telemetryModule = hui::settingsWindowModule;
    row.id = rowName;
    return row;
}

// The disclaimer reset is offered only where the meeting context allows it.
void ResetDisclaimers() {
    if (!QueryResetDisclaimerVisible()) return;
    if (IVekConfMgrAPI* confMgr = GetConfMgrAPI()) confMgr->ResetMeetingDisclaimers();
}

// The back header; going back focuses the main list's advanced button.
hui::View AdvancedHeader(hui::Bind<bool> advancedShown, CMeetingPanelViewHelper* helper) {
    SettingBackView header(Res("LN_Advanced_114898"));
    header.onBack = [advanced = advancedShown, scrollId = helper->meetingScrollViewId,
                     buttonId = helper->advancedButtonId]() mutable {
        advanced.Write(false);
        // The main list is back and has reported its ids: focus its advanced button.
        hui::Environment::Instance().FocusToView(scrollId.Get(), buttonId.Get());
    };
    header.telemetryId = "94my1ade";
    header.telemetryModule = hui::settingsWindowModule;
    header.backButtonIdObserver = helper->advancedBackButtonId;
    return header;
}

// Meetings: stop incoming video, skip audio prompts, no automatic end, reset disclaimers.
hui::View MeetingsBlock(CMeetingSettingDataModel* model) {
    auto stopIncoming = AdvancedToggle(Res("LN_Setting_EnableStopIncomingVideoFeature_NewIM"),
                               Res("LN_HUIST_This_Setting_Allows_819462"), "j9zsyq0e", "MeetStopIncomingVideo");
    stopIncoming.BindItemStates(model->stopIncomingVideoItem);
    stopIncoming.descriptionAsHelp = true;

    auto skipPrompts = AdvancedToggle(Res("LN_HUIST_Skip_Audio_Prompts_819462"), Res("LN_HUIST_Do_Not_Show_Audio_819462"), "",
                              "MeetSkipAudioPromptsThirdParty");
    skipPrompts.BindItemStates(model->skipAudioPromptsItem);
    skipPrompts.descriptionAsHelp = true;

    auto notAutoEnd = AdvancedToggle(Res("LN_DontAutoEndMeeting_Setting_1041113"), std::string(), "35jv5xsb", "");
    notAutoEnd.BindItemStates(model->notAutoEndItem);

    SettingButtonView reset(Res("LN_Reset_Meeting_Disclaimers_747752"), Res("LN_HUIST_Re_enable_In_Meeting_819462"),
                            Res("LN_Group_Setting_Reset_Button_19895"));
    reset.onClick = ResetDisclaimers;
    reset.ignoreSelfText = true;
    reset.telemetryId = "wp7c61zb";
    reset.telemetryModule = hui::settingsWindowModule;
    reset.id = "MeetResetDisclaimers";
    reset.BindItemStates(model->resetDisclaimersItem);

    const std::string meetingsTitle = Res("LN_HUIST_Advanced_meeting_819462");
    hui::VerticalStack meetings{
        Heading(meetingsTitle, "setting.item.").padding(8), stopIncoming, skipPrompts, notAutoEnd, reset,
    };
    StyleBlock(meetings, meetingsTitle).visible(model->advancedMeetingVisible);
    return meetings;
}

// Advanced video. The incoming-video row stays visible whatever its record says.
hui::View VideoBlock(CMeetingSettingDataModel* model) {
    auto incoming = AdvancedToggle(Res("LN_HUIST_Optimize_Incoming_Video_819462"),
                           Res("LN_HUIST_Enables_Software_Based_819462"), "8lziair2", "MeetOptInVideoSR");
    incoming.descriptionAsHelp = true;
    incoming.on = model->optimizeIncomingVideoItem.value;
    incoming.enabled = model->optimizeIncomingVideoItem.enabled;

    auto outgoing = AdvancedToggle(Res("LN_HUIST_Optimize_Outgoing_Video_819462"), Res("LN_TipTemporalDenoise_199249"),
                           "hrvnuif0", "MeetOptOutVideoDN");
    outgoing.descriptionAsHelp = true;
    outgoing.on = model->optimizeOutgoingVideoItem.value;
    outgoing.enabled = model->optimizeOutgoingVideoItem.enabled;
    outgoing.visible = model->optimizeOutgoingVideoItem.visible;

    const std::string videoTitle = Res("LN_HUIST_Advanced_Video_819462");
    hui::VerticalStack video{Heading(videoTitle, "setting.item.").padding(8), incoming, outgoing};
    StyleBlock(video, videoTitle);
    return video;
}

// Hardware acceleration of receiving and sending video.
hui::View HardwareBlock(CMeetingSettingDataModel* model) {
    auto receiving = AdvancedToggle(Res("LN_HUIST_Receiving_Video_819462"), std::string(), "lfbc7493", "");
    receiving.BindItemStates(model->hwAccelReceivingItem);
    receiving.idIsFull = true;
    auto sending = AdvancedToggle(Res("LN_HUIST_Sending_Video_819462"), std::string(), "jz3zvdmb", "");
    sending.BindItemStates(model->hwAccelSendingItem);
    sending.idIsFull = true;

    const std::string hwTitle = Res("LN_HUIST_Use_Hardware_Acceleration_819462");
    hui::VerticalStack hardware{
        hui::VerticalStack{
            Heading(hwTitle, "setting.item.MeetVideoHWAccel"),
            hui::Text(Res("LN_HUIST_Conserve_CPU_Usage_819462"))
                .typography(hui::Text::itemDescription)
                .color(hui::textNeutral),
        }
            .padding(8),
        receiving,
        sending,
    };
    StyleBlock(hardware, hwTitle);
    return hardware;
}

}  // namespace

SettingPanelMeetingsAdvanced::SettingPanelMeetingsAdvanced(hui::Bind<bool> shown) : advancedShown(std::move(shown)) {}

hui::View SettingPanelMeetingsAdvanced::Build() {
    auto* model = CMeetingSettingDataModel::GetInstance();
    auto* helper = CMeetingPanelViewHelper::GetInstance();

    hui::View header = AdvancedHeader(advancedShown, helper);
    hui::View meetings = MeetingsBlock(model);
    hui::View video = VideoBlock(model);
    hui::View hardware = HardwareBlock(model);

    auto page = hui::VerticalStack{header, meetings, video, hardware}
                    .spacing(12)
                    .percentWidth(1.f)
                    .background(hui::fillDefault)
                    .idObserver(helper->advancedScrollViewId)
                    .padding(16, 16, 16, 40);
    return hui::ScrollView(page)
        .accessibilityName(Res("LN_HUIST_Meetings_A_Webinars_819462"))
        .accessibilityIntent(hui::intentScrollArea)
        .percentWidth(1.f)
        .id("meeting.advanced");
}
