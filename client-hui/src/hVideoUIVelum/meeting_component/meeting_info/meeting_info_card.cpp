/*
 * Shows the meeting information card and runs the editing of its topic. Build binds the rows to
 * the manager's states and takes the current topic as the baseline for editing. A change typed
 * into the focused field switches on edit mode, which reveals the save and cancel buttons. Saving
 * cleans the text, stores it in the manager and sends it to the conference if it differs, while
 * cancelling lets the manager restore the topic. Both leave edit mode first and finish by ending
 * editing on the manager's window.
 */
#include "hVideoUIVelum/meeting_component/meeting_info/meeting_info_card.h"

#include <host/conf_app.h>
#include <hUI/controls.h>
#include <vekbase/logging.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_help_links.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/meeting_component/meeting_info/meeting_info_mgr.h"
#include "hVideoUIVelum/meeting_component/meeting_info_item.h"

namespace {

std::string CardText(const char* key) { return hResString::LoadResString(key); }

// The search resumes behind the inserted text, so a replacement that contains the searched string
// is not replaced again. The searched string must not be empty: it would be found at every
// position and the loop would not end.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

// Makes a topic fit on one line: breaks become spaces and blanks are cut from both ends. Two
// spaces, "Sales", CR LF, "review", a space and LF turn into "Sales review", cut from index 2 to
// 13, which is 12 characters. Tabs inside the text stay, and only those at the ends are removed.
std::string MeetingInfoCard::CleanTopic(const std::string& topic) {
    std::string text = topic;
    // The pair has to go first. Replacing the single characters first would turn one Windows line
    // break into two spaces.
    ReplaceAll(text, "\r\n", " ");
    ReplaceAll(text, "\r", " ");
    ReplaceAll(text, "\n", " ");
    ReplaceAll(text, "\v", " ");
    const char* blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    // Text made only of blanks has no first character to keep. Returning here also keeps npos out
    // of substr, which would throw.
    if (first == std::string::npos) return std::string();
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// The divider is needed as soon as one of the two entries below it is shown, and must vanish with
// the last one.
void MeetingInfoCard::UpdateLinksDivider() { showLinksDivider = showViewDetails.Get() || showHostTools.Get(); }

hui::View MeetingInfoCard::Build() {
    const std::string topicName = CardText("Meeting Topic:");
    const std::string inviteTitle = CardText("LN_Invite_Link_155923");
    const std::string passcodeTitle = CardText("LN_Passcode_171909");
    const std::string numericTitle = CardText("LN_Meeting_Info_Numeric_Pass_624069");
    const std::string hostTitle = CardText("Host");
    const std::string participantTitle = CardText("Participant ID");
    const std::string viewDetailsText = CardText("LN_View_Meeting_Details_1328004");
    const std::string hostToolsText = CardText("LN_Host_Tools_634357");
    const std::string eventPageTitle = CardText("LN_Event_Page_167535");
    const std::string enhancedTitle = CardText("LN_Meeting_Info_Enhanced_Media_1247414");
    const std::string enhancedValue = CardText("LN_Enhanced_211916");
    const std::string saveText = CardText("Save");
    const std::string cancelText = CardText("Cancel");
    const std::string sensitivityTitle = CardText("LN_Sensitivity_1233581");

    CMeetingInfoMgr* mgr = GetMeetingInfoMgr();
    // Without a manager there is nothing to bind to, so the card logs this and stays empty.
    if (!mgr) {
        HUI_LOG(logging::LOG_ERROR) << "MeetingInfoCard::Build,meetingInfoMgr is null. " << " ";
        return hui::View();
    }

    // This is the baseline OnTopicEdited compares with, so it has to be set before the field can
    // report a change.
    savedTopic = mgr->topicBlock.topic.Get();
    // Called once directly because the two callbacks below react to later changes only, and the
    // divider needs a correct starting value.
    UpdateLinksDivider();
    showViewDetails.SetUpdate([this](const bool&) { UpdateLinksDivider(); });
    showHostTools.SetUpdate([this](const bool&) { UpdateLinksDivider(); });

    const auto& topic = mgr->topicBlock;
    // The field is bound to the manager's topic state, and SaveTopic and the read-only text use
    // that same state. The focus is mirrored into topicFocused, which OnTopicEdited needs to tell
    // typing from other changes.
    hui::View topicField = hui::InputField(topic.topic)
                               .typography(hui::Text::sectionTitle)
                               .textColor(std::string(hui::textStrongerNeutral))
                               .autoHeight(true)
                               .trailingHoverImage(std::string("icon_meetinginfo_edit@2x.png"))
                               .style(hui::InputField::styleBoxed)
                               .maxLength(99)
                               .disableEnter(true)
                               .percentWidth(1.f)
                               .minHeight(36.f)
                               .focused(topicFocused)
                               .accessibilityName(topicName)
                               .onChange([this](const std::string& text) { OnTopicEdited(text); });
    hui::View topicText = hui::Text(topic.topic)
                              .typography(hui::Text::sectionTitle)
                              .color(std::string(hui::textStrongerNeutral))
                              .padding(8, 6, 8, 6);

    hui::View editButtons =
        hui::HorizontalStack{hui::IconButton(std::string("happ_menu_item_check.svg"))
                                 .style(hui::IconButton::inlineIcon)
                                 .accessibilityName(saveText)
                                 .onClick([this] { SaveTopic(); }),
                             hui::IconButton(std::string("_VelumIcon_Close"))
                                 .style(hui::IconButton::inlineIcon)
                                 .accessibilityName(cancelText)
                                 .onClick([this] { CancelTopicEdit(); })}
            .spacing(8)
            .padding(0, 4, 0, 0)
            .alignItems(Layout::Alignment::trailing)
            .visible(isEditingTopic);

    const std::string primary = hui::textPrimary;
    // All rows are built, and each is shown or hidden by a visibility state of the manager, so a
    // value that arrives later needs no rebuild. The meeting id's label comes from the manager
    // too, whereas the other labels are fixed resource strings.
    hui::View rows = hui::VerticalStack{
        hui::View(MeetingInfoItem(inviteTitle, mgr->inviteLink.text, true, primary).copyVisible(true))
            .visible(mgr->inviteLink.visible),
        hui::View(MeetingInfoItem(mgr->idLabel, mgr->meetingId.text, false, primary)).visible(mgr->meetingId.visible),
        hui::View(MeetingInfoItem(passcodeTitle, mgr->passcode.text, false, primary)).visible(mgr->passcode.visible),
        hui::View(MeetingInfoItem(hostTitle, mgr->hostName.text, true, hui::textStrongerNeutral))
            .visible(mgr->hostName.visible),
        hui::View(MeetingInfoItem(participantTitle, mgr->participantId.text, false, primary))
            .visible(mgr->participantId.visible),
        hui::View(MeetingInfoItem(numericTitle, mgr->numericPasscode.text, false, primary))
            .visible(mgr->numericPasscode.visible),
        hui::View(MeetingInfoItem(eventPageTitle, mgr->eventPageLink.text, true, primary).copyVisible(true))
            .visible(mgr->eventPageLink.visible),
        hui::View(MeetingInfoLinkItem(enhancedTitle, enhancedValue, kEnhancedMediaHelpUrl))
            .visible(mgr->showEnhancedMedia),
        hui::View(MeetingInfoSensitivityItem(sensitivityTitle, mgr->sensitivityLabelName, mgr->labelIconColor1,
                                             mgr->labelIconColor2, mgr->labelTextColor))
            .visible(mgr->showSensitivityLabel)};

    // Builds one clickable entry for the bottom of the card. The sink method is passed as a member
    // pointer, so both entries share the hover, focus and accessibility setup.
    auto entry = [](const std::string& text, hui::State<std::string> background, hui::Bind<bool> visible,
                    void (IHUIMeetingInfoMgrSink::*click)()) {
        return hui::VerticalStack{hui::Text(text)
                                      .typography(hui::Text::body)
                                      .color(std::string(hui::textStrongNeutral))
                                      .padding(8, 6, 8, 6)}
            .percentWidth(1.f)
            .background(background)
            .onHover([background](bool inside) mutable {
                background = std::string(inside ? hui::fillSubtlerNeutral : hui::fillDefault);
            })
            .onClick([click] {
                // The manager and its sink are looked up at the click and not captured, so an
                // entry clicked after either has gone does nothing.
                CMeetingInfoMgr* mgr = GetMeetingInfoMgr();
                if (mgr && mgr->Sink()) (mgr->Sink()->*click)();
            })
            .visible(visible)
            .accessibilityName(text)
            .accessibilityCustomRole(hui::customRoleAction)
            .forceFocusable(true);
    };

    // A read-only topic swaps the input field for plain text. The edit buttons stay in the stack
    // in both cases and depend on isEditingTopic alone.
    return hui::VerticalStack{
        hui::Conditional(mgr->showPoweredBy, hui::VerticalStack{MeetingInfoPoweredItem(), hui::Divider()}),
        hui::Conditional(topic.topicReadOnly, topicText, topicField),
        editButtons,
        rows,
        hui::Divider().padding(0, 8, 0, 8).visible(showLinksDivider),
        entry(viewDetailsText, viewDetailsBackground, showViewDetails,
              &IHUIMeetingInfoMgrSink::OnViewMeetingDetailsClicked),
        entry(hostToolsText, hostToolsBackground, showHostTools, &IHUIMeetingInfoMgrSink::OnHostToolsClicked)}
        .padding(12)
        .background(std::string(hui::fillDefault))
        .borderWidth(0.5f)
        .border(std::string(hui::borderSubtleNeutral))
        .borderRadius(10)
        .width(400.f)
        .darkMode(mgr->darkMode);
}

// Decides whether a change starts edit mode. With "Standup" as the baseline, typing "Standup 2" in
// the focused field shows the buttons, while the same text arriving without focus leaves them
// hidden. Once editing has begun, further changes return early, so typing the old text again does
// not end it.
void MeetingInfoCard::OnTopicEdited(const std::string& text) {
    if (isEditingTopic.Get() || text == savedTopic) return;
    isEditingTopic = topicFocused.Get();
}

void MeetingInfoCard::EndTopicEditing() {
    CMeetingInfoMgr* mgr = GetMeetingInfoMgr();
    if (mgr && mgr->Window()) mgr->Window()->EndEditing();
}

// Edit mode ends even if the manager is gone, because the flag is cleared before the lookup.
void MeetingInfoCard::SaveTopic() {
    isEditingTopic = false;
    CMeetingInfoMgr* mgr = GetMeetingInfoMgr();
    if (!mgr) return;
    savedTopic = mgr->topicBlock.topic.Get();
    const std::string cleaned = CleanTopic(savedTopic);
    mgr->topicBlock.topic = cleaned;
    // A topic that is blank after cleaning is not sent to the conference.
    if (!cleaned.empty()) {
        if (IVekConfInst* conf = GetDefaultConfInst()) {
            // Compares with the conference's own topic, not with savedTopic, so saving an
            // unchanged topic sends no request.
            if (conf->GetMeetingTopic().str() != cleaned) conf->SetMeetingTopic(Vek::CStringT<char>(cleaned));
        }
    }
    EndTopicEditing();
}

// The old text comes from the manager's RevertTopic and not from savedTopic. The revert happens
// before editing is ended, so the field already holds the restored topic by then.
void MeetingInfoCard::CancelTopicEdit() {
    isEditingTopic = false;
    CMeetingInfoMgr* mgr = GetMeetingInfoMgr();
    if (!mgr) return;
    mgr->RevertTopic();
    EndTopicEditing();
}
