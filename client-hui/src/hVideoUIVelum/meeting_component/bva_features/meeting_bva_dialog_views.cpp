/*
 * Builds the assistant's dialogs as view trees: a general confirmation, the my-notes transcript
 * request, the request to start and the request for question access. Texts and flags come from
 * states of the view or from records held by the manager, and clicks go back to the manager with
 * the dialog's type. Where there are two ways to decline, the chosen one is written into the
 * manager's record before the cancel call, which carries the type alone. Without a manager, or
 * without the record a dialog is built on, Build returns an empty view.
 */
#include "hVideoUIVelum/meeting_component/bva_features/meeting_bva_dialog_views.h"

#include <hUI/tokens.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hVideoUIVelum/meeting_component/bva_features/meeting_bva_features_manager.h"

namespace {

constexpr Layout::JustifyContent kJustifyEnd = Layout::JustifyContent::end;

hui::Text DialogText(hui::Bind<std::string> text, hui::Text::Typography typography, float maxWidth) {
    return hui::Text(std::move(text))
        .typography(typography)
        .color(std::string(hui::textStrongerNeutral))
        .accessibilityIntent(hui::intentText)
        .maxWidth(maxWidth);
}

// An empty strip 8 high with its own visibility, so the space can disappear together with the text
// it separates.
hui::View Gap(hui::Bind<bool> visible) { return hui::VerticalStack{}.height(8.f).visible(std::move(visible)); }

// Three buttons in the order the flag chooses; the last gets padding right 1.
hui::View ButtonRow(bool acceptFirst, hui::View accept, hui::View deny, hui::View denyAll, float topPadding) {
    // With the flag set the order is accept, deny, deny all; otherwise it is deny, deny all,
    // accept. The two deny buttons keep their order and accept moves to the other end.
    hui::View row = acceptFirst ? hui::View(hui::HorizontalStack{accept, deny, hui::View(denyAll).padding(0, 0, 1, 0)})
                                : hui::View(hui::HorizontalStack{deny, denyAll, hui::View(accept).padding(0, 0, 1, 0)});
    return hui::HorizontalStack{row.spacing(8).padding(0, 0, 1, 0)}
        .percentWidth(hui::kFullWidth)
        .justifyContent(kJustifyEnd)
        .padding(0, topPadding, 0, 0);
}

// The label is a text of its own on the left, so the checkbox gets a single blank as its label.
// The real text is given to it as the accessibility name, without which the box would have no
// useful name.
hui::View FeatureCheckRow(CheckboxItemState& item) {
    return hui::HorizontalStack{DialogText(item._text, hui::Text::itemTitle, 400.f).padding(0, 0, 0, 1), hui::Spacer(),
                                hui::Checkbox(item._status, std::string(" ")).accessibilityName(item._text).forceFocusable()}
        .alignItems(Layout::Alignment::centred)
        .percentWidth(hui::kFullWidth);
}

// Reads the manager's dark mode without a check, so callers must have ruled out a null manager.
// The card of 448 fits the texts of at most 400 plus a padding of 24 on both sides.
hui::View DialogCard(hui::View content, float width, float radius, MeetingBvaFeaturesManager* m) {
    return hui::VerticalStack{std::move(content)}
        .width(width)
        .background(std::string(hui::fillDefault))
        .borderRadius(radius)
        .border(std::string(hui::borderSubtleNeutral))
        .borderWidth(1)
        .darkMode(m->_darkMode);
}

}  // namespace

// ---- Basic dialog -----------------------------------------------------------

MeetingBvaBasicDialogView::MeetingBvaBasicDialogView(const MeetingBvaBasicDialogView& o)
    : hui::CustomView<MeetingBvaBasicDialogView>(o),
      _buttonOrder(o._buttonOrder),
      _title(o._title),
      _checkboxLabel(o._checkboxLabel),
      _description(o._description),
      _checkboxEnabled(o._checkboxEnabled),
      _checkboxStatus(o._checkboxStatus),
      _checkboxStatusBound(o._checkboxStatusBound),
      _secondaryText(o._secondaryText),
      _primaryText(o._primaryText),
      _primaryStyle(o._primaryStyle),
      _featuresHeader(o._featuresHeader),
      _featuresList(o._featuresList),
      _featuresAccessibilityName(o._featuresAccessibilityName.Clone()),
      _featuresVisible(o._featuresVisible.Clone()),
      _checkboxRowVisible(o._checkboxRowVisible),
      _descriptionVisible(o._descriptionVisible),
      _secondaryVisible(o._secondaryVisible),
      manager_(o.manager_),
      type_(o.type_) {}

