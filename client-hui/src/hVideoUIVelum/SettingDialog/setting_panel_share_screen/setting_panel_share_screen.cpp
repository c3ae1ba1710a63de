/*
 * Builds the main share-screen page and decides whether it or the advanced sub-page is shown.
 * SettingPanelShareScreen picks the flag that drives the switch, refreshes the model and hands the
 * same flag to both pages, so either can turn it. The main page's controls are bound to states of
 * the CSettingShareDataModel singleton, so a change goes to the model and not through this code.
 * The two pages also share view ids kept in the model, which let the button on one page move the
 * focus to the other.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_share_screen/setting_panel_share_screen.h"

#include <string>
#include <utility>

#include <hUI/controls.h>
#include <hUI/environment.h>
#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"
#include "hUIModule/theme_mgr.h"
#include "hVideoUIVelum/SettingDialog/meeting_setting_mgr.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_share_screen/share_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_radio_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"

namespace {

using hres::Res;

// Telemetry is reported under the window that hosts the page, so each control that sets a
// telemetry id here also needs this module.
hui::TelemetryModule ShareModule(bool inMeeting) { return (inMeeting ? hui::meetingWindowModule : hui::settingsWindowModule); }

// A section: its title over a framed box of rows.
hui::View Section(const std::string& title, hui::View heading, hui::VerticalStack box) {
    // The title names the box for accessibility, while the visible heading is a view of its own.
    // Callers therefore pass the same string to both, or the spoken and the shown name would
    // differ.
    return hui::VerticalStack{
        std::move(heading),
        box.padding(8)
            .border(hui::borderSubtleNeutral)
            .borderWidth(1)
            .borderRadius(10)
            .percentWidth(1.f)
            .accessibilityGroupName(title),
    }
        .spacing(12);
}

// Returns a Text and not a View, so that callers can still chain an id or a border radius onto it.
hui::Text ShareSectionTitle(const std::string& title, bool inMeeting) {
    return hui::Text(title)
        .typography(inMeeting ? hui::Text::body : hui::Text::pageTitle)
        .color(hui::textStrongerNeutral);
}

// Builds a padded row with two choices bound to an item that holds 0 or 1. The first key is the
// text for 0 and the second the text for 1, so swapping the keys would reverse what the user's
// choice means to the model.
hui::View Radio(const std::string& titleKey, const std::string& firstKey, const std::string& secondKey,
                EnabledIntItemState& item, const std::string& itemId = std::string()) {
    SettingRadioView radio(Res(titleKey), std::string(), Res(firstKey), Res(secondKey));
    // These two values must match what the model puts in the item. For the window size, a
    // full-screen policy of true is loaded as 1 and so selects the second choice.
    radio.firstValue = 0;
    radio.secondValue = 1;
    radio.groupValue = item.value;
    radio.enabled = item.enabled;
    radio.idSuffix = itemId;
    return hui::VerticalStack{radio}.padding(8);
}

// Sets up the texts, ids and telemetry of a toggle whose explanation is a tooltip. It binds no
// state: the caller must still connect the item, either through on and enabled or through
// BindItemStates.
SettingToggleView InfoToggle(const std::string& titleKey, const std::string& infoKey, const std::string& item,
                             const std::string& telemetryId, bool inMeeting) {
    SettingToggleView toggle(Res(titleKey), std::string());
    toggle.tooltip = Res(infoKey);
    toggle.id = item;
    toggle.telemetryId = telemetryId;
    toggle.telemetryModule = ShareModule(inMeeting);
    return toggle;
}

}  // namespace

// Chooses the flag, refreshes the model and only then creates the pages. The order matters because
// the advanced page copies its list of quality titles from the model while it is being built.
hui::View SettingPanelShareScreen::Build() {
    CSettingShareDataModel* model = CSettingShareDataModel::GetInstance();
    hui::Bind<bool> advanced = model->_advancedPageShown;
    // In a meeting the flag belongs to the meeting's settings manager, so the two windows can
    // stand on different pages. Without a manager the desktop flag chosen above stays in use.
    if (inMeeting_) {
        if (CMeetingSettingMgr* mgr = GetMeetingSettingMgr()) advanced = mgr->sharePanelFlagState;
    }
    model->Initialize();
    // Both page objects are constructed whichever is shown, as C++ evaluates the arguments first.
    // Their constructors only store the flag and the window kind, so this costs little.
    return hui::Conditional(advanced, SettingPanelShareScreenAdvanced(advanced, inMeeting_),
                            SettingPanelShareScreenBase(advanced, inMeeting_));
}

// Assembles three framed sections and the button that leads to the advanced page. Values and
// enabled states come from the model's items, while inMeeting changes the title size, the
// telemetry module, the dark mode, the scroll view's id and whether the rooms row appears.
hui::View SettingPanelShareScreenBase::Build() {
    CSettingShareDataModel* m = CSettingShareDataModel::GetInstance();
    const hui::TelemetryModule module = ShareModule(inMeeting);

    // When others share.
    const std::string othersTitle = Res("LN_HUIST_When_Others_Share_819462");
    // Choice 0 keeps the current size and choice 1 enters full screen, the same numbers the
    // model's update function tests for.
    auto windowSize = Radio("LN_HUIST_Window_Size_When_Viewing_819462", "LN_MaintainCurrentSize_199249",
                            "LN_HUIST_Enter_Into_Fullscreen_819462", m->_windowSizeItem);
    auto scaleToFit = InfoToggle("LN_HUIST_Scale_To_Fit_Content_819462", "LN_HUIST_Scale_Shared_Content_819462",
                                 "ShareScaleToFit", "jfelq0x1", inMeeting);
    scaleToFit.on = m->_scaleToFitItem.value;
    scaleToFit.enabled = m->_scaleToFitItem.enabled;
    auto sideBySide = InfoToggle("LN_HUIST_See_Shared_Content_819462", "LN_HUIST_View_Shared_Content_Directly_819462",
                                 "ShareSideBySide", "w8166hwc", inMeeting);
    sideBySide.BindItemStates(m->_sideBySideItem);
    hui::View others = Section(othersTitle,
                               ShareSectionTitle(othersTitle, inMeeting).borderRadius(4).id("setting.item.ShareSettingsOthers"),
                               hui::VerticalStack{windowSize, scaleToFit, sideBySide});

    // When I share.
    const std::string selfTitle = Res("LN_HUIST_When_I_Share_819462");
    // The item holds the position of the choice, not the host's own mode number; the model
    // converts between the two through share_settings.
    auto windowsShared = Radio("LN_HUIST_Windows_Shared_819462", "LN_HUIST_Choose_Individual_Windows_819462",
                               "LN_Setting_Share_Screen_Share_All_Windows_115653", m->_windowsSharedItem,
                               "ShareWinFromApp");
    SettingToggleView greenBorder(Res("LN_HUIST_Show_Green_Border_819462"));
    greenBorder.on = m->_greenBorderItem.value;
    greenBorder.enabled = m->_greenBorderItem.enabled;
    greenBorder.telemetryId = "wl90murc";
    greenBorder.telemetryModule = module;
    auto ownWindows = InfoToggle("LN_HUIST_Show_My_Halvo_Suite_819462", "LN_HUIST_When_Sharing_Your_819462",
                                 "ShareShowHalvoWindows", "q9pwu4hy", inMeeting);
    ownWindows.on = m->_showOwnWindowsItem.value;
    ownWindows.enabled = m->_showOwnWindowsItem.enabled;
    // This item is bound through a checkbox status and not a bool. The box is shown only while the
    // toggle above it is on, since it refines that choice.
    auto toolbar = hui::Checkbox(m->_sharingToolbarItem.status, Res("LN_HUIST_Include_Sharing_Toolbar_819462"))
                       .maxWidth(hui::kUnbounded)
                       .padding(8, 4, 8, 8)
                       .visible(m->_showOwnWindowsItem.value)
                       .enabled(m->_sharingToolbarItem.enabled)
                       .telemetryId("t7ijonid")
                       .telemetryModule(module);
    // The group carries the item's visibility, so the toggle and its checkbox disappear together
    // when the model reports the option as unavailable.
    auto ownWindowsGroup = hui::VerticalStack{ownWindows, toolbar}.spacing(4).visible(m->_showOwnWindowsItem.visible);
    hui::View self = Section(selfTitle, ShareSectionTitle(selfTitle, inMeeting).borderRadius(4).id("setting.item.ShareSettingsSelf"),
                             hui::VerticalStack{windowsShared, greenBorder, ownWindowsGroup});

    // The share button.
    const std::string buttonTitle = Res("LN_HUIST_Share_Button_Behavior_819462");
    auto buttonMeeting = Radio("LN_HUIST_Share_Button_Behavior_Meeting_819462", "LN_HUIST_Preview_Available_Content_819462",
                               "LN_HUIST_Share_Entire_Desktop_819462", m->_shareButtonMeetingItem);
    auto buttonRooms = Radio("LN_HUIST_Share_Button_Behavior_HR_819462", "LN_HUIST_Preview_Available_Content_819462",
                             "LN_HUIST_Share_Entire_Desktop_819462", m->_shareButtonRoomsItem);
    // The rooms choice is left out in a meeting, so there the section holds a single row.
    hui::View shareButton = Section(buttonTitle, ShareSectionTitle(buttonTitle, inMeeting),
                                    hui::VerticalStack{buttonMeeting, hui::Conditional(!inMeeting, buttonRooms)});

    // The click handlers capture these local copies and not the view object, so they do not depend
    // on this page object when they run.
    hui::Bind<bool> shown = advancedShown;
    hui::State<std::string> scrollId = m->_advancedScrollViewId;
    hui::State<std::string> backId = m->_backButtonId;
    // The first handler switches the page and the second moves the focus to the advanced page's
    // back button. The ids are read with Get inside the handler, at the time of the click, because
    // the advanced page may not have reported them when this page is built.
    auto advancedButton =
        hui::BasicButton(Res("LN_Advanced_114898"))
            .style(hui::BasicButton::secondary)
            .buttonSize(hui::BasicButton::inlineButton)
            .visible(m->_advancedButtonVisible)
            .telemetryId("hyhyie07")
            .telemetryModule(module)
            .idObserver(m->_advancedButtonId)
            .onClick(std::vector<std::function<void()>>{
                [shown]() mutable { shown.Write(true); },
                [scrollId, backId] { hui::Environment::Instance().FocusToView(scrollId.Get(), backId.Get()); },
            });

    auto page = hui::VerticalStack{others, self, shareButton, advancedButton}
                    .spacing(24)
                    .percentWidth(1.f)
                    .background(std::string())
                    .padding(16, 16, 16, 40);
    auto scroll = hui::ScrollView(page)
                      .accessibilityName(Res("Share Screen"))
                      .accessibilityIntent(hui::intentScrollArea)
                      .percentWidth(1.f)
                      .idObserver(m->_baseScrollViewId)
                      .darkMode(hui::ThemeMgr::GetInstance()->GetSettingDarkMode(inMeeting));
    // Only the desktop page sets this fixed id; in a meeting the view is known just through the id
    // observed above.
    if (!inMeeting) scroll.id("shareScreen.scrollView");
    return scroll;
}
