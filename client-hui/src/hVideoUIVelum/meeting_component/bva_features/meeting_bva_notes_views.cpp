/*
 * Builds the view trees of two cards, my notes and transcriptions, from state held by the manager.
 * Each Build() hands the manager's state fields to toolkit controls, so texts, visibility and
 * enablement come from there and the views keep nothing but the manager pointer. The small
 * builders at the top give both cards the same text, icon, row and button shapes. Popover events
 * go back to the manager under a panel id, while clicks go to the manager, the voice-notes
 * interface or the manager's sink. The handlers hold raw pointers, so the manager, and for some
 * clicks the view, must still exist when they run.
 */
#include <hUI/controls.h>
#include <hUI/tokens.h>
#include <vekbase/logging.h>

#include "hVideoUIVelum/meeting_component/bva_features/meeting_bva_features_manager.h"
#include "hVideoUIVelum/meeting_component/bva_features/meeting_bva_my_notes_view.h"
#include "hVideoUIVelum/meeting_component/bva_features/meeting_bva_transcriptions_view.h"

namespace uui = ns_hv_conf_universal_ui;

namespace {

constexpr Layout::Alignment kCentred = Layout::Alignment::centred;
constexpr hui::PopoverDirection kPopoverBelow = hui::popoverBelow;

// Returns the hui::Text itself rather than a finished view, so a caller can chain more onto it, as
// HeaderInfo does with html(). Text is capped at 320, a little wider than the 300 cards it belongs
// to. The typography argument is overridden just for the tip of the disabled stop button.
hui::Text PopoverText(hui::Bind<std::string> text, hui::Text::Typography typography = hui::Text::body) {
    return hui::Text(std::move(text))
        .typography(typography)
        .color(std::string(hui::textStrongerNeutral))
        .accessibilityIntent(hui::intentText)
        .padding(16)
        .maxWidth(320.f);
}

// The information icon of a header, its popover reporting to the panel's bookkeeping.
hui::IconButton HeaderInfo(MeetingBvaFeaturesManager* m, DialogTextState& header, int panel, const std::string& id) {
    // The handlers copy the manager pointer and the panel number, not the header reference, so
    // they don't depend on the caller's local names. Showing, entering, hiding and leaving are
    // four separate reports, and leaving goes through OnPanelPopoverMouseInside with false. The
    // panel number must match the card the icon sits in, or the reports are booked on the other
    // panel.
    return hui::IconButton(std::string(hui::IconButton::kInformationIcon))
        .style(hui::IconButton::pageIcon)
        .buttonSize(hui::IconButton::pageIconSize)
        .id(id)
        .accessibilityName(header._infoAccessibilityName)
        .visible(header._infoVisible)
        .popover(hui::VerticalStack{PopoverText(header._infoText).html(header._infoIsHtml)})
        .popoverCanFocus(true)
        .popoverDirection(kPopoverBelow)
        .onPopoverShown([m, panel] { m->OnPanelPopoverShown(panel); })
        .onPopoverMouseEnter([m, panel] { m->OnPanelPopoverMouseEntered(panel); })
        .onPopoverHidden([m, panel] { m->OnPanelPopoverHidden(panel); })
        .onPopoverMouseExit([m, panel] { m->OnPanelPopoverMouseInside(panel, false); });
}

// Information icon for one option row of the my-notes card. Its events are booked on kMyNotesPanel
// without a parameter, so it can't serve another panel as it stands. The popover comes in
// ready-made because one row needs a link in it while the others show plain text. It returns the
// IconButton so that each caller can add its own accessibility texts.
hui::IconButton OptionInfo(MeetingBvaFeaturesManager* m, MeetingBvaFeaturesManager::OptionInfoState& info,
                           hui::View popover, bool focusable, const std::string& id) {
    // The icon sits inside a row that follows its option's enabled state; forceEnabled() asks for
    // the icon to stay usable even then, so that the explanation of a disabled option can still be
    // opened.
    return hui::IconButton(std::string(hui::IconButton::kInformationIcon))
        .style(hui::IconButton::pageIcon)
        .buttonSize(hui::IconButton::pageIconSize)
        .id(id)
        .visible(info._visible)
        .forceEnabled()
        .popover(std::move(popover))
        .popoverCanFocus(focusable)
        .onPopoverShown([m] { m->OnPanelPopoverShown(kMyNotesPanel); })
        .onPopoverMouseEnter([m] { m->OnPanelPopoverMouseEntered(kMyNotesPanel); })
        .onPopoverHidden([m] { m->OnPanelPopoverHidden(kMyNotesPanel); })
        .onPopoverMouseExit([m] { m->OnPanelPopoverMouseInside(kMyNotesPanel, false); });
}

// One option: label and information icon on the left, checkbox pushed to the right by the spacer.
// The checkbox gets a single space as its label because the visible text is a separate element, so
// accessibilityName must supply the option's text. No click handler is attached; the checkbox
// works on item._status directly. Enabled and visible are set on the whole row, so a hidden option
// takes its icon along.
hui::HorizontalStack OptionRow(CheckboxItemState& item, hui::View info, const std::string& id) {
    return hui::HorizontalStack{hui::HorizontalStack{hui::Text(item._text)
                                                         .typography(hui::Text::itemTitle)
                                                         .color(std::string(hui::textStrongerNeutral))
                                                         .maxWidth(210.f)
                                                         .padding(0, 0, 0, 1),
                                                     std::move(info)}
                                    .alignItems(kCentred),
                                hui::Spacer(),
                                hui::Checkbox(item._status, std::string(" "))
                                    .accessibilityName(item._text)
                                    .forceFocusable()
                                    .id(id)}
        .alignItems(kCentred)
        .padding(12, 12, 2, 12)
        .percentWidth(hui::kFullWidth)
        .enabled(item._enabled)
        .visible(item._visible);
}

// Full-width button shape shared by the main my-notes button and the stop button. The caller
// chooses the look through the backgrounds, listed in the order normal, hover, press, and through
// the radius. A shorter list is accepted too: the disabled stop button passes just one entry.
hui::View PressableButton(hui::Bind<std::string> text, const std::string& color, std::vector<std::string> backgrounds,
                          float radius, std::function<void()> onClick) {
    // The same bound text feeds the label and the accessible name, so the two can't drift apart
    // when the manager changes it.
    return hui::Pressable(hui::HorizontalStack{hui::Text(text).typography(hui::Text::itemTitle).color(color).padding(0, 0, 0, 1)}
                              .alignItems(kCentred)
                              .justifyContent(Layout::JustifyContent::centred)
                              .percentWidth(hui::kFullWidth)
                              .height(41.f))
        .stateBackgrounds(std::move(backgrounds))
        .borderRadius(radius)
        .forceFocusable()
        .accessibilityName(text)
        .accessibilityCustomRole(hui::customRoleAction)
        .onClick(std::move(onClick))
        .percentWidth(hui::kFullWidth);
}

}  // namespace