// Both update handlers capture this. Detaching them keeps a later change of these states from
// calling into a destroyed view.
MeetingBvaBasicDialogView::~MeetingBvaBasicDialogView() {
    _featuresHeader.SetUpdate(nullptr);
    _featuresList.SetUpdate(nullptr);
}

// Shows the features block if there is a header or at least one item, and joins both into one
// accessibility name. Header "Includes" with items "A" and "B" gives "Includes A B". With nothing
// to show the name is empty as well.
void MeetingBvaBasicDialogView::UpdateFeatureListState() {
    const std::string header = _featuresHeader.Get();
    const std::vector<hui::any> list = _featuresList.Get();
    const bool visible = !header.empty() || !list.empty();
    _featuresVisible.Set(visible);
    std::string name;
    if (visible) {
        name = header;
        for (const auto& item : list) {
            name += ' ';
            // An item that holds no string adds an empty text instead of failing; the list in
            // Build reads its items the same way.
            name += item.value_or(std::string());
        }
    }
    _featuresAccessibilityName.Set(name);
}

hui::View MeetingBvaBasicDialogView::Build() {
    MeetingBvaFeaturesManager* m = manager_;
    if (!m) return hui::View();
    // Both flags are worked out at build time. The checkbox row appears only if a status was bound
    // to it, and a description that is empty now stays hidden even if it is filled later.
    _checkboxRowVisible = _checkboxStatusBound;
    _descriptionVisible = !_description.Get().empty();
    // Called once by hand because the handlers installed next run on later changes, not for the
    // values already present.
    UpdateFeatureListState();
    _featuresHeader.SetUpdate([this] { UpdateFeatureListState(); });
    _featuresList.SetUpdate([this] { UpdateFeatureListState(); });

    // The type is copied so that the click handlers capture the manager and a number instead of
    // this. They then do not depend on this view object, but the manager has to outlive them.
    const int type = type_;
    auto features = hui::VerticalStack{DialogText(_featuresHeader, hui::Text::body, 400.f),
                                       hui::Loop(hui::TypedListModel<hui::any>(_featuresList), [](const hui::any& item) {
                                           std::string line = " \u2022 ";
                                           line += item.value_or(std::string());
                                           return DialogText(line, hui::Text::itemTitle, 400.f);
                                       })}
                        .spacing(8)
                        .padding(24, 0, 24, 16)
                        .percentWidth(hui::kFullWidth)
                        .accessibilityIntent(hui::intentText)
                        .accessibilityName(_featuresAccessibilityName)
                        .visible(_featuresVisible)
                        .id("bva.dialog.features");
    // The description lines up under the checkbox label: it is indented by 26, and its width of
    // 374 is the usual 400 less that indent. The enabled state applies to the box and the
    // description together.
    auto checkbox = hui::VerticalStack{hui::Checkbox(_checkboxStatus, _checkboxLabel)
                                           .accessibilityHelp(_description)
                                           .forceFocusable()
                                           .id("bva.dialog.checkbox"),
                                       hui::Text(_description)
                                           .typography(hui::Text::itemDescription)
                                           .color(std::string(hui::textNeutral))
                                           .maxWidth(374.f)
                                           .padding(26, 0, 0, 0)
                                           .visible(_descriptionVisible)}
                        .padding(24, 0, 24, 0)
                        .percentWidth(hui::kFullWidth)
                        .enabled(_checkboxEnabled)
                        .visible(_checkboxRowVisible);
    // The style is computed from the state whenever it is evaluated, so the button can change its
    // look without a new build.
    auto primary = hui::BasicButton(_primaryText)
                       .style(hui::Bind<hui::BasicButton::Style>(
                           hui::calc([s = _primaryStyle] { return hui::BasicButton::Style(s.Get()); })))
                       .buttonSize(hui::BasicButton::inlineButton)
                       .id("bva.dialog.primary")
                       .onClick([m, type] { m->OnDialogConfirmClicked(type); });
    auto secondary = hui::BasicButton(_secondaryText)
                         .style(hui::BasicButton::secondary)
                         .buttonSize(hui::BasicButton::inlineButton)
                         .visible(_secondaryVisible)
                         .id("bva.dialog.secondary")
                         .onClick([m, type] { m->OnDialogCancelClicked(type); });
    // The order is bound, so the row can change sides while the dialog is open. Whichever button
    // stands last carries the padding of 1 on the right.
    auto buttons =
        hui::HorizontalStack{hui::Conditional(_buttonOrder,
                                              hui::HorizontalStack{primary, hui::View(secondary).padding(0, 0, 1, 0)},
                                              hui::HorizontalStack{secondary, hui::View(primary).padding(0, 0, 1, 0)})
                                 .spacing(8)
                                 .padding(0, 0, 1, 0)}
            .percentWidth(hui::kFullWidth)
            .justifyContent(kJustifyEnd)
            .padding(24);
    return DialogCard(hui::VerticalStack{DialogText(_title, hui::Text::pageTitle, 400.f).padding(24, 24, 24, 16).percentWidth(hui::kFullWidth).id(
                                             "bva.dialog.title"),
                                         features, checkbox, buttons},
                      448.f, 8, m);
}

