/*
 * Builds the captions page and sends its button clicks to the conference's captions logic. Toggles
 * and the language drop-down bind to states of the manager, which Build refreshes first. The
 * assign and token buttons bypass the manager's states: each carries an action number that
 * TriggerCaptionAction passes down a chain of interfaces looked up at click time.
 */
#include "hVideoUIVelum/MeetingHostControl/captions_host_control_view.h"

#include <string>

#include <hUI/controls.h>
#include <hUI/tokens.h>
#include <host/host_tools.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/MeetingHostControl/host_tool_blocks.h"
#include "hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h"

namespace blocks = host_tool_blocks;
namespace uui = ns_hv_conf_universal_ui;

namespace {

// Sent only while the manager, the host-tool window logic and its captions logic exist.
void TriggerCaptionAction(int action) {
    if (!GetMeetingHostControlMgr()) return;
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    // Each lookup gives null once an earlier one has, so a single test at the end covers the whole
    // chain and a click then does nothing.
    uui::IMeetingControlUniversalUiApi* api = root ? root->GetMeetingControlApi() : nullptr;
    uui::IMeetingControlLogic* logic = api ? api->GetMeetingControlLogic() : nullptr;
    uui::IUuiHostToolWindowLogic* window = logic ? logic->GetHostToolWindowLogic() : nullptr;
    if (uui::IUuiCaptionsLogic* captions = window ? window->GetCaptionsLogic() : nullptr)
        captions->TriggerCaptionAction(action);
}

// The action is captured by value and the interfaces are looked up on each click, so the button
// holds no pointer that could go stale while the page is open.
hui::BasicButton ActionButton(const char* key, const char* telemetryId, int action) {
    return hui::BasicButton(hResString::LoadResString(key))
        .style(hui::BasicButton::secondary)
        .buttonSize(hui::BasicButton::inlineButton)
        .telemetryId(telemetryId)
        .telemetryModule(blocks::kTelemetryModule)
        .onClick([action] { TriggerCaptionAction(action); });
}

// The text is both the visible caption and the accessibility group name, so the buttons are
// announced with their purpose. Visibility is set on the outer stack, which hides caption and
// buttons together.
hui::View ActionGroup(const char* key, hui::View buttons, hui::Bind<bool> visible) {
    const std::string text = hResString::LoadResString(key);
    return hui::VerticalStack{
        hui::Text(text).typography(hui::Text::body).color(std::string(hui::textStrongerNeutral)),
        buttons,
    }
        .spacing(8)
        .padding(8)
        .accessibilityGroupName(text)
        .visible(std::move(visible));
}

}  // namespace

hui::View CaptionsHostControlView::Build() {
    CMeetingHostControlMgr* m = GetMeetingHostControlMgr();
    if (!m) return hui::View();
    // Comes before any row is made, so that the rows start from current states.
    m->UpdateCaptionsStates();

    // One options object serves several rows in turn. Each row has to be built, or its id copied,
    // before telemetryId is overwritten for the next.
    blocks::ToggleOptions options;
    options.compact = true;
    options.telemetryId = "7qmah8t4";
    hui::View closedCaptions = blocks::OptionToggleRow("LN_HUIST_Host_Tool_Closed_Captions_1402800", m->captionsOption,
                                                       options);
    // The language row's title follows the conference's language mode.
    options.telemetryId = "802mf0oi";
    // Put together by hand because its title is a bound state, while OptionToggleRow is given a
    // fixed text key here. The compact insets, telemetry id and module therefore have to be set
    // one by one.
    SettingToggleView languageRow(hui::Bind<std::string>(m->languageUpdateOptionTitle), std::string());
    languageRow.BindItemStates(m->speakingLanguageUpdateOption);
    languageRow.compactInsets = true;
    languageRow.telemetryId = options.telemetryId;
    languageRow.telemetryModule = hui::TelemetryModule(blocks::kTelemetryModule);
    // This drop-down has a bound title too and is given unlimited width.
    blocks::DropdownOptions language;
    language.telemetryId = "1ls86etl";
    language.unlimitedWidth = true;
    // From here on the options belong to the manual captions row in the list below; the language
    // row already has its own id.
    options.telemetryId = "d8inr0dv";

    // The list order is the screen order. Heading, divider and both action groups each have their
    // own visibility state, so a part without content can go away together with its caption.
    return blocks::SubPanelFrame(
        "LN_Captions_319811",
        {blocks::SectionHeading("LN_HUIST_Host_Tool_Participant_Permissions_1402800", m->captionsTitleShown),
         closedCaptions, hui::View(languageRow),
         blocks::OptionDropdownBlock(m->captionsLanguageChoiceTitle, m->captionsLanguageChoice, language),
         blocks::OptionToggleRow("LN_Manual_Captions_561362", m->manualCaptionsOption, options),
         blocks::SectionDivider(m->captionsDividerShown),
         ActionGroup("Assign someone to type",
                     hui::HorizontalStack{
                         ActionButton("LN_HUIST_Host_Tool_Assign_Participant_1402800", "sk7qerwc",
                                      uui::kCaptionActionAssignParticipant),
                         ActionButton("LN_HUIST_Host_Tool_Assign_Myself_1402800", "upfrjsud",
                                      uui::kCaptionActionAssignMyself),
                     }
                         .spacing(12),
                     m->captionsAssignShown),
         ActionGroup("Use a 3rd party CC service",
                     ActionButton("LN_72640_Copy the API token", "ixtlekeh", uui::kCaptionActionCopyApiToken),
                     m->captionsThirdPartyShown)});
}