// Handles the first anchor only, and matches the opening tag literally, placeholder included. For
// example, "Ask <a href='%@'>settings</a> now" has the tag at 4 and 13 characters long, so the
// label starts at 17 and the closing tag is found at 25. The label is 25 - 4 - 13 = 8 characters,
// and the result is "Ask [settings]{transcript-setting} now".
std::string TranscriptSettingLinkMarkup(const std::string& text) {
    const std::string open = "<a href='%@'>";
    const auto at = text.find(open);
    std::string out = "[";
    // Without an anchor the whole text becomes the link, so there is still something to click:
    // "Open settings" gives "[Open settings]{transcript-setting}".
    if (at == std::string::npos) return out.append(text).append("]{transcript-setting}");
    const auto close = text.find("</a>", at + open.size());
    // An opening tag with no closing one has no definite label, so the text goes back unchanged
    // and carries no link markup.
    if (close == std::string::npos) return text;
    const std::string label = text.substr(at + open.size(), close - at - open.size());
    // Replaces the "[" that was prepared for the case without an anchor; from here the bracket has
    // to follow the text before the link.
    out = text.substr(0, at);
    // The 4 is the length of "</a>". If the anchor ends the text, the start position equals its
    // size, which append accepts and treats as nothing to add.
    return out.append("[").append(label).append("]{transcript-setting}").append(text, close + 4, std::string::npos);
}

// ---- My notes -----------------------------------------------------------