// ---- My-notes transcript request --------------------------------------------

float MeetingBvaMyNotesTranscriptRequestDialogView::ExtraWidthForLanguage(int id) {
    // Some languages need a wider dialog: two ids add 16, four add 6, and any other id adds
    // nothing. Build adds the same amount to the texts and to the card.
    if (id == 1031 || id == 1049) return 16.f;
    if (id == 1043 || id == 1045 || id == 1046 || id == 2070) return 6.f;
    return 0.f;
}

// Common end of the three buttons. Approving ignores the deny option. Declining stores 0 for this
// request or 1 for declining and stopping further ones, and must do so before the cancel call,
// which gets only the type. If the record is gone, the cancel is still reported.
void MeetingBvaMyNotesTranscriptRequestDialogView::Answer(int denyOption, bool approve) {
    MeetingBvaFeaturesManager* m = manager_;
    if (!m) return;
    if (approve) return m->OnDialogConfirmClicked(type_);
    if (m->_requestMyNotesTranscript) m->_requestMyNotesTranscript->_denyOption = static_cast<std::uint8_t>(denyOption);
    m->OnDialogCancelClicked(type_);
}

hui::View MeetingBvaMyNotesTranscriptRequestDialogView::Build() {
    MeetingBvaFeaturesManager* m = manager_;
    if (!m) return hui::View();
    const float extra = ExtraWidthForLanguage(static_cast<int>(HUIClientMgr::getInstance()->GetLanguageID()));
    // Read once per build, unlike the bound order of the basic dialog, so a later change shows
    // only after the next build.
    const bool order = _buttonOrder.Get();
    auto approve = hui::BasicButton(hResString::LoadResString("LN_Approve_37969"))
                       .style(hui::BasicButton::primary)
                       .buttonSize(hui::BasicButton::inlineButton)
                       .id("bva.notes.approve")
                       .onClick([this] { Answer(0, true); });
    auto decline = hui::BasicButton(hResString::LoadResString("LN_Decline_37969"))
                       .style(hui::BasicButton::dangerSecondary)
                       .buttonSize(hui::BasicButton::inlineButton)
                       .id("bva.notes.decline")
                       .onClick([this] { Answer(0, false); });
    auto declineAll = hui::BasicButton(hResString::LoadResString("LN_BVA_Notes_Decline_And_Stop_Requests_1363213"))
                          .style(hui::BasicButton::dangerSecondary)
                          .buttonSize(hui::BasicButton::inlineButton)
                          .id("bva.notes.declineAll")
                          .onClick([this] { Answer(1, false); });
    // Decline stays in the middle and the outer two trade places: approve, decline, decline all
    // with the flag set, and decline all, decline, approve without it.
    hui::View first = order ? hui::View(approve) : hui::View(declineAll);
    hui::View third = order ? hui::View(declineAll) : hui::View(approve);
    auto buttons = hui::HorizontalStack{hui::View(hui::HorizontalStack{first, decline, third.padding(0, 0, 1, 0)}.spacing(16).padding(
                                            0, 0, 1, 0))}
                       .percentWidth(hui::kFullWidth)
                       .justifyContent(kJustifyEnd)
                       .padding(32);
    // The card is 64 wider than its texts, which is the padding of 32 on both sides. With an extra
    // of 16 the texts may take 466 and the card 530, so the margins stay the same.
    return hui::VerticalStack{DialogText(_title, hui::Text::dialogTitle, 450.f + extra).padding(32, 32, 32, 24).percentWidth(hui::kFullWidth).id(
                                  "bva.notes.title"),
                              DialogText(_message, hui::Text::listTitle, 450.f + extra).padding(32, 0, 32, 0).percentWidth(hui::kFullWidth).id(
                                  "bva.notes.message"),
                              buttons}
        .width(514.f + extra)
        .background(std::string(hui::fillDefault))
        .borderRadius(8)
        .border(std::string(hui::borderSubtleNeutral))
        .borderWidth(1)
        .darkMode(m->_darkMode)
        .id("bva.notes");
}

