/*
 * Lays out the overview card from states the manager holds and turns clicks on it into host calls.
 * Build stores the row callbacks, then stacks a header, the option checkboxes and the action rows,
 * binding most of them to manager states. Apart from the stop row, which goes straight to the
 * manager, a click runs a handler here that fetches the host API afresh, checks whether the action
 * is allowed and makes the call. Finish then logs the result, closes the panel and tells the
 * outside sink, in that order. A refused click leaves the panel open and the sink untold.
 */
#include "hVideoUIVelum/meeting_component/bva_features/meeting_bva_overview_view.h"

#include <hUI/controls.h>
#include <hUI/tokens.h>
#include <vekbase/logging.h>

#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/meeting_component/bva_features/meeting_bva_features_manager.h"

namespace uui = ns_hv_conf_universal_ui;

namespace {

constexpr Layout::Alignment kOverviewCentred = Layout::Alignment::centred;
constexpr hui::PopoverDirection kOverviewPopoverBelow = hui::popoverBelow;

// Any status other than checked counts as not chosen.
bool Checked(const hui::State<hui::Checkbox::Status>& s) { return s.Get() == hui::Checkbox::checked; }

hui::View TipText(const hui::State<std::string>& tip) {
    return hui::VerticalStack{hui::Text(tip)
                                  .typography(hui::Text::itemTitle)
                                  .color(std::string(hui::textStrongerNeutral))
                                  .accessibilityIntent(hui::intentText)
                                  .padding(16)
                                  .maxWidth(320.f)};
}

// The styling that differs between rows, shared by the enabled and disabled looks of one row. The
// defaults are square corners and a bottom padding of 1.
struct RowLook {
    std::string textColor;
    std::vector<std::string> enabledBackgrounds;
    std::vector<std::string> disabledBackgrounds;
    float radius = 0;
    bool bottomPadding = true;
};

// One action row: an enabled look and a disabled one with the row's tip.
hui::View ActionRow(LabelItemState& row, const hui::State<std::string>* tip,
                    const hui::State<hui::PopoverTriggerMode>* tipMode, const RowLook& look,
                    const std::function<void()>& onClick) {
    // Builds the part both looks share; only the background list differs. It captures row and look
    // by reference, which holds because it runs only before ActionRow returns.
    auto body = [&](const std::vector<std::string>& backgrounds) {
        return hui::Pressable(hui::HorizontalStack{hui::Text(row._text).typography(hui::Text::itemTitle).color(look.textColor)}
                                  .alignItems(kOverviewCentred)
                                  .justifyContent(Layout::JustifyContent::centred)
                                  .percentWidth(hui::kFullWidth)
                                  .height(41.f))
            .stateBackgrounds(backgrounds)
            .borderRadius(look.radius);
    };
    const float bottom = look.bottomPadding ? 1.f : 0.f;
    hui::View enabledLook = body(look.enabledBackgrounds)
                                .forceFocusable()
                                .accessibilityName(row._text)
                                .accessibilityCustomRole(hui::customRoleAction)
                                .onClick(onClick)
                                .percentWidth(hui::kFullWidth)
                                .padding(0, 0, 0, bottom);
    // The disabled look stays focusable, so its name and tip description can still be reached, and
    // it carries the same click callback as the enabled one. StartClicked, AskToStartClicked and
    // AskHostToStopClicked therefore test the button's _enabled state again before they call the
    // host.
    auto disabled = body(look.disabledBackgrounds)
                        .forceFocusable()
                        .accessibilityName(row._text)
                        .accessibilityCustomRole(hui::customRoleAction)
                        .onClick(onClick)
                        .percentWidth(hui::kFullWidth)
                        .padding(0, 0, 0, bottom)
                        .popoverDirection(kOverviewPopoverBelow)
                        .popoverArrow(false);
    // Both pointers are needed for a tip. With either one null, the else branch sets an empty
    // popover, turns the trigger off and clears the description, so a row without a tip has no tip
    // text to show or read out.
    if (tip && tipMode) {
        disabled.popover(TipText(*tip)).popoverTriggerMode(hui::Bind<hui::PopoverTriggerMode>(*tipMode));
        disabled.accessibilityDescription(*tip);
    } else {
        disabled.popover(hui::View()).popoverTriggerMode(hui::popoverTipOff).accessibilityDescription(std::string());
    }
    // The same _enabled state picks the look and enables the row, so the two can't disagree.
    // Visibility is a separate state: a row can be shown while disabled, which is when its tip
    // matters.
    return hui::Conditional(row._enabled, enabledLook, disabled)
        .percentWidth(hui::kFullWidth)
        .enabled(row._enabled)
        .visible(row._visible);
}

// The text on the left is a view of its own, so the checkbox gets only a space as its label and
// takes the item's text as its accessibility name. Without that name a screen reader would have no
// wording for the box.
hui::View OverviewOptionRow(CheckboxItemState& item, bool standalone) {
    auto row = hui::HorizontalStack{hui::Text(item._text)
                                        .typography(hui::Text::itemTitle)
                                        .color(std::string(hui::textStrongerNeutral))
                                        .maxWidth(226.f)
                                        .padding(0, 0, 0, 1),
                                    hui::Spacer(),
                                    hui::Checkbox(item._status, std::string(" "))
                                        .accessibilityName(item._text)
                                        .forceFocusable()}
                   .alignItems(kOverviewCentred)
                   .percentWidth(hui::kFullWidth);
    // A row inside a group is returned bare, because the group brings its own padding and
    // background and applies the item's enabled and visible states. A standalone row gets all of
    // these here.
    if (!standalone) return row;
    return row.padding(12, 12, 2, 12)
        .background(std::string(hui::fillContrarySubtlerTransparent))
        .borderRadius(8)
        .enabled(item._enabled)
        .visible(item._visible);
}

}  // namespace