hui::View MeetingBvaMyNotesView::RequestTranscriptLayout() {
    MeetingBvaFeaturesManager* m = manager_;
    if (!m) return hui::View();
    LabelTipState& btn = m->_btnRequestTranscript;
    // The label is the one of the use-transcript checkbox, so both rows name the same option, but
    // this row's visibility and enablement come from the button state. The tip text serves as
    // popover and as accessibility description, and the manager decides through _tipTriggerMode
    // how the popover is triggered.
    return hui::HorizontalStack{hui::Text(m->_chkUseTranscript._text)
                                    .typography(hui::Text::itemTitle)
                                    .color(std::string(hui::textStrongerNeutral))
                                    .maxWidth(150.f)
                                    .padding(0, 0, 0, 1),
                                hui::BasicButton(btn._text)
                                    .style(hui::BasicButton::tertiary)
                                    .buttonSize(hui::BasicButton::dialogButton)
                                    .id("bva.notes.request")
                                    .onClick([this] { RequestTranscriptClicked(); })
                                    .popover(PopoverText(btn._tipText))
                                    .popoverTriggerMode(hui::Bind<hui::PopoverTriggerMode>(btn._tipTriggerMode))
                                    .accessibilityDescription(btn._tipText)
                                    .forceFocusable()
                                    .enabled(btn._enabled)
                                    .padding(0, 0, 1, 0)}
        .alignItems(kCentred)
        .justifyContent(Layout::JustifyContent::spaceBetween)
        .percentWidth(hui::kFullWidth)
        .padding(12, 12, 3, 12)
        .visible(btn._visible)
        .id("bva.notes.requestRow");
}

hui::View MeetingBvaMyNotesView::Build() {
    MeetingBvaFeaturesManager* m = manager_;
    if (!m) return hui::View();
    DialogTextState& header = m->_myNotesHeader;
    // Only a popover that contains a link has to take focus here, so that the link can be reached;
    // the plain-text variant is left unfocusable.
    const bool focusLink = m->_useTranscriptInfo._isLink.Get();
    auto& useInfo = m->_useTranscriptInfo;
    // The host text is either a link sentence or plain text, and _isLink picks the variant. The
    // markup is computed from the bound text inside calc, not from a string read once. The click
    // handler ignores the destination because the markup can produce just one, transcript-setting.
    hui::View usePopover = hui::Conditional(
        useInfo._isLink,
        hui::VerticalStack{hui::Link(hui::Bind<std::string>(hui::calc(
                                         [t = useInfo._text] { return TranscriptSettingLinkMarkup(t.Get()); })))
                               .typography(hui::Text::body)
                               .color(std::string(hui::textStrongerNeutral))
                               .accessibilityIntent(hui::intentText)
                               .padding(16)
                               .maxWidth(320.f)
                               .id("bva.notes.enableTranscript")
                               .onLinkClicked([this](hui::Link::DestType, const std::string&) { EnableTranscriptClicked(); })},
        hui::VerticalStack{PopoverText(useInfo._text)});

    // The subtitle is always treated as HTML, unlike the header's popover text, which follows
    // _infoIsHtml. A subtitle text therefore has to be valid as HTML, with special characters
    // escaped.
    auto heading = hui::VerticalStack{
        hui::HorizontalStack{hui::Text(header._title)
                                 .typography(hui::Text::sectionTitle)
                                 .color(std::string(hui::textStrongerNeutral))
                                 .textGradient(m->_myNotesTitleGradient, hui::Text::linearGradient)
                                 .accessibilityIntent(hui::intentText)
                                 .maxWidth(225.f)
                                 .id("bva.notes.title"),
                             HeaderInfo(m, header, kMyNotesPanel, "bva.notes.info"), hui::Spacer(),
                             hui::IconButton(std::string("_VelumIcon_Setting"))
                                 .style(hui::IconButton::pageIcon)
                                 .buttonSize(hui::IconButton::pageIconSize)
                                 .id("bva.notes.settings")
                                 .accessibilityName(m->_mySettingsAccessibilityName)
                                 .enabled(m->_mySettingsEnabled)
                                 .visible(m->_mySettingsVisible)
                                 .onClick([this] { SettingsClicked(); })}
            .alignItems(kCentred)
            .padding(8, 6, 8, 6)
            .percentWidth(hui::kFullWidth),
        hui::Text(header._subtitle)
            .typography(hui::Text::itemDescription)
            .color(std::string(hui::textNeutral))
            .html(true)
            .accessibilityIntent(hui::intentText)
            .padding(8, 6, 8, 6)
            .percentWidth(hui::kFullWidth)
            .visible(header._subtitleVisible)
            .id("bva.notes.description")}
                       .minWidth(100.f);

    // Groups the transcript options under one visibility flag, _transcriptBoxVisible. The rows and
    // the divider also have flags of their own, so an element shows only when both its own flag
    // and that of the box allow it.
    auto box = hui::VerticalStack{
        OptionRow(m->_chkUseTranscript,
                  OptionInfo(m, useInfo, usePopover, focusLink, "bva.notes.useTranscriptInfo")
                      .accessibilityName(useInfo._accessibilityName)
                      .accessibilityDescription(useInfo._plainText),
                  "bva.notes.useTranscript"),
        RequestTranscriptLayout(),
        hui::VerticalStack{}.percentWidth(hui::kFullWidth).height(4.f).background(std::string(hui::fillDefault)).visible(
            m->_dividerVisible),
        OptionRow(m->_chkAutoStart,
                  OptionInfo(m, m->_autoStartInfo, hui::VerticalStack{PopoverText(m->_autoStartInfo._text)}, true,
                             "bva.notes.autoStartInfo")
                      .accessibilityName(m->_autoStartInfo._accessibilityName)
                      .accessibilityDescription(m->_autoStartInfo._plainText),
                  "bva.notes.autoStart")}
                   .borderRadius(8)
                   .background(std::string(hui::fillContrarySubtlerTransparent))
                   .percentWidth(hui::kFullWidth)
                   .visible(m->_transcriptBoxVisible);

    // Kept outside the box on purpose of layout: hiding the transcript options leaves this row
    // alone, and it needs its own background and corners to look like a matching block.
    auto everyone = OptionRow(m->_chkAllowEveryone,
                              OptionInfo(m, m->_allowEveryoneInfo,
                                         hui::VerticalStack{PopoverText(m->_allowEveryoneInfo._text)}, true,
                                         "bva.notes.allowEveryoneInfo")
                                  .accessibilityDescription(m->_allowEveryoneInfo._text),
                              "bva.notes.allowEveryone")
                        .background(std::string(hui::fillContrarySubtlerTransparent))
                        .borderRadius(8);

    const std::string textColor = m->_darkMode.Get() ? hui::inverseGlobalDefault : hui::textPrimary;
    auto click = [m] { m->OnMyNotesClicked(); };
    // Both looks carry the same text and the same click handler, so switching _myNotesPrimaryLook
    // changes appearance only. The primary look takes its first three backgrounds from the
    // manager's accent colours and has square corners; the other uses the neutral fills with a
    // radius of 20. A change to the click must go into the shared lambda to reach both.
    auto main = hui::Conditional(m->_myNotesPrimaryLook,
                                 hui::View(PressableButton(m->_btnMyNotes, textColor,
                                                           {m->_accentBackgrounds[0], m->_accentBackgrounds[1],
                                                            m->_accentBackgrounds[2], "", ""},
                                                           0, click))
                                     .padding(0, 0, 0, 1),
                                 PressableButton(m->_btnMyNotes, textColor,
                                                 {hui::fillSubtleNeutral, hui::stateSubtleNeutralHover,
                                                  hui::stateSubtleNeutralPress},
                                                 20, click))
                    .padding(0, 10, 0, 0)
                    .percentWidth(hui::kFullWidth)
                    .id("bva.notes.main");

    return hui::VerticalStack{hui::View(hui::VerticalStack{heading, box, everyone, main}.spacing(8).padding(12).percentWidth(hui::kFullWidth))}
        .width(300.f)
        .background(std::string(hui::fillDefault))
        .borderRadius(10)
        .border(std::string(hui::borderSubtleNeutral))
        .borderWidth(0.5f)
        .darkMode(m->_darkMode)
        .id("bva.notes.card");
}