// ---- Request to start -------------------------------------------------------

void MeetingBvaRequestToStartView::Deny(bool all) {
    MeetingBvaFeaturesManager* m = manager_;
    if (!m) return;
    // The manager learns which deny button was pressed only from this field, so it is written
    // before the cancel call. 1 means all further requests are declined too, 0 just this one.
    if (m->_requestToStart) m->_requestToStart->_denyAll = all ? 1 : 0;
    m->OnDialogCancelClicked(type_);
}

hui::View MeetingBvaRequestToStartView::Build() {
    MeetingBvaFeaturesManager* m = manager_;
    if (!m || !m->_requestToStart) return hui::View();
    // The view binds straight to the manager's record, so changes there reach the open dialog, and
    // the ticks made here are what the manager finds on confirm.
    auto& r = *m->_requestToStart;
    const int type = type_;
    auto start = hui::BasicButton(r._startText)
                     .style(hui::Bind<hui::BasicButton::Style>(
                         hui::calc([s = r._startStyle] { return hui::BasicButton::Style(s.Get()); })))
                     .buttonSize(hui::BasicButton::inlineButton)
                     .enabled(r._confirmEnabled)
                     .id("bva.request.start")
                     .onClick([m, type] { m->OnDialogConfirmClicked(type); });
    auto deny = hui::BasicButton(r._denyText).style(hui::BasicButton::secondary).buttonSize(hui::BasicButton::inlineButton).id("bva.request.deny").onClick([this] { Deny(false); });
    auto denyAll =
        hui::BasicButton(r._denyAllText).style(hui::BasicButton::secondary).buttonSize(hui::BasicButton::inlineButton).id("bva.request.denyAll").onClick([this] { Deny(true); });
    // Makes a new checkbox on each call because the transcript option has two places: inside the
    // summary card and alone below the rows. Both boxes work on the same status, so it does not
    // matter which one is shown.
    auto transcript = [&r] {
        return hui::Checkbox(r._summary._second._status, r._summary._second._text)
            .enabled(r._summary._second._enabled)
            .forceFocusable();
    };
    // The cards appear when both features are requested. Each also has its own visible and enabled
    // state, and the summary card's enabled state covers the transcript box inside it.
    auto rows = hui::VerticalStack{
        FeatureCheckRow(r._questions)
            .padding(12, 12, 2, 12)
            .background(std::string(hui::fillContrarySubtlerTransparent))
            .borderRadius(8)
            .enabled(r._questions._enabled)
            .visible(r._questions._visible)
            .id("bva.request.questions"),
        hui::VerticalStack{FeatureCheckRow(r._summary._first),
                           transcript().visible(r._summary._second._visible).id("bva.request.transcript")}
            .spacing(12)
            .padding(12, 12, 2, 12)
            .background(std::string(hui::fillContrarySubtlerTransparent))
            .borderRadius(8)
            .percentWidth(hui::kFullWidth)
            .enabled(r._summary._first._enabled)
            .visible(r._summary._first._visible)
            .id("bva.request.summary")}
                    .spacing(8)
                    .padding(0, 12, 0, 0)
                    .percentWidth(hui::kFullWidth)
                    .visible(r._bothRequested);
    // The gaps around optional texts have their own flags, so a hidden message need not leave a
    // double space. The one after the message is fixed.
    auto body = hui::VerticalStack{
        DialogText(r._title, hui::Text::pageTitle, 400.f).id("bva.request.title"),
        Gap(r._titleGapVisible),
        DialogText(r._message, hui::Text::itemTitle, 400.f).visible(r._messageVisible).id("bva.request.message"),
        Gap(true),
        DialogText(r._requestText, hui::Text::itemTitle, 400.f).visible(r._requestTextVisible).id("bva.request.text"),
        Gap(r._textGapVisible),
        rows,
        transcript().visible(r._onlySummaryWithTranscript).id("bva.request.transcriptAlone"),
        ButtonRow(buttonOrder_, start, deny, denyAll, 24)}
                    .padding(24)
                    .percentWidth(hui::kFullWidth);
    return DialogCard(body, 448.f, 12, m).id("bva.request");
}

