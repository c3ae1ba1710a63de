// The video pages of the meeting window's settings panel: the host's own
// video-settings view (page 1), how the user sees their own video (11) and
// how participants' video is shown (12). Pages 11 and 12 only lay out and
// bind the meetings model's records; the model writes a change back.
#include <string>

#include <hUI/external_view.h>
#include <hUI/hui.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"
#include "hVideoUIVelum/SettingDialog/meeting_setting/meeting_sub_pages.h"
#include "hVideoUIVelum/SettingDialog/meeting_setting_mgr.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

namespace {

using hui::kUnbounded;

// Used by the self-view radio buttons only; the toggles on these pages set no telemetry id or
// module.
constexpr hui::TelemetryModule kSelfViewTelemetryModule = hui::meetingWindowModule;

using hres::Res;

// Gives the pages a reference so that they can bind straight to the model's records. Pages 11 and
// 12 need only this model and so, unlike page 1, do not look up the settings manager.
CMeetingSettingDataModel& Meetings() { return *CMeetingSettingDataModel::GetInstance(); }

// Expects text that has already been looked up, not a resource key. The item is bound by reference
// and has to outlive the row, which holds for the records of the meetings model.
SettingToggleView VideoToggle(const std::string& title, BoolSettingItemState& item, const char* rowName) {
    SettingToggleView row(title);
    row.BindItemStates(item);
    row.compactInsets = true;
    row.id = rowName;
    return row;
}

// Serves as a heading in two places: above the radio group on the self-view choice, and as the
// first child inside the group on the participant page.
hui::Text ChoiceTitle(const std::string& text) {
    return hui::Text(text)
        .color(std::string(hui::textStrongerNeutral))
        .typography(hui::Text::itemTitle)
        .borderRadius(4)
        .padding(0, 0, 0, 8);
}

// Returns the radio button itself and not a general view, so the caller can go on chaining calls,
// as the collapse choice does to add its help text. The value is the mode number that this button
// stands for, not its position on the screen.
hui::RadioButton SelfViewButton(const std::string& label, int value, const char* telemetryId) {
    return hui::RadioButton(label, value)
        .telemetryId(telemetryId)
        .telemetryModule(kSelfViewTelemetryModule)
        .accessibilityName(label);
}

// Mode 0 shows the self view in the video, 2 collapses it, 1 hides it; the
// screen order is 0, 2, 1.
hui::View SelfViewChoice(IntSettingItemState& mode) {
    // One text serves three uses: the accessibility help of the collapse button, the popover of
    // the information icon and that icon's accessible name. The icon is forced enabled because the
    // whole group follows the enabled state of the mode, and the explanation should stay reachable
    // when the choice is locked.
    const std::string help = Res("LN_HUIST_Your_Video_Will_1225524");
    return hui::VerticalStack{
        ChoiceTitle(Res("LN_HUIST_Choose_How_You_1225524")),
        hui::RadioButtonGroup(
            mode.value,
            {
                SelfViewButton(Res("LN_HUIST_Show_In_Video_1225524"), 0, "selfview01"),
                hui::HorizontalStack{
                    SelfViewButton(Res("LN_HUIST_Collapse_Your_Self_1225524"), 2, "selfview02")
                        .accessibilityHelp(help),
                    hui::IconButton(hui::IconButton::kInformationIcon)
                        .style(hui::IconButton::pageIcon)
                        .buttonSize(hui::IconButton::pageIconSize)
                        .popover(BuildPopoverTextView(help))
                        .accessibilityName(help)
                        .forceEnabled()
                        .padding(1, 0, 0, 0),
                }
                    .alignItems(Layout::Alignment::centred),
                SelfViewButton(Res("LN_HUIST_Hide_Your_Self_1225524"), 1, "selfview03"),
            })
            .enabled(mode.enabled),
    }
        .spacing(8)
        .padding(8, 8, 8, 8);
}

}  // namespace

