/*
 * Turns the ticked problems and comment of the second feedback dialog into one negative report and
 * draws the dialog that collects them. Build initializes the model, binds its states to the
 * controls and wires the clicks. Each tick or comment edit leads to UpdateSubmitEnabled, which
 * drives the submit button. A click on it packs the states into answers, hands them to
 * submitCallback and then runs closeCallback; the manager points the first at SubmitBadExperience.
 * Problems are known by index alone, so labels, states and answers must keep one order.
 */
#include "hPTUIVelum/LeaveMeeting/bad_experience_dialog.h"

#include <hUI/tokens.h>

#include "hPTUIVelum/LeaveMeeting/feedback_dialog_view.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"

namespace {

// Cuts blanks from both ends: for " ok " start is 1, the last non-blank is 2, and two characters
// are kept. A text of blanks alone must return early, since substr with npos as its start would
// throw. Once start is found, find_last_not_of finds a character too.
std::string Trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    const auto start = text.find_first_not_of(blanks);
    if (start == std::string::npos) return std::string();
    return text.substr(start, text.find_last_not_of(blanks) - start + 1);
}

// Resource keys for the checkbox labels. Index i labels problems[i], whose value Build puts in the
// i-th field of BadExperienceAnswers, so moving one entry alone would report a different problem
// from the one shown.
constexpr const char* kProblemKeys[6] = {"I could not hear others", "I could not see others",
                                         "Others could not hear me", "Others could not see me",
                                         "Poor audio quality",       "Poor video quality"};

}  // namespace

namespace leave_meeting {

// Ticking "could not hear others" and "poor video" gives codes "|9,1" and the quality field "NOT
// GOOD|9,1". The message text repeats that, adds two spaces and a line break, and ends with
// info.detail. The comment travels only in its own field, and the email field is left out when
// there is no user profile.
void SubmitBadExperience(const FeedbackInformation& info, const BadExperienceAnswers& answers) {
    IKTPTAppAPI* api = GetPTAppAPI();
    if (!api) return;
    // The host reads the codes in this order, not the answers' order.
    std::string codes = "|";
    if (answers.othersCannotHearMe) codes += "8,";
    if (answers.cannotHearOthers) codes += "9,";
    if (answers.othersCannotSeeMe) codes += "10,";
    if (answers.cannotSeeOthers) codes += "11,";
    if (answers.poorAudio) codes += "2,";
    if (answers.poorVideo) codes += "1";
    PTFeedbackFields fields;
    fields["quality"] = Vek::FromStd("NOT GOOD" + codes);
    if (IPTUserProfile* profile = api->GetCurrentUserProfile()) fields["email"] = profile->GetEmail();
    if (!answers.comment.empty()) fields["addComments"] = Vek::FromStd(answers.comment);
    const Vek::CStringT<char> text = Vek::FromStd("NOT GOOD" + codes + "  \r\n") + info.detail;
    api->SendFeedback(text, 1, fields);
}

}  // namespace leave_meeting

// Loads just the fixed texts. The notice text and the two visibility flags are not touched here,
// because the manager sets them before the view is built and they must survive initialization.
void BadExperienceModel::initializeState() {
    title.SetWithoutNotify(hResString::LoadResString("What went wrong?"));
    submitText.SetWithoutNotify(hResString::LoadResString("Submit"));
    placeholder.SetWithoutNotify(hResString::LoadResString("LN_Additional_Comments_130995"));
    legalTitle.SetWithoutNotify(hResString::LoadResString("LN_Legal_Notice_Feedback_Title_260584"));
    legalContent.SetWithoutNotify(hResString::LoadResString("LN_Legal_Notice_Feedback_Content_260584"));
    for (std::size_t i = 0; i < problemTexts.size(); ++i)
        problemTexts[i].SetWithoutNotify(hResString::LoadResString(kProblemKeys[i]));
}

// Covers the checkboxes only; edits of the comment reach UpdateSubmitEnabled through the input
// field's onChange in Build.
void BadExperienceModel::initializeStateHandler() {
    for (auto& problem : problems) problem.SetUpdate([this](const hui::Checkbox::Status&) { UpdateSubmitEnabled(); });
}

void BadExperienceModel::UpdateSubmitEnabled() {
    bool any = false;
    for (const auto& problem : problems) any = any || problem.Get() == hui::Checkbox::checked;
    // One tick is enough without a comment, and a comment is enough without a tick; a comment of
    // spaces alone leaves the button disabled.
    submitEnabled = any || !Trimmed(comment.Get()).empty();
}

