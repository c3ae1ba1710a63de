/*
 * Builds the advanced sub-page: a back row, a box of capture and transfer options and a box for
 * hardware acceleration. Helper functions each make one block from the model they are given, and
 * Build stacks the blocks and wires the way back to the main page. The drop-downs exchange
 * positions with the model and not values, so the order of their entries is part of the contract
 * with the model and its mappings. Blocks that may be unavailable are still created and hide
 * themselves through states in the model.
 */
#include <list>
#include <string>
#include <utility>
#include <vector>

#include <hUI/controls.h>
#include <hUI/environment.h>
#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"
#include "hUIModule/hUIModule/hui_help_links.h"
#include "hUIModule/theme_mgr.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_share_screen/setting_panel_share_screen.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_share_screen/share_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_back_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_title_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/warning_view.h"

namespace {

using hres::Res;

// Takes the stack by value, frames it and returns it as a VerticalStack, so that a caller can go
// on chaining; HardwareBox adds its help text this way.
hui::VerticalStack AdvancedBox(hui::VerticalStack box, const std::string& groupName) {
    box.padding(8)
        .border(hui::borderSubtleNeutral)
        .borderWidth(1)
        .borderRadius(10)
        .percentWidth(1.f)
        .accessibilityGroupName(groupName);
    return box;
}

// Returns a Text so that the caller can attach the id of the setting it labels.
hui::Text Label(const std::string& text) {
    return hui::Text(text).typography(hui::Text::body).color(hui::textStrongerNeutral).borderRadius(4);
}

// The capture mode with its help line and drop-down.
hui::View CaptureModeBlock(CSettingShareDataModel* m, hui::TelemetryModule module) {
    // The label is also the drop-down's accessible name, because the drop-down itself is created
    // with an empty string.
    const std::string label = Res("LN_ScreenCaptureMode_114898");
    // The linked and the plain help line are both built here, and _learnMoreLinkShown decides
    // below which of them appears. They use separate strings, so a change of wording has to be
    // made in both.
    auto link = hui::Link(Res("LN_HUIST_Choose_Learn_More_819462"))
                    .typography(hui::Text::itemDescription)
                    .color(hui::textNeutral)
                    .destination(std::string(kAdvancedScreenShareHelpUrl))
                    .destinationType(hui::Link::kWebAddress);
    auto plain = hui::Text(Res("LN_HUIST_Choose_Learn_More_Sdk_819462"))
                     .typography(hui::Text::itemDescription)
                     .color(hui::textNeutral);
    // The selected position is what _captureModeItem holds, and the model turns it into the host's
    // mode with CaptureModeOfIndex. Adding, removing or moving an entry therefore needs the same
    // change in the mappings. The first entry, position 0, is also what the model selects when the
    // host's share options can't be reached.
    auto modes = hui::Dropdown(std::string())
                     .option(std::list<std::string>{
                         Res("LN_Audio_Setting_NoiseSuppression_Auto_397103"), Res("LN_CaptureGPUCopyFilter_184871"),
                         Res("LN_CaptureADACopyFilter_184871"), Res("LN_CaptureADACopyWithoutFilter_184871"),
                         Res("LN_CaptureLegacy_184871")})
                     .select(m->_captureModeItem.value)
                     .dropdownSize(hui::Dropdown::panelRow)
                     .width(285.f)
                     .accessibilityName(label)
                     .enabled(m->_captureModeItem.enabled)
                     .telemetryId("f1ie4kze")
                     .telemetryModule(module);
    return hui::VerticalStack{
        hui::VerticalStack{Label(label).id("setting.item.ShareCaptureMode"),
                           hui::Conditional(m->_learnMoreLinkShown, link, plain)},
        modes,
    }
        .spacing(8)
        .padding(8);
}

// Optimise for video clips, and the quality offered when it is on. The
// quality titles are taken once, when the page is built.
hui::View VideoQualityGroup(CSettingShareDataModel* m) {
    // Only value and enabled are bound here, as the visibility belongs to the whole group and is
    // set on the stack that is returned.
    SettingToggleView optimize(Res("LN_Share_Video_Quality_CheckButton_Title_747740"));
    optimize.on = m->_optimizeVideoClipItem.value;
    optimize.enabled = m->_optimizeVideoClipItem.enabled;

    const std::string label = Res("LN_Share_Video_Quality_TextField_Description_610279");
    // The titles are a copy, while the selected position refers to the model's current list. If
    // the model rebuilds that list with other entries, this page must be built again to match.
    // Position 0, for instance, is 1080p 30fps without local 4K support but 4K 30fps with it.
    auto quality = hui::Dropdown(m->GetVideoQualityOptionTitles(), m->_videoQualityItem.value)
                       .dropdownSize(hui::Dropdown::panelRow)
                       .width(224.f)
                       .accessibilityName(label)
                       .enabled(m->_videoQualityItem.enabled);
    // The warning belongs to the 60 fps qualities. The model updates _highFrameRateSelected both
    // on loading and on a new selection, so the warning follows the drop-down without a rebuild.
    WarningView warning;
    warning.text = Res("LN_Share_Video_Quality_Tooltip_Description_1147260");
    // Label, drop-down and warning are hidden together while the optimisation is off; the stored
    // quality is not touched by that.
    auto block = hui::VerticalStack{Label(label).id("setting.item."), quality,
                                    hui::VerticalStack{warning}.visible(m->_highFrameRateSelected)}
                     .spacing(8)
                     .padding(8, 0, 8, 8)
                     .visible(m->_optimizeVideoClipItem.value);
    return hui::VerticalStack{optimize, block}.spacing(4).visible(m->_videoQualityVisible);
}

// Limit the frame rate, and the limit while it is on.
hui::View FrameRateGroup(CSettingShareDataModel* m, hui::TelemetryModule module) {
    // One string serves as the toggle's title and as the accessible name of the drop-down, which
    // has no visible label of its own.
    const std::string title = Res("LN_HUIST_Screen_Share_Frames_819462");
    SettingToggleView limit(title);
    limit.BindItemStates(m->_limitFpsItem);
    limit.telemetryId = "s3qrqwe6";
    limit.telemetryModule = module;
    // The item holds a position in this list and not a rate: 0 stands for the entry 15 and 6 for
    // the entry 1. The model converts it with FpsOfIndex and IndexOfFps, so this list and those
    // mappings must keep the same order and length.
    auto fps = hui::Dropdown(std::vector<std::string>{"15", "10", "8", "6", "4", "2", "1"}, m->_fpsItem.value)
                   .dropdownSize(hui::Dropdown::panelRow)
                   .width(110.f)
                   .padding(8, 0, 8, 8)
                   .accessibilityName(title)
                   .visible(m->_limitFpsItem.value)
                   .enabled(m->_fpsItem.enabled);
    // The limit's visible state hides both rows, while its value hides just the drop-down.
    return hui::VerticalStack{limit, fps}.spacing(4).visible(m->_limitFpsItem.visible);
}

// The description is used twice, as text under the heading and as accessibility help for the
// framed box.
hui::View HardwareBox(CSettingShareDataModel* m, hui::TelemetryModule module) {
    const std::string title = Res("LN_HUIST_Use_Hardware_Acceleration_819462");
    const std::string description = Res("LN_HUIST_Conserve_CPU_Usage_819462");
    SettingTitleView heading(title, description);
    heading.typography = hui::Text::sectionTitle;
    heading.id = "ShareUseHWAccel";
    SettingToggleView video(Res("LN_HUIST_Video_Sharing_819462"));
    video.BindItemStates(m->_videoShareHWAccelItem);
    video.idIsFull = true;
    video.telemetryId = "xms6qbb1";
    video.telemetryModule = module;
    return AdvancedBox(hui::VerticalStack{hui::VerticalStack{heading}.padding(8), video}, title).accessibilityHelp(description);
}

}  // namespace