// ---- Question access --------------------------------------------------------

void MeetingBvaRequestQuestionAccessView::Deny(bool all) {
    MeetingBvaFeaturesManager* m = manager_;
    if (!m) return;
    // Same order as in the request to start: record the choice, then cancel.
    if (m->_requestQuestionAccess) m->_requestQuestionAccess->_denyAll = all ? 1 : 0;
    m->OnDialogCancelClicked(type_);
}

// Built like the request to start but without rows to choose from, so the answer is just allow,
// deny or deny all.
hui::View MeetingBvaRequestQuestionAccessView::Build() {
    MeetingBvaFeaturesManager* m = manager_;
    if (!m || !m->_requestQuestionAccess) return hui::View();
    auto& r = *m->_requestQuestionAccess;
    const int type = type_;
    // No enabled state is bound here, as there is no selection that could leave the button without
    // effect.
    auto allow = hui::BasicButton(r._allowText)
                     .style(hui::Bind<hui::BasicButton::Style>(
                         hui::calc([s = r._allowStyle] { return hui::BasicButton::Style(s.Get()); })))
                     .buttonSize(hui::BasicButton::inlineButton)
                     .id("bva.access.allow")
                     .onClick([m, type] { m->OnDialogConfirmClicked(type); });
    auto deny = hui::BasicButton(r._denyText).style(hui::BasicButton::secondary).buttonSize(hui::BasicButton::inlineButton).id("bva.access.deny").onClick([this] { Deny(false); });
    auto denyAll =
        hui::BasicButton(r._denyAllText).style(hui::BasicButton::secondary).buttonSize(hui::BasicButton::inlineButton).id("bva.access.denyAll").onClick([this] { Deny(true); });
    // The button row gets no top padding, unlike the 24 in the request to start; the space above
    // it comes from the description gap, if that is visible.
    auto body = hui::VerticalStack{DialogText(r._title, hui::Text::pageTitle, 400.f).id("bva.access.title"), Gap(r._titleGapVisible),
                                   DialogText(r._description, hui::Text::itemTitle, 400.f).visible(r._descriptionVisible).id(
                                       "bva.access.description"),
                                   Gap(r._descriptionGapVisible), ButtonRow(buttonOrder_, allow, deny, denyAll, 0)}
                    .padding(24)
                    .percentWidth(hui::kFullWidth);
    return DialogCard(body, 448.f, 12, m).id("bva.access");
}
