/*
 * Builds the advanced audio page: a title row, then an echo cancellation dropdown and a USB reset
 * prompt toggle in one bordered box, all inside a scroll view. The data model singleton supplies
 * the controls' values and flags, and the view helper singleton the page and title ids. Whether
 * the window is a meeting's decides telemetry module, title style, dark mode and the page id. When
 * the page disappears, it clears the model's open flag.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/setting_panel_audio_advanced.h"

#include <list>

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hUIModule/theme_mgr.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_dropdown_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_title_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"

hui::View SettingPanelAudioAdvanced::Build() {
    CAudioPanelDataModel* model = CAudioPanelDataModel::GetInstance();
    CAudioPanelViewHelper* helper = CAudioPanelViewHelper::GetInstance();
    const hui::TelemetryModule module = inMeeting ? hui::meetingWindowModule : hui::settingsWindowModule;
    auto res = [](const char* key) { return hResString::LoadResString(key); };

    AdvancedTitleComponent title(std::string(), advancedShown);
    title.BindStates(helper->pageId, helper->advancedEntryId);
    title.backButtonIdObserver = helper->advancedTitleId;
    title.id = "setting.item.AudioAdvanced";
    title.telemetryId = "n0xy1u2t";
    title.telemetryModule = module;
    title.typography = inMeeting ? hui::Text::body : hui::Text::pageTitle;

    // Kept in a local because it serves as both the visible title and the accessibility name,
    // which keeps the two the same.
    const std::string echoTitle = res("LN_EchoCancellation_224222");
    // The entries run auto, low, high, and the model's level is passed beside them, so check how
    // that value maps to an entry before reordering.
    SettingDropDownView echo(echoTitle, res("LN_HUIST_Reduces_Echo_Resulting_819462"),
                             std::list<hui::Text>{hui::Text(res("LN_Auto_114898")), hui::Text(res("LN_Echo_Low_783280")),
                                                  hui::Text(res("LN_Echo_High_783280"))},
                             model->echoCancellationLevel.value);
    echo.tooltip = res("LN_HUIST_Selecting_High_819462");
    // The flag means enabled here, while for the USB toggle below the same field name drives
    // visibility.
    echo.enabled = model->echoCancellationLevel.flag;
    echo.accessibilityName = echoTitle;
    echo.width = 88;
    echo.id = "setting.item.AudioAdvancedEchoCancel";
    echo.telemetryId = "fcec3mvc";
    echo.telemetryModule = hui::TelemetryModule(module);

    SettingToggleView usb(res("LN_Reset_USB_Prompt_1066648"), res("LN_Reset_USB_Prompt_Desc_1066648"));
    usb.on = model->usbPrompt.value;
    // With the flag false the toggle is not shown, leaving echo cancellation as the box's one
    // visible control.
    usb.visible = model->usbPrompt.flag;
    usb.descriptionAsHelp = true;
    usb.telemetryId = "3xx63f53";
    usb.telemetryModule = hui::TelemetryModule(module);

    hui::View box = hui::VerticalStack{echo, usb}
                        .padding(8.f)
                        .border(hui::borderSubtleNeutral)
                        .borderWidth(1.f)
                        .borderRadius(10.f)
                        .percentWidth(1.f);
    // Copied into a local so the callback below can hold it by value and needs neither this view
    // nor the model pointer when it runs. Clearing the model's flag this way relies on copies of a
    // state sharing one value.
    hui::State<bool> open = model->advancedPageOpen;
    hui::View page = hui::VerticalStack{title, box}
                         .spacing(12.f)
                         .percentWidth(1.f)
                         .background(std::string())
                         .onDisappear([open]() mutable { open.Set(false); })
                         .idObserver(helper->advancedPageId)
                         .padding(16, 16, 16, 40);
    // Only the settings window's page gets this id; in a meeting the page goes on without it.
    if (!inMeeting) page = hui::View(page).id("audio.advanced");
    // The title sits inside the scrolled page, so it moves with the content. Dark mode is read at
    // build time for the window type in use.
    return hui::ScrollView(page)
        .accessibilityName(res("Audio"))
        .accessibilityIntent(hui::intentScrollArea)
        .darkMode(hui::ThemeMgr::GetInstance()->GetSettingDarkMode(inMeeting));
}
