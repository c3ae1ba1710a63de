/*
 * Builds the panel for the command to start on a call: an input row above a shaded help box. The
 * panel's Build loads the texts and hands three of them to ExternalAppFilePathView, which ties its
 * field to the shared phone model. The buttons send bare event numbers without the command text,
 * so the model is where the text lives. The help box is static text, arranged so that screen
 * readers and the keyboard can reach it.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_panel_phone_call_control.h"

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"

namespace {

// Both numbers are cast to HUINewSettingEvent when sent, so they have to stay in step with the
// values the host handles.
constexpr int kBrowseEvent = 90;
constexpr int kTestEvent = 91;
constexpr const char kBorderStrongNeutral[] = "border/border-strong-neutral";

// Literal examples: the host substitutes the codes, never this library.
constexpr const char kWebExample[] = "http://www.example.com/myintegration.htm?number=%C";
constexpr const char kProgramExample[] = "/myfolder/myapp %C %N";

}  // namespace

hui::View ExternalAppFilePathView::Build() {
    // Loaded once and shared by all instances, unlike the placeholder and button texts, which
    // belong to the instance and come from its constructor.
    static const std::string fieldDescription = hResString::LoadResString("LN_Setting_Phone_Launch_External_App_Or_URL_211266");
    auto* model = CPhoneSettingDataModel::GetInstance();
    // The field works directly on the model's launchAppCommand, so there is no separate apply step
    // here. Typing and browsing have separate enable states: the field can be locked while Browse
    // still works, or the other way round.
    auto field = hui::InputField(model->launchAppCommand)
                     .placeholder(placeholder)
                     .clearButton(true)
                     .enabled(model->launchAppInputEnabled)
                     .size(340.8f, 32.f)
                     .accessibilityDescription(fieldDescription)
                     .borderRadius(8)
                     .borderWidth(1)
                     .border(std::string(kBorderStrongNeutral))
                     .id("setting.item.PhoneLaunchAppPath");
    auto browse = hui::BasicButton(browseText)
                      .style(hui::BasicButton::secondary)
                      .enabled(model->launchAppBrowseEnabled)
                      .id("setting.item.PhoneLaunchAppBrowse")
                      .onClick([] { HUIClientMgr::NotifyEvent(static_cast<HUINewSettingEvent>(kBrowseEvent)); });
    // No enable state is bound here, so a click sends the event whatever the field contains,
    // including when it is empty.
    auto test = hui::BasicButton(testText)
                    .style(hui::BasicButton::secondary)
                    .id("setting.item.PhoneLaunchAppTest")
                    .onClick([] { HUIClientMgr::NotifyEvent(static_cast<HUINewSettingEvent>(kTestEvent)); });
    return hui::VerticalStack({hui::HorizontalStack({field, browse, test}).spacing(6)}).spacing(4);
}

hui::View SettingPanelPhoneCallControl::Build() {
    const std::string heading = hResString::LoadResString("LN_Setting_Phone_Params_Title_211266");
    const std::string exampleLabel = hResString::LoadResString("LN_Setting_Phone_Example_211266");
    std::vector<hui::View> lines;
    // The order of the keys is the order of the help lines on screen.
    for (const char* key : {"LN_HUIST_Full_Name_819462", "LN_HUIST_First_Name_819462", "LN_HUIST_Last_Name_819462",
                            "LN_HUIST_C_Caller_ID_819462", "LN_HUIST_E_Caller_ID_819462"})
        lines.push_back(hui::Text(hResString::LoadResString(key)).typography(hui::Text::itemTitle));
    const std::string strong = hui::textStrongerNeutral;
    // The argument lines are merged into one accessibility element named after the heading, so
    // they are one focus stop instead of five. The padding of -12 on the web example offsets one
    // 12 gap of the stack's spacing (12 - 12 = 0).
    auto help = hui::VerticalStack(
                    {hui::Text(heading).typography(hui::Text::itemTitle).color(strong),
                     hui::VerticalStack(std::move(lines)).accessibilityName(heading).accessibilityChildrenPolicy(hui::childrenAsOneElement).forceFocusable(),
                     hui::Text(exampleLabel).typography(hui::Text::itemTitle).color(strong),
                     hui::Text(std::string(kWebExample) + " - " + hResString::LoadResString("LN_Setting_Phone_Example_URL_211266"))
                         .typography(hui::Text::itemTitle)
                         .accessibilityName(exampleLabel)
                         .forceFocusable()
                         .padding(0, -12, 0, 0),
                     hui::Text(std::string(kProgramExample) + " - " + hResString::LoadResString("LN_Setting_Phone_Example_App_211266"))
                         .typography(hui::Text::itemTitle)
                         .accessibilityName(exampleLabel)
                         .forceFocusable()
                         .padding(0, 0, 0, 12)})
                    .spacing(12)
                    .padding(12, 12, 0, 0);
    // The three constructor arguments are all strings in the order placeholder, Browse, Test;
    // swapping two would still compile and put the wrong text on a control.
    return hui::VerticalStack(
               {ExternalAppFilePathView(hResString::LoadResString("LN_Setting_Phone_Enter_URL_211266"),
                                        hResString::LoadResString("LN_Setting_Phone_Browse_211266"),
                                        hResString::LoadResString("LN_Setting_Phone_Test_211266")),
                hui::VerticalStack({hui::View(help)}).background(std::string(hui::fillSubtlerPrimary)).percentWidth(1.f)})
        .spacing(12)
        .id("setting.item.PhoneCallControlPanel");
}
