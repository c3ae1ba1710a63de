/*
 * Builds the chat and reactions pages out of toggle rows and one dropdown bound to states that
 * live elsewhere. Both builders fetch the settings manager first and return an empty view when
 * there is none. The views hold no settings themselves: a change made in a row reaches the update
 * handler that the manager installed on that state, and the manager's refresh methods fill the
 * same states from the conference. The hand-gesture row also draws on the meetings model, so the
 * reactions page depends on two owners.
 */
#include "hVideoUIVelum/SettingDialog/meeting_setting/meeting_sub_pages.h"

#include <list>
#include <string>

#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"
#include "hVideoUIVelum/SettingDialog/meeting_setting_mgr.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/setting_panel_meetings_base.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

namespace {

using hres::Res;

// Takes the text key, not the finished text, and looks it up here. The item is bound by reference,
// so it has to belong to something that outlives the row, as the manager's items do. Rows that
// need an info text or a link can't use this helper and are put together by hand below.
SettingToggleView SubPageToggle(const char* key, BoolSettingItemState& item, const char* telemetryId, const char* itemId = "") {
    SettingToggleView row(Res(key));
    row.BindItemStates(item);
    row.compactInsets = true;
    row.telemetryId = telemetryId;
    row.telemetryModule = hui::meetingWindowModule;
    row.id = itemId;
    return row;
}

}  // namespace

// Neither row passes an item id, so both keep the empty default. The option numbers behind the two
// items are chosen in the manager's handlers, not here.
hui::View ChatSettingView::Build() {
    CMeetingSettingMgr* m = GetMeetingSettingMgr();
    if (!m) return hui::View();
    return hui::VerticalStack({SubPageToggle("LN_Show_Chat_Previews_314398", m->chatPreviewItem, "gajvjeti"),
                               SubPageToggle("LN_Halvo_App_Show_Chat_Bullets_569004", m->chatBulletsItem, "7tkqpicu")})
        .maxWidth(hui::kUnbounded);
}

// The title and info of the first row are kept in locals because they are used twice: once for the
// row itself and again for the accessibility name joined from them at the end.
hui::View ReactionSettingView::Build() {
    CMeetingSettingMgr* m = GetMeetingSettingMgr();
    if (!m) return hui::View();
    const std::string aboveTitle = Res("LN_HUIST_Show_Reactions_Above_819462");
    const std::string aboveInfo = Res("LN_HUIST_Show_Your_Reactions_819462");
    SettingToggleView above{hui::Bind<std::string>(aboveTitle), hui::Bind<std::string>(aboveInfo)};
    above.BindItemStates(m->reactionsAboveToolbarItem);
    above.compactInsets = true;
    above.telemetryId = "x29ksx70";
    above.telemetryModule = hui::meetingWindowModule;
    above.id = "MeetShowReactionsAboveToolbar";

    // The value is the meetings model's; the conference decides whether the row shows.
    SettingToggleView gestures{hui::Bind<std::string>(Res("LN_HUIST_Use_Hand_Gestures_819462")),
                               hui::Bind<std::string>(Res("LN_HUIST_Activate_The_Thumbs_819462"))};
    // The three states are bound one by one because no single item holds them all.
    // RefreshReactionPanelState in the manager fills the visible and enabled states and leaves the
    // value alone.
    gestures.on = CMeetingSettingDataModel::GetInstance()->handGesturesItem.value;
    gestures.visible = m->handGestureVisibleState;
    gestures.enabled = m->handGestureEnabledState;
    gestures.Extra().linkText = Res("LN_SettingsLearnMore_167323");
    gestures.Extra().linkUrl = SettingPanelMeetingsBase::kHandGestureHelpUrl;
    gestures.compactInsets = true;
    gestures.telemetryId = "8olqpxuq";
    gestures.telemetryModule = hui::meetingWindowModule;
    gestures.id = "MeetHandGestureReactions";

    // The order of the three options is a contract with the manager, which knows them only by
    // index. Picking the second entry stores 1, which the handler sends as level 2, and a level of
    // 3 read back selects the third entry. Reordering or adding an entry means changing both
    // mappings there.
    const std::string intensityTitle = Res("LN_Webinar_Reaction_Intensity_318269");
    hui::View intensity =
        hui::VerticalStack({hui::Text(intensityTitle).typography(hui::Text::body).color(std::string(hui::textStrongerNeutral)),
                            hui::Dropdown(hui::Bind<std::string>(std::string()))
                                .option(std::list<std::string>{Res("LN_Webinar_Reaction_Full_318269"),
                                                               Res("LN_Webinar_Reaction_Medium_318269"),
                                                               Res("LN_Webinar_Reaction_Hidden_318269")})
                                .dropdownSize(hui::Dropdown::panelRow)
                                .select(m->reactionIntensityState)
                                .percentWidth(1.f)
                                .accessibilityName(intensityTitle)
                                .telemetryId("w3tu5c6z")
                                .telemetryModule(hui::meetingWindowModule)})
            .spacing(4)
            .percentWidth(1.f)
            .padding(8)
            .visible(m->reactionIntensityVisibleState);
    // The first row is wrapped in a plain view so that its accessibility name can carry title and
    // info together, as "title, info".
    return hui::ScrollView(
               hui::VerticalStack({hui::View(above).accessibilityName(aboveTitle + ", " + aboveInfo),
                                   SubPageToggle("LN_HUIST_Animate_Emojis_819462", m->animateEmojisItem, "d1bhi3gm",
                                          "MeetAnimateEmojis"),
                                   gestures,
                                   SubPageToggle("LN_Setting_Play_Chime_CheckBox_426408", m->raiseHandChimeItem, "a6lgcq0b",
                                          "MeetPlayChimeHandRaised"),
                                   intensity})
                   .maxWidth(hui::kUnbounded))
        .accessibilityName(Res("LN_Reactions_ToolBar_Title_122370"))
        .accessibilityIntent(hui::intentScrollArea)
        .maxWidth(hui::kUnbounded);
}