// Builds the page for either window. The flag received from SettingPanelShareScreen is the one
// that selected this page, so clearing it is what leads back.
hui::View SettingPanelShareScreenAdvanced::Build() {
    CSettingShareDataModel* m = CSettingShareDataModel::GetInstance();
    const auto module = (inMeeting ? hui::meetingWindowModule : hui::settingsWindowModule);

    SettingBackView back(Res("LN_Advanced_114898"));
    back.typography = inMeeting ? hui::Text::body : hui::Text::pageTitle;
    back.telemetryId = "knd5l19j";
    back.telemetryModule = module;
    // Records the back button's id in the model, where the main page's Advanced button reads it to
    // place the focus.
    back.backButtonIdObserver = m->_backButtonId;
    // The flag and the two ids are captured by value, so the handler doesn't rely on this view
    // object. It clears the flag first, which brings the main page back, and then focuses the
    // button that opened this page, so keyboard users return to where they were.
    back.onBack = [shown = advancedShown, scrollId = m->_baseScrollViewId, buttonId = m->_advancedButtonId]() mutable {
        shown.Write(false);
        hui::Environment::Instance().FocusToView(scrollId.Get(), buttonId.Get());
    };

    const std::string shareTitle = Res("LN_HUIST_Advanced_Share_Screen_819462");
    // This toggle and the TCP one go to the host's share options through the model, while the
    // system picker between them is stored as a policy.
    SettingToggleView selectedApp(Res("LN_ShareSelectedApp_114898"));
    selectedApp.on = m->_selectedAppOnlyItem.value;
    selectedApp.enabled = m->_selectedAppOnlyItem.enabled;
    selectedApp.id = "ShareSelectedAppOnly";
    selectedApp.telemetryId = "007th2q9";
    selectedApp.telemetryModule = module;
    SettingToggleView picker(Res("LN_HUIST_Use_Mac_System_Pick_819462"), Res("LN_Setting_SharePickerTip_New_1066264"));
    picker.BindItemStates(m->_systemPickerItem);
    picker.descriptionAsHelp = true;
    picker.telemetryId = "hkrpo14z";
    picker.telemetryModule = module;
    SettingToggleView tcp(Res("LN_SettingsUseTCPConnection_175480"), Res("LN_HUIST_Select_This_Option_819462"));
    tcp.on = m->_useTcpItem.value;
    tcp.enabled = m->_useTcpItem.enabled;
    tcp.descriptionAsHelp = true;
    tcp.telemetryId = "byz9nozr";
    tcp.telemetryModule = module;

    // The rows are listed unconditionally. The video-quality and frame-rate groups carry their own
    // visibility, so no condition is needed here when one of them is unavailable.
    auto shareBox = AdvancedBox(
        hui::VerticalStack{
            hui::Text(shareTitle)
                .typography(hui::Text::sectionTitle)
                .color(hui::textStrongerNeutral)
                .borderRadius(4)
                .padding(8)
                .id("setting.item."),
            CaptureModeBlock(m, module),
            selectedApp,
            picker,
            tcp,
            VideoQualityGroup(m),
            FrameRateGroup(m, module),
        },
        shareTitle);

    // The back row and the two boxes sit 12 apart in the inner stack, closer than the 24 between
    // the sections of the main page.
    auto page = hui::VerticalStack{hui::View(hui::VerticalStack{back, shareBox, HardwareBox(m, module)}.spacing(12))}
                    .spacing(24)
                    .percentWidth(1.f)
                    .background(std::string())
                    .padding(16, 16, 16, 40);
    // The desktop flag is cleared whichever flag the page was built with, so
    // the desktop page reopens on its main page.
    auto scroll = hui::ScrollView(page)
                      .accessibilityName(Res("Share Screen"))
                      .accessibilityIntent(hui::intentScrollArea)
                      .percentWidth(1.f)
                      .onDisappear([shown = m->_advancedPageShown]() mutable { shown.Set(false); })
                      .idObserver(m->_advancedScrollViewId)
                      .darkMode(hui::ThemeMgr::GetInstance()->GetSettingDarkMode(inMeeting));
    // As on the main page, the fixed id is given in the settings window only, and it differs from
    // the main page's id so the two scroll views can be told apart.
    if (!inMeeting) scroll.id("shareScreen.advanced");
    return scroll;
}