hui::View MeetingBvaOverviewView::Build() {
    MeetingBvaFeaturesManager* m = manager_;
    if (!m) return hui::View();
    // These callbacks hold a raw this or m, so the view and the manager must both outlive any
    // click that can still arrive. Stop is the one action with no handler in this class: its
    // checks, if it needs some, belong in the manager's OnStopBravaClicked.
    _onStartClicked = [this] { StartClicked(); };
    _onAskToStartClicked = [this] { AskToStartClicked(); };
    _onOpenClicked = [this] { OpenClicked(); };
    _onStopClicked = [m] { m->OnStopBravaClicked(); };
    _onAskHostToStopClicked = [this] { AskHostToStopClicked(); };

    // Read once as a plain value and used to pick the primary text colour, so that colour changes
    // only when Build runs again. The card's own darkMode at the end is given the state itself.
    const bool dark = m->_darkMode.Get();
    DialogTextState& header = m->_overviewHeader;
    // Show, hide, mouse enter and mouse leave of this popover are all reported to the manager
    // under kOverviewPanel. Leaving goes through OnPanelPopoverMouseInside with false rather than
    // a call of its own, so a change to the hover handling must cover both methods.
    auto info = hui::IconButton(std::string(hui::IconButton::kInformationIcon))
                    .style(hui::IconButton::pageIcon)
                    .buttonSize(hui::IconButton::pageIconSize)
                    .id("bva.overview.info")
                    .accessibilityName(header._infoAccessibilityName)
                    .visible(header._infoVisible)
                    .popover(hui::VerticalStack{hui::Text(header._infoText)
                                                    .typography(hui::Text::body)
                                                    .color(std::string(hui::textStrongerNeutral))
                                                    .html(header._infoIsHtml)
                                                    .accessibilityIntent(hui::intentText)
                                                    .padding(16)
                                                    .maxWidth(320.f)})
                    .popoverCanFocus(true)
                    .popoverDirection(kOverviewPopoverBelow)
                    .onPopoverShown([m] { m->OnPanelPopoverShown(kOverviewPanel); })
                    .onPopoverMouseEnter([m] { m->OnPanelPopoverMouseEntered(kOverviewPanel); })
                    .onPopoverHidden([m] { m->OnPanelPopoverHidden(kOverviewPanel); })
                    .onPopoverMouseExit([m] { m->OnPanelPopoverMouseInside(kOverviewPanel, false); });
    auto headerRow = hui::HorizontalStack{
        hui::Text(header._title)
            .typography(hui::Text::sectionTitle)
            .color(std::string(hui::textStrongerNeutral))
            .textGradient(m->_overviewTitleGradient, hui::Text::linearGradient)
            .accessibilityIntent(hui::intentText)
            .maxWidth(225.f)
            .id("bva.overview.title"),
        info,
        hui::Spacer(),
        hui::IconButton(std::string("_VelumIcon_Setting"))
            .style(hui::IconButton::pageIcon)
            .buttonSize(hui::IconButton::pageIconSize)
            .id("bva.overview.settings")
            .accessibilityName(m->_settingsAccessibilityName)
            .visible(m->_settingsVisible)
            .onClick([this] { SettingsClicked(); })}
                         .alignItems(kOverviewCentred)
                         .padding(8, 6, 8, 6)
                         .percentWidth(hui::kFullWidth);

    // The transcript checkbox sits under the summary row and has its own enabled and visible
    // states, while the group follows those of the summary item. Hiding the summary thus takes the
    // transcript box with it.
    auto summaryGroup = hui::VerticalStack{OverviewOptionRow(m->_chkSummary._first, false),
                                           hui::Checkbox(m->_chkSummary._subStatus, m->_chkSummary._second._text)
                                               .id("bva.overview.transcript")
                                               .enabled(m->_chkSummary._subEnabled)
                                               .visible(m->_chkSummary._subVisible)
                                               .forceFocusable()}
                            .spacing(12)
                            .padding(12, 12, 2, 12)
                            .background(std::string(hui::fillContrarySubtlerTransparent))
                            .borderRadius(8)
                            .percentWidth(hui::kFullWidth)
                            .enabled(m->_chkSummary._first._enabled)
                            .visible(m->_chkSummary._first._visible);
    // The questions row is standalone and brings its own card look; the summary row gets its look
    // from summaryGroup. _optionsEnabled and _optionsVisible act on both together, on top of each
    // item's own states.
    auto options = hui::VerticalStack{OverviewOptionRow(m->_chkQuestions, true), summaryGroup}
                       .spacing(8)
                       .padding(0, 12, 0, 18)
                       .percentWidth(hui::kFullWidth)
                       .enabled(m->_optionsEnabled)
                       .visible(m->_optionsVisible);

    RowLook primary;
    primary.textColor = dark ? hui::inverseGlobalDefault : hui::textPrimary;
    // Reads indexes 0 to 2, so _accentBackgrounds must hold at least three entries. The first one
    // also serves as the single background of the disabled look.
    primary.enabledBackgrounds = {m->_accentBackgrounds[0], m->_accentBackgrounds[1], m->_accentBackgrounds[2], "", ""};
    primary.disabledBackgrounds = {m->_accentBackgrounds[0]};
    RowLook danger;
    danger.textColor = hui::textError;
    danger.enabledBackgrounds = {hui::fillSubtleNeutral, hui::stateSubtleNeutralHover, hui::stateSubtleNeutralPress};
    danger.disabledBackgrounds = {hui::fillSubtleNeutral};
    danger.radius = 20;
    danger.bottomPadding = false;

    // All five rows are built each time and each one's _visible state decides whether it shows,
    // while _actionsVisible hides the whole block. The stop row passes null for both tip pointers
    // and so has no tip when disabled.
    auto actions =
        hui::VerticalStack{
            ActionRow(m->_btnStart, &m->_btnStart._tipText, &m->_btnStart._tipTriggerMode, primary, _onStartClicked),
            ActionRow(m->_btnAskToStart, &m->_btnAskToStart._tipText, &m->_btnAskToStart._tipTriggerMode, primary,
                      _onAskToStartClicked),
            ActionRow(m->_btnAsk, &m->_btnAsk._tipText, &m->_btnAsk._tipTriggerMode, primary, _onOpenClicked),
            ActionRow(m->_btnStopQueries, nullptr, nullptr, danger, _onStopClicked),
            ActionRow(m->_btnAskHostToStop, &m->_btnAskHostToStop._tipText, &m->_btnAskHostToStop._tipTriggerMode,
                      danger, _onAskHostToStopClicked)}
            .spacing(8)
            .percentWidth(hui::kFullWidth)
            .visible(m->_actionsVisible);

    return hui::VerticalStack{hui::View(hui::VerticalStack{headerRow, options, actions}.padding(12).percentWidth(hui::kFullWidth))}
        .width(300.f)
        .background(std::string(hui::fillDefault))
        .borderRadius(10)
        .border(std::string(hui::borderSubtleNeutral))
        .borderWidth(1)
        .darkMode(m->_darkMode)
        .id("bva.overview");
}

