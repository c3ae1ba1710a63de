/*
 * Builds the accessibility settings page as a scrollable stack of cards whose controls are bound
 * to the states of one shared data model. Build() initialises that model first, then collects the
 * section views, leaving out the chat and alert sections in a meeting. Small helpers give cards
 * and switches one look and pass on the telemetry module of the window. The restore button takes
 * its own path: it stores one combined alert value, sends an event, and then brings the switches
 * in line quietly.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_accessibility/setting_panel_accessibility.h"

#include <list>
#include <utility>
#include <vector>

#include <hUI/caption_preview.h>
#include <hUI/controls.h>
#include <hUI/tokens.h>
#include <vekbiz/policy.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hUIModule/theme_mgr.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_accessibility/accessibility_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"

namespace {

constexpr hpref::hPolicyId kAccessibilityAlertMask = 847;
// This is 2^63 - 1, the largest signed 64-bit number, with all 63 bits below the sign bit set. It
// is kept as text because the setting is written through a string call.
constexpr const char kAllAlertsOnText[] = "9223372036854775807";
constexpr int kEventRestoreAlerts = 165;

using hres::Res;

CAccessibilitySettingDataModel* Model() { return CAccessibilitySettingDataModel::GetInstance(); }

// Takes the rows by value so they can be moved into the stack. The caption card passes 16 in place
// of the default padding of 8.
hui::View Card(std::vector<hui::View> rows, float padding = 8.f) {
    return hui::VerticalStack(std::move(rows))
        .border(hui::borderSubtleNeutral)
        .borderWidth(1.f)
        .borderRadius(10.f)
        .padding(padding)
        .percentWidth(1.f);
}

// Hands the caller's state to the row, so the switch works on the model's value and no click
// handler is needed here.
hui::View Toggle(const std::string& title, const hui::State<bool>& on, const char* telemetryId, hui::TelemetryModule module) {
    SettingToggleView row(title);
    row.on = on;
    row.telemetryId = telemetryId;
    row.telemetryModule = module;
    return row;
}

// Indexed by preset number, so the order must match kCaptionPresets: card 5 uses the sixth id here
// and the sixth preset there. If kPresetCount grew past these eight ids, the remaining entries
// would be null pointers.
constexpr const char* kPresetTelemetryIds[CAccessibilitySettingDataModel::kPresetCount] = {
    "oqmexgpj", "gf564uci", "mioxle8s", "uww9kuzw", "unq7f5h3", "yv73qkpk", "n9xpde6u", "densck7j"};

}  // namespace

// Stores the combined value before sending the event, so the new setting is already written when
// the event is handled. The switches on the page follow last.
void SettingPanelAccessibility::onButtonRestore() {
    Vek::UpdateUserSettingAsString(kAccessibilityAlertMask, Vek::CStringT<char>(kAllAlertsOnText), 1, nullptr);
    HUIClientMgr::NotifyEvent(HUINewSettingEvent(kEventRestoreAlerts));
    // Quiet writes, because the single value above already covers the alerts; a notifying write
    // could make each alert store itself again.
    for (const auto& alert : Model()->ReaderAlerts()) alert.state->SetWithoutNotify(true);
}

hui::View SettingPanelAccessibility::ChatAndVideoSection() {
    CAccessibilitySettingDataModel* m = Model();
    const std::string title = Res("LN_HUIST_Chat_And_Video_819462");
    const std::string sizeText = Res("LN_Chat_Display_Size_Capital_20021");
    // The hover callback captures this handle by value and not the panel, so it does not depend on
    // this. It is mutable because Set() is called on the captured copy.
    hui::State<std::string> hover = rowHoverBackground;
    // The drop-down works by position, so chatDisplaySizeIndex must use the order of this list: 0
    // is 80%, 1 is 100% and 5 is 200%. A size inserted in the middle would change what the later
    // indexes mean.
    hui::View sizeRow =
        hui::HorizontalStack{
            hui::Text(sizeText)
                .color(hui::textStrongerNeutral)
                .typography(hui::Text::itemTitle)
                .maxWidth(464.f)
                .id("setting.item.AccessibilityChatDisplaySize"),
            hui::Dropdown(std::vector<std::string>{"80%", "100%", "120%", "150%", "180%", "200%"},
                          m->chatDisplaySizeIndex)
                .dropdownSize(hui::Dropdown::panelRow)
                .width(88.f)
                .accessibilityName(sizeText)
                .telemetryId("l6myf8dm")
                .telemetryModule(Module()),
        }
            .alignItems(Layout::Alignment::centred)
            .justifyContent(Layout::JustifyContent::spaceBetween)
            .percentWidth(1.f)
            .padding(8.f)
            .borderRadius(4)
            .background(rowHoverBackground)
            .onHover([hover](bool inside) mutable {
                // Leaving the row puts back the empty string that rowHoverBackground starts with.
                hover.Set(inside ? std::string(hui::stateSubtleNeutralHover) : std::string());
            });
    // Built without Toggle(), which takes a plain boolean state, because this row is bound to its
    // model item through BindItemStates().
    SettingToggleView gif(Res("LN_Settings_Disable_GIF_Animation_993703"));
    gif.BindItemStates(m->disableGifAnimation);
    gif.telemetryId = "s38jbfm2";
    gif.telemetryModule = hui::TelemetryModule(Module());
    return hui::VerticalStack{
        hui::Text(title).color(hui::textStrongerNeutral).typography(hui::Text::display3).borderRadius(4).id(
            "setting.item."),
        hui::View(Card({sizeRow, Toggle(Res("LN_HUIST_Automatically_Dim_819462"), m->autoDim, "qe5z74fx", Module()),
                        gif}))
            .accessibilityGroupName(title),
    }
        .spacing(12.f);
}

// Builds the caption controls and, below them, a preview bound to the model's caption states. The
// slider and both preview font sizes share captionFontSize, so a slider value of 30 gives 30 for
// the caption and the translation alike.
hui::View SettingPanelAccessibility::CaptionStyleSection() {
    CAccessibilitySettingDataModel* m = Model();
    const std::string title = Res("LN_Caption_Style_1200849");
    const std::string sizeText = Res("LN_AU_FontSize_484710");
    const std::string colorLabel = Res("LN_Acc_Caption_Color_463494");
    // Makes four selectable cards from the given preset on: presetRow(0) covers 0 to 3 and
    // presetRow(4) covers 4 to 7. The cards share captionColorIndex as their group value, so the
    // two rows act as one choice. The preset table and the telemetry id table must both reach
    // index 7.
    auto presetRow = [&](int first) {
        std::vector<hui::View> cards;
        for (int p = first; p < first + 4; ++p)
            cards.push_back(hui::SelectiveCard(p)
                                .groupValue(m->captionColorIndex)
                                .fillImage(std::string(CAccessibilitySettingDataModel::kCaptionPresets[p].image))
                                .selectedFrameRadius(6.f)
                                .selectedFrameWidth(2.f)
                                .size(66.f, 32.f)
                                .accessibilityName(
                                    std::string(CAccessibilitySettingDataModel::kCaptionPresets[p].accessibilityName))
                                .accessibilityDescription(colorLabel)
                                .telemetryId(kPresetTelemetryIds[p])
                                .telemetryModule(Module()));
        return hui::View(hui::HorizontalStack(std::move(cards)).spacing(4.f));
    };
    // The order carries the meaning: row 0 is the bottom position and row 1 the pop-out one, and
    // captionPosition.value selects by row.
    std::list<std::string> positions{Res("LN_Pin_To_Bottom_875284")};
    // The context may be null, and then the overlay wording is used. Only the text of the row
    // depends on it, not its place.
    IConfContext* context = GetConfContext();
    positions.push_back(Res(context && context->IsPopOutWordingOn() ? "Pop Out" : "LN_Pop_Out_Overlay_875284"));
    return hui::VerticalStack{
        hui::Text(title).color(hui::textStrongerNeutral).typography(inMeeting ? hui::Text::body : hui::Text::pageTitle).id("setting.item."),
        Card({
                 hui::VerticalStack{
                     hui::Text(sizeText).typography(hui::Text::body),
                     hui::HorizontalStack{
                         hui::Text(Res("LN_Size_Mark_Small_268211")).typography(hui::Text::itemDescription).color(hui::textNeutral),
                         hui::Slider(m->captionFontSize)
                             .range(14.f, 64.f)
                             .showToolTip(true)
                             .width(354.f)
                             .accessibilityName(sizeText)
                             .id("setting.item.AccessibilityCaptionFontSize"),
                         hui::Text(Res("LN_Size_Mark_Large_268211")).typography(hui::Text::itemDescription).color(hui::textNeutral),
                     }
                         .spacing(8.f)
                         .alignItems(Layout::Alignment::centred),
                 }
                     .spacing(8.f),
                 hui::Text(colorLabel).typography(hui::Text::body),
                 hui::VerticalStack{presetRow(0), presetRow(4)}.spacing(4.f),
                 hui::VerticalStack{
                     hui::Text(Res("LN_Font_Type_875284")).typography(hui::Text::body),
                     hui::Dropdown(std::string())
                         .option(std::list<std::string>(m->fontTypeList.begin(), m->fontTypeList.end()))
                         .select(m->captionFontType.value)
                         .enabled(m->captionFontType.enabled)
                         .dropdownSize(hui::Dropdown::panelRow)
                         .width(320.f)
                         .telemetryId("bibrfisq")
                         .telemetryModule(Module())
                         .id("setting.item.AccessibilityCaptionFontType"),
                 }
                     .spacing(4.f),
                 hui::VerticalStack{
                     hui::Text(Res("LN_Position_875284")).typography(hui::Text::body),
                     hui::Dropdown(std::string())
                         .option(positions)
                         .select(m->captionPosition.value)
                         .enabled(m->captionPosition.enabled)
                         .dropdownSize(hui::Dropdown::panelRow)
                         .width(320.f)
                         .telemetryId("dx3ox0rp")
                         .telemetryModule(Module())
                         .id("setting.item.AccessibilityCaptionPosition"),
                 }
                     .spacing(4.f),
                 hui::CaptionPreview(Res("LN_Closed_Captioning_Will_Look_Like_This_463494"),
                                     Res("LN_Translations_Will_Look_Like_This_463494"))
                     .fontSize(m->captionFontSize)
                     .translationFontSize(m->captionFontSize)
                     .captionColor(m->captionTextColor)
                     .translationColor(m->captionTranslationColor)
                     .backgroundColor(m->captionBackgroundColor)
                     .fontName(m->captionFontName)
                     .border(hui::borderNeutral)
                     .borderWidth(1.f)
                     .borderRadius(10.f)
                     .percentWidth(1.f)
                     .height(200.f),
             },
             16.f),
    }
        .spacing(12.f)
        .accessibilityGroupName(title);
}

hui::View SettingPanelAccessibility::ReaderAlertsSection() {
    CAccessibilitySettingDataModel* m = Model();
    const std::string title = Res("LN_ScreenReaderAlerts_19946");
    auto divider = [] { return hui::View(hui::Divider().padding(16, 8, 16, 8)); };
    // Finds the alert's text by comparing addresses, so the argument must be the model's own
    // member; a copy of the state would match no entry.
    auto alert = [&](hui::State<bool>& state, const char* telemetryId) {
        for (const auto& a : m->ReaderAlerts())
            if (a.state == &state) return Toggle(Res(a.textKey), state, telemetryId, Module());
        // A state that ReaderAlerts() does not list gives an empty view, and the rest of the card
        // is still built.
        return hui::View();
    };
    // Takes the rows by value because the heading is inserted in front of them before they are
    // moved into the card. Three alerts passed in make a card of four rows.
    auto card = [&](const char* headerKey, std::vector<hui::View> rows) {
        const std::string header = Res(headerKey);
        rows.insert(rows.begin(), hui::Text(header)
                                      .typography(hui::Text::bodyLargeBold)
                                      .color(hui::textStrongerNeutral)
                                      .padding(8.f)
                                      .id("setting.item."));
        return hui::View(Card(std::move(rows))).accessibilityGroupName(header).accessibilityName(title);
    };
    // The restore button's click handler captures this, so it must not run after the panel is
    // gone.
    return hui::VerticalStack{
        hui::HorizontalStack{
            hui::Text(title).typography(hui::Text::display3).id("setting.item."),
            hui::BasicButton(Res("LN_HUIST_Restore_819462"))
                .style(hui::BasicButton::tertiary)
                .buttonSize(hui::BasicButton::dialogButton)
                .accessibilityDescription(title)
                .telemetryId("f17a2bqx")
                .telemetryModule(Module())
                .id("setting.item.AccessibilityRestoreAlerts")
                .onClick([this] { onButtonRestore(); }),
        }
            .alignItems(Layout::Alignment::centred)
            .justifyContent(Layout::JustifyContent::spaceBetween)
            .percentWidth(1.f),
        card("LN_Error_WB_In_Meeting_491015",
             {alert(m->alertParticipantJoinLeave, "j655zxt4"), alert(m->alertWaitingRoomJoinLeave, "ez7fo1kf"),
              alert(m->alertRaisedLoweredHand, "kdu6b678"), divider(), alert(m->alertAudioMutedByHost, "16ykapl9"),
              alert(m->alertVideoStoppedByHost, "rwpc4j4r"), alert(m->alertScreenSharingStartedStopped, "knik7dzi"),
              alert(m->alertFileUpload, "0fpt7rtv"), divider(), alert(m->alertCaptionsAvailable, "7nse2jig"),
              alert(m->alertLiveStreamStartedStopped, "eu5v16fr")}),
        card("LN_HUIST_Chat_Received_819462",
             {alert(m->alertChatReceived, "4fmxvn87"), alert(m->alertPublicChatReceived, "rrlinb9i"),
              alert(m->alertPrivateChatReceived, "0yh8yik3")}),
        card("LN_HUIST_Meeting_Permissions_819462",
             {alert(m->alertRecordingPermission, "3oso8u7k"), alert(m->alertHostPrivilege, "jzar0luq"),
              alert(m->alertCohostPrivilege, "0a31v6u2"), alert(m->alertRemoteControlPermission, "0e9w3brp"),
              alert(m->alertCaptionPrivilege, "gvhegcgp")}),
    }
        .spacing(12.f);
}

// Outside a meeting the page has four sections from top to bottom; in a meeting it has two, the
// always-show switch and the caption style.
hui::View SettingPanelAccessibility::Build() {
    CAccessibilitySettingDataModel* m = Model();
    // Must come before the sections, because they read from the model while they are built; the
    // font list, for example, is copied into its drop-down.
    m->Initialize();
    const std::string alwaysShow = Res("LN_HUIST_Always_Show_Caption_Available_1200849");
    std::vector<hui::View> sections;
    if (!inMeeting) sections.push_back(ChatAndVideoSection());
    sections.push_back(hui::View(Card({Toggle(alwaysShow, m->alwaysShowCaptions, "fe4fxkob", Module())}))
                           .accessibilityGroupName(alwaysShow));
    sections.push_back(CaptionStyleSection());
    if (!inMeeting) sections.push_back(ReaderAlertsSection());
    // The dark mode is asked for by window, with inMeeting telling the meeting's window from the
    // settings window.
    return hui::ScrollView(hui::VerticalStack(std::move(sections))
                               .spacing(24.f)
                               .percentWidth(1.f)
                               .padding(16, 16, 16, 40)
                               .background(std::string()))
        .id("accessibility.scrollView")
        .accessibilityName(Res("Accessibility"))
        .accessibilityIntent(hui::intentScrollArea)
        .percentWidth(1.f)
        .darkMode(hui::ThemeMgr::GetInstance()->GetSettingDarkMode(inMeeting));
}