// Page 1 is the only one here that needs the settings manager, since the handle of the host's view
// is kept there. Without a manager the page is empty.
hui::View VideoSettingView::Build() {
    CMeetingSettingMgr* m = GetMeetingSettingMgr();
    if (!m) return hui::View();
    // Everything on the page is the host's view, stretched to the page less
    // the trailing edge.
    return hui::VerticalStack{hui::ExternalView(m->videoPreviewHandle).maxWidth(kUnbounded).maxHeight(kUnbounded)}
        .maxWidth(kUnbounded)
        .maxHeight(kUnbounded)
        .padding(Layout::EdgeSet::Right, 12);
}

// Both forms of the self-view setting are built up front as arguments, and the visible state of
// the mode record picks between them. They bind different records: the radio group writes a mode
// number, the toggle a plain on or off value.
hui::View MyVideoSettingView::Build() {
    CMeetingSettingDataModel& model = Meetings();
    // The conference offers either the self-view modes or only hiding.
    hui::View selfView = hui::Conditional(model.selfViewModeItem.visible, SelfViewChoice(model.selfViewModeItem),
                                          VideoToggle(Res("LN_HUIST_Hide_Your_Own_Video_819462"), model.hideMyVideoItem,
                                                 "MeetHideMyVideo"));
    // Held in a named variable because the tooltip is a field to be assigned and the helper has no
    // parameter for it.
    SettingToggleView stopOnLock =
        VideoToggle(Res("LN_HUIST_Stop_Audio_And_Video_819462"), model.stopOnLockItem, "MeetStopOnLock");
    stopOnLock.tooltip = Res("LN_HUIST_When_Your_Display_819462");
    return hui::ScrollView(hui::VerticalStack{
                               selfView,
                               VideoToggle(Res("LN_HUIST_Show_Me_AS_819462"), model.showMeAsSpeakerItem, "MeetShowAsSpeaker"),
                               stopOnLock,
                           })
        .accessibilityName(Res("LN_MyVideo_60628"))
        .accessibilityIntent(hui::intentScrollArea)
        .maxWidth(kUnbounded);
}

// The first row is built by hand because it passes two bound texts, which the shared toggle helper
// does not take. It is otherwise set up the same way, with its item bound and compact insets.
hui::View ParticipantVideoSettingView::Build() {
    CMeetingSettingDataModel& model = Meetings();
    SettingToggleView nonVideo(hui::Bind<std::string>(Res("Show Non-Video Participants")),
                               hui::Bind<std::string>(std::string()));
    nonVideo.BindItemStates(model.showNonVideoItem);
    nonVideo.compactInsets = true;
    nonVideo.id = "MeetShowNonVideoParticipants";

    // The radio values are indices and not head counts: choosing 25 participants stores 0 and
    // choosing 49 stores 1. Code that reads maxParticipantsItem has to translate them.
    const std::string maxTitle = Res("LN_HUIST_Maximum_Participant_819462");
    // The model forces 25 and disables the group when 49 is not offered.
    hui::View maxChoice =
        hui::VerticalStack{
            hui::RadioButtonGroup(model.maxParticipantsItem.value,
                                  {
                                      ChoiceTitle(maxTitle),
                                      hui::RadioButton(Res("LN_25Participants_199249"), 0).accessibilityName(maxTitle),
                                      hui::RadioButton(Res("LN_49Participants_199249"), 1).accessibilityName(maxTitle),
                                  })
                .enabled(model.maxParticipantsItem.enabled),
        }
            .spacing(8)
            .padding(8, 8, 8, 8);
    // Both parts sit in one scroll view, so the page can still be reached in full when the panel
    // is short.
    return hui::ScrollView(hui::VerticalStack{nonVideo, maxChoice})
        .accessibilityName(Res("LN_HUIST_Participant_Video_819462"))
        .accessibilityFocusable(true)
        .maxWidth(kUnbounded);
}