namespace {
// Logs the action, closes the panel and hands r to the outside sink.
void Finish(MeetingBvaFeaturesManager* m, const char* action, int r, void (IHUIMeetingAiFeaturesMgrSink::*notify)(int)) {
    // An r of 0 is also what the handlers pass when there was no host API to call, so this log
    // line alone doesn't prove that a call was made.
    HUI_LOG(logging::LOG_INFO) << "[MeetingBvaFeaturesManager] " << action << ", uuiRet = " << r;
    m->ClosePanel(kOverviewPanel);
    // The sink is fetched after ClosePanel, so one that was removed while the panel closed is not
    // called. m is still used here and must survive the close; the view is not touched, and no
    // handler uses its members after Finish.
    if (IHUIMeetingAiFeaturesMgrSink* sink = m->Sink()) (sink->*notify)(r);
}
void Refuse(const char* action, std::uint32_t reason) {
    HUI_LOG(logging::LOG_INFO) << "[MeetingBvaFeaturesManager] " << action << " unclickable " << reason;
}
}  // namespace

// Works out which features to start and asks the host for them. For example, with questions and
// summary both visible and checked, the transcript unchecked, _canStartQuestions true and
// _canStartSummary false, the host gets true, false, false.
void MeetingBvaOverviewView::StartClicked() {
    MeetingBvaFeaturesManager* m = manager_;
    if (!m) return;
    const char* name = "OnStartBravaClicked";
    uui::IBvaUniversalUiApi* bva = GetBvaUniversalUiApi();
    // With no host API, or when neither feature can be started, no call is made, but the panel
    // still closes and the sink hears 0.
    if (!bva || (!m->_canStartSummary.Get() && !m->_canStartQuestions.Get()))
        return Finish(m, name, 0, &IHUIMeetingAiFeaturesMgrSink::OnBvaStartRequested);
    // Refuses only when there is a reason to log. A start that is not clickable but has reason 0
    // passes on to the _enabled test below.
    if (!m->_startClickable && m->_startBlockReason != 0) return Refuse(name, m->_startBlockReason);
    // Each flag needs a visible option, a checked box and the right to start it. A box that is
    // still checked while hidden counts as off.
    const bool q = m->_chkQuestions._visible.Get() && Checked(m->_chkQuestions._status) ? m->_canStartQuestions.Get() : false;
    const bool s = m->_chkSummary._first._visible.Get() && Checked(m->_chkSummary._first._status)
                       ? m->_canStartSummary.Get()
                       : false;
    // The transcript has no right of its own and goes by the summary's.
    const bool t = m->_chkSummary._second._visible.Get() && Checked(m->_chkSummary._subStatus) ? m->_canStartSummary.Get()
                                                                                               : false;
    // Ends quietly: nothing is logged, the panel stays open and the sink is not told.
    if (!m->_btnStart._enabled.Get()) return;
    const int r = bva->StartBva(GetActiveConfInstParam(), q, s, t);
    Finish(m, name, r, &IHUIMeetingAiFeaturesMgrSink::OnBvaStartRequested);
}

