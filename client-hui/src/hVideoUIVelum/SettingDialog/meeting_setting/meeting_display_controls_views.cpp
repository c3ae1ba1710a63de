// The display (9) and controls (10) pages of the meeting window's settings
// panel. Their rows bind the meetings model's records, whose update functions
// write the user's changes; only the participants' local-time row binds the
// settings manager. The pages install no functions of their own.
#include <string>
#include <utility>
#include <vector>

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"
#include "hVideoUIVelum/SettingDialog/meeting_setting/meeting_sub_pages.h"
#include "hVideoUIVelum/SettingDialog/meeting_setting_mgr.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_button_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

using hui::kUnbounded;

namespace {

// The click handler casts this number to HUINewSettingEvent without a check, so a changed value
// still compiles and sends a different event.
constexpr int kEventWhoCanUnmute = 49;

using hres::Res;

// title is text that has already been looked up, while infoKey is a resource key that is looked up
// here. With a null infoKey the row's tooltip is left untouched. The record comes in by non-const
// reference because the row is bound to the model's own item and not to a snapshot of its value.
SettingToggleView ToggleRow(const std::string& title, BoolSettingItemState& item, const char* infoKey = nullptr) {
    SettingToggleView row(title);
    row.BindItemStates(item);
    row.compactInsets = true;
    row.telemetryModule = hui::meetingWindowModule;
    if (infoKey) row.tooltip = Res(infoKey);
    return row;
}

// The title serves as the accessible name of the scroll area, and no heading is drawn from it. The
// rows are taken by value and moved into the stack, so a caller can pass a braced list directly.
hui::View Page(const char* titleKey, std::vector<hui::View> rows) {
    return hui::ScrollView(hui::VerticalStack(std::move(rows)).maxWidth(kUnbounded))
        .accessibilityName(Res(titleKey))
        .accessibilityIntent(hui::intentScrollArea)
        .maxWidth(kUnbounded);
}

// One choice of the window mode: its radio button and the text under it.
hui::VerticalStack WindowChoice(const std::string& groupTitle, const char* labelKey, const char* textKey, int value) {
    // Used twice: as the visible text under the button and as the button's accessible description,
    // so a screen reader gets the explanation together with the choice.
    const std::string text = Res(textKey);
    // value is what the surrounding group's state holds while this button is the chosen one. The
    // group's title becomes the accessible name, and the button's own label remains its visible
    // text.
    return hui::VerticalStack({hui::RadioButton(Res(labelKey), value)
                                   .accessibilityName(groupTitle)
                                   .accessibilityDescription(text),
                               hui::Text(text)
                                   .typography(hui::Text::itemDescription)
                                   .color(std::string(hui::textNeutral))
                                   .padding(Layout::EdgeInsets{22, 0, 0, 0})});
}

// Shown instead of the dual-monitor row where the conference offers window-mode controls.
hui::View WindowModeBlock(IntSettingItemState& mode) {
    // The group binds mode.value, so the record itself stores the choice. Enabling applies to the
    // group, while visibility applies to the whole block with its spacing and padding, so a hidden
    // block leaves no empty frame of its own.
    const std::string title = Res("LN_HUIST_Meeting_Window_View_819462");
    // The last argument ties the button to the record: 0 here and 1 for the dual window below.
    // With mode.value at 1 the second button is the selected one, so swapping these numbers would
    // swap the meaning of the stored choice.
    hui::VerticalStack single =
        WindowChoice(title, "LN_HUIST_Single_Window_With_Tabs_819462", "LN_HUIST_One_Window_For_Video_819462", 0);
    single.padding(Layout::EdgeInsets{0, 8, 0, 8});
    return hui::VerticalStack(
               {hui::RadioButtonGroup(
                    mode.value,
                    {hui::Text(title).typography(hui::Text::body).color(std::string(hui::textStrongerNeutral)),
                     single,
                     WindowChoice(title, "LN_HUIST_Dual_Window_819462", "LN_HUIST_Separate_Windows_819462", 1)})
                    .enabled(mode.enabled)})
        .spacing(8)
        .padding(8)
        .visible(mode.visible);
}

}  // namespace

// Builds the window-mode block and the dual-monitor row together and makes no choice between them
// here. The records' own states decide what is seen, so a change of state needs no different list
// of rows.
hui::View DisplaySettingView::Build() {
    CMeetingSettingMgr* m = GetMeetingSettingMgr();
    // This check has to come before the rows are built, because the local-time row takes a
    // reference to an item inside the manager. Without a manager the whole page is empty, although
    // the other rows need just the model.
    if (!m) return hui::View();
    CMeetingSettingDataModel* model = CMeetingSettingDataModel::GetInstance();
    return Page("LN_HUIST_Display_819462",
                {WindowModeBlock(model->windowModeItem),
                 ToggleRow(Res("Use dual monitors"), model->dualMonitorItem, "LN_ShowParticipantVideo_199249"),
                 ToggleRow(Res("LN_HUIST_Keep_Participant_Name_819462"), model->keepNamesItem),
                 ToggleRow(Res("LN_HUIST_Show_Meeting_Tmer_819462"), model->showTimerItem,
                           "LN_HUIST_Only_You_Can_819462"),
                 ToggleRow(Res("LN_HUIST_Show_Participant_Profile_819462"), model->showProfilePicturesItem),
                 ToggleRow(Res("LN_HUIST_Show_The_Number_819462"), model->showTheNumberItem),
                 ToggleRow(Res("LN_Toolbar_Show_Participants_Local_Time_1060393"), m->participantLocalTimeItem,
                           "LN_Toolbar_Depending_On_Host_Settings_You_Might_Only_See_Local_Time_1060393")});
}

// Needs no manager, unlike the display page, because its rows all take their records from the
// model.
hui::View ControlsSettingView::Build() {
    CMeetingSettingDataModel* model = CMeetingSettingDataModel::GetInstance();
    // Other views of the push-to-talk row read the label from the model.
    model->spaceToUnmuteTitle = Res("LN_SettingsEnablePushToTalk_167323");

    const std::string unmuteTitle = Res("LN_SettingsWhoCanUnmute_167323");
    const std::string manage = Res("LN_Manage_467888");
    SettingButtonView unmute(unmuteTitle, std::string(), manage);
    unmute.BindItemStates(model->unmuteListItem);
    // The handler captures nothing, so it does not depend on this view or its locals still
    // existing when the button is clicked.
    unmute.onClick = [] { HUIClientMgr::NotifyEvent(static_cast<HUINewSettingEvent>(kEventWhoCanUnmute)); };

    // The push-to-talk row gets its title through Get(), as text and not as a state, so the
    // model's title must be set before this list is built. The last row's accessible name joins
    // title and button text: "A" and "B" are read as "A, B".
    return Page("LN_HUIST_Controls_819462",
                {ToggleRow(Res("LN_HUIST_Keep_Meeting_Controls_819462"), model->alwaysShowControlsItem),
                 ToggleRow(model->spaceToUnmuteTitle.Get(), model->spaceToUnmuteItem),
                 ToggleRow(Res("LN_HUIST_Play_Audio_Chime_819462"), model->playChimeItem,
                           "LN_HUIST_Only_You_Can_Hear_819462"),
                 ToggleRow(Res("LN_HUIST_Automatically_Copy_Link_819462"), model->autoCopyInviteItem),
                 hui::View(unmute).accessibilityName(unmuteTitle + ", " + manage)});
}