void MeetingBvaMyNotesView::SettingsClicked() {
    MeetingBvaFeaturesManager* m = manager_;
    if (!m) return;
    HUI_LOG(logging::LOG_INFO) << "[MeetingBvaFeaturesManager] OnMyNotesSettingClicked";
    // The interface can be null. Then no settings are opened here, but the panel is still closed
    // and the sink is still told.
    if (uui::IVoiceNotesMeetingProcessUi* vn = GetVoiceNotesMeetingProcessUi()) vn->OpenMyNotesSettings();
    // Closing comes before the sink call, so the sink is notified after the panel has been asked
    // to close. From here on only the local m is used, not the view's own members.
    m->ClosePanel(kMyNotesPanel);
    if (IHUIMeetingAiFeaturesMgrSink* sink = m->Sink()) sink->OnMyNotesSettingsOpened();
}

// Reached from the link in the use-transcript popover. Unlike SettingsClicked it neither closes
// the panel nor informs the sink, and the manager serves only as a guard.
void MeetingBvaMyNotesView::EnableTranscriptClicked() {
    if (!manager_) return;
    HUI_LOG(logging::LOG_INFO) << "[MeetingBvaFeaturesManager] OnMyNotesEnableTranscriptClicked";
    if (uui::IVoiceNotesMeetingProcessUi* vn = GetVoiceNotesMeetingProcessUi()) vn->OpenTranscriptSetting();
}