// The counterpart of StartClicked: it asks the host only for chosen features this user can't start
// alone, hence the negated rights. With questions and summary both checked, _canStartQuestions
// true and _canStartSummary false, questions becomes 0 and summary 1.
void MeetingBvaOverviewView::AskToStartClicked() {
    MeetingBvaFeaturesManager* m = manager_;
    if (!m) return;
    const char* name = "OnAskToStartBravaClicked";
    uui::IBvaUniversalUiApi* bva = GetBvaUniversalUiApi();
    if (!bva) return Finish(m, name, 0, &IHUIMeetingAiFeaturesMgrSink::OnBvaStartRequested);
    // _requestBlockReason is shared with AskHostToStopClicked, so a new value affects both
    // requests.
    if (!m->_askToStartClickable && m->_requestBlockReason != 0) return Refuse(name, m->_requestBlockReason);
    if (!m->_btnAskToStart._enabled.Get()) return;
    uui::BvaRequestFlags flags;
    flags.questions = m->_chkQuestions._visible.Get() && Checked(m->_chkQuestions._status) ? !m->_canStartQuestions.Get() : 0;
    flags.summary = m->_chkSummary._first._visible.Get() && Checked(m->_chkSummary._first._status)
                        ? !m->_canStartSummary.Get()
                        : 0;
    // Copies the summary flag, so it must come after it. A transcript is never requested without
    // the summary.
    flags.transcript = m->_chkSummary._second._visible.Get() && Checked(m->_chkSummary._subStatus) ? flags.summary : 0;
    // flags is a local, so the pointer is good only until this handler returns.
    const int r = bva->RequestHostToStartBva(GetActiveConfInstParam(), &flags);
    Finish(m, name, r, &IHUIMeetingAiFeaturesMgrSink::OnBvaStartRequested);
}

