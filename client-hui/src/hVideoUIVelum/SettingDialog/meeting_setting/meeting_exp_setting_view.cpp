/*
 * Builds one scrollable page that mixes appearance settings changed in place with rows that lead
 * on to further pages. The dropdown, toggles and theme cards bind states of the settings manager,
 * so the page keeps no values of its own. A row does not switch pages itself: its click calls
 * onItemSelected with the row's page, and the owner does the switching. That callback is copied
 * into the rows while Build runs, so the owner has to set it beforehand.
 */
#include "hVideoUIVelum/SettingDialog/meeting_setting/meeting_exp_setting_view.h"

#include <list>
#include <string>
#include <vector>

#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/labeled_arrow_item.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/theme_item_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

using hui::kUnbounded;

namespace {

using hres::Res;

// Takes a resource key, not finished text, and returns a plain view so that the result can sit in
// the same list as the dropdown, the theme block and the divider.
hui::View Toggle(const char* key, BoolSettingItemState& item) {
    SettingToggleView row(Res(key));
    row.BindItemStates(item);
    row.compactInsets = true;
    return row;
}

}  // namespace

hui::View MeetingExpSettingView::Build() {
    CMeetingSettingMgr* m = GetMeetingSettingMgr();
    // Everything below dereferences the manager, so without one the page ends here as an empty
    // stack.
    if (!m) return hui::VerticalStack();
    const std::string colorTitle = Res("LN_HUIST_Color_Mode_819462");
    // The selection is tied to the manager's colorModeState through select(), not to the local
    // value given to the constructor. The title is passed again as the accessible name because the
    // visible title is a separate text element.
    hui::View colorMode =
        hui::VerticalStack({hui::Text(colorTitle)
                                .typography(hui::Text::body)
                                .color(std::string(hui::textStrongerNeutral))
                                .id("setting.item.ColorMode"),
                            hui::Dropdown(hui::Bind<std::string>(std::string()))
                                .option(std::list<std::string>{Res("LN_Light_98869"), Res("LN_Dark_98869"),
                                                               Res("LN_Appearance_System_643379")})
                                .dropdownSize(hui::Dropdown::panelRow)
                                .select(m->colorModeState)
                                .percentWidth(1.f)
                                .accessibilityName(colorTitle)})
            .spacing(4)
            .percentWidth(1.f)
            .padding(8, 6, 8, 6);

    const std::string themeTitle = Res("LN_Theme_643379");
    // key is looked up as a resource, while image is handed to the card as it stands.
    struct Theme {
        const char* key;
        const char* image;
    };
    std::vector<hui::View> cards;
    // Numbers the cards in list order: Classic 0, Bloom 1, Agave 2, Rose 3. The cards share
    // themeIndexState and differ by this number, so inserting or reordering entries changes which
    // card a given state value refers to.
    int index = 0;
    for (const Theme& t : {Theme{"LN_Theme_Name_Classic_643379", "theme_classic.png"},
                           Theme{"LN_Theme_Name_Bloom_643379", "theme_bloom.svg"},
                           Theme{"LN_Theme_Name_Agave_643379", "theme_agave.svg"},
                           Theme{"LN_Theme_Name_Rose_643379", "theme_rose.svg"}})
        cards.push_back(SettingThemeItemView(Res(t.key), t.image, m->themeIndexState, index++));
    auto hint = [](const char* key) {
        return hui::Text(Res(key))
            .typography(hui::Text::caption)
            .color(std::string(hui::textNeutral))
            .padding(0, 6, 0, 6);
    };
    // themeHintState picks the line under the title: 0 gives the accent-colour hint and 1 the
    // wallpaper one, with no entry for other values. The enabled and visible states sit on the
    // outer stack, so title, hint and cards are disabled or hidden together.
    hui::View theme =
        hui::VerticalStack({hui::VerticalStack({hui::Text(themeTitle).typography(hui::Text::body).padding(0, 5, 0, 5),
                                                hui::MultiConditional(m->themeHintState, {})
                                                    .add(0, hint("LN_HUIST_Apply_An_Accent_Color_819462"))
                                                    .add(1, hint("LN_Theme_Disabled_By_WallPaper_1306454"))}),
                            hui::HorizontalStack(std::move(cards)).spacing(12)})
            .spacing(8)
            .accessibilityGroupName(themeTitle)
            .percentWidth(1.f)
            .padding(8)
            .enabled(m->themeItem.enabled)
            .visible(m->themeItem.visible);

    std::vector<hui::View> children = {colorMode,
                                       Toggle("LN_General_AlwaysUseDarkThemeForMeetings_1306454", m->alwaysDarkMeetingItem),
                                       theme,
                                       Toggle("LN_Toolbar_Dark_Right_Panel_1060393", m->darkRightPanelItem),
                                       hui::Divider().accessibilityFocusable(false).visible(m->appearanceDividerVisibleState)};
    // visible points at the manager's own state, so the loop binds that state and not a value read
    // when the table was made.
    struct Row {
        const char* key;
        MeetingSettingType page;
        hui::State<bool>* visible;
    };
    // Rows are created for all six pages and hidden through their states, so a page that becomes
    // available later can appear without another pass through this loop.
    for (const Row& r : {Row{"LN_HUIST_Display_819462", kMeetingSettingDisplay, &m->displayRowVisibleState},
                         Row{"LN_HUIST_Controls_819462", kMeetingSettingControls, &m->controlsRowVisibleState},
                         Row{"LN_MyVideo_60628", kMeetingSettingMyVideo, &m->myVideoRowVisibleState},
                         Row{"LN_HUIST_Participant_Video_819462", kMeetingSettingParticipantVideo,
                             &m->participantVideoRowVisibleState},
                         Row{"LN_Reactions_ToolBar_Title_122370", kMeetingSettingReactions, &m->reactionsRowVisibleState},
                         Row{"Chat", kMeetingSettingChat, &m->chatRowVisibleState}}) {
        LabeledArrowItem item;
        item.title = Res(r.key);
        // A null result means that the manager has no focus state for this page, and the item then
        // keeps its default.
        if (hui::State<bool>* focus = m->ReturnFocusState(r.page)) item.focused = *focus;
        // The handler holds its own copies of the callback and the page. The table behind r is a
        // temporary that is gone once the loop ends, and capturing this would tie the click to the
        // lifetime of this view object.
        auto select = onItemSelected;
        const MeetingSettingType page = r.page;
        item.onClick = [select, page] {
            if (select) select(page);
        };
        children.push_back(hui::View(item).visible(*r.visible));
    }
    return hui::ScrollView(hui::VerticalStack(std::move(children)).maxWidth(kUnbounded))
        .accessibilityName(Res("LN_Toolbar_Setting_Display_Controls_1060393"))
        .accessibilityIntent(hui::intentScrollArea)
        .maxWidth(kUnbounded);
}