hui::View BadExperienceDialogView::Build() {
    if (!model_) return hui::View();
    // Must come before the texts are read, as the labels are loaded by the model's
    // initializeState.
    model_->Initialize();
    // The click handlers do not keep the model alive; once it is gone they do nothing.
    std::weak_ptr<BadExperienceModel> weak = model_;
    auto close = [weak] {
        if (auto m = weak.lock(); m && m->closeCallback) m->closeCallback();
    };
    auto submit = [weak] {
        auto m = weak.lock();
        if (!m) return;
        if (m->submitCallback) {
            auto checked = [&](std::size_t i) { return m->problems[i].Get() == hui::Checkbox::checked; };
            // Aggregate initialization fills the struct in declaration order, so checked(0)
            // becomes cannotHearOthers and checked(5) poorVideo. Reordering the struct's fields
            // would compile and still swap answers.
            BadExperienceAnswers answers{checked(0), checked(1), checked(2), checked(3), checked(4), checked(5),
                                         m->comment.Get()};
            m->submitCallback(answers);
        }
        // Runs after the answers were handed over, and also when no submitCallback is set, so the
        // button closes the dialog either way.
        if (m->closeCallback) m->closeCallback();
    };
    // Half the width each lets two boxes fill a row, giving three rows for the six problems. The
    // lambda captures this but is called only while Build runs.
    auto problem = [this](std::size_t i) {
        return hui::Checkbox(model_->problems[i], model_->problemTexts[i])
            .forceFocusable(true)
            .percentWidth(0.5f)
            .id("badExperience.problem" + std::to_string(i));
    };
    auto row = [&](std::size_t a, std::size_t b) { return hui::HorizontalStack{problem(a), problem(b)}.spacing(0); };
    // Ignores the text it is passed; UpdateSubmitEnabled reads the comment state bound to the
    // field.
    auto onEdit = [weak](const std::string&) {
        if (auto m = weak.lock()) m->UpdateSubmitEnabled();
    };
    hui::View card = hui::VerticalStack{
        hui::IconButton(std::string("_VelumIcon_Close"))
            .style(hui::IconButton::pageIcon)
            .buttonSize(hui::IconButton::pageIconSize)
            .accessibilityName(std::string("Close"))
            .padding(0, 6, 9, 0)
            .alignment(Layout::Alignment::trailing)
            .id("badExperience.close")
            .onClick(close),
        hui::Text(model_->title).typography(hui::Text::display2).accessibilityIntent(hui::intentText).alignment(Layout::Alignment::centred),
        hui::VerticalStack{row(0, 1), row(2, 3), row(4, 5)}.spacing(12).padding(9, 20, 0, 0),
        hui::Conditional(model_->commentVisible,
                         hui::InputField(model_->comment)
                             .style(hui::InputField::styleBoxed)
                             .placeholder(model_->placeholder)
                             .typography(hui::Text::itemDescription)
                             .autoHeight(false)
                             .maxLength(500)
                             .border(std::string(hui::borderSubtleNeutral))
                             .borderWidth(1)
                             .borderRadius(4)
                             .accessibilityName(model_->placeholder)
                             .percentWidth(1.f)
                             .height(73.f)
                             .padding(9, 18, 9, 0)
                             .id("badExperience.comment")
                             .onChange(onEdit)),
        hui::BasicButton(model_->submitText)
            .style(hui::BasicButton::primary)
            .enabled(model_->submitEnabled)
            .minWidth(85.f)
            .accessibilityFocusable(true)
            .accessibilityCustomRole(hui::customRoleAction)
            .padding(0, 18, 0, 0)
            .alignment(Layout::Alignment::centred)
            .id("badExperience.submit")
            .onClick(submit),
        hui::Conditional(model_->noticeVisible,
                         hui::HorizontalStack{hui::Text(model_->noticeText)
                                                  .typography(hui::Text::body)
                                                  .wrapMode(hui::Text::multilineCenterAlign)
                                                  .color(std::string(hui::textNeutral))
                                                  .maxWidth(400.f)
                                                  .forceFocusable(true)
                                                  .accessibilityIntent(hui::intentText)
                                                  .id("badExperience.notice")}
                             .justifyContent(Layout::JustifyContent::centred)
                             .percentWidth(1.f)
                             .padding(0, 20, 0, 0)),
    }
                             .spacing(0)
                             .padding(8, 20, 8, 20)
                             .background(std::string(hui::bgDefault))
                             .borderRadius(8)
                             .width(480.f);
    return hui::VerticalStack{card, leave_meeting::BuildLegalNoticeRow(model_->legalTitle, model_->legalContent)}
        .spacing(0)
        .background(std::string(hui::fillSubtleNeutral))
        .borderRadius(8)
        .width(480.f);
}