void MeetingBvaMyNotesView::RequestTranscriptClicked() {
    MeetingBvaFeaturesManager* m = manager_;
    if (!m) return;
    HUI_LOG(logging::LOG_INFO) << "[MeetingBvaFeaturesManager] OnMyNotesRequestTranscriptClicked";
    uui::IVoiceNotesMeetingProcessUi* vn = GetVoiceNotesMeetingProcessUi();
    // Leaving here keeps _transcriptRequested untouched, so a request that could not be handed
    // over isn't recorded as made.
    if (!vn) return;
    vn->RequestMyNotesTranscript();
    // Set after the call, and it records that the request was passed on, not that the host agreed
    // to it.
    m->_transcriptRequested.Set(true);
}

// ---- Transcriptions -----------------------------------------------------

hui::View MeetingBvaTranscriptionsView::Build() {
    MeetingBvaFeaturesManager* m = manager_;
    if (!m) return hui::View();
    DialogTextState& header = m->_transcriptionsHeader;
    LabelTipState& stop = m->_btnStopTranscription;
    auto headerRow = hui::HorizontalStack{hui::Text(header._title)
                                              .typography(hui::Text::sectionTitle)
                                              .color(std::string(hui::textStrongerNeutral))
                                              .accessibilityIntent(hui::intentText)
                                              .maxWidth(240.f)
                                              .id("bva.transcriptions.title"),
                                          HeaderInfo(m, header, kTranscriptionsPanel, "bva.transcriptions.info")
                                              .onClick([m] {
                                                  // Notes on the panel's own record that the icon was
                                                  // clicked, in addition to the popover reports wired
                                                  // up by HeaderInfo. Panel() may return null, in
                                                  // which case the click leaves no mark.
                                                  if (auto* p = m->Panel(kTranscriptionsPanel)) p->_infoClicked = true;
                                              })}
                         .alignItems(kCentred)
                         .padding(8, 6, 8, 6)
                         .percentWidth(hui::kFullWidth);
    // One line per entry, each with a bullet in front: an item "Notes" becomes " • Notes". An item
    // that yields no string falls back to an empty one and still gets its row, showing just the
    // bullet.
    auto list = hui::Loop(hui::TypedListModel<hui::any>(m->_transcriptionItems), [](const hui::any& item) {
        std::string line = " \u2022 ";
        line += item.value_or(std::string());
        return hui::Text(line)
            .typography(hui::Text::itemTitle)
            .color(std::string(hui::textStrongerNeutral))
            .accessibilityIntent(hui::intentText)
            .padding(8, 6, 2, 6)
            .percentWidth(hui::kFullWidth);
    });
    auto click = [m] { m->OnStopTranscriptionClicked(); };
    hui::View enabledLook = PressableButton(stop._text, hui::textError,
                                            {hui::fillSubtleNeutral, hui::stateSubtleNeutralHover,
                                             hui::stateSubtleNeutralPress},
                                            20, click)
                                .padding(0, 10, 0, 0);
    // Variant for when stopping isn't allowed. It has a single background, so no hover or press
    // colours, and it alone carries the tip popover and the matching accessibility description.
    hui::View disabledLook = hui::View(PressableButton(stop._text, hui::textError, {hui::fillSubtleNeutral}, 20, click))
                                 .popover(hui::VerticalStack{PopoverText(stop._tipText, hui::Text::itemTitle)})
                                 .popoverTriggerMode(hui::Bind<hui::PopoverTriggerMode>(stop._tipTriggerMode))
                                 .popoverDirection(kPopoverBelow)
                                 .popoverArrow(false)
                                 .accessibilityDescription(stop._tipText)
                                 .padding(0, 10, 0, 0);
    // _enabled is used twice: it selects the look and also enables or disables the result. The
    // disabled look is given the same click handler, so it is this enabled() call that marks it as
    // not clickable.
    auto button = hui::Conditional(stop._enabled, enabledLook, disabledLook)
                      .percentWidth(hui::kFullWidth)
                      .enabled(stop._enabled)
                      .visible(stop._visible)
                      .id("bva.transcriptions.stop");
    return hui::VerticalStack{hui::View(hui::VerticalStack{headerRow, list, button}.padding(12).percentWidth(hui::kFullWidth))}
        .width(300.f)
        .background(std::string(hui::fillDefault))
        .borderRadius(10)
        .border(std::string(hui::borderSubtleNeutral))
        .borderWidth(0.5f)
        .darkMode(m->_darkMode)
        .id("bva.transcriptions.card");
}