void MeetingBvaOverviewView::OpenClicked() {
    MeetingBvaFeaturesManager* m = manager_;
    if (!m) return;
    const char* name = "OnOpenBravaClicked";
    uui::IBvaUniversalUiApi* bva = GetBvaUniversalUiApi();
    if (!bva) return Finish(m, name, 0, &IHUIMeetingAiFeaturesMgrSink::OnBvaPanelOpened);
    // There is no reason number here: _askClickable alone decides, and _btnAsk's _enabled state is
    // not read.
    if (!m->_askClickable) {
        HUI_LOG(logging::LOG_INFO) << "[MeetingBvaFeaturesManager] OnOpenBravaClicked unclickable";
        return;
    }
    Finish(m, name, bva->OpenBvaPanel(GetActiveConfInstParam()), &IHUIMeetingAiFeaturesMgrSink::OnBvaPanelOpened);
}

// Takes the same steps as AskToStartClicked, but has no options to gather and reports to the sink
// through OnBvaStopRequested.
void MeetingBvaOverviewView::AskHostToStopClicked() {
    MeetingBvaFeaturesManager* m = manager_;
    if (!m) return;
    const char* name = "OnAskToStopBravaClicked";
    uui::IBvaUniversalUiApi* bva = GetBvaUniversalUiApi();
    if (!bva) return Finish(m, name, 0, &IHUIMeetingAiFeaturesMgrSink::OnBvaStopRequested);
    if (!m->_askHostToStopClickable && m->_requestBlockReason != 0) return Refuse(name, m->_requestBlockReason);
    if (!m->_btnAskHostToStop._enabled.Get()) return;
    Finish(m, name, bva->RequestHostToStopBva(GetActiveConfInstParam()), &IHUIMeetingAiFeaturesMgrSink::OnBvaStopRequested);
}

// Has no refusal path: once a manager exists, the panel closes and the sink is told, with 0 as the
// result when there is no host API.
void MeetingBvaOverviewView::SettingsClicked() {
    MeetingBvaFeaturesManager* m = manager_;
    if (!m) return;
    uui::IBvaUniversalUiApi* bva = GetBvaUniversalUiApi();
    const int r = bva ? bva->OpenBvaSettings(GetActiveConfInstParam()) : 0;
    Finish(m, "OnBravaSettingClicked", r, &IHUIMeetingAiFeaturesMgrSink::OnBvaSettingsOpened);
}
